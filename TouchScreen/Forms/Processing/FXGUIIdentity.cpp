#include "TouchScreen/Forms/Processing/FXGUIIdentity.h"

#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <cmath>

QSize cFXGUIIdentity::GetFXSize()
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(int(std::lround(790 * factor)), int(std::lround(272 * factor)));
}
