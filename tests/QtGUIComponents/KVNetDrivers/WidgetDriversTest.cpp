#include "DriverTestSystem.h"
#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/InfiniteDeltaDriver.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/InfiniteRotaryWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/SwitchControl.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/QtGUIComponents/Widgets/WidgetTestDoubles.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <vector>

namespace {

TEST(ChoicePositionTest, RotaryStepsMoveByAShareOfAnItemAndStopAtTheEnds)
{
    struct
    {
        int mCount;
        SWORD mDelta;
        int mTimes;
        UWORD mPosition;
        UBYTE mIndex;
    } const cases[] = {
        {5, 1, 1, 12, 0},       // 3 x (5 - 1) units per step
        {5, 1, 22, 264, 1},     // item 1 after 22 steps
        {5, 100, 5, 1024, 4},   // never past the last item
        {5, -100, 1, 0, 0},     // nor before the first
        {100, 1, 3, 768, 3},    // long lists: one item per step
        {1, 5, 4, 0, 0},        // a single item never moves
        {0, 5, 1, 0, 0},        // an empty list ignores deltas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mCount << " items, " << c.mTimes << " x " << c.mDelta);
        cChoicePosition choice;
        for (int i = 0; i < c.mTimes; ++i)
            choice.Move(c.mDelta, c.mCount);
        EXPECT_EQ(choice.Position(), c.mPosition);
        EXPECT_EQ(choice.Index(), c.mIndex);
    }
}

TEST(ChoicePositionTest, StatesPastTheListAreKeptAsTheyCameAndNoSelectionIs255)
{
    // Shown on the last item, as the list clamps: that item's selection is no pick.
    cChoicePosition clamped;
    EXPECT_TRUE(clamped.SelectFromNetwork(9, 4));
    EXPECT_TRUE(clamped.IsUnknown());
    EXPECT_EQ(clamped.ShownIndex(), 3);
    EXPECT_EQ(clamped.Index(), 9) << "reported as it came, so nothing is sent";
    EXPECT_FALSE(clamped.SelectByUser(3));
    EXPECT_EQ(clamped.Index(), 9);
    EXPECT_TRUE(clamped.SelectByUser(1));
    EXPECT_EQ(clamped.Index(), 1);

    // Shown as unknown: no selection is no pick.
    cChoicePosition choice;
    EXPECT_TRUE(choice.SelectFromNetwork(9, 4, true));
    EXPECT_EQ(choice.ShownIndex(), -1);
    EXPECT_EQ(choice.Index(), 9);
    EXPECT_EQ(choice.Position(), 3 * 256);
    EXPECT_FALSE(choice.SelectByUser(-1)) << "no selection is no pick";
    EXPECT_EQ(choice.Index(), 9);
    EXPECT_TRUE(choice.Move(-1, 4)) << "a rotary step from unknown picks an item";
    EXPECT_FALSE(choice.IsUnknown());
    EXPECT_EQ(choice.Index(), 2);
    EXPECT_TRUE(choice.SelectFromNetwork(3, 4));
    EXPECT_FALSE(choice.IsUnknown());
    EXPECT_FALSE(choice.SelectFromNetwork(3, 4)) << "the same item again";

    EXPECT_TRUE(choice.SelectByUser(-1));
    EXPECT_EQ(choice.Index(), 255);
    EXPECT_EQ(choice.Position(), 0xFF00);
}

class cQuietManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Rotary"; }

protected:
    void QueueLinkCommand(const sParameterLinkingCommand&, bool) override {}
};

