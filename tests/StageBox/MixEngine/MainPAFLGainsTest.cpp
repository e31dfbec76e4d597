#include "StageBox/Core/MixEngine/MainPAFLGains.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "StageBox/Core/Hardware/DSPM5637x.h"
#include "StageBox/Core/MixEngine/PFLDelayDriver.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using tPayloads = std::vector<std::vector<UBYTE>>;

class MainPAFLGains : public ::testing::Test
{
protected:
    MainPAFLGains() { Build(); }

    void Build()
    {
        mGains.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), 4096, false, true);
        mGains = std::make_unique<cMainPAFLGains>(*mStorage);
    }

    std::vector<UBYTE> Request(UWORD method, const std::vector<UBYTE>& payload)
    {
        mRequester.ClearReceived();
        cKVNetMessage message(UWORD(payload.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mGains->GetHandle();
        message.mSource = mRequester.GetHandle();
        message.mMethod = method;
        if (!payload.empty())
            message.SetDataBufferBytes(payload.data(), int(payload.size()), 0);
        SyscallSendMessage(message);
        mSystem.DeliverAll();
        const auto replies = mRequester.ReceivedWithMethod(M_REPLY_OK);
        return replies.empty() ? std::vector<UBYTE>() : PayloadOf(replies.back());
    }

    std::vector<UBYTE> Sent(UWORD method) const
    {
        const auto messages = mListener.ReceivedWithMethod(method);
        return messages.empty() ? std::vector<UBYTE>() : PayloadOf(messages.back());
    }

    cKVNetTestSystem mSystem{false};
    cTemporaryStorageFile mFile;
    cRecordingNetObject mListener{"Main PAFL Listener", cMainPAFLGains::kNumberOfParameters};
    cRecordingNetObject mRequester{"Main PAFL Requester", 1};
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cMainPAFLGains> mGains;
};

TEST_F(MainPAFLGains, EachGainIsStoredForwardedAndAnsweredByItsMainAndBus)
{
    EXPECT_STREQ(mGains->GetName(), "Main PAFL Gains");
    AddListener(mSystem, *mGains, 0x1077, mListener, 0x1077, false);
    SendParameterBytes(mSystem, *mGains, 0x1077, {0x12, 0x34});
    EXPECT_EQ(mGains->GetRightGain(5, 9), 0x1234);
    EXPECT_EQ(mGains->GetLeftGain(5, 9), 0);
    EXPECT_EQ(mGains->GetRightGain(5, 8), 0);
    EXPECT_EQ(Sent(0x1077), (std::vector<UBYTE>{0x12, 0x34})) << "forwarded unchanged";

    SendParameterBytes(mSystem, *mGains, 0x1000 + 10 * 2 + 3, {0x7A, 0x00});
    EXPECT_EQ(mGains->GetLeftGain(2, 3), 0x7A00);
    mGains->UpdateNewObject(LOCAL_CONNECTION_ID, mListener.GetHandle(), 0x1017, 0x1017);
    mSystem.DeliverAll();
    EXPECT_EQ(Sent(0x1017), (std::vector<UBYTE>{0x7A, 0x00}));

    SendParameterBytes(mSystem, *mGains, 0x1000, {0x7A});
    EXPECT_EQ(mGains->GetLeftGain(0, 0), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("payload length 1, expected 2"), 1);
    EXPECT_EQ(mGains->GetLeftGain(6, 0), 0);
    EXPECT_EQ(mSystem.Log().CountErrors("Main channel 6 or PAFL bus 0 out of range"), 1);
}

TEST_F(MainPAFLGains, TheStatusRecordRoundTripsAndUnknownOrShortRecordsAreRefused)
{
    SendParameterBytes(mSystem, *mGains, 0x1000 + 10 * 1 + 2, {0x80, 0x00});
    SendParameterBytes(mSystem, *mGains, 0x103C + 10 * 1 + 2, {0x7F, 0x00});
    std::vector<UBYTE> record = Request(M_ALL_GET_CURRENT_STORE, {});
    ASSERT_EQ(record.size(), 241u);
    EXPECT_EQ(record[0], 1);
    const int at = 1 + 24 * 2 + 4 * 1;
    EXPECT_EQ(std::vector<UBYTE>(record.begin() + at, record.begin() + at + 4), (std::vector<UBYTE>{0x80, 0, 0x7F, 0}));

    AddListener(mSystem, *mGains, 0x103C + 12, mListener, 0x103C + 12, false);
    SendParameterBytes(mSystem, *mGains, 0x1000 + 12, {0x11, 0x11});
    SendParameterBytes(mSystem, *mGains, 0x103C + 12, {0x22, 0x22});
    Request(M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, record);
    EXPECT_EQ(mGains->GetLeftGain(1, 2), 0x8000);
    EXPECT_EQ(mGains->GetRightGain(1, 2), 0x7F00);
    EXPECT_EQ(Sent(0x103C + 12), (std::vector<UBYTE>{0x7F, 0x00})) << "every gain is sent after a recall";

    record[0] = 2;
    SendParameterBytes(mSystem, *mGains, 0x1000 + 12, {0x11, 0x11});
    Request(M_ALL_SET_CURRENT_STORE, record);
    record[0] = 1;
    record.pop_back();
    Request(M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(mGains->GetLeftGain(1, 2), 0x1111);
    EXPECT_EQ(mSystem.Log().CountErrorsExactly("Version number mismatch"), 1) << "the trace carries no version";
    EXPECT_EQ(mSystem.Log().CountErrors("record refused: 240 bytes, expected 241"), 1);
}

TEST_F(MainPAFLGains, StorageKeepsTheGainsAndAWrongSentinelClearsThemToOff)
{
    SendParameterBytes(mSystem, *mGains, 0x1000 + 10 * 5 + 9, {0x70, 0x00});
    Build();
    EXPECT_EQ(mGains->GetLeftGain(5, 9), 0x7000);

    mGains.reset();
    mStorage.reset();
    QByteArray contents = mFile.Contents();
    ASSERT_GE(contents.size(), 2);
    contents[0] = char(contents[0] ^ 0xFF);
    ASSERT_TRUE(mFile.WriteContents(contents));
    Build();
    for (UBYTE m = 0; m < cMainPAFLGains::kNumberOfMainChannels; ++m) {
        for (UBYTE p = 0; p < cMainPAFLGains::kNumberOfPAFLBuses; ++p) {
            EXPECT_EQ(mGains->GetLeftGain(m, p), 0);
            EXPECT_EQ(mGains->GetRightGain(m, p), 0);
        }
    }
}

TEST(PFLDelayDriver, TheDelayIsSplitOverTwoLinesAndTheMuteWritesItsCoefficient)
{
    cKVNetTestSystem system(false);
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage(file.Path(), 4096, false, true);
    cDSPM5637x dsp;
    cPFLDelayDriver left(0, 0, &dsp, storage);
    cPFLDelayDriver right(0, 1, &dsp, storage);
    EXPECT_EQ(right.GetSecondLine(), 3);
    struct sCase
    {
        UWORD mSamples;
        ULONG mFirst;
        ULONG mSecond;
    };
    for (const sCase& c : std::vector<sCase>{{0, 1, 1}, {8190, 8191, 1}, {8191, 8191, 2}, {16380, 8191, 8191}}) {
        SCOPED_TRACE(c.mSamples);
        right.SetDelay(c.mSamples);
        EXPECT_EQ(dsp.GetLastXMemWord(0x1051), c.mFirst);
        EXPECT_EQ(dsp.GetLastXMemWord(0x1053), c.mSecond);
    }
    left.MuteDelay(-16384);
    EXPECT_EQ(dsp.GetLastYMemWord(0x8AA), 5292u);
    left.UnMuteDelay();
    EXPECT_EQ(dsp.GetLastYMemWord(0x8AA), 0x7FFFFFu);
    EXPECT_FALSE(dsp.GetLastYMemWord(0x8AB).has_value());

    cPFLDelayDriver idle(1, 0, nullptr, storage);
    idle.SetDelay(100);
    idle.MuteDelay(0);
    idle.UnMuteDelay();
    EXPECT_EQ(system.Log().ErrorCount(), 0) << "without a DSP core nothing is written";
}

} // namespace
