#include "QRVCommon/EventLog/EventLoggerController.h"
#include "QRVCommon/EventLog/FileEventLogger.h"
#include "QRVCommon/TouchScreen/UIManagers/LibraryManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIChannelSelectListener.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVEditor/Application.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/OnScreenSurface/SurfaceQmlBackEnd.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/StoreFailureMessages.h"
#include "TouchScreen/Core/UserInterfaceDialog.h"
#include "QRVCommon/TouchScreen/EventLogs/EventLogAggregator.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogForm.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/ParametricForm.h"
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"
#include "TouchScreen/Forms/Setup/UtilitySetupForm.h"
#include "TouchScreen/Forms/Setup/Utility/EventLogRows.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/support/UI/LauncherPassTest.h"
#include "tests/support/UI/QuickWidgetFrame.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <functional>
#include <memory>

// A data folder and a temporary show tree the program cannot write to and no USB drive: a scene
// store, a show save, a copy to the drive and a preset store each tell the person what failed
// and why, and nothing shows the scene or the preset as stored.

namespace {

// A folder in which nothing new can be made, whoever runs the program (root too), as on a
// read-only disk; as it was again at the end.
class cImmutableFolder
{
public:
    explicit cImmutableFolder(const QString& folder)
        : mFolder(folder)
    {
        mSet = SetFlag(true);
    }
    ~cImmutableFolder()
    {
        if (mSet)
            SetFlag(false);
    }
    bool IsSet() const { return mSet; }

private:
    bool SetFlag(bool on) const
    {
        const int descriptor = ::open(QFile::encodeName(mFolder).constData(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(descriptor);
        return done;
    }

    QString mFolder;
    bool mSet = false;
};

class StoreFailurePassTest : public LauncherPassTest
{
protected:
    static bool Within(int milliseconds, const std::function<bool()>& condition)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    // A file where a folder of the data folder belongs: nothing can be written below it, whoever
    // runs the program.
    static bool MakeUnwritable(const QString& folder)
    {
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        return blocker.open(QIODevice::WriteOnly);
    }
    void CheckTheHistoryOfTheFailedStore(QString reason);
    // The name typed on the keyboard a button opened, and applied; false when none opened.
    static bool TypedOn(const std::function<cKeyboardForm*()>& keyboard, const QString& name)
    {
        if (!Within(5000, [&] { return keyboard() != nullptr && keyboard()->IsOpen(); }))
            return false;
        keyboard()->SetText(name);
        Touch(keyboard()->ActionButtons().at(0));
        return true;
    }
    // Store Show of the Utility's Show Manager, under that name, as a person stores a show; the
    // form, or null when it or its keyboard did not show.
    static cShowManagerForm* StoreShowFromTheShowManager(const QString& name)
    {
        cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
        window->SetTFTState(TFT_STATE_UTILITY_SETUP);
        cShowManagerForm* form = nullptr;
        Within(5000, [&] {
            for (cShowManagerForm* shown : window->findChildren<cShowManagerForm*>())
                if (shown->isVisible())
                    form = shown;
            return form != nullptr;
        });
        if (form == nullptr)
            return nullptr;
        Touch(form->Widgets().mArchiveNewShowButton);
        return TypedOn([form] { return form->GetArchiveKeyboard(); }, name) ? form : nullptr;
    }
    static cPopupMessage* Shown()
    {
        cStoreFailureMessages* messages = cApplication::Get()->GetUserInterfaceDialog()->GetStoreFailureMessages();
        return messages != nullptr ? messages->GetShownMessage() : nullptr;
    }
};

// The History has the refusal once, in the words the person was told, with the reason whole in
// its row; each side's refusal, naming the scene as the person knows it, and the storage's own
// account, with the folder's path, are events of the Event Logs view, read whole there too: the
// person was told, so none is an internal error.
void StoreFailurePassTest::CheckTheHistoryOfTheFailedStore(QString reason)
{
    using eLevel = cRecordingEventLogger::eLevel;
    std::vector<std::string> history;
    for (const cRecordingEventLogger::sEntry& entry : mLog.Entries())
        if (entry.mLevel == eLevel::History)
            history.push_back(entry.mText);
    EXPECT_EQ(std::count(history.begin(), history.end(), QString(reason).replace('\n', ' ').toStdString()), 1);
    EXPECT_EQ(mLog.CountEntries(eLevel::History, "Failed to store scene") +
                  mLog.CountEntries(eLevel::History, "refused by the"),
              0)
        << "the sides' own accounts are not the History's";
    EXPECT_GT(mLog.CountEntries(eLevel::Event, "Failed to store scene: 1"), 0);
    EXPECT_GT(mLog.CountEntries(eLevel::Event, "Store of scene 1 refused by the rack"), 0);
    EXPECT_EQ(mLog.CountEntries(eLevel::Event, "Failed to store scene: 0") +
                  mLog.CountEntries(eLevel::Event, "Store of scene 0 "),
              0)
        << "the slot, not the scene";

    cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
    window->SetTFTState(TFT_STATE_UTILITY_SETUP);
    cUtilitySetupForm* utility = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            cFormHolder* holder = window->GetShownHolder(FORM_POSITION_CENTRE);
            utility = holder != nullptr ? qobject_cast<cUtilitySetupForm*>(holder->GetForm()) : nullptr;
            return utility != nullptr && utility->isVisible();
        },
        5000));
    window->SetScreenState(eScreenState(4));
    QCoreApplication::processEvents();
    cEventLogForm* log = utility->GetEventLogForm();
    ASSERT_NE(log, nullptr);
    // The pass records traces instead of logging them: the message and the storage's own account
    // with the folder's path arrive as the editor's client reports its history.
    EXPECT_EQ(mLog.CountErrors("Unable to create path"), 0);
    QString pathError;
    for (const cRecordingEventLogger::sEntry& entry : mLog.Entries())
        if (entry.mLevel == eLevel::Event && entry.mText.find("Unable to create path") != std::string::npos)
            pathError = QString::fromStdString(entry.mText).section(QLatin1Char('\t'), 0, 0);
    ASSERT_FALSE(pathError.isEmpty());
    for (const auto& [level, text] : {std::make_pair(0, reason), std::make_pair(3, pathError)}) {
        sTraceEvent event;
        event.mLevel = level;
        event.mDateTime = QDateTime::currentDateTime();
        event.SetText(text.toUtf8().constData());
        Q_EMIT log->GetAggregator()->EventOccurred(event, EVENT_LOG_SOURCE_LOCAL, QStringLiteral("Vantor"));
    }
    log->ChangeFormType(EVENT_FORM_TYPE_EVENT_LOGS);
    cSortedListboxWidget* list = log->GetListbox();
    int pathRow = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int row = 0; row < list->Count(); ++row)
                if (list->GetItemDescriptionAtIndex(row).contains(pathError))
                    pathRow = row;
            return pathRow >= 0;
        },
        5000));
    // Its row holds the whole of it, in the list's font.
    const QString description = list->GetItemDescriptionAtIndex(pathRow);
    const QRect usual = list->UsualRowRect();
    const QRect row(0, 0, usual.width(), list->RowPitch(pathRow) - (list->GetItemHeight() - usual.height()));
    const auto columns = cEventLogListItem::Columns(row);
    const QFont font = list->NormalFontStyle().mFont->mFont;
    const auto wrapped = cEventLogListItem::WrapToColumn(font, description, columns.mText.size(),
                                                         cEventLogListItem::SmallestBodyFont());
    EXPECT_GT(wrapped.mLines.size(), 1) << "a path this long does not fit one line";
    EXPECT_EQ(wrapped.mLines.join(QString()), description);
    EXPECT_EQ(wrapped.mFont, font);
    EXPECT_LE(wrapped.mHeight, columns.mText.height());
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    window->grab().save(QStringLiteral(PICTURES_DIR "/store-failure-history.png"));
}

