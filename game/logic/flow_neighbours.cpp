/*
 * Routes a few of the logics' requests to the systems that carry them out: root items to the level
 * object factory, rewarded videos to the adverts manager, and a successful end of run to the
 * registry, which switches to the score logic and returns its section.
 */
#include "game/logic/flow_neighbours.h"

#include "app/services/ads_manager.h"
#include "game/logic/logic.h"
#include "objects/level_object_requests.h"

namespace Helixor {

FlowNeighbours& FlowNeighbours::Get() {
    static FlowNeighbours none;
    return _installed != nullptr ? *_installed : none;
}

const std::vector<std::string>& FlowNeighbours::PromotedGameNames() {
    static const std::vector<std::string> none;
    return none;
}

bool FlowNeighbours::CreateRootItem(const LevelObjectRequest& request) {
    return LevelObjectRequests::Create(request) != nullptr;
}

bool FlowNeighbours::IsRewardedVideoReady() { return QORCore::QORAds::ADsManager::IsVideoReady(); }

void FlowNeighbours::ShowRewardVideo(std::function<void(bool)> done) {
    QORCore::QORAds::ADsManager::ShowRewardVideo(std::move(done));
}

BitSetup* FlowNeighbours::EndGameSuccess_ImmediateLogicChange() {
    return Logic::switchLogicAndGetBit(Logic::LogicName_Score);
}

}  // namespace Helixor
