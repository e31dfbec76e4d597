#pragma once

#include "IPController/Common/IPCtlrManager.h"

class cIPCtlrSoftControlFactory;
class cSoftSettingFactoryBase;

// The surface's manager of one remote controller: its meters come from the surface's metering
// repeater and its controls link to the rack named by the rack's host name.
class cIPCtlrSurfaceManager : public cIPCtlrManager
{
public:
    static constexpr const char* kSideName = "Surface";
    static constexpr const char* kMeteringRepeaterName = "Metering Repeater";

    cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UWORD index,
                          cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                          cSoftControlAssignmentHelpers& helpers, const cIPCtlrSoftControlFactory& softControlFactory,
                          const cSoftSettingFactoryBase& softSettingFactory, const char* rackHostName);
    ~cIPCtlrSurfaceManager() override;

    const char* GetMeteringRepeaterName() const override { return kMeteringRepeaterName; }
    const cIPCtlrSoftControlFactory& GetSoftControlFactory() const { return mSoftControlFactory; }

protected:
    std::unique_ptr<cSoftControl> MakeSoftControl(const cSoftSetting& setting, UWORD index, bool isLED) override;

private:
    cSoftControlAssignmentHelpers& mHelpers;
    const cIPCtlrSoftControlFactory& mSoftControlFactory;
};
