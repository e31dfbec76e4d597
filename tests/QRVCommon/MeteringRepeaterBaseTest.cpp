#include "QRVCommon/MeteringRepeaterBase.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/LinkRequest.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using cRepeater = cMeteringRepeaterBase;

constexpr UWORD kInputPostPreamp0 = 0x1006;
constexpr UWORD kMonitorMeter23 = 0x16C6 + 23;
constexpr UWORD kFXGroup0Value14 = 0x1726 + 14;
constexpr UWORD kLastDynamicsPair = 0x1C87 + 63;

// A screen's repeater: it selects a channel from a message of (input?, channel, stereo?).
class cSelectingRepeater : public cRepeater
{
public:
    cSelectingRepeater()
        : cRepeater("Test Metering Repeater", true, cRepeater::kNumberOfParameters)
    {
    }
    void ChannelSelectSwitchPressed(cKVNetMessage& message) override
    {
        mInputSelected = message.GetDataBufferUBYTE(0) != 0;
        mMixSelected = !mInputSelected;
        mSelectedChannel = message.GetDataBufferUBYTE(1);
        mSelectedChannelIsStereo = message.GetDataBufferUBYTE(2) != 0;
    }
};

std::vector<UBYTE> FilledBlock(int block, SWORD value)
{
    std::vector<UBYTE> bytes(cRepeater::kBlockLengths[block]);
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        bytes[at] = UBYTE(UWORD(value) >> 8);
        bytes[at + 1] = UBYTE(UWORD(value) & 0xFF);
    }
    return bytes;
}

std::pair<SWORD, SWORD> PairOf(const cKVNetMessage& message)
{
    return {message.GetDataBufferSWORD(0), message.GetDataBufferSWORD(2)};
}

class MeteringRepeaterTest : public ::testing::Test
{
protected:
    MeteringRepeaterTest() { mSystem.DeliverAll(); }

    void Listen(UWORD param) { AddListener(mSystem, mRepeater, param, mListener, param, false); }

    // One metering cycle as the rack sends it: the six blocks, every value the same.
    void SendCycle(SWORD value)
    {
        for (int block = 0; block < cRepeater::kNumberOfBlocks; ++block)
            PostToObject(mSystem, mRepeater, UWORD(cRepeater::kInputBlock1 + block), FilledBlock(block, value));
    }

    std::pair<SWORD, SWORD> LastPair(UWORD param) const
    {
        const std::vector<cKVNetMessage> received = mListener.ReceivedWithMethod(param);
        return received.empty() ? std::pair<SWORD, SWORD>{0x1234, 0x1234} : PairOf(received.back());
    }

    void SetBallistics(SWORD attack, SWORD decay, UWORD hold)
    {
        PostToObject(mSystem, mRepeater, M_ALL_SET_CURRENT_STORE,
                     {1, UBYTE(GainToUWORD(attack) >> 8), UBYTE(GainToUWORD(attack)), UBYTE(GainToUWORD(decay) >> 8),
                      UBYTE(GainToUWORD(decay)), UBYTE(hold >> 8), UBYTE(hold)});
    }

    std::vector<UBYTE> StoreRecord()
    {
        return LastReplyOf(RequestFromObject(mSystem, mRepeater, M_ALL_GET_CURRENT_STORE, {}, mRequester)).second;
    }

    cKVNetTestSystem mSystem{false};
    cSelectingRepeater mRepeater;
    cRecordingNetObject mListener{"Test Meter Listener", 0xE00};
    cRecordingNetObject mRequester{"Test Ballistics Requester"};
};

