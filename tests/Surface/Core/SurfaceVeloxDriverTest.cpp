#include "Surface/Core/SurfaceVeloxDriver.h"

#include "Surface/Core/VexaChannelMapperDiscovery.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The link's driver hands each change of its far end to the surface root once, which publishes
// it on the channel mapper's mirror; setting the same far end again changes nothing.
TEST(SurfaceVeloxDriverTest, AFarEndChangeReachesTheSurfaceRootOnce)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cSurfaceVeloxDriver& velox = model.Surface().GetVeloxDriver();
    const cVexaChannelMapperDiscovery& mirror = *model.Surface().GetChannelMapperDiscovery();
    cRecordingNetObject& page = model.Listen(mirror, {0x109D});
    velox.SetFarEndVeloxId(eVeloxConnection(2));
    velox.SetFarEndVeloxId(eVeloxConnection(2));
    velox.SetFarEndVeloxId(eVeloxConnection(3));
    model.Deliver();
    const std::vector<std::vector<UBYTE>> expected = {{2}, {3}};
    EXPECT_EQ(model.Heard(page, 0x109D), expected);
    EXPECT_EQ(velox.GetFarEndId(), eVeloxConnection(3));
}

} // namespace
