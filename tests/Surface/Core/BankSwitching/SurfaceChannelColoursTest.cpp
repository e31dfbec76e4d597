#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/BankSwitching/SurfaceChannelColours.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using M = cBankSwitcherManager;

// Once every colour has arrived, every change tells once and the last FX return's colour every
// time it arrives, changed or not. A tell reaches the strips through the bank switcher manager: an
// input strip whose rotary is the send to mono aux 1 shows the aux's colour on its position again.
TEST(SurfaceChannelColoursTest, ChangesAreToldOnceEveryColourHasArrived)
{
    cSurfaceModel model(UNIT_TYPE_VARO_C);
    const cSurfaceChannelColours& colours = *model.Manager().GetChannelColours();
    EXPECT_TRUE(colours.AllColoursReceived());
    model.Post(model.Manager(), M::P_CUSTOM_ROTARY, {CUSTOM_ROTARY_MODE_SEND_LEVEL, CST_MONO_AUX, 0, 0});
    model.Post(model.Manager(), M::P_ROTARY_FUNCTION, {ROTARY_FUNCTION_CUSTOM_1});
    cBankSwitcher& bank = model.Bank(BANK_LEFT);
    UBYTE position = 0;
    while (position < bank.GetNumberOfStrips() && bank.GetShownStrip(position)->GetType() != CST_INPUT)
        ++position;
    ASSERT_LT(position, bank.GetNumberOfStrips()) << "an input strip on the left bank";
    const UWORD rotaryColour = UWORD(cBankSwitcher::P_ROTARY_COLOUR + position);
    cRecordingNetObject& surface = model.Listen(bank, {rotaryColour});
    const auto tells = [&] { return model.Heard(surface, rotaryColour).size(); };

    model.Rack("Mono Aux Channel Name Colour Manager").SetParameter(0x40, 0x0300);
    model.Deliver();
    EXPECT_EQ(colours.GetChannelColour(CST_MONO_AUX, 0), LCD_BACKLIGHT_YELLOW);
    EXPECT_EQ(model.LastHeard(surface, rotaryColour), std::vector<UBYTE>{LCD_BACKLIGHT_YELLOW});
    EXPECT_EQ(tells(), 1u);
    model.Rack("Mono Aux Channel Name Colour Manager").SetParameter(0x40, 0x0300);
    model.Deliver();
    EXPECT_EQ(tells(), 1u);
    model.Rack("Input Channel Name Colour Manager").SetParameter(0x85, 0x0400);
    model.Deliver();
    EXPECT_EQ(tells(), 2u);

    // The last colour tells once whether it changed or not.
    model.Rack("FX Return Channel Name Colour Manager").SetParameter(0x1F, 0x0600);
    model.Deliver();
    EXPECT_EQ(colours.GetChannelColour(CST_FX_RETURN, 15), LCD_BACKLIGHT_LIGHT_BLUE);
    EXPECT_EQ(tells(), 3u);
    model.Rack("FX Return Channel Name Colour Manager").SetParameter(0x1F, 0x0600);
    model.Deliver();
    EXPECT_EQ(tells(), 4u);
    EXPECT_EQ(colours.GetChannelColour(CST_STEREO_MATRIX, 0), LCD_BACKLIGHT_UNLIT);

    model.System().Log().Clear();
    EXPECT_EQ(colours.GetChannelColour(CST_DCA, 0), LCD_BACKLIGHT_UNLIT);
    EXPECT_EQ(model.System().Log().CountErrors("Object deosn't know the colour of this type of channel!"), 1);
    EXPECT_EQ(colours.GetChannelColour(CST_MAIN, 6), LCD_BACKLIGHT_UNLIT) << "beyond the six mains";
}

} // namespace
