#include "QRVCommon/AbstractMIDISendReceiver.h"
#include "QRVCommon/MIDIManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

class cTestMIDIPort : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer, UWORD capacity) override
    {
        const size_t count = std::min<size_t>(capacity, mReceived.size() - mTaken);
        if (count > 0)
            std::memcpy(buffer, mReceived.data() + mTaken, count);
        mTaken += count;
        return UWORD(count);
    }
    void SendData(const UBYTE* bytes, UWORD count) override { mSent.insert(mSent.end(), bytes, bytes + count); }

    tBytes mReceived;
    size_t mTaken = 0;
    tBytes mSent;
};

// A MIDI object with a port, as each MIDI-over-TCP connection has, and another node linked to its
// off-node MIDI.
class MIDIManagerPortTest : public ::testing::Test
{
protected:
    MIDIManagerPortTest()
        : mManager("TCP MIDI Manager 00", &mPort)
        , mNode("Other MIDI Node", 2)
    {
        mSystem.DeliverAll();
        AddListener(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, mNode, PARAMETER_BASE + 1, false);
    }

    std::vector<tBytes> NodeReceived()
    {
        std::vector<tBytes> received;
        for (const cKVNetMessage& message : mNode.ReceivedWithMethod(PARAMETER_BASE + 1))
            received.push_back(PayloadOf(message));
        mNode.ClearReceived();
        return received;
    }

    cKVNetTestSystem mSystem;
    cTestMIDIPort mPort;
    cMIDIManager mManager;
    cRecordingNetObject mNode;
};

TEST_F(MIDIManagerPortTest, ThePortIsReadAKilobyteATickAndItsMessagesGoOutWholeOncePerTick)
{
    // 1249 notes in running status: 2499 bytes.
    mPort.mReceived.push_back(0x9B);
    for (int note = 0; note < 1249; ++note)
        mPort.mReceived.insert(mPort.mReceived.end(), {UBYTE(note % 128), 0x64});

    std::vector<size_t> notesPerTick;
    for (int tick = 0; tick < 4; ++tick) {
        mSystem.Tick();
        const std::vector<tBytes> received = NodeReceived();
        ASSERT_LE(received.size(), 1u) << "one batch a tick";
        notesPerTick.push_back(received.empty() ? 0 : received.front().size() / 3);
        if (!received.empty()) {
            for (size_t start = 0; start < received.front().size(); start += 3)
                ASSERT_EQ(received.front()[start], 0x9B) << "every message carries its status";
        }
    }
    EXPECT_EQ(notesPerTick, (std::vector<size_t>{511, 512, 226, 0}));
}

TEST_F(MIDIManagerPortTest, RealTimeBytesGoOutAtOnceAndOffNodeMIDIGoesOutOfThePort)
{
    mPort.mReceived = {0x90, 0x01, 0xF8, 0x02};
    mSystem.Tick();
    EXPECT_EQ(NodeReceived(), (std::vector<tBytes>{{0xF8}, {0x90, 0x01, 0x02}}));

    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, {0xC0, 0x05, 0xF0, 0x01, 0xF7});
    EXPECT_EQ(mPort.mSent, (tBytes{0xC0, 0x05, 0xF0, 0x01, 0xF7}));
    EXPECT_EQ(NodeReceived(), (std::vector<tBytes>{{0xC0, 0x05, 0xF0, 0x01, 0xF7}})) << "and on to the other links";

    mManager.Stop();
    mPort.mSent.clear();
    mPort.mReceived = {0x90, 0x01, 0x02};
    mPort.mTaken = 0;
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, {0xC0, 0x05});
    mSystem.Tick();
    EXPECT_TRUE(mPort.mSent.empty());
    EXPECT_TRUE(NodeReceived().empty()) << "a stopped object neither reads nor writes";
}

} // namespace
