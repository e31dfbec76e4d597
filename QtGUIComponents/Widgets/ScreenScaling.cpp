#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGuiApplication>

std::atomic<double> cScreenScaling::mScreenScalingFactor{1.0};
std::atomic<double> cScreenScaling::mQMLFontScalingFactor{1.0};

void cScreenScaling::SetScalingFactor(double factor)
{
    mScreenScalingFactor.store(factor, std::memory_order_relaxed);
    mQMLFontScalingFactor.store(factor * qApp->devicePixelRatio(), std::memory_order_relaxed);
}
