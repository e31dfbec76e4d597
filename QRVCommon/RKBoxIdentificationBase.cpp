#include "QRVCommon/RKBoxIdentificationBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/NetworkInterface.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ConnectionCountWatch.h"
#include "QRVCommon/NetworkSettings.h"

#include <QSaveFile>
#include <QString>

#include <cstring>

cRKBoxIdentificationBase::cRKBoxIdentificationBase(const char* objectName, UWORD numberOfParameters)
    : cNetObject(objectName, numberOfParameters < 2 ? UWORD(2) : numberOfParameters, true, false)
    , mNumberOfConnections(NetworkGetNumberOfConnections())
    , mConnectionCountWatch(std::make_unique<cConnectionCountWatch>(*this))
{
    LoadUnitName();
}

cRKBoxIdentificationBase::~cRKBoxIdentificationBase()
{
    mConnectionCountWatch.reset();
    Unregister();
}

UBYTE cRKBoxIdentificationBase::GetNumberOfNetworkConnections() const
{
    return NetworkGetNumberOfConnections();
}

void cRKBoxIdentificationBase::LoadUnitName()
{
    std::memset(mUnitName, 0, sizeof(mUnitName));
    std::strncpy(mUnitName, kDefaultUnitName, kUnitNameLength);
}

void cRKBoxIdentificationBase::SetUnitName(const char* name)
{
    std::memset(mUnitName, 0, sizeof(mUnitName));
    if (name != nullptr)
        std::strncpy(mUnitName, name, kUnitNameLength);
    for (int n = int(std::strlen(mUnitName)) - 1; n >= 0 && mUnitName[n] == ' '; --n)
        mUnitName[n] = '\0';
    if (mUnitNameFilePath.empty())
        return;
    // Written whole or not at all: a name cut short by a failure would be the unit's next name.
    QSaveFile file(QString::fromStdString(mUnitNameFilePath));
    const QByteArray line = QByteArray(mUnitName) + '\n';
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit())
        DebugErrTrace(TRACE_HERE, "Could not open file %s", mUnitNameFilePath.c_str());
}

void cRKBoxIdentificationBase::ReplyText(const cKVNetMessage& request, const char* text, int length)
{
    mMessage.SetLength(UWORD(length));
    for (int n = 0; n < length; ++n)
        mMessage.SetDataBufferUBYTE(UBYTE(text[n]), n);
    ReplyOK(request);
}

void cRKBoxIdentificationBase::ReplyTerminatedText(const cKVNetMessage& request, const char* text)
{
    ReplyText(request, text, int(std::strlen(text)) + 1);
}

void cRKBoxIdentificationBase::InformByte(UWORD method, UBYTE value)
{
    PrepareOwnParameterMessage(method, 1);
    mMessage.SetDataBufferUBYTE(value, 0);
    InformOtherObjects(mMessage);
}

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
        ReplyText(message, kVersionText, kVersionTextLength);
        return;
    case kGetUnitName:
        ReplyText(message, mUnitName, kUnitNameLength);
        return;
    case kSetUnitName: {
        // Read within the payload only: a name without its terminator ends where the message does.
        char name[kUnitNameLength + 1] = {};
        const int length = message.GetLength() < kUnitNameLength ? message.GetLength() : kUnitNameLength;
        message.GetDataBufferBytes(reinterpret_cast<UBYTE*>(name), length, 0);
        SetUnitName(name);
        return;
    }
    case kGetNetworkSettings:
        GetNetworkSettings(message);
        return;
    case kSetNetworkSettings:
        if (!message.IsInPayload(0, sNetworkSettings::kMessageLength)) {
            DebugErrTrace(TRACE_HERE, "%s - network settings refused: %d-byte message", GetName(),
                          int(message.GetLength()));
            return;
        }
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
    // A change told after this read wakes it for the next tick.
    RestFromTicks();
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
