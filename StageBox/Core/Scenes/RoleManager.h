#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include <array>
#include <memory>

class cNonVolatileStorageManager;
class cSceneSafeManager;

// "Role Manager": the five role profiles of the system, each the range of scenes the role may
// recall and its name, kept in non-volatile storage, and one scene safe manager per role whose
// safes a recall made in that role adds to the global ones. Role 0 is the unrestricted role:
// its range is always scenes 0 to 499.
class cRoleManager : public cNetObject
{
public:
    static constexpr UBYTE kNumberOfRoles = 5;
    static constexpr UWORD kFrontSentinel = 5843;
    static constexpr UWORD kBackSentinel = 4847;
    static constexpr UWORD kLastScene = 499;
    static constexpr int kNameLength = 8;
    static constexpr UWORD kStatusLength = 66;

    struct sRoleProfile
    {
        UWORD mStartScene = 0;
        UWORD mEndScene = kLastScene;
        char mName[kNameLength + 1] = {};

        bool operator==(const sRoleProfile& other) const;
    };

    explicit cRoleManager(cNonVolatileStorageManager& storage);
    ~cRoleManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Role 0 to 4; null, with a trace, beyond the last.
    const sRoleProfile* GetRoleProfile(UBYTE role) const;
    cSceneSafeManager* GetRoleSceneSafeManager(UBYTE role) const;
    const cStageBoxSceneSafesOrRecallFilter* GetRoleSceneSafes(UBYTE role) const;

    void NewMixerConfiguration();

private:
    void Persist();
    void SetRole(const cKVNetMessage& message, UBYTE role);
    void SetAllRoles(const cKVNetMessage& message);
    // Role 0 keeps its whole range whatever it is sent.
    void ForceRole0Range(sRoleProfile& profile, bool trace) const;
    void WriteProfileMessage(UBYTE role, cKVNetMessage& message) const;
    void InformRole(UBYTE role);

    std::array<sRoleProfile, kNumberOfRoles> mRoles;
    UWORD* mFrontSentinel = nullptr;
    UBYTE* mStoredRoles = nullptr;
    UWORD* mBackSentinel = nullptr;
    std::array<std::unique_ptr<cSceneSafeManager>, kNumberOfRoles> mSafeManagers;
};
