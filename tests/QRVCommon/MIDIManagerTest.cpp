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

class cScriptedPort : public cAbstractMIDISendReceiver
{
public:
    UWORD GetData(UBYTE* buffer, UWORD capacity) override
    {
        const size_t count = std::min<size_t>(capacity, mReceived.size());
        std::memcpy(buffer, mReceived.data(), count);
        mReceived.erase(mReceived.begin(), mReceived.begin() + long(count));
        return UWORD(count);
    }
    void SendData(const UBYTE* bytes, UWORD count) override { mSent.insert(mSent.end(), bytes, bytes + count); }

    tBytes mReceived;
    tBytes mSent;
};

// A plain MIDI manager is a bridge: port bytes go to its links, blocks from links to its port.
class MIDIManagerBridgeTest : public ::testing::Test
{
protected:
    MIDIManagerBridgeTest()
    {
        mSystem.DeliverAll();
        AddListener(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, mNode, 0x1001, false);
    }
    std::vector<tBytes> Echoed()
    {
        std::vector<tBytes> blocks;
        for (const cKVNetMessage& message : mNode.ReceivedWithMethod(0x1001))
            blocks.push_back(PayloadOf(message));
        mNode.ClearReceived();
        return blocks;
    }

    cKVNetTestSystem mSystem;
    cScriptedPort mPort;
    cMIDIManager mManager{"TCP MIDI Manager 00", &mPort};
    cRecordingNetObject mNode{"MIDI Node", 4};
};

TEST_F(MIDIManagerBridgeTest, PortMessagesLeaveWholeAtTheTicksEndAndClocksAtOnce)
{
    mPort.mReceived = {0x90, 0x3C, 0x7F, 0x3D, 0x00};
    mSystem.Tick();
    EXPECT_EQ(Echoed(), (std::vector<tBytes>{{0x90, 0x3C, 0x7F, 0x90, 0x3D, 0x00}}));

    mPort.mReceived = {0x90, 0x3C, 0xF8, 0x7F};
    mSystem.Tick();
    EXPECT_EQ(Echoed(), (std::vector<tBytes>{{0xF8}, {0x90, 0x3C, 0x7F}}));
}

TEST_F(MIDIManagerBridgeTest, AnUndefinedStatusByteEndsABlockWithAnExplicitError)
{
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, {0xF8, 0x90, 0x3C, 0x7F, 0xF5, 0x90, 0x3D, 0x00});
    EXPECT_EQ(mPort.mSent, (tBytes{0xF8, 0x90, 0x3C, 0x7F}));
    EXPECT_EQ(mSystem.Log().CountEntries(cRecordingEventLogger::eLevel::ExplicitError, "Invalid MIDI status byte: 0xF5"),
              1);
}

TEST_F(MIDIManagerBridgeTest, AnExclusiveABlockEndsInsideGoesToThePortAsFarAsItCame)
{
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, {0x90, 0x3C, 0x7F, 0xF0, 0x43, 0x10});
    EXPECT_EQ(mPort.mSent, (tBytes{0x90, 0x3C, 0x7F, 0xF0, 0x43, 0x10}));

    // Another status byte ends it instead: it is dropped and the block read on from there.
    mPort.mSent.clear();
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, {0xF0, 0x43, 0x10, 0xC0, 0x05});
    EXPECT_EQ(mPort.mSent, (tBytes{0xC0, 0x05}));
}

TEST_F(MIDIManagerBridgeTest, OverlongExclusivesAreDroppedWhole)
{
    tBytes block{0xF0};
    block.insert(block.end(), 1024, 0x11);
    block.push_back(0xF7);
    block.insert(block.end(), {0xC0, 0x05});
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter, block);
    EXPECT_EQ(mPort.mSent, (tBytes{0xC0, 0x05}));
    Echoed(); // the block itself is passed on to the other links

    mPort.mReceived = block;
    mSystem.Tick(3);
    EXPECT_EQ(Echoed(), (std::vector<tBytes>{{0xC0, 0x05}}));
}

} // namespace