TEST_F(StoreFailurePassTest, AStoreASaveAndACopyThatCannotBeDoneEachTellThePerson)
{
    // A user show to copy to a USB drive that is not plugged in.
    ASSERT_TRUE(QDir().mkpath(cFileLocations::UserShowDirectory()));
    QFile userShow(cFileLocations::UserShowDirectory() + "Festival.tar.gz");
    ASSERT_TRUE(userShow.open(QIODevice::WriteOnly));
    userShow.write(QByteArray(2048, 'x'));
    userShow.close();
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient();
            cShowManagerClient* shows = holder->GetShowManagerClient();
            ASSERT_NE(scenes, nullptr);
            ASSERT_NE(shows, nullptr);
            ASSERT_TRUE(Within(10000, [&] { return scenes->IsIntermediateFound() && shows->IsFileManagerFound(); }));
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            // Made as the window sets up its screens, which a loaded host may not have reached yet.
            ASSERT_TRUE(Within(10000, [&] { return window->GetStoreFailureMessages() != nullptr; }));
            const QString data = cFileLocations::DataDirectory();
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/StageBox"));
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/Surface"));
            // The show's tree lies in the program's own temporary folder, not in the data folder.
            ASSERT_TRUE(MakeUnwritable(QDir(cFileLocations::TempShowDirectory()).absolutePath()));

            scenes->SceneStoreAll(0);
            ASSERT_TRUE(Within(5000, [] { return Shown() != nullptr; })) << "the failed store told";
            cPopupMessage* message = Shown();
            EXPECT_EQ(message->Title(), "Scene Not Stored");
            EXPECT_TRUE(message->Text().startsWith("Scene 1 was not stored: its scene file could not be written"))
                << qPrintable(message->Text());
            EXPECT_TRUE(message->isVisible());
            EXPECT_TRUE(window->isAncestorOf(message)) << "on the touch screen's own layer";
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/scene-not-stored.png"));
            // The scene display does not name a scene that was not stored.
            Within(500, [] { return false; });
            EXPECT_NE(scenes->GetSceneName(0), "Scene 1");
            cSurfaceQmlBackEnd* backEnd = cApplication::Get()->surfaceQmlBackEnd();
            ASSERT_NE(backEnd, nullptr);
            EXPECT_NE(backEnd->currentSceneName(), "Scene 1");
            if (QQuickItem* root = cApplication::Get()->GetMainQmlView()->rootObject()) {
                if (QQuickItem* selected = FindItem(root, "selectedSceneText"))
                    EXPECT_NE(selected->property("text").toString(), "Selected: Scene 1");
            }
            // The popup may go with its answer: its text is taken first.
            const QString reason = message->Text();
            message->ReportPositiveAction();
            EXPECT_FALSE(message->isVisible());
            CheckTheHistoryOfTheFailedStore(reason);

            shows->CreateShow(sShowKey(QStringLiteral("Gig"), SHOW_LOCATION_USER, 0, QString()));
            ASSERT_TRUE(Within(5000, [&] { return Shown() != nullptr && Shown()->Title() == "Show Not Saved"; }));
            EXPECT_EQ(Shown()->Text(), "The show \"Gig\" was not saved: its files could not be written to the "
                                       "program's temporary folder.\nCheck that the disk has room, then store the "
                                       "show again.");
            window->grab().save(QStringLiteral(PICTURES_DIR "/show-not-saved.png"));
            EXPECT_FALSE(QFile::exists(cFileLocations::UserShowDirectory() + "Gig.tar.gz"));
            Shown()->ReportPositiveAction();

            QList<sShowKey> userShows;
            shows->GetShows(userShows, SHOW_LOCATION_USER);
            ASSERT_EQ(userShows.size(), 1);
            ASSERT_FALSE(cApplication::Get()->GetUSBHotPlugFileManager()->IsUSBPresent());
            shows->CopyShow(userShows.at(0));
            ASSERT_TRUE(Within(5000, [&] { return Shown() != nullptr && Shown()->Title() == "Show Not Copied"; }));
            EXPECT_EQ(Shown()->Text(), "The show \"Festival\" was not copied: the file could not be copied to the USB "
                                       "drive.\nCheck that the USB drive is plugged in, is not write-protected and "
                                       "has room, then copy the show again.");
            EXPECT_FALSE(QFileInfo::exists(cFileLocations::USBDriveDirectory())) << "the drive's folder never made";
            Shown()->ReportPositiveAction();

            // A preset stored as the library forms store one, into a user file that cannot be written.
            cLibraryManagerClient* libraries = holder->GetLibraryManagerClient();
            ASSERT_NE(libraries, nullptr);
            ASSERT_TRUE(MakeUnwritable(QFileInfo(cFileLocations::UserLibraryFilePath()).absolutePath()));
            const sLibraryKey vox(QStringLiteral("Vox"), LIBRARY_LOCATION_USER, LIBRARY_TYPE_GATE);
            auto library = std::make_unique<cLibraryData>(vox);
            ASSERT_TRUE(libraries->AddLibrary(library));
            libraries->SendAddLibraryMessage(vox);
            ASSERT_TRUE(Within(5000, [&] { return Shown() != nullptr && Shown()->Title() == "Preset Not Stored"; }));
            EXPECT_EQ(Shown()->Text(), "Gate \"Vox\": the preset was not stored: its file could not be written.\n"
                                       "The presets are as they were before.");
            window->grab().save(QStringLiteral(PICTURES_DIR "/preset-not-stored.png"));
            EXPECT_EQ(libraries->GetLibraryData(vox), nullptr) << "the preset is not listed";
        },
    });
    EXPECT_EQ(result, 0);
}

