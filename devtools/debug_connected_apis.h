#pragma once
// debugConnectedAPIs: a label that shows the state of one online service each frame: the games
// service's signed-in user name (Social), hidden (ADs), or its object shown (Cloud).
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/ui/text/text.h"

namespace QORxDebugging {

class debugConnectedAPIs : public engine::Component {
public:
    enum class DebugConnectedSocialsType : int { ADs = 0, Social = 2, Cloud = 3 };

    DebugConnectedSocialsType debugMode = DebugConnectedSocialsType::Social;
    engine::Handle<engine::Text> label;
    std::string originalText;

    void Start() override;
    void Update() override;
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    // The signed-in user's name, or "" while no games service is active or nobody is signed in.
    static std::string LocalUserName();
};

}  // namespace QORxDebugging
