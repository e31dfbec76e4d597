#include "DriverTestSystem.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

class SignalSlotDriversTest : public ::testing::Test
{
protected:
    cDriverTestSystem mSystem;
};

TEST_F(SignalSlotDriversTest, ContinuousDriverStoresOnScreenAndSendsOnTheTick)
{
    cQtSignalSlotContinuousControllerDriver fader("Un Level Fader", 0x2000, 0xF000, true);
    auto far = MakeNetObject<cRecordingControllerDriver>("Level Fader Far");
    fader.ReverseLink("Level Fader Far", 0x1000, 0, false);
    mSystem.WaitForLinks();
    far->ClearWritten();

    // A level type's minimum means off and travels as 0.
    struct
    {
        bool mOnScreenFloat;
        double mSet;
        UWORD mSent;
        int mNetworkValue;
        float mValue;
    } const steps[] = {
        {false, 0x3000, 0x3000, 0x3000, float(0x1000) / 0xD000},
        {true, 0.0, 0, 0, 0.0f},
        {false, 0x3000, 0x3000, 0x3000, float(0x1000) / 0xD000},
        {false, 0x2000, 0, 0x2000, 0.0f},
        {true, 1.5, 0xF000, 0xF000, 1.0f},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.mSet);
        far->ClearWritten();
        if (step.mOnScreenFloat)
            fader.SetValue(float(step.mSet));
        else
            fader.SetNetworkValue(int(step.mSet));
        EXPECT_EQ(fader.property("network_value").toInt(), step.mNetworkValue);
        EXPECT_FLOAT_EQ(fader.property("value").toFloat(), step.mValue);
        mSystem.WaitTicks(2);
        EXPECT_EQ(far->Written(), std::vector<UWORD>{step.mSent});
    }
    DeleteNetObject(far);
}

TEST_F(SignalSlotDriversTest, ContinuousDriverSignalsEveryChangeWithTheFloatItWasAskedFor)
{
    cQtSignalSlotContinuousControllerDriver fader(nullptr, 0, 1000);
    QSignalSpy floats(&fader, qOverload<float>(&cQtSignalSlotContinuousControllerDriver::ValueChanged));
    QSignalSpy ranges(&fader, &cQtSignalSlotContinuousControllerDriver::rangeChanged);

    fader.SetValue(1.5f);
    ASSERT_EQ(floats.count(), 2);
    EXPECT_FLOAT_EQ(floats.at(0).at(0).toFloat(), 1.5f);
    EXPECT_FLOAT_EQ(floats.at(1).at(0).toFloat(), 1.0f);
    EXPECT_EQ(fader.GetNetworkValue(), 1000);

    fader.setRange(100, 300, false);
    EXPECT_EQ(ranges.count(), 1);
    EXPECT_EQ(fader.property("range").toInt(), 200);
    EXPECT_EQ(fader.GetNetworkValue(), 1000) << "a new range leaves the value alone";
}

TEST_F(SignalSlotDriversTest, ContinuousDriverTakesNetworkValuesAndRangesAsTheyCome)
{
    cQtSignalSlotContinuousControllerDriver fader("Un Range Fader", 0x1000, 0x2000);
    cGuiSignalLog ranges(&fader, &cQtSignalSlotContinuousControllerDriver::rangeChanged);
    cGuiSignalLog values(&fader, &cQtSignalSlotContinuousControllerDriver::ValuePropertyChanged);

    PostToNamedObject("Un Range Fader", 0x1000, {0x30, 0x00});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return fader.GetNetworkValue() == 0x3000; }));
    EXPECT_FLOAT_EQ(fader.GetValue(), 1.0f);
    PostToNamedObject("Un Range Fader", 0x1000, {0x08, 0x00});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return fader.GetNetworkValue() == 0x0800; }));
    EXPECT_FLOAT_EQ(fader.GetValue(), 0.0f);

    // A range from the network, with a value in it: no rangeChanged, but the value signals.
    values.Clear();
    PostToNamedObject("Un Range Fader", 0x1002, {0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x80});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return values.Count() == 1; }));
    EXPECT_EQ(fader.GetNetworkValue(), 0x0080);
    EXPECT_EQ(fader.GetRange(), 0x100);
    EXPECT_EQ(ranges.Count(), 0);
}

