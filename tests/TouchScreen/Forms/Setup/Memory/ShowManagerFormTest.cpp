#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVQtGUIComponents/FormHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "tests/QtGUIComponents/support/ListRows.h"
#include "tests/QtGUIComponents/support/WidgetTouch.h"
#include "tests/TouchScreen/Forms/Setup/Memory/CopyButtonLabels.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

constexpr UWORD kShowsCleared = 0x1000;
constexpr UWORD kShowAdded = 0x1001;

sShowKey Key(const char* name, eShowLocation location, UWORD size = 0, const char* date = "")
{
    return sShowKey(QString::fromUtf8(name), location, size, QString::fromUtf8(date));
}

// The show manager on the offline surface's "Show File Manager", in the suite's dialog. Shows the
// file manager has not got are told to the client as the file manager tells them; every case
// leaves the client's lists empty again.
class ShowManagerFormTest : public cOfflineFormSuiteTest
{
protected:
    ShowManagerFormTest()
        : cOfflineFormSuiteTest(QSize(790, 598))
    {
        Settle();
        mShows = new cShowManagerForm(*mForm, mForm);
        mForm->AddChildForm(mShows);
        mShows->show();
        // Made after its holder was shown, as a page makes a tab's form: told it shows now.
        mShows->AboutToShowForm();
    }
    ~ShowManagerFormTest() override
    {
        delete mShows.data();
        Drain();
        for (eShowLocation location : {SHOW_LOCATION_FACTORY, SHOW_LOCATION_USER, SHOW_LOCATION_USB})
            Clear(location);
        if (cSystemBusyStatusClient* busy = Holder().GetSystemBusyStatusClient())
            busy->PrivateSetSystemBusy(false, true);
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        QCoreApplication::processEvents();
    }

    static cShowManagerClient* Client() { return Holder().GetShowManagerClient(); }
    // Lets the show file manager answer what the case left queued on the client: a store takes
    // a while to fail on this system, which has no metering to archive.
    void Drain()
    {
        if (mStoresSent == 0)
            return;
        QSignalSpy archived(Client(), &cShowManagerClient::ShowArchived);
        QSignalSpy answered(Client(), &cShowManagerClient::ShowArchiveResultRecieved);
        // A store is either refused at once or finishes, one way or the other, later.
        auto settled = [&] {
            int refused = 0;
            for (const QList<QVariant>& answer : answered)
                refused += answer.at(0).toInt() != 0 ? 1 : 0;
            return archived.count() + refused >= mStoresSent;
        };
        Until(settled, 10000 * mStoresSent);
        mStoresSent = 0;
    }
    // As the surface's show file manager, which the client follows, sends it.
    static void Deliver(cKVNetMessage& message)
    {
        {
            cMessagesPollLocker lock;
            const cNetObject* manager = gRegistryRouter->FindObjectByName(cShowManagerClient::kFileManagerName);
            ASSERT_NE(manager, nullptr);
            message.mConnectionId = LOCAL_CONNECTION_ID;
            message.mSource = manager->GetHandle();
            Client()->EntrypointMessage(message);
        }
        QCoreApplication::processEvents();
    }
    static void Announce(const sShowKey& key)
    {
        cKVNetMessage message;
        key.PutShowKeyInMessage(message, kShowAdded);
        Deliver(message);
    }
    static void Clear(eShowLocation location)
    {
        cKVNetMessage message;
        message.mMethod = kShowsCleared;
        message.SetLength(1);
        message.SetDataBufferUBYTE(UBYTE(location), 0);
        Deliver(message);
    }
    // Runs the system and the event loop until the condition holds or the time is up.
    static bool Until(const std::function<bool()>& condition, int milliseconds = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < milliseconds) {
            Settle();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return condition();
    }