// The list box drivers with real list boxes.
class ListboxDriversTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mGraphicsFactory = &mFactory;
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        mList = new cListboxWidget({}, &mWindow);
        mList->setGeometry(0, 0, 300, 400);
    }
    void TearDown() override
    {
        delete mList;
        mLooks.reset();
    }
    void Fill(int rows)
    {
        QList<QString> texts;
        for (int row = 0; row < rows; ++row)
            texts.append(QString("Row %1").arg(row));
        mList->AddAndAllocateItems(texts);
    }
    // A rack object of one parameter, on the links of the wrapper's driver.
    std::unique_ptr<cRecordingNetObject> LinkRack(cListboxControlDriverWrapper& wrapper, const char* name)
    {
        std::unique_ptr<cRecordingNetObject> rack;
        {
            cMessagesPollLocker lock;
            rack = std::make_unique<cRecordingNetObject>(name, 1);
        }
        wrapper.Link(name, 0x1000, 0);
        mSystem.WaitForLinks();
        return rack;
    }

    cDriverTestSystem mSystem;
    cRecordingGraphicsFactory mFactory;
    QWidget mWindow;
    cListboxWidget* mList = nullptr;
    std::unique_ptr<cUILooks> mLooks;
};

TEST_F(ListboxDriversTest, AStateBeyondTheListIsShownUnknownAndNeverSentBack)
{
    Fill(4);
    cListboxControlDriverWrapper wrapper(mList, "Un Test Option List", nullptr,
                                         cListboxControlDriverWrapper::SWITCH_BACKED);
    EXPECT_EQ(mList->objectName(), "Un Test Option List");
    auto* driver = static_cast<cListboxSwitchDriverQObject*>(wrapper.SwitchDriver());
    std::unique_ptr<cRecordingNetObject> rack = LinkRack(wrapper, "Test Rack Option");
    // The rack's one-byte state leads its 16-bit parameter.
    rack->SetParameter(0, UWORD(2 << 8));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mList->GetSelectedIndex() == 2; }));
    mSystem.WaitTicks();
    rack->ClearReceived();

    // A type this list does not know, from the rack: shown on the last item as the list clamps,
    // or as unknown, and in neither case written back.
    for (const bool showsUnknown : {false, true}) {
        SCOPED_TRACE(showsUnknown);
        driver->SetShowsUnknownStates(showsUnknown);
        rack->SetParameter(0, UWORD((showsUnknown ? 6 : 5) << 8));
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mList->GetSelectedIndex() == (showsUnknown ? -1 : 3); }));
        EXPECT_EQ(mList->GetSelectedItemDescription() == "Unknown", showsUnknown);
        mSystem.WaitTicks(3);
        QCoreApplication::processEvents();
        mSystem.WaitTicks(2);
        EXPECT_TRUE(rack->ReceivedWithMethod(0x1000).empty()) << "the rack's value is never written back";
        EXPECT_EQ(wrapper.SwitchDriver()->ReadSwitch(), showsUnknown ? 6 : 5);
    }

    // Between changes the switch rests from the ticks; the person's pick wakes it and goes out,
    // and so does a rotary move.
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return driver->GetAudioObject()->IsRestingFromTicks(); }));
    mList->SetIndex(1, false);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return rack->Value(0) == 1; }));
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return driver->GetAudioObject()->IsRestingFromTicks(); }));
    {
        cMessagesPollLocker lock;
        driver->WriteSwitchDelta(100);
    }
    EXPECT_EQ(driver->ReadSwitch(), 3);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return rack->Value(0) == 3; }));
    EXPECT_NE(mList->GetSelectedItemDescription(), "Unknown");

    mList->SetNoSelectedItem();
    driver->ListSelectionIndexChanged();
    EXPECT_EQ(wrapper.SwitchDriver()->ReadSwitch(), 255);
    cMessagesPollLocker lock;
    rack.reset();
}

