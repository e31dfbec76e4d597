#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVNetMethods.h"
#include "QRVCommon/MeteringRepeaterBase.h"
#include "QRVCommon/USBManager.h"
#include "StageBox/Core/Hardware/MeterLevelTodBConvertLookup.h"
#include "StageBox/Core/Hardware/MeteringDriver.h"
#include "StageBox/Core/Hardware/MeteringSources.h"
#include "StageBox/Core/Hardware/MeteringSourcesGlobal.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A block reply: two bytes, then six per channel with the level in the last three.
std::vector<UBYTE> BlockReply(const std::vector<std::pair<int, ULONG>>& levels)
{
    std::vector<UBYTE> reply(cMeteringDriver::kBlockReplyLength, 0);
    for (const auto& level : levels) {
        const size_t group = size_t(2 + 6 * level.first);
        reply[group + 3] = UBYTE(level.second >> 16);
        reply[group + 4] = UBYTE(level.second >> 8);
        reply[group + 5] = UBYTE(level.second);
    }
    return reply;
}

} // namespace

TEST(MeterTodBTableTest, FollowsTheRacksFiguresAtItsEndsAndMiddle)
{
    const cMeterLevelTodBConvertLookup table;
    const struct
    {
        ULONG mLevel;
        SWORD mdB;
    } cases[] = {{0, -32767}, {1, -32767}, {2, -21551}, {13, -17602}, {0x4000, -1531},
                 {0x7FFC, 14},  {0x7FFF, 14},     {0x8000, 0},      {0xFFFFFFFF, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(table.GetdBFromMeter(c.mLevel), c.mdB) << c.mLevel;
    // Louder never reads quieter.
    for (int entry = 1; entry < cMeterLevelTodBConvertLookup::kNumberOfEntries; ++entry)
        ASSERT_GE(table.GetEntry(entry), table.GetEntry(entry - 1)) << entry;
}

// The audio core's meter table, installed for the life of a test as the audio core does.
class cInstalledMeterTable
{
public:
    cInstalledMeterTable()
        : mPrevious(gMeterTodBLookup)
    {
        gMeterTodBLookup = &mTable;
    }
    ~cInstalledMeterTable() { gMeterTodBLookup = mPrevious; }

private:
    cMeterLevelTodBConvertLookup mTable;
    cMeterLevelTodBConvertLookup* mPrevious;
};

class MeteringTest : public ::testing::Test
{
protected:
    MeteringTest()
        : mDriver("Metering Sources", mUSB)
        , mListener("Meter Listener", 8)
    {
        for (UWORD block = 0; block < 6; ++block)
            AddListener(mSystem, mDriver.GetSources(), UWORD(0x1001 + block), mListener, UWORD(0x1001 + block), false);
    }

    std::vector<cKVNetMessage> Tick()
    {
        mListener.ClearReceived();
        mDriver.GetSources().ActionTick();
        mSystem.DeliverAll();
        return mListener.Received();
    }

    cInstalledMeterTable mMeterTable;
    cKVNetTestSystem mSystem;
    cRecordingUSBDevice mDevice;
    cUSBManager mUSB;
    cMeteringDriver mDriver;
    cRecordingNetObject mListener;
};

TEST_F(MeteringTest, WithoutADeviceSixBlocksOfSilenceGoOutUntilDisabled)
{
    mUSB.KickerTick();
    const auto sent = Tick();
    ASSERT_EQ(sent.size(), 6u);
    const UWORD lengths[6] = {1280, 1024, 1152, 764, 1280, 1024};
    size_t total = 0;
    for (size_t n = 0; n < 6; ++n) {
        EXPECT_EQ(sent[n].mMethod, 0x1001 + n);
        EXPECT_EQ(sent[n].GetLength(), lengths[n]);
        total += sent[n].GetLength();
        for (int offset = 0; offset < sent[n].GetLength(); offset += 2)
            ASSERT_EQ(sent[n].GetDataBufferSWORD(offset), -32767) << n << " " << offset;
    }
    EXPECT_EQ(total, 6524u);

    SendParameterBytes(mSystem, mDriver.GetSources(), 0x1000, {0});
    EXPECT_TRUE(Tick().empty());
    SendParameterBytes(mSystem, mDriver.GetSources(), 0x1000, {});
    EXPECT_TRUE(Tick().empty()) << "an empty enable changes nothing";
    SendParameterBytes(mSystem, mDriver.GetSources(), 0x1000, {2});
    EXPECT_EQ(Tick().size(), 6u);
}

// One read cycle: the input, mix and dynamics blocks and the DSP meters land where the published
// blocks take them from.
TEST_F(MeteringTest, AReadCyclePlacesEveryAreasWordsWhereTheyArePublished)
{
    mUSB.SetDevice(&mDevice);
    mDevice.mDefaultAnswer.assign(cMeteringDriver::kBlockReplyLength, 0);
    for (int block = 0; block < cMeteringDriver::kInputBlocks; ++block)
        mDevice.mAnswers.push_back(block == 1 ? BlockReply({{3, 0x1FFFC0}}) : BlockReply({}));
    for (int block = 0; block < cMeteringDriver::kMixBlocks; ++block)
        mDevice.mAnswers.push_back(block == 8 ? BlockReply({{5, 0x7FFF00}}) : BlockReply({}));
    for (int block = 0; block < cMeteringDriver::kDynamicsBlocks; ++block)
        mDevice.mAnswers.push_back(block == 12 ? BlockReply({{63, 0x100000}}) : BlockReply({}));
    std::vector<UBYTE> dsp(cMeteringDriver::kDSPReplyLength, 0);
    // Section 2, word 16: DSP word 284; section 1, word 16: DSP word 94, never published.
    dsp[size_t(4 * (2 * 88 + 16))] = 0xC0;
    dsp[size_t(4 * (2 * 88 + 16)) + 1] = 0xFF;
    dsp[size_t(4 * (2 * 88 + 16)) + 2] = 0x1F;
    dsp[size_t(4 * (1 * 88 + 16)) + 2] = 0x1F;
    mDevice.mAnswers.push_back(dsp);

    mUSB.KickerTick();
    EXPECT_EQ(mDriver.GetState(), 0);
    EXPECT_FALSE(mDriver.IsKicked());
    // Three bank freezes, 45 block reads and the DSP request.
    ASSERT_EQ(mDevice.mFrames.size(), 49u);
    EXPECT_EQ(mDevice.mFrames[0],
              (std::vector<UBYTE>{0x00, 0x12, 0x02, 0, 0, 0, 0x08, 0x5F, 0x01, 0, 0x6D, 0, 0xE3, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mFrames[2].begin(), mDevice.mFrames[2].begin() + 14),
              (std::vector<UBYTE>{0x01, 0x90, 0x02, 0, 0, 0x01, 0x86, 0x5F, 0, 0, 0x68, 0, 0xE2, 0x40}));
    EXPECT_EQ(mDevice.mFrames[2].size(), 400u);
    EXPECT_EQ(mDevice.mFrames[48], (std::vector<UBYTE>{0x00, 0x03, 0x08}));

    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kInputArea + 64 + 3), 0x1FFFC0u);
    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kDSPArea + 284), 0x1FFFC0u);
    const auto sent = Tick();
    ASSERT_EQ(sent.size(), 6u);
    // Input 67 is channel 3 of the second input block: first value of its row.
    EXPECT_EQ(sent[0].GetDataBufferSWORD(10 * 67), 14);
    EXPECT_EQ(sent[0].GetDataBufferSWORD(10 * 3), -32767);
    // Mix 5's ninth point is shifted by 8: 0x7FFF.
    EXPECT_EQ(sent[2].GetDataBufferSWORD(18 * 5 + 16), 14);
    // The DSP block leaves words 94 to 155 out.
    EXPECT_EQ(sent[3].GetDataBufferSWORD(2 * (94 + 284 - 156)), 14);
    EXPECT_EQ(sent[3].GetDataBufferSWORD(2 * 93), -32767);
    // Dynamics block 12 is the third point of the second dynamics message, shifted by 8.
    EXPECT_EQ(sent[5].GetDataBufferSWORD(16 * 63 + 4), gMeterTodBLookup->GetdBFromMeter(0x1000));
}