    const cShowManagerForm::sWidgets& W() const { return mShows->Widgets(); }
    static QStringList Names(const cQRVListboxWidget* list) { return RowNames(list); }
    static void Select(cQRVListboxWidget* list, const QString& name) { SelectRow(list, name); }
    QString Shown() const
    {
        cPopupMessage* popup = mShows->DisplayedPopup();
        return popup != nullptr ? popup->Title() + " / " + popup->Text() : QString();
    }
    void Answer(eMessageResult result)
    {
        cPopupMessage* popup = mShows->DisplayedPopup();
        ASSERT_NE(popup, nullptr);
        switch (result) {
        case POPUP_RESULT_POSITIVE:
            popup->ReportPositiveAction();
            break;
        case POPUP_RESULT_NEGATIVE:
            popup->ReportNegativeAction();
            break;
        case POPUP_RESULT_CUSTOM:
            popup->ReportCustomAction();
            break;
        default:
            popup->ReportNoAction();
            break;
        }
        QCoreApplication::processEvents();
    }
    // Types the name on the open keyboard and presses Apply.
    static void Type(cKeyboardForm* keyboard, const QString& name)
    {
        ASSERT_NE(keyboard, nullptr);
        ASSERT_TRUE(keyboard->IsOpen());
        keyboard->SetText(name);
        Touch(keyboard->ActionButtons().at(0));
        QCoreApplication::processEvents();
    }
    QStringList UserShows() const
    {
        QList<sShowKey> keys;
        Client()->GetShows(keys, SHOW_LOCATION_USER);
        QStringList names;
        for (const sShowKey& key : keys)
            names << key.mName;
        return names;
    }
    void StoreOnTheKeyboard(const QString& name)
    {
        Touch(W().mArchiveNewShowButton);
        ASSERT_TRUE(Until([&] { return mShows->GetArchiveKeyboard() != nullptr && mShows->GetArchiveKeyboard()->IsOpen(); }))
            << "the free-space answer opens the keyboard";
        Type(mShows->GetArchiveKeyboard(), name);
        if (Shown() == "Storing Show / Please wait...")
            ++mStoresSent;
    }

    QPointer<cShowManagerForm> mShows;
    int mStoresSent = 0;
};

TEST_F(ShowManagerFormTest, IsBuiltAsTheUtilityPageShowsIt)
{
    EXPECT_EQ(mShows->objectName(), "ShowManagerForm");
    EXPECT_EQ(mShows->mHelpTag, "ShowManager");
    EXPECT_EQ(W().mSBC.mPanel->objectName(), "SBCShowsPanel");
    // The list driver names its list after its net object.
    EXPECT_EQ(W().mSBC.mList->objectName(), "Un SBC Show List Box");
    EXPECT_EQ(W().mUSB.mRenameIcon->objectName(), "USBRenameIcon");
    EXPECT_EQ(W().mUSB.mPanel->geometry(), QRect(471, 7, 292, 488));
    EXPECT_EQ(W().mSBC.mRecallButton->geometry(), QRect(85, 366, 120, 30));
    EXPECT_EQ(W().mCopyToUSBButton->parentWidget()->objectName(), "ShowsManipulationPanel");
    EXPECT_EQ(mShows->GetDiskCheckPurpose(), cShowManagerForm::DISK_CHECK_NONE);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un SBC Show List Box"), nullptr);
    EXPECT_NE(gRegistryRouter->FindObjectByName("Un USB Show List Box"), nullptr);
    ASSERT_NE(mShows->GetOptionsMenu(), nullptr);
    EXPECT_EQ(mShows->GetOptionsMenu()->mHelpTag, "ShowRecallSetup");
    EXPECT_EQ(mShows->GetPartialRecallSwitch()->GetIsOn(), Client()->IsPartialRecallOn());

    // The options menu's switch keeps the client's surface-only setting.
    const bool before = Client()->IsPartialRecallOn();
    ASSERT_TRUE(mShows->GetOptionsMenu()->RequestOpen());
    QCoreApplication::processEvents();
    Touch(mShows->GetPartialRecallSwitch());
    EXPECT_NE(Client()->IsPartialRecallOn(), before);
    SavePicture(&mDialog, "ShowManagerOptions");
    Touch(mShows->GetPartialRecallSwitch());
    EXPECT_EQ(Client()->IsPartialRecallOn(), before);
    // Only the switch itself is listened to.
    mShows->PartialRecallShowButtonClicked();
    EXPECT_EQ(Client()->IsPartialRecallOn(), before);
}