// A scene and a show stored through the Show Manager, as a person stores them, into folders that
// refuse their files (the show folder takes no new file, as a read-only disk): each failure is
// told once, in the window's box that names the folder and what to do, and none of them is
// logged as an internal error of the program (the History would list it and raise the warning).
TEST_F(StoreFailurePassTest, AFailedStoreIsToldOnceAndLoggedAsARefusal)
{
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient();
            cShowManagerClient* shows = holder->GetShowManagerClient();
            ASSERT_TRUE(Within(10000, [&] { return scenes->IsIntermediateFound() && shows->IsFileManagerFound(); }));
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_TRUE(Within(10000, [&] { return window->GetStoreFailureMessages() != nullptr; }));
            const QString data = cFileLocations::DataDirectory();
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/StageBox"));
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/Surface"));
            // The show's own tree can be written (the temporary folder is the process's: a test
            // before this one in the same process may have blocked it); its file cannot be placed.
            const QString showTree = QDir(cFileLocations::TempShowDirectory()).absolutePath();
            if (QFileInfo(showTree).isFile())
                ASSERT_TRUE(QFile::remove(showTree));
            ASSERT_TRUE(QDir().mkpath(showTree));
            const QString showFolder = QDir::cleanPath(cFileLocations::UserShowDirectory());
            ASSERT_TRUE(QDir().mkpath(showFolder));
            const cImmutableFolder refusing(showFolder);
            if (!refusing.IsSet())
                GTEST_SKIP() << "this file system keeps no immutable folders";
            const size_t firstEntry = mLog.EntryCount();

            scenes->SceneStoreAll(0);
            ASSERT_TRUE(Within(5000, [] { return Shown() != nullptr; }));
            EXPECT_EQ(Shown()->Title(), "Scene Not Stored");
            Shown()->ReportPositiveAction();

            cShowManagerForm* form = StoreShowFromTheShowManager(QStringLiteral("Gig"));
            ASSERT_NE(form, nullptr);
            ASSERT_TRUE(Within(20000, [&] { return Shown() != nullptr && Shown()->isVisible() && Shown()->Title() == "Show Not Saved"; }))
                << "shown: " << (form->DisplayedPopup() != nullptr ? qPrintable(form->DisplayedPopup()->Title()) : "none");
            EXPECT_EQ(Shown()->Text(), "The show \"Gig\" was not saved: its file could not be written to the show folder " +
                                           QDir::toNativeSeparators(cFileLocations::UserShowDirectory()) +
                                           ".\nCheck that the folder can be written (it is not on a read-only disk) "
                                           "and has room, then store the show again.");
            Within(1000, [] { return false; });
            EXPECT_EQ(form->DisplayedPopup(), nullptr) << "told twice: " << qPrintable(form->DisplayedPopup()->Title());
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            window->grab().save(QStringLiteral(PICTURES_DIR "/show-not-saved-from-the-show-manager.png"));
            Shown()->ReportPositiveAction();
            Within(500, [] { return false; });
            for (cPopupMessage* popup : window->findChildren<cPopupMessage*>())
                EXPECT_FALSE(popup->isVisible()) << qPrintable(popup->Title() + " / " + popup->Text());
            EXPECT_FALSE(QFileInfo(cFileLocations::UserShowDirectory() + "Gig.tar.gz").isFile());

            // The folder's refusal is kept as an event of the log, with its reason.
            bool refusalKept = false;
            const std::vector<cRecordingEventLogger::sEntry> entries = mLog.Entries();
            for (size_t index = firstEntry; index < entries.size(); ++index) {
                EXPECT_NE(entries[index].mLevel, cRecordingEventLogger::eLevel::Error) << entries[index].mText;
                refusalKept = refusalKept || (entries[index].mLevel == cRecordingEventLogger::eLevel::Event &&
                                              entries[index].mText.find("Could not open archive file") != std::string::npos);
            }
            EXPECT_TRUE(refusalKept);
        },
    });
    EXPECT_EQ(result, 0);
}

