#include "IPController/Sim/SimCommon/QtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Sim/SimCommon/QtSignalSlotLCDScreenDriver.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <thread>

namespace {

void ShowPosted()
{
    QCoreApplication::processEvents();
}

} // namespace

// A fresh screen is blank in the default colour; the records of the unit's links become the
// properties the scene shows, texts cut to their fields.
TEST(QtSignalSlotLCDScreenDriverTest, TurnsScreenRecordsIntoSceneProperties)
{
    cKVNetTestSystem system;
    cQtSignalSlotLCDScreenDriver driver("IP Controller LCD Screen 01");
    const QColor blank(30, 30, 30);
    EXPECT_EQ(driver.getLCDDefaultColour(), blank);
    EXPECT_EQ(driver.borderColour(), blank);
    EXPECT_EQ(driver.southButtonWidgetOnColour(), blank);
    EXPECT_TRUE(driver.northText().isEmpty());

    QSignalSpy pan(&driver, &cQtSignalSlotLCDScreenDriver::SouthPanWidgetValueChanged);
    PostToObject(system, driver.GetNetObject(), 0x1000, {4});
    PostToObject(system, driver.GetNetObject(), 0x1002, {1, 0, 2, 1, 'M', 'u', 't', 'e', 0});
    PostToObject(system, driver.GetNetObject(), 0x1005, {'L', 'e', 'a', 'd', ' ', 'V', 'o', 'c', 'a', 'l', 's'});
    PostToObject(system, driver.GetNetObject(), 0x1007, {255});
    PostToObject(system, driver.GetNetObject(), 0x1009, {0, 2, 'A', 'u', 'x', ' ', '1', 0});
    PostToObject(system, driver.GetNetObject(), 0x100C, {0x81});
    ShowPosted();
    EXPECT_EQ(driver.borderColour(), QColor(68, 108, 179));
    EXPECT_EQ(driver.northWidgetType(), 1);
    EXPECT_EQ(driver.northButtonWidgetOffColour(), QColor(130, 130, 130));
    EXPECT_EQ(driver.northButtonWidgetOnColour(), QColor(140, 197, 64));
    EXPECT_TRUE(driver.northButtonWidgetState());
    EXPECT_EQ(driver.northText(), "Mute");
    EXPECT_EQ(driver.midAreaText2(), "Lead Voca");
    EXPECT_DOUBLE_EQ(driver.eastFaderWidgetValue(), 1.0);
    EXPECT_EQ(driver.southTextAlignment(), 2);
    EXPECT_EQ(driver.southText(), "Aux 1");
    EXPECT_DOUBLE_EQ(driver.southPanWidgetValue(), -0.9921875);
    EXPECT_EQ(pan.count(), 1);

    driver.SetSouthPanWidgetValue(127);
    driver.SetMidAreaText1("Channel 12 Long");
    ShowPosted();
    EXPECT_DOUBLE_EQ(driver.southPanWidgetValue(), 1.0);
    EXPECT_EQ(driver.midAreaText1(), "Channel 12");

    // The fields count characters: a name of two-byte letters keeps all ten and is not split.
    driver.SetMidAreaText1(u8"\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00ea\u00eb");
    driver.SetMidAreaText2(u8"Gr\u00f6\u00dfe Kanal");
    ShowPosted();
    EXPECT_EQ(driver.midAreaText1(), QString::fromUtf8(u8"\u00c4\u00d6\u00dc\u00e4\u00f6\u00fc\u00df\u00e9\u00e8\u00ea"));
    EXPECT_EQ(driver.midAreaText2(), QString::fromUtf8(u8"Gr\u00f6\u00dfe Kan"));
}

TEST(QtSignalSlotLCDScreenDriverTest, MapsColourNumbersThroughItsTables)
{
    const struct
    {
        int mNumber;
        QColor mBacklight;
    } backlights[] = {{0, {30, 30, 30}},      {1, {255, 69, 74}},   {2, {46, 204, 113}}, {3, {245, 215, 110}},
                      {4, {68, 108, 179}},    {5, {200, 80, 200}},  {6, {78, 205, 196}}, {7, {225, 225, 225}},
                      {8, {30, 30, 30}},      {255, {30, 30, 30}}};
    for (const auto& c : backlights)
        EXPECT_EQ(cQtSignalSlotLCDScreenDriver::LCDBacklightColourToQColor(eIPCtlrLCDBacklightColours(c.mNumber)), c.mBacklight)
            << c.mNumber;
    EXPECT_EQ(cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(ButtonImageYellow), QColor(255, 242, 0));
    EXPECT_EQ(cQtSignalSlotLCDScreenDriver::ButtonImageTypeToQColor(eLCDButtonImages(9)), QColor(225, 225, 225));
}

// The syscall thread only posts: the values are stored and announced on the driver's thread,
// in the order they were sent.
TEST(QtSignalSlotLCDScreenDriverTest, HandsValuesFromAnotherThreadToItsOwn)
{
    cKVNetTestSystem system;
    cQtSignalSlotLCDScreenDriver driver("IP Controller LCD Screen 02");
    int announced = 0;
    double seen = 0.0;
    QObject::connect(&driver, &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged, [&] {
        ++announced;
        seen = driver.southGainWidgetValue();
    });
    std::thread feeder([&driver] {
        for (int value = 0; value <= 255; ++value) {
            driver.SetSouthGainWidgetValue(UBYTE(value));
            driver.SetNorthTextWidgetText("Kick");
        }
    });
    while (announced < 256)
        QCoreApplication::processEvents();
    feeder.join();
    ShowPosted();
    EXPECT_EQ(announced, 256);
    EXPECT_DOUBLE_EQ(seen, 1.0);
    EXPECT_EQ(driver.northText(), "Kick");
}

// The simulator shows every colour as it is: the brightness words are taken and dropped.
TEST(QtSignalSlotLCDScreenDriverTest, TheBrightnessObjectTakesTheWordsAndChangesNothing)
{
    cKVNetTestSystem system;
    cQtSignalSlotIPCtlrBrightnessDriver driver;
    EXPECT_STREQ(driver.GetNetObject().GetName(), "IP Controller Brightness Object");
    QSignalSpy changed(&driver, &cQtSignalSlotIPCtlrBrightnessDriver::BrightnessValueChanged);
    PostToObject(system, driver.GetNetObject(), 0x1000, {0x04, 0x00, 0x04, 0x00, 0x04, 0x00});
    ShowPosted();
    EXPECT_EQ(changed.count(), 0);
}
