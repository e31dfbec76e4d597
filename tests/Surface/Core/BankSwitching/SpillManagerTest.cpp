#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/Strips/StripDCAChannel.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = cBankSwitcher;
using M = cBankSwitcherManager;

// Input numbers shown by a bank's positions, -1 for the unused strip, 100 + n for DCA n.
std::vector<int> ShownChannels(const cBankSwitcher& bank)
{
    std::vector<int> shown;
    for (UBYTE strip = 0; strip < bank.GetNumberOfStrips(); ++strip) {
        const cChannelStripControl* object = bank.GetShownStrip(strip);
        if (object->GetType() == CST_INPUT)
            shown.push_back(object->GetNumber());
        else if (object->GetType() == CST_DCA)
            shown.push_back(100 + object->GetNumber());
        else
            shown.push_back(-1);
    }
    return shown;
}

std::vector<int> Range(int first, int count, int rest = 0)
{
    std::vector<int> values;
    for (int n = 0; n < count; ++n)
        values.push_back(first + n);
    values.insert(values.end(), size_t(rest), -1);
    return values;
}

// A surface whose inputs 0 to members - 1 belong to DCA 0, in spill mode, with DCA 0 on the left
// bank's strip 5.
class cSpillSurface : public cSurfaceModel
{
public:
    cSpillSurface(eUnitType type, UBYTE members)
        : cSurfaceModel(type)
    {
        for (UBYTE input = 0; input < members; ++input)
            Post(*Strip(CST_INPUT, input), cChannelStripControl::P_DCA_ASSIGN, {1});
        std::vector<UBYTE> table = Table(Bank(BANK_LEFT));
        table[10] = CST_DCA;
        table[11] = 0;
        Post(Bank(BANK_LEFT), B::P_ASSIGNMENTS, table);
        Post(Manager(), M::P_SPILL_MODE, {1});
    }
    void PressDCAMixKey() { Post(Bank(BANK_LEFT), B::P_MIX + 5, {1}); }
    static std::vector<UBYTE> Table(const cBankSwitcher& bank)
    {
        std::vector<UBYTE> table;
        for (const sStripConfig& config : bank.GetStripConfigs()) {
            table.push_back(UBYTE(config.mChannelStripType));
            table.push_back(config.mChannelStripTypeNumber);
        }
        return table;
    }
};

// On a VaroC, twenty members spill over the middle bank and eight strips of the right one; the
// left bank keeps its layers, the spill layer is reported and the assignments stay. The same Mix
// key ends it.
TEST(SpillManagerTest, ADCASpillsOverTheOtherBanksOfAVaroC)
{
    cSpillSurface surface(UNIT_TYPE_VARO_C, 20);
    const std::vector<sStripConfig> assignments = surface.Bank(BANK_MIDDLE).GetStripConfigs();
    cRecordingNetObject& client = surface.Listen(surface.Bank(BANK_MIDDLE), {B::P_SPILL_SHOWN, B::P_LAYER});
    surface.Post(surface.Bank(BANK_MIDDLE), B::P_LAYER, {2});
    surface.ClearHeard();
    surface.PressDCAMixKey();
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_MIDDLE)), Range(0, 12));
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_RIGHT)), Range(12, 8, 4));
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_LEFT))[5], 100);
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_LEFT))[0], 0) << "the left bank keeps its own layer";
    EXPECT_EQ(surface.Heard(client, B::P_SPILL_SHOWN), (std::vector<std::vector<UBYTE>>{{1}}));
    EXPECT_EQ(surface.LastHeard(client, B::P_LAYER), std::vector<UBYTE>{0}) << "the spill layer";
    EXPECT_EQ(surface.Bank(BANK_MIDDLE).GetStripConfigs(), assignments);
    auto* dca = dynamic_cast<cStripDCAChannel*>(surface.Strip(CST_DCA, 0));
    EXPECT_TRUE(dca->IsMixFlashing());

    // Spill layer 1 of the middle bank moves the right bank too, and shows nothing more.
    surface.Post(surface.Bank(BANK_MIDDLE), B::P_LAYER, {1});
    EXPECT_EQ(surface.Bank(BANK_RIGHT).GetCurrentLayer(), 1);
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_MIDDLE)), Range(0, 0, 12));

    surface.PressDCAMixKey();
    EXPECT_FALSE(surface.Bank(BANK_MIDDLE).IsSpillShown());
    EXPECT_EQ(surface.Bank(BANK_MIDDLE).GetCurrentLayer(), 2) << "back to its own layer";
    EXPECT_FALSE(dca->IsMixFlashing());
}

