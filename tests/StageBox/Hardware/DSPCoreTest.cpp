#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/Hardware/DSPManager.h"
#include "StageBox/Core/Hardware/DspDiagnosticManager.h"
#include "StageBox/Core/Hardware/USBDriverDSP.h"
#include "tests/support/RecordingUSBDevice.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

std::vector<UBYTE> LowFirst(ULONG value)
{
    return {UBYTE(value), UBYTE(value >> 8), UBYTE(value >> 16), UBYTE(value >> 24)};
}

TEST(DSPCore, WritesAreRangeCheckedAndReadsAnswerZeroWithoutADevice)
{
    cKVNetTestSystem system;
    cDSPM5637x core;
    core.WriteULONGXMem(0xFFFF, 7);
    core.WriteULONGXMem(0x10000, 8);
    core.WriteULONGPMem(0x10000, 8);
    core.WriteULONGPMem(12, 0xABCDEF);
    EXPECT_EQ(system.Log().CountErrors("XMem - Address out-of-range, 10000"), 1);
    EXPECT_EQ(system.Log().CountErrors("PMem - Address out-of-range, 10000"), 1);
    EXPECT_EQ(core.GetXMemWrites(), (std::vector<cDSPM5637x::sMemoryWrite>{{0xFFFF, 7}}));

    EXPECT_EQ(core.ReadULONGXMem(0xFFFF), 0u) << "no chip answers: the last result stays 0";
    EXPECT_EQ(core.ReadULONGPMem(12), 0u);
    EXPECT_EQ(core.GetLastPMemWord(12), 0xABCDEFu) << "the write itself is kept";
    EXPECT_EQ(core.GetChip().GetNumberOfPendingEntries(0), 0) << "the editor drains every entry";
    // More writes than a ring holds: none is refused, the last of them is what the core holds.
    for (ULONG n = 0; n < 2 * cUSBDriverDSP::kRingEntries; ++n)
        core.WriteULONGYMem(0x1000 + n % 0x100, n);
    EXPECT_EQ(core.GetLastYMemWord(0x10FF), 2 * cUSBDriverDSP::kRingEntries - 1u);
    EXPECT_EQ(system.Log().CountErrors("DSP command ring full"), 0);

    const ULONG table[] = {1, 2, 3};
    core.LoadYMemConst(table, 0xFFFE, 3);
    EXPECT_EQ(core.GetLastYMemWord(0xFFFF), 2u);
    EXPECT_EQ(system.Log().CountErrors("YMem - Address out-of-range, 10000"), 1) << "only the word past the end";

    core.GetChip().SetOffline(true);
    core.WriteULONGYMem(5, 5);
    EXPECT_FALSE(core.GetLastYMemWord(5).has_value()) << "offline writes are dropped";
    core.GetChip().SetOffline(false);
    core.WriteULONGYMem(5, 5);
    EXPECT_EQ(core.GetLastYMemWord(5), 5u);
}

class DSPFramesTest : public ::testing::Test
{
protected:
    DSPFramesTest() { mUSB.SetDevice(&mDevice); }

    cKVNetTestSystem mSystem;
    cUSBManager mUSB;
    cRecordingUSBDevice mDevice;
    cUSBDriverDSP mChip{mUSB, 99};
    cDSPM5637x mCore0{&mChip, 0};
    cDSPM5637x mCore1{&mChip, 1};
};

TEST_F(DSPFramesTest, OneFrameCarriesTheNextEntryOfEachRing)
{
    mCore0.WriteULONGXMem(0x1234, 0x00ABCDEF);
    mCore1.WriteULONGYMem(0x0010, 0x7FFFFF);
    mCore0.WriteULONGPMem(3, 9);
    EXPECT_TRUE(mDevice.mFrames.empty()) << "writes only queue";
    mUSB.USBStart();

    ASSERT_EQ(mDevice.mFrames.size(), 2u);
    std::vector<UBYTE> expected{0x00, 26, 0x02, 0, 0, 0, 16, 99, 0x41, 0};
    for (ULONG word : {0x501234u, 0x00ABCDEFu, 0x100010u, 0x7FFFFFu}) {
        const std::vector<UBYTE> bytes = LowFirst(word);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
    }
    EXPECT_EQ(mDevice.mFrames[0], expected);
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mFrames[1].begin() + 18, mDevice.mFrames[1].end()), std::vector<UBYTE>(8, 0))
        << "an empty ring sends eight zero bytes";
    EXPECT_EQ(mDevice.mReads, 0) << "a frame of writes only expects no answer";
}