// The blocks of a quiet rack are built once; a read that changes a meter reaches the next tick's
// block, and unchanged blocks keep going out every tick.
TEST_F(MeteringTest, ANewReadingReachesTheNextBlockAfterQuietTicks)
{
    mUSB.SetDevice(&mDevice);
    mDevice.mDefaultAnswer.assign(cMeteringDriver::kBlockReplyLength, 0);
    mUSB.KickerTick();
    for (int tick = 0; tick < 2; ++tick) {
        const auto sent = Tick();
        ASSERT_EQ(sent.size(), 6u);
        EXPECT_EQ(sent[0].GetDataBufferSWORD(10 * 67), -32767);
    }
    for (int block = 0; block < cMeteringDriver::kInputBlocks; ++block)
        mDevice.mAnswers.push_back(block == 1 ? BlockReply({{3, 0x1FFFC0}}) : BlockReply({}));
    mUSB.KickerTick();
    ASSERT_EQ(mDriver.GetMeterWord(cMeteringDriver::kInputArea + 64 + 3), 0x1FFFC0u);
    for (int tick = 0; tick < 2; ++tick) {
        const auto sent = Tick();
        ASSERT_EQ(sent.size(), 6u);
        EXPECT_EQ(sent[0].GetDataBufferSWORD(10 * 67), 14) << "tick " << tick;
        EXPECT_EQ(sent[0].GetDataBufferSWORD(10 * 3), -32767);
        EXPECT_EQ(sent[0].GetLength(), 1280);
    }
}

