#pragma once

// The one factor by which every design length of the 1024 x 768 touch screen is multiplied.
// Written on the GUI thread by the application while no widget is being built.
class cScreenScaling
{
public:
    static void SetScalingFactor(double factor);
    static double GetScalingFactor() { return mScreenScalingFactor; }
    static double GetQMLFontScalingFactor() { return mQMLFontScalingFactor; }
    static double GetPlatformDpiFontScale() { return 1.0; }

private:
    static double mScreenScalingFactor;
    static double mQMLFontScalingFactor;
};
