#include "TouchScreen/Core/USBAudioTouchScreenNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "TouchScreen/Forms/Setup/Audio/USBAudioManagerForm.h"
#include "TouchScreen/Core/Common/TouchScreenLooks.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using cTransport = cUSBAudioTouchScreenNetObject;
using tBytes = std::vector<UBYTE>;

tBytes ULONGBytes(ULONG value)
{
    return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
}

// File information: length and time base in samples, a 48 kHz 24-bit file, folder and index.
tBytes FileInformation(ULONG length, ULONG timeBase, UBYTE folder, UWORD index)
{
    tBytes bytes = ULONGBytes(length);
    for (const tBytes& part : {ULONGBytes(timeBase), ULONGBytes(48000), tBytes{0, 24, 0, 0, folder}})
        bytes.insert(bytes.end(), part.begin(), part.end());
    bytes.insert(bytes.end(), {UBYTE(index >> 8), UBYTE(index)});
    return bytes;
}

// The widget tests' set-up in the touch screen's looks, which the USB audio form draws in.
class cUSBAudioFormLooksTest : public cWidgetTest
{
protected:
    cUILooks::sOptions Looks() const override { return TouchScreenLooks(); }
};

// The USB audio form and its transport object against a surface object that records what it is
// sent and reports what the test says.
class USBAudioTransportTest : public cUSBAudioFormLooksTest
{
protected:
    void SetUp() override
    {
        cUSBAudioFormLooksTest::SetUp();
        mRecord = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr);
        mForm = std::make_unique<cUSBAudioManagerForm>(cControlData(mRecord), nullptr);
        mTransport = mForm->Transport();
        Settle();
    }
    void TearDown() override
    {
        mForm.reset();
        cControlData(mRecord).DestroyControlData();
        cUSBAudioFormLooksTest::TearDown();
    }
    void Settle()
    {
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    void Report(UWORD param, const tBytes& bytes)
    {
        cKVNetMessage message = MessageWithPayload(bytes);
        mSurface.Publish(param, message);
        Settle();
    }
    void ReportState(eUSBAudioState state) { Report(cTransport::kStateParam, {state}); }
    void Ticks(int count)
    {
        for (int tick = 0; tick < count; ++tick)
            mTransport->ActionTick();
        Settle();
    }
    std::vector<tBytes> Sent(UWORD param) const
    {
        std::vector<tBytes> sent;
        for (const cKVNetMessage& message : mSurface.ReceivedWithMethod(param))
            sent.push_back(PayloadOf(message));
        return sent;
    }
    // What the form does when one of its transport buttons is pressed.
    void Press(void (cTransport::*press)())
    {
        mForm->DisableTransportControls();
        (mTransport->*press)();
        Settle();
    }

    cKVNetTestSystem mSystem;
    cManagerStandIn mSurface{cTransport::kSurfaceObjectName, cTransport::kNumberOfParameters};
    cControlData::cControlDataInternal* mRecord = nullptr;
    std::unique_ptr<cUSBAudioManagerForm> mForm;
    cTransport* mTransport = nullptr;
};

TEST_F(USBAudioTransportTest, ControlsComeBackWithTheExpectedStateOrAfterTheUnlockTicks)
{
    ReportState(USB_AUDIO_STOPPED);
    Press(&cTransport::PlayPauseButtonPressed);
    EXPECT_EQ(Sent(cTransport::kTransportParam), (std::vector<tBytes>{{cTransport::TRANSPORT_PLAY}}));
    EXPECT_EQ(mTransport->GetExpectedState(), USB_AUDIO_PLAYING);
    ReportState(USB_AUDIO_PLAYING);
    EXPECT_EQ(mForm->StatusText(), "Playing");
    EXPECT_TRUE(mForm->AreControlsEnabled());

    // Pause answered by another state: locked until 100 ticks after the last report.
    Press(&cTransport::PlayPauseButtonPressed);
    EXPECT_EQ(Sent(cTransport::kTransportParam).back(), tBytes{cTransport::TRANSPORT_PAUSE});
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_EQ(mForm->StatusText(), "Stopped");
    EXPECT_FALSE(mForm->AreControlsEnabled());
    Ticks(60);
    ReportState(USB_AUDIO_STOPPED);
    Ticks(99);
    EXPECT_FALSE(mForm->AreControlsEnabled());
    Ticks(1);
    EXPECT_TRUE(mForm->AreControlsEnabled());
}

TEST_F(USBAudioTransportTest, WithoutItsFormAStateIsTracedAndNoUnlockIsCounted)
{
    cRecordingEventLogger log;
    cTransport orphan(nullptr, "Orphan USB Transport");
    QSignalSpy shows(&orphan, &cTransport::ShowStateSignal);
    QSignalSpy unlocks(&orphan, &cTransport::ForceUnlockControls);
    orphan.ProcessAudioState(USB_AUDIO_STOPPED);
    EXPECT_EQ(orphan.GetCurrentState(), USB_AUDIO_STOPPED);
    EXPECT_EQ(log.CountErrors("USB Audio Form is NULL"), 1);
    for (int tick = 0; tick <= cTransport::kUnlockTicks; ++tick)
        orphan.ActionTick();
    EXPECT_EQ(shows.count(), 0);
    EXPECT_EQ(unlocks.count(), 0);
}