TEST_F(SignalSlotDriversTest, SwitchDriverStoresOnScreenAndSignalsNetworkChanges)
{
    cQtSignalSlotSwitchDriver mute("Un Test Switch", 0);
    auto far = MakeNetObject<cRecordingNetObject>("Test Switch Far", 2);
    CreateAssignmentsUtility("Un Test Switch", 0x1000, "Test Switch Far", 0x1000, false, 0, 0);
    mSystem.WaitForLinks();

    QSignalSpy properties(&mute, &cQtSignalSlotSwitchDriver::ValuePropertyChanged);
    QSignalSpy integers(&mute, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged);
    cGuiSignalLog changes(&mute, qOverload<int>(&cQtSignalSlotSwitchDriver::ValueChanged));
    // Only the low byte is kept, yet the differing integer counts as a change.
    mute.SetValue(256);
    EXPECT_EQ(mute.GetIntegerValue(), 0);
    EXPECT_EQ(properties.count(), 1);
    EXPECT_EQ(integers.count(), 1);
    EXPECT_EQ(changes.Count(), 0);

    mute.setValue(true);
    mSystem.WaitTicks(2);
    ASSERT_EQ(far->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(far->Value(0), 1);

    PostToNamedObject("Un Test Switch", 0x1000, {2});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return changes.Count() == 1; }));
    EXPECT_EQ(mute.GetIntegerValue(), 2);
    mSystem.Log().Clear();
    EXPECT_TRUE(mute.GetValue());
    EXPECT_EQ(mSystem.Log().CountErrors("Bad conversion to boolean"), 1);
    // The same state again changes nothing.
    PostToNamedObject("Un Test Switch", 0x1000, {2});
    mSystem.WaitTicks(1);
    EXPECT_EQ(changes.Count(), 1);
    DeleteNetObject(far);
}

TEST_F(SignalSlotDriversTest, ReadSignalsComeEveryNthReadAndEvery256thWithDividerZero)
{
    for (UBYTE divider : {UBYTE(50), UBYTE(0)}) {
        cQtSignalSlotSwitchDriver mute(nullptr, divider);
        cQtSignalSlotContinuousControllerDriver fader(nullptr, 0, 100, false, divider);
        QSignalSpy switchReads(&mute, &cQtSignalSlotSwitchDriver::SwitchRead);
        QSignalSpy faderReads(&fader, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead);
        const int period = divider == 0 ? 256 : divider;
        for (int read = 1; read <= 2 * period; ++read) {
            mute.ReadSwitch();
            fader.ReadControllerValue();
            if (read == period - 1) {
                EXPECT_EQ(switchReads.count(), 0);
            }
        }
        EXPECT_EQ(switchReads.count(), 2) << int(divider);
        EXPECT_EQ(faderReads.count(), 2) << int(divider);
    }
}

