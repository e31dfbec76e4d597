#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "tests/Surface/ShowManagement/ShowFixture.h"
#include "tests/support/ParameterMessaging.h"

#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

// The show manager client against the surface's own "Show File Manager" over show folders in a
// scratch folder: a show is stored, recalled and deleted through the client's requests alone.

namespace {

using cManager = cShowFileManager;

TEST(ShowFileManagerClientTest, StoresRecallsAndDeletesAShowThroughTheSurfacesManager)
{
    cShowFixture shows;
    shows.Build();
    cShowManagerClient client(QString(), nullptr, shows.Folder("PartialRecallEnabled.dat"));
    // The fixture runs without a system builder: the client's links are made here.
    for (UWORD parameter : {0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1007, 0x1008})
        AddListener(shows.mSystem, *shows.mManager, parameter, client, parameter, false);
    shows.Settle();
    ASSERT_TRUE(client.IsFileManagerFound());

    QSignalSpy archiveAnswer(&client, &cShowManagerClient::ShowArchiveResultRecieved);
    QSignalSpy archived(&client, &cShowManagerClient::ShowArchived);
    client.CreateShow(UserKey("Gig"));
    ASSERT_TRUE(shows.RunUntil([&] { return archived.count() > 0; }));
    ASSERT_EQ(archiveAnswer.count(), 1);
    EXPECT_EQ(archiveAnswer.at(0).at(0).value<UBYTE>(), cManager::ARCHIVE_STARTED);
    EXPECT_EQ(archived.at(0).at(0).value<UBYTE>(), cManager::ARCHIVE_STORED);
    EXPECT_TRUE(QFile::exists(shows.UserShows() + "Gig.tar.gz"));
    ASSERT_TRUE(shows.RunUntil([&] { return !client.GetShowsList(SHOW_LOCATION_USER)->isEmpty(); }));
    EXPECT_EQ(client.GetShowsList(SHOW_LOCATION_USER)->at(0).mName, "Gig");

    QSignalSpy recallAnswer(&client, &cShowManagerClient::ShowRecallResultRecieved);
    QSignalSpy recalled(&client, &cShowManagerClient::ShowRecalled);
    QSignalSpy recallComplete(&client, &cShowManagerClient::ShowRecallComplete);
    client.RecallShow(UserKey("Gig"), false, false);
    ASSERT_TRUE(shows.RunUntil([&] { return recallAnswer.count() > 0; }));
    EXPECT_EQ(recallAnswer.at(0).at(0).value<UBYTE>(), cManager::RECALL_STARTED);
    // Answered as started once the show is extracted and checked; the grant is asked for then.
    shows.GrantAndReport();
    ASSERT_TRUE(shows.RunUntil([&] { return recallComplete.count() > 0; }));
    EXPECT_EQ(recallComplete.at(0).at(0).value<UBYTE>(), cManager::RECALL_COMPLETE);
    ASSERT_EQ(recalled.count(), 1);
    EXPECT_EQ(recalled.at(0).at(0).toString(), "Gig");
    EXPECT_EQ(client.GetLastShowRecalled(), "Gig");

    QSignalSpy deleteAnswer(&client, &cShowManagerClient::ShowDeleteResultRecieved);
    client.DeleteShow(UserKey("Gig"));
    ASSERT_TRUE(shows.RunUntil([&] { return deleteAnswer.count() > 0; }));
    EXPECT_EQ(deleteAnswer.at(0).at(0).value<UBYTE>(), cManager::DELETE_DONE);
    shows.Settle();
    EXPECT_TRUE(client.GetShowsList(SHOW_LOCATION_USER)->isEmpty());
    EXPECT_FALSE(QFile::exists(shows.UserShows() + "Gig.tar.gz"));
}

// The last show's name reaches the touch screen as it was given, whatever its script: the
// manager sends its UTF-8 bytes, at most 16 cut where a character begins, when a recall ends and
// in answer to a sync; the client decodes them as UTF-8. ASCII names are on the wire as before.
TEST(ShowFileManagerClientTest, ShowNamesBeyondASCIIComeBackAsGiven)
{
    const struct
    {
        const char* mName;
        const char* mSent;
    } cases[] = {
        {"Vantor Reconf", "Vantor Reconf"},
        {"Sixteen letters!", "Sixteen letters!"},
        {"Seventeen letters", "Seventeen letter"},
        {"Café Müller", "Café Müller"},
        {"שלום Live", "שלום Live"},
        // The 16-byte cut falls inside the euro sign's three bytes.
        {"Fifteen bytes..€", "Fifteen bytes.."},
    };
    cShowFixture shows;
    shows.Build();
    cShowManagerClient client(QString(), nullptr, shows.Folder("PartialRecallEnabled.dat"));
    AddListener(shows.mSystem, *shows.mManager, cManager::P_LAST_SHOW_RECALLED, client, cManager::P_LAST_SHOW_RECALLED,
                false);
    shows.Settle();
    QSignalSpy recalled(&client, &cShowManagerClient::ShowRecalled);
    auto nameSent = [](const cKVNetMessage& message) {
        return QByteArray(reinterpret_cast<const char*>(message.GetDataBufferPointer()) + 1);
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.mName);
        recalled.clear();
        shows.mClient.ClearReceived();
        shows.mManager->SendShowCompleteMessage(name);
        shows.Settle();
        const std::vector<cKVNetMessage> told = shows.Received(cManager::P_LAST_SHOW_RECALLED);
        ASSERT_EQ(told.size(), 1u) << c.mName;
        EXPECT_EQ(nameSent(told[0]), QByteArray(c.mSent)) << c.mName;
        ASSERT_EQ(recalled.count(), 1) << c.mName;
        EXPECT_EQ(recalled.at(0).at(0).toString(), QString::fromUtf8(c.mSent)) << c.mName;
        EXPECT_EQ(client.GetLastShowRecalled(), QString::fromUtf8(c.mSent)) << c.mName;

        // The rack's stored name, whole, comes back cut the same way in a sync's answer.
        const QByteArray rackName = name.toUtf8();
        std::vector<UBYTE> stored(rackName.begin(), rackName.end());
        stored.push_back(0);
        shows.Command(cManager::P_RACK_LAST_SHOW_RECALLED, stored);
        shows.mClient.ClearReceived();
        shows.Command(cManager::CMD_SYNC, std::vector<UBYTE>{});
        const std::vector<cKVNetMessage> synced = shows.Received(cManager::P_LAST_SHOW_RECALLED);
        ASSERT_EQ(synced.size(), 1u) << c.mName;
        EXPECT_EQ(nameSent(synced[0]), QByteArray(c.mSent)) << c.mName;
    }
}

} // namespace
