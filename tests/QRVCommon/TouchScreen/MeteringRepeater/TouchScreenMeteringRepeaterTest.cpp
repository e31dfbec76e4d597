#include "QRVCommon/TouchScreen/MeteringRepeater/MeterPointDescriptions.h"
#include "QRVCommon/TouchScreen/MeteringRepeater/TouchScreenMeteringRepeater.h"

#include "KVNet/Core/KVNetMethods.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TouchScreenMeteringRepeaterTest, KeepsBallisticsOfItsOwnAboveTheRacksParameters)
{
    cKVNetTestSystem system(false);
    cTouchScreenMeteringRepeater repeater("Touch Screen Metering Repeater");
    system.DeliverAll();
    EXPECT_EQ(repeater.GetNumberOfParameters(), 3525);
    EXPECT_EQ(repeater.GetAttack(), 10240);
    EXPECT_EQ(repeater.GetHold(), 25);
    SendParameterBytes(system, repeater, cMeteringRepeaterBase::kHoldParam, {0, 50});
    EXPECT_EQ(repeater.GetHold(), 50);
    SendParameterBytes(system, repeater, M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(repeater.GetHold(), 25);
}

TEST(TouchScreenMeteringRepeaterTest, NamesTheMeterPointsItShows)
{
    EXPECT_EQ(std::string(GetMeterPointDescription(MT_INPUT_POST_DIGITAL_ATTENUATION)), "Post Digital Attenuation");
    EXPECT_EQ(std::string(GetMeterPointDescription(MT_INPUT_POST_GATE_PEQ)), "Post Gate/PEQ");
    EXPECT_EQ(std::string(GetMeterPointDescription(MT_MIX_POST_FADER)), "Post Fader");
    EXPECT_EQ(std::string(GetMeterPointDescription(MT_MIX_POINT_18)), "");
    EXPECT_EQ(std::string(GetMeterPointDescription(200)), "");
}

} // namespace