TEST_F(MeteringRepeaterTest, StoreRecordHoldsTheBallisticsAndRefusesAnotherVersion)
{
    const UWORD attack = GainToUWORD(10240);
    const UWORD decay = GainToUWORD(-384);
    const std::vector<UBYTE> defaults{1, UBYTE(attack >> 8), UBYTE(attack), UBYTE(decay >> 8), UBYTE(decay), 0, 25};
    EXPECT_EQ(StoreRecord(), defaults);

    std::vector<UBYTE> other = defaults;
    other[0] = 2;
    other[6] = 3;
    PostToObject(mSystem, mRepeater, M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(mSystem.Log().CountErrors("Surface Metering Repeater - Mismatch version numbers"), 1);
    PostToObject(mSystem, mRepeater, M_ALL_SET_CURRENT_STORE, {1, 0x80});
    EXPECT_EQ(StoreRecord(), defaults);

    Listen(cRepeater::kHoldParam);
    SetBallistics(100, -200, 7);
    EXPECT_EQ(mRepeater.GetAttack(), 100);
    EXPECT_EQ(mRepeater.GetDecay(), -200);
    ASSERT_EQ(mListener.ReceivedWithMethod(cRepeater::kHoldParam).size(), 1u);
    PostToObject(mSystem, mRepeater, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(StoreRecord(), defaults);
}

TEST_F(MeteringRepeaterTest, LevelsRampAndPeaksHoldForTheHoldTime)
{
    Listen(kInputPostPreamp0);
    SendCycle(0);
    EXPECT_EQ(LastPair(kInputPostPreamp0), std::make_pair(SWORD(-32767 + 10240), SWORD(0)));
    SendCycle(0);
    SendCycle(0);
    SendCycle(0);
    EXPECT_EQ(LastPair(kInputPostPreamp0), std::make_pair(SWORD(0), SWORD(0)));
    // Falling at -384 a cycle; a new peak holds 25 cycles, then falls to the input.
    SendCycle(100);
    for (int cycle = 1; cycle <= 24; ++cycle)
        SendCycle(-20000);
    EXPECT_EQ(LastPair(kInputPostPreamp0), std::make_pair(SWORD(100 - 24 * 384), SWORD(100)));
    SendCycle(-20000);
    EXPECT_EQ(LastPair(kInputPostPreamp0), std::make_pair(SWORD(100 - 25 * 384), SWORD(-20000)));

    SetBallistics(cRepeater::kInstantAttack, cRepeater::kInstantDecay, 0);
    for (SWORD value : {SWORD(-100), SWORD(-32000), SWORD(5)}) {
        SendCycle(value);
        EXPECT_EQ(LastPair(kInputPostPreamp0).first, value);
    }
    // Hold 0: the peak stays until a higher one.
    SendCycle(-4000);
    EXPECT_EQ(LastPair(kInputPostPreamp0).second, 5);
}

TEST_F(MeteringRepeaterTest, HoldTimeAndPeakResetClearEveryPeakAttackAndDecayDoNot)
{
    Listen(kInputPostPreamp0);
    Listen(kLastDynamicsPair);
    Listen(0x16E7 + 30);
    SendCycle(-256);
    SendCycle(-256);
    const auto peakAfter = [this](UWORD param) {
        SendCycle(GAIN_OFF);
        return LastPair(param).second;
    };
    SendParameterBytes(mSystem, mRepeater, cRepeater::kAttackParam, {0x90, 0x00});
    SendParameterBytes(mSystem, mRepeater, cRepeater::kDecayParam, {0x70, 0x00});
    EXPECT_EQ(peakAfter(kInputPostPreamp0), -256);
    SendParameterBytes(mSystem, mRepeater, cRepeater::kHoldParam, {0, 25});
    EXPECT_EQ(peakAfter(kInputPostPreamp0), GAIN_OFF);

    SendCycle(-256);
    SendParameterBytes(mSystem, mRepeater, cRepeater::kPeakResetParam, {1});
    for (UWORD param : {kInputPostPreamp0, kLastDynamicsPair, UWORD(0x16E7 + 30)})
        EXPECT_EQ(peakAfter(param), GAIN_OFF) << std::hex << param;
}

TEST_F(MeteringRepeaterTest, PassThroughMetersIgnoreTheBallistics)
{
    Listen(kMonitorMeter23);
    Listen(kFXGroup0Value14);
    Listen(kFXGroup0Value14 + 1);
    Listen(0x17A6 + 159);
    Listen(cRepeater::kRTASummaryParam);
    Listen(cRepeater::kLoudestRTABandParam);
    SetBallistics(cRepeater::kInstantAttack, cRepeater::kInstantDecay, 25);

    std::vector<UBYTE> monitor = FilledBlock(3, -9000);
    // RTA right band 7 is the loudest; the FX group's spare values and the last output are loud.
    const auto put = [&monitor](int value, SWORD level) {
        monitor[2 * value] = UBYTE(UWORD(level) >> 8);
        monitor[2 * value + 1] = UBYTE(level);
    };
    put(63 + 7, -100);
    put(94 + 14, -10);
    put(94 + 15, -10);
    put(222 + 159, -77);
    PostToObject(mSystem, mRepeater, cRepeater::kMonitorRTAFXBlock, monitor);

    EXPECT_EQ(LastPair(kMonitorMeter23), std::make_pair(SWORD(-9000), SWORD(GAIN_OFF)));
    EXPECT_EQ(LastPair(kFXGroup0Value14), std::make_pair(SWORD(0), SWORD(0)));
    EXPECT_EQ(LastPair(kFXGroup0Value14 + 1), std::make_pair(SWORD(0), SWORD(0)));
    EXPECT_EQ(mListener.ReceivedWithMethod(0x17A6 + 159).back().GetDataBufferSWORD(0), -77);
    EXPECT_EQ(mListener.ReceivedWithMethod(cRepeater::kLoudestRTABandParam).back().GetDataBufferUBYTE(0), 7);
    const cKVNetMessage summary = mListener.ReceivedWithMethod(cRepeater::kRTASummaryParam).back();
    ASSERT_EQ(summary.GetLength(), cRepeater::kRTASummaryLength);
    EXPECT_EQ(summary.GetDataBufferSWORD(2 * 7), -100);
    EXPECT_EQ(summary.GetDataBufferSWORD(2 * 8), -9000);
    EXPECT_EQ(summary.GetDataBufferUBYTE(62), 7);
}

TEST_F(MeteringRepeaterTest, PeakIndicatorsAreInformedOnlyWhenTheyChange)
{
    const UWORD input5 = cRepeater::kFirstInputPeakIndicatorParam + 5;
    const UWORD mix0 = cRepeater::kFirstMixPeakIndicatorParam;
    const UWORD fxOut15 = cRepeater::kFirstFXOutputPeakIndicatorParam + 15;
    for (UWORD param : {input5, mix0, fxOut15})
        Listen(param);
    SendCycle(-768);
    SendCycle(-767);
    SendCycle(-767);
    for (UWORD param : {input5, mix0, fxOut15}) {
        const std::vector<cKVNetMessage> received = mListener.ReceivedWithMethod(param);
        ASSERT_EQ(received.size(), 1u) << std::hex << param;
        EXPECT_EQ(received[0].GetDataBufferUBYTE(0), 1);
    }
    // A new link learns the indicator's state.
    cRecordingNetObject late("Test Late Indicator");
    AddListener(mSystem, mRepeater, input5, late, 0x1000, true);
    ASSERT_EQ(late.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(late.ReceivedWithMethod(0x1000)[0].GetDataBufferUBYTE(0), 1);
}

TEST_F(MeteringRepeaterTest, TheSelectedStereoChannelShowsBothLegsAndItsIndicators)
{
    for (UWORD param : {0x1CD1, 0x1CD2, 0x1D96, 0x1D97})
        Listen(param);
    SendParameterBytes(mSystem, mRepeater, cRepeater::kChannelSelectParam, {1, 127, 1});
    SendCycle(-100);
    // Channel 127 has no right leg: the left alone, and no read beyond the last channel.
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1CD1).size(), 1u);
    EXPECT_TRUE(mListener.ReceivedWithMethod(0x1CD2).empty());
    SendParameterBytes(mSystem, mRepeater, cRepeater::kChannelSelectParam, {1, 4, 1});
    SendCycle(-100);
    EXPECT_EQ(LastPair(0x1CD2).second, -100);
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1D96).back().GetDataBufferUBYTE(0), 1);
    // Sent on every pass, changed or not.
    EXPECT_EQ(mListener.ReceivedWithMethod(0x1D97).size(), 2u);
}

