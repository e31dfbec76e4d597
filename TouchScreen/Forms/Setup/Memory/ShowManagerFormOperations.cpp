// What the show manager's buttons do: the questions, the requests through the show client and the
// popups for every answer.
#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormCommon.h"

#include <QCoreApplication>

#include <utility>

namespace {

enum eButtonSet { BUTTONS_NONE, BUTTONS_OK, BUTTONS_YES_NO };

struct sPopupDetail
{
    const char* mObjectName;
    const char* mTitle;
    const char* mText;
    eMessageIcon mIcon;
    eButtonSet mButtons;
    bool mProgress;
};

// In the order of the form's popup enumeration.
const sPopupDetail kPopups[] = {
    {"DeleteSBCShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Delete?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Delete Orvex show.\nContinue?"), POPUP_ICON_QUESTION, BUTTONS_YES_NO, false},
    {"DeleteUSBShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Delete?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Delete USB show.\nContinue?"), POPUP_ICON_QUESTION, BUTTONS_YES_NO, false},
    {"DeletingShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Delete"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Deleting show"), POPUP_ICON_WARNING, BUTTONS_NONE, false},
    {"", QT_TRANSLATE_NOOP("cShowManagerForm", "Error"), QT_TRANSLATE_NOOP("cShowManagerForm", "Could not delete show"),
     POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"RenamingShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Rename"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Renaming show"), POPUP_ICON_WARNING, BUTTONS_NONE, false},
    {"ReNameNotUniqueMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite existing show.\nContinue?"), POPUP_ICON_QUESTION, BUTTONS_YES_NO,
     false},
    {"ReNamePreventedMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Rename Prevented"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Show name not changed."), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"ReNameFailedMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Rename failed"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"ArchiveNameNotUniqueMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite existing show.\nContinue?"), POPUP_ICON_QUESTION, BUTTONS_YES_NO,
     false},
    {"CopyNameNotUniqueMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite existing show.\nContinue?"), POPUP_ICON_QUESTION, BUTTONS_YES_NO,
     false},
    {"CopyMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Copy"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Copying show - do not remove USB"), POPUP_ICON_WARNING, BUTTONS_NONE, false},
    {"ArchivingShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Storing Show"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Please wait..."), POPUP_ICON_INFORMATION, BUTTONS_NONE, true},
    {"RestoringShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Recalling Show"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Please wait..."), POPUP_ICON_INFORMATION, BUTTONS_NONE, true},
    {"ExtractFailedErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Failed to extract show file"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"CorruptShowErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Corrupt show file"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"VersionErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Invalid show version"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"ShowNotFoundErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Show not found"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"LegacyVersionWarningMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Legacy Show"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "New features will not be reset.\nContinue?"), POPUP_ICON_INFORMATION,
     BUTTONS_YES_NO, false},
    {"ShowRecallPendingErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "A show recall is already pending"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"ArchiveCompleteMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Show Stored"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Store complete"), POPUP_ICON_INFORMATION, BUTTONS_OK, false},
    {"RestoreCompleteMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Show Recalled"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Recall complete"), POPUP_ICON_INFORMATION, BUTTONS_OK, false},
    {"RestoreErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Error Recalling"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Error recalling show"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"PerformUpdateShowMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Overwrite?"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "This will overwrite all show settings"), POPUP_ICON_QUESTION, BUTTONS_YES_NO,
     false},
    {"ShowNameBlankMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Empty Name"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Please enter a name"), POPUP_ICON_WARNING, BUTTONS_OK, false},
    // A name the store cannot make a file of; the keyboards cannot type one, other callers can.
    {"ShowNameInvalidMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Invalid Name"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "A show name cannot be only dots\nor hold a path separator"),
     POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"DiskSpaceArchiveErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space to store a new show.\nPlease delete some existing "
                                           "shows to free disk space."),
     POPUP_ICON_WARNING, BUTTONS_OK, false},
    {"DiskSpaceCopyErrorMessage", QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space"),
     QT_TRANSLATE_NOOP("cShowManagerForm", "Not enough disk space to copy the show to the desk.\nPlease delete some "
                                           "existing shows to free disk space."),
     POPUP_ICON_WARNING, BUTTONS_OK, false},
};