TEST_F(SignalSlotDriversTest, IdleDriversRestAndStillSendEveryChangeOnTheNextTick)
{
    cQtSignalSlotSwitchDriver mute("Un Resting Switch");
    auto muteFar = MakeNetObject<cRecordingNetObject>("Resting Switch Far", 2);
    CreateAssignmentsUtility("Un Resting Switch", 0x1000, "Resting Switch Far", 0x1000, false, 0, 0);
    cQtSignalSlotContinuousControllerDriver fader("Un Resting Fader", 0x2000, 0xF000, true);
    auto faderFar = MakeNetObject<cRecordingControllerDriver>("Resting Fader Far");
    fader.ReverseLink("Resting Fader Far", 0x1000, 0, false);
    mSystem.WaitForLinks();
    mSystem.WaitTicks(3);
    faderFar->ClearWritten();
    const auto resting = [&] {
        cMessagesPollLocker lock;
        return std::make_pair(mute.GetAudioObject()->IsRestingFromTicks(),
                              fader.GetAudioObject()->IsRestingFromTicks());
    };
    EXPECT_EQ(resting(), std::make_pair(true, true)) << "nothing listens to the read signals";

    mute.setValue(true);
    fader.SetNetworkValue(0x3000);
    mSystem.WaitTicks(2);
    ASSERT_EQ(muteFar->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(muteFar->Value(0), 1);
    EXPECT_EQ(faderFar->Written(), std::vector<UWORD>{0x3000});
    EXPECT_EQ(resting(), std::make_pair(true, true));

    // A level type's minimum reads as 0: a new range moving the minimum to the value is sent.
    faderFar->ClearWritten();
    fader.setRange(0x3000, 0xF000, true);
    mSystem.WaitTicks(2);
    EXPECT_EQ(faderFar->Written(), std::vector<UWORD>{0});

    // A listener to the read signals gets them as before, once every 50 reads.
    QSignalSpy switchReads(&mute, &cQtSignalSlotSwitchDriver::SwitchRead);
    QSignalSpy faderReads(&fader, &cQtSignalSlotContinuousControllerDriver::ControllerValueRead);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return switchReads.count() >= 1 && faderReads.count() >= 1; }));
    EXPECT_EQ(resting(), std::make_pair(false, false));
    EXPECT_EQ(switchReads.value(0).value(0).toInt(), 1);
    DeleteNetObject(muteFar);
    DeleteNetObject(faderFar);
}

TEST_F(SignalSlotDriversTest, AnIdleListBoxRestsAndItsChoiceStillLeavesOnTheNextTick)
{
    cQtSignalSlotListBoxDriver list("Un Resting List", {7, 8, 9});
    auto far = MakeNetObject<cRecordingNetObject>("Resting List Far", 2);
    CreateAssignmentsUtility("Un Resting List", 0x1000, "Resting List Far", 0x1000, true, 0, 0);
    mSystem.WaitForLinks();
    mSystem.WaitTicks(3);
    const auto resting = [&] {
        cMessagesPollLocker lock;
        return list.GetAudioObject()->IsRestingFromTicks();
    };
    EXPECT_TRUE(resting()) << "nothing listens to the read signal";

    list.SetCurrentIndex(2);
    mSystem.WaitTicks(2);
    ASSERT_EQ(far->ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(far->Value(0), 9);
    EXPECT_TRUE(resting());

    cGuiSignalLog indexes(&list, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);
    PostToNamedObject("Un Resting List", 0x1000, {8});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return indexes.Count() == 1; }));
    EXPECT_EQ(list.GetCurrentIndex(), 1) << "a value from the rack reaches the list";

    QSignalSpy reads(&list, &cQtSignalSlotListBoxDriver::SwitchRead);
    EXPECT_TRUE(cDriverTestSystem::WaitUntil([&] { return reads.count() >= 1; }));
    EXPECT_FALSE(resting()) << "a listener to the read signal keeps it polled";
    DeleteNetObject(far);
}

