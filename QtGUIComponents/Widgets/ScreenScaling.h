#pragma once

#include <atomic>

// The one factor by which every design length of the 1024 x 768 touch screen is multiplied.
// Written on the GUI thread by the application while no widget is being built; read on Qt's image
// loader threads too, as they draw the graphics factory's looks, so it is kept atomic (a test that
// sets another factor may do so while a loader still draws for the previous one).
class cScreenScaling
{
public:
    static void SetScalingFactor(double factor);
    static double GetScalingFactor() { return mScreenScalingFactor.load(std::memory_order_relaxed); }
    static double GetQMLFontScalingFactor() { return mQMLFontScalingFactor.load(std::memory_order_relaxed); }
    static double GetPlatformDpiFontScale() { return 1.0; }

private:
    static std::atomic<double> mScreenScalingFactor;
    static std::atomic<double> mQMLFontScalingFactor;
};
