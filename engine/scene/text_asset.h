#pragma once
// TextAsset: a piece of text held as an engine asset (a table a component reads whole, as its editor set
// it). The World or a template owns it (AdoptAsset); components keep a Handle to it.
#include <string>
#include <utility>

#include "engine/scene/object.h"

namespace engine {

class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string text) : text_(std::move(text)) { SetName(std::move(name)); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace engine
