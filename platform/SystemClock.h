#pragma once
// The process's monotonic clock, in nanosecond ticks. One instance lives as long as the program.

#include "platform/Clock.h"

namespace tw {

Clock& SystemClock();

} // namespace tw
