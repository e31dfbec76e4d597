#pragma once

#include <QVariant>

class QSettings;

// How the application sizes the touch screen: one factor from the screen's height and the
// setting "Windowed Touchscreen Size", a fraction from 0 (smallest) to 1 (largest window).
class cTouchScreenScaling
{
public:
    // With H the height of the default screen and A the available height of the primary screen:
    // s (or its default when missing) x (H / 844 - 0.5) + 0.5, at least 0.5, at most H / 844,
    // truncated to a multiple of 1/50.
    static double CalculateFactor(int screenHeight, int availableHeight, const QVariant& storedSize);
    // The default window size fraction for a screen.
    static double DefaultSize(int screenHeight, int availableHeight);
    // Computes the factor from the screens and the settings, sets it on cScreenScaling and
    // initialises the project font manager for it; returns it.
    static double SetScreenScalingFactor(const QSettings& settings);
};
