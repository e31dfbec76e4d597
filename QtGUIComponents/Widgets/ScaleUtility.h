#pragma once

// Conversions from gains and levels to pixel heights for meters, scales and graphs.
class cScaleUtility
{
public:
    static int GetHeightFromGain(int gain, float pixelsPerStep, int minimum);
    // Traced, 0, when maximum equals minimum.
    static int GetHeightFromGain(int gain, int minimum, int maximum, int height);
    static float GetFloatHeightFromGain(int gain, float pixelsPerStep, int minimum);
    static int ScaleLevel(int level, float pixelsPerStep, int minimum);
    static int ScaleHeight(float height, float divisor, int offset);
    static float ScaleLevelFloat(int level, float pixelsPerStep, int minimum, int maximum, float maximumHeight);
};
