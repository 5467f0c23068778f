#pragma once
// The one place that includes tweeny. Its header uses fixed-width integers without including
// <cstdint>, which g++ 12 refuses, so that comes first.
#include <cstdint>

#include <tweeny/tweeny.h>
