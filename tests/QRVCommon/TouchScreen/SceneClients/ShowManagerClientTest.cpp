#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "tests/QRVCommon/TouchScreen/SceneClients/ManagerStandIn.h"
#include "tests/support/KVNetTestSystem.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

sShowKey Key(const char* name, eShowLocation location = SHOW_LOCATION_USER)
{
    return sShowKey(QString::fromLatin1(name), location, 12, QString());
}

class cShowManagerClientTest : public ::testing::Test
{
protected:
    QString FlagPath() const { return mFolder.filePath("PartialRecallEnabled.dat"); }

    void MakeManager() { mManager = std::make_unique<cManagerStandIn>(cShowManagerClient::kFileManagerName, 12); }
    void MakeClient()
    {
        mClient = std::make_unique<cShowManagerClient>(QString(), nullptr, FlagPath());
        mSystem.DeliverAll();
    }
    // The manager's report of one show on the parameter.
    void Report(UWORD parameter, const sShowKey& key)
    {
        cKVNetMessage message;
        key.PutShowKeyInMessage(message, parameter);
        mManager->Publish(parameter, message);
        mSystem.DeliverAll();
    }
    QStringList UserShowNames() const
    {
        QList<sShowKey> shows;
        mClient->GetShows(shows, SHOW_LOCATION_USER);
        QStringList names;
        for (const sShowKey& key : shows)
            names << key.mName;
        return names;
    }

    cKVNetTestSystem mSystem;
    QTemporaryDir mFolder;
    std::unique_ptr<cManagerStandIn> mManager;
    std::unique_ptr<cShowManagerClient> mClient;
};

TEST_F(cShowManagerClientTest, RequestsMadeBetweenTicksLeaveOnTheNextTickInOrder)
{
    MakeManager();
    MakeClient();
    ASSERT_TRUE(mClient->IsFileManagerFound());
    // Found: the client asks for the show lists.
    EXPECT_EQ(mManager->ReceivedMethods(), std::vector<UWORD>{0x100});
    mManager->mReceived.clear();

    mClient->CreateShow(Key("Opening"));
    mClient->RecallShow(Key("Matinee"), true, false);
    mClient->RenameShow(Key("Old"), "New");
    mSystem.DeliverAll();
    EXPECT_TRUE(mManager->mReceived.empty());

    mSystem.Tick();
    EXPECT_EQ(mManager->ReceivedMethods(), (std::vector<UWORD>{0x101, 0x102, 0x104}));
    const cKVNetMessage recall = mManager->ReceivedWithMethod(0x102).at(0);
    ASSERT_EQ(recall.GetLength(), sShowKey::kRecallMessageLength);
    EXPECT_EQ(recall.GetDataBufferUBYTE(41), 1);
    EXPECT_EQ(recall.GetDataBufferUBYTE(42), 0);
    EXPECT_STREQ(recall.GetDataBufferString(0), "Matinee");
    const cKVNetMessage rename = mManager->ReceivedWithMethod(0x104).at(0);
    EXPECT_EQ(sShowKey::GetNewNameFromMessage(rename), "New");

    mSystem.Tick();
    EXPECT_EQ(mManager->mReceived.size(), 3U);
}

TEST_F(cShowManagerClientTest, RequestsWaitForTheManagerAndAFailedLookupIsRetried)
{
    MakeClient();
    EXPECT_FALSE(mClient->IsFileManagerFound());
    mClient->DeleteShow(Key("Gone"));
    mClient->SendDiskSpaceQuery();
    mSystem.Tick(3);
    EXPECT_TRUE(mSystem.Log().HasError("Show request 0x106 dropped"));

    MakeManager();
    mSystem.Tick(3);
    ASSERT_TRUE(mClient->IsFileManagerFound());
    EXPECT_EQ(mManager->ReceivedMethods(), (std::vector<UWORD>{0x100, 0x103}));
    // The links given up with the missing manager are made again.
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    Report(0x1001, Key("Late"));
    EXPECT_EQ(changed.count(), 1);

    mClient->SendDiskSpaceQuery();
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->ReceivedMethods().back(), 0x106);
}

