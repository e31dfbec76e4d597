#pragma once

// The constants the bands' responses are computed with, as the analogue prototypes give them.
constexpr double kFilterPi = 3.141592654;
constexpr double kFilterTwoPi = 6.283185308;
// The Q of a second-order Butterworth section.
constexpr double kButterworthQ = 0.707106781187;