QString Translated(const char* text)
{
    return QCoreApplication::translate("cShowManagerForm", text);
}

const sButtonDetail* RecallChoiceButtons()
{
    static const sButtonDetail buttons[4] = {
        {Translated(QT_TRANSLATE_NOOP("cShowManagerForm", "Korvo + Surface")), POPUP_RESULT_POSITIVE, 160,
         QStringLiteral("MOMENTARY_GREEN")},
        {Translated(QT_TRANSLATE_NOOP("cShowManagerForm", "Surface Only")), POPUP_RESULT_CUSTOM, 130,
         QStringLiteral("MOMENTARY_GREEN")},
        {Translated(QT_TRANSLATE_NOOP("cShowManagerForm", "Cancel")), POPUP_RESULT_NO_ACTION, 80,
         QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER};
    return buttons;
}

cSystemBusyStatusClient* BusyClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSystemBusyStatusClient() : nullptr;
}

} // namespace

using namespace MemoryFormCommon;

void cShowManagerForm::CreatePopupMessages()
{
    static_assert(sizeof(kPopups) / sizeof(kPopups[0]) == POPUP_COUNT, "one entry per popup of the form");
    for (int index = 0; index < POPUP_COUNT; ++index) {
        const sPopupDetail& detail = kPopups[index];
        const sButtonDetail* buttons = detail.mButtons == BUTTONS_OK       ? POPUP_BUTTONS_OK
                                       : detail.mButtons == BUTTONS_YES_NO ? POPUP_BUTTONS_YES_NO
                                                                           : POPUP_BUTTONS_NONE;
        auto* popup = new cPopupMessage(this, Translated(detail.mTitle), Translated(detail.mText), buttons, detail.mIcon,
                                        true, true, nullptr, detail.mProgress);
        if (detail.mObjectName[0] != '\0')
            popup->setObjectName(QString::fromLatin1(detail.mObjectName));
        mPopups[index] = popup;
    }
    if (mClient != nullptr) {
        connect(mClient.data(), &cShowManagerClient::ArchiveProgressUpdated, mPopups[POPUP_STORING].data(),
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
        connect(mClient.data(), &cShowManagerClient::RestoreProgressUpdated, mPopups[POPUP_RECALLING].data(),
                &cPopupMessage::UpdateProgress, Qt::QueuedConnection);
    }
}

cPopupMessage* cShowManagerForm::DisplayedPopup() const
{
    if (mLastShown != nullptr && mLastShown->IsDisplaying())
        return mLastShown;
    for (const QPointer<cPopupMessage>& popup : mPopups)
        if (popup != nullptr && popup->IsDisplaying())
            return popup;
    for (cPopupMessage* popup : {mRecallConfirmation.data(), mInfoPopup.data()})
        if (popup != nullptr && popup->IsDisplaying())
            return popup;
    return nullptr;
}

void cShowManagerForm::ShowTransient(cPopupMessage* popup)
{
    mLastShown = popup;
    popup->Display(UI_LAYER_13);
}

void cShowManagerForm::ShowPopup(ePopup popup)
{
    if (mPopups[popup] != nullptr && !mPopups[popup]->IsDisplaying())
        ShowTransient(mPopups[popup]);
}

void cShowManagerForm::ShowProgressPopup(ePopup popup)
{
    if (mPopups[popup] == nullptr)
        return;
    mPopups[popup]->UpdateProgress(0);
    ShowPopup(popup);
}

void cShowManagerForm::ClosePopup(ePopup popup)
{
    if (IsShowing(popup))
        mPopups[popup]->Close();
}

bool cShowManagerForm::IsShowing(ePopup popup) const
{
    return mPopups[popup] != nullptr && mPopups[popup]->IsDisplaying();
}

void cShowManagerForm::ReleaseListControl(const sWidgets::sListPanel& panel)
{
    panel.mList->PublicRequestDisconnection();
}

cKeyboardForm* cShowManagerForm::MakeKeyboard(QPointer<cKeyboardForm>& keyboard, const char* name)
{
    if (keyboard == nullptr) {
        keyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumNameLength, this);
        keyboard->setObjectName(QString::fromLatin1(name));
        cQRVScreenScaling::ScaleWidget(keyboard);
        cQRVScreenScaling::ScaleWidgetUIChildren(keyboard);
        connect(keyboard.data(), &cKeyboardForm::KeyboardResult, this, &cShowManagerForm::KeyboardResult);
    }
    return keyboard;
}

