#include "TouchScreen/Core/UIExternalDevice.h"

#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One receiver slot of the rack, as a recording object that keeps what the mirror asks of it,
// and the mirror of that slot.
class UIExternalDeviceTest : public ::testing::Test
{
protected:
    UIExternalDeviceTest()
    {
        // The rack's channel count and Quadversity mode, read by the mirror's first links.
        mRack.SetParameter(0x06, 0x0900);
        mRack.SetParameter(0x07, 0x0300);
        cMessagesPollLocker lock;
        mMirror = std::make_unique<cUIExternalDevice>("UI External Device 1", 0);
    }
    ~UIExternalDeviceTest() override
    {
        cMessagesPollLocker lock;
        mMirror.reset();
    }
    void SetUp() override
    {
        Settle();
        mRack.ClearReceived();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    // A value the rack reports, from the rack's own handle.
    void Report(UWORD method, const std::vector<UBYTE>& payload)
    {
        PostToObject(mSystem, *mMirror, method, payload, mRack.GetHandle());
        QCoreApplication::processEvents();
    }
    std::vector<std::vector<UBYTE>> SentToRack(UWORD method) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mRack.ReceivedWithMethod(method))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mRack{"External Device 001", 72};
    std::unique_ptr<cUIExternalDevice> mMirror;
};

TEST_F(UIExternalDeviceTest, TakesTheQuadversityModeFromTheRacksParameterAfterTheChannelCount)
{
    EXPECT_EQ(mMirror->QuadversityMode(), 3);
    EXPECT_EQ(mMirror->objectName(), QStringLiteral("UI External Device 1"));
}

struct sGainStep
{
    UBYTE mCategory;
    SBYTE mGain;
    cUIExternalDevice::eGainDelta mDelta;
    bool mSends;
    SBYTE mSent;
};

TEST_F(UIExternalDeviceTest, StepsTheGainWithinTheFamilysRange)
{
    const sGainStep steps[] = {
        {cUIExternalDevice::DEVICE_CATEGORY_AXT, 0, cUIExternalDevice::GAIN_DELTA_UP, false, 0},
        {cUIExternalDevice::DEVICE_CATEGORY_AXT, -30, cUIExternalDevice::GAIN_DELTA_DOWN, false, 0},
        {cUIExternalDevice::DEVICE_CATEGORY_AXT, -5, cUIExternalDevice::GAIN_DELTA_UP, true, -4},
        {cUIExternalDevice::DEVICE_CATEGORY_AXT, 10, cUIExternalDevice::GAIN_DELTA_UP, true, 0},
        {cUIExternalDevice::DEVICE_CATEGORY_ULXD, 42, cUIExternalDevice::GAIN_DELTA_UP, false, 0},
        {cUIExternalDevice::DEVICE_CATEGORY_ULXD, -18, cUIExternalDevice::GAIN_DELTA_DOWN, false, 0},
        {cUIExternalDevice::DEVICE_CATEGORY_ULXD, 30, cUIExternalDevice::eGainDelta(7), true, 29},
        {cUIExternalDevice::DEVICE_CATEGORY_NONE, 0, cUIExternalDevice::GAIN_DELTA_NONE, false, 0},
    };
    for (const sGainStep& step : steps) {
        SCOPED_TRACE(testing::Message() << "category " << int(step.mCategory) << ", gain " << int(step.mGain));
        Report(cUIExternalDevice::kDeviceCategory, {step.mCategory});
        Report(UWORD(cUIExternalDevice::kGain + 2), {UBYTE(step.mGain)});
        ASSERT_EQ(mMirror->Gain(2), step.mGain);
        mRack.ClearReceived();
        mMirror->PostGainDelta(2, step.mDelta);
        Settle();
        const auto sent = SentToRack(0x1034 + 2);
        ASSERT_EQ(sent.size(), step.mSends ? 1u : 0u);
        if (step.mSends) {
            EXPECT_EQ(SBYTE(sent[0].at(0)), step.mSent);
        }
        // The stored gain follows the rack's report only.
        EXPECT_EQ(mMirror->Gain(2), step.mGain);
    }
}

