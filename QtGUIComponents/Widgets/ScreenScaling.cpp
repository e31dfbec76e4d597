#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGuiApplication>

double cScreenScaling::mScreenScalingFactor = 1.0;
double cScreenScaling::mQMLFontScalingFactor = 1.0;

void cScreenScaling::SetScalingFactor(double factor)
{
    mScreenScalingFactor = factor;
    mQMLFontScalingFactor = factor * qApp->devicePixelRatio();
}
