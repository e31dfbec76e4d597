#pragma once

#include "IPController/Common/IPCtlrManager.h"

class cIPCtlrSoftControlFactory;
class cIPCtlrStageBoxSoftSettingFactory;
class cSoftControlAssignmentHelpers;

// A rack's manager of one remote controller: it listens to its helper for short FX changes and
// takes its meters from the rack's metering repeater.
class cIPCtlrStageBoxManager : public cIPCtlrManager
{
public:
    static constexpr const char* kUnitName = "Stagebox";
    static constexpr const char* kMeteringRepeaterName = "StageBox Metering Repeater";

    cIPCtlrStageBoxManager(const char* name, eIPControllerManagerType type, UWORD index,
                           cNonVolatileStorageManager& storage, UWORD numberOfParameters,
                           cSoftControlAssignmentHelpers& helper, cIPCtlrSoftControlFactory& softControlFactory,
                           cIPCtlrStageBoxSoftSettingFactory& softSettingFactory);
    ~cIPCtlrStageBoxManager() override;

    const char* GetMeteringRepeaterName() const override { return kMeteringRepeaterName; }
    cIPCtlrSoftControlFactory& GetSoftControlFactory() const { return mSoftControlFactory; }
    cIPCtlrStageBoxSoftSettingFactory& GetSoftSettingFactory() const { return mSoftSettingFactory; }

protected:
    std::unique_ptr<cSoftControl> MakeSoftControl(const cSoftSetting& setting, UWORD index, bool isLED) override;

private:
    cSoftControlAssignmentHelpers& mHelper;
    cIPCtlrSoftControlFactory& mSoftControlFactory;
    cIPCtlrStageBoxSoftSettingFactory& mSoftSettingFactory;
};
