#include "DriverTestSystem.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotStringDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <gtest/gtest.h>

namespace {

// Malformed messages from a linked unit are refused with a trace and change nothing.
TEST(DriverBadInputTest, EveryDriverObjectRefusesMalformedMessages)
{
    cDriverTestSystem system;
    cQtSignalSlotContinuousControllerDriver fader("Un Bad Fader", 0, 1000);
    cQtSignalSlotSwitchDriver mute("Un Bad Switch");
    cQtSignalSlotListBoxDriver list("Un Bad List", {3, 4, 5});
    cQtSignalSlotMeterDriver meter("Un Bad Meter");
    cQtSignalSlotStringDriver title("Un Bad Title");
    fader.SetNetworkValue(500);
    title.SetValue("kept");

    struct
    {
        const char* mObject;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    } const cases[] = {
        {"Un Bad Fader", 0x1000, {0x01}, "payload length 1, expected 2"},
        {"Un Bad Fader", 0x1001, {1}, "is read only"},
        {"Un Bad Fader", 0x1002, {0x00, 0x10, 0x00, 0x08, 0x00}, "is lower than"},
        {"Un Bad Fader", 0x1002, {0x00, 0x10}, "payload length 2, expected 5"},
        {"Un Bad Fader", 0x1234, {0x00}, "Unknown Method"},
        {"Un Bad Switch", 0x1000, {}, "payload length 0, expected 1"},
        {"Un Bad Switch", 0x1001, {0x01}, "payload length 1, expected 2"},
        {"Un Bad List", 0x1001, {0x01}, "payload length 1, expected 2"},
        {"Un Bad Meter", 0x1000, {0x80, 0x01}, "payload length 2, expected 3"},
        {"Un Bad Meter", 0x1001, {0x80, 0x01, 0x80}, "payload length 3, expected 4"},
        {"Un Bad Meter", 0x1007, {0x00}, "Unknown Method"},
        {"Un Bad Title", 0x1000, {'b', 'a', 'd'}, "no NUL"},
        {"Un Bad Title", 0x1000, {}, "no NUL"},
        {"Un Bad Title", 0x1001, {0}, "Unknown Method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTrace);
        system.Log().Clear();
        PostToNamedObject(c.mObject, c.mMethod, c.mPayload);
        ASSERT_TRUE(cDriverTestSystem::WaitUntil([&] { return system.Log().ErrorCount() > 0; }));
        EXPECT_EQ(system.Log().CountErrors(c.mTrace), 1);
    }
    system.WaitTicks(2);
    EXPECT_EQ(fader.GetNetworkValue(), 500);
    EXPECT_EQ(fader.GetRange(), 1000);
    EXPECT_EQ(mute.GetIntegerValue(), 0);
    EXPECT_EQ(list.GetIntValue(), 3);
    EXPECT_EQ(meter.GetLevel(), GAIN_OFF);
    EXPECT_EQ(title.GetValue(), "kept");
}

} // namespace
