#include "KVNet/Core/KVNetMethods.h"
#include "Surface/Core/Hardware/RadioSwitchManager.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = cBankSwitcher;
using M = cBankSwitcherManager;

std::vector<UBYTE> Record(cSurfaceModel& model)
{
    cRecordingNetObject requester("Manager Requester", 2);
    return LastReplyOf(RequestFromObject(model.System(), model.Manager(), M_ALL_GET_CURRENT_STORE, {}, requester))
        .second;
}

// Fresh storage: parameter values shown and the peak band on, spills on the left and middle
// banks, everything else off; a record of version 1 (27 bytes) is taken, one of version 4 not.
TEST(BankSwitcherManagerTest, FirstStartDefaultsAndOlderRecords)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    std::vector<UBYTE> expected(34, 0);
    expected[0] = 3;
    expected[4] = 1;
    expected[5] = 1;
    expected[31] = 1;
    expected[32] = 1;
    EXPECT_EQ(Record(model), expected);

    model.Post(model.Manager(), M::P_STRIP_VIEW_MODE, {2});
    model.Post(model.Manager(), M::P_SPILL_ORDER, {1});
    std::vector<UBYTE> version1(27, 0);
    version1[0] = 1;
    version1[1] = 1;       // Sel follows PAFL
    version1[6] = 5;       // custom rotary 0: channel level
    version1[22] = 3;      // rotary function: custom rotary 1
    version1[23] = 1;      // left layer link
    version1[26] = 1;      // no sends on faders
    cRecordingNetObject& client = model.Listen(model.Manager(), {M::P_CUSTOM_ROTARY, M::P_LAYER_LINKS});
    model.Post(model.Manager(), M_ALL_SET_CURRENT_STORE, version1);
    const std::vector<UBYTE> now = Record(model);
    EXPECT_EQ(now[1], 1);
    EXPECT_EQ(now[6], CUSTOM_ROTARY_MODE_CHANNEL_LEVEL);
    EXPECT_EQ(now[22], 3);
    EXPECT_EQ(now[23], 2) << "the view mode is not in version 1";
    EXPECT_EQ(now[24], 1);
    EXPECT_EQ(now[27], 1);
    EXPECT_EQ(now[29], 1) << "nor the spill settings";
    EXPECT_EQ(now[5], 0) << "the value texts are";
    EXPECT_EQ(model.Heard(client, M::P_CUSTOM_ROTARY), (std::vector<std::vector<UBYTE>>{{5, 0, 0, 0}}));
    EXPECT_EQ(model.Heard(client, M::P_LAYER_LINKS), (std::vector<std::vector<UBYTE>>{{1, 0, 0}}));

    std::vector<UBYTE> version4 = expected;
    version4[0] = 4;
    model.Post(model.Manager(), M_ALL_SET_CURRENT_STORE, version4);
    EXPECT_EQ(Record(model), now);
    EXPECT_EQ(model.System().Log().CountErrors("Bank Switcher Manager - Mismatch version numbers"), 1);
    std::vector<UBYTE> shortRecord = expected;
    shortRecord.resize(30);
    model.Post(model.Manager(), M_ALL_SET_CURRENT_STORE, shortRecord);
    EXPECT_EQ(Record(model), now) << "a record shorter than its version's is refused whole";
}

// Layer-linked banks move together, their layer keys too; a bank that is not linked stays.
TEST(BankSwitcherManagerTest, LinkedBanksChangeLayersTogether)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    model.Post(model.Manager(), M::P_LAYER_LINKS, {1, 0, 1});
    model.Post("Control Surface Fader Bank 01 Layer 04 Switch", PARAMETER_BASE, {1});
    EXPECT_EQ(model.Bank(BANK_LEFT).GetCurrentLayer(), 3);
    EXPECT_EQ(model.Bank(BANK_RIGHT).GetCurrentLayer(), 3);
    EXPECT_EQ(model.Bank(BANK_MIDDLE).GetCurrentLayer(), 0);
    const auto* rightKeys =
        dynamic_cast<const cRadioSwitchManager*>(&model.Named("Control Surface Fader Bank 03 Radio Switch Manager"));
    ASSERT_NE(rightKeys, nullptr);
    EXPECT_EQ(rightKeys->GetSelected(), 3) << "the linked bank's layer key lights";
    model.Post(model.Bank(BANK_MIDDLE), B::P_LAYER, {5});
    EXPECT_EQ(model.Bank(BANK_LEFT).GetCurrentLayer(), 3);
}

