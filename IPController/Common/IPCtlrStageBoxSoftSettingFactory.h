#pragma once

#include "IPController/SoftSettings/SoftSettingFactory.h"

// The settings of the rack's remote controllers and GPIO units: the functions every side has,
// and the layer and LCD view keys. The surface-only functions are unknown here.
class cIPCtlrStageBoxSoftSettingFactory : public cSoftSettingFactoryBase
{
public:
    std::unique_ptr<cSoftSetting> CreateBlankSoftSetting(eSoftFunction function) const override;
};