TEST_F(UIExternalDeviceTest, AnnouncesLocateFromItsOwnRequestAndNotAgainForTheRacksEcho)
{
    QSignalSpy locate(mMirror.get(), &cUIExternalDevice::LocateChanged);
    mMirror->PostLocateOn(true);
    Settle();
    ASSERT_EQ(locate.count(), 1);
    EXPECT_TRUE(locate.at(0).at(0).toBool());
    EXPECT_EQ(SentToRack(0x1003), (std::vector<std::vector<UBYTE>>{{1}}));

    // The rack confirms, then ends the locate by itself.
    Report(cUIExternalDevice::kLocate, {1});
    EXPECT_EQ(locate.count(), 1);
    Report(cUIExternalDevice::kLocate, {0});
    ASSERT_EQ(locate.count(), 2);
    EXPECT_FALSE(locate.at(1).at(0).toBool());
    EXPECT_EQ(SentToRack(0x1003).size(), 1u);
}

TEST_F(UIExternalDeviceTest, ShowsTheFamilyTextUntilTheReceiverHasAName)
{
    QSignalSpy names(mMirror.get(), &cUIExternalDevice::DeviceNameChanged);
    Report(cUIExternalDevice::kDeviceCategory, {cUIExternalDevice::DEVICE_CATEGORY_QLXD});
    EXPECT_EQ(mMirror->DeviceName(), QStringLiteral("QLXD"));
    Report(cUIExternalDevice::kDeviceName, {'S', 't', 'a', 'g', 'e', 0});
    EXPECT_EQ(mMirror->DeviceName(), QStringLiteral("Stage"));
    Report(cUIExternalDevice::kDeviceName, {'S', 't', 'a', 'g', 'e', 0});
    EXPECT_EQ(names.count(), 2);
    Report(cUIExternalDevice::kDeviceCategory, {cUIExternalDevice::DEVICE_CATEGORY_NONE});
    Report(cUIExternalDevice::kDeviceName, {0});
    EXPECT_TRUE(mMirror->DeviceName().isEmpty());
}

TEST_F(UIExternalDeviceTest, SupportsMuteForEveryFamilyButNoneAndQLXD)
{
    for (UBYTE category = 0; category < 8; ++category) {
        mMirror->SetDeviceCategory(category);
        EXPECT_EQ(mMirror->MuteSupported(), category != 0 && category != 4) << int(category);
    }
}

TEST_F(UIExternalDeviceTest, RefusesChannelsAboveThreeAndShortValues)
{
    mMirror->PostMute(4, 1);
    mMirror->PostGainDelta(4, cUIExternalDevice::GAIN_DELTA_UP);
    Settle();
    for (UWORD method = 0x1034; method < 0x103C; ++method)
        EXPECT_TRUE(SentToRack(method).empty());
    EXPECT_EQ(mMirror->Mute(4), 0);
    EXPECT_EQ(mMirror->AudioSource(9).mSourceType, SOURCE_MUTED_CHANNEL);
    EXPECT_EQ(mMirror->RFLevel(4), cUIExternalDevice::kNoRFLevel);
    EXPECT_GE(mSystem.Log().CountErrors("Invalid External Device Channel index: 4"), 2);

    // A level of two bytes where four belong, a source of two bytes: nothing changes.
    Report(UWORD(cUIExternalDevice::kPeakAudioLevel + 1), {0, 5});
    Report(UWORD(cUIExternalDevice::kAudioSource + 1), {1, 0});
    EXPECT_EQ(mMirror->PeakAudioLevel(1), cUIExternalDevice::kNoAudioLevel);
    EXPECT_EQ(mMirror->AudioSource(1), sAudioSource());
    // A text without its terminator reads empty.
    Report(UWORD(cUIExternalDevice::kChannelName + 1), {'A', 'B'});
    EXPECT_TRUE(mMirror->ChannelName(1).isEmpty());
}