// The rack's states reach the list on the syscall thread while the GUI thread reads the chosen
// item, as a list selection widget does after each change.
TEST_F(ListboxDriversTest, RackStatesWhileTheGUIThreadDescribesTheChoice)
{
    Fill(4);
    cListboxControlDriverWrapper wrapper(mList, "Un Test Busy List", nullptr, cListboxControlDriverWrapper::SWITCH_BACKED);
    std::unique_ptr<cRecordingNetObject> rack = LinkRack(wrapper, "Test Rack Busy Option");
    rack->SetParameter(0, UWORD(2 << 8));
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mList->GetSelectedIndex() == 2; }));
    std::atomic<bool> writing{true};
    // A bounded burst: an endless one leaves a backlog the sanitised tree takes longer to deliver
    // than the last state's wait below.
    std::thread network([&] {
        for (int state = 0; writing.load() && state < 3000; ++state)
            rack->SetParameter(0, UWORD((state % 3) << 8));
    });
    for (int round = 0; round < 200; ++round) {
        EXPECT_TRUE(mList->GetSelectedItemDescription().startsWith("Row "));
        QCoreApplication::processEvents();
    }
    writing.store(false);
    network.join();
    rack->SetParameter(0, UWORD(3 << 8));
    // The last state arrives behind the burst's backlog, which the thread sanitiser's tree on a
    // loaded machine took more than the usual five seconds to deliver.
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mList->GetSelectedIndex() == 3; }, 30000));
    EXPECT_EQ(mList->GetSelectedItemDescription(), "Row 3");
    cMessagesPollLocker lock;
    rack.reset();
}

TEST_F(ListboxDriversTest, DeltasMoveLongListsEquallyFarInBothDirections)
{
    Fill(1000);
    cListboxControlDriverWrapper wrapper(mList, "Un Test Scene List", nullptr, cListboxControlDriverWrapper::DELTA_BACKED);
    cListboxCCDeltaDriverQObject* driver = wrapper.DeltaDriver();
    ASSERT_NE(driver, nullptr);
    cMessagesPollLocker lock;
    driver->WriteControllerValue(30000);
    struct
    {
        SWORD mDelta;
        int mMove;
    } const cases[] = {{1, 65}, {3, 195}, {-3, -195}, {8, 1300}, {-8, -1300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mDelta);
        const int before = driver->ReadControllerValue();
        driver->WriteControllerDelta(c.mDelta);
        EXPECT_NEAR(int(driver->ReadControllerValue()) - before, c.mMove, 1);
    }
}

TEST_F(ListboxDriversTest, AnIdleDeltaListRestsAndAMoveOnScreenStillLeavesOnTheNextTick)
{
    Fill(100);
    cListboxControlDriverWrapper wrapper(mList, "Un Test Resting List", nullptr,
                                         cListboxControlDriverWrapper::DELTA_BACKED);
    std::unique_ptr<cRecordingNetObject> rack = LinkRack(wrapper, "Test Resting List Rack");
    mSystem.WaitTicks(3);
    const auto resting = [&] {
        cMessagesPollLocker lock;
        return wrapper.DeltaDriver()->GetAudioObject()->IsRestingFromTicks();
    };
    EXPECT_TRUE(resting());

    rack->ClearReceived();
    mList->SetSelectedIndex(33); // a third of the way down 99 steps
    mSystem.WaitTicks(2);
    const auto sent = rack->ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NEAR(sent[0].GetDataBufferUWORD(0), 21845, 1);
    EXPECT_TRUE(resting());

    PostToNamedObject("Un Test Resting List", 0x1000, {0x40, 0x00});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return std::abs(mList->CurrentPosition() - 0.25f) < 0.01f; }))
        << "a value from the rack reaches the list";
    cMessagesPollLocker lock;
    rack.reset();
}

TEST_F(ListboxDriversTest, ShortDeltaListsGatherStepsBeforeMovingAnItem)
{
    struct
    {
        int mRows;
        int mStepsPerItem;
    } const cases[] = {{20, 6}, {5, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mRows);
        mList->RemoveAndDeleteAllItems();
        Fill(c.mRows);
        cListboxControlDriverWrapper wrapper(mList, "Un Test Short List", nullptr,
                                             cListboxControlDriverWrapper::DELTA_BACKED);
        cListboxCCDeltaDriverQObject* driver = wrapper.DeltaDriver();
        cMessagesPollLocker lock;
        driver->WriteControllerValue(0);
        for (int i = 1; i < c.mStepsPerItem; ++i)
            driver->WriteControllerDelta(1);
        EXPECT_EQ(driver->ReadControllerValue(), 0);
        driver->WriteControllerDelta(1);
        EXPECT_GT(driver->ReadControllerValue(), 0);
    }
}

