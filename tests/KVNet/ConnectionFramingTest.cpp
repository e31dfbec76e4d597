#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/QT/ConnectionBase.h"
#include "KVNet/QT/ConnectionBaseQt.h"
#include "KVNet/QT/FrameReader.h"
#include "KVNet/QT/UtilityPayload.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

// Collects what the receiver hands up, as copies.
class cFrameRecorder : public cFrameReader
{
public:
    cFrameRecorder()
        : cFrameReader([this](cKVNetMessage& message) { mMessages.push_back(message); },
                       [this](const UBYTE* payload, UWORD length) { mUtilityPayloads.emplace_back(payload, payload + length); })
    {
    }

    std::vector<cKVNetMessage> mMessages;
    std::vector<tBytes> mUtilityPayloads;
};

cKVNetMessage MakeMessage(const tBytes& payload)
{
    cKVNetMessage message(UWORD(payload.size()));
    message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
    message.mConnectionId = 0x0102;
    message.mDestination = 0x0304;
    message.mSource = 0x0506;
    message.mMethod = 0x1007;
    return message;
}

tBytes FrameOf(const cKVNetMessage& message)
{
    const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(message);
    return tBytes(frame.mBuffer.get(), frame.mBuffer.get() + frame.mLength);
}

tBytes UtilityFrameOf(const tBytes& payload)
{
    const sTransmitFrame frame = cConnectionBaseQt::PackageMessage(payload.data(), UWORD(payload.size()));
    return tBytes(frame.mBuffer.get(), frame.mBuffer.get() + frame.mLength);
}

