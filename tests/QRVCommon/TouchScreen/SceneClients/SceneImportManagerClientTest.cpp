#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/RecordingEventLogger.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

using tImportClient = cSceneImportManagerClient;

class cSceneImportManagerClientTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        qRegisterMetaType<eLoadShowResult>("eLoadShowResult");
        qRegisterMetaType<eImportSceneResult>("eImportSceneResult");
    }
    void MakeManager() { mManager = std::make_unique<cManagerStandIn>(tImportClient::kManagerName, tImportClient::kNumberOfParameters); }
    void MakeClient()
    {
        mClient = std::make_unique<tImportClient>(QString());
        mSystem.DeliverAll();
    }
    cKVNetMessage HeaderMessage(const char* name, UWORD crossFade)
    {
        cSceneHeader header;
        header.SetName(name);
        header.mCrossFadeTime = crossFade;
        cKVNetMessage message;
        header.CreateKVNetMessage(message);
        return message;
    }
    std::vector<UBYTE> Payload(const cKVNetMessage& message) const
    {
        std::vector<UBYTE> bytes;
        for (int offset = 0; offset < message.GetLength(); ++offset)
            bytes.push_back(message.GetDataBufferUBYTE(offset));
        return bytes;
    }

    cKVNetTestSystem mSystem;
    std::unique_ptr<cManagerStandIn> mManager;
    std::unique_ptr<tImportClient> mClient;
};

// Requests before the lookup has answered, or after it found nothing, send nothing and report
// nothing; the lookup is not made again.
TEST_F(cSceneImportManagerClientTest, SendsNothingUntilTheManagerIsFound)
{
    const sShowKey matinee(QStringLiteral("Matinee"), SHOW_LOCATION_USER, 1, QString());
    {
        cRecordingEventLogger traces;
        mClient = std::make_unique<tImportClient>(QString());
        mClient->ImportScene(3, 10);
        mClient->LoadShow(matinee);
        EXPECT_EQ(traces.ErrorCount(), 0);
    }
    mSystem.DeliverAll();
    ASSERT_FALSE(mClient->IsImportManagerFound()) << "nobody answered the lookup";
    MakeManager();
    mSystem.Tick(5);
    mSystem.DeliverAll();
    mClient->ImportScene(3, 10);
    mSystem.DeliverAll();
    EXPECT_FALSE(mClient->IsImportManagerFound());
    EXPECT_TRUE(mManager->mReceived.empty());
}

TEST_F(cSceneImportManagerClientTest, SendsRequestsOnceTheManagerIsFound)
{
    MakeManager();
    MakeClient();
    ASSERT_TRUE(mClient->IsImportManagerFound());
    EXPECT_TRUE(mManager->mReceived.empty());
    mClient->ImportScene(3, 10);
    mClient->LoadShow(sShowKey(QStringLiteral("Matinee"), SHOW_LOCATION_USER, 1, QString()));
    mSystem.DeliverAll();
    const auto import = mManager->ReceivedWithMethod(tImportClient::kRequestImportScene);
    ASSERT_EQ(import.size(), 1U);
    EXPECT_EQ(Payload(import[0]), (std::vector<UBYTE>{0x00, 0x03, 0x00, 0x0A}));
    EXPECT_EQ(import[0].mSource, mClient->GetHandle());
    const auto load = mManager->ReceivedWithMethod(tImportClient::kRequestLoadShow);
    ASSERT_EQ(load.size(), 1U);
    sShowKey key;
    ASSERT_TRUE(key.GetShowKeyFromMessage(load[0]));
    EXPECT_EQ(key.mName, "Matinee");
}