// A NimoA spills on its one bank, the DCA on the position it was pressed on.
TEST(SpillManagerTest, ANimoASpillsOnItsOneBank)
{
    cSpillSurface surface(UNIT_TYPE_NIMO_A, 14);
    surface.PressDCAMixKey();
    std::vector<int> expected = Range(0, 11);
    expected.insert(expected.begin() + 5, 100);
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_LEFT)), expected);
    surface.Post(surface.Bank(BANK_LEFT), B::P_LAYER, {1});
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_LEFT)), (std::vector<int>{11, 12, 13, -1, -1, 100, -1, -1, -1, -1, -1, -1}));
}

// A VaroA has no middle bank's strips: the spill takes the right bank alone, and realigning the
// linked layers leaves the right bank's spill layer where it is.
TEST(SpillManagerTest, ABankWithoutStripsTakesNoPartInASpill)
{
    cSpillSurface surface(UNIT_TYPE_VARO_A, 6);
    surface.PressDCAMixKey();
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_RIGHT)), Range(0, 6, 2));
    surface.Post(surface.Bank(BANK_RIGHT), B::P_LAYER, {2});
    surface.Post(surface.Manager(), M::P_LAYER_LINKS, {0, 0, 0});
    EXPECT_EQ(surface.Bank(BANK_RIGHT).GetCurrentLayer(), 2);
    EXPECT_FALSE(surface.Manager().LayerLinked(BANK_MIDDLE, true));
}

// Manual layout shows the spill on the banks whose flags are set, none when none is set.
TEST(SpillManagerTest, AManualLayoutUsesTheChosenBanksOnly)
{
    cSpillSurface surface(UNIT_TYPE_VARO_C, 4);
    surface.Post(surface.Manager(), M::P_SPILL_LAYOUT, {1});
    for (UBYTE bank = 0; bank < 3; ++bank)
        surface.Post(surface.Manager(), UWORD(M::P_SPILL_BANK + bank), {0});
    surface.PressDCAMixKey();
    for (eBank bank : {BANK_LEFT, BANK_MIDDLE, BANK_RIGHT})
        EXPECT_FALSE(surface.Bank(bank).IsSpillShown()) << bank;

    surface.Post(surface.Manager(), M::P_SPILL_BANK + 2, {1});
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_RIGHT)), Range(0, 4, 8));
    EXPECT_FALSE(surface.Bank(BANK_MIDDLE).IsSpillShown());
}

// In strip order members come by where they sit: layer by layer, left to right.
TEST(SpillManagerTest, InStripOrderMembersComeByTheirPlaceOnTheBanks)
{
    cSpillSurface surface(UNIT_TYPE_VARO_C, 0);
    for (UBYTE input : {40, 41, 42})
        surface.Post(*surface.Strip(CST_INPUT, input), cChannelStripControl::P_DCA_ASSIGN, {1});
    // Input 41 only on the left bank's layer 2, input 42 on the right bank's layer 1; input 40
    // is nowhere.
    std::vector<UBYTE> left = cSpillSurface::Table(surface.Bank(BANK_LEFT));
    left[2 * (2 * 12 + 3)] = CST_INPUT;
    left[2 * (2 * 12 + 3) + 1] = 41;
    surface.Post(surface.Bank(BANK_LEFT), B::P_ASSIGNMENTS, left);
    std::vector<UBYTE> right(6 * 12 * 2, 0);
    right[2 * (1 * 12 + 9)] = CST_INPUT;
    right[2 * (1 * 12 + 9) + 1] = 42;
    surface.Post(surface.Bank(BANK_RIGHT), B::P_ASSIGNMENTS, right);
    surface.Post(surface.Manager(), M::P_SPILL_ORDER, {1});
    surface.PressDCAMixKey();
    EXPECT_EQ(ShownChannels(surface.Bank(BANK_MIDDLE)), (std::vector<int>{42, 41, 40, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

// Freeze assign mode on all three banks stops the flashing until the last of them ends.
TEST(SpillManagerTest, TheFlashingWaitsForEveryBanksFreezeModeToEnd)
{
    cSpillSurface surface(UNIT_TYPE_VARO_C, 2);
    surface.PressDCAMixKey();
    auto* dca = dynamic_cast<cStripDCAChannel*>(surface.Strip(CST_DCA, 0));
    ASSERT_TRUE(dca->IsMixFlashing());
    surface.Post("Surface Switch Manager", 0x1006, {1});
    EXPECT_EQ(surface.Manager().GetSpillManager().GetFlashInhibitCount(), 3);
    EXPECT_FALSE(dca->IsMixFlashing());
    surface.Post(surface.Bank(BANK_LEFT), B::P_FREEZE_IN_LAYERS, {0});
    surface.Post(surface.Bank(BANK_MIDDLE), B::P_FREEZE_IN_LAYERS, {0});
    EXPECT_FALSE(dca->IsMixFlashing());
    surface.Post(surface.Bank(BANK_RIGHT), B::P_FREEZE_IN_LAYERS, {0});
    EXPECT_TRUE(dca->IsMixFlashing());
}

} // namespace
