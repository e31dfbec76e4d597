#include "QRVCommon/MIDIManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/AbstractMIDISendReceiver.h"

#include <cstring>

namespace {

constexpr bool IsStatus(UBYTE byte)
{
    return (byte & 0x80) != 0;
}

constexpr bool IsChannelStatus(UBYTE byte)
{
    return byte >= 0x80 && byte <= 0xEF;
}

// Data bytes of a channel message.
constexpr int ChannelDataBytes(UBYTE status)
{
    const UBYTE kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

constexpr bool IsRealtime(UBYTE byte)
{
    return byte >= 0xF8;
}

// The real-time statuses MIDI defines; 0xF9 and 0xFD are undefined.
constexpr bool IsDefinedRealtime(UBYTE byte)
{
    return IsRealtime(byte) && byte != 0xF9 && byte != 0xFD;
}

} // namespace

cMIDIManager::cMIDIManager(const char* name, cAbstractMIDISendReceiver* port, UWORD numberOfParameters)
    : cNetObject(name, numberOfParameters < kNumberOfBaseParameters ? kNumberOfBaseParameters : numberOfParameters, true,
                 false)
    , mPort(port)
    , mEchoBlock(kMaximumBatchLength)
{
}

cMIDIManager::~cMIDIManager()
{
    Unregister();
}

UBYTE cMIDIManager::GetExpectedSysCommonLength(UBYTE status)
{
    switch (status) {
    case 0xF1: return 2;
    case 0xF2: return 3;
    case 0xF3: return 2;
    case 0xF6: return 1;
    default: return 0;
    }
}

void cMIDIManager::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod) {
    case kOffNodeMIDIParameter:
        if (IsStopped())
            return;
        OffNodeMessage(message);
        InformOtherObjects(message);
        return;
    case kOffNodeMIDIParameter2:
        if (IsStopped())
            return;
        ReadOffNodeBlock(message);
        InformOtherObjects(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cMIDIManager::ActionTick()
{
    if (!HasTickWork())
        RestFromTicks();
    if (IsStopped())
        return;
    if (mPort != nullptr) {
        const UWORD count = mPort->GetData(mReceiveBuffer, kPortReadSize);
        if (count > kPortReadSize) {
            DebugErrTrace(TRACE_HERE, "%s: the MIDI port answered %u bytes for %u", GetName(), unsigned(count),
                          unsigned(kPortReadSize));
        } else {
            for (UWORD index = 0; index < count; ++index)
                ProcessMessage(mReceiveBuffer[index]);
        }
    }
    SendEchoBlock();
}

void cMIDIManager::ProcessMessage(UBYTE byte)
{
    if (IsStopped())
        return;
    if (IsRealtime(byte)) {
        // Real-time bytes are about timing: they go out at once, and leave the message they
        // arrived inside intact.
        if (!SystemRealtime(byte))
            SendOffNodeMessage(&byte, 1);
        return;
    }
    if (IsChannelStatus(byte) || byte == 0xF0) {
        mMessageBuffer[0] = byte;
        mMessageCount = 1;
        mInExclusive = byte == 0xF0;
        mSysCommonPending = false;
        return;
    }
    if (byte == 0xF7) {
        // An end of exclusive with no exclusive under way (one abandoned as too long, or none
        // begun) ends nothing: offering the buffer then would hand on another message's bytes.
        if (!mInExclusive)
            return;
        mMessageBuffer[mMessageCount++] = byte;
        StoreExclusive(mMessageBuffer, mMessageCount);
        if (!ProcessSysex())
            EchoOffNodeMessage();
        mInExclusive = false;
        return;
    }
    if (IsStatus(byte)) {
        mMessageBuffer[0] = byte;
        mMessageCount = 1;
        mInExclusive = false;
        mSysCommonPending = true;
        mExpectedSysCommonLength = GetExpectedSysCommonLength(byte);
        if (mExpectedSysCommonLength <= 1) {
            EchoOffNodeMessage();
            mSysCommonPending = false;
        }
        return;
    }

    if (mMessageCount == 0)
        return;
    if (mInExclusive) {
        mMessageBuffer[mMessageCount++] = byte;
        if (mMessageCount >= kMessageBufferSize)
            mInExclusive = false;
        return;
    }
    if (mSysCommonPending) {
        mMessageBuffer[mMessageCount++] = byte;
        if (mMessageCount >= mExpectedSysCommonLength) {
            if (!ProcessSysCommon())
                EchoOffNodeMessage();
            mSysCommonPending = false;
            mMessageCount = 1;
        }
        return;
    }
    const UBYTE status = mMessageBuffer[0];
    if (!IsChannelStatus(status))
        return;
    mMessageBuffer[mMessageCount++] = byte;
    if (mMessageCount < 1 + ChannelDataBytes(status))
        return;
    const UBYTE data2 = mMessageCount > 2 ? mMessageBuffer[2] : 0;
    if (!DispatchChannelMessage(status, mMessageBuffer[1], data2, false))
        EchoOffNodeMessage();
    mMessageCount = 1;
}

bool cMIDIManager::DispatchChannelMessage(UBYTE status, UBYTE data1, UBYTE data2, bool fromOtherNode)
{
    const UBYTE channel = status & 0x0F;
    // A program change answers to the base channel alone, whatever channels a subclass takes.
    if ((status & 0xF0) == 0xC0)
        return MIDIChannelIsBaseChannel(status) && ProcessProgramChange(data1);
    if (!MIDIChannelIsValid(status))
        return false;
    switch (status & 0xF0) {
    case 0x80: return ProcessNoteOff(channel, data1, data2);
    case 0x90: return ProcessNoteOn(channel, data1, data2);
    case 0xA0: return ProcessPolyphonicKeyPressure(channel, data1, data2);
    case 0xB0: return ProcessControlChange(channel, data1, data2, fromOtherNode);
    case 0xD0: return ProcessChannelPressure(channel, data1);
    default: return ProcessPitchChange(channel, data1, data2);
    }
}

bool cMIDIManager::ProcessSysCommon()
{
    const UBYTE data1 = mMessageCount > 1 ? mMessageBuffer[1] : 0;
    const UBYTE data2 = mMessageCount > 2 ? mMessageBuffer[2] : 0;
    switch (mMessageBuffer[0]) {
    case 0xF1: return ProcessMTCQFrame(data1);
    case 0xF2: return ProcessSongPositionPointer(data1, data2);
    case 0xF3: return ProcessSongSelect(data1);
    case 0xF6: return TuneRequest();
    default: return false;
    }
}

void cMIDIManager::EchoOffNodeMessage()
{
    if (mEchoCount + mMessageCount >= kMaximumBatchLength)
        SendEchoBlock();
    std::memcpy(mEchoBlock.data() + mEchoCount, mMessageBuffer, mMessageCount);
    mEchoCount = UWORD(mEchoCount + mMessageCount);
    WakeForTicks();
}

void cMIDIManager::SendEchoBlock()
{
    if (mEchoCount == 0)
        return;
    const UWORD count = mEchoCount;
    mEchoCount = 0;
    SendOffNodeMessage(mEchoBlock.data(), count);
}

void cMIDIManager::StoreExclusive(const UBYTE* bytes, UWORD length)
{
    const UWORD stored = length < kMessageBufferSize ? length : kMessageBufferSize;
    std::memcpy(mExclusiveBuffer, bytes, stored);
    mExclusiveLength = stored;
}

void cMIDIManager::OffNodeMessage(cKVNetMessage& message)
{
    ReadOffNodeBlock(message);
}

void cMIDIManager::ReadOffNodeBlock(const cKVNetMessage& message)
{
    if (IsStopped())
        return;
    const UBYTE* block = message.GetDataBufferPointer();
    const UWORD length = block != nullptr ? message.GetLength() : 0;
    UBYTE runningStatus = 0;
    UWORD position = 0;
    while (position < length) {
        const UWORD start = position;
        UBYTE status = block[position];
        if (IsStatus(status)) {
            ++position;
            // Real-time bytes and a lone end of exclusive stand between the bytes of other
            // messages and leave the running status as it was.
            if (!IsRealtime(status) && status != 0xF7)
                runningStatus = status;
        } else if (runningStatus == 0) {
            return;
        } else {
            status = runningStatus;
        }

        // The status byte goes back to the port with the message only if it stood in the block.
        const bool statusInBlock = start != position;
        if (IsChannelStatus(status)) {
            const int dataBytes = ChannelDataBytes(status);
            UBYTE message[3] = {status, 0, 0};
            if (!ReadBlockDataBytes(block, length, position, dataBytes, message + 1)) {
                if (position >= length)
                    return;
                continue;
            }
            if (!DispatchChannelMessage(status, message[1], message[2], true))
                TxMIDIData(statusInBlock ? message : message + 1, UWORD(dataBytes + (statusInBlock ? 1 : 0)));
            continue;
        }
        switch (status) {
        case 0xF0: {
            UWORD end = position;
            while (end < length && !IsStatus(block[end]))
                ++end;
            if (end == length) {
                // The block ends inside the message: it goes to the port as far as it came.
                TxMIDIData(block + start, UWORD(length - start));
                return;
            }
            runningStatus = 0;
            if (block[end] != 0xF7) {
                position = end;
                continue;
            }
            position = UWORD(end + 1);
            const UWORD messageLength = UWORD(position - start);
            // An exclusive message longer than the exclusive buffer is dropped whole.
            if (messageLength > kMessageBufferSize)
                continue;
            StoreExclusive(block + start, messageLength);
            if (!ProcessSysex())
                TxMIDIData(block + start, messageLength);
            continue;
        }
        case 0xF1:
        case 0xF2:
        case 0xF3: {
            const int dataBytes = GetExpectedSysCommonLength(status) - 1;
            UBYTE message[3] = {status, 0, 0};
            if (!ReadBlockDataBytes(block, length, position, dataBytes, message + 1)) {
                if (position >= length)
                    return;
                continue;
            }
            const bool taken = status == 0xF1   ? ProcessMTCQFrame(message[1])
                               : status == 0xF2 ? ProcessSongPositionPointer(message[1], message[2])
                                                : ProcessSongSelect(message[1]);
            if (!taken)
                TxMIDIData(statusInBlock ? message : message + 1, UWORD(dataBytes + (statusInBlock ? 1 : 0)));
            continue;
        }
        case 0xF6:
            if (start != position - 1) {
                // A data byte after a tune request is no message of its own.
                ++position;
                continue;
            }
            if (!TuneRequest())
                TxMIDIData(&status, 1);
            continue;
        case 0xF7:
            continue;
        case 0xF8:
        case 0xFA:
        case 0xFB:
        case 0xFC:
        case 0xFE:
        case 0xFF:
            if (!SystemRealtime(status))
                TxMIDIData(&status, 1);
            continue;
        default:
            // Through the trace limiter: a peer's off-node MIDI can repeat this without end.
            DebugExplicitErrTrace(TRACE_HERE, "Invalid MIDI status byte: 0x%X", unsigned(status));
            return;
        }
    }
}

bool cMIDIManager::ReadBlockDataBytes(const UBYTE* block, UWORD length, UWORD& position, int count, UBYTE* data)
{
    int read = 0;
    while (read < count) {
        if (position >= length)
            return false;
        const UBYTE byte = block[position];
        if (IsDefinedRealtime(byte)) {
            // A real-time byte inside a message is handled, or goes to the port, at once, as it
            // does from the port; the message it interrupts goes whole after it.
            ++position;
            if (!SystemRealtime(byte))
                TxMIDIData(&byte, 1);
            continue;
        }
        // Any other status byte ends the message unfinished: it is no data byte of it.
        if (IsStatus(byte))
            return false;
        data[read++] = byte;
        ++position;
    }
    return true;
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

bool cMIDIManager::ProcessNoteOff(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessNoteOn(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessPolyphonicKeyPressure(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessControlChange(UBYTE, UBYTE, UBYTE, bool) { return false; }
bool cMIDIManager::ProcessProgramChange(UBYTE) { return false; }
bool cMIDIManager::ProcessChannelPressure(UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessPitchChange(UBYTE, UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessMTCQFrame(UBYTE) { return false; }
bool cMIDIManager::ProcessSongPositionPointer(UBYTE, UBYTE) { return false; }
bool cMIDIManager::ProcessSongSelect(UBYTE) { return false; }
bool cMIDIManager::TuneRequest() { return false; }
bool cMIDIManager::SystemRealtime(UBYTE) { return false; }
bool cMIDIManager::ProcessSysex() { return false; }