// A short reply sets the meters whose bytes came; the rest keep the last read.
TEST_F(MeteringTest, ShortRepliesSetWhatTheyCarryAndLeaveTheRest)
{
    mUSB.SetDevice(&mDevice);
    mDevice.mDefaultAnswer.assign(cMeteringDriver::kDSPReplyLength, 0x11);
    mUSB.KickerTick();
    EXPECT_EQ(mDriver.GetMeterWord(0), 0x111111u);
    // Ten bytes: the head and channel 0 of each block, the first two DSP words.
    mDevice.mDefaultAnswer.assign(10, 0x22);
    mUSB.KickerTick();
    for (int area : {cMeteringDriver::kInputArea, cMeteringDriver::kMixArea, cMeteringDriver::kDynamicsArea}) {
        EXPECT_EQ(mDriver.GetMeterWord(area), 0x222222u) << area;
        EXPECT_EQ(mDriver.GetMeterWord(area + 1), 0x111111u) << area;
    }
    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kDSPArea + 1), 0x22222222u);
    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kDSPArea + 2), 0x11111111u);
    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kDSPArea + 32), 0x11111111u);
    // A device that answers nothing changes nothing.
    mDevice.mDefaultAnswer.clear();
    mUSB.KickerTick();
    EXPECT_EQ(mDriver.GetMeterWord(0), 0x222222u);
    EXPECT_EQ(mDriver.GetMeterWord(cMeteringDriver::kNumberOfWords), 0u);
}

class MeteringSourcesGlobalTest : public ::testing::Test
{
protected:
    // Opens the storage file anew, as a restart does.
    void Make()
    {
        mObject.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, false, true);
        mObject = std::make_unique<cMeteringSourcesGlobal>(*mStorage);
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMeteringSourcesGlobal> mObject;
};

