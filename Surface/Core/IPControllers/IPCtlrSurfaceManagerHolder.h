#pragma once

#include "IPController/Common/IPCtlrManagerHolder.h"

class cNonVolatileStorageManager;
class cSurfaceRoleSource;
class cSurfaceSceneSafesOrRecallFilter;

// The surface's managers of every remote controller and GPIO unit it may have: 16 each of
// Remta, Remvo and Remko, then 8 GPIO units, with the assignment helpers and factories they
// share. Built once the rack is known: the helpers start from the rack's configurations as its
// discovery object holds them. The controllers' scene keys recall in the role the role source
// gives (role 0 without one).
class cIPCtlrSurfaceManagerHolder : public cIPCtlrManagerHolder
{
public:
    static constexpr const char* kName = "Surface IP Ctlr Manager Holder";

    cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage,
                                const cSurfaceSceneSafesOrRecallFilter& recallFilter,
                                const cSurfaceSceneSafesOrRecallFilter& sceneManagerFilter,
                                const cSurfaceRoleSource* roles = nullptr);
    ~cIPCtlrSurfaceManagerHolder() override;

    void UpdateSoftControlAssignmentHelpersToNewConfig() override;
    void UpdateSoftControlAssignmentHelpersToNewInputConfig() override;
};
