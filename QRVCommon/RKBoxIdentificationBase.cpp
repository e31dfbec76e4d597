#include "QRVCommon/RKBoxIdentificationBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"

#include <cstring>

cRKBoxIdentificationBase::cRKBoxIdentificationBase(const char* objectName, UWORD numberOfParameters)
    : cNetObject(objectName, numberOfParameters < 2 ? UWORD(2) : numberOfParameters, true, false)
{
    std::strncpy(mUnitName, kDefaultUnitName, kUnitNameLength);
}

cRKBoxIdentificationBase::~cRKBoxIdentificationBase()
{
    Unregister();
}

void cRKBoxIdentificationBase::SetVersionText(const char* text)
{
    std::memset(mVersionText, 0, sizeof(mVersionText));
    if (text != nullptr)
        std::strncpy(mVersionText, text, kVersionTextLength);
}

void cRKBoxIdentificationBase::ReplyText(const cKVNetMessage& request, const char* text, int length)
{
    mMessage.SetLength(UWORD(length));
    for (int n = 0; n < length; ++n)
        mMessage.SetDataBufferUBYTE(UBYTE(text[n]), n);
    ReplyOK(request);
}

void cRKBoxIdentificationBase::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

void cRKBoxIdentificationBase::GetBoxType(const cKVNetMessage& request)
{
    mMessage.SetLength(0);
    ReplyOK(request);
}

void cRKBoxIdentificationBase::GetNetworkSettings(const cKVNetMessage& request)
{
    mMessage.SetLength(0);
    ReplyOK(request);
}

void cRKBoxIdentificationBase::SetNetworkSettingsFromMessage(const cKVNetMessage&) {}

void cRKBoxIdentificationBase::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kGetBoxType:
        GetBoxType(message);
        return;
    case kGetBootStatus:
        mMessage.SetLength(1);
        mMessage.SetDataBufferUBYTE(GetBootStatus(), 0);
        ReplyOK(message);
        return;
    case kGetVersion:
        ReplyText(message, mVersionText, kVersionTextLength);
        return;
    case kGetUnitName:
        ReplyText(message, mUnitName, kUnitNameLength);
        return;
    case kSetUnitName: {
        // Read within the payload only: a name without its terminator ends where the message does.
        char name[kUnitNameLength + 1] = {};
        const int length = message.GetLength() < kUnitNameLength ? message.GetLength() : kUnitNameLength;
        for (int n = 0; n < length; ++n)
            name[n] = char(message.GetDataBufferUBYTE(n));
        std::memcpy(mUnitName, name, sizeof(mUnitName));
        return;
    }
    case kGetNetworkSettings:
        GetNetworkSettings(message);
        return;
    case kSetNetworkSettings:
        SetNetworkSettingsFromMessage(message);
        return;
    case kMIDIChannel:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s - empty MIDI channel", GetName());
            return;
        }
        mMIDIChannel = message.GetDataBufferUBYTE(0);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cRKBoxIdentificationBase::ActionTick()
{
    const UBYTE connections = GetNumberOfNetworkConnections();
    if (connections == mNumberOfConnections)
        return;
    mNumberOfConnections = connections;
    InformByte(kNumberOfConnections, connections);
}

void cRKBoxIdentificationBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod != kMIDIChannel && sourceMethod != kNumberOfConnections) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    AddressMessageTo(connectionId, handle, destinationMethod);
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(sourceMethod == kMIDIChannel ? mMIDIChannel : mNumberOfConnections, 0);
    SyscallSendMessage(mMessage);
}
