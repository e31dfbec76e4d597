#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "Surface/Core/BankSwitching/SurfaceChannelColours.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/KVNetTestSystem.h"

#include <gtest/gtest.h>

namespace {

class cCountingListener : public cChannelColoursListener
{
public:
    void UpdateChannelColours() override { ++mUpdates; }
    int mUpdates = 0;
};

// The colours arrive in link order and are kept silently until the last FX return's arrives,
// which tells once, changed or not; after that every change tells once, and the last colour
// every time it arrives.
TEST(SurfaceChannelColoursTest, ChangesAreToldOnceEveryColourHasArrived)
{
    cKVNetTestSystem system;
    cRackStandIns rack;
    cStageBoxDiscoveryObject discovery("", nullptr, false, 12);
    cCountingListener listener;
    cSurfaceChannelColours colours(listener, discovery);
    system.DeliverAll(1000000);
    EXPECT_TRUE(colours.AllColoursReceived());
    EXPECT_EQ(listener.mUpdates, 1);

    rack.Object("Input Channel Name Colour Manager").SetParameter(0x85, 0x0300);
    system.DeliverAll();
    EXPECT_EQ(listener.mUpdates, 2);
    EXPECT_EQ(colours.GetChannelColour(CST_INPUT, 5), LCD_BACKLIGHT_YELLOW);
    rack.Object("Input Channel Name Colour Manager").SetParameter(0x85, 0x0300);
    system.DeliverAll();
    EXPECT_EQ(listener.mUpdates, 2);

    // The last colour tells once whether it changed or not.
    rack.Object("FX Return Channel Name Colour Manager").SetParameter(0x1F, 0x0600);
    system.DeliverAll();
    EXPECT_EQ(colours.GetChannelColour(CST_FX_RETURN, 15), LCD_BACKLIGHT_LIGHT_BLUE);
    EXPECT_EQ(listener.mUpdates, 3);
    rack.Object("FX Return Channel Name Colour Manager").SetParameter(0x1F, 0x0600);
    system.DeliverAll();
    EXPECT_EQ(listener.mUpdates, 4);
    EXPECT_EQ(colours.GetChannelColour(CST_STEREO_MATRIX, 0), LCD_BACKLIGHT_UNLIT);

    EXPECT_EQ(colours.GetChannelColour(CST_DCA, 0), LCD_BACKLIGHT_UNLIT);
    EXPECT_EQ(system.Log().CountErrors("Object deosn't know the colour of this type of channel!"), 1);
    EXPECT_EQ(colours.GetChannelColour(CST_MAIN, 6), LCD_BACKLIGHT_UNLIT) << "beyond the six mains";
}

} // namespace
