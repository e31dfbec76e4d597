#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/SoftSetting.h"

#include <memory>
#include <vector>

// One layer of the touch screen's mirror of an IP controller: a switch and an LED setting per key
// and a setting per rotary or fader, all unused until the controller's manager reports them.
// A request for another model, or past the counts, is answered with the invalid settings, so a
// layer built for one model ignores what arrives for another.
class cIPCtlrUILayerData
{
public:
    cIPCtlrUILayerData(UWORD switches, UWORD leds, UWORD controllers, eIPControllerManagerType type);
    virtual ~cIPCtlrUILayerData() = default;

    const cSoftSetting* GetSoftSwitchSetting(UWORD index, eIPControllerManagerType type) const;
    const cSoftSetting* GetSoftLEDSetting(UWORD index, eIPControllerManagerType type) const;
    const cIPCtlrContinuousControllerSetting* GetContinuousCtlrSetting(UWORD index,
                                                                       eIPControllerManagerType type) const;

    // Each stores a copy; another model's type is ignored. The callers check the index.
    void NewSwitchSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type);
    void NewLEDSetting(const cSoftSetting* setting, UWORD index, eIPControllerManagerType type);
    void NewContinuousControllerSetting(const cIPCtlrContinuousControllerSetting* setting, UWORD index,
                                        eIPControllerManagerType type);

    UWORD GetSwitchCount() const { return UWORD(mSwitches.size()); }
    UWORD GetLEDCount() const { return UWORD(mLEDs.size()); }
    UWORD GetCCCount() const { return UWORD(mControllers.size()); }

private:
    const cSoftSetting* GetKeySetting(const std::vector<std::unique_ptr<cSoftSetting>>& settings, UWORD index,
                                      eIPControllerManagerType type, const char* what) const;

    eIPControllerManagerType mType;
    std::vector<std::unique_ptr<cSoftSetting>> mSwitches;
    std::vector<std::unique_ptr<cSoftSetting>> mLEDs;
    std::vector<std::unique_ptr<cIPCtlrContinuousControllerSetting>> mControllers;
    std::unique_ptr<cSoftSetting> mInvalidSoftSetting;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mInvalidCCSetting;
};