TEST_F(ShowManagerFormTest, ListsFactoryShowsBeforeUserShowsAndTheButtonsFollowTheSelection)
{
    // The client hands each location's shows sorted without regard to case.
    for (const sShowKey& key : {Key("B", SHOW_LOCATION_FACTORY), Key("a", SHOW_LOCATION_FACTORY),
                                Key("zed", SHOW_LOCATION_USER), Key("Alpha", SHOW_LOCATION_USER)})
        Announce(key);
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"a", "B", "Alpha", "zed"}));

    const auto& sbc = W().mSBC;
    EXPECT_FALSE(sbc.mRecallButton->isEnabled()) << "nothing selected";
    EXPECT_FALSE(sbc.mInfoIcon->isVisibleTo(mShows));
    Select(sbc.mList, "a");
    EXPECT_TRUE(sbc.mRecallButton->isEnabled());
    EXPECT_TRUE(sbc.mInfoButton->isEnabled());
    for (cSwitchWidget* button : {sbc.mDeleteButton, sbc.mRenameButton, sbc.mUpdateButton})
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (cImageWidget* icon : {sbc.mDeleteIcon, sbc.mRenameIcon, sbc.mUpdateIcon})
        EXPECT_FALSE(icon->isVisibleTo(mShows)) << icon->objectName().toStdString();
    // A factory show's Delete, Rename and Overwrite do nothing even when asked.
    mShows->DeleteButtonClicked();
    Touch(sbc.mDeleteButton);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);

    Select(sbc.mList, "zed");
    for (cSwitchWidget* button :
         {sbc.mRecallButton, sbc.mDeleteButton, sbc.mRenameButton, sbc.mUpdateButton, sbc.mInfoButton})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

    // A user show stored later still comes after every factory show.
    Announce(Key("Aardvark", SHOW_LOCATION_USER));
    EXPECT_EQ(Names(W().mSBC.mList), (QStringList{"a", "B", "Aardvark", "Alpha", "zed"}));

    // Auto update or preview holds both Recall buttons; their end frees them at once.
    mShows->ScenePreviewModeStatusChangedSlot(true);
    Select(sbc.mList, "zed");
    EXPECT_FALSE(sbc.mRecallButton->isEnabled());
    EXPECT_TRUE(sbc.mRecallIcon->isVisibleTo(mShows));
    mShows->SceneAutoUpdateStatusChangedSlot(true);
    mShows->ScenePreviewModeStatusChangedSlot(false);
    EXPECT_FALSE(sbc.mRecallButton->isEnabled());
    mShows->SceneAutoUpdateStatusChangedSlot(false);
    EXPECT_TRUE(sbc.mRecallButton->isEnabled());

    // A location no list has is traced and changes nothing; an out-of-bounds index selects nothing.
    mShows->ShowsChanged(eShowLocation(9));
    EXPECT_EQ(W().mSBC.mList->Count(), 5);
    sbc.mList->SetSelectedIndex(42);
    mShows->ShowListSelectedItemChanged();
    mShows->InfoButtonClicked();
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    SavePicture(&mDialog, "ShowManagerForm");
}

