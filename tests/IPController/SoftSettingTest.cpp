#include "IPController/Common/IPCtlrStageBoxSoftSettingFactory.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "IPController/SoftSettings/SceneSoftSettings.h"
#include "IPController/SoftSettings/SoftSettingFactory.h"
#include "IPController/SoftSettings/SoftkeyFunctionNames.h"
#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using tBytes = std::vector<UBYTE>;

cKVNetMessage MessageOf(const tBytes& bytes)
{
    return MessageWithPayload(bytes);
}

tBytes Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return PayloadOf(message);
}

tBytes Stored(const cSoftSetting& setting)
{
    tBytes slot(cSoftSetting::kSlotSize, 0xEE);
    UWORD offset = 0;
    setting.WriteToBBSRAM(slot.data(), offset, slot.size());
    return slot;
}

// The stored image, then zeros to the end of the slot.
tBytes Slot(tBytes image)
{
    image.resize(cSoftSetting::kSlotSize, 0);
    return image;
}

const sChannelStripKey kInput3{CST_INPUT, 3};
const sChannelStripKey kAux1{CST_MONO_AUX, 1};

struct sKindCase
{
    const char* mName;
    std::function<std::unique_ptr<cSoftSetting>()> mMake;
    tBytes mMessage;
    tBytes mImage;
};

std::vector<sKindCase> KindCases()
{
    return {
        {"unused", [] { return std::make_unique<cUnusedSoftSetting>(); }, {0, 1, 0, 1}, {0, 0}},
        {"mute", [] { return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE, RGB_LED_RED, kInput3); },
         {2, 1, 1, 1, 1, 3}, {2, 1, 1, 3}},
        {"level, minimum 0x1234 maximum 0x8000",
         [] { return std::make_unique<cLevelSoftSetting>(SF_LEVEL_UP, RGB_LED_GREEN, kInput3, 0x1234, 0x8000); },
         {7, 1, 2, 1, 1, 3, 1, 0x12, 0x34, 0x80, 0x00}, {7, 2, 1, 3, 0x34, 0x12, 0x00, 0x80}},
        {"send level",
         [] {
             return std::make_unique<cSendLevelSoftSetting>(SF_SEND_LEVEL_DOWN, RGB_LED_BLUE, kInput3, kAux1, 0, 0x9000);
         },
         {10, 1, 4, 1, 1, 3, 1, 0, 0, 0x90, 0, 1, 4, 1}, {10, 4, 1, 3, 0, 0, 0, 0x90, 4, 1}},
        {"PAFL", [] { return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, kAux1, 2, true); },
         {5, 1, 3, 1, 4, 1, 2, 2, 1}, {5, 3, 4, 1, 2, 1}},
        {"PAFL combination, no scene",
         [] { return std::make_unique<cPAFLComboSoftSetting>(kAux1, PAFL_COMBO_MIX_PAFL, RGB_LED_YELLOW, 1, false); },
         {6, 1, 3, 1, 4, 1, 2, 1, 1, 0}, {6, 3, 4, 1, 1, 1, 0}},
        {"PAFL combination, scene 12",
         [] {
             return std::make_unique<cPAFLComboSoftSetting>(kAux1, PAFL_COMBO_SEL_PAFL, 12, RGB_LED_YELLOW, 0, false);
         },
         {18, 1, 3, 1, 4, 1, 2, 2, 0, 0, 0, 12}, {18, 3, 4, 1, 2, 0, 0, 12, 0}},
        {"tap tempo", [] { return std::make_unique<cTapTempoSoftSetting>(RGB_LED_YELLOW, false, 5, true); },
         {12, 1, 3, 1, 0, 5, 1}, {12, 3, 0, 5, 1}},
        {"scene recall", [] { return std::make_unique<cSceneRecallSoftSetting>(RGB_LED_GREEN, 0x0102); },
         {13, 1, 2, 1, 1, 2}, {13, 2, 2, 1}},
        {"custom MIDI",
         [] { return std::make_unique<cCustomMIDISoftSetting>(RGB_LED_RED, tBytes{0x90, 0x40, 0x7F}, tBytes{0x80}); },
         {14, 1, 1, 1, 3, 0x90, 0x40, 0x7F, 1, 0x80}, {14, 1, 14, 3, 0x90, 0x40, 0x7F, 1, 0x80}},
        {"PAFL clear", [] { return std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, 3, false); },
         {15, 1, 3, 2, 3, 0}, {15, 3, 3, 0}},
        {"scene go", [] { return std::make_unique<cSceneGoSoftSetting>(RGB_LED_GREEN, true); }, {16, 1, 2, 1, 1},
         {16, 2, 1}},
        {"scene control", [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_YELLOW, SCENE_CONTROL_UPDATE); },
         {17, 1, 3, 2, 2}, {17, 3, 2}},
        {"layer", [] { return std::make_unique<cIPCtlrLayerSoftSetting>(RGB_LED_GREEN, 3); }, {19, 1, 2, 1, 3},
         {19, 2, 3}},
        {"LCD view", [] { return std::make_unique<cIPCtlrLCDViewSoftSetting>(RGB_LED_YELLOW); }, {20, 1, 3, 1}, {20, 3}},
        {"mute group on",
         [] {
             return std::make_unique<cChannelBasedSoftSetting>(SF_MUTE_GROUP_ON, RGB_LED_GREEN,
                                                               sChannelStripKey{CST_DCA, 26});
         },
         {22, 1, 2, 1, 13, 26}, {22, 2, 13, 26}},
        {"spills", [] { return std::make_unique<cSpillsSoftSetting>(RGB_LED_MAGENTA); }, {23, 1, 5, 1}, {23, 5}},
        {"AMM", [] { return std::make_unique<cAMMSoftSetting>(RGB_LED_GREEN, AMM_MODE_CHANNEL_ACTIVE, AMM_3, 40); },
         {24, 1, 2, 1, 1, 2, 40}, {24, 2, 1, 2, 40}},
        {"static output", [] { return std::make_unique<cLEDOnlySoftSetting>(RGB_LED_WHITE); }, {27, 1, 7}, {27, 7}},
    };
}

class cSoftSettingTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
    cIPCtlrSurfaceSoftSettingFactory mFactory;
};

// Every kind has one message form and one stored form; each reads back through a factory into a
// setting equal to the first, the message exactly GetSizeofData() long and the slot's tail zero.
TEST_F(cSoftSettingTest, EveryKindPacksAndStoresItsFormsAndReadsBackEqual)
{
    for (const sKindCase& kind : KindCases()) {
        SCOPED_TRACE(kind.mName);
        const std::unique_ptr<cSoftSetting> setting = kind.mMake();
        EXPECT_EQ(Packed(*setting), kind.mMessage);
        EXPECT_EQ(setting->GetSizeofData(), kind.mMessage.size());
        EXPECT_EQ(Stored(*setting), Slot(kind.mImage));

        const std::unique_ptr<cSoftSetting> fromMessage = mFactory.FromKVNetMessage(MessageOf(kind.mMessage));
        ASSERT_NE(fromMessage, nullptr);
        EXPECT_TRUE(*fromMessage == *setting);
        EXPECT_EQ(fromMessage->GetColour(), setting->GetColour());
        const tBytes slot = Slot(kind.mImage);
        const std::unique_ptr<cSoftSetting> fromSlot = mFactory.FromBBSRAM(slot.data());
        EXPECT_TRUE(*fromSlot == *setting);
        EXPECT_TRUE(*setting->CreateNewCopy() == *setting);
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

// Settings follow each other in one message, each reader leaving the offset after its own.
TEST_F(cSoftSettingTest, SettingsInOneMessageAreReadInTurn)
{
    tBytes bytes;
    for (const sKindCase& kind : KindCases())
        bytes.insert(bytes.end(), kind.mMessage.begin(), kind.mMessage.end());
    const cKVNetMessage message = MessageOf(bytes);
    UWORD offset = 0;
    for (const sKindCase& kind : KindCases()) {
        SCOPED_TRACE(kind.mName);
        const std::unique_ptr<cSoftSetting> setting = mFactory.FromKVNetMessage(message, offset);
        ASSERT_NE(setting, nullptr);
        EXPECT_TRUE(*setting == *kind.mMake());
    }
    EXPECT_EQ(offset, bytes.size());
}

// The copy of a PAFL combination without a scene is a function-18 setting carrying scene 0xFFFF,
// and still equal to its original.
TEST_F(cSoftSettingTest, APAFLCombinationCopiesAsTheSceneFunction)
{
    const cPAFLComboSoftSetting setting(kAux1, PAFL_COMBO_SEL_MIX_PAFL, RGB_LED_YELLOW, 0, false);
    EXPECT_EQ(Packed(setting).size(), 10u);
    const std::unique_ptr<cSoftSetting> copy = setting.CreateNewCopy();
    const tBytes packed = Packed(*copy);
    ASSERT_EQ(packed.size(), 12u);
    EXPECT_EQ(packed[0], SF_SEL_MIX_PAFL_SCENE);
    EXPECT_EQ(packed[10], 0xFF);
    EXPECT_EQ(packed[11], 0xFF);
    EXPECT_TRUE(*copy == setting);
    EXPECT_TRUE(setting == *copy);
}

// Strip type 9 in a message is a main; in a stored slot it stays as it is.
TEST_F(cSoftSettingTest, StripTypeNineReadsAsAMainFromMessagesOnly)
{
    const auto fromMessage = mFactory.FromKVNetMessage(MessageOf({9, 1, 4, 1, 1, 3, 1, 4, 0, 0, 0, 1, 9, 2}));
    ASSERT_NE(fromMessage, nullptr);
    const auto& send = dynamic_cast<const cSendLevelSoftSetting&>(*fromMessage);
    EXPECT_EQ(send.GetDestinationChannelStripKey(), (sChannelStripKey{CST_MAIN, 2}));
    const auto mute = mFactory.FromKVNetMessage(MessageOf({2, 1, 1, 1, 9, 0}));
    ASSERT_NE(mute, nullptr);
    EXPECT_EQ(dynamic_cast<const cChannelBasedSoftSetting&>(*mute).GetChannelStripKey(), (sChannelStripKey{CST_MAIN, 0}));
    const tBytes slot = Slot({2, 1, 9, 0});
    EXPECT_EQ(dynamic_cast<const cChannelBasedSoftSetting&>(*mFactory.FromBBSRAM(slot.data())).GetChannelStripKey(),
              (sChannelStripKey{CST_UNUSED, 0}));
}

TEST_F(cSoftSettingTest, AnEmptySlotIsUnusedAndAShorterSettingClearsTheTail)
{
    const tBytes empty(cSoftSetting::kSlotSize, 0);
    const std::unique_ptr<cSoftSetting> unused = mFactory.FromBBSRAM(empty.data());
    EXPECT_EQ(unused->GetFunction(), SF_UNUSED);
    EXPECT_EQ(unused->GetColour(), RGB_LED_OFF);

    tBytes slot(cSoftSetting::kSlotSize, 0);
    UWORD offset = 0;
    cCustomMIDISoftSetting(RGB_LED_RED, tBytes(15, 0x7F), tBytes(15, 0x7E)).WriteToBBSRAM(slot.data(), offset, slot.size());
    EXPECT_EQ(slot.back(), 0x7E) << "a full custom MIDI setting fills the slot";
    offset = 0;
    cSceneRecallSoftSetting(RGB_LED_GREEN, 7).WriteToBBSRAM(slot.data(), offset, slot.size());
    EXPECT_EQ(slot, Slot({13, 2, 7, 0}));
}

// Older units' messages: PAFL, PAFL clear and PAFL combination without the follow-surface byte,
// scene control with the old next/previous modes.
TEST_F(cSoftSettingTest, OlderVersionsReadWithTheirOwnLayout)
{
    struct sOldCase
    {
        tBytes mMessage;
        std::function<std::unique_ptr<cSoftSetting>()> mExpected;
    };
    const sOldCase cases[] = {
        {{5, 1, 3, 1, 4, 1, 1, 2}, [] { return std::make_unique<cPAFLSoftSetting>(RGB_LED_YELLOW, kAux1, 2, false); }},
        {{15, 1, 3, 1, 3}, [] { return std::make_unique<cPAFLClearSoftSetting>(RGB_LED_YELLOW, 3, false); }},
        {{18, 1, 3, 1, 4, 1, 1, 0, 1, 0, 12},
         [] {
             return std::make_unique<cPAFLComboSoftSetting>(kAux1, PAFL_COMBO_SEL_MIX_PAFL, 12, RGB_LED_YELLOW, 1, false);
         }},
        {{17, 1, 3, 1, 1}, [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_YELLOW, SCENE_CONTROL_PREVIOUS); }},
        {{17, 1, 3, 1, 0}, [] { return std::make_unique<cSceneControlSoftSetting>(RGB_LED_YELLOW, SCENE_CONTROL_NEXT); }},
    };
    for (const sOldCase& old : cases) {
        SCOPED_TRACE(testing::PrintToString(old.mMessage));
        const cKVNetMessage message = MessageOf(old.mMessage);
        UWORD offset = 0;
        const std::unique_ptr<cSoftSetting> setting = mFactory.FromKVNetMessage(message, offset);
        ASSERT_NE(setting, nullptr);
        EXPECT_TRUE(*setting == *old.mExpected());
        EXPECT_EQ(offset, old.mMessage.size());
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
    const auto unknownMode = mFactory.FromKVNetMessage(MessageOf({17, 1, 3, 1, 7}));
    EXPECT_EQ(dynamic_cast<const cSceneControlSoftSetting&>(*unknownMode).GetMode(), SCENE_CONTROL_NEXT);
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Version 1 Scene control mode: 7."));
}

// A version a reader does not know is reported and ends the reading: the setting keeps the blank
// values of the fields after it. In a record the setting is refused, since the settings after it
// would be read from the wrong place. A form cut short is refused.
TEST_F(cSoftSettingTest, AnUnknownVersionLeavesBlankFieldsAndAShortFormIsRefused)
{
    const struct
    {
        tBytes mBytes;
        eSoftFunction mFunction;
        eRGBLEDColours mColour;
    } kept[] = {
        {{2, 2, 1, 1, 1, 3}, SF_MUTE, RGB_LED_GREEN},       // base version 2: the colour stays blank
        {{2, 1, 1, 2, 1, 3}, SF_MUTE, eRGBLEDColours(1)},   // channel part version 2
        {{5, 1, 3, 1, 4, 1, 3, 2, 0}, eSoftFunction(5), eRGBLEDColours(3)}, // PAFL version 3
        {{14, 1, 1, 2, 0, 0}, eSoftFunction(14), eRGBLEDColours(1)},        // custom MIDI version 2
    };
    for (const auto& c : kept) {
        SCOPED_TRACE(testing::PrintToString(c.mBytes));
        const std::unique_ptr<cSoftSetting> setting = mFactory.FromKVNetMessage(MessageOf(c.mBytes));
        ASSERT_NE(setting, nullptr);
        EXPECT_EQ(setting->GetFunction(), c.mFunction);
        EXPECT_EQ(setting->GetColour(), c.mColour);
        UWORD offset = 0;
        EXPECT_EQ(mFactory.FromKVNetMessage(MessageOf(c.mBytes), offset), nullptr);
    }
    EXPECT_TRUE(mSystem.Log().HasError("Version number mismatch, Version  = 2"));
    EXPECT_TRUE(mSystem.Log().HasError("Invalid Version: 2"));
    const auto channel = mFactory.FromKVNetMessage(MessageOf({2, 1, 1, 2, 1, 3}));
    EXPECT_EQ(dynamic_cast<const cChannelBasedSoftSetting&>(*channel).GetChannelStripKey(),
              dynamic_cast<const cChannelBasedSoftSetting&>(*mFactory.CreateBlankSoftSetting(SF_MUTE))
                  .GetChannelStripKey());

    const tBytes refused[] = {
        {7, 1, 2, 1, 1, 3, 1, 0x12}, // level cut short
        {13},                        // the function alone
        {},
    };
    for (const tBytes& bytes : refused) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        EXPECT_EQ(mFactory.FromKVNetMessage(MessageOf(bytes)), nullptr);
    }
}

// Custom MIDI strings longer than 15 bytes leave both strings empty, from the constructor and
// from a message, whose next setting is still read from its own start.
TEST_F(cSoftSettingTest, OverlongMIDIStringsLeaveBothEmpty)
{
    const cCustomMIDISoftSetting tooLong(RGB_LED_RED, tBytes(16, 0x90), tBytes{0x80});
    EXPECT_TRUE(tooLong.GetPressString().empty());
    EXPECT_TRUE(tooLong.GetReleaseString().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Press length 16 greater max allowed MIDI string length"));

    tBytes bytes{14, 1, 1, 1, 16};
    bytes.insert(bytes.end(), 16, 0x90);
    bytes.insert(bytes.end(), {1, 0x80});
    bytes.insert(bytes.end(), {13, 1, 2, 1, 0, 9});
    const cKVNetMessage message = MessageOf(bytes);
    UWORD offset = 0;
    const auto midi = mFactory.FromKVNetMessage(message, offset);
    ASSERT_NE(midi, nullptr);
    EXPECT_TRUE(dynamic_cast<const cCustomMIDISoftSetting&>(*midi).GetPressString().empty());
    EXPECT_TRUE(dynamic_cast<const cCustomMIDISoftSetting&>(*midi).GetReleaseString().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Length 16 greater max allowed MIDI string length"));
    const auto next = mFactory.FromKVNetMessage(message, offset);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(*next == cSceneRecallSoftSetting(RGB_LED_GREEN, 9));
}

// An overlong release string empties only itself; a length that overruns the message is still
// reported as too long before the short message is refused.
TEST_F(cSoftSettingTest, AnOverlongReleaseStringKeepsThePressString)
{
    tBytes bytes{14, 1, 1, 1, 2, 0x90, 0x40, 16};
    bytes.insert(bytes.end(), 16, 0x80);
    UWORD offset = 0;
    const auto midi = mFactory.FromKVNetMessage(MessageOf(bytes), offset);
    ASSERT_NE(midi, nullptr);
    EXPECT_EQ(dynamic_cast<const cCustomMIDISoftSetting&>(*midi).GetPressString(), (tBytes{0x90, 0x40}));
    EXPECT_TRUE(dynamic_cast<const cCustomMIDISoftSetting&>(*midi).GetReleaseString().empty());
    EXPECT_TRUE(mSystem.Log().HasError("Length 16 greater max allowed MIDI string length"));
    EXPECT_EQ(offset, bytes.size());

    offset = 0;
    std::unique_ptr<cSoftSetting> blank = mFactory.CreateBlankSoftSetting(SF_CUSTOM_MIDI);
    EXPECT_FALSE(blank->UnpackMessage(MessageOf({14, 1, 1, 1, 20, 0x90}), offset));
    EXPECT_TRUE(mSystem.Log().HasError("Length 20 greater max allowed MIDI string length"));
}

TEST_F(cSoftSettingTest, EqualityLeavesOutWhatTheKindDoesNotCompare)
{
    EXPECT_TRUE(cPAFLSoftSetting(RGB_LED_YELLOW, kAux1, 1, false) == cPAFLSoftSetting(RGB_LED_RED, kAux1, 1, false));
    EXPECT_FALSE(cPAFLSoftSetting(RGB_LED_YELLOW, kAux1, 1, false) == cPAFLSoftSetting(RGB_LED_YELLOW, kAux1, 2, false));
    EXPECT_TRUE(cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_CHANNEL_ACTIVE, AMM_1, 4) ==
                cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_CHANNEL_ACTIVE, AMM_2, 4));
    EXPECT_FALSE(cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_1, 4) ==
                 cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, AMM_2, 4));
    EXPECT_FALSE(cChannelBasedSoftSetting(SF_MUTE, RGB_LED_GREEN, kInput3) ==
                 cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, kInput3))
        << "the other kinds compare the colour";
    EXPECT_FALSE(cChannelBasedSoftSetting(SF_MUTE, RGB_LED_GREEN, kInput3) == cUnusedSoftSetting(SF_MUTE, RGB_LED_GREEN));
}

