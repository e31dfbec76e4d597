#include "fuzz/KVNet/ReceiveStateMachineFuzzEntry.h"

#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/ConnectionBase.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/NetworkConnection.h"
#include "KVNet/QT/TCPConnection.h"
#include "KVNet/QT/UDPConnection.h"
#include "KVNet/QT/UtilityPayload.h"

#include <QHostAddress>
#include <QTcpSocket>

#include <algorithm>
#include <vector>

namespace {

constexpr UWORD kReceiveFuzzConnectionId = 5;
constexpr size_t kReceiveFuzzSplitKeyBytes = 4;
constexpr size_t kReceiveFuzzLongestChunk = 48;

// Cuts the input into chunks whose lengths come from its last bytes. Those bytes stay part of
// the stream, so the fuzzer steers the cuts with the same mutations that change the frames.
class cReceiveFuzzChunker
{
public:
    cReceiveFuzzChunker(const UBYTE* data, size_t size)
        : mData(data)
        , mSize(size)
        , mKeyLength(std::min(size, kReceiveFuzzSplitKeyBytes))
    {
    }

    template <typename Feed>
    void ForEachChunk(Feed feed) const
    {
        size_t offset = 0;
        for (size_t index = 0; offset < mSize; ++index) {
            const UBYTE key = mData[mSize - mKeyLength + index % mKeyLength];
            const size_t wanted = 1 + UBYTE(key + 31 * index) % kReceiveFuzzLongestChunk;
            const size_t length = std::min(wanted, mSize - offset);
            feed(mData + offset, length);
            offset += length;
        }
    }

private:
    const UBYTE* mData;
    size_t mSize;
    size_t mKeyLength;
};

// Writes down every frame the receiver hands up, header and payload, in arrival order.
class cReceiveFuzzRecorder : public cFrameReader
{
public:
    cReceiveFuzzRecorder()
        : cFrameReader([this](cKVNetMessage& message) { RecordMessage(message); },
                       [this](const UBYTE* payload, UWORD length) { RecordUtility(payload, length); })
    {
    }

    ULONG mMessageFrames = 0;
    ULONG mUtilityFrames = 0;
    std::vector<UBYTE> mTranscript;

private:
    void RecordMessage(const cKVNetMessage& message)
    {
        ++mMessageFrames;
        mTranscript.push_back(kMessageStartByte);
        for (UWORD field : {message.mConnectionId, message.mDestination, message.mSource, message.mMethod})
            AppendWord(field);
        AppendBytes(message.GetDataBufferPointer(), message.GetLength());
    }

    void RecordUtility(const UBYTE* payload, UWORD length)
    {
        ++mUtilityFrames;
        mTranscript.push_back(kUtilityStartByte);
        AppendBytes(payload, length);
    }

    void AppendWord(UWORD value)
    {
        mTranscript.push_back(UBYTE(value >> 8));
        mTranscript.push_back(UBYTE(value));
    }

    void AppendBytes(const UBYTE* bytes, UWORD length)
    {
        AppendWord(length);
        if (length != 0)
            mTranscript.insert(mTranscript.end(), bytes, bytes + length);
    }
};

ULONG ReceiveFuzzDiscardQueued()
{
    return gRegistryRouter != nullptr ? gRegistryRouter->DiscardQueuedMessages() : 0;
}

void ReceiveFuzzFraming(const UBYTE* data, size_t size, const cReceiveFuzzChunker& chunker, sReceiveFuzzOutcome& outcome)
{
    cReceiveFuzzRecorder whole;
    whole.MessageReceived(data, ULONG(size));
    whole.EndOfStream();

    cReceiveFuzzRecorder byteByByte;
    for (size_t i = 0; i < size; ++i)
        byteByByte.MessageReceived(data + i, 1);
    byteByByte.EndOfStream();

    cReceiveFuzzRecorder chunked;
    chunker.ForEachChunk([&chunked](const UBYTE* chunk, size_t length) { chunked.MessageReceived(chunk, ULONG(length)); });
    chunked.EndOfStream();

    outcome.mMessageFrames = whole.mMessageFrames;
    outcome.mUtilityFrames = whole.mUtilityFrames;
    outcome.mSameFramesWhenSplit = byteByByte.mTranscript == whole.mTranscript && chunked.mTranscript == whole.mTranscript;
}

void ReceiveFuzzTCPStream(const cReceiveFuzzChunker& chunker, sReceiveFuzzOutcome& outcome)
{
    ReceiveFuzzDiscardQueued();
    QTcpSocket socket;
    cTCPConnection connection(socket, kReceiveFuzzConnectionId);
    chunker.ForEachChunk(
        [&connection](const UBYTE* chunk, size_t length) { connection.MessageReceived(chunk, ULONG(length)); });
    connection.TCPDisconnect(false);
    outcome.mTCPMessagesQueued = ReceiveFuzzDiscardQueued();
}

void ReceiveFuzzDatagrams(const UBYTE* data, size_t size, const cReceiveFuzzChunker& chunker, sReceiveFuzzOutcome& outcome)
{
    // Bound to a port of the system's choice and never told the peer's port: it sends nothing.
    cUDPConnection connection(kReceiveFuzzConnectionId, QHostAddress(QHostAddress::LocalHost), 0);
    connection.DatagramReceived(data, ULONG(size));
    outcome.mDatagramMessagesQueued = ReceiveFuzzDiscardQueued();
    chunker.ForEachChunk(
        [&connection](const UBYTE* chunk, size_t length) { connection.DatagramReceived(chunk, ULONG(length)); });
    ReceiveFuzzDiscardQueued();
}

void ReceiveFuzzUtilityPayload(const UBYTE* data, size_t size)
{
    // A utility payload is at most what the 16-bit length of its frame can announce.
    const UWORD length = UWORD(std::min<size_t>(size, 0xFFFF));
    sHelloPayload hello;
    ParseHelloPayload(data, length, hello);
    IsByePayload(data, length);
    if (cNetworkConnection* table = cNetworkConnection::Instance())
        table->UtilityMessageReceived(data, length, kReceiveFuzzConnectionId);
}

} // namespace

sReceiveFuzzOutcome RunReceiveStateMachineFuzzInput(const UBYTE* data, size_t size)
{
    sReceiveFuzzOutcome outcome;
    const cReceiveFuzzChunker chunker(data, size);
    ReceiveFuzzFraming(data, size, chunker, outcome);
    ReceiveFuzzTCPStream(chunker, outcome);
    ReceiveFuzzDatagrams(data, size, chunker, outcome);
    ReceiveFuzzUtilityPayload(data, size);
    return outcome;
}
