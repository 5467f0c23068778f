#pragma once
// A click event with one int argument: the scene builder binds the screens' handlers to it, the
// controls invoke it. Listeners run in the order they were added (a QORCore::Signal: one that throws is
// logged and the others still run).
#include <utility>

#include "core/signal.h"

namespace QORUI::Components {

class UISimpleClickEvent {
public:
    using Listener = QORCore::Signal<int>::Listener;

    void AddListener(Listener listener) { listeners_.Add(std::move(listener)); }
    void RemoveAllListeners() { listeners_.Clear(); }
    bool empty() const { return listeners_.Empty(); }
    void Invoke(int value) { listeners_.Call(value); }

private:
    QORCore::Signal<int> listeners_{engine::LogChannel::Ui, "a control's click listener"};
};

}  // namespace QORUI::Components