void cShowManagerForm::OpenKeyboard(cKeyboardForm* keyboard)
{
    if (!keyboard->IsOpen())
        keyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

bool cShowManagerForm::AcceptName(const QString& name)
{
    // A name of blanks only is as empty as no name: nobody could pick it out of the list.
    if (IsBlankName(name)) {
        ShowPopup(POPUP_NAME_BLANK);
        return false;
    }
    if (!sShowKey::IsFileSafeName(name)) {
        DebugErrTrace(TRACE_HERE, "Show name refused: \"%s\"", qPrintable(name));
        ShowPopup(POPUP_NAME_INVALID);
        return false;
    }
    return true;
}

void cShowManagerForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    if (Source == nullptr)
        return;
    const bool archive = Source == mArchiveKeyboard;
    const bool rename = Source == mSBCRenameKeyboard || Source == mUSBRenameKeyboard;
    if (!archive && !rename)
        return;
    if (Result == POPUP_RESULT_NO_ACTION) {
        if (Source->IsOpen())
            Source->Close();
        return;
    }
    if (Result != POPUP_RESULT_POSITIVE)
        return;
    if (archive)
        PerformArchive(Source->GetText());
    else
        ReNameShowApplyButtonPressed(Source->GetText());
}

// Store

void cShowManagerForm::ArchiveButtonClicked()
{
    mDiskCheckPurpose = DISK_CHECK_ARCHIVE;
    if (mClient != nullptr)
        mClient->SendDiskSpaceQuery();
}

void cShowManagerForm::ShowSpaceAvailable(bool EnoughSpace)
{
    const int purpose = mDiskCheckPurpose;
    mDiskCheckPurpose = DISK_CHECK_NONE;
    if (purpose == DISK_CHECK_ARCHIVE) {
        if (EnoughSpace)
            ArchiveButtonClickedPostDiskCheck();
        else
            ShowPopup(POPUP_NO_SPACE_TO_STORE);
    } else if (purpose == DISK_CHECK_COPY) {
        if (EnoughSpace)
            CopyButtonClickedPostDiskCheck();
        else
            ShowPopup(POPUP_NO_SPACE_TO_COPY);
    }
}

void cShowManagerForm::ArchiveButtonClickedPostDiskCheck()
{
    cKeyboardForm* keyboard = MakeKeyboard(mArchiveKeyboard, "Store Show Keyboard");
    keyboard->SetText(QString());
    OpenKeyboard(keyboard);
}

void cShowManagerForm::PerformArchive(const QString& name)
{
    if (mArchiveKeyboard != nullptr && mArchiveKeyboard->IsOpen())
        mArchiveKeyboard->Close();
    if (!AcceptName(name))
        return;
    const sShowKey key(name, SHOW_LOCATION_USER, 0, QString());
    if (IsShowUnique(key)) {
        StoreShow(key);
        return;
    }
    mTargetShowKey = key;
    ShowPopup(POPUP_ARCHIVE_NOT_UNIQUE);
}

void cShowManagerForm::StoreShow(const sShowKey& key)
{
    ShowProgressPopup(POPUP_STORING);
    mArchiveRequested = true;
    if (mClient != nullptr)
        mClient->CreateShow(key);
}

