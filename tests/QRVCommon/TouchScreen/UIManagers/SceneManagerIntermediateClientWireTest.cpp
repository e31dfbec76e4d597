#include "QRVCommon/SceneManager.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The scene client's messages with a stand-in of the surface's "Scene Manager Intermediate".

namespace {

using tClient = cSceneManagerIntermediateClient;

class cSceneClientWireTest : public ::testing::Test
{
protected:
    void MakeIntermediate()
    {
        mIntermediate = std::make_unique<cManagerStandIn>(tClient::kIntermediateName, tClient::kNumberOfParameters);
    }
    void MakeClient()
    {
        mClient = std::make_unique<tClient>();
        mSystem.DeliverAll();
    }
    // The client with its intermediate found and its links made.
    void StartFound()
    {
        MakeIntermediate();
        MakeClient();
        Settle();
    }
    void Settle()
    {
        mSystem.Tick();
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }
    static std::vector<UBYTE> Payload(const cKVNetMessage& message)
    {
        std::vector<UBYTE> bytes;
        for (int offset = 0; offset < message.GetLength(); ++offset)
            bytes.push_back(message.GetDataBufferUBYTE(offset));
        return bytes;
    }
    void Publish(UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        cKVNetMessage payload(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            payload.SetDataBufferUBYTE(bytes[i], int(i));
        {
            cMessagesPollLocker locker;
            mIntermediate->Publish(parameter, payload);
        }
        mSystem.DeliverAll();
        QCoreApplication::processEvents();
    }

    cKVNetTestSystem mSystem;
    // The rack's objects the client and its scene mirrors link to: a link waits for its object.
    cManagerStandIn mRackScenes{tClient::kRackSceneManagerName, cSceneManager::kNumberOfParameters};
    cManagerStandIn mSurfaceScenes{tClient::kSurfaceSceneManagerName, cSceneManager::kNumberOfParameters};
    cManagerStandIn mEmbeddedRecall{tClient::kEmbeddedRecallName, 1};
    std::unique_ptr<cManagerStandIn> mIntermediate;
    std::unique_ptr<tClient> mClient;
};

TEST_F(cSceneClientWireTest, CommandsWaitForTheLookupAndThenGoInOrder)
{
    MakeIntermediate();
    mClient = std::make_unique<tClient>();
    ASSERT_FALSE(mClient->IsIntermediateFound());
    mClient->Copy(3);
    mClient->PerformGo();
    mClient->DeleteScene(0x01F3);
    EXPECT_EQ(mClient->GetNumberOfWaitingCommands(), 3U);

    Settle();
    ASSERT_TRUE(mClient->IsIntermediateFound());
    EXPECT_EQ(mClient->GetNumberOfWaitingCommands(), 0U);
    // What waited goes first, in its order, then the cue file names are asked for.
    EXPECT_EQ(mIntermediate->ReceivedMethods(), (std::vector<UWORD>{tClient::CMD_COPY, tClient::CMD_GO,
                                                                    tClient::CMD_DELETE, tClient::CMD_LIST_CUE_FILES}));
    EXPECT_EQ(Payload(mIntermediate->ReceivedWithMethod(tClient::CMD_DELETE)[0]), (std::vector<UBYTE>{0x01, 0xF3}));
    for (const cKVNetMessage& message : mIntermediate->mReceived)
        EXPECT_EQ(message.mSource, mClient->GetHandle());
}

// The intermediate is looked up once: a client whose lookup found none stays without it, sends
// nothing, and keeps nothing waiting, even once an intermediate turns up.
TEST_F(cSceneClientWireTest, ALookupThatFindsNoIntermediateLeavesTheClientWithoutOne)
{
    cRecordingEventLogger log;
    mClient = std::make_unique<tClient>();
    mClient->Copy(3);
    mSystem.DeliverAll();
    ASSERT_FALSE(mClient->IsIntermediateFound());
    EXPECT_EQ(mClient->GetNumberOfWaitingCommands(), 0U);
    EXPECT_EQ(log.CountErrors("\"Scene Manager Intermediate\" not found"), 1);

    MakeIntermediate();
    for (int tick = 0; tick < 5; ++tick)
        Settle();
    mClient->PerformGo();
    Settle();
    EXPECT_FALSE(mClient->IsIntermediateFound());
    EXPECT_EQ(mClient->GetNumberOfWaitingCommands(), 0U);
    EXPECT_TRUE(mIntermediate->mReceived.empty());
}

TEST_F(cSceneClientWireTest, CommandsCarryTheirPayloadsBigEndian)
{
    StartFound();
    mIntermediate->mReceived.clear();

    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(tClient::kNoScene);
    cueList[0] = 0x0102;
    cueList[499] = 7;
    mClient->SetCuelist(cueList);
    mClient->StoreCurrentSettings();
    mClient->SetCurrentAndGoSceneIndex(2, 0x0300);
    mClient->SurfaceSceneStoreConfirmationReply(true, 0x0104);
    mClient->SurfaceUndoSceneRecallConfirmationReply(false);
    mClient->SaveCuelist(QStringLiteral("A name of twenty-five ch"));
    mClient->OpenCuelist(QString::fromUtf8("Café"));
    mSystem.DeliverAll();

    const auto cue = mIntermediate->ReceivedWithMethod(tClient::CMD_SET_CUE_LIST);
    ASSERT_EQ(cue.size(), 1U);
    ASSERT_EQ(cue[0].GetLength(), 1000);
    EXPECT_EQ(cue[0].GetDataBufferUWORD(0), 0x0102);
    EXPECT_EQ(cue[0].GetDataBufferUWORD(2), tClient::kNoScene);
    EXPECT_EQ(cue[0].GetDataBufferUWORD(998), 7);
    EXPECT_EQ(Payload(mIntermediate->ReceivedWithMethod(tClient::CMD_STORE)[0]), (std::vector<UBYTE>{0xFF, 0xFE}));
    EXPECT_EQ(Payload(mIntermediate->ReceivedWithMethod(tClient::CMD_SET_INDEXES)[0]),
              (std::vector<UBYTE>{0x00, 0x02, 0x03, 0x00}));
    EXPECT_EQ(Payload(mIntermediate->ReceivedWithMethod(tClient::P_STORE_CONFIRMATION_ANSWER)[0]),
              (std::vector<UBYTE>{0x01, 0x01, 0x04}));
    EXPECT_EQ(Payload(mIntermediate->ReceivedWithMethod(tClient::P_UNDO_CONFIRMATION_ANSWER)[0]),
              (std::vector<UBYTE>{0x00}));
    const auto save = mIntermediate->ReceivedWithMethod(tClient::CMD_SAVE_CUE_LIST);
    ASSERT_EQ(save.size(), 1U);
    ASSERT_EQ(save[0].GetLength(), 21);
    EXPECT_EQ(QByteArray(save[0].GetDataBufferString(0)), QByteArray("A name of twenty-fiv"));
    // In Latin-1, as the front end reads it: é is the one byte 0xE9.
    const auto open = mIntermediate->ReceivedWithMethod(tClient::CMD_OPEN_CUE_LIST);
    ASSERT_EQ(open.size(), 1U);
    EXPECT_EQ(QByteArray(open[0].GetDataBufferString(0)), QByteArray("Caf\xE9"));
}

TEST_F(cSceneClientWireTest, CueListSelectionIsToldToTheIntermediateOnChangeOnly)
{
    StartFound();
    QSignalSpy selections(mClient.get(), &tClient::SelectedSceneListChanged);
    mSystem.Tick(3);
    mIntermediate->mReceived.clear();
    mClient->SetCueListSelected(false);
    mSystem.DeliverAll();
    EXPECT_TRUE(mIntermediate->mReceived.empty());
    EXPECT_EQ(selections.count(), 0);

    mClient->SetCueListSelected(true);
    mSystem.DeliverAll();
    const auto told = mIntermediate->ReceivedWithMethod(tClient::P_CUE_LIST_SELECTED);
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(Payload(told[0]), (std::vector<UBYTE>{1}));
    EXPECT_EQ(selections.count(), 1);
}

TEST_F(cSceneClientWireTest, TheIntermediatesParametersBecomeSignals)
{
    StartFound();
    QSignalSpy indexes(mClient.get(), &tClient::SceneIndexesChanged);
    QSignalSpy recalled(mClient.get(), &tClient::SceneRecalledSignal);
    QSignalSpy cueList(mClient.get(), &tClient::CuelistChanged);
    QSignalSpy confirm(mClient.get(), &tClient::SurfaceSceneStoreAllConfirmationRequest);
    QSignalSpy dirty(mClient.get(), &tClient::LoadedCuelistDirtyChanged);

    Publish(tClient::P_POSITIONS, {0, 4, 0, 9, 0, 5, 0, 12});
    ASSERT_EQ(indexes.count(), 1);
    EXPECT_EQ(indexes.at(0).at(1).value<UWORD>(), 9);
    EXPECT_EQ(indexes.at(0).at(3).value<UWORD>(), 12);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 4);
    EXPECT_EQ(mClient->GetGoSceneIndex(), 5);

