#include "Common/Qt/NonVolatileStorageManager.h"
#include "IPController/Common/IPCtlrLayerData.h"
#include "IPController/Common/IPCtlrLCDScreenManager.h"
#include "IPController/Common/SoftControlAssignmentHelpers.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManager.h"
#include "Surface/Core/IPControllers/IPCtlrSurfaceManagerHolder.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>

class IPCtlrSurfaceManagerHolderTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem;
    cRecordingNetObject mChannelMapper{"Channel Mapper", 0x150};
    cTemporaryStorageFile mFile;
    cNonVolatileStorageManager mStorage{mFile.Path(), 0x100000, false, true};
    cSurfaceSceneSafesOrRecallFilter mRecallFilter;
    cSurfaceSceneSafesOrRecallFilter mSceneFilter;
};

// 16 each of Remta, Remvo and Remko, then 8 GPIO units; the controllers share the helpers and
// keep their layers in the surface's storage. All of it goes with the holder.
TEST_F(IPCtlrSurfaceManagerHolderTest, HoldsEverySlotOfTheSurface)
{
    auto holder = std::make_unique<cIPCtlrSurfaceManagerHolder>(cIPCtlrSurfaceManagerHolder::kName, mStorage,
                                                                mRecallFilter, mSceneFilter);
    mSystem.DeliverAll();
    ASSERT_EQ(holder->GetNumberOfManagers(), 56);
    const struct
    {
        int mPlace;
        const char* mName;
        UWORD mParameters;
    } cases[] = {
        {0, "Surface Remta Manager 01", 397},
        {16, "Surface Remvo Manager 01", 405},
        {47, "Surface Remko Manager 16", 21},
        {55, "Surface IP GPIO Manager 08", 37},
    };
    for (const auto& c : cases) {
        const cIPCtlrManager* manager = holder->GetManager(c.mPlace);
        ASSERT_NE(manager, nullptr);
        EXPECT_STREQ(manager->GetName(), c.mName);
        EXPECT_EQ(manager->GetNumberOfParameters(), c.mParameters);
        EXPECT_EQ(holder->GetIPCtlrManager(ULONG(c.mPlace / 16), ULONG(c.mPlace % 16)), manager);
    }
    const auto* remta = dynamic_cast<const cIPCtlrSurfaceManager*>(holder->GetManager(0));
    ASSERT_NE(remta, nullptr);
    EXPECT_STREQ(remta->GetMeteringRepeaterName(), "Metering Repeater");
    EXPECT_EQ(remta->GetLayer(0)->GetSoftSwitchSetting(18)->GetFunction(), SF_LCD_VIEW);
    EXPECT_EQ(holder->GetHelper().GetShortFXListeners().size(), 48u);
    EXPECT_STREQ(holder->GetHelper().GetName(), "Surface IP Controller Soft Assignement Helper");

    holder.reset();
    EXPECT_EQ(gRegistryRouter->FindObjectByName("Surface Remta Manager 01"), nullptr);
    EXPECT_EQ(gRegistryRouter->FindObjectByName(cIPCtlrSurfaceManagerHolder::kName), nullptr);
}
