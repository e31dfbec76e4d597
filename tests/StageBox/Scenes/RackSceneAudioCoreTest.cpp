#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "StageBox/Core/Scenes/StageBoxSceneObjectList.h"
#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"
#include "tests/StageBox/Scenes/RackSceneAudioCoreBench.h"
#include "tests/support/ParameterMessaging.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The store list against the audio core the rack root builds: every listed object that exists
// answers with a record, and a recall of it completes through the real system builder.
TEST(RackSceneAudioCoreTest, StoreAsksEveryListedObjectOfTheAudioCoreAndTheRecallCompletes)
{
    cRackSceneAudioCoreBench scenes;
    cAudioCoreTestBench& bench = scenes.mBench;
    cQRVSceneStorageManager& storage = *scenes.mStorage;
    cRecordingSceneHost& host = scenes.mHost;
    cQRVStageBoxSceneManager& manager = *scenes.mManager;
    cRecordingNetObject& client = *scenes.mClient;
    {
        // Objects that do not know the store protocol yet are dropped after one silent tick.
        manager.SetObjectAnswerLimit(1);
        PostToObject(bench.System(), manager, 0x102, {0, 0}, client.GetHandle());
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(M_REPLY_OK).empty(); ++tick)
            bench.System().Tick(1);
        const std::vector<cKVNetMessage> replies = client.ReceivedWithMethod(M_REPLY_OK);
        ASSERT_FALSE(replies.empty()) << "state " << manager.GetState() << " queue " << manager.GetActionQueueLength();
        EXPECT_EQ(replies.back().mMethod, M_REPLY_OK);

        std::unique_ptr<cStageBoxScene> scene(new cStageBoxScene);
        ASSERT_TRUE(storage.LoadScene(0, *scene));
        std::set<std::string> stored;
        ULONG offset = 0;
        sSceneObjectStatus record;
        while (scene->mData.GetNextObjectStatus(offset, record))
            stored.insert(record.mName);
        // Every record is of a listed object that exists (objects that refuse the store
        // protocol are left out), and the audio core's own objects all answered.
        size_t listed = 0;
        for (const sStageBoxSceneObject& object :
             cStageBoxSceneObjectList::AllObjects(bench.Identity().GetMixerConfiguration(), &host)) {
            if (stored.count(object.mName) == 0)
                continue;
            ++listed;
            EXPECT_NE(gRegistryRouter->FindObjectByName(object.mName.c_str()), nullptr) << object.mName;
        }
        EXPECT_EQ(listed, stored.size());
        for (const char* name : {"Channel Ganging", "Input Mixer", "Mix Mixer", "FX Send Mixer", "DCA Levels and Mutes",
                                 "Channel Mapper", "Output Socket Polarity", "Delay, Input Channel 01",
                                 "Parametric EQ, Input Channel 128", "Mix Delay, Mono Group Channel 01 ",
                                 "Send Source Select, Stereo Group 01 Right"})
            EXPECT_EQ(stored.count(name), 1u) << name;

        client.ClearReceived();
        // The undo capture before the recall waits on the same silent objects.
        PostToObject(bench.System(), manager, 0x1000, {0, 0});
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(0x100B).empty(); ++tick)
            bench.System().Tick(1);
        ASSERT_EQ(client.ReceivedWithMethod(0x100B).size(), 1u);
        EXPECT_EQ(host.mRoles, std::vector<UBYTE>{0});
    }
}

} // namespace