TEST_F(ListboxDriversTest, AListHandsItsObjectToTheRotaryAndTakesItBack)
{
    Fill(10);
    cQuietManager manager;
    struct
    {
        cListboxControlDriverWrapper::eListboxType mType;
        UWORD mParameter;
    } const cases[] = {{cListboxControlDriverWrapper::SWITCH_BACKED, 0x1001},
                       {cListboxControlDriverWrapper::DELTA_BACKED, 0x1004}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mType);
        cListboxControlDriverWrapper wrapper(mList, "Un Test Bound List", &manager, c.mType);
        Q_EMIT mList->ToggleConnection();
        EXPECT_EQ(manager.ConnectedWidget(), mList);
        EXPECT_EQ(manager.ConnectedValueParameter(), c.mParameter);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return mList->IsControlConnected(); }));
        Q_EMIT mList->ConnectionRequested();
        EXPECT_EQ(manager.ConnectedWidget(), mList) << "already bound";
        Q_EMIT mList->ToggleConnection();
        EXPECT_EQ(manager.ConnectedWidget(), nullptr);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !mList->IsControlConnected(); }));
    }
}

TEST_F(ListboxDriversTest, AWrapperOfAnUnknownTypeHoldsNoDriverAndLinksNothing)
{
    cListboxControlDriverWrapper wrapper(mList, "Un Test Odd List", nullptr,
                                         cListboxControlDriverWrapper::eListboxType(7));
    EXPECT_EQ(wrapper.SwitchDriver(), nullptr);
    EXPECT_EQ(wrapper.DeltaDriver(), nullptr);
    wrapper.Link("Somewhere", 0x1000, 0);
    EXPECT_EQ(HandleOfName("Un Test Odd List"), INVALID_HANDLE);
}

TEST(ComboBoxDriverTest, AStateFromTheNetworkIsStoredAtOnceAndShownOnTheGuiThread)
{
    cDriverTestSystem system;
    cComboBoxWidget combo;
    combo.addItems({"Off", "Low", "Mid", "High"});
    cComboBoxSwitchDriverQObject* driver;
    {
        cMessagesPollLocker lock;
        driver = new cComboBoxSwitchDriverQObject(&combo, "Un Test Filter Type", nullptr);
    }
    EXPECT_EQ(combo.objectName(), "Un Test Filter Type");
    std::vector<QThread*> threads;
    QObject::connect(&combo, qOverload<int>(&QComboBox::currentIndexChanged),
                     [&](int) { threads.push_back(QThread::currentThread()); });
    PostToNamedObject("Un Test Filter Type", 0x1000, {2});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return combo.currentIndex() == 2; }));
    EXPECT_EQ(driver->ReadSwitch(), 2);
    EXPECT_EQ(threads, std::vector<QThread*>{QThread::currentThread()});

    combo.setCurrentIndex(1);
    EXPECT_EQ(driver->ReadSwitch(), 1) << "a choice on screen is stored for the next tick";
    EXPECT_EQ(driver->Position(), 256);

    // A state past the list shows the last item and stays as it came.
    PostToNamedObject("Un Test Filter Type", 0x1000, {7});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return combo.currentIndex() == 3; }));
    EXPECT_EQ(driver->ReadSwitch(), 7);
    cMessagesPollLocker lock;
    delete driver;
}

class cTestSwitch : public cSwitchControlObject
{
public:
    void SetState(UBYTE state) override { mCurrentState.store(state); }
};

