#pragma once

// How a fast turn of the external rotary speeds up across a long range: the least share of the
// range one delta of that many steps moves (0 below 3 steps).
double MinimumShareOfRangeForDelta(int steps);
