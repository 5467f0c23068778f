#pragma once
// The clock the screens read dates from (the daily bonus, the rating request): the system clock in UTC
// unless a test sets nowUTC. Main thread only.
#include <functional>

#include "app/persistent/date_stamp.h"

namespace Helixor {

class ScreenClock {
public:
    // What the screens read as now; none: the system clock in UTC.
    static inline std::function<QORPersistent::DateStamp()> nowUTC;

    static QORPersistent::DateStamp NowUTC() {
        return nowUTC ? nowUTC() : QORPersistent::DateStamp::NowUTC();
    }
};

}  // namespace Helixor
