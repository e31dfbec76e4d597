#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <array>

class cNonVolatileStorageManager;

// The rack's role profiles; each role carries scene safes that a recall made in that role adds
// to the global ones. Role 0 is no role.
class cRoleManager
{
public:
    static constexpr UBYTE kNumberOfRoles = 8;

    explicit cRoleManager(cNonVolatileStorageManager& storage);
    ~cRoleManager();

    cRoleManager(const cRoleManager&) = delete;
    cRoleManager& operator=(const cRoleManager&) = delete;

    // The safes of role 1 to kNumberOfRoles; null, with a trace, for no role or one beyond the last.
    const cStageBoxSceneSafesOrRecallFilter* GetRoleSceneSafes(UBYTE role) const;
    void SetRoleSceneSafes(UBYTE role, const cStageBoxSceneSafesOrRecallFilter& safes);

    void NewMixerConfiguration();

private:
    std::array<cStageBoxSceneSafesOrRecallFilter, kNumberOfRoles> mRoles;
};
