#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MIDIManager.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/ShowRecallActivationClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVQtGUIComponents/TabModel.h"
#include "QRVQtGUIComponents/TabBar.h"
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
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/UnitConversions.h"
#include "StageBox/Core/MIDI/StageBoxMIDIManager.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "StageBox/Core/Root/RKBox.h"
#include "StageBox/Core/Users/LastShowRecalledManager.h"
#include "Surface/Core/ShowManagement/ShowFileManager.h"
#include "Surface/Core/Surface.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ListItems.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "tests/QRVEditor/Program/EventLoopGaps.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUrl>

#include <functional>
#include <memory>
#include <mutex>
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

    // The first input's EQ and compressor intermediates, which its processing screens read and
    // turn; the caller holds the messages-poll lock.
    static cParametricEqIntermediate* EqScreen()
    {
        return dynamic_cast<cParametricEqIntermediate*>(
            gRegistryRouter->FindObjectByName("Parametric EQ, Input Channel 01 - Intermediate"));
    }
    static cCompressorIntermediate* CompressorScreen()
    {
        return dynamic_cast<cCompressorIntermediate*>(
            gRegistryRouter->FindObjectByName("Compressor, Input Channel 01 - Intermediate"));
    }
    // What the screens show: the second band's gain and the threshold.
    struct sScreens
    {
        GAIN mGain = 0;
        GAIN mThreshold = 0;
    };
    static sScreens ReadScreens()
    {
        return {EqScreen()->GetBand(1).mGain,
                UWORDToGain(CompressorScreen()->GetCopy(cCompressor::M_COMPRESSOR_THRESHOLD - PARAMETER_BASE))};
    }
    // Turned as a screen turns them; true once both units run the values.
    static bool TurnScreens(const sScreens& values)
    {
        {
            cMessagesPollLocker lock;
            cParametricEqIntermediate* eq = EqScreen();
            cCompressorIntermediate* compressor = CompressorScreen();
            if (eq == nullptr || compressor == nullptr)
                return false;
            auto send = [](const cNetObject& object, UWORD method, GAIN value) {
                cKVNetMessage message(2);
                message.SetLength(2);
                message.SetDataBufferUWORD(GainToUWORD(value), 0);
                message.mConnectionId = LOCAL_CONNECTION_ID;
                message.mDestination = object.GetHandle();
                message.mSource = INVALID_HANDLE;
                message.mMethod = method;
                SyscallSendMessage(message);
            };
            send(*eq, eq->BandMethod(cParametricEqIntermediate::BP_GAIN, 1), values.mGain);
            send(*compressor, cCompressor::M_COMPRESSOR_THRESHOLD, values.mThreshold);
        }
        return Within(3000, [&] {
            cMessagesPollLocker lock;
            cRegistryRouter& registry = *gRegistryRouter.Load();
            auto* eq = dynamic_cast<cParametricEQ*>(registry.FindObjectByName("Parametric EQ, Input Channel 01"));
            auto* compressor = dynamic_cast<cCompressor*>(registry.FindObjectByName("Compressor, Input Channel 01"));
            return eq != nullptr && compressor != nullptr && eq->GetBand(1).mGain == values.mGain &&
                   compressor->GetThreshold() == values.mThreshold;
        });
    }
};