TEST(SwitchWidgetDriverTest, EveryStatePressesButOnlyAChangeIsAStateChange)
{
    cDriverTestSystem system;
    for (bool withControl : {true, false}) {
        SCOPED_TRACE(withControl);
        cTestSwitch control;
        std::unique_ptr<cSwitchWidgetDriver> driver;
        {
            cMessagesPollLocker lock;
            driver = std::make_unique<cSwitchWidgetDriver>(withControl ? &control : nullptr, "Un Test Mute");
        }
        QSignalSpy pressed(driver.get(), &cSwitchWidgetDriver::Pressed);
        QSignalSpy changed(driver.get(), &cSwitchWidgetDriver::StateChanged);
        driver->WriteSwitch(1);
        driver->WriteSwitch(1);
        EXPECT_EQ(pressed.count(), 2);
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(driver->ReadSwitch(), 1);
        cMessagesPollLocker lock;
        driver.reset();
    }
}

class cRecordingLED : public cLEDWidgetBase
{
public:
    void SetLED(UBYTE state) override { mStates.push_back(state); }
    std::vector<UBYTE> mStates;
};

class cRecordingMeter : public cMeterDriverBase
{
public:
    void NewMeterValueLog(SWORD level, SWORD peak) override { mValues.emplace_back(level, peak); }
    void SetName(const char*) override {}
    bool UseDisplayValueNoBallistics() override { return false; }
    std::vector<std::pair<SWORD, SWORD>> mValues;
};

TEST(MeterDriversTest, TheWidgetSeesTheLargerOfLevelAndPeak)
{
    cDriverTestSystem system;
    cRecordingMeter meter;
    cMeterWidgetDisplayDriver driver(&meter, nullptr, kMeterAttackStep, kMeterDecayStep, false, 0);
    driver.NewMeterValueLog(-1000, -2000);
    driver.NewMeterValueLog(-1000, -500);
    EXPECT_EQ(meter.mValues, (std::vector<std::pair<SWORD, SWORD>>{{-1000, -1000}, {-1000, -500}}));
}

TEST(MeterDriversTest, APeakLEDLightsAboveItsThresholdAndInStereoFollowsTheRightSide)
{
    cDriverTestSystem system;
    cRecordingLED mono;
    cPeakLEDWrapper monoWrapper(&mono, "Un Test Peak L", nullptr);
    EXPECT_EQ(mono.objectName(), "LEDWidgetBase:Un Test Peak L");
    monoWrapper.NewMeterValueLog(-767, true);
    monoWrapper.NewMeterValueLog(-768, true);
    monoWrapper.NewMeterValueLog(0, false);
    EXPECT_EQ(mono.mStates, (std::vector<UBYTE>{1, 0}));
    monoWrapper.SetStereo(true);
    EXPECT_FALSE(monoWrapper.IsStereo()) << "no right side";
    EXPECT_EQ(monoWrapper.GetRightObjectName(), "");

    cRecordingLED stereo;
    cPeakLEDWrapper stereoWrapper(&stereo, "Un Test Peak2 L", "Un Test Peak2 R");
    stereoWrapper.NewMeterValueLog(0, true);
    EXPECT_TRUE(stereo.mStates.empty()) << "a left value alone changes nothing";
    stereoWrapper.NewMeterValueLog(-10000, false);
    stereoWrapper.NewMeterValueLog(-10000, true);
    stereoWrapper.NewMeterValueLog(-10000, false);
    EXPECT_EQ(stereo.mStates, (std::vector<UBYTE>{1, 0}));
}

