#include "StageBox/Core/Scenes/RoleManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/Hardware/RKIdentification.h"

cRoleManager::cRoleManager(cNonVolatileStorageManager&) {}

cRoleManager::~cRoleManager() = default;

const cStageBoxSceneSafesOrRecallFilter* cRoleManager::GetRoleSceneSafes(UBYTE role) const
{
    if (role == 0 || role > kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid role %d", int(role));
        return nullptr;
    }
    return &mRoles[role - 1];
}

void cRoleManager::SetRoleSceneSafes(UBYTE role, const cStageBoxSceneSafesOrRecallFilter& safes)
{
    if (role == 0 || role > kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid role %d", int(role));
        return;
    }
    mRoles[role - 1] = safes;
}

void cRoleManager::NewMixerConfiguration()
{
    if (gRKIdentification == nullptr)
        return;
    for (cStageBoxSceneSafesOrRecallFilter& role : mRoles)
        role.mMixerConfiguration = gRKIdentification->GetMixerConfiguration();
}