TEST_F(MeteringRepeaterTest, ALongQueueShedsTheCycleButForwardsTheRawBlocks)
{
    Listen(kInputPostPreamp0);
    Listen(cRepeater::kInputBlock1);
    Listen(cRepeater::kFirstInputPeakIndicatorParam);
    SendCycle(0);
    mListener.ClearReceived();

    // The queue held beyond the cycle's limit when the cycle starts.
    cKVNetMessage filler;
    filler.mConnectionId = LOCAL_CONNECTION_ID;
    filler.mDestination = mRequester.GetHandle();
    filler.mMethod = 0x1000;
    while (gRegistryRouter->QueuedMessageCount() <= cRepeater::kCycleSheddingQueue)
        SyscallSendMessage(filler);
    for (int block = 0; block < cRepeater::kNumberOfBlocks; ++block) {
        const std::vector<UBYTE> bytes = FilledBlock(block, GAIN_OFF);
        cKVNetMessage message(UWORD(bytes.size()));
        message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = INVALID_HANDLE;
        message.mMethod = UWORD(cRepeater::kInputBlock1 + block);
        mRepeater.EntrypointMessage(message);
    }
    mSystem.DeliverAll();
    EXPECT_TRUE(mListener.ReceivedWithMethod(kInputPostPreamp0).empty());
    EXPECT_EQ(mListener.ReceivedWithMethod(cRepeater::kInputBlock1).size(), 1u);
    // The indicators still follow the stored peaks, which the shed cycle left alone.
    EXPECT_TRUE(mListener.ReceivedWithMethod(cRepeater::kFirstInputPeakIndicatorParam).empty());

    SendCycle(GAIN_OFF);
    EXPECT_EQ(mListener.ReceivedWithMethod(kInputPostPreamp0).size(), 1u);
}

