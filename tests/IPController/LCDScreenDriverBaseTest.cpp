#include "IPController/Common/IPCtlrBrightnessDriverBase.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/LCDScreenDriverBase.h"
#include "tests/IPController/ScreenOwner.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes down every call as the display code would get it.
class cRecordingScreenDriver : public cLCDScreenDriverBase
{
public:
    explicit cRecordingScreenDriver(const char* name = "IP Controller LCD Screen 01")
        : cLCDScreenDriverBase(name)
    {
    }

    void SetBorderColour(eIPCtlrLCDBacklightColours colour) override { Call("Border", int(colour)); }
    void SetMixSendColour(eIPCtlrLCDBacklightColours colour) override { Call("MixSend", int(colour)); }
    void SetNorthWidgetType(eLCDNorthWidgetType type) override { Call("NorthType", int(type)); }
    void SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        Call("NorthImages", int(off), int(on));
    }
    void SetNorthButtonText(const char* text) override { Call("NorthButtonText", text); }
    void SetNorthButtonWidgetState(bool on) override { Call("NorthState", on); }
    void SetNorthTextWidgetText(const char* text) override { Call("NorthText", text); }
    void SetMidAreaText1(const char* text) override { Call("Mid1", text); }
    void SetMidAreaText2(const char* text) override { Call("Mid2", text); }
    void SetEastWidgetType(eLCDEastWidgetType type) override { Call("EastType", int(type)); }
    void SetEastFaderWidgetValue(UBYTE value) override { Call("Fader", value); }
    void SetEastMeterWidgetValue(UBYTE value) override { Call("Meter", value); }
    void SetSouthWidgetType(eLCDSouthWidgetType type) override { Call("SouthType", int(type)); }
    void SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on) override
    {
        Call("SouthImages", int(off), int(on));
    }
    void SetSouthButtonText(const char* text) override { Call("SouthButtonText", text); }
    void SetSouthButtonWidgetState(bool on) override { Call("SouthState", on); }
    void SetSouthGainWidgetValue(UBYTE value) override { Call("Gain", value); }
    void SetSouthPanWidgetValue(SBYTE value) override { Call("Pan", value); }
    void SetSouthTextWidgetTextAlign(eTextHAlign align) override { Call("SouthAlign", int(align)); }
    void SetSouthTextWidgetText(const char* text) override { Call("SouthText", text); }

    std::vector<std::string> mCalls;

private:
    void Call(const char* what, const std::string& text) { mCalls.push_back(std::string(what) + " '" + text + "'"); }
    void Call(const char* what, int value) { mCalls.push_back(std::string(what) + " " + std::to_string(value)); }
    void Call(const char* what, int first, int second)
    {
        mCalls.push_back(std::string(what) + " " + std::to_string(first) + " " + std::to_string(second));
    }
};

class cRecordingBrightnessDriver : public cIPCtlrBrightnessDriverBase
{
public:
    void SetBrightnessValue(UWORD first, UWORD second, UWORD third) override
    {
        mValues = {first, second, third};
    }
    std::vector<UWORD> mValues;
};

using tCalls = std::vector<std::string>;

} // namespace

TEST(LCDScreenDriverBaseTest, DecodesEachScreenRecordIntoDriverCalls)
{
    cKVNetTestSystem system;
    cRecordingScreenDriver driver;
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        tCalls mCalls;
    } cases[] = {
        {0x1002, {1, 0, 2, 1, 'M', 'u', 't', 'e', 0},
         {"NorthType 1", "NorthImages 0 2", "NorthState 1", "NorthButtonText 'Mute'"}},
        {0x1002, {0, 'V', 'o', 'x', 0}, {"NorthType 0", "NorthText 'Vox'"}},
        {0x1002, {1, 0, 2}, {"NorthType 1"}},
        {0x1002, {7}, {"NorthType 7"}},
        {0x1009, {3}, {"SouthType 3"}},
        {0x1009, {0, 1, 'A', 'u', 'x', ' ', '1', 0}, {"SouthType 0", "SouthAlign 1", "SouthText 'Aux 1'"}},
        {0x1009, {1, 0, 4, 0, 'T', 'a', 'p', 0}, {"SouthType 1", "SouthImages 0 4", "SouthState 0", "SouthButtonText 'Tap'"}},
        {0x100C, {0x81}, {"Pan -127"}},
        {0x1005, {'L', 'e', 'a', 'd', ' ', 'V', 'o', 'c', 'a', 'l', 's'}, {"Mid2 'Lead Voca'"}},
        {0x1004, {}, {"Mid1 ''"}},
        {0x1003, {1}, {"NorthState 1"}},
        {0x1007, {}, {}},
    };
    for (const auto& c : cases) {
        driver.mCalls.clear();
        PostToObject(system, driver.GetNetObject(), c.mMethod, c.mPayload);
        EXPECT_EQ(driver.mCalls, c.mCalls) << std::hex << c.mMethod;
    }
}

// The manager's records reach the unit's screen over links and come out as the driver calls.
TEST(LCDScreenDriverBaseTest, ShowsWhatTheStripScreenManagerSends)
{
    cKVNetTestSystem system;
    cRecordingScreenDriver driver;
    cScreenOwner owner(nullptr);
    cIPCtlrLCDScreenManager screen("Test Remvo LCD Screen Manager 01", owner.Manager());
    system.DeliverAll();
    for (UWORD parameter = cIPCtlrLCDScreenManager::BORDER_COLOUR;
         parameter <= cIPCtlrLCDScreenManager::SOUTH_PAN_VALUE; ++parameter)
        AddListener(system, screen, parameter, driver.GetNetObject(), parameter, false);
    screen.ContinuousControllerFunctionChanged(owner.Controller(CCF_PAN, {CST_INPUT, 0}), false);
    screen.ContinuousControllerValueChanged(0, true, false);
    system.DeliverAll();
    EXPECT_EQ(driver.mCalls, (tCalls{"Mid2 ''", "Border 0", "EastType 0", "Mid2 'L   37'", "Pan -127",
                                     "SouthType 3"}));
}

TEST(LCDScreenDriverBaseTest, HandsTheBrightnessWordsToItsDriver)
{
    cKVNetTestSystem system;
    cRecordingBrightnessDriver driver;
    EXPECT_STREQ(driver.GetNetObject().GetName(), "IP Controller Brightness Object");
    PostToObject(system, driver.GetNetObject(), 0x1000, {0x03, 0x00, 0x03, 0x00, 0x03, 0x00});
    EXPECT_EQ(driver.mValues, (std::vector<UWORD>{0x0300, 0x0300, 0x0300}));
    driver.mValues.clear();
    PostToObject(system, driver.GetNetObject(), 0x1000, {0x03, 0x00, 0x03, 0x00});
    EXPECT_TRUE(driver.mValues.empty());
}