TEST_F(SignalSlotDriversTest, ListBoxDriverMapsValuesToIndexesAndWalksTheListByDeltas)
{
    QList<UBYTE> hundred;
    for (int i = 1; i <= 100; ++i)
        hundred.append(UBYTE(i));
    enum eAction { SET_INDEX, SET_VALUE, NETWORK_VALUE, DELTAS };
    struct
    {
        const char* mWhat;
        QList<UBYTE> mList;
        eAction mAction;
        int mArgument;
        int mRepeat;
        int mValue;
        int mIndex;
    } const cases[] = {
        {"an index past the end selects 0, in no index", {7, 8, 9}, SET_INDEX, 5, 1, 0, -1},
        {"an index past the end selects 0, at its index", {8, 0, 9}, SET_INDEX, 5, 1, 0, 1},
        {"a repeated value reads its first index", {4, 6, 5, 6}, NETWORK_VALUE, 6, 1, 6, 1},
        {"a value not in the list changes nothing", {7, 8, 9}, SET_VALUE, 3, 1, 7, 0},
        {"21 small steps stay on the first entry", {7, 8, 9}, DELTAS, 1, 21, 7, 0},
        {"the 22nd reaches the second", {7, 8, 9}, DELTAS, 1, 22, 8, 1},
        {"a one-entry list never moves", {7}, DELTAS, 1000, 3, 7, 0},
        {"a fast turn of a long list goes to its end", hundred, DELTAS, 128, 1, 100, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mWhat);
        cQtSignalSlotListBoxDriver list(nullptr, c.mList);
        cMessagesPollLocker asTheSyscallThread;
        for (int i = 0; i < c.mRepeat; ++i) {
            switch (c.mAction) {
            case SET_INDEX:
                list.SetCurrentIndex(c.mArgument);
                break;
            case SET_VALUE:
                list.SetValue(UBYTE(c.mArgument));
                break;
            case NETWORK_VALUE:
                list.WriteSwitch(UBYTE(c.mArgument));
                break;
            case DELTAS:
                list.WriteSwitchDelta(SWORD(c.mArgument));
                break;
            }
        }
        EXPECT_EQ(list.GetIntValue(), c.mValue);
        EXPECT_EQ(list.GetCurrentIndex(), c.mIndex);
    }
}

TEST_F(SignalSlotDriversTest, ListBoxDriverLeavesAValueNotInTheListForTheLastEntry)
{
    for (SWORD delta : {SWORD(1), SWORD(-1)}) {
        cQtSignalSlotListBoxDriver list("Un Test List", {7, 8, 9});
        auto far = MakeNetObject<cRecordingNetObject>("Test List Far", 2);
        CreateAssignmentsUtility("Un Test List", 0x1000, "Test List Far", 0x1000, false, 0, 0);
        mSystem.WaitForLinks();
        cGuiSignalLog indexes(&list, &cQtSignalSlotListBoxDriver::CurrentIndexChanged);

        PostToNamedObject("Un Test List", 0x1000, {42});
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return indexes.Count() == 1; }));
        EXPECT_EQ(list.GetIntValue(), 42);
        EXPECT_EQ(list.GetPosition(), cQtSignalSlotListBoxDriver::kNotInListPosition);

        PostToNamedObject("Un Test List", 0x1001, {UBYTE(UWORD(delta) >> 8), UBYTE(delta)});
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return list.GetIntValue() == 9; }));
        EXPECT_EQ(list.GetCurrentIndex(), 2);
        mSystem.WaitTicks(2);
        EXPECT_EQ(far->Value(0), 9) << "the rotary's choice leaves on the tick";
        DeleteNetObject(far);
    }
}

TEST_F(SignalSlotDriversTest, MeterDriverShowsLevelsAsFractionsAndKeepsThePeakAtTheLevel)
{
    cQtSignalSlotMeterDriver meter("Un Test Meter");
    cGuiSignalLog levels(&meter, qOverload<int>(&cQtSignalSlotMeterDriver::ValueChanged));
    cGuiSignalLog peaks(&meter, &cQtSignalSlotMeterDriver::PeakChanged);

    // -20000 is below the meter's -60 dB bottom: the fraction is 0, the signal carries it.
    const SWORD low = -20000;
    PostToNamedObject("Un Test Meter", 0x1000, {UBYTE(UWORD(low) >> 8), UBYTE(low), 1});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return levels.Count() == 1; }));
    EXPECT_EQ(std::get<0>(levels.Last()), -20000);
    EXPECT_FLOAT_EQ(meter.GetValue(), 0.0f);

    // Level -1000 with a peak of -3000: the peak is raised to the level.
    PostToNamedObject("Un Test Meter", 0x1001, {0xFC, 0x18, 0xF4, 0x48});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return peaks.Count() == 2; }));
    EXPECT_EQ(meter.GetLevel(), -1000);
    EXPECT_EQ(meter.GetPeakLevel(), -1000);
    EXPECT_FLOAT_EQ(meter.GetPeak(), float(-1000 + 15360) / 15360);
}