void cShowManagerForm::ArchiveRequestResponse(UBYTE Result)
{
    if (Result == 0)
        return;
    // Every refused store is told once by the window, with its reason and what to do
    // (cStoreFailureMessages), as issue 167 asked: a box of this form as well would tell the one
    // failure twice, and without the reason.
    mArchiveRequested = false;
    ClosePopup(POPUP_STORING);
    if (Result > 3)
        DebugErrTrace(TRACE_HERE, "Unknown show store answer: %d", int(Result));
}

void cShowManagerForm::ArchiveComplete(UBYTE Result)
{
    ClosePopup(POPUP_STORING);
    const bool requested = std::exchange(mArchiveRequested, false);
    if (Result > 1) {
        DebugErrTrace(TRACE_HERE, "Unknown show store result: %d", int(Result));
        return;
    }
    if (!requested) {
        // Another client's store: nothing wrong here.
        DebugTrace(TRACE_HERE, "Show store result %d for a store this form did not ask for", int(Result));
        return;
    }
    // A failed store is the window's to tell, with its reason (issue 167: one box per refusal).
    if (Result == 0)
        ShowPopup(POPUP_STORED);
}

// Overwrite

void cShowManagerForm::UpdateButtonClicked()
{
    sShowKey key;
    const sWidgets::sListPanel* panel = SenderSelection(key, false);
    if (panel == nullptr)
        return;
    mUpdateShowKey = key;
    ReleaseListControl(*panel);
    ShowPopup(POPUP_CONFIRM_UPDATE);
}

void cShowManagerForm::PerformShowUpdate()
{
    if (!mUpdateShowKey.IsValid())
        return;
    mUpdateAfterDelete = true;
    SendDelete(mUpdateShowKey);
}

// Rename

void cShowManagerForm::ReNameButtonClicked()
{
    sShowKey key;
    const sWidgets::sListPanel* panel = SenderSelection(key, false);
    if (panel == nullptr)
        return;
    const bool console = panel == &mWidgets->mSBC;
    cKeyboardForm* keyboard = console ? MakeKeyboard(mSBCRenameKeyboard, "Rename Orvex Show Keyboard")
                                      : MakeKeyboard(mUSBRenameKeyboard, "Rename USB Show Keyboard");
    keyboard->SetText(key.mName);
    ReleaseListControl(*panel);
    OpenKeyboard(keyboard);
}

void cShowManagerForm::ReNameShowApplyButtonPressed(QString NewName)
{
    // The keyboard that sent the name tells the list; called directly, the open one does.
    cKeyboardForm* keyboard = qobject_cast<cKeyboardForm*>(sender());
    if (keyboard != mSBCRenameKeyboard && keyboard != mUSBRenameKeyboard)
        keyboard = nullptr;
    if (keyboard == nullptr)
        keyboard = mSBCRenameKeyboard != nullptr && mSBCRenameKeyboard->IsOpen() ? mSBCRenameKeyboard.data()
                   : mUSBRenameKeyboard != nullptr && mUSBRenameKeyboard->IsOpen() ? mUSBRenameKeyboard.data()
                                                                                    : nullptr;
    if (keyboard == nullptr)
        return;
    if (!AcceptName(NewName))
        return;
    keyboard->Close();
    const sWidgets::sListPanel& panel = keyboard == mSBCRenameKeyboard ? mWidgets->mSBC : mWidgets->mUSB;
    const sShowKey source = SelectedShow(panel);
    if (!source.IsValid() || source.mLocation == SHOW_LOCATION_FACTORY)
        return;
    const sShowKey target(NewName, source.mLocation, 0, QString());
    if (IsShowUnique(target)) {
        SendRename(source, NewName);
        return;
    }
    if (NewName == source.mName) {
        ShowPopup(POPUP_RENAME_PREVENTED);
        return;
    }
    mRenameSourceShowKey = source;
    mTargetShowKey = target;
    ShowPopup(POPUP_RENAME_NOT_UNIQUE);
}