TEST_F(DSPFramesTest, AReadTakesItsAnswerAndAShortAnswerIsRefused)
{
    std::vector<UBYTE> answer = LowFirst(57);
    const std::vector<UBYTE> second = LowFirst(0x11223344);
    answer.insert(answer.end(), second.begin(), second.end());
    mDevice.mAnswers.push_back(answer);
    EXPECT_EQ(mCore0.ReadULONGXMem(92), 57u);
    ASSERT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_EQ(mDevice.mFrames[0][8], 0x40) << "the frame carries a read";
    EXPECT_EQ(std::vector<UBYTE>(mDevice.mFrames[0].begin() + 10, mDevice.mFrames[0].begin() + 14), LowFirst(0x70005C));

    mDevice.mAnswers.push_back({1, 2, 3});
    EXPECT_EQ(mCore0.ReadULONGXMem(92), 57u) << "the short answer changed nothing";
    EXPECT_EQ(mSystem.Log().CountErrors("Short answer, 3 of 8 bytes"), 1);
    EXPECT_EQ(mChip.GetNumberOfPendingEntries(0), 0) << "the sent entry is gone all the same";
    EXPECT_EQ(mChip.GetDSPData(2), 0u);
}

TEST_F(DSPFramesTest, AnOfflineChipDrainsWhatItHoldsBeforeTheManagerSkipsIt)
{
    mCore0.WriteULONGXMem(1, 1);
    mUSB.SetHardwareOffline(true);
    mCore0.WriteULONGXMem(2, 2);
    EXPECT_FALSE(mChip.IsOffline()) << "still served while entries wait";
    mUSB.USBStart();
    EXPECT_EQ(mDevice.mFrames.size(), 1u);
    EXPECT_TRUE(mChip.IsOffline());
    mUSB.SetHardwareOffline(false);
    EXPECT_FALSE(mChip.IsOffline());
    EXPECT_TRUE(mChip.IsOnline());
}

TEST_F(DSPFramesTest, WritersAndTheTransactionLoopShareTheLocksInOneOrder)
{
    // A writer that finds its ring full runs the loop itself, while the loop's own thread serves
    // the chip: both take the manager's lock before the chip's, so neither waits on the other.
    std::atomic<bool> writing{true};
    std::thread loop([&] {
        while (writing)
            mUSB.USBStart();
    });
    for (ULONG n = 0; n < 3 * cUSBDriverDSP::kRingEntries; ++n)
        mCore1.WriteULONGYMem(n & 0xFFFF, n);
    writing = false;
    loop.join();
    mUSB.USBStart();
    EXPECT_EQ(mDevice.mFrames.size(), 3u * cUSBDriverDSP::kRingEntries);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0) << "no word was refused";
}

