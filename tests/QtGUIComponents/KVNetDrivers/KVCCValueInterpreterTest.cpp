#include "BindableTestWidget.h"
#include "DriverTestSystem.h"
#include "KVNet/Core/SwitchObject.h"
#include "KVNet/Core/UnitConversions.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "tests/QtGUIComponents/support/TestUserControl.h"

#include <QSignalSpy>

#include <atomic>
#include <memory>

#include <gtest/gtest.h>

namespace {

// An input's pad switch.
class cPadSwitch : public cSwitchBaseDriver
{
public:
    explicit cPadSwitch(const char* name) : cSwitchBaseDriver(name) {}
    ~cPadSwitch() override { DestroyAudioObject(); }
    UBYTE ReadSwitch() override { return mState.load(); }
    void WriteSwitch(UBYTE state) override { mState.store(state); }
    std::atomic<UBYTE> mState{1};
};

// A screen's rotary manager that binds without linking anything.
class cQuietManager : public cExternalControllerManagerBase
{
public:
    const char* GetExternalControlNetObjectName() override { return "Rotary"; }

protected:
    void QueueLinkCommand(const sParameterLinkingCommand&, bool) override {}
};

TEST(KVCCExponentSwitcherTest, APadSwitchDropsThePaddedGainBy20dBAndRestoresIt)
{
    cDriverTestSystem system;
    cKVCCValueInterpreterQObject interpreter(32768 + 10240, &FORMAT_PADDED_GAIN_DB);
    cGuiSignalLog texts(&interpreter, &cValueInterpreterQObject::ValueTextChanged);
    auto pad = MakeNetObject<cPadSwitch>("Test Input Pad");
    auto switcher = MakeNetObject<cKVCCExponentSwitcher>("Un West Preamp Pad Exponent Switcher", &interpreter, 0.0,
                                                          -5120.0);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return texts.Count() == 1; })) << "the off exponent at once";
    EXPECT_EQ(std::get<0>(texts.Last()), "40");

    // The pad is in when linked: the synchronised link brings its state at once.
    switcher->Link("Test Input Pad", 0x1000, 0);
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return texts.Count() == 2; }));
    EXPECT_EQ(std::get<0>(texts.Last()), "20");

    PostToNamedObject("Un West Preamp Pad Exponent Switcher", 0x1000, {1});
    system.WaitTicks(2);
    EXPECT_EQ(texts.Count(), 2) << "a second 1 changes nothing";
    PostToNamedObject("Un West Preamp Pad Exponent Switcher", 0x1000, {0});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return texts.Count() == 3; }));
    EXPECT_EQ(std::get<0>(texts.Last()), "40");

    // Malformed messages change nothing.
    system.Log().Clear();
    PostToNamedObject("Un West Preamp Pad Exponent Switcher", 0x1000, {});
    PostToNamedObject("Un West Preamp Pad Exponent Switcher", 0x1005, {1});
    ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return system.Log().ErrorCount() == 2; }));
    EXPECT_EQ(system.Log().CountErrors("payload length 0, expected 1"), 1);
    EXPECT_EQ(system.Log().CountErrors("Unknown Method"), 1);
    EXPECT_EQ(switcher->GetState(), 0);

    DeleteNetObject(switcher);
    DeleteNetObject(pad);
}

TEST(KVCCValueInterpreterTest, TheControlTakesAndReleasesTheRotaryThroughItsInterpreter)
{
    cQuietManager manager;
    cTestUserControl control(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);
    {
        cKVCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_DB_1DP);
        // Without a manager there is nothing to take.
        interpreter.ToggleConnection();
        EXPECT_EQ(manager.ConnectedWidget(), nullptr);

        interpreter.SetExternalControllerParams(&control, "Un Gain", &manager, 0x1000, 0x1002,
                                                cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
        control.PublicToggleConnection();
        EXPECT_EQ(manager.ConnectedWidget(), &control);
        EXPECT_TRUE(control.IsControlConnected());
        EXPECT_STREQ(manager.ConnectedObjectName(), "Un Gain");
        EXPECT_EQ(manager.ConnectedRangeParameter(), 0x1002);

        QSignalSpy lost(&manager, &cExternalControllerManagerBase::DisconnectedFromExternalControlSignal);
        control.PublicRequestConnection();
        EXPECT_EQ(lost.count(), 0) << "a connected control asks for nothing more";
        control.PublicToggleConnection();
        EXPECT_EQ(lost.count(), 1);
        EXPECT_FALSE(control.IsControlConnected());
        control.PublicRequestDisconnection();
        EXPECT_EQ(lost.count(), 1);

        control.PublicRequestConnection();
        EXPECT_EQ(manager.ConnectedWidget(), &control);
    }
    // The interpreter went: the manager forgot the control, without telling it.
    EXPECT_EQ(manager.ConnectedWidget(), nullptr);
    EXPECT_TRUE(control.IsControlConnected());
}

TEST(KVCCValueInterpreterTest, ABoundControlIsDraggedOnlyOnScreensWithoutTheExternalRotary)
{
    cQuietManager manager;
    const struct
    {
        cControlData::ControlFlags mFlags;
        bool mSuspended;
    } kCases[] = {{cControlData::CONTROL_FLAG_EXTERNAL_CONTROL, true}, {cControlData::CONTROL_FLAG_MOUSE_CONTROL, false}};
    for (const auto& test : kCases) {
        cTestUserControl control(test.mFlags);
        cKVCCValueInterpreterQObject interpreter(0, &FORMAT_GAIN_DB_1DP);
        interpreter.SetExternalControllerParams(&control, "Un Gain", &manager, 0x1000, 0x1002,
                                                cExternalControllerManagerBase::CONTROL_TYPE_VALUE);
        EXPECT_EQ(control.IsMouseControlSuspended(), test.mSuspended) << test.mFlags;
    }
}

} // namespace
