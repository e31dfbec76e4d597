#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/IPCtlrLCDScreenManagerUtility.h"
#include "IPController/Common/IPCtlrUtility.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "tests/IPController/ScreenOwner.h"
#include "tests/IPController/SoftControlFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using cScreen = cIPCtlrLCDScreenManager;

// A key's switch control as the manager reports it: only its setting matters to the screen.
class cKeyControl : public cSoftControl
{
public:
    explicit cKeyControl(const cSoftSetting& setting)
        : cSoftControl(NextName().c_str(), 1, false, setting, 0, false, nullptr)
    {
    }
    ~cKeyControl() override { Unregister(); }

private:
    static std::string NextName()
    {
        static int count = 0;
        return "Test Screen Key Control " + std::to_string(++count);
    }
};

std::unique_ptr<cSoftSetting> BlankSetting(eSoftFunction function)
{
    return cIPCtlrSurfaceSoftSettingFactory().CreateBlankSoftSetting(function);
}

std::unique_ptr<cKeyControl> KeyOf(eSoftFunction function, eRGBLEDColours colour = RGB_LED_RED)
{
    std::unique_ptr<cSoftSetting> setting = BlankSetting(function);
    setting->SetColour(colour);
    return std::make_unique<cKeyControl>(*setting);
}

std::vector<UBYTE> Text(const char* text)
{
    std::vector<UBYTE> bytes(text, text + std::strlen(text));
    bytes.push_back(0);
    return bytes;
}

std::vector<UBYTE> Concat(std::vector<UBYTE> head, const std::vector<UBYTE>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

constexpr UWORD kZeroDecibels = 0x8000;

} // namespace

TEST(IPCtlrUtilityTest, LabelsStripsWithTheirShortNames)
{
    const struct
    {
        eChannelStripType mType;
        UBYTE mNumber;
        const char* mLabel;
        const char* mNumbered;
    } cases[] = {
        {CST_NONE, 0, "", " 1"},          {CST_INPUT, 0, "Ip", "Ip 1"},
        {CST_MONO_GROUP, 2, "Grp", "Grp 3"}, {CST_STEREO_AUX, 1, "stAux", "stAux 2"},
        {CST_FX_RETURN, 3, "FXRet", "FXRet 4"}, {CST_STEREO_IEM, 0, "stPAFL", "stPAFL 1"},
        {CST_UNUSED, 0, "", " 1"},        {CST_MIDI_STRIP, 0, "", " 1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeString({c.mType, c.mNumber}), c.mLabel) << c.mType;
        EXPECT_EQ(cIPCtlrUtility::ChannelStripTypeAndNumberString({c.mType, c.mNumber}), c.mNumbered) << c.mType;
    }
}

TEST(IPCtlrLCDScreenManagerUtilityTest, LabelsKeysByTheirFunction)
{
    const struct
    {
        eSoftFunction mFunction;
        const char* mShort;
        const char* mLong;
    } cases[] = {
        {SF_UNUSED, "", ""},           {SF_SEL_MIX_PAFL, "P Cmb", "PL Combo"}, {SF_TAP_TEMPO, "Tap T", "T Tempo"},
        {SF_MUTE_GROUP_ON, "On", "MG On"}, {SF_STATIC_OUTPUT, "LED", "LED"},     {SF_DCA_SPILL_ACTIVE, "", ""},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<cSoftSetting> setting = BlankSetting(c.mFunction);
        ASSERT_NE(setting, nullptr) << c.mFunction;
        EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::SoftSettingShortText(setting.get()), c.mShort) << c.mFunction;
        EXPECT_EQ(cIPCtlrLCDScreenManagerUtility::SoftSettingLongText(setting.get()), c.mLong) << c.mFunction;
    }
    using cUtility = cIPCtlrLCDScreenManagerUtility;
    cKVNetTestSystem system;
    const eLCDButtonImages images[] = {ButtonImageOff,    ButtonImageRed,   ButtonImageGreen, ButtonImageYellow,
                                       ButtonImageBlue,   ButtonImageGreen, ButtonImageGreen, ButtonImageGreen};
    for (ULONG colour = 0; colour < NUMBER_OF_RGB_LED_COLOURS; ++colour)
        EXPECT_EQ(cUtility::LEDColourToButtonImage(eRGBLEDColours(colour)), images[colour]) << colour;
    EXPECT_EQ(cUtility::LEDColourToButtonImage(eRGBLEDColours(8)), ButtonImageOff);

    const auto layer = KeyOf(SF_LAYER_CHANGE);
    EXPECT_EQ(cUtility::GetSoftFunctionDataText(layer.get()), "1");
    const auto led = KeyOf(SF_STATIC_OUTPUT, RGB_LED_BLUE);
    EXPECT_EQ(cUtility::GetSoftFunctionDataText(led.get()), "LEDOn");
    const auto mute = KeyOf(SF_MUTE);
    EXPECT_EQ(cUtility::GetSoftFunctionDataText(mute.get()), " 1");
}