TEST(MeterDriversTest, AHistoryRingKeepsItsNewestValuesOldestFirst)
{
    const struct
    {
        std::size_t mCapacity;
        std::vector<SWORD> mPushed;
        std::vector<SWORD> mKept;
    } kCases[] = {
        {1, {7}, {7}},
        {1, {7, 8, 9}, {9}},
        {3, {1, 2}, {1, 2}},
        {3, {1, 2, 3, 4, 5}, {3, 4, 5}},
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.mCapacity);
        SCOPED_TRACE(test.mPushed.size());
        circular_buffer<SWORD, true> ring(test.mCapacity);
        for (SWORD value : test.mPushed)
            ring.push_back(value);
        std::vector<SWORD> kept;
        for (std::size_t k = 0; k < ring.size(); ++k)
            kept.push_back(ring[k]);
        EXPECT_EQ(kept, test.mKept);
        EXPECT_EQ(ring.back(), test.mPushed.back());
    }

    // Without overwriting, a full ring keeps what it has.
    circular_buffer<SWORD, false> kept(2);
    for (SWORD value : {1, 2, 3})
        kept.push_back(value);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], 1);
    EXPECT_EQ(kept[1], 2);
}

TEST(MeterDriversTest, AHistogramKeepsTheNewestLevelsOnTheGuiThread)
{
    cDriverTestSystem system;
    cHistogramDriverQObject histogram(nullptr, "Un Test Gain Reduction History", 3);
    EXPECT_EQ(histogram.objectName(), "Un Test Gain Reduction History");
    cGuiSignalLog<GAIN> updates(&histogram, &cHistogramDriverQObject::CacheUpdated);
    for (SWORD level : {1, 2, 3, 4})
        histogram.NewMeterValueLog(level, level);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return updates.Count() == 4; }));
    const circular_buffer<SWORD, true>& history = *histogram.History();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0], 2);
    EXPECT_EQ(history[2], 4);
    histogram.Reset();
    EXPECT_EQ(history[0], GAIN_OFF);
    EXPECT_EQ(history[2], GAIN_OFF);

    QSignalSpy enabled(&histogram, &cHistogramDriverQObject::EnabledChanged);
    histogram.SetDisplayStateToggle(true);
    histogram.SetDisplayStateToggle(true);
    EXPECT_EQ(enabled.count(), 1);
}

TEST(MeterDriversTest, MeterWrappersRefuseLinksBeforeSetUpAndOverlongNames)
{
    cDriverTestSystem system;
    cStereoReadyMeterContainer container;
    cStereoReadyMeterDriverWrapper unset(&container, "Un Test Channel 1 Meter");
    // Both sides' meter objects exist from the start, a mono slot's right one too.
    EXPECT_NE(HandleOfName("Un Test Channel 1 MeterL-M Ch"), INVALID_HANDLE);
    EXPECT_NE(HandleOfName("Un Test Channel 1 MeterR Ch"), INVALID_HANDLE);
    unset.Link("Metering Repeater", 0x1000, 0x1001, 0, false);
    EXPECT_TRUE(system.Log().HasError("Don't attempt to Link() before Setup()"));
    EXPECT_FALSE(unset.IsLeftLinked());

    const std::string tooLong(58, 'x');
    cStereoReadyMeterDriverWrapper refused(&container, tooLong.c_str());
    EXPECT_EQ(refused.GetLeftAudioObjectName(), "");
    EXPECT_EQ(HandleOfName((tooLong.substr(0, 57) + "L-M Ch").c_str()), INVALID_HANDLE);
}

TEST(MeterDriversTest, ChangingStereoDropsBothLinksUnlessTheyAreKept)
{
    cDriverTestSystem system;
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        cStereoReadyMeterContainer container;
        container.Init(-12288, 0);
        cStereoReadyMeterDriverWrapper wrapper(&container, keep ? "Un Kept Meter" : "Un Dropped Meter");
        wrapper.Link("Metering Repeater", 0x1000, 0x1001, 0, keep);
        EXPECT_TRUE(wrapper.IsLeftLinked());
        EXPECT_TRUE(wrapper.IsRightLinked());
        wrapper.SetStereo(true);
        EXPECT_TRUE(container.IsStereo());
        EXPECT_EQ(wrapper.IsLeftLinked(), keep);
        EXPECT_EQ(wrapper.IsRightLinked(), keep);
    }
}

class cDeltaListener : public cDeltaChangeListener
{
public:
    // Called on the syscall thread, read on the test's.
    void DeltaChanged(cInfiniteRotaryWidget*, short delta) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDeltas.push_back(delta);
    }
    std::vector<short> Deltas() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mDeltas;
    }