TEST_F(ShowManagerFormTest, WithoutADriveTheUSBListIsUnpluggedAndADriveListsItsShows)
{
    EXPECT_EQ(W().mUSB.mPanel->objectName(), "USBShowsPanel");
    Announce(Key("Tour", SHOW_LOCATION_USB));
    EXPECT_EQ(W().mUSB.mList->Count(), 0) << "no drive, no list";
    EXPECT_FALSE(W().mCopyToSBCButton->isEnabled());
    EXPECT_FALSE(W().mCopyToUSBButton->isEnabled());
    EXPECT_TRUE(W().mArchiveNewShowButton->isEnabled());

    QTemporaryDir folder;
    const QString drive = folder.path() + "/";
    cUSBHotPlugFileManager usb(drive, drive);
    mShows->SetUSBHotPlugFileManager(&usb);
    ASSERT_TRUE(Until([&] { return usb.IsUSBPresent(); }, 3000));
    EXPECT_EQ(Names(W().mUSB.mList), QStringList{"Tour"});
    EXPECT_TRUE(W().mCopyToSBCButton->isEnabled());
    EXPECT_TRUE(W().mCopyToUSBButton->isEnabled());
    SavePicture(&mDialog, "ShowManagerFormWithDrive");
    // Enabled, the copy buttons show their long labels whole.
    ExpectCopyLabelWhole(*W().mCopyToSBCButton);
    ExpectCopyLabelWhole(*W().mCopyToUSBButton);
    SavePicture(W().mManipulationPanel, "ShowManagerCopyButtons");

    usb.SetUSBFileLocations(QString(), QString());
    EXPECT_EQ(W().mUSB.mList->Count(), 0);
    EXPECT_FALSE(W().mCopyToUSBButton->isEnabled());
    mShows->SetUSBHotPlugFileManager(nullptr);
}

TEST_F(ShowManagerFormTest, StoresAShowAndReportsTheStoresFailure)
{
    QSignalSpy ended(Client(), &cShowManagerClient::ShowArchived);
    StoreOnTheKeyboard("Gig 1");
    EXPECT_EQ(Shown(), "Storing Show / Please wait...");
    EXPECT_EQ(mShows->DisplayedPopup()->objectName(), "ArchivingShowMessage");
    SavePicture(&mDialog, "ShowManagerStoring");
    // This system has no metering to archive: the file manager gives up on the store. The
    // storing popup goes, and the form shows no box of its own: the window tells the failure
    // once, with its reason.
    ASSERT_TRUE(Until([&] { return ended.count() > 0 && mShows->DisplayedPopup() == nullptr; })) << Shown().toStdString();
    EXPECT_EQ(ended.at(0).at(0).toInt(), 1);
    EXPECT_EQ(Client()->GetShowLastSentToStore(), Key("Gig 1", SHOW_LOCATION_USER)) << "the window names it";
    mStoresSent = 0;
    EXPECT_FALSE(UserShows().contains("Gig 1"));
}

// The file manager's answers are given here as the client hands them on, before the client's
// next tick sends the requests: the order of the steps is what is checked.
TEST_F(ShowManagerFormTest, ReplacesAShowOfTheSameNameOnlyAfterItsDeleteSucceeded)
{
    Announce(Key("Gig 1", SHOW_LOCATION_USER));
    StoreOnTheKeyboard("Gig 1");
    EXPECT_EQ(Shown(), "Overwrite? / Overwrite existing show.\nContinue?");
    EXPECT_EQ(mShows->DisplayedPopup()->objectName(), "ArchiveNameNotUniqueMessage");
    Answer(POPUP_RESULT_NEGATIVE);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr) << "No leaves it as it was";

    StoreOnTheKeyboard("Gig 1");
    SavePicture(&mDialog, "ShowManagerOverwriteQuestion");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(Shown(), "Delete / Deleting show");
    SavePicture(&mDialog, "ShowManagerDeleting");
    mShows->DeleteComplete(0);
    EXPECT_EQ(Shown(), "Storing Show / Please wait...");
    mShows->ArchiveRequestResponse(0);
    mShows->ArchiveComplete(0);
    EXPECT_EQ(Shown(), "Show Stored / Store complete");
    SavePicture(&mDialog, "ShowManagerStored");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(Names(W().mSBC.mList).count("Gig 1"), 1);

    // Overwrite: the selected show is deleted, then stored under its own name and place.
    Select(W().mSBC.mList, "Gig 1");
    Touch(W().mSBC.mUpdateButton);
    EXPECT_EQ(Shown(), "Overwrite? / This will overwrite all show settings");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    mShows->DeleteComplete(0);
    EXPECT_EQ(Shown(), "Storing Show / Please wait...");
    mShows->ArchiveComplete(1);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr) << "the window tells it";

    // Renaming it to its own name sends nothing; its case changed, it is a plain rename.
    Touch(W().mSBC.mRenameButton);
    ASSERT_NE(mShows->GetSBCRenameKeyboard(), nullptr);
    EXPECT_EQ(mShows->GetSBCRenameKeyboard()->TextEdit()->text(), "Gig 1");
    SavePicture(&mDialog, "ShowManagerRenameKeyboard");
    Type(mShows->GetSBCRenameKeyboard(), "Gig 1");
    EXPECT_EQ(Shown(), "Rename Prevented / Show name not changed.");
    SavePicture(&mDialog, "ShowManagerRenamePrevented");
    Answer(POPUP_RESULT_POSITIVE);
    Touch(W().mSBC.mRenameButton);
    Type(mShows->GetSBCRenameKeyboard(), "GIG 1");
    EXPECT_EQ(Shown(), "Rename / Renaming show");
    mShows->ReNameComplete(0);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);

    // Delete asks first.
    Touch(W().mSBC.mDeleteButton);
    EXPECT_EQ(mShows->DisplayedPopup()->objectName(), "DeleteSBCShowMessage");
    SavePicture(&mDialog, "ShowManagerDeleteQuestion");
    Answer(POPUP_RESULT_NEGATIVE);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    Touch(W().mSBC.mDeleteButton);
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_EQ(Shown(), "Delete / Deleting show");
    mShows->DeleteComplete(0);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr) << "a plain delete goes on to nothing";
    // The two stores the case let through are still to be answered.
    mStoresSent = 2;
}