// Each side's factory makes its own functions; what no factory of the chain knows is an unused
// setting that keeps its code.
TEST_F(cSoftSettingTest, FactoriesMakeTheirSidesFunctionsAndNoOthers)
{
    const cIPCtlrStageBoxSoftSettingFactory rack;
    const cSurfaceSoftSettingFactory surface;
    const auto rackCombination = rack.FromKVNetMessage(MessageOf({18, 1, 3, 1, 4, 1, 2, 2, 0, 0, 0, 12}));
    ASSERT_NE(rackCombination, nullptr);
    EXPECT_NE(dynamic_cast<const cUnusedSoftSetting*>(rackCombination.get()), nullptr);
    EXPECT_EQ(rackCombination->GetFunction(), SF_SEL_MIX_PAFL_SCENE);
    EXPECT_TRUE(mSystem.Log().HasError("Unknown Softkey function: 18"));

    for (eSoftFunction function : {SF_LAYER_CHANGE, SF_LCD_VIEW, eSoftFunction(28), eSoftFunction(255)}) {
        const auto setting = surface.CreateBlankSoftSetting(function);
        EXPECT_NE(dynamic_cast<const cUnusedSoftSetting*>(setting.get()), nullptr) << function;
        EXPECT_EQ(setting->GetFunction(), function);
        EXPECT_EQ(setting->GetColour(), RGB_LED_OFF);
    }
    EXPECT_NE(dynamic_cast<const cIPCtlrLayerSoftSetting*>(rack.CreateBlankSoftSetting(SF_LAYER_CHANGE).get()), nullptr);
    EXPECT_NE(dynamic_cast<const cUnusedSoftSetting*>(rack.CreateBlankSoftSetting(SF_SEL).get()), nullptr);

    // Blank settings: a few colours and fields of the factory table.
    EXPECT_EQ(surface.CreateBlankSoftSetting(SF_DCA_SPILL_ACTIVE)->GetColour(), RGB_LED_MAGENTA);
    EXPECT_EQ(dynamic_cast<const cSceneControlSoftSetting&>(*surface.CreateBlankSoftSetting(SF_SCENE_CONTROL)).GetMode(),
              SCENE_CONTROL_NEXT);
    EXPECT_EQ(dynamic_cast<const cPAFLComboSoftSetting&>(*surface.CreateBlankSoftSetting(SF_SEL_MIX_PAFL)).GetScene(),
              0xFFFF);
    EXPECT_EQ(dynamic_cast<const cChannelBasedSoftSetting&>(*rack.CreateBlankSoftSetting(SF_MUTE_GROUP))
                  .GetChannelStripKey(),
              (sChannelStripKey{CST_DCA, 24}));
}