class IPCtlrLCDScreenManagerTest : public ::testing::Test
{
protected:
    IPCtlrLCDScreenManagerTest()
    {
        mScreen = std::make_unique<cScreen>("Test Remta LCD Screen Manager 01", mOwner.Manager());
        mFixture.Deliver();
        for (UWORD parameter = cScreen::BORDER_COLOUR; parameter <= cScreen::SOUTH_PAN_VALUE; ++parameter)
            AddListener(mFixture.mSystem, *mScreen, parameter, mUnitScreen, parameter, false);
        mUnitScreen.ClearReceived();
    }

    void Deliver() { mFixture.Deliver(); }
    // The payloads the unit's screen received on a parameter, oldest first.
    std::vector<std::vector<UBYTE>> Sent(UWORD parameter) const
    {
        std::vector<std::vector<UBYTE>> payloads;
        for (const cKVNetMessage& message : mUnitScreen.ReceivedWithMethod(parameter))
            payloads.push_back(PayloadOf(message));
        return payloads;
    }
    std::string LastText(UWORD parameter) const
    {
        const auto sent = Sent(parameter);
        return sent.empty() ? std::string("<none>") : std::string(reinterpret_cast<const char*>(sent.back().data()));
    }
    void Move(UWORD value, bool fromUnit = true)
    {
        mScreen->ContinuousControllerValueChanged(value, fromUnit, false);
        Deliver();
    }
    void SetFunction(eIPCtlrContinuousControllerFunction function, sChannelStripKey key = {CST_INPUT, 0})
    {
        mScreen->ContinuousControllerFunctionChanged(mOwner.Controller(function, key), false);
        Deliver();
        mUnitScreen.ClearReceived();
    }

    cSoftControlFixture mFixture;
    cScreenOwner mOwner{mFixture.mHelpers.get()};
    cRecordingNetObject mUnitScreen{"IP Controller LCD Screen 01", 0x20};
    std::unique_ptr<cScreen> mScreen;
};

TEST_F(IPCtlrLCDScreenManagerTest, ShowsTheUpperKeyAsAButtonThatFollowsItsLED)
{
    const auto unused = KeyOf(SF_UNUSED);
    mScreen->UpperSwitchSoftControlFunctionChanged(unused.get());
    Deliver();
    EXPECT_EQ(Sent(cScreen::NORTH_WIDGET).back(), (std::vector<UBYTE>{NorthText, 0}));
    // The north area shows text: the LED is neither shown nor remembered.
    mScreen->UpperLEDStateChanged(RGB_LED_RED);
    Deliver();
    EXPECT_TRUE(Sent(cScreen::NORTH_WIDGET_STATE).empty());

    const auto mute = KeyOf(SF_MUTE, RGB_LED_MAGENTA);
    mScreen->UpperSwitchSoftControlFunctionChanged(mute.get());
    Deliver();
    EXPECT_EQ(Sent(cScreen::NORTH_WIDGET).back(),
              Concat({NorthButton, ButtonImageOff, ButtonImageGreen, 0}, Text("Mute")));
    mScreen->UpperLEDStateChanged(RGB_LED_RED);
    mScreen->UpperLEDStateChanged(RGB_LED_RED);
    mScreen->UpperLEDStateChanged(RGB_LED_OFF);
    Deliver();
    EXPECT_EQ(Sent(cScreen::NORTH_WIDGET_STATE), (std::vector<std::vector<UBYTE>>{{1}, {0}}));

    // The lower key likewise, in the south area.
    const auto tap = KeyOf(SF_TAP_TEMPO, RGB_LED_YELLOW);
    mScreen->LowerSwitchSoftControlFunctionChanged(tap.get());
    mScreen->LowerLEDStateChanged(RGB_LED_YELLOW);
    Deliver();
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET).back(),
              Concat({SouthButton, ButtonImageOff, ButtonImageYellow, 0}, Text("Tap T")));
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET_STATE), (std::vector<std::vector<UBYTE>>{{1}}));
}

