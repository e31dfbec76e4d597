#include "KVNet/QT/ConnectionBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/OutsideInputTraceScope.h"

#include <algorithm>
#include <cstring>

cConnectionBase::cConnectionBase() = default;

cConnectionBase::~cConnectionBase() = default;

void cConnectionBase::WriteMessageFrame(const cKVNetMessage& message, UBYTE* frame)
{
    const UWORD length = message.GetLength();
    const UWORD header[] = {message.mConnectionId, message.mDestination, message.mSource, message.mMethod, length};
    frame[0] = kMessageStartByte;
    UBYTE* out = frame + 1;
    for (UWORD field : header) {
        *out++ = UBYTE(field >> 8);
        *out++ = UBYTE(field);
    }
    if (length != 0)
        std::memcpy(out, message.GetDataBufferPointer(), length);
    out[length] = kMessageEndByte;
}

void cConnectionBase::WriteUtilityFrame(const UBYTE* payload, UWORD length, UBYTE* frame)
{
    frame[0] = kUtilityStartByte;
    frame[1] = UBYTE(length >> 8);
    frame[2] = UBYTE(length);
    if (length != 0)
        std::memcpy(frame + 3, payload, length);
    frame[3 + length] = kUtilityEndByte;
}

ULONG cConnectionBase::PackageMessage(const cKVNetMessage& message)
{
    const ULONG frameLength = message.GetLength() + kMessageFrameOverhead;
    if (mPackageBufferSize < frameLength) {
        mPackageBuffer = std::make_unique<UBYTE[]>(frameLength);
        mPackageBufferSize = frameLength;
    }
    WriteMessageFrame(message, mPackageBuffer.get());
    return frameLength;
}

void cConnectionBase::ResetReceiver()
{
    mReceivingMessageType = kBetweenFrames;
    mReceivePosition = 0;
}

void cConnectionBase::MessageReceived(const UBYTE* data, ULONG length)
{
    const cOutsideInputTraceScope outsideInput;
    ULONG index = 0;
    while (index < length) {
        if (mReceivingMessageType == kBetweenFrames) {
            const UBYTE byte = data[index++];
            if (byte == kMessageStartByte) {
                mReceivingMessageType = kInsideMessageFrame;
                mReceivePosition = 0;
            } else if (byte == kUtilityStartByte) {
                mReceivingMessageType = kInsideUtilityFrame;
                mReceivePosition = 0;
            }
            continue;
        }
        if (mReceivingMessageType == kInsideMessageFrame)
            index += StoringKVNetMessage(data + index, length - index);
        else
            index += StoringUtilMessage(data + index, length - index);
    }
    ReceivedDataConsumed();
}

void cConnectionBase::DatagramReceived(const UBYTE* data, ULONG length)
{
    const cOutsideInputTraceScope outsideInput;
    MessageReceived(data, length);
    // A frame left open would take the next datagrams' bytes as its own, splicing a corrupted
    // message out of other frames and swallowing the heartbeats among them: it is dropped here.
    if (IsInsideFrame()) {
        DebugErrTrace(TRACE_HERE, "ERROR - Truncated KVNet datagram dropped, mConnectionId = %d", int(mConnectionId));
        ResetReceiver();
    }
}

void cConnectionBase::EndOfStream()
{
    const cOutsideInputTraceScope outsideInput;
    if (IsInsideFrame()) {
        DebugErrTrace(TRACE_HERE, "ERROR - Connection ended inside a frame, mConnectionId = %d", int(mConnectionId));
        ResetReceiver();
    }
}