TEST_F(ShowManagerFormTest, RefusesBlankAndUnusableNamesBeforeAnythingIsSent)
{
    // The store keyboard's character set lets only blanks through of these.
    for (const char* name : {"", "   "}) {
        StoreOnTheKeyboard(QString::fromLatin1(name));
        EXPECT_EQ(Shown(), "Empty Name / Please enter a name") << '"' << name << '"';
        EXPECT_EQ(mShows->DisplayedPopup()->objectName(), "ShowNameBlankMessage");
        SavePicture(&mDialog, "ShowManagerEmptyName");
        Answer(POPUP_RESULT_POSITIVE);
    }
    mShows->ArchiveButtonClicked();
    ASSERT_TRUE(Until([&] { return mShows->GetArchiveKeyboard()->IsOpen(); }));
    mShows->KeyboardResult(mShows->GetArchiveKeyboard(), POPUP_RESULT_NO_ACTION);
    EXPECT_FALSE(mShows->GetArchiveKeyboard()->IsOpen()) << "Cancel closes it";

    // A rename's name reaches the slot as any caller gives it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Empty Name / Please enter a name"},
        {"  ", "Empty Name / Please enter a name"},
        {"..", "Invalid Name / A show name cannot be only dots\nor hold a path separator"},
        {"Gig/1", "Invalid Name / A show name cannot be only dots\nor hold a path separator"},
    };
    Announce(Key("Band", SHOW_LOCATION_USER));
    for (const auto& test : cases) {
        Select(W().mSBC.mList, "Band");
        Touch(W().mSBC.mRenameButton);
        ASSERT_TRUE(mShows->GetSBCRenameKeyboard()->IsOpen());
        mShows->ReNameShowApplyButtonPressed(QString::fromLatin1(test.first));
        EXPECT_EQ(Shown(), test.second) << '"' << test.first << '"';
        EXPECT_TRUE(mShows->GetSBCRenameKeyboard()->IsOpen()) << "the keyboard stays for another try";
        Answer(POPUP_RESULT_POSITIVE);
        mShows->KeyboardResult(mShows->GetSBCRenameKeyboard(), POPUP_RESULT_NO_ACTION);
    }
    Settle();
    EXPECT_EQ(UserShows(), QStringList{"Band"});
}