TEST_F(SignalSlotDriversTest, ResettingTheBallisticsTakesTheNextLevelAsItComes)
{
    cQtSignalSlotMeterDriver meter("Un Ballistics Meter");
    auto send = [](SWORD level) {
        PostToNamedObject("Un Ballistics Meter", 0x1000, {UBYTE(UWORD(level) >> 8), UBYTE(level), 0});
    };
    send(0);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return meter.GetLevel() == 0; }));
    send(-12800);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return meter.GetLevel() == -768; })) << "3 dB of decay";
    meter.resetMeterBallistics();
    send(-12800);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return meter.GetLevel() == -12800; }));

    // Steps from the network reach the driver's properties.
    cGuiSignalLog attacks(&meter, &cQtSignalSlotMeterDriver::attackStepChanged);
    PostToNamedObject("Un Ballistics Meter", 0x1002, {0x81, 0x00});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return attacks.Count() == 1; }));
    EXPECT_EQ(meter.GetAttackStep(), 256);
}

TEST_F(SignalSlotDriversTest, AMeterWithoutAnObjectStoresItsStepsAndIgnoresAReset)
{
    cQtSignalSlotMeterDriver meter;
    QSignalSpy decays(&meter, &cQtSignalSlotMeterDriver::decayStepChanged);
    meter.resetMeterBallistics();
    meter.setDecayStep(-256);
    meter.setDecayStep(-256);
    EXPECT_EQ(meter.GetDecayStep(), -256);
    EXPECT_EQ(decays.count(), 1);
    meter.setBottomOfMeter(0);
    EXPECT_FLOAT_EQ(meter.GetFloatForUWORD(0), 0.0f) << "a meter without a span reads 0";
    EXPECT_EQ(meter.netObjectName(), QString());
    EXPECT_EQ(meter.GetObjectName(), nullptr);
}

TEST_F(SignalSlotDriversTest, ADriverKeepsItsFirstNameAndTakesItsObjectWithIt)
{
    {
        cQtSignalSlotContinuousControllerDriver fader("Un First Name");
        QSignalSpy names(&fader, &cQtSignalSlotContinuousControllerDriver::NetObjectNameChanged);
        fader.setNetObjectName("Un Second Name");
        fader.setNetObjectName("");
        // The refusal in its own words alone, then where it was said.
        EXPECT_EQ(mSystem.Log().CountErrors("Driver already has a net object\t("), 1);
        EXPECT_EQ(names.count(), 0);
        EXPECT_STREQ(fader.GetObjectName(), "Un First Name");
        EXPECT_EQ(HandleOfName("Un Second Name"), INVALID_HANDLE);
    }
    EXPECT_EQ(HandleOfName("Un First Name"), INVALID_HANDLE);

    cQtSignalSlotSwitchDriver mute("Un Taken Off");
    mute.SetValue(1);
    mute.DestroyDriver();
    EXPECT_EQ(HandleOfName("Un Taken Off"), INVALID_HANDLE);
    EXPECT_EQ(mute.GetIntegerValue(), 1);
    EXPECT_EQ(mute.netObjectName(), QString());

    // A name longer than the registry holds is cut to 63 characters, with a trace.
    const QString longName = "Un " + QString(70, 'x');
    mSystem.Log().Clear();
    cQtSignalSlotContinuousControllerDriver longNamed(longName.toLocal8Bit().constData());
    EXPECT_EQ(longNamed.netObjectName(), longName.left(63));
    EXPECT_EQ(mSystem.Log().ErrorCount(), 1);

    // Linking a driver that has no object is refused.
    cQtSignalSlotContinuousControllerDriver unnamed;
    mSystem.Log().Clear();
    unnamed.Link("Anything", 0x1000, 0, true);
    mute.Link("Anything", 0x1000, 0, 0, false);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 2);
    EXPECT_FALSE(gSystemBuilder->IsBusy());
}

} // namespace