TEST_F(cShowManagerClientTest, ListsStaySortedWithoutCaseAndHoldEachShowOnce)
{
    MakeManager();
    MakeClient();
    QSignalSpy changed(mClient.get(), &cShowManagerClient::ShowsChanged);
    Report(0x1001, Key("beta"));
    Report(0x1001, Key("Alpha"));
    Report(0x1001, Key("alpha"));
    EXPECT_EQ(changed.count(), 3);
    QStringList names = UserShowNames();
    ASSERT_EQ(names.size(), 3);
    EXPECT_EQ(names.last(), "beta");

    Report(0x1001, Key("beta"));
    EXPECT_EQ(changed.count(), 3);
    // Another location holds its own list; location 3 has none.
    Report(0x1001, Key("beta", SHOW_LOCATION_USB));
    Report(0x1001, Key("beta", SHOW_LOCATION_INVALID));
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(mClient->GetShowsList(SHOW_LOCATION_INVALID), nullptr);

    // A delete report of a show not there still reports a change.
    Report(0x1002, Key("gamma"));
    Report(0x1002, Key("Alpha"));
    EXPECT_EQ(changed.count(), 6);
    EXPECT_EQ(UserShowNames(), (QStringList{"alpha", "beta"}));

    // A short key is refused whole.
    mManager->Publish(0x1001, {'x', 0});
    mSystem.DeliverAll();
    EXPECT_EQ(changed.count(), 6);

    mManager->Publish(0x1000, {SHOW_LOCATION_USER});
    mSystem.DeliverAll();
    EXPECT_TRUE(UserShowNames().isEmpty());
    EXPECT_EQ(mClient->GetShowsList(SHOW_LOCATION_USB)->size(), 1);
}

TEST_F(cShowManagerClientTest, RecallReportNamesTheShowBeforeItsResult)
{
    MakeManager();
    MakeClient();
    std::vector<QString> events;
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecalled, [&](const QString& name) {
        events.push_back("recalled " + name + " last " + mClient->GetLastShowRecalled());
    });
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecallComplete,
                     [&](UBYTE result) { events.push_back(QString("complete %1").arg(result)); });
    mManager->Publish(0x1004, {1, 'S', 'h', 'o', 'w', 0});
    // Without its terminating zero the report is refused.
    mManager->Publish(0x1004, {0, 'S', 'h'});
    // A show stored, and so the last show, ends no recall.
    mManager->Publish(0x1004, {2, 'G', 'i', 'g', 0});
    mSystem.DeliverAll();
    EXPECT_EQ(events, (std::vector<QString>{"recalled Show last Show", "complete 1", "recalled Gig last Gig"}));
}

TEST_F(cShowManagerClientTest, ResultsAndProgressPassThrough)
{
    MakeManager();
    MakeClient();
    std::vector<std::pair<UWORD, int>> seen;
    auto record = [&](UWORD method) { return [&seen, method](auto value) { seen.emplace_back(method, int(value)); }; };
    QObject::connect(mClient.get(), &cShowManagerClient::ShowArchiveResultRecieved, record(0x107));
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRecallResultRecieved, record(0x109));
    QObject::connect(mClient.get(), &cShowManagerClient::ShowDeleteResultRecieved, record(0x10A));
    QObject::connect(mClient.get(), &cShowManagerClient::ShowRenameResultRecieved, record(0x10B));
    QObject::connect(mClient.get(), &cShowManagerClient::ShowCopyResultRecieved, record(0x10C));
    QObject::connect(mClient.get(), &cShowManagerClient::QueryShowSpaceResponseReceived, record(0x10D));
    QObject::connect(mClient.get(), &cShowManagerClient::ShowArchived, record(0x1003));
    QObject::connect(mClient.get(), &cShowManagerClient::ArchiveProgressUpdated, record(0x1007));
    QObject::connect(mClient.get(), &cShowManagerClient::RestoreProgressUpdated, record(0x1008));

    for (UWORD method : {0x107, 0x109, 0x10A, 0x10B, 0x10C})
        mManager->SendTo(mClient->GetHandle(), method, {UBYTE(method & 0x0F)});
    mManager->SendTo(mClient->GetHandle(), 0x10D, {1});
    mManager->SendTo(mClient->GetHandle(), 0x10D, {});
    mManager->Publish(0x1003, {1});
    mManager->Publish(0x1007, {40});
    mManager->Publish(0x1008, {60});
    mSystem.DeliverAll();
    EXPECT_EQ(seen, (std::vector<std::pair<UWORD, int>>{{0x107, 7}, {0x109, 9}, {0x10A, 10}, {0x10B, 11},
                                                         {0x10C, 12}, {0x10D, 1}, {0x1003, 1}, {0x1007, 40},
                                                         {0x1008, 60}}));
}

TEST_F(cShowManagerClientTest, PartialRecallFlagFile)
{
    struct sCase
    {
        const char* name;
        const char* contents; // null: no file
        bool expected;
    };
    const sCase cases[] = {
        {"no file", nullptr, false},
        {"enabled without a line end", "enabled", true},
        {"disabled", "disabled\n", false},
        {"enabled on a later line", "x\nis enabled here\n", true},
        {"other case", "Enabled\n", false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(FlagPath());
        if (c.contents != nullptr) {
            QFile file(FlagPath());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        }
        MakeClient();
        EXPECT_EQ(mClient->IsPartialRecallOn(), c.expected);
        QFile file(FlagPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        if (c.contents == nullptr) {
            EXPECT_EQ(file.readAll(), QByteArray("disabled\n"));
        }
        mClient.reset();
    }

    MakeClient();
    mClient->UpdatePartialRecallEnabled(true);
    QFile file(FlagPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("enabled\n"));
    EXPECT_TRUE(mClient->IsPartialRecallOn());
}

} // namespace
