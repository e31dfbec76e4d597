#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MIDIManager.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVEditor/Application.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Root/RKBox.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

// A show stored to the USB drive and recalled whole in the running editor, its own rack and
// surface answering as they do for a user.

namespace {

class ShowPassTest : public LauncherPassTest
{
protected:
    // Runs the event loop until the condition holds or the time is up.
    static bool Within(int milliseconds, const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // The rack's MIDI base channel, one of the values a whole show brings back on the rack.
    static int RackMIDIChannel()
    {
        cMessagesPollLocker lock;
        return cApplication::Get()->GetRKBox()->GetMIDIManager()->GetMIDIChannel();
    }
    static void SetMIDIChannelFromTheSurface(UBYTE channel)
    {
        cMessagesPollLocker lock;
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->SetMIDIChannelNumber(channel);
    }
};

TEST_F(ShowPassTest, AShowStoredToTheUSBDriveRecallsWholeAndBringsTheRacksValuesBack)
{
    const QString drive = mFolder.path() + "/Stick";
    ASSERT_TRUE(QDir().mkpath(drive));
    QSettings().setValue(cUSBHotPlugFileManager::kDriveSetting, QUrl::fromLocalFile(drive).toString());
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
            ASSERT_NE(client, nullptr);
            ASSERT_TRUE(Within(10000, [&] { return client->IsFileManagerFound(); }));
            ASSERT_TRUE(Within(3000, [&] { return cApplication::Get()->GetUSBHotPlugFileManager()->IsUSBPresent(); }));
            // The client reports on the syscall thread; its results are taken here, queued.
            std::vector<int> archived;
            std::vector<int> recalled;
            QObject receiver;
            QObject::connect(client, &cShowManagerClient::ShowArchived, &receiver,
                             [&](UBYTE result) { archived.push_back(result); }, Qt::QueuedConnection);
            QObject::connect(client, &cShowManagerClient::ShowRecallComplete, &receiver,
                             [&](UBYTE result) { recalled.push_back(result); }, Qt::QueuedConnection);

            SetMIDIChannelFromTheSurface(3);
            ASSERT_TRUE(Within(3000, [] { return RackMIDIChannel() == 3; }));
            client->CreateShow(sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USB, 0, QString()));
            ASSERT_TRUE(Within(20000, [&] { return !archived.empty(); }));
            EXPECT_EQ(archived.front(), cShowFileManager::ARCHIVE_STORED);
            EXPECT_TRUE(QFile::exists(drive + "/Kelvane-Orvex/Shows/Gig.tar.gz"));
            QList<sShowKey> shows;
            ASSERT_TRUE(Within(3000, [&] {
                shows.clear();
                client->GetShows(shows, SHOW_LOCATION_USB);
                return shows.size() == 1;
            }));
            EXPECT_EQ(shows.at(0).mName, "Gig");

            SetMIDIChannelFromTheSurface(7);
            ASSERT_TRUE(Within(3000, [] { return RackMIDIChannel() == 7; }));
            client->RecallShow(shows.at(0), false, false);
            // Past the manager's own 30 s bound on a wait, so that a recall given up is reported.
            ASSERT_TRUE(Within(45000, [&] { return !recalled.empty(); }));
            EXPECT_EQ(recalled.front(), cShowFileManager::RECALL_COMPLETE);
            EXPECT_EQ(RackMIDIChannel(), 3) << "the show's value, back on the rack";
            EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Error, "given up"), 0);
            EXPECT_EQ(cApplication::Get()->GetSurfaceModel()->GetShowFileManager()->GetLastShowRecalled(), "Gig");
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