TEST_F(ShowManagerFormTest, StoreAnswersOutsideTheKnownOnesOrForOthersRequestsAreNeverShownAsSuccess)
{
    // Nothing asked by this form: a success elsewhere shows nothing here.
    mShows->ArchiveComplete(0);
    mShows->RecallComplete(0);
    mShows->CopyComplete(0);
    mShows->DeleteComplete(0);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);

    for (const UBYTE answer : {UBYTE(7), UBYTE(9)}) {
        Log().Clear();
        StoreOnTheKeyboard("Pending");
        ASSERT_EQ(Shown(), "Storing Show / Please wait...");
        // Before the real answers: the request is still queued on the client.
        if (answer == 7)
            mShows->ArchiveRequestResponse(answer);
        else
            mShows->ArchiveComplete(answer);
        EXPECT_EQ(mShows->DisplayedPopup(), nullptr) << int(answer);
        EXPECT_GT(Log().ErrorCount(), 0) << int(answer) << " is traced";
        // The file manager's own answer, late: no longer awaited, it shows nothing.
        Drain();
        EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    }
}

// Whatever the file manager's reason, a refused copy of this form's closes its copying popup and
// shows no box of its own: the window's message tells it once, with the reason.
TEST_F(ShowManagerFormTest, ARefusedCopyLeavesItsTellingToTheWindow)
{
    QTemporaryDir folder;
    const QString drive = folder.path() + "/";
    cUSBHotPlugFileManager usb(drive, drive);
    mShows->SetUSBHotPlugFileManager(&usb);
    ASSERT_TRUE(Until([&] { return usb.IsUSBPresent(); }, 3000));
    Announce(Key("Tour", SHOW_LOCATION_USER));
    QSignalSpy answered(Client(), &cShowManagerClient::ShowCopyResultRecieved);
    for (const UBYTE answer : {UBYTE(1), UBYTE(2), UBYTE(3)}) {
        SCOPED_TRACE(int(answer));
        Select(W().mSBC.mList, "Tour");
        Touch(W().mCopyToUSBButton);
        ASSERT_EQ(Shown(), "Copy / Copying show - do not remove USB");
        mShows->CopyComplete(answer);
        EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    }
    // The file manager's own answers, late: no longer awaited, they show nothing.
    ASSERT_TRUE(Until([&] { return answered.count() >= 3; }, 10000));
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    EXPECT_EQ(Client()->GetShowLastSentToCopy(), Key("Tour", SHOW_LOCATION_USER)) << "the window names it";
    mShows->SetUSBHotPlugFileManager(nullptr);
}