TEST_F(IPCtlrLCDScreenManagerTest, TextsAreCutToTheirFields)
{
    PostToObject(mFixture.mSystem, *mScreen, cScreen::CHANNEL_NAME_INPUT, Text("Lead Vocals1"));
    EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), "Lead Voca");
    cLCDView view;
    view.SetNorthText("Twelve chars");
    view.SetSouthText(nullptr);
    EXPECT_STREQ(view.GetNorthText(), "Twelve cha");
    EXPECT_STREQ(view.GetSouthText(), "");
}

// A level moved on the unit shows its value in place of the name for 75 ticks.
TEST_F(IPCtlrLCDScreenManagerTest, ShowsAMovedLevelForOneAndAHalfSeconds)
{
    SetFunction(CCF_INPUT_LEVEL);
    mScreen->SetChannelName("Kick");
    Deliver();
    const struct
    {
        UWORD mValue;
        const char* mText;
        UBYTE mFader;
    } cases[] = {
        {0, "-Inf ", 0},
        {UWORD(kZeroDecibels - 26), "  0.0", 217},
        {UWORD(kZeroDecibels + 26), "  0.0", 218},
        {UWORD(kZeroDecibels - 0x0C80), "-12.5", 171},
        {0x8A00, " 10.0", 255},
        {0x4400, "-60.0", 0},
    };
    for (const auto& c : cases) {
        Move(c.mValue);
        EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), c.mText) << c.mValue;
        EXPECT_EQ(Sent(cScreen::EAST_FADER_VALUE).back(), std::vector<UBYTE>{c.mFader}) << c.mValue;
    }
    mFixture.Tick(cScreen::kRestoreTicks - 1);
    EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), "-60.0");
    mFixture.Tick(1);
    EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), "Kick");

    // Moved by the console (a recall), only the bar follows.
    mUnitScreen.ClearReceived();
    Move(0x8A00, false);
    EXPECT_TRUE(Sent(cScreen::MID_AREA_TEXT_2).empty());
    EXPECT_EQ(Sent(cScreen::EAST_FADER_VALUE).back(), std::vector<UBYTE>{255});
}

TEST_F(IPCtlrLCDScreenManagerTest, ShowsPansAsTextAndBar)
{
    SetFunction(CCF_PAN);
    const struct
    {
        UWORD mValue;
        const char* mText;
        SBYTE mBar;
    } cases[] = {
        {37, "     0", 0}, {38, "R    1", 3}, {0, "L   37", -127}, {74, "R   37", 127},
    };
    for (const auto& c : cases) {
        Move(c.mValue);
        EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), c.mText) << c.mValue;
        EXPECT_EQ(Sent(cScreen::SOUTH_PAN_VALUE).back(), std::vector<UBYTE>{UBYTE(c.mBar)}) << c.mValue;
    }
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET), (std::vector<std::vector<UBYTE>>{{SouthPan}}));
}

TEST_F(IPCtlrLCDScreenManagerTest, AGainMoveShowsTheGainBarUntilTheLowerKeyReturns)
{
    const auto lower = KeyOf(SF_MUTE, RGB_LED_RED);
    mScreen->LowerSwitchSoftControlFunctionChanged(lower.get());
    SetFunction(CCF_GAIN);
    Move(0x8500);
    Move(0xBC00);
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET), (std::vector<std::vector<UBYTE>>{{SouthGain}}));
    EXPECT_EQ(Sent(cScreen::SOUTH_GAIN_VALUE), (std::vector<std::vector<UBYTE>>{{0}, {255}}));
    mFixture.Tick(40);
    Move(0xA000);
    mFixture.Tick(cScreen::kRestoreTicks - 1);
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET).size(), 1u);
    mFixture.Tick(1);
    EXPECT_EQ(Sent(cScreen::SOUTH_WIDGET).back(), Concat({SouthButton, ButtonImageOff, ButtonImageRed, 0}, Text("Mute")));
    EXPECT_EQ(mScreen->GetShownSouthWidgetType(), SouthButton);
}

