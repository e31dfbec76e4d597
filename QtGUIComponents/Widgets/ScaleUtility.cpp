#include "QtGUIComponents/Widgets/ScaleUtility.h"

#include "KVNet/Core/DebugTrace.h"

#include <cmath>

int cScaleUtility::GetHeightFromGain(int gain, float pixelsPerStep, int minimum)
{
    return static_cast<int>(std::floor(pixelsPerStep * static_cast<float>(gain - minimum)));
}

int cScaleUtility::GetHeightFromGain(int gain, int minimum, int maximum, int height)
{
    if (maximum == minimum) {
        DebugErrTrace(TRACE_HERE, "Empty gain range %d to %d", minimum, maximum);
        return 0;
    }
    const float pixelsPerStep = static_cast<float>(height) / static_cast<float>(maximum - minimum);
    return static_cast<int>(std::floor(static_cast<float>(gain - minimum) * pixelsPerStep));
}

float cScaleUtility::GetFloatHeightFromGain(int gain, float pixelsPerStep, int minimum)
{
    return pixelsPerStep * static_cast<float>(gain - minimum);
}

int cScaleUtility::ScaleLevel(int level, float pixelsPerStep, int minimum)
{
    return static_cast<int>(std::floor(pixelsPerStep * static_cast<float>(level - minimum)));
}

int cScaleUtility::ScaleHeight(float height, float divisor, int offset)
{
    return static_cast<int>(static_cast<double>(offset) + std::ceil(static_cast<double>(height / divisor)));
}

float cScaleUtility::ScaleLevelFloat(int level, float pixelsPerStep, int minimum, int maximum, float maximumHeight)
{
    if (level > maximum)
        return std::trunc(maximumHeight);
    if (level < minimum)
        return 0.0f;
    return static_cast<float>(level - minimum) * pixelsPerStep;
}