TEST_F(ShowManagerFormTest, RecallAsksFirstWaitsForTheBusySystemAndShowsEveryRefusal)
{
    // Shows the file manager has not got: its recall is refused with "not found".
    Announce(Key("Matinee", SHOW_LOCATION_FACTORY, 42, "01.02.26  10:00:00AM"));
    Select(W().mSBC.mList, "Matinee");
    Touch(W().mSBC.mRecallButton);
    EXPECT_EQ(Shown(), "Recall? / \"Matinee\"\nThis will overwrite all current settings.\nContinue?");
    Answer(POPUP_RESULT_NEGATIVE);
    EXPECT_FALSE(mShows->IsRecallRequested());

    // Confirmed while busy: nothing until the busy state ends.
    cSystemBusyStatusClient* busy = Holder().GetSystemBusyStatusClient();
    ASSERT_NE(busy, nullptr);
    busy->PrivateSetSystemBusy(true, true);
    Touch(W().mSBC.mRecallButton);
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mShows->IsRecallWaitingForBusy());
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    busy->PrivateSetSystemBusy(false, true);
    QCoreApplication::processEvents();
    EXPECT_FALSE(mShows->IsRecallWaitingForBusy());
    EXPECT_EQ(Shown(), "Recalling Show / Please wait...");
    EXPECT_TRUE(mShows->IsRecallRequested());
    ASSERT_TRUE(Until([&] { return Shown() == "Error Recalling / Show not found"; })) << Shown().toStdString();
    Answer(POPUP_RESULT_POSITIVE);

    // An answer outside the known ones closes the progress popup and is only traced.
    Touch(W().mSBC.mRecallButton);
    Answer(POPUP_RESULT_POSITIVE);
    Log().Clear();
    mShows->RecallRequestResponse(200);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    EXPECT_GT(Log().ErrorCount(), 0);
    ASSERT_TRUE(Until([&] { return Shown() == "Error Recalling / Show not found"; }));
    Answer(POPUP_RESULT_POSITIVE);

    // Each refusal has its popup; the legacy one asks and resends with the legacy flag.
    const std::pair<UBYTE, const char*> refusals[] = {{1, "ExtractFailedErrorMessage"},
                                                      {2, "CorruptShowErrorMessage"},
                                                      {3, "VersionErrorMessage"},
                                                      {4, "ShowNotFoundErrorMessage"},
                                                      {6, "ShowRecallPendingErrorMessage"},
                                                      {5, "LegacyVersionWarningMessage"}};
    for (const auto& refusal : refusals) {
        mShows->RecallRequestResponse(refusal.first);
        ASSERT_NE(mShows->DisplayedPopup(), nullptr);
        EXPECT_EQ(mShows->DisplayedPopup()->objectName(), refusal.second);
        if (refusal.first != 5)
            Answer(POPUP_RESULT_POSITIVE);
    }
    EXPECT_EQ(Shown(), "Legacy Show / New features will not be reset.\nContinue?");
    SavePicture(&mDialog, "ShowManagerLegacyQuestion");
    Answer(POPUP_RESULT_POSITIVE);
    EXPECT_TRUE(mShows->IsRecallLegacy());
    EXPECT_FALSE(mShows->IsRecallPartial());
    // The recall just refused keeps the system busy a while: this one waits for it.
    EXPECT_TRUE(mShows->IsRecallWaitingForBusy() || Shown() == "Recalling Show / Please wait...");

    // With surface-only recall allowed, the choice of components.
    const bool partialBefore = Client()->IsPartialRecallOn();
    Client()->UpdatePartialRecallEnabled(true);
    Touch(W().mSBC.mRecallButton);
    EXPECT_EQ(Shown(), "Recall? / \"Matinee\"\nThis will overwrite current settings.\nPlease choose components to "
                       "Recall.");
    SavePicture(&mDialog, "ShowManagerRecallChoice");
    Answer(POPUP_RESULT_CUSTOM);
    EXPECT_TRUE(mShows->IsRecallPartial());
    EXPECT_FALSE(mShows->IsRecallLegacy());
    if (cPopupMessage* recalling = mShows->DisplayedPopup())
        recalling->Close();
    Client()->UpdatePartialRecallEnabled(partialBefore);

    // A completion after a refusal still reports: the form asked.
    mShows->RecallComplete(0);
    EXPECT_EQ(Shown(), "Show Recalled / Recall complete");
    Answer(POPUP_RESULT_POSITIVE);
    mShows->RecallComplete(0);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr) << "only once per recall asked";

    // Information, each press a fresh popup.
    Touch(W().mSBC.mInfoButton);
    cPopupMessage* first = mShows->DisplayedPopup();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Shown(), "Factory Show Info / Show Name: Matinee\nShow Size: 42KB\nLast Modified: 01.02.26  10:00:00AM");
    EXPECT_EQ(first->objectName(), QStringLiteral("Factory Show InfoPopup")) << "no name of its own";
    SavePicture(&mDialog, "ShowManagerInfo");
    Answer(POPUP_RESULT_POSITIVE);
    QPointer<cPopupMessage> old = first;
    Touch(W().mSBC.mInfoButton);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(Shown(), "Factory Show Info / Show Name: Matinee\nShow Size: 42KB\nLast Modified: 01.02.26  10:00:00AM");
    Answer(POPUP_RESULT_POSITIVE);
}

TEST_F(ShowManagerFormTest, ReplacingAfterAFailedDeleteDropsTheOperation)
{
    Announce(Key("Band", SHOW_LOCATION_USER));
    Announce(Key("Ghost", SHOW_LOCATION_USER));
    // The file manager has neither: renaming Band over Ghost first deletes Ghost, which fails.
    Select(W().mSBC.mList, "Band");
    Touch(W().mSBC.mRenameButton);
    Type(mShows->GetSBCRenameKeyboard(), "Ghost");
    EXPECT_EQ(mShows->DisplayedPopup()->objectName(), "ReNameNotUniqueMessage");
    Answer(POPUP_RESULT_POSITIVE);
    ASSERT_TRUE(Until([&] { return Shown() == "Error / Could not delete show"; })) << Shown().toStdString();
    Answer(POPUP_RESULT_POSITIVE);
    // A later delete success is not taken as the go-ahead.
    mShows->DeleteComplete(0);
    Settle();
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    EXPECT_EQ(UserShows(), (QStringList{"Band", "Ghost"}));
}