    Publish(tClient::P_SCENE_RECALLED, {0, 2, 'V', 'e', 'r', 's', 'e', 0});
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), QStringLiteral("Verse"));
    // Names travel as UTF-8: "Café" is C, a, f and the two bytes of é.
    Publish(tClient::P_SCENE_RECALLED, {0, 3, 'C', 'a', 'f', 0xC3, 0xA9, 0});
    ASSERT_EQ(recalled.count(), 2);
    EXPECT_EQ(recalled.at(1).at(0).toString(), QString::fromUtf8("Café"));

    std::vector<UBYTE> cues(1000, 0xFF);
    cues[6] = 0;
    cues[7] = 42;
    Publish(tClient::P_CUE_LIST, cues);
    EXPECT_EQ(cueList.count(), 1);
    EXPECT_EQ(mClient->GetCueList()[3], 42);

    Publish(tClient::P_STORE_CONFIRMATION, {0, 7});
    ASSERT_EQ(confirm.count(), 1);
    EXPECT_EQ(confirm.at(0).at(0).value<UWORD>(), 7);

    Publish(tClient::P_CUE_FILE_NAME, {'A', 'c', 't', 0});
    Publish(tClient::P_CUE_FILE_LOADED, {'A', 'c', 't', 0});
    Publish(tClient::P_CUE_FILE_DIRTY, {1});
    EXPECT_EQ(mClient->GetCueFileNames(), QStringList{"Act"});
    EXPECT_EQ(mClient->GetLoadedCueFileName(), QStringLiteral("Act"));
    EXPECT_TRUE(mClient->GetLoadedCueFileDirty());
    EXPECT_EQ(dirty.count(), 1);
}

