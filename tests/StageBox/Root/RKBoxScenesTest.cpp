#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "StageBox/Core/Hardware/StageBoxMicPreDriver.h"
#include "StageBox/Core/Scenes/EmbeddedPatchRecall.h"
#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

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

std::vector<UBYTE> EmbeddedRecord(const std::string& unitName)
{
    std::vector<UBYTE> record(5 + unitName.size() + 1, 0);
    record[0] = 1;
    record[2] = 1;
    std::copy(unitName.begin(), unitName.end(), record.begin() + 5);
    return record;
}

// A surface renames the rack; from then on an embedded recall aimed at that name is this rack's
// own and goes nowhere, while one aimed at the name it had before is another unit's.
TEST(RKBoxScenesTest, EmbeddedRecallsKnowTheRackByItsIdentitysUnitName)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cEmbeddedPatchRecall& recall = *root.GetEmbeddedPatchRecall();
    recall.SetUnitSource([] {
        QList<sUnit> units;
        for (const char* name : {"FOH Rack", "QRV Editor"}) {
            sUnit unit;
            unit.mUnitName = name;
            unit.mFindString = "QRV Find";
            units.append(unit);
        }
        return units;
    });
    const std::string name = "FOH Rack";
    PostToObject(rack.System(), *root.GetIdentification(), cRKIdentification::kSetUnitName,
                 std::vector<UBYTE>(name.begin(), name.end()));
    ASSERT_STREQ(root.GetIdentification()->GetUnitName(), "FOH Rack");

    PostToObject(rack.System(), recall, M_ALL_SET_CURRENT_STORE, EmbeddedRecord("FOH Rack"));
    EXPECT_EQ(recall.GetNumberOfWorkers(), 0u);
    PostToObject(rack.System(), recall, M_ALL_SET_CURRENT_STORE, EmbeddedRecord("QRV Editor"));
    EXPECT_EQ(recall.GetNumberOfWorkers(), 1u);
}

// A stored scene whose only filter is input 1's stereo image carries filters only while inputs 1
// and 2 are a stereo pair. The identity's flag byte decides whether the scene manager marks the
// stored scenes again.
TEST(RKBoxScenesTest, ConfigurationMessagesToTheIdentityMarkTheStoredScenesAgainUnlessFlagged)
{
    cRKBoxTestRack rack;
    cRKBox& root = rack.Build();
    cRKIdentification& identity = *root.GetIdentification();
    cStageBoxScene scene;
    scene.mRecallFilter.mInput[0].mStereoImage = true;
    ASSERT_TRUE(root.GetSceneStorage()->SaveScene(1, scene));
    auto hasFilters = [&root] {
        cSceneHeader header;
        return root.GetSceneStorage()->LoadSceneHeader(1, header) && header.mHasFilters;
    };
    auto stereo = [](bool firstPairStereo, UBYTE flag) {
        std::vector<UBYTE> pairs(65, 0);
        pairs[0] = firstPairStereo ? 1 : 0;
        pairs[64] = flag;
        return pairs;
    };
    auto mixer = [&identity](UBYTE monoGroups, UBYTE flag) {
        sMixerConfigurationSettings settings = identity.GetMixerConfiguration();
        settings.mNumberOfMonoGroups = monoGroups;
        cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
        settings.PackKVNetMessage(message, 0);
        message.SetDataBufferUBYTE(flag, sMixerConfigurationSettings::GetKVNetMessageLength());
        return PayloadOf(message);
    };
    ASSERT_FALSE(hasFilters());

    struct sStep
    {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        bool mHasFilters;
    };
    const sStep steps[] = {
        {"first pair stereo", cRKIdentification::kSetInputStereoConfiguration, stereo(true, 0), true},
        {"first pair mono, marks kept", cRKIdentification::kInputStereoConfiguration, stereo(false, 1), true},
        {"eight mono groups, marks kept", cRKIdentification::kSetMixerConfiguration, mixer(8, 1), true},
        {"six mono groups", cRKIdentification::kMixerConfiguration, mixer(6, 0), false},
    };
    for (const sStep& step : steps) {
        PostToObject(rack.System(), identity, step.mMethod, step.mPayload);
        EXPECT_EQ(hasFilters(), step.mHasFilters) << step.mWhat;
    }
    EXPECT_EQ(identity.GetMixerConfiguration().mNumberOfMonoGroups, 6);
    rack.TearDown();
    cSceneFolders::SetRoots(QString(), QString());
}

} // namespace
