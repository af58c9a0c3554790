#pragma once
// The process's monotonic clock, in microsecond ticks: finer than any frame needs, and coarse
// enough that a recorded run keeps each frame's lag, which is mostly the clock's noise, in a
// byte or two. One instance lives as long as the program.

#include "platform/Clock.h"

namespace tw {

Clock& SystemClock();

} // namespace tw