void cShowManagerForm::SendRename(const sShowKey& key, const QString& newName)
{
    // Kept for the answer: a name taken meanwhile asks to replace that show, as before sending.
    mRenameSourceShowKey = key;
    mTargetShowKey = sShowKey(newName, key.mLocation, 0, QString());
    ShowPopup(POPUP_RENAMING);
    mRenameRequested = true;
    if (mClient != nullptr)
        mClient->RenameShow(key, newName);
}

void cShowManagerForm::ReNameComplete(UBYTE Result)
{
    ClosePopup(POPUP_RENAMING);
    const bool asked = mRenameRequested;
    mRenameRequested = false;
    if (!asked) {
        DebugTrace(TRACE_HERE, "Show rename answer %d for a rename this form did not ask for", int(Result));
        return;
    }
    if (Result > 3) {
        DebugErrTrace(TRACE_HERE, "Show rename answer %d is not a known answer", int(Result));
        return;
    }
    // A refused rename is told, where closing the progress popup alone made it look done: the
    // name taken (another client stored it since the lists were sent) asks whether to replace
    // that show; a rename that failed or found no show says so.
    switch (Result) {
    case 1:
        ShowPopup(POPUP_RENAME_NOT_UNIQUE);
        break;
    case 2:
    case 3:
        ShowPopup(POPUP_RENAME_FAILED);
        break;
    default:
        break;
    }
}

// Copy

void cShowManagerForm::CopyButtonClicked()
{
    const QObject* source = sender();
    const bool toConsole = source == mWidgets->mCopyToSBCButton;
    if (!toConsole && source != mWidgets->mCopyToUSBButton)
        return;
    const sShowKey key = SelectedShow(toConsole ? mWidgets->mUSB : mWidgets->mSBC);
    if (!key.IsValid())
        return;
    mCopySourceShowKey = key;
    const bool fromUSB = key.mLocation == SHOW_LOCATION_USB;
    mCopyDestinationShowKey = sShowKey(key.mName, fromUSB ? SHOW_LOCATION_USER : SHOW_LOCATION_USB, 0, QString());
    if (fromUSB && IsShowUnique(mCopyDestinationShowKey)) {
        mDiskCheckPurpose = DISK_CHECK_COPY;
        if (mClient != nullptr)
            mClient->SendDiskSpaceQuery();
        return;
    }
    CopyButtonClickedPostDiskCheck();
}

void cShowManagerForm::CopyButtonClickedPostDiskCheck()
{
    if (!IsShowUnique(mCopyDestinationShowKey)) {
        mTargetShowKey = mCopyDestinationShowKey;
        ShowPopup(POPUP_COPY_NOT_UNIQUE);
        return;
    }
    PerformCopy();
}

void cShowManagerForm::PerformCopy()
{
    ShowPopup(POPUP_COPYING);
    mCopyRequested = true;
    if (mClient != nullptr)
        mClient->CopyShow(mCopySourceShowKey);
}

void cShowManagerForm::CopyComplete(UBYTE Result)
{
    ClosePopup(POPUP_COPYING);
    const bool requested = std::exchange(mCopyRequested, false);
    if (Result == 0)
        return;
    if (!requested) {
        DebugTrace(TRACE_HERE, "Show copy answer %d for a copy this form did not ask for", int(Result));
        return;
    }
    if (Result > 3)
        DebugErrTrace(TRACE_HERE, "Show copy answer %d is not a known answer", int(Result));
    // A refused copy is told by the window, with its reason (cStoreFailureMessages), in place of
    // this form's own box: issue 167 asked for one box per refusal.
}

// Delete

void cShowManagerForm::DeleteButtonClicked()
{
    sShowKey key;
    const sWidgets::sListPanel* panel = SenderSelection(key, false);
    if (panel == nullptr)
        return;
    ReleaseListControl(*panel);
    ShowPopup(panel == &mWidgets->mSBC ? POPUP_DELETE_SBC : POPUP_DELETE_USB);
}

void cShowManagerForm::SendDelete(const sShowKey& key)
{
    mDeleteRequested = true;
    if (mClient != nullptr)
        mClient->DeleteShow(key);
}

