#pragma once
// The date stamp the player record stores: the helpers' LumoDateTime (eight int32 parts, year 0
// meaning never set).
#include "helpers/values/lumo_date_time.h"

namespace QORPersistent {

using DateStamp = QORHelpers::QORDate::LumoDateTime;

}  // namespace QORPersistent
