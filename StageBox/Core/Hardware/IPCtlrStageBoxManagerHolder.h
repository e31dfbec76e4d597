#pragma once

#include "IPController/Common/IPCtlrManagerHolder.h"

class cNonVolatileStorageManager;
class cStageBoxSceneSafesOrRecallFilter;

// The rack's managers of every remote controller and GPIO unit the system may have: 16 each of
// Remta, Remvo and Remko, then 8 GPIO units, in that order, which is also the order their
// stored blocks are laid out in.
class cIPCtlrStageBoxManagerHolder : public cIPCtlrManagerHolder
{
public:
    static constexpr int kNumberOfManagers = kNumberOfSlots;

    cIPCtlrStageBoxManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                 const cStageBoxSceneSafesOrRecallFilter& recallFilter,
                                 const cStageBoxSceneSafesOrRecallFilter& updateFilter);
    ~cIPCtlrStageBoxManagerHolder() override;

    void UpdateSoftControlAssignmentHelpersToNewConfig() override;
    void UpdateSoftControlAssignmentHelpersToNewInputConfig() override;
};
