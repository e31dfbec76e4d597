#pragma once

#include "IPController/SoftControls/SoftControlFactory.h"

// The soft controls of the remote controllers and GPIO units: the functions every side has, and
// the layer and LCD view keys, which link to the manager that holds the control.
class cIPCtlrSoftControlFactory : public cSoftControlFactoryBase
{
public:
    using cSoftControlFactoryBase::FromSoftSetting;

    // The manager name is the net object name of the controller or GPIO unit manager.
    virtual std::unique_ptr<cSoftControl> FromSoftSetting(const cSoftSetting* setting, UWORD keyIndex, bool isLED,
                                                          cSoftLEDCallback* callback, const char* prefix,
                                                          cSoftControlAssignmentHelpers* helpers,
                                                          const char* managerName) const;

protected:
    // The layer or LCD view control; null for any other function.
    static std::unique_ptr<cSoftControl> BuildIPCtlrControl(const cSoftSetting& setting, UWORD keyIndex, bool isLED,
                                                            cSoftLEDCallback* callback, const char* prefix,
                                                            const char* managerName);
};
