#include "QRVCommon/Surface/Discovery/DiscoveryObjectBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/RKBoxIdentificationBase.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kFoundReplyLength = 2;
constexpr UWORD kLongestVersionText = 255;

UBYTE DigitOf(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) ? UBYTE(c - '0') : UBYTE(0xFF);
}

} // namespace

cDiscoveryObjectBase::cDiscoveryObjectBase(const char* name, UWORD numberOfParameters, bool tickScan,
                                           const char* hostName, const char* identityObjectName)
    : cNetObject(name, numberOfParameters, tickScan, false)
{
    if (hostName != nullptr)
        std::strncpy(mHostName, hostName, kHostNameLength);
    if (mHostName[0] != '\0')
        std::snprintf(mPrefix, sizeof(mPrefix), "%s/", mHostName);
    if (identityObjectName != nullptr)
        std::strncpy(mIdentityObjectName, identityObjectName, sizeof(mIdentityObjectName) - 1);
}

cDiscoveryObjectBase::~cDiscoveryObjectBase()
{
    Unregister();
}

void cDiscoveryObjectBase::FindObject(const char* path)
{
    mMessage.mConnectionId = LOCAL_CONNECTION_ID;
    mMessage.mDestination = 0;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = M_REG_FIND_OBJECT;
    mMessage.SetLength(UWORD(std::strlen(path) + 1));
    mMessage.SetDataBufferString(path, 0);
    SyscallSendMessage(mMessage);
}

void cDiscoveryObjectBase::FindRKBoxIdentification()
{
    char path[sizeof(mPrefix) + sizeof(mIdentityObjectName)];
    std::snprintf(path, sizeof(path), "%s%s", mPrefix, mIdentityObjectName);
    FindObject(path);
}

bool cDiscoveryObjectBase::HasLength(const cKVNetMessage& message, UWORD length, const char* what)
{
    if (message.GetLength() == length)
        return true;
    DebugErrTrace(TRACE_HERE, "%s refused: %d bytes where %d belong", what, int(message.GetLength()), int(length));
    return false;
}

void cDiscoveryObjectBase::StoreRKBoxId(const cKVNetMessage& message)
{
    mIdentityConnectionId = message.mConnectionId;
    mIdentityHandle = message.GetDataBufferUWORD(0);
    mFound = message.IsInPayload(0, kFoundReplyLength);
}

void cDiscoveryObjectBase::SendToIdentity(UWORD method)
{
    mMessage.mConnectionId = mIdentityConnectionId;
    mMessage.mDestination = mIdentityHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = method;
    mMessage.SetLength(0);
    SyscallSendMessage(mMessage);
}

void cDiscoveryObjectBase::FindUnitType()
{
    SendToIdentity(cRKBoxIdentificationBase::kGetBoxType);
}

void cDiscoveryObjectBase::FindBootStatus()
{
    SendToIdentity(cRKBoxIdentificationBase::kGetBootStatus);
}

void cDiscoveryObjectBase::FindVersionString()
{
    SendToIdentity(cRKBoxIdentificationBase::kGetVersion);
}

void cDiscoveryObjectBase::FindUnitName()
{
    SendToIdentity(cRKBoxIdentificationBase::kGetUnitName);
}

void cDiscoveryObjectBase::FindNetworkSettings()
{
    SendToIdentity(cRKBoxIdentificationBase::kGetNetworkSettings);
}

bool cDiscoveryObjectBase::IsUnitTypeAnswer(const cKVNetMessage& message) const
{
    if (message.GetLength() >= 1 && message.GetLength() <= kUnitTypeTextLength + 1)
        return true;
    DebugErrTrace(TRACE_HERE, "Unit type answer refused: %d bytes", int(message.GetLength()));
    return false;
}