void cShowManagerForm::ClearAfterDeleteFlags()
{
    mArchiveAfterDelete = mUpdateAfterDelete = mCopyAfterDelete = mRenameAfterDelete = false;
}

void cShowManagerForm::DeleteComplete(UBYTE Result)
{
    ClosePopup(POPUP_DELETING);
    const bool requested = mDeleteRequested;
    mDeleteRequested = false;
    if (!requested) {
        // Another screen's delete: what this form waits for is still to come.
        DebugTrace(TRACE_HERE, "Show delete answer %d for a delete this form did not ask for", int(Result));
        return;
    }
    if (Result == 1 || Result == 2) {
        ClosePopup(POPUP_COPYING);
        ShowPopup(POPUP_DELETE_FAILED);
        ClearAfterDeleteFlags();
        return;
    }
    if (Result != 0) {
        // Not known to have gone: nothing may be stored, copied or renamed over it.
        DebugErrTrace(TRACE_HERE, "Unknown show delete answer: %d", int(Result));
        ClosePopup(POPUP_COPYING);
        ClearAfterDeleteFlags();
        return;
    }
    if (mArchiveAfterDelete) {
        mArchiveAfterDelete = false;
        StoreShow(mArchiveShowKey);
    } else if (mCopyAfterDelete) {
        mCopyAfterDelete = false;
        PerformCopy();
    } else if (mUpdateAfterDelete) {
        mUpdateAfterDelete = false;
        StoreShow(mUpdateShowKey);
    } else if (mRenameAfterDelete) {
        mRenameAfterDelete = false;
        SendRename(mRenameSourceShowKey, mTargetShowKey.mName);
    }
}

// Recall

void cShowManagerForm::RecallButtonClicked()
{
    sShowKey key;
    const sWidgets::sListPanel* panel = SenderSelection(key, true);
    if (panel == nullptr)
        return;
    mRecallShowKey = key;
    delete mRecallConfirmation.data();
    const bool partial = mClient != nullptr && mClient->IsPartialRecallOn();
    const QString text = partial ? tr("This will overwrite current settings.\nPlease choose components to Recall.")
                                 : tr("This will overwrite all current settings.\nContinue?");
    mRecallConfirmation = new cPopupMessage(this, tr("Recall?"), tr("\"%1\"\n%2").arg(key.mName, text),
                                            partial ? RecallChoiceButtons() : POPUP_BUTTONS_YES_NO,
                                            POPUP_ICON_QUESTION, true, true);
    mRecallConfirmation->setObjectName(QStringLiteral("PerformRecallShowMessage"));
    ShowTransient(mRecallConfirmation);
}

void cShowManagerForm::StartRecall()
{
    SetScreenTransitionsDisabled(true);
    cSystemBusyStatusClient* busy = BusyClient();
    if (busy != nullptr && busy->GetSystemBusy()) {
        mRecallWaitingForBusy = true;
        return;
    }
    mRecallWaitingForBusy = false;
    ActionRecall();
}

void cShowManagerForm::ActionRecall()
{
    mRecallWaitingForBusy = false;
    ShowProgressPopup(POPUP_RECALLING);
    mRecallRequested = true;
    if (cSystemBusyStatusClient* busy = BusyClient())
        busy->SetSystemBusy(true);
    if (mClient != nullptr)
        mClient->RecallShow(mRecallShowKey, mRecallLegacy, mRecallPartial);
}

void cShowManagerForm::SystemBusyNotification(bool SystemBusy)
{
    if (!SystemBusy && mRecallWaitingForBusy)
        ActionRecall();
}

void cShowManagerForm::RecallRequestResponse(UBYTE Result)
{
    static const ePopup refusals[] = {POPUP_EXTRACT_FAILED, POPUP_CORRUPT,  POPUP_VERSION,
                                      POPUP_NOT_FOUND,      POPUP_LEGACY,   POPUP_RECALL_PENDING};
    if (Result == 0)
        return;
    ClosePopup(POPUP_RECALLING);
    if (Result <= 6)
        ShowPopup(refusals[Result - 1]);
    else
        DebugErrTrace(TRACE_HERE, "Unknown show recall answer: %d", int(Result));
    // Refused or not understood: nothing is coming that would let the screens change again.
    SetScreenTransitionsDisabled(false);
}

