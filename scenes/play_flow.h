#pragma once
// PlayFlow: what the logics ask of the parts around the game, answered for the program: the in-play
// HUD's score, stars and distance, the audio manager's sounds, the panel manager's panels, the touch
// module's game gate, the company logo and the star field of the intro, the sky creator, the score
// screen's bookkeeping, the black-out, the rewarded adverts, the promotion screen, the level objects'
// creation and the switch to the score logic. A HUD hook without a HUD on screen, a panel request
// without any registered panel and a black-out request without a black-out screen do nothing and say
// so once in the log. The game manager forwards these to it while it runs. Main thread only.
#include "game/logic/flow_neighbours.h"

namespace helixor_scenes {

class PlayFlow : public Helixor::FlowNeighbours {
public:
    void HudScoreValueChanged(int score) override;
    void HudScoreFlyer(int value) override;
    void HudStarsChanged() override;
    void HudTunnelMeteringMode(float final, bool endless) override;
    void HudTunnelMeter(double meters) override;

    // An id outside 0..65535 plays nothing.
    void PlaySound(int soundId) override;
    void ShowPanel(const std::string& name) override;
    void SetGameInputActive(bool active) override;
    bool LogoAndStarFieldFinished() override;
    void StartLogoAndStarFieldFadeOut() override;
    void CreateSkybox() override;

    void SetCurrentLevelResult(LevelResult result) override;
    bool IsBlackoutShowing() override;
    void ShowBlackOut(std::function<void()> onBlack) override;
    void CloseBlackOut() override;
    bool IsRewardedVideoReady() override;
    void ShowRewardVideo(std::function<void(bool)> done) override;
    const std::vector<std::string>& PromotedGameNames() override;
    bool StartPromotionalVideo(const std::string& name, std::function<void(bool)> closed) override;

    bool CreateRootItem(const Helixor::LevelObjectRequest& request) override;
    // Nothing listens for these in the program.
    void LogicHasEnded(const Helixor::Logic_Base& /*logic*/) override {}
    void TrackEventLaid(const Helixor::TrackEventRecord& /*record*/) override {}
    Helixor::BitSetup* EndGameSuccess_ImmediateLogicChange() override;

    // Installs the program's one instance as the logics' neighbours (and so as the game manager's outer).
    static void Install();
};

}  // namespace helixor_scenes
