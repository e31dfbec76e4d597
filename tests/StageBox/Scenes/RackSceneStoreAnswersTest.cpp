#include "StageBox/Core/Scenes/QRVStageBoxSceneManager.h"

#include "Common/Qt/SceneFolders.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/QRVSceneStorageManager.h"
#include "QRVCommon/StageBoxScene.h"
#include "StageBox/Core/AudioCore/AudioCoreDM.h"
#include "QRVCommon/Preamps/AnalogueInput.h"
#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"
#include "tests/StageBox/Scenes/RackSceneObjects.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstring>
#include <memory>
#include <string>

namespace {

// Every object of the rack's store list answers a store, the expander link channels included:
// the store never waits out a silent object, their records are in the scene, and a recall
// brings them back unless they are safed.
TEST(RackSceneStoreAnswersTest, EveryListedObjectOfTheAudioCoreAnswersAStore)
{
    cAudioCoreTestBench bench;
    bench.Build(StandardTestConfiguration());
    QTemporaryDir root;
    cSceneFolders::SetRoots(root.path(), QString());
    {
        cRecordingEventLogger log;
        cQRVSceneStorageManager storage(cQRVSceneStorageManager::SCENE_STORAGE_STAGEBOX);
        cRecordingSceneHost host;
        cQRVStageBoxSceneManager manager("StageBox Scene Manager", host, storage);
        cRecordingNetObject client("Rack Scene Client", 0x20);
        bench.DeliverAll();

        cNetObject* first = gRegistryRouter->FindObjectByName("StageBox QSnake Analogue Input, Number 01");
        cNetObject* second = gRegistryRouter->FindObjectByName("StageBox QSnake Analogue Input, Number 02");
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const UWORD storedGain = GainToUWORD(10240);
        for (cNetObject* preamp : {first, second})
            PostToObject(bench.System(), *preamp, 0x1001, {UBYTE(storedGain >> 8), UBYTE(storedGain)});
        AddListener(bench.System(), manager, 0x100B, client, 0x100B, false);

        PostToObject(bench.System(), manager, 0x102, {0, 0}, client.GetHandle());
        int ticks = 0;
        for (; ticks < 2000 && client.ReceivedWithMethod(M_REPLY_OK).empty(); ++ticks)
            bench.System().Tick(1);
        ASSERT_FALSE(client.ReceivedWithMethod(M_REPLY_OK).empty());
        // No object of the list is silent, so the store never waits one out.
        for (const cRecordingEventLogger::sEntry& entry : log.Entries())
            EXPECT_EQ(entry.mText.find("Unknown Method: 11 "), std::string::npos) << entry.mText;
        EXPECT_LE(ticks, 25);

        std::unique_ptr<cStageBoxScene> scene(new cStageBoxScene);
        ASSERT_TRUE(storage.LoadScene(0, *scene));
        struct sExpected
        {
            const char* mName;
            UWORD mLength;
        };
        const sExpected expected[] = {
            {"StageBox Analogue Input, Number 01", 5},
            {"StageBox QSnake Analogue Input, Number 64", 5},
            {"StageBox QSnake Digital Input, Number 01", 2},
            {"StageBox QSnake Digital Output, Number 32", 2},
            {"StageBox Port B QSnake Analogue Input, Slot 2 Number 128", 5},
            {"StageBox port B QSnake Digital Output, Slot 3, Number 01", 2},
            {"StageBox Remta Manager 01", 314},
            {"StageBox Remko Manager 16", 32},
            {"StageBox IP GPIO Manager 08", 65},
        };
        for (const sExpected& object : expected) {
            ULONG offset = 0;
            sSceneObjectStatus record;
            bool found = false;
            while (!found && scene->mData.GetNextObjectStatus(offset, record)) {
                if (std::strcmp(record.mName, object.mName) != 0)
                    continue;
                found = true;
                ASSERT_EQ(record.mStatusLength, object.mLength) << object.mName;
                EXPECT_EQ(record.mStatus[0], 1) << object.mName;
            }
            EXPECT_TRUE(found) << object.mName;
        }

        // A recall puts the stored gain back on the expander preamps, except on a safed one.
        const UWORD changedGain = GainToUWORD(5120);
        for (cNetObject* preamp : {first, second})
            PostToObject(bench.System(), *preamp, 0x1001, {UBYTE(changedGain >> 8), UBYTE(changedGain)});
        cStageBoxSceneSafesOrRecallFilter filter;
        filter.mPreamp[64].mSafe = true;
        bench.Core().SetRecallFilters(filter, 0);
        client.ClearReceived();
        PostToObject(bench.System(), manager, 0x1000, {0, 0});
        for (int tick = 0; tick < 2000 && client.ReceivedWithMethod(0x100B).empty(); ++tick)
            bench.System().Tick(1);
        ASSERT_EQ(client.ReceivedWithMethod(0x100B).size(), 1u);
        EXPECT_EQ(static_cast<cAnalogueInput*>(first)->GetGain(), 5120);
        EXPECT_EQ(static_cast<cAnalogueInput*>(second)->GetGain(), 10240);
    }
    cSceneFolders::SetRoots(QString(), QString());
}

} // namespace
