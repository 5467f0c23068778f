#pragma once
// InitAndroidNativeInput: starts a bare test scene on the native touch plugin. At creation: vertical
// sync off, no queued frames, the target frame rate `fps`; at start: "-------START-------" at error
// level, then (with useNativeInput) the plugin initialised and switched on (on the desktop, the
// engine's desktop touch ring).
#include <string>

#include "engine/scene/component.h"

namespace QORxDebugging {

class InitAndroidNativeInput : public engine::Component {
public:
    bool useNativeInput = true;
    int fps = 20;

    void Awake() override;
    void Start() override;
    // The plugin's messages: nothing to do with them.
    void OnMsgFromPlugin(const std::string& str);
    void OnMsgFromPlugin(int i);

    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }
};

}  // namespace QORxDebugging
