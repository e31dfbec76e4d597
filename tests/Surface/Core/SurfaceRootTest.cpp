#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "Surface/Core/CopyPasteResetManager.h"
#include "Surface/Core/Hardware/DisplayADriver.h"
#include "Surface/Core/IPCtlrSurfaceManagerHolder.h"
#include "Surface/Core/Strips/ChannelStripControl.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/Surface/Core/BankSwitching/SurfaceModelFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

SLONG LinksOf(const char* object, UWORD parameter)
{
    const cNetObject* found = gRegistryRouter->FindObjectByName(object);
    return found != nullptr ? found->GetNumberOfInformListItems(parameter) : -1;
}

// What each surface type builds of its boards, and the preamp controls only the larger surfaces
// have; the PEQ controls are linked on every type.
TEST(SurfaceRootTest, EveryUnitTypeBuildsItsBoardsAndItsControlsLinks)
{
    struct sCase
    {
        eUnitType mType;
        size_t mMotorFaders;
        std::vector<UBYTE> mDisplays;
        bool mPreamps;
    };
    const sCase cases[] = {
        {UNIT_TYPE_VARO_A, 2, {3, 4, 5, 6, 7}, true},
        {UNIT_TYPE_VARO_B, 3, {3, 4, 5, 11, 12, 6, 7}, true},
        {UNIT_TYPE_VARO_C, 3, {3, 4, 5, 11, 12, 15, 6, 7, 14}, true},
        {UNIT_TYPE_NIMO_A, 1, {3, 4, 5}, false},
        {UNIT_TYPE_NIMO_B, 2, {3, 4, 5, 6, 7}, false},
        {UNIT_TYPE_NIMO_C, 2, {3, 4, 5, 6, 7, 14}, false},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(int(test.mType));
        cSurfaceModel model(test.mType);
        EXPECT_EQ(model.Surface().GetMotorFaderUSBDrivers().size(), test.mMotorFaders);
        std::vector<UBYTE> addresses;
        for (const auto& display : model.Surface().GetDisplayDrivers())
            addresses.push_back(display->GetUSBAddress());
        EXPECT_EQ(addresses, test.mDisplays);
        EXPECT_EQ(LinksOf("Control Surface PEQ LF Gain Rotary", 0x1000) >= 1, true);
        EXPECT_EQ(LinksOf("Control Surface Preamp Gain Rotary", 0x1000) >= 1, test.mPreamps);
        EXPECT_EQ(LinksOf("Control Surface Talk Switch", 0x1000) >= 1, true);
        EXPECT_NE(model.Surface().GetIPCtlrSurfaceManagerHolder(), nullptr);
        EXPECT_STREQ(model.Surface().GetIPCtlrSurfaceManagerHolder()->GetName(), "Surface IP Ctlr Manager Holder");
    }
}

TEST(SurfaceRootTest, TheMonoMeterFollowsTheMainMixMode)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cRecordingNetObject& repeater = model.Rack("Metering Repeater");
    const SLONG before = repeater.GetNumberOfInformListItems(0x1DBC);
    sMixerConfigurationSettings mixer = SurfaceModelMixerConfiguration();
    mixer.mMainMixMode = MAIN_MIX_MODE_LR_MSUM;
    const UBYTE n = mixer.GetNumberOfMixChannel(CST_MAIN, 2);
    EXPECT_EQ(cSurface::GetMonoMeterParamPoint(mixer), 5574 + n);
    EXPECT_EQ(cSurface::GetMonoMeterParamPoint(SurfaceModelMixerConfiguration()), 0);
    // The third main's strip meters there too.
    const SLONG strips = 1;
    model.ChangeMixerConfiguration(mixer);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x1DBC), before - 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(0x1DBD), 0);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(UWORD(5574 + n)), strips + 1);
    EXPECT_EQ(repeater.GetNumberOfInformListItems(UWORD(7510 + n)), strips + 1);
    EXPECT_EQ(model.Surface().GetMixerConfiguration(), mixer);
}

TEST(SurfaceRootTest, AnUnchangedConfigurationOfAShowRecallOnlyWaitsForTheInputs)
{
    cSurfaceModel model(UNIT_TYPE_VARO_A);
    cChannelStripControl* input = model.Strip(CST_INPUT, 0);
    const SLONG meters = model.Rack("Metering Repeater").GetNumberOfInformListItems(0x1DBC);
    model.Surface().NewMixerConfiguration(true, false);
    model.Deliver();
    EXPECT_EQ(model.Strip(CST_INPUT, 0), input) << "nothing is rebuilt";
    EXPECT_TRUE(model.Channels().IsRecreationPending());
    EXPECT_EQ(model.Rack("Metering Repeater").GetNumberOfInformListItems(0x1DBC), meters);
    EXPECT_EQ(model.Surface().GetIPCtlrSurfaceManagerHolder()->GetConfigurationChanges(), 0);

    model.ChangeMixerConfiguration(SurfaceModelMixerConfiguration());
    EXPECT_EQ(model.Surface().GetIPCtlrSurfaceManagerHolder()->GetConfigurationChanges(), 1);
    EXPECT_EQ(model.Surface().GetCopyPasteResetManager()->GetState(), cCopyPasteResetManager::STATE_IDLE);
}

} // namespace
