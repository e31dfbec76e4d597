#include "QRVCommon/MIDIManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AbstractMIDISendReceiver.h"

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters < kNumberOfBaseParameters ? kNumberOfBaseParameters : numberOfParameters, true,
                 false)
    , mPort(port)
{
}

cMIDIManager::~cMIDIManager()
{
    Unregister();
}

void cMIDIManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kBaseChannelParameter:
        if (!message.IsInPayload(0, 1)) {
            DebugErrTrace(TRACE_HERE, "%s: MIDI channel without its byte", GetName());
            return;
        }
        mBaseChannel = message.GetDataBufferUBYTE(0);
        if (mBaseChannel >= kNumberOfMIDIChannels) {
            DebugErrTrace(TRACE_HERE, "MIDI Channel Out of range");
            mBaseChannel = 0;
        }
        InformOtherObjects(message);
        return;
    case kOffNodeMIDIParameter:
    case kOffNodeMIDIParameter2:
        OffNodeMessage(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    if (IsStopped())
        return;
    // Each off-node message holds whole messages, so it is cut on its own: one sender's broken
    // message cannot swallow another's. A status byte MIDI leaves undefined ends the block: what
    // follows it cannot be told apart from garbage.
    UWORD readable = message.GetLength();
    const UBYTE* block = message.GetDataBufferPointer();
    for (UWORD index = 0; block != nullptr && index < readable; ++index) {
        const UBYTE byte = block[index];
        if (byte == 0xF4 || byte == 0xF5 || byte == 0xF9 || byte == 0xFD) {
            // Through the trace limiter: a peer's off-node MIDI can repeat this without end.
            DebugExplicitErrTrace(TRACE_HERE, "Invalid MIDI status byte: 0x%X", unsigned(byte));
            readable = index;
        }
    }
    cMIDIMessageParser parser;
    std::vector<UBYTE> unclaimed;
    parser.Parse(block, readable, [&](const UBYTE* bytes, UWORD length) {
        if (!Dispatch(bytes, length, true))
            unclaimed.insert(unclaimed.end(), bytes, bytes + length);
    });
    // An exclusive message the block ends inside goes to the port as far as it came.
    const std::vector<UBYTE> unfinished = parser.UnfinishedSysEx();
    unclaimed.insert(unclaimed.end(), unfinished.begin(), unfinished.end());
    if (!unclaimed.empty())
        TxMIDIData(unclaimed.data(), UWORD(unclaimed.size()));
    InformOtherObjects(message);
}

void cMIDIManager::ActionTick()
{
    if (!HasTickWork())
        RestFromTicks();
    if (IsStopped() || mPort == nullptr)
        return;
    mReadBuffer.resize(kPortReadSize);
    const UWORD count = mPort->GetData(mReadBuffer.data(), kPortReadSize);
    if (count > kPortReadSize) {
        DebugErrTrace(TRACE_HERE, "%s: the MIDI port answered %u bytes for %u", GetName(), unsigned(count),
                      unsigned(kPortReadSize));
        return;
    }
    ParsePortBytes(mReadBuffer.data(), count);
}

void cMIDIManager::ProcessMessage(UBYTE byte)
{
    if (IsStopped())
        return;
    ParsePortBytes(&byte, 1);
}

void cMIDIManager::ParsePortBytes(const UBYTE* received, UWORD count)
{
    mPortParser.Parse(received, count, [this](const UBYTE* bytes, UWORD length) {
        if (Dispatch(bytes, length, false))
            return;
        if (bytes[0] >= 0xF8) {
            // Real-time bytes are about timing: they go out at once, not at the end of the tick.
            SendOffNodeMessage(bytes, 1);
            return;
        }
        if (mBatch.size() + length > kMaximumBatchLength)
            FlushBatch();
        mBatch.insert(mBatch.end(), bytes, bytes + length);
    });
    FlushBatch();
}

void cMIDIManager::FlushBatch()
{
    if (mBatch.empty())
        return;
    SendOffNodeMessage(mBatch.data(), UWORD(mBatch.size()));
    mBatch.clear();
}

void cMIDIManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod != kBaseChannelParameter) {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    mMessage.SetLength(1);
    mMessage.SetDataBufferUBYTE(mBaseChannel, 0);
    AddressMessageTo(connectionId, handle, destinationMethod);
    SyscallSendMessage(mMessage);
}

void cMIDIManager::SendOffNodeMessage(const UBYTE* bytes, UWORD length)
{
    if (bytes == nullptr || length == 0)
        return;
    PrepareOwnParameterMessage(kOffNodeMIDIParameter, length);
    mMessage.SetDataBufferBytes(bytes, length, 0);
    InformOtherObjects(mMessage);
}

void cMIDIManager::TxMIDIData(const UBYTE* bytes, UWORD length)
{
    if (mPort != nullptr && bytes != nullptr && length > 0)
        mPort->SendData(bytes, length);
}

bool cMIDIManager::Dispatch(const UBYTE* message, UWORD length, bool fromAnotherNode)
{
    const UBYTE status = message[0];
    if (status >= 0xF8)
        return SystemRealtime(status);
    if (status == 0xF0)
        return ProcessSysex(message, length);
    if (status > 0xF0)
        return ProcessSystemCommon(message, length);
    const UBYTE channel = status & 0x0F;
    // A program change answers to the base channel alone, whatever channels a subclass takes.
    if ((status & 0xF0) == 0xC0)
        return MIDIChannelIsBaseChannel(channel) && ProcessProgramChange(channel, length > 1 ? message[1] : 0);
    if (!MIDIChannelIsValid(channel))
        return false;
    const UBYTE data1 = length > 1 ? message[1] : 0;
    const UBYTE data2 = length > 2 ? message[2] : 0;
    switch (status & 0xF0) {
    case 0x80:
        return ProcessNoteOff(channel, data1, data2);
    case 0x90:
        return ProcessNoteOn(channel, data1, data2);
    case 0xA0:
        return ProcessPolyphonicKeyPressure(channel, data1, data2);
    case 0xB0:
        return ProcessControlChange(channel, data1, data2, fromAnotherNode);
    case 0xD0:
        return ProcessChannelPressure(channel, data1);
    default:
        return ProcessPitchChange(channel, data1, data2);
    }
}

bool cMIDIManager::ProcessNoteOff(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessNoteOn(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessControlChange(UBYTE, UBYTE, UBYTE, bool) { return false; }
bool cMIDIManager::ProcessProgramChange(UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessChannelPressure(UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessPitchChange(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::SystemRealtime(UBYTE) { return false; }
bool cMIDIManager::ProcessSysex(const UBYTE*, UWORD) { return false; }
bool cMIDIManager::ProcessSystemCommon(const UBYTE*, UWORD) { return false; }
