#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MIDIManager.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVEditor/Application.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QRVQtGUIComponents/TabWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Scenes/SceneImportForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabForm.h"
#include "TouchScreen/Forms/Scenes/ScenesTabFormLayout.h"
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"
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
#include <QPointer>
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
            // A scene the show carries, for the Import tab below.
            cSceneManagerIntermediateClient* scenes = cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
            ASSERT_NE(scenes, nullptr);
            scenes->SceneStoreAll(0);
            ASSERT_TRUE(Within(5000, [&] { return scenes->GetStageBoxSceneData()->GetSceneExistsWithData(0); }));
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

            // The Import tab: the show on the drive, its scene dragged into an empty local slot,
            // then recalled there.
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            window->SetTFTState(TFT_STATE_SCENES);
            cScenesTabForm* page = nullptr;
            ASSERT_TRUE(Within(3000, [&] {
                cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
                page = holder != nullptr ? qobject_cast<cScenesTabForm*>(holder->GetForm()) : nullptr;
                return page != nullptr;
            }));
            page->Widgets().mTabWidget->RequestTabChange(page->GetTab(cScenesTabForm::TAB_IMPORT));
            cSceneImportForm* import = nullptr;
            ASSERT_TRUE(Within(3000, [&] {
                import = qobject_cast<cSceneImportForm*>(page->GetTabForm(cScenesTabForm::TAB_IMPORT));
                return import != nullptr;
            }));
            cShowSelectForm* select = import->GetShowSelectForm();
            import->LoadShowButtonPressed();
            ASSERT_TRUE(select->IsDisplaying());
            ASSERT_TRUE(Within(3000, [&] { return select->GetShowList()->Count() == 1; })) << select->GetTitle().toStdString();
            EXPECT_EQ(select->GetTitle(), "USB Shows");
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/ShowSelectFormInWindow.png"));
            select->GetShowList()->SetIndex(0, true);
            select->SelectShowButtonPressed();
            const QPointer<cSceneImportForm> kept(import);
            ASSERT_TRUE(Within(10000, [&] { return kept != nullptr && kept->GetShowList()->Count() == 500; }));
            // Opening the show for import takes the window to another screen: back to the page.
            window->SetTFTState(TFT_STATE_SCENES);
            Within(300, [] { return false; });
            EXPECT_EQ(import->GetShowTitle()->GetText(), "Selected Show: Gig");
            window->grab().save(QStringLiteral(PICTURES_DIR "/SceneImportFormInWindow.png"));
            ASSERT_FALSE(scenes->GetStageBoxSceneData()->GetSceneExistsWithData(5));
            import->ImportScene(0, 5);
            ASSERT_TRUE(Within(10000, [&] {
                return scenes->GetStageBoxSceneData()->GetSceneExistsWithData(5) &&
                       scenes->GetSurfaceSceneData()->GetSceneExistsWithData(5);
            }));
            SetMIDIChannelFromTheSurface(9);
            ASSERT_TRUE(Within(3000, [] { return RackMIDIChannel() == 9; }));
            scenes->SetCurrentAndGoSceneIndex(5, 5);
            Within(200, [] { return false; });
            scenes->PerformGo();
            EXPECT_TRUE(Within(10000, [&] { return scenes->GetLastSceneRecalled() == 5; }));
            scenes->DeleteScene(5);
            scenes->DeleteScene(0);
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