private:
    mutable std::mutex mMutex;
    std::vector<short> mDeltas;
};

TEST(InfiniteDeltaDriverTest, DeltasTurnTheRotaryAndTheRotaryCanBeBoundAndReleased)
{
    cDriverTestSystem system;
    auto* manager = new cQuietManager;
    cControlData data(new cControlData::cControlDataInternal(
        manager, QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), eTouchScreenType(0),
        nullptr));
    {
        sAffinePotImages images;
        images.mBaseImage = QImage(50, 50, QImage::Format_ARGB32);
        images.mBaseImage.fill(Qt::blue);
        images.mConnectedImage = images.mBaseImage;
        images.mDisabledOverlayImage = images.mBaseImage;
        images.mPointerImage = QImage(40, 40, QImage::Format_ARGB32);
        images.mPointerImage.fill(Qt::white);
        images.mDegreesPerStep = 2;
        cInfiniteRotaryWidget rotary(&images, QFlags<cControlData::ControlFlags>{}, true);
        cDeltaListener listener;
        rotary.ListenToDeltaChanges(&listener);
        cInfiniteDeltaDriverQObject* driver;
        {
            cMessagesPollLocker lock;
            driver = new cInfiniteDeltaDriverQObject(&rotary, "Un Test Delay Time", data);
        }
        EXPECT_EQ(rotary.objectName(), "Un Test Delay Time");
        PostToNamedObject("Un Test Delay Time", 0x1000, {0xFF, 0xFD});
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return !listener.Deltas().empty(); }));
        system.WaitTicks(1);
        EXPECT_EQ(listener.Deltas(), std::vector<short>{-3});

        driver->ToggleConnection();
        EXPECT_EQ(manager->ConnectedWidget(), &rotary);
        EXPECT_STREQ(manager->ConnectedObjectName(), "Un Test Delay Time");
        EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return rotary.IsConnected(); }));
        driver->ToggleConnection();
        EXPECT_EQ(manager->ConnectedWidget(), nullptr);
        EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return !rotary.IsConnected(); }));
        rotary.StopListeningToDeltaChanges(&listener);
    }
    data.DestroyControlData();
}

TEST(InfiniteDeltaDriverTest, ARotaryOnAScreenWorkedThroughTheExternalRotaryDoesNotTurnUnderADrag)
{
    cDriverTestSystem system;
    const struct
    {
        cControlData::ControlFlags mFlags;
        bool mTurns;
    } kCases[] = {{cControlData::CONTROL_FLAG_EXTERNAL_CONTROL, false}, {cControlData::CONTROL_FLAG_MOUSE_CONTROL, true}};
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.mFlags);
        const QFlags<cControlData::ControlFlags> flags(test.mFlags);
        cControlData data(new cControlData::cControlDataInternal(new cQuietManager, flags, eTouchScreenType(0), nullptr));
        {
            sAffinePotImages images;
            images.mPointerImage = QImage(40, 40, QImage::Format_ARGB32);
            images.mDegreesPerStep = 2;
            cInfiniteRotaryWidget rotary(&images, flags, true);
            rotary.resize(50, 50);
            cDeltaListener listener;
            rotary.ListenToDeltaChanges(&listener);
            {
                cMessagesPollLocker lock;
                new cInfiniteDeltaDriverQObject(&rotary, "Un Test Delay Time", data);
            }
            SendMouse(&rotary, QEvent::MouseButtonPress, QPoint(10, 10));
            SendDrag(&rotary, QPoint(14, 10));
            SendMouse(&rotary, QEvent::MouseButtonRelease, QPoint(14, 10));
            EXPECT_EQ(!listener.Deltas().empty(), test.mTurns);
            rotary.StopListeningToDeltaChanges(&listener);
        }
        data.DestroyControlData();
    }
}

} // namespace