// The PAFL bus chooses the main meters' repeater parameters and the PAFL LED's DCA object
// parameter, and the DCA strips' listen links.
TEST(BankSwitcherManagerTest, ThePAFLBusChoosesTheMainMetersAndListens)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cRecordingNetObject& repeater = model.Rack("Metering Repeater");
    cRecordingNetObject& dca = model.Rack("DCA Levels and Mutes");
    // Bus 0's meters are the IEM's too, which its strip shows.
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16C6), 2);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16C7), 2);
    EXPECT_EQ(dca.GetNumberOfInformListItems(0x118A), 1);
    EXPECT_EQ(dca.GetNumberOfInformListItems(0x1040 + 50), 1) << "DCA 5 on bus 0";

    model.Post(model.Manager(), M::P_PAFL_NUMBER, {1});
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16C6), 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16D6), 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16D7), 1);
    EXPECT_EQ(dca.GetNumberOfInformListItems(0x118A), 0);
    EXPECT_EQ(dca.GetNumberOfInformListItems(0x118B), 1);
    EXPECT_EQ(dca.GetNumberOfInformListItems(0x1040 + 50 + 1), 1);
    EXPECT_EQ(model.Rack("Channel Mapper").Value(0x148), 1) << "the headphones follow, (0, bus)";

    // Two buses: bus 2 is beyond them, and both meters show 0x1DBC, as the root's mono meter
    // does in main mix mode 1.
    model.Post(model.Manager(), M::P_PAFL_NUMBER, {2});
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x16D6), 0);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x1DBC), 3);
}

// A bank that lost the stored PAFL-to-Sel setting gets it back on request and its PAFL key selects
// the strip again.
TEST(BankSwitcherManagerTest, ThePAFLToSelSettingIsCopiedToTheBanksAgain)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    M& manager = model.Manager();
    B& left = model.Bank(BANK_LEFT);
    manager.LinkPAFLToSel(true);
    left.SetPAFLToSel(false);
    model.Post(left, B::P_PAFL + 3, {1});
    ASSERT_NE(manager.GetSelectedChannel(), left.GetShownStrip(3));
    model.Post(left, B::P_PAFL + 3, {0});

    manager.UpdateBankSwitcherLinkPAFLToSel();
    model.Post(left, B::P_PAFL + 3, {1});
    EXPECT_EQ(manager.GetSelectedChannel(), left.GetShownStrip(3));
}

// Home ends a spill, selects the default mix and no channel, and puts every bank on layer 0; a
// DCA's Mix key in spill mode spills instead of selecting the mix, and is switched off.
TEST(BankSwitcherManagerTest, HomeEndsASpillAndReturnsToLayerZero)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    for (UBYTE input = 0; input < 3; ++input)
        model.Post(*model.Strip(CST_INPUT, input), cChannelStripControl::P_DCA_ASSIGN + 2, {1});
    std::vector<UBYTE> table(6 * 12 * 2, 0);
    table[0] = CST_DCA;
    table[1] = 2;
    model.Post(model.Bank(BANK_LEFT), B::P_ASSIGNMENTS, table);
    model.Post(model.Manager(), M::P_SELECTED_MIX, {CST_MONO_AUX, 1, 5});
    model.Post(model.Manager(), M::P_SPILL_MODE, {1});
    cRecordingNetObject& client = model.Listen(model.Bank(BANK_LEFT), {B::P_MIX});
    model.Post(model.Bank(BANK_LEFT), B::P_MIX, {1});
    EXPECT_EQ(model.Manager().GetCurrentMixChannelType(), CST_MONO_AUX) << "a DCA in spill mode selects nothing";
    EXPECT_EQ(model.LastHeard(client, B::P_MIX), std::vector<UBYTE>{0});
    ASSERT_TRUE(model.Bank(BANK_MIDDLE).IsSpillShown());
    model.Post(model.Bank(BANK_RIGHT), B::P_LAYER, {4});
    model.Post(model.Bank(BANK_LEFT), B::P_LAYER, {2});

    model.Post("Control Surface Home Switch", PARAMETER_BASE, {1});
    for (eBank bank : {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT}) {
        EXPECT_FALSE(model.Bank(bank).IsSpillShown());
        EXPECT_EQ(model.Bank(bank).GetCurrentLayer(), 0);
    }
    EXPECT_EQ(model.Manager().GetCurrentMixChannelType(), CST_MAIN);
    EXPECT_EQ(model.Manager().GetSelectedChannel()->GetType(), CST_NONE);
}