TEST_F(MeteringRepeaterTest, MetersFollowTheirLinksComingAndGoing)
{
    SendCycle(0);
    Listen(kInputPostPreamp0);
    SendCycle(0);
    EXPECT_EQ(mListener.ReceivedWithMethod(kInputPostPreamp0).size(), 1u);

    sInformListEntry entry;
    entry.mConnectionId = LOCAL_CONNECTION_ID;
    entry.mHandle = mListener.GetHandle();
    entry.mDestinationMethod = kInputPostPreamp0;
    entry.mSourceMethod = kInputPostPreamp0;
    cKVNetMessage remove;
    MakeInformListRequest(remove, M_OBJECT_REMOVE_FROM_INFORM_LIST, LOCAL_CONNECTION_ID, mRepeater.GetHandle(),
                          mListener.GetHandle(), entry);
    SyscallSendMessage(remove);
    mSystem.DeliverAll();
    SendCycle(0);
    EXPECT_EQ(mListener.ReceivedWithMethod(kInputPostPreamp0).size(), 1u);

    // A second listener of the same meter, and the first one back: both hear it.
    cRecordingNetObject other("Test Other Meter Listener", 0xE00);
    AddListener(mSystem, mRepeater, kInputPostPreamp0, other, kInputPostPreamp0, false);
    Listen(kInputPostPreamp0);
    SendCycle(0);
    EXPECT_EQ(mListener.ReceivedWithMethod(kInputPostPreamp0).size(), 2u);
    EXPECT_EQ(other.ReceivedWithMethod(kInputPostPreamp0).size(), 1u);
}

TEST_F(MeteringRepeaterTest, ABlockOfTheWrongLengthIsDroppedWhole)
{
    Listen(kInputPostPreamp0);
    Listen(cRepeater::kInputBlock1);
    for (UWORD length : {UWORD(0), UWORD(1279), UWORD(1281)}) {
        std::vector<UBYTE> block = FilledBlock(0, 0);
        block.resize(length);
        PostToObject(mSystem, mRepeater, cRepeater::kInputBlock1, block);
    }
    EXPECT_TRUE(mListener.ReceivedWithMethod(kInputPostPreamp0).empty());
    EXPECT_TRUE(mListener.ReceivedWithMethod(cRepeater::kInputBlock1).empty());
    EXPECT_EQ(mSystem.Log().CountErrors("Metering block 0x1000"), 1);
    SendCycle(0);
    EXPECT_EQ(mListener.ReceivedWithMethod(kInputPostPreamp0).size(), 1u);
}

} // namespace
