#include "QRVCommon/UserProfile.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstring>

namespace {

// Copies at most length characters, each control character as a blank.
template <size_t tSize>
void CopyLine(std::array<char, tSize>& target, const char* text)
{
    target.fill(0);
    if (text == nullptr)
        return;
    for (size_t i = 0; i + 1 < tSize && text[i] != 0; ++i)
        target[i] = UBYTE(text[i]) < 0x20 || text[i] == 0x7F ? ' ' : text[i];
}

// The string at offset, or null when no NUL ends it inside the payload; offset moves past it.
const char* ReadString(const cKVNetMessage& message, int& offset)
{
    if (!message.IsInPayload(offset, 1))
        return nullptr;
    const UBYTE* bytes = message.GetDataBufferPointer();
    const void* end = std::memchr(bytes + offset, 0, size_t(message.GetLength() - offset));
    if (end == nullptr)
        return nullptr;
    const char* text = reinterpret_cast<const char*>(bytes + offset);
    offset = int(static_cast<const UBYTE*>(end) - bytes) + 1;
    return text;
}

} // namespace

// Not every permission and the blank password's value: a record becomes a login the moment it is
// enabled, and with those anyone could log in without a password and hold every right nobody
// chose to give. A new record holds the everyday setup rights only, and a password value that no
// typed password is expected to give, until its password is set.
cUserProfile::cUserProfile()
{
    for (int i = USER_PERMISSION_FIRST; i <= USER_PERMISSION_LAST; ++i)
        mPermissions[size_t(i)] = IsDefaultPermission(static_cast<eUserPermissions>(i));
}

bool cUserProfile::IsDefaultPermission(eUserPermissions permission)
{
    return (permission >= 0 && permission <= 7) || permission == 48 || permission == 49;
}

void cUserProfile::CreateAdminProfile(ULONG passwordValue)
{
    mPermissions.fill(true);
    SetName("Admin");
    mPasswordValue = passwordValue;
    mEnabled = true;
    SetText("");
    mStartScene = kNoStartScene;
}

bool cUserProfile::HasPermission(eUserPermissions permission) const
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return false;
    }
    return mPermissions[size_t(permission)];
}

void cUserProfile::SetPermission(eUserPermissions permission, bool granted)
{
    if (!IsUserPermission(permission)) {
        DebugErrTrace(TRACE_HERE, "Unknown permission %d", int(permission));
        return;
    }
    mPermissions[size_t(permission)] = granted;
}

void cUserProfile::SetName(const char* name)
{
    CopyLine(mName, name);
}

void cUserProfile::SetText(const char* text)
{
    CopyLine(mText, text);
}

UWORD cUserProfile::GetKVNetMessageLength() const
{
    return UWORD(std::strlen(mName.data()) + std::strlen(mText.data()) + 60);
}

int cUserProfile::PackKVNetMessage(cKVNetMessage& message, int offset) const
{
    message.SetDataBufferUBYTE(kMessageVersion, offset);
    offset += 1;
    message.SetDataBufferString(mName.data(), offset);
    offset += int(std::strlen(mName.data())) + 1;
    message.SetDataBufferULONG(mPasswordValue, offset);
    message.SetDataBufferUBYTE(mEnabled ? 1 : 0, offset + 4);
    offset += 5;
    message.SetDataBufferString(mText.data(), offset);
    offset += int(std::strlen(mText.data())) + 1;
    message.SetDataBufferUWORD(mStartScene, offset);
    offset += 2;
    for (bool granted : mPermissions)
        message.SetDataBufferUBYTE(granted ? 1 : 0, offset++);
    return offset;
}

bool cUserProfile::UnpackKVNetMessage(const cKVNetMessage& message, int offset)
{
    *this = cUserProfile();
    const UBYTE version = message.IsInPayload(offset, 1) ? message.GetDataBufferUBYTE(offset) : 0;
    if (version != kMessageVersion) {
        DebugErrTrace(TRACE_HERE, "Version mismatch %d", int(version));
        return false;
    }
    ++offset;
    cUserProfile read;
    const char* name = ReadString(message, offset);
    if (name == nullptr || !message.IsInPayload(offset, 5)) {
        DebugErrTrace(TRACE_HERE, "User profile message of %d bytes is cut short", int(message.GetLength()));
        return false;
    }
    read.SetName(name);
    read.mPasswordValue = message.GetDataBufferULONG(offset);
    read.mEnabled = UBYTEToBool(message.GetDataBufferUBYTE(offset + 4));
    offset += 5;
    const char* text = ReadString(message, offset);
    if (text == nullptr || !message.IsInPayload(offset, 2 + USER_PERMISSION_COUNT)) {
        DebugErrTrace(TRACE_HERE, "User profile message of %d bytes is cut short", int(message.GetLength()));
        return false;
    }
    read.SetText(text);
    read.mStartScene = message.GetDataBufferUWORD(offset);
    offset += 2;
    for (bool& granted : read.mPermissions)
        granted = UBYTEToBool(message.GetDataBufferUBYTE(offset++));
    *this = read;
    return true;
}

bool cUserProfile::operator==(const cUserProfile& other) const
{
    return mPermissions == other.mPermissions && mName == other.mName && mPasswordValue == other.mPasswordValue &&
           mEnabled == other.mEnabled && mText == other.mText && mStartScene == other.mStartScene;
}
