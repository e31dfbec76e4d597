#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafeRecallFilters.h"

// The holder of a unit's IP remote controller and GPIO unit managers, registered under its name;
// the rack and the surface each build one. It hands the managers' assignment helper the unit's
// configuration whenever that changes.
class cIPCtlrManagerHolderBase : public cNetObject
{
public:
    explicit cIPCtlrManagerHolderBase(const char* name, UWORD numberOfParameters = 1, bool tickScan = false)
        : cNetObject(name, numberOfParameters, tickScan, false)
    {
    }
    ~cIPCtlrManagerHolderBase() override { Unregister(); }

    virtual void UpdateSoftControlAssignmentHelpersToNewConfig() = 0;
    virtual void UpdateSoftControlAssignmentHelpersToNewInputConfig() = 0;

    // A whole mixer configuration change, and a new input stereo configuration: every manager is
    // told before and after the assignment helpers take the new configuration.
    virtual void MixerConfigurationChanging() = 0;
    virtual void InputConfigurationChanged() = 0;
    // Switches the managers' links to controllers of their own on or off.
    virtual void SetLocalDeviceLinking(bool on) = 0;

    // The controllers' part of the recall filter in force; their managers read it at a recall.
    virtual void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) { mRecallFilter = filter; }
    const sIPControllersSceneSafeRecallFilter& GetRecallFilter() const { return mRecallFilter; }

private:
    sIPControllersSceneSafeRecallFilter mRecallFilter;
};