TEST(DSPManager, TheStartUpWordsReachEveryCore)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cDSPManager manager(usb);
    EXPECT_EQ(manager.GetStatus(), 0);
    ASSERT_NE(manager.GetDiagnosticManager(), nullptr);
    // The manager drives the unit's USB manager, whose table holds the five chips and not it.
    EXPECT_EQ(&manager.GetUSBManager(), &usb);
    ASSERT_EQ(usb.GetNumberOfDrivers(), 5);
    for (int place = 0; place < usb.GetNumberOfDrivers(); ++place)
        EXPECT_NE(usb.GetDriver(place), static_cast<cUSBDriverBase*>(&manager));
    for (UBYTE n = 0; n < 2; ++n) {
        cDSPM5637x& core = *manager.GetMonitorDSP(n);
        EXPECT_EQ(core.GetLastYMemWord(300), 0x555555u);
        EXPECT_EQ(core.GetLastXMemWord(127), 0u) << "the X constants table";
        EXPECT_EQ(core.GetLastYMemWord(138), 0u) << "the Y constants table from 11";
        EXPECT_EQ(core.GetLastYMemWord(2218), 0x7FFFFFu);
        EXPECT_EQ(core.GetLastXMemWord(4179), 1u);
        EXPECT_EQ(core.GetLastXMemWord(4168), n == 0 ? 0x2000u : 0x30000u);
        EXPECT_EQ(core.GetLastXMemWord(4171), n == 0 ? 0x4000u : 0x36000u);
    }
    for (UBYTE n = 0; n < 8; ++n) {
        cDSPM5637x& core = *manager.GetFxDSP(n);
        EXPECT_EQ(core.GetLastYMemWord(300), 0x555555u);
        EXPECT_EQ(core.GetLastXMemWord(512), 3u);
        EXPECT_EQ(core.GetLastXMemWord(513), n % 2 == 0 ? 112u : 120u);
        EXPECT_EQ(core.GetLastXMemWord(73), 0x2000u);
        EXPECT_EQ(core.GetLastXMemWord(86), 0x8000u);
        EXPECT_FALSE(core.GetLastYMemWord(0x800).has_value()) << "the analyser runs on monitor core 0 only";
    }
    cDSPM5637x& analyser = *manager.GetMonitorDSP(0);
    // Band 0 from (b0, a1, a2) = (0.000451175, 1.9990908, -0.999097651), each x 0.5 x 2^23.
    EXPECT_EQ(analyser.GetLastYMemWord(0x800), ULONG(SLONG(-0.999097651 * 4194304.0)));
    EXPECT_EQ(analyser.GetLastYMemWord(0x801), ULONG(SLONG(1.9990908 * 4194304.0)));
    EXPECT_EQ(analyser.GetLastYMemWord(0x802), ULONG(SLONG(-0.000451175 * 4194304.0)));
    EXPECT_EQ(analyser.GetLastYMemWord(0x803), 0u);
    EXPECT_EQ(analyser.GetLastYMemWord(0x800 + 5 * 30 + 1), ULONG(SLONG(-1.197433104 * 4194304.0)));
    // Band 31 sits at 2203, where the fifteen words written after the bands take its place.
    EXPECT_EQ(analyser.GetLastYMemWord(0x800 + 5 * 15 + 4), ULONG(SLONG(0.014020017 * 4194304.0)));
    EXPECT_EQ(analyser.GetLastYMemWord(2203), 0xFF933DA4u);
    EXPECT_EQ(analyser.GetLastYMemWord(2217), 2017775u);
    EXPECT_FALSE(manager.GetMonitorDSP(1)->GetLastYMemWord(2203).has_value());
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

TEST(DSPManager, AskingToDelayTheQueueHoldsNoWordBack)
{
    cKVNetTestSystem system;
    cUSBManager usb;
    cDSPManager manager(usb);
    cDSPM5637x& core = *manager.GetFxDSP(3);
    manager.DelayQueueTransaction(DSP_QUEUE_HOLD);
    core.WriteULONGXMem(600, 0x123456);
    EXPECT_EQ(core.GetLastXMemWord(600), 0x123456u);
    EXPECT_EQ(core.GetChip().GetNumberOfPendingEntries(1), 0);
    manager.DelayQueueTransaction(DSP_QUEUE_RELEASE);
    EXPECT_EQ(core.GetLastXMemWord(600), 0x123456u);
    EXPECT_EQ(system.Log().ErrorCount(), 0);
}

struct sSelfTestCase
{
    const char* mName;
    int mPassingCores;
    SLONG mStatus;
    const char* mTrace;
};

TEST(DSPManager, AWrongSelfTestWordStopsTheBuildAtThatCore)
{
    const sSelfTestCase cases[] = {{"every core answers 57", 10, 0, nullptr},
                                   {"monitor core 1 fails", 1, 13, "Monitor DSP number 1 failed"},
                                   {"FX core 5 fails", 7, 13, "FX DSP number 5 failed"}};
    for (const sSelfTestCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cKVNetTestSystem system;
        cUSBManager usb;
        cRecordingUSBDevice device;
        usb.SetDevice(&device);
        std::vector<UBYTE> pass = LowFirst(57);
        const std::vector<UBYTE> again = pass;
        pass.insert(pass.end(), again.begin(), again.end());
        for (int core = 0; core < c.mPassingCores; ++core)
            device.mAnswers.push_back(pass);
        device.mDefaultAnswer = std::vector<UBYTE>(8, 0);
        cDSPManager manager(usb, 0);
        EXPECT_EQ(manager.GetStatus(), c.mStatus);
        EXPECT_EQ(manager.GetDiagnosticManager() != nullptr, c.mStatus == 0);
        if (c.mTrace != nullptr) {
            EXPECT_EQ(system.Log().CountErrors(c.mTrace), 1);
        }
        // The program load: two set-up frames and 4096 words, one frame each, before any core.
        ASSERT_GT(device.mFrames.size(), 4098u);
        std::vector<UBYTE> first{0x00, 50, 0x02, 0, 0, 0, 40, 96, 0x41, 0};
        for (int n = 0; n < 10; ++n) {
            const std::vector<UBYTE> word = LowFirst(0x800);
            first.insert(first.end(), word.begin(), word.end());
        }
        EXPECT_EQ(device.mFrames[0], first);
        EXPECT_EQ(device.mFrames[1][10], 0);
        EXPECT_EQ(device.mFrames[4098][7], 97) << "then the monitor chip's start-up words";
        EXPECT_EQ(device.mFlushes, 1);
    }
}

