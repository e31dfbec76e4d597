#include "QRVEditor/Graphics/TouchScreenScaling.h"

#include <algorithm>
#include <cmath>

namespace TouchScreenScaling {

float RequiredTouchScreenHeight(int primaryScreenHeight)
{
    return float(primaryScreenHeight) * kRequiredHeightShare;
}

float ScreenRatio(int defaultScreenHeight)
{
    return float(defaultScreenHeight) / kDesignHeightWithFrame;
}

float FractionToFactor(float fraction, int defaultScreenHeight)
{
    return (ScreenRatio(defaultScreenHeight) - kSmallestFactor) * fraction + kSmallestFactor;
}

float FactorToFraction(float factor, int defaultScreenHeight)
{
    const float range = ScreenRatio(defaultScreenHeight) - kSmallestFactor;
    if (!(range > 0.0f))
        return 0.0f;
    const float fraction = (factor - kSmallestFactor) / range;
    return std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

float DefaultSizeFraction(int primaryScreenHeight, int defaultScreenHeight)
{
    return FactorToFraction(RequiredTouchScreenHeight(primaryScreenHeight) / kDesignHeight, defaultScreenHeight);
}

float Factor(float fraction, int defaultScreenHeight)
{
    return std::min(ScreenRatio(defaultScreenHeight),
                    std::max(kSmallestFactor, FractionToFactor(fraction, defaultScreenHeight)));
}

float Quantise(float factor)
{
    return float(int(factor * 50.0f)) / 50.0f;
}

int CellSize(float quantisedFactor)
{
    return int(quantisedFactor * 50.0f);
}

int TouchScreenWidth(float quantisedFactor)
{
    return int(quantisedFactor * kDesignWidth);
}

int TouchScreenHeight(float quantisedFactor)
{
    return int(quantisedFactor * kDesignHeight);
}

int SidePanelWidth(int touchScreenWidth)
{
    return (touchScreenWidth * 100) / 1024;
}

} // namespace TouchScreenScaling