// A configuration change ends the spill, builds the strips anew and puts the new ones on the banks,
// linked to the rack; what the configuration lost shows the unused strip, and no channel stays
// selected.
TEST(BankSwitcherManagerTest, ConfigurationChangesPutTheNewStripsOnTheBanks)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    cBankSwitcher& right = model.Bank(BANK_RIGHT);
    std::vector<UBYTE> table(6 * 12 * 2, 0);
    for (UBYTE entry = 0; entry < 12; ++entry)
        table[2 * entry] = CST_INPUT, table[2 * entry + 1] = entry;
    table[0] = CST_DCA;
    table[1] = 0;
    model.Post(left, B::P_ASSIGNMENTS, table);
    for (UBYTE input : {5, 6})
        model.Post(*model.Strip(CST_INPUT, input), cChannelStripControl::P_DCA_ASSIGN, {1});
    model.Post(left, B::P_SELECT + 4, {1});
    model.Post(model.Manager(), M::P_SPILL_MODE, {1});
    model.Post(left, B::P_MIX, {1});
    ASSERT_TRUE(right.IsSpillShown());
    ASSERT_EQ(model.Manager().GetSelectedChannel(), model.Strip(CST_INPUT, 4));

    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mNumberOfMonoAuxes = 2;
    model.ChangeMixerConfiguration(mixer);
    EXPECT_FALSE(right.IsSpillShown());
    EXPECT_EQ(model.Manager().GetSelectedChannel()->GetType(), CST_NONE);
    EXPECT_EQ(left.GetShownStrip(0), model.Strip(CST_DCA, 0));
    EXPECT_EQ(right.GetShownStrip(6), model.Strip(CST_MONO_AUX, 0));
    model.Post(right, B::P_LAYER, {1});
    EXPECT_EQ(right.GetAssignment(1, 0), (sStripConfig{CST_MONO_AUX, 2})) << "the assignment stays";
    EXPECT_EQ(right.GetShownStrip(0)->GetType(), CST_NONE);
    model.Post("Control Surface Motor Fader 01", PARAMETER_BASE, {0, 196});
    EXPECT_EQ(model.Rack("DCA Levels and Mutes").Value(0), 0x8000);

    // Inputs 4 and 5 become a stereo pair: the pair's strip on the left, nothing in place of 5.
    sInputConfigurationSettings inputs;
    inputs.mIsStereo[2] = 1;
    model.ChangeInputConfiguration(inputs);
    EXPECT_EQ(left.GetShownStrip(4), model.Strip(CST_INPUT, 4));
    EXPECT_TRUE(left.GetShownStrip(4)->GetStereo());
    EXPECT_EQ(left.GetShownStrip(5)->GetType(), CST_NONE);
    model.Rack("Input Mixer").SetParameter(0x2000 + 4, 30208);
    model.Deliver();
    EXPECT_EQ(left.GetFaderPosition(4), 124);
}

// Settings and selections that name nothing known are refused; the spill channel is only sent.
TEST(BankSwitcherManagerTest, SettingsOutsideTheirRangesAreRefused)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    const std::vector<UBYTE> before = Record(model);
    model.Post(model.Manager(), M::P_SPILL_ORDER, {2});
    model.Post(model.Manager(), M::P_SPILL_LAYOUT, {7});
    model.Post(model.Manager(), M::P_STRIP_VIEW_MODE, {4});
    model.Post(model.Manager(), M::P_ROTARY_FUNCTION, {9});
    model.Post(model.Manager(), M::P_CUSTOM_ROTARY + 1, {7, 1, 0, 0});
    model.Post(model.Manager(), M::P_SPILL_CHANNEL, {CST_DCA, 0});
    model.Post(model.Manager(), M::P_SELECTED_CHANNEL, {CST_INPUT, 200});
    EXPECT_EQ(Record(model), before);
    for (const char* trace : {"Unknown spill order", "Unknown spill layout", "Strip view mode 4 refused",
                              "Rotary function 9 refused", "Custom rotary 1 refused",
                              "Spill channel should not be set from outside BSM",
                              "Attempt to select non-existant channel"})
        EXPECT_EQ(model.System().Log().CountErrors(trace), 1) << trace;
}

} // namespace
