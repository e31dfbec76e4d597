#include "QRVEditor/Graphics/TouchScreenScaling.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cmath>

namespace {
const char* const kWindowedTouchscreenSize = "Windowed Touchscreen Size";
const double kDesignHeightWithFrame = 844.0;
const double kDesignHeight = 768.0;
const double kDefaultWindowShare = 0.67333984375;
const double kSmallestFactor = 0.5;
const int kFactorSteps = 50;

double Clamp01(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}
} // namespace

double cTouchScreenScaling::DefaultSize(int screenHeight, int availableHeight)
{
    const double range = screenHeight / kDesignHeightWithFrame - kSmallestFactor;
    // A screen too low for any window larger than the smallest leaves nothing to choose.
    if (range <= 0.0)
        return 0.0;
    return Clamp01((kDefaultWindowShare * availableHeight / kDesignHeight - kSmallestFactor) / range);
}

double cTouchScreenScaling::CalculateFactor(int screenHeight, int availableHeight, const QVariant& storedSize)
{
    if (screenHeight <= 0) {
        DebugErrTrace(TRACE_HERE, "Screen height %d is not a height", screenHeight);
        return 1.0;
    }
    double size = DefaultSize(screenHeight, availableHeight);
    if (storedSize.isValid()) {
        bool ok = false;
        const double stored = storedSize.toDouble(&ok);
        if (!ok || !(stored >= 0.0 && stored <= 1.0))
            DebugErrTrace(TRACE_HERE, "Bad %s %s", kWindowedTouchscreenSize, storedSize.toString().toLocal8Bit().constData());
        if (ok)
            size = Clamp01(stored);
    }
    const double largest = screenHeight / kDesignHeightWithFrame;
    double factor = size * (largest - kSmallestFactor) + kSmallestFactor;
    factor = std::max(factor, kSmallestFactor);
    factor = std::min(factor, largest);
    return static_cast<int>(factor * kFactorSteps) / static_cast<double>(kFactorSteps);
}

double cTouchScreenScaling::SetScreenScalingFactor(const QSettings& settings)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const int screenHeight = screen != nullptr ? screen->geometry().height() : 0;
    const int availableHeight = screen != nullptr ? screen->availableGeometry().height() : 0;
    const double factor = CalculateFactor(screenHeight, availableHeight, settings.value(kWindowedTouchscreenSize));
    cScreenScaling::SetScalingFactor(factor);
    cProjectFontManager::Init(static_cast<float>(factor / cScreenScaling::GetPlatformDpiFontScale()));
    return factor;
}
