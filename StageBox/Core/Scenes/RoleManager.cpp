#include "StageBox/Core/Scenes/RoleManager.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Scenes/SceneSafeManager.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr UBYTE kProfileVersion = 1;
constexpr size_t kStoredProfileSize = 2 + 2 + cRoleManager::kNameLength + 1;

// Reads one role entry (UWORD start, UWORD end, name) at offset; false when it does not lie in
// the payload. offset moves past the entry's NUL.
bool ReadRoleEntry(const cKVNetMessage& message, int& offset, cRoleManager::sRoleProfile& profile)
{
    if (!message.IsInPayload(offset, 5))
        return false;
    const UBYTE* bytes = message.GetDataBufferPointer();
    const void* end = std::memchr(bytes + offset + 4, 0, size_t(message.GetLength() - (offset + 4)));
    if (end == nullptr)
        return false;
    profile.mStartScene = message.GetDataBufferUWORD(offset);
    profile.mEndScene = message.GetDataBufferUWORD(offset + 2);
    const char* name = reinterpret_cast<const char*>(bytes + offset + 4);
    std::memset(profile.mName, 0, sizeof(profile.mName));
    std::strncpy(profile.mName, name, cRoleManager::kNameLength);
    offset = int(static_cast<const UBYTE*>(end) - bytes) + 1;
    return true;
}

} // namespace

bool cRoleManager::sRoleProfile::operator==(const sRoleProfile& other) const
{
    return mStartScene == other.mStartScene && mEndScene == other.mEndScene &&
           std::strncmp(mName, other.mName, kNameLength) == 0;
}

cRoleManager::cRoleManager(cNonVolatileStorageManager& storage)
    : cNetObject("Role Manager", kNumberOfRoles, false, false)
{
    mFrontSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStoredRoles = storage.AllocateBBSRAM(kStoredProfileSize * kNumberOfRoles);
    mBackSentinel = reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mFrontSentinel, kFrontSentinel, mBackSentinel, kBackSentinel, "Role Manager")) {
        for (UBYTE role = 0; role < kNumberOfRoles; ++role) {
            const UBYTE* stored = mStoredRoles + role * kStoredProfileSize;
            std::memcpy(&mRoles[role].mStartScene, stored, 2);
            std::memcpy(&mRoles[role].mEndScene, stored + 2, 2);
            std::memcpy(mRoles[role].mName, stored + 4, kNameLength);
            mRoles[role].mName[kNameLength] = 0;
        }
    } else {
        mRoles.fill(sRoleProfile());
        *mFrontSentinel = kFrontSentinel;
        *mBackSentinel = kBackSentinel;
    }
    ForceRole0Range(mRoles[0], false);
    Persist();
    for (UBYTE role = 0; role < kNumberOfRoles; ++role) {
        char name[32];
        std::snprintf(name, sizeof(name), "Role Scene Safe Manager %d", role + 1);
        mSafeManagers[role] = std::make_unique<cSceneSafeManager>(name, storage);
    }
}

cRoleManager::~cRoleManager()
{
    for (std::unique_ptr<cSceneSafeManager>& manager : mSafeManagers)
        manager.reset();
    Unregister();
}

void cRoleManager::Persist()
{
    for (UBYTE role = 0; role < kNumberOfRoles; ++role) {
        UBYTE* stored = mStoredRoles + role * kStoredProfileSize;
        std::memcpy(stored, &mRoles[role].mStartScene, 2);
        std::memcpy(stored + 2, &mRoles[role].mEndScene, 2);
        std::memcpy(stored + 4, mRoles[role].mName, kNameLength + 1);
    }
}

const cRoleManager::sRoleProfile* cRoleManager::GetRoleProfile(UBYTE role) const
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid RoleID = %d", int(role));
        return nullptr;
    }
    return &mRoles[role];
}

cSceneSafeManager* cRoleManager::GetRoleSceneSafeManager(UBYTE role) const
{
    if (role >= kNumberOfRoles) {
        DebugErrTrace(TRACE_HERE, "Invalid RoleID = %d", int(role));
        return nullptr;
    }
    return mSafeManagers[role].get();
}

const cStageBoxSceneSafesOrRecallFilter* cRoleManager::GetRoleSceneSafes(UBYTE role) const
{
    const cSceneSafeManager* manager = GetRoleSceneSafeManager(role);
    return manager != nullptr ? &manager->GetSceneSafes() : nullptr;
}

