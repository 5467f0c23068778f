#pragma once
// Holds the label a screen would show the program's version in; it has no behaviour of its own, and no
// screen of the game carries one.
#include "core/plain_behavior.h"
#include "engine/scene/handle.h"
#include "uikit/text/text.h"

namespace QORUI {

class UIVersionString : public QORCore::PlainBehavior {
public:
    std::shared_ptr<engine::Component> Clone() const override { return engine::CloneAs(*this); }

    engine::Handle<Text> labelVersion;
};

}  // namespace QORUI