TEST_F(ShowPassTest, AShowStoredToTheUSBDriveRecallsWholeAndBringsTheRacksValuesBack)
{
    const QString drive = mFolder.path() + "/Stick";
    ASSERT_TRUE(QDir().mkpath(drive));
    QSettings().setValue(cUSBHotPlugFileManager::kDriveSetting, QUrl::fromLocalFile(drive).toString());
    const int result = Run({
        [&] {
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
            // The show just stored is the last show: Home names it, and the rack keeps it.
            cUserInterfaceDialog* home = cApplication::Get()->GetUserInterfaceDialog();
            home->ShowHomeScreen();
            QQuickItem* lastShow = nullptr;
            EXPECT_TRUE(Within(5000, [&] {
                for (QQuickWidget* view : home->findChildren<QQuickWidget*>())
                    if (view->isVisible() && view->rootObject() != nullptr && lastShow == nullptr)
                        lastShow = FindItem(view->rootObject(), QStringLiteral("LastShow"));
                return lastShow != nullptr && lastShow->property("text").toString() == QLatin1String("Gig");
            })) << (lastShow != nullptr ? lastShow->property("text").toString().toStdString() : "no Last Show");
            {
                cMessagesPollLocker lock;
                const auto* rackMemory = dynamic_cast<const cLastShowRecalledManager*>(
                    gRegistryRouter->FindObjectByName("Last Show Recalled Manager"));
                ASSERT_NE(rackMemory, nullptr);
                EXPECT_EQ(rackMemory->GetLastShowRecalled(), QLatin1String("Gig"));
            }

            SetMIDIChannelFromTheSurface(7);
            ASSERT_TRUE(Within(3000, [] { return RackMIDIChannel() == 7; }));
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            // The window stays alive through the whole recall, its own rebuild after the
            // completion included: no turn of its event loop waits a second.
            cEventLoopGaps gaps;
            gaps.Start();
            client->RecallShow(shows.at(0), false, false);
            // Past the manager's own 30 s bound on a wait, so that a recall given up is reported.
            ASSERT_TRUE(Within(45000, [&] { return !recalled.empty(); }));
            // The window ends its own recall on its own client's word, which may come after the
            // show manager's: a key pressed before then races the rebuild's restatement of the
            // keys' last state through the surface (the pending key itself is the lifecycle
            // suite's). The Scenes key is pressed on the rebuilt window.
            ASSERT_TRUE(Within(10000, [&] { return !window->IsShowRecallInProgress(); }));
            gaps.Stop();
            EXPECT_LT(gaps.LongestMs(), 1000) << "ending " << gaps.LongestEndedAtMs() << " ms into the recall";
            EXPECT_EQ(recalled.front(), cShowFileManager::RECALL_COMPLETE);
            EXPECT_EQ(RackMIDIChannel(), 3) << "the show's value, back on the rack";
            EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Error, "given up"), 0);
            EXPECT_EQ(cApplication::Get()->GetSurfaceModel()->GetShowFileManager()->GetLastShowRecalled(), "Gig");

            // The Import tab: the show on the drive, its scene dragged into an empty local slot,
            // then recalled there.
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
            // Opened from the page, which stays in front: the Scenes key pressed after the recall
            // is still the screen's.
            EXPECT_EQ(window->GetTFTState(), TFT_STATE_SCENES);
            cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
            EXPECT_TRUE(centre != nullptr && centre->GetForm() == page);
            ASSERT_TRUE(kept->isVisibleTo(window));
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
        // The show manager form on the window, working the surface's file manager as a user does.
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_NE(window, nullptr);
            cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
            // The recall before has the system busy a while; a store meanwhile could not read the scenes.
            cSystemBusyStatusClient* busy = cUIManagerHolder::Instance()->GetSystemBusyStatusClient();
            ASSERT_TRUE(Within(20000, [&] { return !busy->GetSystemBusy(); }));
            QPointer<cShowManagerForm> form = new cShowManagerForm(*window, nullptr);
            QPointer<cFormHolder> holder = new cFormHolder(*window, form, cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
            window->ShowForm(holder, FORM_POSITION_CENTRE);
            const auto& w = form->Widgets();
            auto shown = [&] {
                cPopupMessage* popup = form != nullptr ? form->DisplayedPopup() : nullptr;
                return popup != nullptr ? popup->Title() + " / " + popup->Text() : QString();
            };
            auto answer = [&](bool yes) {
                cPopupMessage* popup = form->DisplayedPopup();
                ASSERT_NE(popup, nullptr);
                if (yes)
                    popup->ReportPositiveAction();
                else
                    popup->ReportNegativeAction();
                QCoreApplication::processEvents();
            };
            auto names = [](const cQRVListboxWidget* list) {
                QStringList rows;
                for (int index = 0; index < list->Count(); ++index)
                    rows << list->ItemAt(index)->GetDescription();
                return rows;
            };
            auto select = [&](cQRVListboxWidget* list, const char* name) {
                const int index = names(list).indexOf(QString::fromLatin1(name));
                ASSERT_GE(index, 0) << name;
                list->SetSelectedIndex(index);
            };
            auto type = [&](cKeyboardForm* keyboard, const char* name) {
                ASSERT_NE(keyboard, nullptr);
                ASSERT_TRUE(Within(3000, [&] { return keyboard->IsOpen(); }));
                keyboard->SetText(QString::fromLatin1(name));
                Touch(keyboard->ActionButtons().at(0));
            };
            auto store = [&](const char* name) {
                Touch(w.mArchiveNewShowButton);
                ASSERT_TRUE(Within(3000, [&] { return form->GetArchiveKeyboard() != nullptr; }));
                type(form->GetArchiveKeyboard(), name);
            };
            EXPECT_EQ(w.mUSB.mPanel->Title(), "USB Shows") << "the drive of the watcher";
            EXPECT_TRUE(names(w.mUSB.mList).contains("Gig"));

            store("Gig 1");
            EXPECT_EQ(shown(), "Storing Show / Please wait...");
            ASSERT_TRUE(Within(20000, [&] { return shown() == "Show Stored / Store complete"; })) << shown().toStdString();
            answer(true);
            ASSERT_TRUE(Within(3000, [&] { return names(w.mSBC.mList).contains("Gig 1"); }));

            // Over the same name: the old one goes first, and one show is left.
            store("Gig 1");
            EXPECT_EQ(shown(), "Overwrite? / Overwrite existing show.\nContinue?");
            answer(true);
            EXPECT_EQ(shown(), "Delete / Deleting show");
            ASSERT_TRUE(Within(5000, [&] { return shown() == "Storing Show / Please wait..."; })) << shown().toStdString();
            ASSERT_TRUE(Within(20000, [&] { return shown() == "Show Stored / Store complete"; })) << shown().toStdString();
            answer(true);
            EXPECT_EQ(names(w.mSBC.mList).count("Gig 1"), 1);

            select(w.mSBC.mList, "Gig 1");
            Touch(w.mSBC.mRenameButton);
            type(form->GetSBCRenameKeyboard(), "Gig 1");
            EXPECT_EQ(shown(), "Rename Prevented / Show name not changed.");
            answer(true);

            // To the drive and back over itself.
            select(w.mSBC.mList, "Gig 1");
            Touch(w.mCopyToUSBButton);
            EXPECT_EQ(shown(), "Copy / Copying show - do not remove USB");
            ASSERT_TRUE(Within(10000, [&] { return names(w.mUSB.mList).contains("Gig 1") && shown().isEmpty(); }))
                << shown().toStdString();
            select(w.mUSB.mList, "Gig 1");
            Touch(w.mCopyToSBCButton);
            EXPECT_EQ(shown(), "Overwrite? / Overwrite existing show.\nContinue?");
            answer(true);
            ASSERT_TRUE(Within(10000, [&] { return shown().isEmpty(); })) << shown().toStdString();
            ASSERT_TRUE(Within(3000, [&] { return names(w.mSBC.mList).count("Gig 1") == 1; }));

            // Recalled whole: the splash covers the screen from the start until the completion.
            const bool partial = client->IsPartialRecallOn();
            client->UpdatePartialRecallEnabled(false);
            std::vector<int> recalled;
            QObject receiver;
            QObject::connect(client, &cShowManagerClient::ShowRecallComplete, &receiver,
                             [&](UBYTE result) { recalled.push_back(result); }, Qt::QueuedConnection);
            // Looked at once the window has taken the recall's start, queued as the window takes it.
            QWidget* splash = window->GetShowRecallSplash();
            int splashShown = 0;
            QObject::connect(cUIManagerHolder::Instance()->GetShowRecallActivationClient(),
                             &cShowRecallActivationClient::ShowRecallPending, &receiver,
                             [&] { splashShown += splash != nullptr && !splash->isHidden() ? 1 : 0; },
                             Qt::QueuedConnection);
            select(w.mSBC.mList, "Gig 1");
            Touch(w.mSBC.mRecallButton);
            EXPECT_EQ(shown(), "Recall? / \"Gig 1\"\nThis will overwrite all current settings.\nContinue?");
            cEventLoopGaps gaps;
            gaps.Start();
            answer(true);
            ASSERT_TRUE(Within(45000, [&] { return !recalled.empty(); }));
            EXPECT_EQ(recalled.front(), cShowFileManager::RECALL_COMPLETE);
            EXPECT_EQ(splashShown, 1);
            ASSERT_TRUE(Within(10000, [&] { return splash == nullptr || splash->isHidden(); }));
            gaps.Stop();
            EXPECT_LT(gaps.LongestMs(), 1000) << "ending " << gaps.LongestEndedAtMs() << " ms into the recall";
            EXPECT_EQ(cApplication::Get()->GetSurfaceModel()->GetShowFileManager()->GetLastShowRecalled(), "Gig 1");

            // Surface only: the rack's own values stay as they are. The recall took the window's
            // menus down; the form goes on in its own holder if it is still there.
            const int storedChannel = RackMIDIChannel();
            const UBYTE changedChannel = storedChannel == 5 ? 6 : 5;
            SetMIDIChannelFromTheSurface(changedChannel);
            ASSERT_TRUE(Within(3000, [&] { return RackMIDIChannel() == changedChannel; }));
            recalled.clear();
            client->UpdatePartialRecallEnabled(true);
            if (form == nullptr) {
                form = new cShowManagerForm(*window, nullptr);
                holder = new cFormHolder(*window, form, cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 600).size());
                window->ShowForm(holder, FORM_POSITION_CENTRE);
            }
            select(form->Widgets().mSBC.mList, "Gig 1");
            Touch(form->Widgets().mSBC.mRecallButton);
            ASSERT_NE(form->DisplayedPopup(), nullptr);
            form->DisplayedPopup()->ReportCustomAction();
            ASSERT_TRUE(Within(45000, [&] { return !recalled.empty(); }));
            EXPECT_EQ(recalled.front(), cShowFileManager::RECALL_COMPLETE);
            EXPECT_EQ(RackMIDIChannel(), changedChannel) << "a surface-only recall leaves the rack's values";
            EXPECT_EQ(mLog.CountEntries(cRecordingEventLogger::eLevel::Error, "Show recall"), 0)
                << "the end of a recall that asked for no activation is no refusal";
            client->UpdatePartialRecallEnabled(partial);
            delete holder.data();
        },
    });
    EXPECT_EQ(result, 0);
}