class DspDiagnosticManagerTest : public ::testing::Test
{
protected:
    // Sends a request from the peer and answers what the peer received in return.
    std::vector<cKVNetMessage> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        mPeer.ClearReceived();
        cKVNetMessage message(UWORD(payload.size()));
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mManager.GetDiagnosticManager()->GetHandle();
        message.mSource = mPeer.GetHandle();
        message.mMethod = method;
        SyscallSendMessage(message);
        mSystem.DeliverAll();
        return mPeer.Received();
    }

    cKVNetTestSystem mSystem;
    cUSBManager mUSB;
    cDSPManager mManager{mUSB};
    cRecordingNetObject mPeer{"Diagnostic peer"};
};

TEST_F(DspDiagnosticManagerTest, ReadsAndWritesAnyCoresMemory)
{
    EXPECT_EQ(std::string(mManager.GetDiagnosticManager()->GetName()), "DSP Diagnostic Manager");
    EXPECT_TRUE(Request(0x101, {2, 2, 0x01, 0x00, 0x00, 0x02, 0x12, 0x34, 0x56, 0x78}).empty()) << "a set has no reply";
    EXPECT_EQ(mManager.GetFxDSP(0)->GetLastYMemWord(0x101), 0x12345678u);

    const std::vector<cKVNetMessage> replies = Request(0x100, {2, 2, 0x01, 0x00, 0x00, 0x03});
    ASSERT_EQ(replies.size(), 1u);
    const cKVNetMessage& reply = replies[0];
    EXPECT_EQ(reply.mMethod, M_REPLY_OK);
    ASSERT_EQ(reply.GetLength(), 16);
    EXPECT_EQ(reply.GetDataBufferUWORD(0), 0x100);
    EXPECT_EQ(reply.GetDataBufferUWORD(2), 3);
    for (UWORD offset : {4, 8, 12})
        EXPECT_EQ(reply.GetDataBufferULONG(offset), 0u) << "no chip answers in the editor";

    const std::vector<cKVNetMessage> unknownMemory = Request(0x100, {1, 7, 0x01, 0x2C, 0x00, 0x01});
    ASSERT_EQ(unknownMemory.size(), 1u);
    EXPECT_EQ(unknownMemory[0].GetDataBufferULONG(4), 0u) << "Y 300 holds 0x555555, but memory 7 reads nothing";
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(DspDiagnosticManagerTest, RefusesWhatWouldNotFitOneReplyOrTheAddressSpace)
{
    struct sCase
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
        bool mFailReply;
    };
    const sCase cases[] = {
        {0x100, {10, 1, 0, 0, 0, 1}, "DSP number out-of-range, DSP Number = 10", false},
        {0x100, {0, 1, 0, 0, 0}, "payload length 5", false},
        {0x101, {0, 1, 0, 0, 0, 1, 0, 0, 0}, "payload length 9", false},
        {0x100, {0, 1, 0xFF, 0xFF, 0, 2}, "range past the memory", false},
        {0x101, {0, 1, 0xFF, 0x00, 0x01, 0x01, 0, 0, 0, 1}, "range past the memory", false},
        {0x100, {0, 1, 0, 0, 0x3F, 0xFF}, "words do not fit one reply", true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mTrace);
        const int before = mSystem.Log().CountErrors(c.mTrace);
        const std::vector<cKVNetMessage> replies = Request(c.mMethod, c.mPayload);
        EXPECT_EQ(mSystem.Log().CountErrors(c.mTrace), before + 1);
        ASSERT_EQ(replies.size(), c.mFailReply ? 1u : 0u);
        if (c.mFailReply) {
            EXPECT_EQ(replies[0].mMethod, M_REPLY_FAIL);
        }
    }
    EXPECT_FALSE(mManager.GetMonitorDSP(0)->GetLastXMemWord(0xFF00 + 0x100).has_value());
    const std::vector<cKVNetMessage> largest = Request(0x100, {0, 1, 0, 0, 0x3F, 0xFE});
    ASSERT_EQ(largest.size(), 1u);
    EXPECT_EQ(largest[0].GetLength(), 4 + 4 * 0x3FFE) << "the largest reply that fits";
}

} // namespace