TEST_F(USBAudioTransportTest, StopWhileStoppedSendsNothingButLoadsTheSelectionOnTheNextStop)
{
    mTransport->SetPlaybackMode(PLAY_ALL_MODE);
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_TRUE(Sent(cTransport::kLoadTrackParam).empty());
    mTransport->SelectedItemChanged(3, USB_AUDIO_PLAY_FOLDER, false);
    Press(&cTransport::StopButtonPressed);
    EXPECT_TRUE(Sent(cTransport::kTransportParam).empty());
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_EQ(Sent(cTransport::kLoadTrackParam), (std::vector<tBytes>{{0, 0, 3}}));
    EXPECT_EQ(Sent(cTransport::kSetPlaybackModeParam), (std::vector<tBytes>{{PLAY_ALL_MODE}}));

    // Once loaded, selecting it again shows the stopped view unlocked.
    Report(cTransport::kFileInformationParam, FileInformation(96000 * 5, 96000, 0, 3));
    mForm->DisableTransportControls();
    mTransport->SelectedItemChanged(3, USB_AUDIO_PLAY_FOLDER, false);
    EXPECT_TRUE(mForm->AreControlsEnabled());
    EXPECT_EQ(mForm->TotalTrackTime(), 5);
}

TEST_F(USBAudioTransportTest, OnlyTheLastOfQuickSelectionsIsLoaded)
{
    ReportState(USB_AUDIO_STOPPED);
    mTransport->SelectedItemChanged(1, USB_AUDIO_PLAY_FOLDER, false);
    Ticks(10);
    mTransport->SelectedItemChanged(2, USB_AUDIO_RECORD_FOLDER, false);
    Ticks(10);
    mTransport->SelectedItemChanged(0x0104, USB_AUDIO_PLAY_FOLDER, false);
    Ticks(19);
    EXPECT_TRUE(Sent(cTransport::kLoadTrackParam).empty());
    Ticks(1);
    EXPECT_EQ(Sent(cTransport::kLoadTrackParam), (std::vector<tBytes>{{0, 1, 4}}));
}

TEST_F(USBAudioTransportTest, SkippingDuringPlaybackStopsLoadsAndPlaysTheNextFile)
{
    Report(cTransport::kFileInformationParam, FileInformation(96000, 96000, 0, 0));
    mTransport->SelectedItemChanged(0, USB_AUDIO_PLAY_FOLDER, false);
    ReportState(USB_AUDIO_PLAYING);
    mTransport->SelectedItemChanged(1, USB_AUDIO_PLAY_FOLDER, true);
    Ticks(20);
    EXPECT_EQ(Sent(cTransport::kTransportParam), (std::vector<tBytes>{{cTransport::TRANSPORT_STOP}}));
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_EQ(Sent(cTransport::kLoadTrackParam), (std::vector<tBytes>{{0, 0, 1}}));
    Report(cTransport::kFileInformationParam, FileInformation(96000, 96000, 0, 1));
    ReportState(USB_AUDIO_STOPPED);
    EXPECT_EQ(Sent(cTransport::kTransportParam).back(), tBytes{cTransport::TRANSPORT_PLAY});
    ReportState(USB_AUDIO_PLAYING);
    EXPECT_TRUE(mForm->AreControlsEnabled());
}

TEST_F(USBAudioTransportTest, SeeksOnlyWhilePlayingOrPausedWithinTheTrack)
{
    Report(cTransport::kFileInformationParam, FileInformation(960000, 96000, 0, 0));
    ReportState(USB_AUDIO_STOPPED);
    mTransport->PlaybackSeekSliderMoved(0.5f);
    Settle();
    EXPECT_TRUE(Sent(cTransport::kSeekParam).empty());

    ReportState(USB_AUDIO_PAUSED);
    for (float position : {1.2f, 0.25f, -3.0f})
        mTransport->PlaybackSeekSliderMoved(position);
    Settle();
    EXPECT_EQ(Sent(cTransport::kSeekParam),
              (std::vector<tBytes>{ULONGBytes(960000), ULONGBytes(240000), ULONGBytes(0)}));

    // The longest track a file can report seeks to its last sample, not past it.
    Report(cTransport::kFileInformationParam, FileInformation(0xFFFFFFFF, 96000, 0, 0));
    mTransport->PlaybackSeekSliderMoved(1.0f);
    Settle();
    EXPECT_EQ(Sent(cTransport::kSeekParam).back(), ULONGBytes(0xFFFFFFFF));
}

