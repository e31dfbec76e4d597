#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cstdlib>

namespace {

constexpr int kBaseWidth = 790;
constexpr int kBaseHeight = 272;

// Halves round up (toward plus infinity), as the panels have always been sized.
int RoundToInt(double value)
{
    if (value >= 0)
        return int(value + 0.5);
    return int(value - 1) + int(value - int(value - 1) + 0.5);
}

// One axis of a base-panel rectangle on the scaled panel. Coordinates grow by about
// (scaled + 1) / base and shrink by about (scaled - 1) / base; positions nearer the origin than
// one step stay put. The panels' artwork is cut to this mapping, so it is kept as it is.
void ResizeAxis(int& position, int& extent, int base, int scaled)
{
    if (scaled == base)
        return;
    const int far = position + extent;
    const double k = double(base) / double(std::abs(scaled - base) + 1);
    const double sign = scaled > base ? 1.0 : -1.0;
    if (k > position) {
        extent = int(extent + sign * far / k);
        return;
    }
    const int newPosition = int(position + sign * position / k);
    extent = int(far + sign * far / k) - newPosition;
    position = newPosition;
}

} // namespace

QSize cFXGUIIdentity::GetFXSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(RoundToInt(kBaseWidth * factor), RoundToInt(kBaseHeight * factor));
}

QRect cFXGUIIdentity::GetResizedRect(int x, int y, int width, int height)
{
    const QSize size = GetFXSize();
    ResizeAxis(x, width, kBaseWidth, size.width());
    ResizeAxis(y, height, kBaseHeight, size.height());
    return QRect(x, y, width, height);
}
