#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "StageBox/Core/Hardware/AnalogueInput.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

bool Registered(const char* name)
{
    return gRegistryRouter->FindObjectByName(name) != nullptr;
}

// The rack's scenes through its root: the scene manager stores into the rack's scenes folder,
// a recall puts the stored values back, the root hands the safes to the audio core, and
// nothing of it outlives the root.
TEST(RKBoxScenesTest, StoreAndRecallRunThroughTheRootsSceneManager)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    ASSERT_NE(root.GetSceneManager(), nullptr);
    ASSERT_TRUE(Registered("StageBox Scene Manager"));
    ASSERT_TRUE(Registered("Embedded Scene Recall"));
    {
        cQRVStageBoxSceneManager& manager = *root.GetSceneManager();
        cRecordingNetObject client("Rack Scene Client", 0x20);
        rack.DeliverAll();
        AddListener(rack.System(), manager, 0x100B, client, 0x100B, false);

        cAnalogueInput& preamp = *root.GetAudioCore()->mMicPreDriver->GetAnalogueInput(0);
        preamp.SetGain(SWORD(10240));
        PostToObject(rack.System(), manager, 0x102, {0, 0}, client.GetHandle());
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(M_REPLY_OK).empty(); ++tick)
            rack.System().Tick(1);
        ASSERT_FALSE(client.ReceivedWithMethod(M_REPLY_OK).empty());
        EXPECT_TRUE(QFile::exists(rack.Settings().mStageBoxScenesDirectory + "Scene 1.dat"));

        // The recall puts back what the store held.
        client.ClearReceived();
        preamp.SetGain(SWORD(5120));
        PostToObject(rack.System(), manager, 0x1000, {0, 0});
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(0x100B).empty(); ++tick)
            rack.System().Tick(1);
        ASSERT_EQ(client.ReceivedWithMethod(0x100B).size(), 1u);
        EXPECT_EQ(preamp.GetGain(), 10240);

        cStageBoxSceneSafesOrRecallFilter filter;
        filter.mPreamp[5].mSafe = true;
        root.SetRecallFiltersAndRoleID(filter, 2);
        EXPECT_TRUE(root.GetAudioCore()->mMicPreDriver->GetRecallFilter(5));
        // An empty slot has no card object.
        EXPECT_EQ(root.GetPortBCardObjectName(1), nullptr);
        EXPECT_EQ(root.GetPortBCardObjectName(0), nullptr);
        EXPECT_EQ(root.GetPortBCardObjectName(4), nullptr);
    }
    rack.TearDown();
    EXPECT_FALSE(Registered("StageBox Scene Manager"));
    EXPECT_FALSE(Registered("Embedded Scene Recall"));
    cSceneFolders::SetRoots(QString(), QString());
}

} // namespace