TEST_F(cSceneImportManagerClientTest, HeadersAndResultsArriveOnTheirParameters)
{
    MakeManager();
    MakeClient();
    QSignalSpy loaded(mClient.get(), &tImportClient::LoadShowResultReceived);
    QSignalSpy imported(mClient.get(), &tImportClient::ImportSceneResultReceived);

    mManager->Publish(tImportClient::kFirstSceneHeader, HeaderMessage("Opening", 256));
    mManager->Publish(tImportClient::kFirstSceneHeader + 499, HeaderMessage("Encore", 7));
    mManager->Publish(tImportClient::kLoadShowResult, {2});
    mManager->Publish(tImportClient::kImportSceneResult, {1});
    mSystem.DeliverAll();

    EXPECT_STREQ(mClient->GetSceneHeader(0)->GetName(), "Opening");
    EXPECT_EQ(mClient->GetSceneHeader(0)->mCrossFadeTime, 256);
    EXPECT_STREQ(mClient->GetSceneHeader(499)->GetName(), "Encore");
    EXPECT_FALSE(mClient->GetSceneHeader(500).has_value());
    ASSERT_EQ(loaded.count(), 1);
    EXPECT_EQ(loaded[0][0].userType(), QMetaType::type("eLoadShowResult"));
    EXPECT_EQ(*static_cast<const eLoadShowResult*>(loaded[0][0].constData()), LOAD_SHOW_INVALID_VERSION);
    ASSERT_EQ(imported.count(), 1);
    EXPECT_EQ(*static_cast<const eImportSceneResult*>(imported[0][0].constData()), IMPORT_SCENE_DISK_ERROR);
}

// The syscall thread unpacks headers while the import form copies them for its list: every copy
// is one header or the other, never a name half of each.
TEST_F(cSceneImportManagerClientTest, HeadersCopiedWhileTheyAreRewrittenAreWhole)
{
    MakeClient();
    const char* const longName = "Opening Night";
    const char* const shortName = "Go";
    const cKVNetMessage longHeader = [&] {
        cKVNetMessage message = HeaderMessage(longName, 1);
        message.mMethod = tImportClient::kFirstSceneHeader + 3;
        return message;
    }();
    const cKVNetMessage shortHeader = [&] {
        cKVNetMessage message = HeaderMessage(shortName, 2);
        message.mMethod = tImportClient::kFirstSceneHeader + 3;
        return message;
    }();
    std::atomic<bool> writing{true};
    std::atomic<int> reads{0};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        for (int read = 0; writing.load(); read = ++reads) {
            // Mostly the one header, now and then the whole list, as the form takes them.
            const cSceneHeader header = read % 64 == 0 ? mClient->SceneHeaders().at(3) : *mClient->GetSceneHeader(3);
            const bool whole = (std::strcmp(header.GetName(), longName) == 0 && header.mCrossFadeTime == 1)
                               || (std::strcmp(header.GetName(), shortName) == 0 && header.mCrossFadeTime == 2)
                               || header.GetName()[0] == '\0';
            if (!whole)
                ++torn;
        }
    });
    // Both at work at once: the reader under way before the first write.
    while (reads.load() < 100)
        std::this_thread::yield();
    for (int round = 0; round < 20000; ++round)
        mClient->NewHeaderMessage(round % 2 == 0 ? longHeader : shortHeader);
    writing.store(false);
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_STREQ(mClient->GetSceneHeader(3)->GetName(), shortName);
}

TEST_F(cSceneImportManagerClientTest, RefusesWhatIsNoHeaderOrTooShort)
{
    MakeManager();
    MakeClient();
    cRecordingEventLogger traces;
    cKVNetMessage beyond = HeaderMessage("Beyond", 1);
    beyond.mMethod = tImportClient::kFirstSceneHeader + 500;
    mClient->NewHeaderMessage(beyond);
    EXPECT_TRUE(traces.HasError("no scene header"));

    cKVNetMessage header = HeaderMessage("Kept", 1);
    header.mMethod = tImportClient::kFirstSceneHeader + 5;
    mClient->NewHeaderMessage(header);
    cKVNetMessage shortHeader(10);
    shortHeader.mMethod = tImportClient::kFirstSceneHeader + 5;
    mClient->NewHeaderMessage(shortHeader);
    EXPECT_STREQ(mClient->GetSceneHeader(5)->GetName(), "Kept");

    QSignalSpy loaded(mClient.get(), &tImportClient::LoadShowResultReceived);
    mManager->Publish(tImportClient::kLoadShowResult, {});
    mSystem.DeliverAll();
    EXPECT_EQ(loaded.count(), 0);
    EXPECT_TRUE(traces.HasError("Empty scene import result"));
}

} // namespace
