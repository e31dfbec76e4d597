#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUILayerData.h"

#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/DebugTrace.h"

cIPCtlrUILayerData::cIPCtlrUILayerData(UWORD switches, UWORD leds, UWORD controllers, eIPControllerManagerType type)
    : mType(type)
    , mInvalidSoftSetting(std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF))
    , mInvalidCCSetting(std::make_unique<cIPCtlrContinuousControllerSetting>())
{
    for (UWORD i = 0; i < switches; ++i)
        mSwitches.push_back(std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF));
    for (UWORD i = 0; i < leds; ++i)
        mLEDs.push_back(std::make_unique<cUnusedSoftSetting>(SF_UNUSED, RGB_LED_OFF));
    for (UWORD i = 0; i < controllers; ++i)
        mControllers.push_back(std::make_unique<cIPCtlrContinuousControllerSetting>());
}

const cSoftSetting* cIPCtlrUILayerData::GetKeySetting(const std::vector<std::unique_ptr<cSoftSetting>>& settings,
                                                      UWORD index, eIPControllerManagerType type,
                                                      const char* what) const
{
    if (type != mType || type == IP_CONTROLLER_REMKO)
        return mInvalidSoftSetting.get();
    if (index >= settings.size()) {
        DebugErrTrace(TRACE_HERE, "Index: %d is greater than the number of %s: %d", int(index), what,
                      int(settings.size()));
        return mInvalidSoftSetting.get();
    }
    return settings[index].get();
}

const cSoftSetting* cIPCtlrUILayerData::GetSoftSwitchSetting(UWORD index, eIPControllerManagerType type) const
{
    return GetKeySetting(mSwitches, index, type, "switches");
}

const cSoftSetting* cIPCtlrUILayerData::GetSoftLEDSetting(UWORD index, eIPControllerManagerType type) const
{
    return GetKeySetting(mLEDs, index, type, "LEDs");
}

const cIPCtlrContinuousControllerSetting* cIPCtlrUILayerData::GetContinuousCtlrSetting(
    UWORD index, eIPControllerManagerType type) const
{
    if (type == IP_CONTROLLER_GPIO_UNIT || type != mType)
        return mInvalidCCSetting.get();
    if (index >= mControllers.size()) {
        DebugErrTrace(TRACE_HERE, "Index: %d is greater than the number of continuous controllers: %d", int(index),
                      int(mControllers.size()));
        return mInvalidCCSetting.get();
    }
    return mControllers[index].get();
}

void cIPCtlrUILayerData::NewSwitchSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type)
{
    if (type == mType && setting != nullptr && index < mSwitches.size())
        mSwitches[index] = setting->CreateNewCopy();
}

void cIPCtlrUILayerData::NewLEDSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type)
{
    if (type == mType && setting != nullptr && index < mLEDs.size())
        mLEDs[index] = setting->CreateNewCopy();
}

void cIPCtlrUILayerData::NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting,
                                                        UWORD index, eIPControllerManagerType type)
{
    if (type == mType && setting != nullptr && index < mControllers.size())
        mControllers[index] = setting->CreateNewCopy();
}