void cShowManagerForm::RecallComplete(UBYTE Result)
{
    ClosePopup(POPUP_RECALLING);
    if (Result == 1) {
        ShowPopup(POPUP_RECALL_FAILED);
    } else if (Result == 0) {
        if (mRecallRequested)
            ShowPopup(POPUP_RECALLED);
        mRecallRequested = false;
    } else {
        DebugErrTrace(TRACE_HERE, "Unknown show recall result: %d", int(Result));
    }
    SetScreenTransitionsDisabled(false);
}

void cShowManagerForm::SetScreenTransitionsDisabled(bool disabled)
{
    if (disabled == mScreenTransitionsDisabled)
        return;
    mScreenTransitionsDisabled = disabled;
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->DisableScreenTransition(disabled, true);
}

// Information

void cShowManagerForm::InfoButtonClicked()
{
    sShowKey key;
    const sWidgets::sListPanel* panel = SenderSelection(key, true);
    if (panel == nullptr)
        return;
    const QString location = panel == &mWidgets->mUSB ? tr("USB")
                             : key.mLocation == SHOW_LOCATION_FACTORY ? tr("Factory")
                                                                      : tr("User");
    ReleaseListControl(*panel);
    const QString text = tr("%1\n%2\n%3")
                             .arg(tr("Show Name: %1").arg(key.mName), tr("Show Size: %1KB").arg(key.mSize),
                                  tr("Last Modified: %1").arg(key.mDate));
    delete mInfoPopup.data();
    mInfoPopup = new cPopupMessage(this, tr("%1 Show Info").arg(location), text, POPUP_BUTTONS_OK,
                                   POPUP_ICON_INFORMATION, true, true);
    ShowTransient(mInfoPopup);
}

// Answers

void cShowManagerForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (source == mRecallConfirmation) {
        if (result == POPUP_RESULT_POSITIVE) {
            mRecallLegacy = mRecallPartial = false;
            StartRecall();
        } else if (result == POPUP_RESULT_CUSTOM) {
            mRecallLegacy = false;
            mRecallPartial = true;
            StartRecall();
        }
        return;
    }
    const bool yes = result == POPUP_RESULT_POSITIVE;
    if (source == mPopups[POPUP_LEGACY]) {
        if (yes) {
            mRecallLegacy = true;
            StartRecall();
        }
    } else if (source == mPopups[POPUP_ARCHIVE_NOT_UNIQUE]) {
        if (yes) {
            mArchiveShowKey = sShowKey(mTargetShowKey.mName, mTargetShowKey.mLocation, 0, QString());
            mArchiveAfterDelete = true;
            ShowPopup(POPUP_DELETING);
            SendDelete(mTargetShowKey);
        }
    } else if (source == mPopups[POPUP_CONFIRM_UPDATE]) {
        if (yes)
            PerformShowUpdate();
    } else if (source == mPopups[POPUP_RENAME_NOT_UNIQUE]) {
        if (yes) {
            mRenameAfterDelete = true;
            SendDelete(mTargetShowKey);
        }
    } else if (source == mPopups[POPUP_COPY_NOT_UNIQUE]) {
        if (yes) {
            mCopyAfterDelete = true;
            ShowPopup(POPUP_COPYING);
            SendDelete(mTargetShowKey);
        }
    } else if (source == mPopups[POPUP_DELETE_SBC] || source == mPopups[POPUP_DELETE_USB]) {
        const sShowKey key = SelectedShow(source == mPopups[POPUP_DELETE_SBC] ? mWidgets->mSBC : mWidgets->mUSB);
        if (yes && key.IsValid() && key.mLocation != SHOW_LOCATION_FACTORY) {
            ShowPopup(POPUP_DELETING);
            SendDelete(key);
        }
    } else {
        cFormBase::ActionPopupResult(source, result);
    }
}