ULONG cConnectionBase::StoringKVNetMessage(const UBYTE* data, ULONG length)
{
    static constexpr ULONG kPayloadStart = 10;
    // Most frames lie whole in what was read: taken at once, with the same checks as below.
    if (mReceivePosition == 0 && length > kPayloadStart) {
        const UWORD payloadLength = UWORD((data[8] << 8) | data[9]);
        if (length > kPayloadStart + payloadLength) {
            mReceivedMessage.mConnectionId = UWORD((data[0] << 8) | data[1]);
            mReceivedMessage.mDestination = UWORD((data[2] << 8) | data[3]);
            mReceivedMessage.mSource = UWORD((data[4] << 8) | data[5]);
            mReceivedMessage.mMethod = UWORD((data[6] << 8) | data[7]);
            mReceivedMessage.SetLength(payloadLength);
            mReceivedMessage.SetDataBufferBytes(data + kPayloadStart, payloadLength, 0);
            const ULONG end = kPayloadStart + payloadLength;
            return EndKVNetMessage(data[end], end);
        }
    }
    UWORD* const header[] = {&mReceivedMessage.mConnectionId, &mReceivedMessage.mDestination,
                             &mReceivedMessage.mSource, &mReceivedMessage.mMethod};
    ULONG index = 0;
    while (index < length) {
        if (mReceivePosition < 8) {
            UWORD& field = *header[mReceivePosition / 2];
            if (mReceivePosition % 2 == 0)
                field = UWORD(data[index] << 8);
            else
                field = UWORD(field | data[index]);
            ++mReceivePosition;
            ++index;
        } else if (mReceivePosition == 8) {
            mReceiveLengthHigh = UWORD(data[index] << 8);
            ++mReceivePosition;
            ++index;
        } else if (mReceivePosition == 9) {
            mReceivedMessage.SetLength(UWORD(mReceiveLengthHigh | data[index]));
            ++mReceivePosition;
            ++index;
        } else if (mReceivePosition < kPayloadStart + mReceivedMessage.GetLength()) {
            const ULONG offset = mReceivePosition - kPayloadStart;
            const ULONG count = std::min(length - index, mReceivedMessage.GetLength() - offset);
            mReceivedMessage.SetDataBufferBytes(data + index, int(count), int(offset));
            mReceivePosition += count;
            index += count;
        } else {
            return EndKVNetMessage(data[index], index);
        }
    }
    return index;
}

ULONG cConnectionBase::EndKVNetMessage(UBYTE endByte, ULONG index)
{
    ResetReceiver();
    if (endByte != kMessageEndByte) {
        DebugErrTrace(TRACE_HERE, "ERROR - Invalid KVNetMessage Data Packet! - No message delimiter mConnectionId = %d",
                      int(mConnectionId));
        return index;
    }
    KVNetMessageReceived(mReceivedMessage);
    return index + 1;
}

UBYTE* cConnectionBase::CreateSpaceForUtilMessData()
{
    if (mUtilBuffer == nullptr || mUtilBufferSize < mUtilLength) {
        mUtilBuffer = std::make_unique<UBYTE[]>(std::max<UWORD>(mUtilLength, 1));
        mUtilBufferSize = mUtilLength;
    }
    return mUtilBuffer.get();
}

ULONG cConnectionBase::StoringUtilMessage(const UBYTE* data, ULONG length)
{
    static constexpr ULONG kPayloadStart = 2;
    ULONG index = 0;
    while (index < length) {
        if (mReceivePosition == 0) {
            mUtilLength = UWORD(data[index] << 8);
            ++mReceivePosition;
            ++index;
        } else if (mReceivePosition == 1) {
            mUtilLength = UWORD(mUtilLength | data[index]);
            CreateSpaceForUtilMessData();
            ++mReceivePosition;
            ++index;
        } else if (mReceivePosition < kPayloadStart + mUtilLength) {
            const ULONG offset = mReceivePosition - kPayloadStart;
            const ULONG count = std::min(length - index, mUtilLength - offset);
            std::memcpy(mUtilBuffer.get() + offset, data + index, count);
            mReceivePosition += count;
            index += count;
        } else {
            ResetReceiver();
            if (data[index] != kUtilityEndByte) {
                DebugErrTrace(TRACE_HERE, "ERROR - Invalid Util Data Packet! - No message delimiter, mConnectionId = %d",
                              int(mConnectionId));
                return index;
            }
            if (mUtilLength == 0)
                DebugErrTrace(TRACE_HERE, "ERROR - Empty Util Data Packet dropped, mConnectionId = %d", int(mConnectionId));
            else
                CheckDisconnectMessage(mUtilBuffer.get(), mUtilLength);
            return index + 1;
        }
    }
    return index;
}