tBytes Join(std::initializer_list<tBytes> parts)
{
    tBytes joined;
    for (const tBytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

void ExpectSameMessage(const cKVNetMessage& received, const cKVNetMessage& sent)
{
    EXPECT_EQ(received.mConnectionId, sent.mConnectionId);
    EXPECT_EQ(received.mDestination, sent.mDestination);
    EXPECT_EQ(received.mSource, sent.mSource);
    EXPECT_EQ(received.mMethod, sent.mMethod);
    EXPECT_EQ(PayloadOf(received), PayloadOf(sent));
}

TEST(ConnectionFraming, MessageFrameCarriesTheHeaderInOrderAndThePayloadUnescaped)
{
    const cKVNetMessage message = MakeMessage({0xF0, 0xF7, 0xE0, 0xE7});
    const tBytes expected = {0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x07, 0x00, 0x04,
                             0xF0, 0xF7, 0xE0, 0xE7, 0xF7};
    EXPECT_EQ(FrameOf(message), expected);

    cFrameRecorder connection;
    const ULONG length = connection.PackageMessage(message);
    ASSERT_EQ(length, expected.size());
    EXPECT_EQ(tBytes(connection.GetPackageBuffer(), connection.GetPackageBuffer() + length), expected);

    const tBytes empty = {0xF0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x10, 0x07, 0x00, 0x00, 0xF7};
    EXPECT_EQ(FrameOf(MakeMessage({})), empty);
    // The one package buffer is reused, never shrunk, for the shorter frame.
    ASSERT_EQ(connection.PackageMessage(MakeMessage({})), 12u);
    EXPECT_EQ(tBytes(connection.GetPackageBuffer(), connection.GetPackageBuffer() + 12), empty);
}

TEST(ConnectionFraming, UtilityFramesOfTheHousekeepingPayloads)
{
    UBYTE hello[HELLO_PAYLOAD_LENGTH];
    MakeHelloPayload(UTILITY_HELLO, 51325, hello);
    UBYTE helloAck[HELLO_PAYLOAD_LENGTH];
    MakeHelloPayload(UTILITY_HELLO_ACK, 0x1234, helloAck);

    EXPECT_EQ(UtilityFrameOf(tBytes(hello, hello + 4)), (tBytes{0xE0, 0x00, 0x04, 0x01, 0x03, 0xC8, 0x7D, 0xE7}));
    EXPECT_EQ(UtilityFrameOf(tBytes(helloAck, helloAck + 4)), (tBytes{0xE0, 0x00, 0x04, 0x02, 0x03, 0x12, 0x34, 0xE7}));
    EXPECT_EQ(UtilityFrameOf({UTILITY_HEARTBEAT}), (tBytes{0xE0, 0x00, 0x01, 0x03, 0xE7}));

    const QByteArray bye = cConnectionBaseQt::GetByeMessage();
    EXPECT_EQ(tBytes(bye.begin(), bye.end()), (tBytes{0xE0, 0x00, 0x03, 0x42, 0x59, 0x45, 0xE7}));
}

TEST(ConnectionFraming, FramesSplitAnywhereAreRebuiltExactlyOnce)
{
    const cKVNetMessage message = MakeMessage({0xF0, 0xF7, 0xE0, 0xE7, 0x00, 0x42});
    const tBytes helloPayload = {UTILITY_HELLO, 3, 0xC8, 0x7D};
    // Garbage before, between and after the frames is dropped.
    const tBytes stream = Join({{0x00, 0xF7, 0xE7}, FrameOf(message), {0x55}, UtilityFrameOf(helloPayload), {0xAA}});

    auto check = [&](const cFrameRecorder& receiver, const std::string& how) {
        SCOPED_TRACE(how);
        ASSERT_EQ(receiver.mMessages.size(), 1u);
        ExpectSameMessage(receiver.mMessages[0], message);
        ASSERT_EQ(receiver.mUtilityPayloads.size(), 1u);
        EXPECT_EQ(receiver.mUtilityPayloads[0], helloPayload);
        EXPECT_FALSE(receiver.IsInsideFrame());
    };

    cRecordingEventLogger log;
    {
        cFrameRecorder receiver;
        for (UBYTE byte : stream)
            receiver.MessageReceived(&byte, 1);
        check(receiver, "one byte per call");
    }
    for (size_t first = 0; first <= stream.size(); ++first) {
        for (size_t second = first; second <= stream.size(); ++second) {
            cFrameRecorder receiver;
            receiver.MessageReceived(stream.data(), ULONG(first));
            receiver.MessageReceived(stream.data() + first, ULONG(second - first));
            receiver.MessageReceived(stream.data() + second, ULONG(stream.size() - second));
            check(receiver, "cut at " + std::to_string(first) + " and " + std::to_string(second));
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(ConnectionFraming, TheLargestPayloadArrivesIntact)
{
    tBytes payload(65535);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = UBYTE(i * 7);
    const cKVNetMessage message = MakeMessage(payload);
    const tBytes stream = FrameOf(message);
    ASSERT_EQ(stream.size(), 65547u);

    cFrameRecorder receiver;
    for (size_t offset = 0; offset < stream.size(); offset += 256)
        receiver.MessageReceived(stream.data() + offset, ULONG(std::min<size_t>(256, stream.size() - offset)));
    ASSERT_EQ(receiver.mMessages.size(), 1u);
    ExpectSameMessage(receiver.mMessages[0], message);
}

// Untrusted bytes: each bad frame is dropped with its error trace, nothing is delivered from it,
// and the receiver takes up the good frame that follows.
struct sBadInput
{
    const char* mName;
    tBytes mBytes;
    const char* mError;
    bool mAsDatagram;
};

class ConnectionFramingBadInput : public ::testing::TestWithParam<sBadInput>
{
};

TEST_P(ConnectionFramingBadInput, IsRefusedAndTheNextFrameIsReceived)
{
    const sBadInput& input = GetParam();
    const cKVNetMessage good = MakeMessage({0x11, 0x22});
    cRecordingEventLogger log;
    cFrameRecorder receiver;
    if (input.mAsDatagram) {
        receiver.DatagramReceived(input.mBytes.data(), ULONG(input.mBytes.size()));
        const tBytes next = FrameOf(good);
        receiver.DatagramReceived(next.data(), ULONG(next.size()));
    } else {
        const tBytes stream = Join({input.mBytes, FrameOf(good)});
        receiver.MessageReceived(stream.data(), ULONG(stream.size()));
    }
    // A peer's bad frame is no fault of the unit: a plain event.
    EXPECT_EQ(log.CountRefusals(input.mError), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_TRUE(receiver.mUtilityPayloads.empty());
    ASSERT_EQ(receiver.mMessages.size(), 1u);
    ExpectSameMessage(receiver.mMessages[0], good);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConnectionFramingBadInput,
    ::testing::Values(
        sBadInput{"MessageWithWrongEndByte", {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0x99, 0x00},
                  "Invalid KVNetMessage Data Packet! - No message delimiter mConnectionId", false},
        sBadInput{"UtilityWithWrongEndByte", {0xE0, 0, 1, 0x03, 0xF7, 0x00},
                  "Invalid Util Data Packet! - No message delimiter, mConnectionId", false},
        sBadInput{"EmptyUtilityFrame", {0xE0, 0x00, 0x00, 0xE7}, "Empty Util Data Packet dropped", false},
        sBadInput{"TruncatedDatagram", {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 4, 0xAA, 0xBB},
                  "Truncated KVNet datagram dropped", true},
        sBadInput{"LengthBeyondTheDatagram", {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0xFF, 0xFF, 0x01, 0xF7},
                  "Truncated KVNet datagram dropped", true},
        sBadInput{"UtilityLengthBeyondTheDatagram", {0xE0, 0xFF, 0xFF, 0x03, 0xE7}, "Truncated KVNet datagram dropped",
                  true}),
    [](const ::testing::TestParamInfo<sBadInput>& info) { return std::string(info.param.mName); });

TEST(ConnectionFraming, AMessageFrameEndingInAUtilityStartGivesWayToThatFrame)
{
    cRecordingEventLogger log;
    cFrameRecorder receiver;
    const tBytes stream = Join({{0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 1, 0x99}, UtilityFrameOf({UTILITY_HEARTBEAT})});
    receiver.MessageReceived(stream.data(), ULONG(stream.size()));
    EXPECT_TRUE(receiver.mMessages.empty());
    EXPECT_EQ(receiver.mUtilityPayloads, (std::vector<tBytes>{{UTILITY_HEARTBEAT}}));
    EXPECT_EQ(log.CountRefusals("Invalid KVNetMessage Data Packet!"), 1);
}

TEST(ConnectionFraming, AStreamEndingInsideAFrameReportsTheFrameAsLost)
{
    cRecordingEventLogger log;
    cFrameRecorder receiver;
    const tBytes partial = {0xF0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 8, 1, 2};
    receiver.MessageReceived(partial.data(), ULONG(partial.size()));
    EXPECT_TRUE(receiver.IsInsideFrame());
    receiver.EndOfStream();
    EXPECT_FALSE(receiver.IsInsideFrame());
    EXPECT_TRUE(receiver.mMessages.empty());
    EXPECT_EQ(log.CountRefusals("Connection ended inside a frame"), 1);
    receiver.EndOfStream();
    EXPECT_EQ(log.CountRefusals("Connection ended inside a frame"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST(UtilityPayload, HelloIsReadOnlyWhenComplete)
{
    const UBYTE hello[] = {UTILITY_HELLO_ACK, 3, 0xC8, 0x7D, 0x99};
    sHelloPayload parsed;
    ASSERT_TRUE(ParseHelloPayload(hello, 4, parsed));
    EXPECT_EQ(parsed.mType, UTILITY_HELLO_ACK);
    EXPECT_EQ(parsed.mVersion, 3);
    EXPECT_EQ(parsed.mUDPPort, 51325);
    for (UWORD length = 0; length < 4; ++length)
        EXPECT_FALSE(ParseHelloPayload(hello, length, parsed)) << length;
    const UBYTE heartbeat[] = {UTILITY_HEARTBEAT, 3, 0, 1};
    EXPECT_FALSE(ParseHelloPayload(heartbeat, 4, parsed));

    const UBYTE bye[] = {'B', 'Y', 'E', '!'};
    EXPECT_TRUE(IsByePayload(bye, 3));
    EXPECT_FALSE(IsByePayload(bye, 4));
    EXPECT_FALSE(IsByePayload(bye, 2));
}

} // namespace