TEST_F(IPCtlrLCDScreenManagerTest, AViewChangeSendsTheWholeViewUnlessASourceSelectorOwnsTheScreen)
{
    SetFunction(CCF_AUX_SEND_LEVEL, {CST_MONO_AUX, 1});
    mScreen->CurrentViewChanged(NumberView);
    Deliver();
    std::vector<UWORD> methods;
    for (const cKVNetMessage& message : mUnitScreen.Received())
        methods.push_back(message.mMethod);
    EXPECT_EQ(methods, (std::vector<UWORD>{cScreen::BORDER_COLOUR, cScreen::MID_AREA_TEXT_1, cScreen::MID_AREA_TEXT_2,
                                           cScreen::NORTH_WIDGET, cScreen::SOUTH_WIDGET, cScreen::EAST_WIDGET_TYPE}));
    EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_1), "Aux");
    EXPECT_EQ(LastText(cScreen::MID_AREA_TEXT_2), "2");
    EXPECT_EQ(Sent(cScreen::EAST_WIDGET_TYPE).back(), std::vector<UBYTE>{EastFaderAndMeter});

    mUnitScreen.ClearReceived();
    mScreen->CurrentViewChanged(2);
    EXPECT_EQ(mScreen->GetCurrentView(), NumberView);

    SetFunction(CCF_SOURCE_SELECTOR_SOURCE);
    mScreen->CurrentViewChanged(NameView);
    Deliver();
    EXPECT_EQ(mScreen->GetCurrentView(), NameView);
    EXPECT_TRUE(mUnitScreen.Received().empty());
}

TEST_F(IPCtlrLCDScreenManagerTest, ANewlyLinkedScreenGetsBorderColourZeroAndTheShownView)
{
    PostToObject(mFixture.mSystem, *mScreen, cScreen::CHANNEL_COLOUR_INPUT, {RGB_LED_CYAN});
    EXPECT_EQ(Sent(cScreen::BORDER_COLOUR).back(), std::vector<UBYTE>{RGB_LED_CYAN});
    mScreen->SetChannelName("Snare");
    Deliver();

    cRecordingNetObject late("IP Controller LCD Screen 02", 0x20);
    AddListener(mFixture.mSystem, *mScreen, cScreen::BORDER_COLOUR, late, cScreen::BORDER_COLOUR, true);
    AddListener(mFixture.mSystem, *mScreen, cScreen::MID_AREA_TEXT_2, late, cScreen::MID_AREA_TEXT_2, true);
    AddListener(mFixture.mSystem, *mScreen, cScreen::SOUTH_WIDGET, late, cScreen::SOUTH_WIDGET, true);
    ASSERT_EQ(late.ReceivedWithMethod(cScreen::BORDER_COLOUR).size(), 1u);
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(cScreen::BORDER_COLOUR)[0]), std::vector<UBYTE>{0});
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(cScreen::MID_AREA_TEXT_2)[0]), Text("Snare"));
    EXPECT_EQ(PayloadOf(late.ReceivedWithMethod(cScreen::SOUTH_WIDGET)[0]),
              Concat({SouthText, TEXT_HALIGN_CENTRE}, Text("")));
}

TEST_F(IPCtlrLCDScreenManagerTest, TurnsChannelMetersIntoBarBytes)
{
    const struct
    {
        std::vector<UBYTE> mPayload;
        std::vector<std::vector<UBYTE>> mSent;
    } cases[] = {
        {{0x00, 0x00}, {{255}}},
        {{0xB0, 0x00}, {{0}}},   // -20480: the bottom of the span
        {{0xAF, 0xFF}, {{0}}},   // below it
        {{0xD8, 0x00}, {{127}}}, // -10240
        {{0x01}, {}},            // too short: refused
    };
    for (const auto& c : cases) {
        mUnitScreen.ClearReceived();
        PostToObject(mFixture.mSystem, *mScreen, cScreen::CHANNEL_METER_INPUT, c.mPayload);
        EXPECT_EQ(Sent(cScreen::EAST_METER_VALUE), c.mSent);
    }
}
