#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/IPCtlrManagerHolderBase.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The rack's holder of its IP remote controller managers, registered under its name. No
// controller is connected in the editor: it keeps the flags it is given and counts the
// configuration changes it is told of.
class cIPCtlrStageBoxManagerHolder : public cNetObject, public cIPCtlrManagerHolderBase
{
public:
    static constexpr UWORD kNumberOfParameters = 1;

    cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                 const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cIPCtlrStageBoxManagerHolder() override;

    void MixerConfigurationChanging() override { ++mMixerConfigurationChanges; }
    void InputConfigurationChanged() override { ++mInputConfigurationChanges; }
    void SetLocalDeviceLinking(bool link) override { mLocalDeviceLinking = link; }
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override { mRecallFilter = filter; }

    int GetMixerConfigurationChanges() const { return mMixerConfigurationChanges; }
    int GetInputConfigurationChanges() const { return mInputConfigurationChanges; }
    bool IsLocalDeviceLinking() const { return mLocalDeviceLinking; }
    const sIPControllersSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    sIPControllersSceneSafeRecallFilter mRecallFilter;
    int mMixerConfigurationChanges = 0;
    int mInputConfigurationChanges = 0;
    bool mLocalDeviceLinking = true;
};