// A refused rename is told: a name taken since the lists came asks to replace that show, and a
// rename that failed or found no show says that it failed.
TEST_F(ShowManagerFormTest, ARefusedRenameIsTold)
{
    Announce(Key("Band", SHOW_LOCATION_USER));
    const struct
    {
        int mResult;
        const char* mShown;
        const char* mObjectName;
    } cases[] = {
        {0, "", ""},
        {1, "Overwrite? / Overwrite existing show.\nContinue?", "ReNameNotUniqueMessage"},
        {2, "Error / Rename failed", "ReNameFailedMessage"},
        {3, "Error / Rename failed", "ReNameFailedMessage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mResult);
        Select(W().mSBC.mList, "Band");
        Touch(W().mSBC.mRenameButton);
        Type(mShows->GetSBCRenameKeyboard(), "Solo");
        ASSERT_EQ(Shown(), "Rename / Renaming show");
        mShows->ReNameComplete(UBYTE(c.mResult));
        EXPECT_EQ(Shown(), QString::fromUtf8(c.mShown));
        if (c.mResult == 0)
            continue;
        EXPECT_EQ(mShows->DisplayedPopup()->objectName(), c.mObjectName);
        if (c.mResult == 2)
            SavePicture(&mDialog, "ShowManagerRenameFailed");
        Answer(c.mResult == 1 ? POPUP_RESULT_NEGATIVE : POPUP_RESULT_POSITIVE);
        EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
    }
    // An answer to no rename of this form shows nothing.
    mShows->ReNameComplete(2);
    EXPECT_EQ(mShows->DisplayedPopup(), nullptr);
}

TEST_F(ShowManagerFormTest, IsBlockedWithoutTheShowManagerPermission)
{
    tUserPermissions permissions = AllPermissions();
    permissions[2] = false;
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
    QCoreApplication::processEvents();
    EXPECT_TRUE(mShows->GetPermissionBlocker()->IsBlocking());
    SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
    QCoreApplication::processEvents();
    EXPECT_FALSE(mShows->GetPermissionBlocker()->IsBlocking());
}

TEST_F(ShowManagerFormTest, GoesWithItsHolderWhilePopupsAndKeyboardsAreOpen)
{
    Announce(Key("Band", SHOW_LOCATION_USER));
    // Twice: a show recall takes every menu down and builds it again.
    for (int round = 0; round < 2; ++round) {
        auto* page = new cFormBase(cControlData(Record()));
        auto* holder = new cFormHolder(cControlData(Record()), page, QSize(790, 598));
        Dialog().ShowForm(holder, FORM_POSITION_CENTRE);
        QPointer<cShowManagerForm> form = new cShowManagerForm(*page, page);
        page->AddChildForm(form);
        form->show();
        form->AboutToShowForm();
        const auto& panel = form->Widgets().mSBC;
        Select(panel.mList, "Band");
        Touch(panel.mRenameButton);
        ASSERT_TRUE(form->GetSBCRenameKeyboard()->IsOpen());
        Touch(panel.mRecallButton);
        QPointer<cPopupMessage> question = form->DisplayedPopup();
        ASSERT_NE(question, nullptr);
        form->ArchiveButtonClicked();
        delete holder;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(form.isNull());
        EXPECT_TRUE(question.isNull());
        // What the client and the drive still send reaches nothing.
        Announce(Key("Late", SHOW_LOCATION_USER));
        Until([] { return false; }, 200);
        Clear(SHOW_LOCATION_USER);
        Announce(Key("Band", SHOW_LOCATION_USER));
    }
    Dialog().ShowForm(mHolder, FORM_POSITION_CENTRE);
}

} // namespace
