#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "KVNet/Core/RegistryRouter.h"
#include "Surface/Core/Surface.h"
#include "Surface/SoftControls/SoftRotaryControlManager.h"
#include "Surface/SoftControls/SurfaceSoftControlManager.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using M = cSurfaceSoftControlManager;

std::vector<UBYTE> Packed(const cSoftSetting& setting)
{
    cKVNetMessage message;
    setting.SetLengthAndPackMessage(message);
    return PayloadOf(message);
}

// On the surface root with its real board: user key 1 set to "Mute" of input 3 mutes it on the
// rack from the board's switch, and the board's LED shows the colour.
TEST(SurfaceRootSoftKeysTest, AUserKeyOnTheBoardMutesItsChannel)
{
    cSurfaceModel surface(UNIT_TYPE_VARO_C);
    M* keys = surface.Surface().GetSoftControlManager();
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(surface.Surface().GetSoftRotaryManager(), nullptr);
    EXPECT_EQ(keys->GetNumberOfSoftKeys(), 26);
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, {CST_INPUT, 3});
    surface.Post(*keys, M::P_SWITCH_SETTING, Packed(mute));
    surface.Post(*keys, M::P_LED_SETTING, Packed(mute));
    surface.Tick(2);
    cRecordingNetObject& led = surface.Listen(surface.Named("Control Surface User 01 LED"), {0x1000});
    surface.Rack("Input Mixer").ClearReceived();
    surface.Post("Control Surface User 01 Switch", 0x1000, {1});
    surface.Post("Control Surface User 01 Switch", 0x1000, {0});
    ASSERT_EQ(surface.Rack("Input Mixer").ReceivedWithMethod(0x3183).size(), 1u);
    EXPECT_EQ(PayloadOf(surface.Rack("Input Mixer").ReceivedWithMethod(0x3183).front()), std::vector<UBYTE>{1});
    EXPECT_EQ(surface.LastHeard(led, 0x1000), std::vector<UBYTE>{RGB_LED_RED});
}

TEST(SurfaceRootSoftKeysTest, ACompactSurfaceRootHasNineteenUserKeys)
{
    cSurfaceModel surface(UNIT_TYPE_NIMO_A);
    EXPECT_EQ(surface.Surface().GetSoftControlManager()->GetNumberOfSoftKeys(), 19);
}

} // namespace
