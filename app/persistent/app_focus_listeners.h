#pragma once
// Focus listeners of the save layer, called in registration order with "has focus". Stands in
// for the core runtime's ExecutionOrderPre::AddFocusListener until it lands: then Add()
// forwards there and the platform's focus events call Notify(). A listener that throws does not
// stop the others (saves run from these calls).
#include <functional>

namespace QORPersistent {

class AppFocusListeners {
public:
    using Listener = std::function<void(bool hasFocus)>;

    static void Add(Listener listener);
    static void Notify(bool hasFocus);
    static int Count();
    static void ClearForTests();
};

}  // namespace QORPersistent
