#pragma once
// A click event with one int argument: the scene builder binds the screens' handlers to it, the
// controls invoke it. Listeners run in the order they were added.
#include <functional>
#include <utility>
#include <vector>

namespace QORUI::Components {

class UISimpleClickEvent {
public:
    using Listener = std::function<void(int)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    void Invoke(int value) const {
        for (const Listener& listener : listeners_)
            if (listener) listener(value);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace QORUI::Components