// The person is told a whole recall is complete only once the screens read the show's values:
// read at the moment the show manager's client hears the end, the EQ and compressor screens'
// intermediates already hold what the show stored.
TEST_F(ShowPassTest, AWholeRecallIsToldCompleteOnceTheProcessingScreensShowTheShow)
{
    const QString drive = mFolder.path() + "/Stick";
    ASSERT_TRUE(QDir().mkpath(drive));
    QSettings().setValue(cUSBHotPlugFileManager::kDriveSetting, QUrl::fromLocalFile(drive).toString());
    const int result = Run({[&] {
        const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
        cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
        ASSERT_NE(client, nullptr);
        ASSERT_TRUE(Within(10000, [&] { return client->IsFileManagerFound(); }));
        ASSERT_TRUE(Within(3000, [&] { return cApplication::Get()->GetUSBHotPlugFileManager()->IsUSBPresent(); }));
        std::vector<int> archived;
        QObject receiver;
        QObject::connect(client, &cShowManagerClient::ShowArchived, &receiver,
                         [&](UBYTE stored) { archived.push_back(stored); }, Qt::QueuedConnection);
        // Heard on the syscall thread, where the screens' objects live: read there and then.
        std::mutex heardMutex;
        std::vector<std::pair<int, sScreens>> heard;
        QObject::connect(
            client, &cShowManagerClient::ShowRecallComplete, &receiver,
            [&](UBYTE recalled) {
                const sScreens screens = ReadScreens();
                std::lock_guard<std::mutex> lock(heardMutex);
                heard.emplace_back(recalled, screens);
            },
            Qt::DirectConnection);
        auto heardCount = [&] {
            std::lock_guard<std::mutex> lock(heardMutex);
            return heard.size();
        };

        const sScreens stored{GAIN(1536), GAIN(-5120)};
        ASSERT_TRUE(TurnScreens(stored));
        client->CreateShow(sShowKey(QStringLiteral("Screens"), SHOW_LOCATION_USB, 0, QString()));
        ASSERT_TRUE(Within(20000, [&] { return !archived.empty(); }));
        ASSERT_EQ(archived.front(), cShowFileManager::ARCHIVE_STORED);
        QList<sShowKey> shows;
        ASSERT_TRUE(Within(3000, [&] {
            shows.clear();
            client->GetShows(shows, SHOW_LOCATION_USB);
            return shows.size() == 1;
        }));
        ASSERT_TRUE(TurnScreens({GAIN(-768), GAIN(-2560)}));

        client->RecallShow(shows.at(0), false, false);
        // Past the manager's own 30 s bound on a wait, so that a recall given up is reported.
        ASSERT_TRUE(Within(45000, [&] { return heardCount() != 0; }));
        std::lock_guard<std::mutex> lock(heardMutex);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard.front().first, cShowFileManager::RECALL_COMPLETE);
        EXPECT_EQ(heard.front().second.mGain, stored.mGain);
        EXPECT_EQ(heard.front().second.mThreshold, stored.mThreshold);
    }});
    EXPECT_EQ(result, 0);
}