// An event log whose folder cannot be made says so once, before the touch screen exists; the
// touch screen shows it as soon as it is built.
TEST_F(StoreFailurePassTest, AnEventLogThatCannotBeWrittenTellsThePerson)
{
    QTemporaryDir folder;
    const QString logs = folder.filePath(QStringLiteral("EventLogs"));
    ASSERT_TRUE(MakeUnwritable(logs));
    auto* logger = new cFileEventLogger(QDir(logs), QStringLiteral("EventLog.txt"), QDir(folder.filePath("Exported")));
    const std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger(logger));
    logger->EventLoggerReportEvent("first event");
    ASSERT_TRUE(Within(5000, [&] { return !logger->WriteFailure().isEmpty(); }));
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            ASSERT_TRUE(Within(5000, [] { return Shown() != nullptr; }));
            EXPECT_EQ(Shown()->Title(), "Event Log Not Written");
            EXPECT_EQ(Shown()->Text(), logger->WriteFailure());
            EXPECT_TRUE(Shown()->Text().contains(logs)) << qPrintable(Shown()->Text());
        },
    });
    EXPECT_EQ(result, 0);
}

// A scene store, a show store, a preset's Store New and a setting's change, each refused by a
// folder that takes no file and each told in its box, are one plain History row each, in the
// words the person read, and not one of them is called an error on standard output: the parts
// they passed keep their accounts in the detailed log. The event log itself cannot be written
// either, as on a read-only disk, and is the History's row of its own box.
TEST_F(StoreFailurePassTest, EachRefusalThePersonIsToldIsOnePlainHistoryRow)
{
    QTemporaryDir folder;
    const QString logs = folder.filePath(QStringLiteral("EventLogs"));
    ASSERT_TRUE(MakeUnwritable(logs));
    auto* logger = new cFileEventLogger(QDir(logs), QStringLiteral("EventLog.txt"), QDir(folder.filePath("Exported")));
    const std::unique_ptr<cEventLoggerController> controller(cEventLoggerController::InitEventLogger(logger));
    const int result = Run({
        [&] {
            const std::shared_ptr<void> closeAtTheEnd(nullptr, [this](void*) { CloseMainWindow(); });
            cUIManagerHolder* holder = cUIManagerHolder::Instance();
            cSceneManagerIntermediateClient* scenes = holder->GetSceneManagerIntermediateClient();
            cShowManagerClient* shows = holder->GetShowManagerClient();
            ASSERT_TRUE(Within(10000, [&] { return scenes->IsIntermediateFound() && shows->IsFileManagerFound(); }));
            cUserInterfaceDialog* window = cApplication::Get()->GetUserInterfaceDialog();
            ASSERT_TRUE(
                Within(10000, [&] { return Shown() != nullptr && Shown()->Title() == "Event Log Not Written"; }));
            QStringList told{Shown()->Text()};
            Shown()->ReportPositiveAction();
            const QString data = cFileLocations::DataDirectory();
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/StageBox"));
            ASSERT_TRUE(MakeUnwritable(data + "Scenes/Surface"));
            ASSERT_TRUE(MakeUnwritable(QDir::cleanPath(cFileLocations::UserShowDirectory())));
            ASSERT_TRUE(MakeUnwritable(QFileInfo(cFileLocations::UserLibraryFilePath()).absolutePath()));
            // The show's own tree can be written (a test before this one in the same process may
            // have blocked the process's temporary folder); its file cannot be placed.
            const QString showTree = QDir(cFileLocations::TempShowDirectory()).absolutePath();
            ASSERT_TRUE(!QFileInfo(showTree).isFile() || QFile::remove(showTree));
            const QString ini = QSettings().fileName();
            const bool stored = QFile::exists(ini);
            ASSERT_TRUE(!stored || QFile::rename(ini, ini + ".aside"));
            ASSERT_TRUE(QDir().mkpath(ini)) << "a folder where the settings file belongs";
            const std::shared_ptr<void> settingsBack(nullptr, [ini, stored](void*) {
                QDir(ini).removeRecursively();
                if (stored)
                    QFile::rename(ini + ".aside", ini);
            });
            const auto tell = [&](const char* title) {
                ASSERT_TRUE(Within(20000, [&] {
                    return Shown() != nullptr && Shown()->isVisible() && Shown()->Title() == title;
                })) << title;
                told << Shown()->Text();
                Shown()->ReportPositiveAction();
            };
            // Standard output while the person is refused, read and given back however the steps
            // end (a failure's own lines among it).
            testing::internal::CaptureStdout();
            bool capturing = true;
            const std::shared_ptr<void> captureEnds(nullptr, [&capturing](void*) {
                if (capturing)
                    std::fputs(testing::internal::GetCapturedStdout().c_str(), stdout);
            });

            // The scene, refused by both sides.
            scenes->SceneStoreAll(0);
            tell("Scene Not Stored");

            // The show, from the Show Manager's Store Show.
            ASSERT_NE(StoreShowFromTheShowManager(QStringLiteral("Gig")), nullptr);
            tell("Show Not Saved");

            // A PEQ preset, from the library popup's Store New on input 1's PEQ tab.
            cLibraryForm* library = nullptr;
            // The processing screen's PEQ's popup, which stays hidden until the Lib key slides it up.
            const auto shownLibrary = [&] {
                library = nullptr;
                cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
                if (centre == nullptr || centre->objectName() != QLatin1String("ProcessingFormHolder"))
                    return false;
                for (cParametricForm* peq : centre->findChildren<cParametricForm*>())
                    if (peq->isVisible())
                        library = peq->GetLibrary();
                return library != nullptr;
            };
            window->SetTFTState(TFT_STATE_PROCESSING);
            Within(500, [] { return false; });
            // Asked again until it stays: a pass just started may let go of a selection.
            for (int attempt = 0; attempt < 15 && !shownLibrary(); ++attempt) {
                holder->GetChannelSelectListener()->SelectChannel({CST_INPUT, 0});
                if (!Within(1000, [&] {
                        cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
                        return centre != nullptr && centre->objectName() == QLatin1String("ProcessingFormHolder");
                    }))
                    continue;
                window->ChangeProccessingTab(PROCESSING_STATE_PEQ);
                Within(200, [] { return false; });
            }
            ASSERT_TRUE(shownLibrary());
            library->Open();
            ASSERT_TRUE(Within(15000, [&] { return library->IsOpen(); }));
            library->StoreNewButtonClicked();
            ASSERT_TRUE(TypedOn([library] { return library->GetKeyboard(); }, QStringLiteral("Vox")));
            tell("Preset Not Stored");

            // A setting, the System page's check box for the set-up dialog at the start.
            QQuickWidget* view = cApplication::Get()->GetMainQmlView();
            QQuickItem* root = cApplication::Get()->GetMainQmlView()->rootObject();
            QQuickItem* tab = FindItem(root, "pageTabSystem");
            ASSERT_NE(tab, nullptr);
            QTest::mouseClick(view, Qt::LeftButton, {}, SeenCentre(view, tab));
            QQuickItem* check = FindItem(root, "showBasicSetup");
            QQuickItem* error = FindItem(root, "offlineSetupError");
            ASSERT_TRUE(check && error);
            ASSERT_TRUE(QMetaObject::invokeMethod(check, "toggle"));
            ASSERT_TRUE(QMetaObject::invokeMethod(check, "clicked"));
            ASSERT_TRUE(Within(2000, [&] { return error->isVisible(); }));
            told << error->property("text").toString();
            QDir().mkpath(QStringLiteral(PICTURES_DIR));
            mLauncher->GetMainWindow()->grab().save(QStringLiteral(PICTURES_DIR "/setting-not-saved.png"));

            capturing = false;
            const std::string printed = testing::internal::GetCapturedStdout();
            std::fputs(printed.c_str(), stdout);
            const QStringList lines = QString::fromStdString(printed).split('\n');
            EXPECT_TRUE(lines.filter(QRegularExpression("^ERROR: ")).isEmpty()) << printed;
            for (const QString& text : told.mid(1)) {
                const QString said = "Refused: " + QString(text).replace('\n', ' ') + '\t';
                EXPECT_EQ(lines.filter(said).size(), 1) << qPrintable(said) << "\n" << printed;
            }

            // The History, as the person opens it.
            window->SetTFTState(TFT_STATE_UTILITY_SETUP);
            cUtilitySetupForm* utility = nullptr;
            ASSERT_TRUE(Within(5000, [&] {
                cFormHolder* centre = window->GetShownHolder(FORM_POSITION_CENTRE);
                utility = centre != nullptr ? qobject_cast<cUtilitySetupForm*>(centre->GetForm()) : nullptr;
                return utility != nullptr && utility->isVisible();
            }));
            window->SetScreenState(eScreenState(4));
            cEventLogForm* log = utility->GetEventLogForm();
            ASSERT_NE(log, nullptr);
            ASSERT_EQ(log->GetFormType(), EVENT_FORM_TYPE_HISTORY);
            cSortedListboxWidget* list = log->GetListbox();
            const auto rows = [&](const QString& text) {
                QList<const cEventLogListItem*> found;
                for (int row = 0; row < list->Count(); ++row)
                    if (list->GetItemDescriptionAtIndex(row) == "Vantor - " + text)
                        found << static_cast<const cEventLogListItem*>(list->ItemAt(row));
                return found;
            };
            Within(5000, [&] { return !rows(QString(told.last()).replace('\n', ' ')).isEmpty(); });
            window->grab().save(QStringLiteral(PICTURES_DIR "/told-refusals-history.png"));
            for (const QString& text : told) {
                SCOPED_TRACE(text.toStdString());
                const QList<const cEventLogListItem*> found = rows(QString(text).replace('\n', ' '));
                ASSERT_EQ(found.size(), 1) << "listed once";
                EXPECT_EQ(found.front()->GetLevel(), 0) << "a plain row";
                EXPECT_TRUE(found.front()->GetIcon().isNull());
            }
            for (int row = 0; row < list->Count(); ++row) {
                const QString description = list->GetItemDescriptionAtIndex(row);
                EXPECT_FALSE(description.contains("Failed to store scene") || description.contains("refused by the"))
                    << "a side's account of the scene: " << qPrintable(description);
            }
        },
    });
    EXPECT_EQ(result, 0);
}

} // namespace
