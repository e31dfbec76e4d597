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

// The base channel is its subclasses' to load and change: a plain manager keeps its twelfth
// channel, whatever another object sends it, and goes on testing messages against it.
TEST_F(MIDIManagerBridgeTest, ThePlainManagerKeepsItsBaseChannel)
{
    PostToObject(mSystem, mManager, cMIDIManager::kBaseChannelParameter, {3});
    EXPECT_EQ(mManager.GetMIDIChannel(), 11);
    EXPECT_TRUE(mManager.MIDIChannelIsBaseChannel(0x9B));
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

// A block's messages no handler takes reach the port byte for byte, running status included.
TEST_F(MIDIManagerBridgeTest, ABlockReachesThePortAsItStood)
{
    const tBytes block{0x90, 0x3C, 0x7F, 0x3D, 0x00, 0xF8, 0x3E, 0x10, 0xF2, 0x01, 0x02, 0xF6, 0xF0, 0x43, 0xF7, 0xC0, 0x05};
    PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter2, block);
    EXPECT_EQ(mPort.mSent, block);
    EXPECT_EQ(Echoed(), std::vector<tBytes>()) << "0x1002 is not passed on to the links of 0x1001";
}

// Only data bytes are a message's data: a clock among them goes first and the message whole
// after it; any other status byte leaves the message unfinished, and it is dropped.
TEST_F(MIDIManagerBridgeTest, StatusBytesInsideABlockMessageAreNeverItsData)
{
    struct sCase
    {
        const char* mWhat;
        tBytes mBlock;
        tBytes mSent;
    };
    const sCase cases[] = {
        {"clock inside a note on", {0x90, 0x3C, 0xF8, 0x7F}, {0xF8, 0x90, 0x3C, 0x7F}},
        {"clock inside a running status message", {0xEB, 0x0A, 0x40, 0x0A, 0xF8, 0x41}, {0xEB, 0x0A, 0x40, 0xF8, 0x0A, 0x41}},
        {"clock inside a song position", {0xF2, 0xF8, 0x01, 0x02}, {0xF8, 0xF2, 0x01, 0x02}},
        {"a new status cuts a pitch change", {0xEB, 0x0A, 0xBB, 0x00, 0x02}, {0xBB, 0x00, 0x02}},
        {"a new status cuts a song select", {0xF3, 0xC0, 0x05}, {0xC0, 0x05}},
        {"an end of exclusive cuts a running status message", {0x90, 0x3C, 0x7F, 0x3D, 0xF7, 0x3E, 0x10},
         {0x90, 0x3C, 0x7F, 0x3E, 0x10}},
        {"an undefined status cuts a message and the block", {0x90, 0x3C, 0xF9, 0x7F, 0xC0, 0x05}, {}},
    };
    for (const sCase& item : cases) {
        mPort.mSent.clear();
        PostToObject(mSystem, mManager, cMIDIManager::kOffNodeMIDIParameter2, item.mBlock);
        EXPECT_EQ(mPort.mSent, item.mSent) << item.mWhat;
    }
}

// Takes note ons on the base channel, time code and tune requests, and program changes on any
// channel it is offered; records what reaches it.
class cTakingManager : public cMIDIManager
{
public:
    using cMIDIManager::cMIDIManager;

    void ProcessMessage(UBYTE byte) override
    {
        mBytes.push_back(byte);
        cMIDIManager::ProcessMessage(byte);
    }
    void OffNodeMessage(cKVNetMessage& message) override
    {
        ++mOwnBlocks;
        cMIDIManager::OffNodeMessage(message);
    }

    tBytes mBytes;
    int mOwnBlocks = 0;
    std::vector<tBytes> mTaken;

protected:
    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override
    {
        if (channel != GetMIDIChannel())
            return false;
        mTaken.push_back({0x90, note, velocity});
        return true;
    }
    bool ProcessProgramChange(UBYTE program) override
    {
        mTaken.push_back({0xC0, program});
        return true;
    }
    bool ProcessMTCQFrame(UBYTE data) override
    {
        mTaken.push_back({0xF1, data});
        return true;
    }
    bool TuneRequest() override
    {
        mTaken.push_back({0xF6});
        return true;
    }
    bool ProcessSysex() override
    {
        mTaken.push_back(tBytes(GetExclusiveBuffer(), GetExclusiveBuffer() + GetExclusiveLength()));
        return true;
    }
    bool MIDIChannelIsValid(UBYTE) const override { return true; }
};

TEST(MIDIManagerHandlersTest, EachMessageReachesItsHandlerAndTheRestIsPassedOn)
{
    cKVNetTestSystem system;
    cScriptedPort port;
    cTakingManager manager("TCP MIDI Manager 01", &port);
    cRecordingNetObject node("MIDI Node", 4);
    system.DeliverAll();
    AddListener(system, manager, cMIDIManager::kOffNodeMIDIParameter, node, 0x1001, false);

    // From the port: the base channel is 11 (0x9B); a program change answers to it alone.
    port.mReceived = {0x9B, 0x3C, 0x7F, 0x90, 0x3D, 0x01, 0xCB, 0x04, 0xC0, 0x05,
                      0xF1, 0x23, 0xF3, 0x07, 0xF6, 0xF0, 0x43, 0x01, 0xF7};
    system.Tick();
    EXPECT_EQ(manager.mBytes, (tBytes{0x9B, 0x3C, 0x7F, 0x90, 0x3D, 0x01, 0xCB, 0x04, 0xC0, 0x05, 0xF1, 0x23, 0xF3,
                                      0x07, 0xF6, 0xF0, 0x43, 0x01, 0xF7}))
        << "the tick offers every byte to the parser in turn";
    EXPECT_EQ(manager.mTaken, (std::vector<tBytes>{{0x90, 0x3C, 0x7F}, {0xC0, 0x04}, {0xF1, 0x23},
                                                  {0xF0, 0x43, 0x01, 0xF7}}));
    const auto echoed = node.ReceivedWithMethod(0x1001);
    ASSERT_EQ(echoed.size(), 1u);
    // A tune request from the port is passed on as it comes, before its handler is asked.
    EXPECT_EQ(PayloadOf(echoed[0]), (tBytes{0x90, 0x3D, 0x01, 0xC0, 0x05, 0xF3, 0x07, 0xF6}));

    // From another object on 0x1001 the subclass reads the block; on 0x1002 this class does.
    manager.mTaken.clear();
    PostToObject(system, manager, cMIDIManager::kOffNodeMIDIParameter, {0xF6, 0xF1, 0x11});
    PostToObject(system, manager, cMIDIManager::kOffNodeMIDIParameter2, {0x9B, 0x3C, 0x00});
    EXPECT_EQ(manager.mOwnBlocks, 1);
    EXPECT_EQ(manager.mTaken, (std::vector<tBytes>{{0xF6}, {0xF1, 0x11}, {0x90, 0x3C, 0x00}}));
    EXPECT_TRUE(port.mSent.empty());

    // A clock inside a taken message still goes to the port; a status byte is never data.
    manager.mTaken.clear();
    PostToObject(system, manager, cMIDIManager::kOffNodeMIDIParameter2, {0x9B, 0x3C, 0xF8, 0x7F, 0xF1, 0xCB, 0x04});
    EXPECT_EQ(manager.mTaken, (std::vector<tBytes>{{0x90, 0x3C, 0x7F}, {0xC0, 0x04}}));
    EXPECT_EQ(port.mSent, (tBytes{0xF8}));
}

} // namespace
