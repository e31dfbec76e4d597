#include "QRVEditor/Graphics/TouchscreenSettings.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVEditor/Graphics/TouchScreenScaling.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QSettings>

#include <cmath>

namespace {
const char* const kWindowedSetting = "Windowed Touchscreen";
const char* const kSizeSetting = "Windowed Touchscreen Size";
} // namespace

cTouchscreenSettings::cTouchscreenSettings(QSettings& settings, sTouchScreenWindow window)
    : mSettings(settings)
    , mWindow(std::move(window))
{
    cDrawingUtility::mAllowUpdates = mSettings.value(kWindowedSetting, false).toBool();
}

void cTouchscreenSettings::setTouchscreenSettings(bool windowed, float size)
{
    if (windowed != mSettings.value(kWindowedSetting, false).toBool()) {
        mSettings.setValue(kWindowedSetting, windowed);
        cDrawingUtility::mAllowUpdates = windowed;
    }
    if (std::isnan(size) || size < 0.0f || size > 1.0f) {
        DebugErrTrace(TRACE_HERE, "Touch screen size %f is outside 0 to 1", static_cast<double>(size));
        return;
    }
    const QVariant stored = mSettings.value(kSizeSetting);
    if (stored.isValid() && stored.toFloat() == size)
        return;
    mSettings.setValue(kSizeSetting, size);
    cGraphicsFactory::Instance()->ClearCache();
    RecreateTouchScreen();
}

void cTouchscreenSettings::RecreateTouchScreen()
{
    // Widgets keep pointers into the font table, so the old window goes before the table does.
    if (mWindow.mDelete)
        mWindow.mDelete();
    cProjectFontManager::Cleanup();
    cTouchScreenScaling::SetScreenScalingFactor(mSettings);
    if (mWindow.mBuild)
        mWindow.mBuild();
}