TEST_F(MeteringSourcesGlobalTest, RecordsOfEachVersionSetTheirMeterPoints)
{
    const struct
    {
        std::vector<UBYTE> mRecord;
        ULONG mPoints[3];
    } cases[] = {
        {{1, 1, 7}, {2, 7, 2}},        // the retired input point becomes 2
        {{2, 1, 8}, {1, 8, 2}},        // version 2 keeps the third point
        {{3, 4, 9, 6}, {4, 9, 6}},
        {{4, 9, 9, 9}, {5, 15, 2}},    // unknown versions change nothing
        {{0, 9, 9, 9}, {9, 9, 2}},     // below version 3 the third point stays
        {{3, 9, 9}, {5, 15, 2}},       // too short for its version
        {{}, {5, 15, 2}},
    };
    for (const auto& c : cases) {
        mFile.WriteContents(QByteArray());
        Make();
        PostToObject(mSystem, *mObject, M_ALL_SET_CURRENT_STORE, c.mRecord);
        for (int point = 0; point < 3; ++point)
            EXPECT_EQ(mObject->GetMeterPoint(point), c.mPoints[point]) << int(c.mRecord.size()) << " " << point;
    }
}

TEST_F(MeteringSourcesGlobalTest, PointsAreKeptInStorageAndAnsweredInTheRecord)
{
    Make();
    cRecordingNetObject display("Meter Display", 4);
    AddListener(mSystem, *mObject, 0x1001, display, 0x1001, true);
    ASSERT_EQ(display.ReceivedWithMethod(0x1001).size(), 1u);
    EXPECT_EQ(PayloadOf(display.ReceivedWithMethod(0x1001)[0]), std::vector<UBYTE>{15});
    SendParameterBytes(mSystem, *mObject, 0x1000, {1});
    SendParameterBytes(mSystem, *mObject, 0x1001, {12});
    EXPECT_EQ(display.ReceivedWithMethod(0x1001).size(), 2u);
    Make();
    EXPECT_EQ(mObject->GetMeterPoint(0), 2u) << "a stored retired input point is replaced";
    EXPECT_EQ(mObject->GetMeterPoint(1), 12u);
    cRecordingNetObject scenes("Scenes", 1);
    const auto reply = LastReplyOf(RequestFromObject(mSystem, *mObject, M_ALL_GET_CURRENT_STORE, {}, scenes));
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{3, 2, 12, 2}));
}

namespace {

// The rack's repeater with one meter in view: input 67's first point.
class cWatchedRepeater : public cMeteringRepeaterBase
{
public:
    cWatchedRepeater()
        : cMeteringRepeaterBase("StageBox Metering Repeater", true, kNumberOfParameters)
    {
    }
    std::pair<SWORD, SWORD> Input67() const { return {mInputMeters[0][67].mLevel, mInputMeters[0][67].mPeak}; }
};

// The sources feeding the rack's repeater through the registry's own ticks, as the rack links
// them, with or without the repeater's say in whether the sources rest.
class cMeteringChain
{
public:
    explicit cMeteringChain(bool settling)
        : mDriver("Metering Sources", mUSB)
    {
        for (UWORD block = 0; block < 6; ++block)
            AddListener(mSystem, mDriver.GetSources(), UWORD(0x1001 + block), mRepeater, UWORD(0x1000 + block), false);
        if (settling)
            mDriver.GetSources().SetSettlingReceiver(&mRepeater);
        mUSB.SetDevice(&mDevice);
        mDevice.mDefaultAnswer.assign(cMeteringDriver::kBlockReplyLength, 0);
    }
    ~cMeteringChain() { mDriver.GetSources().SetSettlingReceiver(nullptr); }

    // One read of the device: input 67 loud (14 dB) or everything silent.
    void Read(bool loud)
    {
        for (int block = 0; block < cMeteringDriver::kInputBlocks; ++block)
            mDevice.mAnswers.push_back(block == 1 && loud ? BlockReply({{3, 0x1FFFC0}}) : BlockReply({}));
        mUSB.KickerTick();
    }