TEST_F(USBAudioTransportTest, ReportsReachTheFormAndRatesOfZeroAreRefused)
{
    Report(cTransport::kPlayListItemParam, {'K', 'i', 'c', 'k', 0});
    Report(cTransport::kRecListItemParam, {'R', 'e', 'c', '1', 0});
    EXPECT_EQ(mForm->PlayList(), QStringList{"Kick"});
    EXPECT_EQ(mForm->RecordList(), QStringList{"Rec1"});
    EXPECT_EQ(mTransport->GetPlayListCount(), 1);

    cRecordingEventLogger traces;
    Report(cTransport::kFileInformationParam, FileInformation(96000 * 9, 0, 0, 0));
    EXPECT_TRUE(traces.HasError("time base of 0 refused"));
    EXPECT_EQ(mForm->TotalTrackTime(), 0);
    Report(cTransport::kPlaybackPositionParam, ULONGBytes(96000 * 3));
    EXPECT_EQ(mForm->TimeElapsed(), 3);
    // No track length yet: the slider stays at the start rather than dividing by 0.
    EXPECT_EQ(mForm->SeekPosition(), 0.0f);

    tBytes armed = ULONGBytes(48000 * 600);
    for (const tBytes& part : {ULONGBytes(0), tBytes{'T', 0}})
        armed.insert(armed.end(), part.begin(), part.end());
    Report(cTransport::kRecordArmedParam, armed);
    EXPECT_TRUE(traces.HasError("record rate of 0 refused"));
    EXPECT_EQ(mForm->TimeRemaining(), 0);
    armed = ULONGBytes(48000 * 600);
    for (const tBytes& part : {ULONGBytes(48000), tBytes{'T', 0}})
        armed.insert(armed.end(), part.begin(), part.end());
    Report(cTransport::kRecordArmedParam, armed);
    EXPECT_EQ(mForm->TimeRemaining(), 600);
    Report(cTransport::kRecordedSamplesParam, ULONGBytes(48000 * 3));
    EXPECT_EQ(mForm->TimeRemaining(), 600);
    Report(cTransport::kRecordedSamplesParam, ULONGBytes(48000 * 10));
    EXPECT_EQ(mForm->TimeElapsed(), 10);
    EXPECT_EQ(mForm->TimeRemaining(), 590);

    Report(cTransport::kKeyFullParam, {1});
    EXPECT_TRUE(mForm->IsDiskFull());
    for (UWORD param : {cTransport::kStateParam, cTransport::kFileInformationParam, cTransport::kPlaybackPositionParam})
        Report(param, {});
    Report(cTransport::kPlayListItemParam, {'N', 'o'});
    EXPECT_EQ(mForm->PlayList(), QStringList{"Kick"});
    EXPECT_TRUE(traces.HasError("Unterminated USB audio file name refused"));

    // Formatting empties the lists and forgets the counts and the selection.
    ReportState(USB_AUDIO_FORMATTING);
    EXPECT_EQ(mTransport->GetPlayListCount(), 0);
    EXPECT_TRUE(mForm->PlayList().isEmpty());
}

// Posts a report to the object without delivering it: for a running syscall thread.
void Post(const cNetObject& object, UWORD method, const tBytes& payload)
{
    cKVNetMessage message = MessageWithPayload(payload);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = object.GetHandle();
    message.mSource = INVALID_HANDLE;
    message.mMethod = method;
    SyscallSendMessage(message);
}

using USBAudioTransportThreadsTest = cUSBAudioFormLooksTest;

// Reports and ticks on the syscall and tick threads while the GUI thread presses buttons.
TEST_F(USBAudioTransportThreadsTest, ReportsArriveWhileButtonsArePressed)
{
    cKVNetTestSystem system;
    cManagerStandIn surface(cTransport::kSurfaceObjectName, cTransport::kNumberOfParameters);
    auto* record = new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                          TOUCH_SCREEN_UNIFIED, nullptr);
    auto form = std::make_unique<cUSBAudioManagerForm>(cControlData(record), nullptr);
    cTransport* transport = form->Transport();
    system.DeliverAll();
    system.StartSyscallThread();
    system.StartActionTicks();

    std::atomic<bool> done{false};
    std::thread reports([&] {
        const eUSBAudioState states[] = {USB_AUDIO_STOPPED, USB_AUDIO_PLAYING, USB_AUDIO_PAUSED, USB_AUDIO_RECORD_ARMED};
        for (int n = 0; n < 400; ++n) {
            Post(*transport, cTransport::kStateParam, {states[n % 4]});
            Post(*transport, cTransport::kFileInformationParam,
                         FileInformation(96000 * ULONG(n + 1), 96000, 0, UWORD(n % 3)));
            Post(*transport, cTransport::kPlaybackPositionParam, ULONGBytes(ULONG(n) * 4800));
            std::this_thread::yield();
        }
        done = true;
    });
    int presses = 0;
    while (!done) {
        transport->PlayPauseButtonPressed();
        transport->SelectedItemChanged(UWORD(presses % 3), USB_AUDIO_PLAY_FOLDER, presses % 2 == 0);
        transport->PlaybackSeekSliderMoved(0.5f);
        transport->StopButtonPressed();
        QCoreApplication::processEvents();
        ++presses;
    }
    reports.join();
    ASSERT_TRUE(system.WaitUntilIdle());
    system.StopThreads();
    QCoreApplication::processEvents();
    EXPECT_GT(form->StateOperations(), 0);
    EXPECT_GT(presses, 0);
    form.reset();
    cControlData(record).DestroyControlData();
}

} // namespace