void cDiscoveryObjectBase::StoreUnitType(const cKVNetMessage& message)
{
    char text[kUnitTypeTextLength + 1] = {};
    const int length = message.GetLength() < kUnitTypeTextLength ? message.GetLength() : kUnitTypeTextLength;
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(text), length, 0);
    const size_t textLength = std::strlen(text);
    const eUnitType type = GetUnitTypeFromIdentityText(text, textLength);
    if (type == UNIT_TYPE_NONE) {
        DebugErrTrace(TRACE_HERE, "Connection to unknown unit type '%s' is not supported", text);
        return;
    }
    std::memcpy(mUnitTypeText, text, sizeof(mUnitTypeText));
    mUnitType = type;
    const char* v = std::strrchr(text, 'V');
    // The version is the four characters after the last capital V: "1.71" or "1.7X".
    if (v == nullptr || size_t(v - text) + 4 >= textLength) {
        DebugErrTrace(TRACE_HERE, "No firmware version in '%s'", text);
        return;
    }
    mMajorVersion = DigitOf(v[1]);
    mMinorVersion = DigitOf(v[3]);
    if (std::isalpha(static_cast<unsigned char>(v[4]))) {
        mVersionLetter = v[4];
        mVersionLetterPresent = true;
    } else {
        mThirdVersion = DigitOf(v[4]);
    }
}

void cDiscoveryObjectBase::StoreVersionString(const cKVNetMessage& message)
{
    const UWORD length = message.GetLength() < kLongestVersionText ? message.GetLength() : kLongestVersionText;
    mVersionText = std::make_unique<char[]>(length + 1);
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(mVersionText.get()), length, 0);
    mVersionText[length] = '\0';
}

void cDiscoveryObjectBase::StoreUnitName(const cKVNetMessage& message)
{
    // A short answer gives the characters it holds.
    std::memset(mUnitName, 0, sizeof(mUnitName));
    const int length = message.GetLength() < 16 ? message.GetLength() : 16;
    message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(mUnitName), length, 0);
}

void cDiscoveryObjectBase::SetUnitName(const char* name)
{
    std::memset(mUnitName, 0, sizeof(mUnitName));
    if (name != nullptr)
        std::strncpy(mUnitName, name, 16);
    mMessage.mConnectionId = mIdentityConnectionId;
    mMessage.mDestination = mIdentityHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = cRKBoxIdentificationBase::kSetUnitName;
    mMessage.SetLength(sizeof(mUnitName));
    mMessage.SetDataBufferBytes(reinterpret_cast<const UBYTE*>(mUnitName), sizeof(mUnitName), 0);
    SyscallSendMessage(mMessage);
}

void cDiscoveryObjectBase::StoreNetworkSettings(const cKVNetMessage& message)
{
    mNetworkSettings.Unpack(message, true);
}

void cDiscoveryObjectBase::SetNetworkSettings(bool dhcp, const char* address, const char* mask, const char* gateway)
{
    mNetworkSettings = sNetworkSettings(dhcp, address, mask, gateway);
    mMessage.mConnectionId = mIdentityConnectionId;
    mMessage.mDestination = mIdentityHandle;
    mMessage.mSource = GetHandle();
    mMessage.mMethod = cRKBoxIdentificationBase::kSetNetworkSettings;
    mMessage.SetLength(sNetworkSettings::kMessageLength);
    mNetworkSettings.Pack(mMessage, 0);
    SyscallSendMessage(mMessage);
}

void cDiscoveryObjectBase::StoreBootStatus(const cKVNetMessage& message)
{
    // An empty answer is no report that the hardware is okay: the status stays as it was.
    if (message.IsInPayload(0, 1))
        mBootStatus = eHardwareFailure(message.GetDataBufferUBYTE(0));
}

void cDiscoveryObjectBase::StoreMIDIChannelNumber(const cKVNetMessage& message)
{
    mMIDIChannel = message.GetDataBufferUBYTE(0);
}

void cDiscoveryObjectBase::SetMIDIChannelNumber(UBYTE channel)
{
    mMIDIChannel = channel;
    InformOtherObjectsOfNewMIDISetting();
}

void cDiscoveryObjectBase::InformOtherObjectsOfNewMIDISetting()
{
    PrepareOwnParameterMessage(kMIDIChannel, 1);
    mMessage.SetDataBufferUBYTE(mMIDIChannel, 0);
    InformOtherObjects(mMessage);
}

void cDiscoveryObjectBase::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != kMIDIChannel) {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (CheckParameterPayloadLength(*this, message, 1))
        StoreMIDIChannelNumber(message);
}
