#include "QRVCommon/UserProfile.h"
#include "Surface/Core/BankSwitching/FaderGEQLayout.h"
#include "Surface/Core/Hardware/SurfaceUserAccess.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "Surface/Core/SurfaceUserIdentification.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using B = cBankSwitcher;
using M = cBankSwitcherManager;

std::vector<int> Bands(const cBankSwitcher& bank)
{
    std::vector<int> bands;
    for (UBYTE strip = 0; strip < bank.GetNumberOfStrips(); ++strip)
        bands.push_back(bank.GetGEQIndex(strip));
    return bands;
}

std::vector<int> BandRun(int first, int last, int none, int size)
{
    std::vector<int> bands;
    for (int band = first; band <= last; ++band)
        bands.push_back(band);
    bands.insert(bands.end(), size_t(none), 255);
    bands.resize(size_t(size), 255);
    return bands;
}

// A VaroA's pages: the left bank and the right bank's first four strips show the bands, the
// right bank's eighth strip keeps the selected group.
TEST(FaderGEQTest, TheFlipKeyStepsThroughThePagesAndBack)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cChannelStripControl* group = model.Strip(CST_MONO_GROUP, 1);
    cChannelStripControl* input = model.Strip(CST_INPUT, 0);
    model.Manager().SelectChannel(input);
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    EXPECT_FALSE(model.Bank(BANK_LEFT).IsGEQOnFaders()) << "an input has no fader GEQ";

    model.Manager().SelectChannel(group);
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    const cBankSwitcher& left = model.Bank(BANK_LEFT);
    const cBankSwitcher& right = model.Bank(BANK_RIGHT);
    ASSERT_EQ(left.GetGEQPage(), 1);
    EXPECT_EQ(Bands(left), BandRun(0, 11, 0, left.GetNumberOfStrips()));
    EXPECT_EQ(Bands(right), BandRun(12, 15, 0, right.GetNumberOfStrips()));
    EXPECT_EQ(right.GetShownStrip(7), group);
    EXPECT_EQ(right.GetShownStrip(4), model.Channels().GetUnusedStrip());

    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    EXPECT_EQ(Bands(left), BandRun(12, 23, 0, left.GetNumberOfStrips()));
    EXPECT_EQ(Bands(right), BandRun(24, 27, 0, right.GetNumberOfStrips()));

    // A band flat within 31 steps of 0 dB lights its Sel key.
    model.Post(model.Bank(BANK_LEFT), B::P_GEQ_BAND + 12, {0x80, 0x20});
    EXPECT_FALSE(left.GetSelectLED(0)) << "32800";
    model.Post(model.Bank(BANK_LEFT), B::P_GEQ_BAND + 12, {0x80, 0x1F});
    EXPECT_TRUE(left.GetSelectLED(0)) << "32799";
    EXPECT_EQ(left.GetFaderPosition(0), cFaderGEQLayout::PositionOfGain(32799));

    // Sel resets a band to 0 dB and its fader to the centre; the channel selector lite passes it
    // on to the rack.
    model.Post(model.Bank(BANK_LEFT), B::P_FADER + 1, {0, 200});
    EXPECT_EQ(left.GetGEQGain(13), cFaderGEQLayout::GainOfPosition(200));
    model.Post(model.Bank(BANK_LEFT), B::P_SELECT + 1, {1});
    EXPECT_EQ(left.GetGEQGain(13), 32768);
    EXPECT_EQ(left.GetFaderPosition(1), 127);
    EXPECT_TRUE(left.GetSelectLED(1));
    EXPECT_EQ(model.Rack("Control Surface Channel Selector 01").Value(0x6E + 13), 32768);

    // Reset held does not snap a band fader to 0 dB or off.
    model.Post("Surface Switch Manager", 0x1004, {1});
    ASSERT_TRUE(left.IsResetMode());
    model.Post(model.Bank(BANK_LEFT), B::P_FADER + 2, {0, 200});
    EXPECT_EQ(left.GetGEQGain(14), cFaderGEQLayout::GainOfPosition(200));
    EXPECT_EQ(left.GetFaderPosition(2), 200);
    model.Post("Surface Switch Manager", 0x1004, {0});

    // Selecting an input ends it and the layer's strips come back.
    model.Manager().SelectChannel(input);
    EXPECT_FALSE(left.IsGEQOnFaders());
    EXPECT_NE(left.GetShownStrip(0), model.Channels().GetUnusedStrip());
    model.Manager().SelectChannel(group);
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    EXPECT_FALSE(left.IsGEQOnFaders()) << "past the last page";
}

// A new user ends the graphic EQ on the faders only when that user may not use it.
TEST(FaderGEQTest, ANewUserWithoutTheGEQPermissionEndsIt)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    model.Manager().SelectChannel(model.Strip(CST_MONO_GROUP, 1));
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    ASSERT_TRUE(model.Bank(BANK_LEFT).IsGEQOnFaders());
    cUserProfile user;
    user.CreateAdminProfile(0);
    model.Surface().GetUserIdentification()->LogIn(user);
    model.Surface().UserChanged();
    EXPECT_TRUE(model.Bank(BANK_LEFT).IsGEQOnFaders()) << "the new user may use it";
    user.SetPermission(eUserPermissions(cSurfaceUserAccess::PERMISSION_GEQ), false);
    model.Surface().GetUserIdentification()->LogIn(user);
    model.Surface().UserChanged();
    EXPECT_FALSE(model.Bank(BANK_LEFT).IsGEQOnFaders());
}

