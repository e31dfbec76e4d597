#include "QRVCommon/RoleProfile.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <cstring>

void cRoleProfile::Reset()
{
    mStartScene = 0;
    mEndScene = kLastScene;
    mName.fill(0);
}

void cRoleProfile::SetRoleName(const char* name)
{
    mName.fill(0);
    if (name != nullptr)
        std::strncpy(mName.data(), name, kNameLength);
}

UWORD cRoleProfile::GetKVNetMessageLength() const
{
    return UWORD(std::strlen(mName.data()) + 6);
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
    const UBYTE version = message.IsInPayload(offset, 1) ? message.GetDataBufferUBYTE(offset) : 0;
    if (version != kMessageVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch");
        return false;
    }
    const UBYTE* bytes = message.GetDataBufferPointer();
    if (!message.IsInPayload(offset + 1, 5) ||
        std::memchr(bytes + offset + 5, 0, size_t(message.GetLength() - (offset + 5))) == nullptr) {
        DebugErrTrace(TRACE_HERE, "Role profile message of %d bytes is cut short", int(message.GetLength()));
        return false;
    }
    mStartScene = message.GetDataBufferUWORD(offset + 1);
    mEndScene = message.GetDataBufferUWORD(offset + 3);
    SetRoleName(reinterpret_cast<const char*>(bytes + offset + 5));
    return true;
}

bool cRoleProfile::operator==(const cRoleProfile& other) const
{
    return mStartScene == other.mStartScene && mEndScene == other.mEndScene &&
           std::strncmp(mName.data(), other.mName.data(), kNameLength) == 0;
}