TEST_F(cSoftSettingTest, RangeChecksReportAndKeepTheSetting)
{
    EXPECT_EQ(cSceneRecallSoftSetting(RGB_LED_GREEN, 600).CreateNewCopy()->GetFunction(), SF_SCENE_RECALL);
    EXPECT_EQ(mSystem.Log().CountErrors("Scene exceeds maximum"), 2) << "reported again by the copy";
    cChannelBasedSoftSetting(SF_MUTE_GROUP, RGB_LED_GREEN, kInput3);
    EXPECT_TRUE(mSystem.Log().HasError("Cannot create mute group soft setting on a non-DCA Channel type"));
    cChannelBasedSoftSetting(SF_MUTE_GROUP, RGB_LED_GREEN, sChannelStripKey{CST_DCA, 3});
    EXPECT_TRUE(mSystem.Log().HasError("Cannot create mute group soft setting on a non-mute group channel"));
    cAMMSoftSetting(RGB_LED_GREEN, AMM_MODE_IN_OUT, eAMMNumber(4), 0);
    EXPECT_TRUE(mSystem.Log().HasError("AMM number exceeds maximum"));
}

TEST_F(cSoftSettingTest, FunctionNamesFollowTheCodes)
{
    EXPECT_STREQ(GetSoftkeyFunctionName(SF_UNUSED), "Unused");
    EXPECT_STREQ(GetSoftkeyFunctionName(SF_SEL_MIX_PAFL), "Sel Mix PAFL Scene");
    EXPECT_STREQ(GetSoftkeyFunctionName(SF_SCENE_CONTROL), "Scene Controls");
    EXPECT_STREQ(GetSoftkeyFunctionName(SF_STATIC_OUTPUT), "Static Output");
    EXPECT_STREQ(GetSoftkeyFunctionName(SF_SEL_MIX_PAFL_SCENE), "");
    EXPECT_STREQ(GetSoftkeyFunctionName(eSoftFunction(28)), "");
    EXPECT_TRUE(mSystem.Log().HasError("Unknown Softkey Function 18"));
}

} // namespace