// A layer change reported from outside shows the layer and sends it even with the GEQ on the
// faders; the bank's own layer change waits for the GEQ to end.
TEST(FaderGEQTest, ALayerChangeFromOutsideRefreshesEvenWithTheGEQOnTheFaders)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    model.Manager().SelectChannel(model.Strip(CST_MONO_GROUP, 1));
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    ASSERT_TRUE(left.IsGEQOnFaders());
    cRecordingNetObject& client = model.Listen(left, {B::P_LAYER});

    left.SetCurrentLayer(1);
    model.Deliver();
    EXPECT_TRUE(model.Heard(client, B::P_LAYER).empty());
    EXPECT_EQ(left.GetShownStrip(0), model.Channels().GetUnusedStrip());

    left.CurrentLayerChanged(2);
    model.Deliver();
    EXPECT_EQ(model.LastHeard(client, B::P_LAYER), std::vector<UBYTE>{2});
    const sStripConfig shown = left.GetAssignment(2, 0);
    ASSERT_NE(shown.mChannelStripType, CST_NONE);
    EXPECT_EQ(left.GetShownStrip(0), model.Strip(shown.mChannelStripType, shown.mChannelStripTypeNumber));
}

// The repeater's RTA block: the level of analyser band b at byte 2b (the fader GEQ's band k is
// analyser band k + 2) and the loudest analyser band in the last byte, 63 bytes in all.
std::vector<UBYTE> RTABlock(UBYTE loudest)
{
    std::vector<UBYTE> block;
    for (int band = 0; band < 31; ++band) {
        const UWORD level = UWORD(SWORD(-6000 + 100 * band));
        block.push_back(UBYTE(level >> 8));
        block.push_back(UBYTE(level & 0xFF));
    }
    block.push_back(loudest);
    return block;
}

// With the GEQ on the faders, each strip's meter shows the analyser level of its band.
TEST(FaderGEQTest, TheStripMetersShowTheAnalyserLevelsOfTheShownBands)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cBankSwitcher& left = model.Bank(BANK_LEFT);
    cRecordingNetObject& client = model.Listen(left, {B::P_METER, B::P_METER + 5});
    model.Post(left, B::P_RTA, RTABlock(9));
    EXPECT_TRUE(model.Heard(client, B::P_METER).empty()) << "the GEQ is not on the faders";

    model.Manager().SelectChannel(model.Strip(CST_MONO_GROUP, 1));
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    model.Post(model.Manager(), M::P_GEQ_FADER_FLIP, {1});
    ASSERT_EQ(Bands(left)[0], 12) << "the second page";
    model.ClearHeard();
    model.Post(left, B::P_RTA, RTABlock(14));
    const auto pair = [](int level) {
        return std::vector<UBYTE>{UBYTE(UWORD(level) >> 8), UBYTE(UWORD(level) & 0xFF), 0x80, 0x01};
    };
    EXPECT_EQ(model.LastHeard(client, B::P_METER), pair(-6000 + 100 * 14)) << "band 12";
    EXPECT_EQ(model.LastHeard(client, B::P_METER + 5), pair(-6000 + 100 * 19)) << "band 17";

    model.ClearHeard();
    std::vector<UBYTE> cut = RTABlock(14);
    cut.pop_back();
    model.Post(left, B::P_RTA, cut);
    EXPECT_TRUE(model.Heard(client, B::P_METER).empty()) << "a block without its loudest band";
}

// The models' band tables, including a bank that shows no band on a page.
TEST(FaderGEQTest, EveryModelSpreadsTheBandsByItsTable)
{
    struct sCase
    {
        eUnitType mSurface;
        eBank mBank;
        UBYTE mPage;
        UBYTE mStrip;
        UBYTE mBand;
    } cases[] = {
        {UNIT_TYPE_NIMO_A, BANK_LEFT, 3, 0, 12},  {UNIT_TYPE_NIMO_A, BANK_LEFT, 4, 9, 27},
        {UNIT_TYPE_NIMO_A, BANK_LEFT, 4, 10, 255}, {UNIT_TYPE_VARO_B, BANK_MIDDLE, 2, 0, 16},
        {UNIT_TYPE_VARO_A, BANK_MIDDLE, 1, 0, 255}, {UNIT_TYPE_VARO_C, BANK_RIGHT, 1, 3, 27},
        {UNIT_TYPE_VARO_C, BANK_RIGHT, 2, 0, 255},  {UNIT_TYPE_NIMO_C, BANK_RIGHT, 2, 7, 27},
    };
    for (const sCase& test : cases) {
        const cFaderGEQLayout layout(test.mSurface, test.mBank);
        EXPECT_EQ(layout.GetBand(test.mPage, test.mStrip), test.mBand)
            << int(test.mSurface) << " bank " << int(test.mBank) << " page " << int(test.mPage);
    }
    EXPECT_FALSE(cFaderGEQLayout(UNIT_TYPE_VARO_A, BANK_MIDDLE).HasBand(0)) << "nothing to link";
    EXPECT_EQ(cFaderGEQLayout(UNIT_TYPE_NIMO_A, BANK_LEFT).GetMasterStrip(), 11);
    EXPECT_EQ(cFaderGEQLayout::GainOfPosition(0), 29696);
    EXPECT_EQ(cFaderGEQLayout::PositionOfGain(0), 0) << "below -12 dB";
    EXPECT_EQ(cFaderGEQLayout::PositionOfGain(65535), 255) << "above +12 dB, not wrapped";
}

} // namespace
