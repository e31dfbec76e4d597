#include "QRVCommon/RoleProfile.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <cstring>
#include <type_traits>

static_assert(std::is_standard_layout<cRoleProfile>::value && sizeof(cRoleProfile) == 24,
              "the role manager stores the profile's memory image as it is");

void cRoleProfile::Reset()
{
    mStartScene = 0;
    mEndScene = kLastScene;
    mName.fill(0);
    mReserved = 0;
}

void cRoleProfile::SetRoleName(const char* name)
{
    mName.fill(0);
    if (name != nullptr)
        std::strncpy(mName.data(), name, kNameLength);
}

UWORD cRoleProfile::GetKVNetMessageLength() const
{
    return UWORD(std::strlen(mName.data()) + kMinimumMessageLength);
}

void cRoleProfile::PackKVNetMessage(cRoleProfile profile, cKVNetMessage& message)
{
    message.SetLength(profile.GetKVNetMessageLength());
    profile.PackKVNetMessage(message, 0);
}

cRoleProfile cRoleProfile::UnpackKVNetMessage(const cKVNetMessage& message)
{
    cRoleProfile profile;
    profile.UnpackKVNetMessage(message, 0);
    return profile;
}

int cRoleProfile::PackKVNetMessage(cKVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(kMessageVersion, offset);
    message.SetDataBufferUWORD(mStartScene, offset + 1);
    message.SetDataBufferUWORD(mEndScene, offset + 3);
    message.SetDataBufferString(mName.data(), offset + 5);
    return offset + GetKVNetMessageLength();
}

bool cRoleProfile::UnpackKVNetMessage(const cKVNetMessage& message, int offset)
{
    Reset();
    if (message.IsInPayload(offset, 1) && message.GetDataBufferUBYTE(offset) != kMessageVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch");
        return false;
    }
    const int nameOffset = offset + 5;
    const int nameBytes = message.IsInPayload(offset, kMinimumMessageLength) ? message.GetLength() - nameOffset : 0;
    const UBYTE* name = nameBytes > 0 ? message.GetDataBufferPointer() + nameOffset : nullptr;
    if (name == nullptr || (nameBytes < kNameLength && std::memchr(name, 0, size_t(nameBytes)) == nullptr)) {
        DebugErrTrace(TRACE_HERE, "Role profile message of %d bytes is cut short", int(message.GetLength()));
        return false;
    }
    mStartScene = message.GetDataBufferUWORD(offset + 1);
    mEndScene = message.GetDataBufferUWORD(offset + 3);
    for (int n = 0; n < kNameLength && n < nameBytes && name[n] != 0; ++n)
        mName[size_t(n)] = char(name[n]);
    return true;
}

bool cRoleProfile::operator==(const cRoleProfile& other) const
{
    return mStartScene == other.mStartScene && mEndScene == other.mEndScene &&
           std::strncmp(mName.data(), other.mName.data(), kNameLength) == 0;
}