void cRoleManager::NewMixerConfiguration()
{
    for (std::unique_ptr<cSceneSafeManager>& manager : mSafeManagers)
        manager->NewMixerConfiguration();
}

void cRoleManager::ForceRole0Range(sRoleProfile& profile, bool trace) const
{
    if (profile.mStartScene != 0 && trace)
        DebugErrTrace(TRACE_HERE, "Attempted to set Role 0 start scene to invalid value %d", int(profile.mStartScene));
    if (profile.mEndScene != kLastScene && trace)
        DebugErrTrace(TRACE_HERE, "Attempted to set Role 0 end scene to invalid value %d", int(profile.mEndScene));
    profile.mStartScene = 0;
    profile.mEndScene = kLastScene;
}

void cRoleManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_ALL_SET_CURRENT_STORE) {
        SetAllRoles(message);
        return;
    }
    if (message.mMethod == M_ALL_GET_CURRENT_STORE) {
        mMessage.SetLength(kStatusLength);
        for (int i = 0; i < kStatusLength; ++i)
            mMessage.SetDataBufferUBYTE(0, i);
        mMessage.SetDataBufferUBYTE(kProfileVersion, 0);
        int offset = 1;
        for (const sRoleProfile& profile : mRoles) {
            mMessage.SetDataBufferUWORD(profile.mStartScene, offset);
            mMessage.SetDataBufferUWORD(profile.mEndScene, offset + 2);
            mMessage.SetDataBufferString(profile.mName, offset + 4);
            offset += 4 + int(std::strlen(profile.mName)) + 1;
        }
        ReplyOK(message);
        return;
    }
    if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + 0x100) {
        const UWORD role = UWORD(message.mMethod - PARAMETER_BASE);
        if (role >= kNumberOfRoles) {
            DebugErrTrace(TRACE_HERE, "Invalid RoleID = %d", int(role));
            return;
        }
        SetRole(message, UBYTE(role));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

// A profile message that is not version 1, or is cut short, changes nothing: taking it as a
// reset profile would wipe the role's range on one bad message.
void cRoleManager::SetRole(const cKVNetMessage& message, UBYTE role)
{
    if (!message.IsInPayload(0, 1) || message.GetDataBufferUBYTE(0) != kProfileVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch");
        return;
    }
    sRoleProfile profile;
    int offset = 1;
    if (!ReadRoleEntry(message, offset, profile)) {
        DebugErrTrace(TRACE_HERE, "Role %d profile message of %d bytes is cut short", int(role), int(message.GetLength()));
        return;
    }
    if (profile == mRoles[role])
        return;
    if (role == 0)
        ForceRole0Range(profile, true);
    mRoles[role] = profile;
    Persist();
    InformOtherObjects(message);
}

void cRoleManager::SetAllRoles(const cKVNetMessage& message)
{
    const UBYTE version = message.IsInPayload(0, 1) ? message.GetDataBufferUBYTE(0) : 0;
    if (version != kProfileVersion) {
        DebugErrTrace(TRACE_HERE, "Bad version number in cRoleManager message, Version = %d", int(version));
        return;
    }
    std::array<sRoleProfile, kNumberOfRoles> roles;
    int offset = 1;
    for (sRoleProfile& profile : roles) {
        if (!ReadRoleEntry(message, offset, profile)) {
            DebugErrTrace(TRACE_HERE, "Role Manager status record of %d bytes is cut short", int(message.GetLength()));
            return;
        }
    }
    ForceRole0Range(roles[0], true);
    mRoles = roles;
    Persist();
    for (UBYTE role = 0; role < kNumberOfRoles; ++role)
        InformRole(role);
}

void cRoleManager::WriteProfileMessage(UBYTE role, cKVNetMessage& message) const
{
    const sRoleProfile& profile = mRoles[role];
    message.SetLength(UWORD(std::strlen(profile.mName) + 6));
    message.SetDataBufferUBYTE(kProfileVersion, 0);
    message.SetDataBufferUWORD(profile.mStartScene, 1);
    message.SetDataBufferUWORD(profile.mEndScene, 3);
    message.SetDataBufferString(profile.mName, 5);
}

void cRoleManager::InformRole(UBYTE role)
{
    PrepareOwnParameterMessage(UWORD(PARAMETER_BASE + role), 0);
    WriteProfileMessage(role, mMessage);
    InformOtherObjects(mMessage);
}

void cRoleManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (!IsOwnParameter(sourceMethod)) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    WriteProfileMessage(UBYTE(sourceMethod - PARAMETER_BASE), mMessage);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}