TEST_F(cSceneClientWireTest, StoresCopiesAndPastesAreNoticedWithTheUsersSceneNumbers)
{
    StartFound();
    cNotificationPopupProxy notices;
    mClient->SetNotificationPopupProxy(&notices);
    QSignalSpy shown(&notices, &cNotificationPopupProxy::NewTimedPopup);
    QSignalSpy currentStored(mClient.get(), &tClient::CurrentSettingsStored);

    Publish(tClient::P_SCENE_STORED, {0xFF, 0xFE});
    EXPECT_EQ(currentStored.count(), 1);
    EXPECT_EQ(shown.count(), 0) << "the current settings are stored without a notice";

    Publish(tClient::P_SCENE_STORED, {0, 0});
    Publish(tClient::P_SCENE_COPIED, {0x01, 0xF3});
    Publish(tClient::P_SCENE_PASTED, {0, 9});
    Publish(tClient::P_SCENE_LIST_FULL, {});
    QStringList texts;
    for (const QList<QVariant>& notice : shown) {
        texts.append(notice.at(0).toString());
        EXPECT_EQ(notice.at(1).toInt(), 2000);
    }
    EXPECT_EQ(texts, (QStringList{"Scene 1 stored", "Copied scene 500", "Pasted to scene 10", "Scene list full"}));
    EXPECT_EQ(currentStored.count(), 1);

    // A store that did not reach the scene's file is no stored scene.
    QSignalSpy notStored(mClient.get(), &tClient::SceneNotStored);
    shown.clear();
    Publish(tClient::P_SCENE_STORED, {0, 4, tClient::kSceneNotStored});
    ASSERT_EQ(notStored.count(), 1);
    EXPECT_EQ(notStored.at(0).at(0).value<UWORD>(), 4);
    EXPECT_FALSE(notStored.at(0).at(1).toBool());
    Publish(tClient::P_SCENE_STORED, {0, 4, tClient::kSceneStoreUnanswered});
    ASSERT_EQ(notStored.count(), 2);
    EXPECT_TRUE(notStored.at(1).at(1).toBool());
    EXPECT_EQ(shown.count(), 0) << "no \"Scene 5 stored\"";
}

TEST_F(cSceneClientWireTest, ShortOrUnterminatedParametersAreRefusedWhole)
{
    StartFound();
    QSignalSpy indexes(mClient.get(), &tClient::SceneIndexesChanged);
    QSignalSpy recalled(mClient.get(), &tClient::SceneRecalledSignal);
    QSignalSpy cueList(mClient.get(), &tClient::CuelistChanged);
    QSignalSpy names(mClient.get(), &tClient::CueFileListChanged);
    QSignalSpy stored(mClient.get(), &tClient::SceneStoring);
    cRecordingEventLogger traces;

    Publish(tClient::P_POSITIONS, {0, 4, 0, 9, 0, 5, 0});
    Publish(tClient::P_SCENE_RECALLED, {0, 2, 'V', 'e'});
    Publish(tClient::P_CUE_LIST, std::vector<UBYTE>(999, 0));
    Publish(tClient::P_CUE_FILE_NAME, {'A', 'c', 't'});
    Publish(tClient::P_SCENE_STORED, {0});
    EXPECT_EQ(indexes.count() + recalled.count() + cueList.count() + names.count() + stored.count(), 0);
    EXPECT_EQ(traces.ErrorCount(), 5);
    EXPECT_EQ(mClient->GetCurrentSceneIndex(), 0);
    EXPECT_EQ(mClient->GetCueList()[0], tClient::kNoScene);
}

} // namespace