// A show file copied into the shows folder while the editor runs, as a person copies one in
// beside it, is listed on the open Show Manager page, and goes from it when taken away again.
TEST_F(ShowPassTest, AShowFileCopiedIntoTheShowsFolderIsListedWhileTheEditorRuns)
{
    const int result = Run({
        [&] {
            cShowManagerClient* client = cUIManagerHolder::Instance()->GetShowManagerClient();
            ASSERT_NE(client, nullptr);
            ASSERT_TRUE(Within(10000, [&] { return client->IsFileManagerFound(); }));
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            window->SetTFTState(TFT_STATE_UTILITY_SETUP);
            for (const char* label : {"Memory", "Show Manager"}) {
                cStyledTab* tab = nullptr;
                ASSERT_TRUE(Within(5000, [&] {
                    for (cStyledTab* shown : window->findChildren<cStyledTab*>())
                        if (shown->isVisible() && shown->GetTab() != nullptr
                            && shown->GetTab()->GetLabel() == QLatin1String(label))
                            tab = shown;
                    return tab != nullptr;
                })) << label;
                Touch(tab);
            }
            cQRVListboxWidget* list = nullptr;
            // The console's list, named after its driver.
            ASSERT_TRUE(Within(5000, [&] {
                for (cQRVListboxWidget* shown : window->findChildren<cQRVListboxWidget*>())
                    if (shown->isVisible() && shown->objectName().endsWith(QLatin1String("SBC Show List Box")))
                        list = shown;
                return list != nullptr;
            }));
            const auto listed = [&](const QString& name) {
                for (int row = 0; row < list->Count(); ++row)
                    if (list->GetItemDescriptionAtIndex(row) == name)
                        return true;
                return false;
            };
            EXPECT_FALSE(listed(QStringLiteral("Dropped In")));

            const QString file = cFileLocations::UserShowDirectory() + QStringLiteral("Dropped In.tar.gz");
            ASSERT_TRUE(QDir().mkpath(cFileLocations::UserShowDirectory()));
            QFile dropped(file);
            ASSERT_TRUE(dropped.open(QIODevice::WriteOnly));
            dropped.write(QByteArray(4096, 'x'));
            dropped.close();
            EXPECT_TRUE(Within(5000, [&] { return listed(QStringLiteral("Dropped In")); }))
                << "the page lists the show without a restart";
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/show-manager-dropped-show.png"));

            ASSERT_TRUE(QFile::remove(file));
            EXPECT_TRUE(Within(5000, [&] { return !listed(QStringLiteral("Dropped In")); }));
            window->ShowHomeScreen();
            CloseMainWindow();
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
