#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"

#include "KVNet/Core/DebugTrace.h"

namespace {

const char* RotaryName(eTouchScreenType screenType)
{
    switch (screenType) {
    case TOUCH_SCREEN_PROCESSING:
        return "Control Surface Processing TFT Rotary";
    case TOUCH_SCREEN_SETTINGS:
    case TOUCH_SCREEN_UNIFIED:
        return "Control Surface Settings TFT Rotary";
    case TOUCH_SCREEN_EXTERNAL:
        return nullptr;
    case TOUCH_SCREEN_NONE:
        break;
    }
    DebugErrTrace(TRACE_HERE, "Unknown touch screen app type");
    return nullptr;
}

} // namespace

cExternalControllerManager::cExternalControllerManager(eTouchScreenType screenType, const char* surfaceHostPrefix,
                                                       QObject* parent)
    : cExternalControllerManagerBase(parent)
    , mScreenType(screenType)
{
    const char* rotary = RotaryName(screenType);
    if (rotary != nullptr)
        mRotaryPath = QByteArray(surfaceHostPrefix != nullptr ? surfaceHostPrefix : "") + rotary;
}

void cExternalControllerManager::ConnectWidget(QObject* Object, const char* ObjectName, UWORD ValueParameter,
                                               UWORD RangeParameter, eControlType ControlType)
{
    if (HasRotary())
        cExternalControllerManagerBase::ConnectWidget(Object, ObjectName, ValueParameter, RangeParameter, ControlType);
}

void cExternalControllerManager::DisconnectWidget(QObject* Object)
{
    if (HasRotary())
        cExternalControllerManagerBase::DisconnectWidget(Object);
}

#include "moc_ExternalControllerManager.cpp"