    struct sCycle
    {
        std::pair<SWORD, SWORD> mMeter;
        bool mSourcesResting;
    };
    void Run(int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            mSystem.Tick();
            mCycles.push_back({mRepeater.Input67(), mDriver.GetSources().IsRestingFromTicks()});
        }
    }

    cInstalledMeterTable mMeterTable;
    cKVNetTestSystem mSystem;
    cRecordingUSBDevice mDevice;
    cUSBManager mUSB;
    cMeteringDriver mDriver;
    cWatchedRepeater mRepeater;
    std::vector<sCycle> mCycles;
};

// Loud for three ticks, then silent long enough to hold and fall to off; loud again for two and
// silent again until off.
std::vector<cMeteringChain::sCycle> LoudThenSilent(bool settling)
{
    cMeteringChain chain(settling);
    chain.Read(false);
    chain.Run(5);
    chain.Read(true);
    chain.Run(3);
    chain.Read(false);
    chain.Run(150);
    chain.Read(true);
    chain.Run(2);
    chain.Read(false);
    chain.Run(130);
    return chain.mCycles;
}

} // namespace

// A silent rack stops sending its meters only once the repeater's meters have held and fallen
// to off, and its next reading wakes it: every tick of the meter's rise, hold and fall is the same
// as with blocks every tick.
TEST(MeteringRestTest, SilentSourcesRestOnlyOnceTheRepeatersMetersHaveHeldAndFallen)
{
    const std::vector<cMeteringChain::sCycle> resting = LoudThenSilent(true);
    const std::vector<cMeteringChain::sCycle> everyTick = LoudThenSilent(false);
    ASSERT_EQ(resting.size(), everyTick.size());
    for (size_t tick = 0; tick < resting.size(); ++tick) {
        ASSERT_EQ(resting[tick].mMeter, everyTick[tick].mMeter) << "tick " << tick;
        ASSERT_FALSE(everyTick[tick].mSourcesResting) << "tick " << tick;
    }
    const std::pair<SWORD, SWORD> off{GAIN_OFF, GAIN_OFF};
    EXPECT_TRUE(resting[4].mSourcesResting);
    EXPECT_NE(resting[5].mMeter, off) << "the loud reading woke the sources";
    EXPECT_EQ(resting[8 + 10].mMeter.second, resting[7].mMeter.second) << "the peak holds into the silence";
    size_t firstOff = 8;
    while (firstOff < resting.size() && resting[firstOff].mMeter != off)
        ++firstOff;
    ASSERT_LT(firstOff, size_t(158)) << "the meter fell to off while the silence lasted";
    for (size_t tick = 5; tick < firstOff; ++tick)
        EXPECT_FALSE(resting[tick].mSourcesResting) << "tick " << tick;
    EXPECT_TRUE(resting[firstOff + 1].mSourcesResting);
    EXPECT_NE(resting[158].mMeter, off);
    EXPECT_TRUE(resting.back().mSourcesResting);
}

// A reader linked to the repeater wakes the sources and keeps them going while it is linked.
TEST(MeteringRestTest, AReaderOfTheRepeaterWakesTheSourcesAndKeepsThemGoing)
{
    cMeteringChain chain(true);
    chain.Read(false);
    chain.Run(5);
    ASSERT_TRUE(chain.mCycles.back().mSourcesResting);
    cRecordingNetObject reader("Meter Reader", 8);
    constexpr UWORD kInputPostPreamp0 = 0x1006;
    AddListener(chain.mSystem, chain.mRepeater, kInputPostPreamp0, reader, 0x1000, false);
    chain.Run(5);
    EXPECT_EQ(reader.ReceivedWithMethod(0x1000).size(), 5u);
    EXPECT_FALSE(chain.mCycles.back().mSourcesResting);
}