// A burst of reports reaches the GUI thread value by value, in the order sent: every change is
// announced, a locate switched on and off again included, and a long name is kept whole.
TEST_F(UIExternalDeviceTest, AnnouncesEveryChangeOfABurstInOrder)
{
    QSignalSpy rf(mMirror.get(), &cUIExternalDevice::RFLevelChanged);
    QSignalSpy source(mMirror.get(), &cUIExternalDevice::AudioSourceChanged);
    QSignalSpy locate(mMirror.get(), &cUIExternalDevice::LocateChanged);
    QSignalSpy name(mMirror.get(), &cUIExternalDevice::ChannelNameChanged);
    for (SWORD level : {-80, -70, -70, -60})
        PostToObject(mSystem, *mMirror, UWORD(cUIExternalDevice::kRFLevel + 3),
                     {UBYTE(UWORD(level) >> 8), UBYTE(level & 0xFF)}, mRack.GetHandle());
    PostToObject(mSystem, *mMirror, UWORD(cUIExternalDevice::kAudioSource + 3), {1, 0, 12}, mRack.GetHandle());
    PostToObject(mSystem, *mMirror, cUIExternalDevice::kLocate, {1}, mRack.GetHandle());
    PostToObject(mSystem, *mMirror, cUIExternalDevice::kLocate, {0}, mRack.GetHandle());
    const std::string longName(100, 'n');
    std::vector<UBYTE> text(longName.begin(), longName.end());
    text.push_back(0);
    PostToObject(mSystem, *mMirror, UWORD(cUIExternalDevice::kChannelName + 2), text, mRack.GetHandle());
    QCoreApplication::processEvents();
    ASSERT_EQ(rf.count(), 3);
    EXPECT_EQ(rf.at(0).at(1).value<SWORD>(), -80);
    EXPECT_EQ(rf.at(1).at(1).value<SWORD>(), -70);
    EXPECT_EQ(rf.at(2).at(1).value<SWORD>(), -60);
    EXPECT_EQ(mMirror->RFLevel(3), -60);
    ASSERT_EQ(source.count(), 1);
    EXPECT_EQ(source.at(0).at(1).value<UBYTE>(), 3);
    EXPECT_EQ(mMirror->AudioSource(3).mSourceType, eAudioSourceType(1));
    EXPECT_EQ(mMirror->AudioSource(3).mSourceNumber, 12);
    ASSERT_EQ(locate.count(), 2);
    EXPECT_TRUE(locate.at(0).at(0).toBool());
    EXPECT_FALSE(locate.at(1).at(0).toBool());
    ASSERT_EQ(name.count(), 1);
    EXPECT_EQ(mMirror->ChannelName(2), QString::fromStdString(longName));
}

TEST_F(UIExternalDeviceTest, TakesReportsOnTheSyscallThreadWhileThePanelsReadAndRequest)
{
    mSystem.StartSyscallThread();
    for (int round = 0; round < 300; ++round) {
        cKVNetMessage report{4};
        report.SetDataBufferSLONG(-round, 0);
        report.mConnectionId = LOCAL_CONNECTION_ID;
        report.mDestination = mMirror->GetHandle();
        report.mSource = mRack.GetHandle();
        report.mMethod = UWORD(cUIExternalDevice::kRMSAudioLevel + round % 4);
        SyscallSendMessage(report);
        mMirror->PostGainDelta(UBYTE(round % 4), cUIExternalDevice::GAIN_DELTA_UP);
        QCoreApplication::processEvents();
        EXPECT_LE(mMirror->RMSAudioLevel(UBYTE(round % 4)), 0);
    }
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    QCoreApplication::processEvents();
    EXPECT_EQ(mMirror->RMSAudioLevel(3), -299);
}

} // namespace
