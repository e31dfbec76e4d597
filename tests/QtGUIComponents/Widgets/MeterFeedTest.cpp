// Meters fed the way the running system feeds them: a real meter object and its display driver,
// values delivered by the syscall thread while the GUI thread paints, resizes and deletes.

#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/Syscall.h"
#include "MeterTestDriver.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "WidgetTestDoubles.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace {

// Posts a value for the meter object's ballistics parameter without delivering it.
void PostMeterLevel(UWORD handle, SWORD level)
{
    cKVNetMessage message(3);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = handle;
    message.mSource = INVALID_HANDLE;
    message.mMethod = cMeterNet::kLevelParameter;
    message.SetDataBufferUBYTE(UBYTE(UWORD(level) >> 8), 0);
    message.SetDataBufferUBYTE(UBYTE(level & 0xFF), 1);
    message.SetDataBufferUBYTE(0, 2);
    SyscallSendMessage(message);
}

class MeterFeedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mFonts.clear();
        mLooks = std::make_unique<cUILooks>(looks);
        mWindow.resize(200, 300);
        mMeter = new cMeterWidget(&mWindow);
        mMeter->setGeometry(10, 10, 12, 102); // a bar of 10 x 100 inside the border of style 1
        mWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mWindow));
    }
    void TearDown() override
    {
        mLooks.reset();
    }

    cRecordingGraphicsFactory mFactory;
    cKVNetTestSystem mSystem;
    QWidget mWindow;
    cMeterWidget* mMeter;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(MeterFeedTest, WrapperLinksOnlyASetUpMeterAndPicksTheParameterByBallistics)
{
    cRecordingNetObject source("Meter Source");
    {
        cTestMeterWrapper early(mMeter, "Early Meter");
        EXPECT_FALSE(early.Link(mSystem, source, PARAMETER_BASE));
        EXPECT_TRUE(mSystem.Log().HasError("Don't attempt to Link() before Setup()"));
        EXPECT_TRUE(mMeter->BasicMeter()->IsDisconnected());
    }

    // A raw meter takes level and peak as they were sent.
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT, nullptr, 0);
    cTestMeterWrapper raw(mMeter, "Raw Meter");
    ASSERT_TRUE(raw.Link(mSystem, source, PARAMETER_BASE));
    EXPECT_FALSE(mMeter->BasicMeter()->IsDisconnected());
    PostToObject(mSystem, source, PARAMETER_BASE, {0xE8, 0x00, 0xF4, 0x00}); // -6144, -3072
    EXPECT_EQ(mMeter->GetMeterLevelProperty(), -6144);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 50);
    EXPECT_EQ(mMeter->BasicMeter()->PeakInPixels(), 75);

    // A ballistics meter takes the level through attack and decay: it falls 1.5 dB per value.
    cMeterWidget ballistic(&mWindow);
    ballistic.setGeometry(30, 10, 12, 102);
    ballistic.Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    cRecordingNetObject ballisticSource("Ballistic Source");
    cTestMeterWrapper wrapper(&ballistic, "Ballistic Meter");
    ASSERT_TRUE(wrapper.Link(mSystem, ballisticSource, PARAMETER_BASE));
    PostToObject(mSystem, ballisticSource, PARAMETER_BASE, {0x00, 0x00, 0x00});
    PostToObject(mSystem, ballisticSource, PARAMETER_BASE, {0x80, 0x01, 0x00});
    EXPECT_EQ(ballistic.GetMeterLevelProperty(), -384);
    EXPECT_EQ(ballistic.BasicMeter()->PeakInPixels(), ballistic.BasicMeter()->LevelInPixels())
        << "without peak hold the peak is the level";
    EXPECT_EQ(ballistic.objectName(), "Ballistic Meter");
}

// Under ThreadSanitizer this is the race check of the meter's shared fields: the syscall thread
// stores levels and asks for bands while the GUI thread resizes, paints and rebuilds pixmaps.
TEST_F(MeterFeedTest, SyscallThreadFeedsWhileTheGuiThreadPaints)
{
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    cTestMeterWrapper wrapper(mMeter, "Stress Meter");
    mMeter->SetConnected(true);
    const UWORD handle = wrapper.Driver()->Object().GetHandle();
    mSystem.StartSyscallThread();

    std::atomic<bool> done{false};
    const int values = 3000;
    std::thread feeder([&] {
        for (int i = 0; i < values; ++i)
        {
            PostMeterLevel(handle, SWORD(-12288 + (i * 37) % 12289));
            if (i % 64 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Enough equal values for the decay to settle on this one from anywhere in the range.
        for (int i = 0; i < 40; ++i)
            PostMeterLevel(handle, -6144);
        done = true;
    });
    int round = 0;
    while (!done)
    {
        mMeter->resize(12, 102 + (round++ % 2) * 20);
        mMeter->SetDisplayStateToggle(round % 3 != 0);
        mWindow.repaint();
        QApplication::processEvents();
    }
    feeder.join();
    ASSERT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    QApplication::processEvents();
    mMeter->resize(12, 102);
    EXPECT_EQ(mMeter->GetMeterLevelProperty(), -6144);
    EXPECT_EQ(mMeter->BasicMeter()->LevelInPixels(), 50);
}

// Under AddressSanitizer: after the first AboutToBeDeleted() the driver is gone, so a value the
// syscall thread delivers later finds no object and never reaches the freed widget.
TEST_F(MeterFeedTest, DeletingTheMeterWhileTheSyscallThreadFeedsIt)
{
    mMeter->Init(-12288, 0, METER_STYLE_DEFAULT_BALLISTICS, nullptr, 0);
    cTestMeterWrapper wrapper(mMeter, "Deleted Meter");
    const UWORD handle = wrapper.Driver()->Object().GetHandle();
    mSystem.StartSyscallThread();

    std::atomic<int> posted{0};
    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        for (SWORD level = -12288; !stop; level = level >= 0 ? SWORD(-12288) : SWORD(level + 97))
        {
            PostMeterLevel(handle, level);
            ++posted;
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
    });
    while (posted < 200)
        std::this_thread::yield();
    delete mMeter;
    mMeter = nullptr;
    EXPECT_EQ(wrapper.Deletions(), 1) << "the wrapper acts on the first signal only";
    EXPECT_EQ(wrapper.Driver(), nullptr);
    const int afterDeletion = posted;
    while (posted < afterDeletion + 200)
        std::this_thread::yield();
    stop = true;
    feeder.join();
    EXPECT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
}

} // namespace
