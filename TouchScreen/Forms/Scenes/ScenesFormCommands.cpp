// The scene manager's commands: what each button sends, the questions asked before a command
// overwrites, deletes, unlocks or recalls, and the answers to them.
#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const int kCueListEditorState = 10;

struct sQuestion
{
    const char* mTitle;
    const char* mText;
};

// Indexed by cScenesForm::eConfirmation.
const sQuestion kQuestions[] = {
    {"", ""},
    {QT_TRANSLATE_NOOP("cScenesForm", "Delete Scene?"), QT_TRANSLATE_NOOP("cScenesForm", "Delete scene %1.\nContinue?")},
    {QT_TRANSLATE_NOOP("cScenesForm", "Recall Scene?"), QT_TRANSLATE_NOOP("cScenesForm", "Recall scene %1.\nContinue?")},
    {QT_TRANSLATE_NOOP("cScenesForm", "Undo Recall Scene?"), QT_TRANSLATE_NOOP("cScenesForm", "Continue?")},
    {QT_TRANSLATE_NOOP("cScenesForm", "Overwrite Scene?"),
     QT_TRANSLATE_NOOP("cScenesForm", "Overwrite scene %1.\nContinue?")},
    {QT_TRANSLATE_NOOP("cScenesForm", "Paste Scene?"), QT_TRANSLATE_NOOP("cScenesForm", "Paste over scene %1.\nContinue?")},
    {QT_TRANSLATE_NOOP("cScenesForm", "Unlock Scene?"), QT_TRANSLATE_NOOP("cScenesForm", "Unlock scene %1.\nContinue?")},
};

bool HasSceneEdit()
{
    cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    return profiles == nullptr || profiles->GetCurrentUserPermission(cScenesForm::kSceneEditPermission);
}

} // namespace

cPreferencesManagerClient* cScenesForm::Preferences() const
{
    return cUIManagerHolder::Instance()->GetPreferencesManagerClient();
}

bool cScenesForm::SlotHoldsData(UWORD slot) const
{
    if (mClient == nullptr || slot >= kNumberOfUserScenes)
        return false;
    const cSceneManagerIntermediateData* rack = mClient->GetStageBoxSceneData();
    const cSceneManagerIntermediateData* surface = mClient->GetSurfaceSceneData();
    return (rack != nullptr && rack->GetSceneExistsWithData(slot)) ||
           (surface != nullptr && surface->GetSceneExistsWithData(slot));
}

bool cScenesForm::SlotLocked(UWORD slot) const
{
    if (mClient == nullptr || slot >= kNumberOfUserScenes)
        return false;
    const cSceneManagerIntermediateData* rack = mClient->GetStageBoxSceneData();
    return rack != nullptr && rack->GetSceneLocked(slot);
}

QString cScenesForm::SceneText(UWORD slot) const
{
    const QString name =
        mClient != nullptr && slot < kNumberOfUserScenes ? mClient->GetSceneNameAsQString(slot) : QString();
    if (!name.isEmpty())
        return QStringLiteral("\"%1\"").arg(name);
    return QString::number(int(slot) + 1);
}

void cScenesForm::ReleaseList()
{
    mUi->mSceneList->PublicRequestDisconnection();
}

void cScenesForm::ReleaseExternalControl()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cScenesForm::TakeBackList()
{
    mUi->mSceneList->PublicRequestConnection();
}

void cScenesForm::RecallButtonPressed()
{
    if (mClient == nullptr)
        return;
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences != nullptr && preferences->GetSceneRecallConifmration())
        Confirm(CONFIRM_RECALL, SelectedSlot());
    else
        mClient->PerformGo();
}

void cScenesForm::UndoRecallButtonPressed()
{
    if (mClient == nullptr)
        return;
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences != nullptr && preferences->GetSceneRecallConifmration())
        Confirm(CONFIRM_UNDO, SelectedSlot());
    else
        mClient->UndoRecall();
}

void cScenesForm::StoreButtonPressed()
{
    const UWORD slot = SelectedSlot();
    if (mClient == nullptr || SlotLocked(slot))
        return;
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences != nullptr && preferences->GetSceneStoreConifmration() && SlotHoldsData(slot))
        Confirm(CONFIRM_OVERWRITE, slot);
    else
        mClient->SceneStoreAll(slot);
}

void cScenesForm::DeleteButtonPressed()
{
    const UWORD slot = SelectedSlot();
    if (mClient == nullptr || SlotLocked(slot))
        return;
    Confirm(CONFIRM_DELETE, slot);
}

void cScenesForm::CopyButtonPressed()
{
    const UWORD slot = SelectedSlot();
    if (mClient != nullptr)
        mClient->Copy(slot);
}

void cScenesForm::PasteButtonPressed()
{
    const UWORD slot = SelectedSlot();
    if (mClient == nullptr)
        return;
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences != nullptr && preferences->GetSceneStoreConifmration() && SlotHoldsData(slot))
        Confirm(CONFIRM_PASTE, slot);
    else
        mClient->Paste(slot);
}

void cScenesForm::LockButtonPressed()
{
    if (!HasSceneEdit())
        return;
    const UWORD slot = SelectedSlot();
    if (mClient == nullptr || slot >= kNumberOfUserScenes)
        return;
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences != nullptr && preferences->GetSceneStoreConifmration() && SlotLocked(slot))
        Confirm(CONFIRM_UNLOCK, slot);
    else
        ToggleLock(slot);
}

void cScenesForm::ToggleLock(UWORD slot)
{
    cStageBoxSceneManagerIntermediateData* rack = mClient != nullptr ? mClient->GetOwnStageBoxSceneData() : nullptr;
    if (rack == nullptr || slot >= kNumberOfUserScenes)
        return;
    // Shown at once; the header the rack sends back with the new state settles it.
    ShowLockState(!SlotLocked(slot));
    rack->ToggleLock(slot);
}

void cScenesForm::Confirm(eConfirmation kind, UWORD slot)
{
    ReleaseList();
    // A question still open is replaced: its answer would now act on another scene.
    if (mConfirmation != nullptr) {
        mConfirmation->Close();
        mConfirmation->deleteLater();
    }
    const sQuestion& question = kQuestions[kind];
    QString text = tr(question.mText);
    if (text.contains(QLatin1String("%1")))
        text = text.arg(SceneText(slot));
    mConfirmationKind = kind;
    mConfirmationSlot = slot;
    mConfirmation =
        new cPopupMessage(this, tr(question.mTitle), text, POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    mConfirmation->Display(UI_LAYER_13);
    if (mClient != nullptr)
        mClient->InformWaitingForSceneEditConfirmation(true);
    HoldScreenChanges(true);
}

void cScenesForm::CopyFilterStarted()
{
    // The popup this form put up at Apply stays for the copy it asked for.
    if (mCopyFilterProgressAwaitsStart && mCopyFilterProgress != nullptr) {
        mCopyFilterProgressAwaitsStart = false;
        return;
    }
    ShowCopyFilterProgress();
}

void cScenesForm::ShowCopyFilterProgress()
{
    mCopyFilterProgressAwaitsStart = false;
    // Made anew for every copy: one left from a copy whose end never came goes first.
    if (mCopyFilterProgress != nullptr) {
        mCopyFilterProgress->Close();
        mCopyFilterProgress->deleteLater();
    }
    mCopyFilterProgress = new cPopupMessage(this, tr("Copying recall filter"), tr("Please wait..."),
                                            POPUP_BUTTONS_NONE, POPUP_ICON_INFORMATION, true, true, nullptr, true);
    mCopyFilterProgress->Display(UI_LAYER_13);
    // Drawn whole now: a plain update waits behind the copy's reports, one header change per
    // scene, and until they were through only the parts the list and the bar redrew showed.
    mCopyFilterProgress->repaint();
}

void cScenesForm::CopyFilterProgressUpdated(UBYTE progress)
{
    if (mCopyFilterProgress != nullptr)
        mCopyFilterProgress->UpdateProgress(progress);
}

void cScenesForm::CopyFilterComplete()
{
    if (mCopyFilterProgress == nullptr)
        return;
    mCopyFilterProgress->Close();
    mCopyFilterProgress->deleteLater();
    mCopyFilterProgress = nullptr;
    mCopyFilterProgressAwaitsStart = false;
}

void cScenesForm::HoldScreenChanges(bool hold)
{
    if (hold == mHoldingScreenChanges)
        return;
    const eTouchScreenType type = GetTouchScreenType();
    if (type != TOUCH_SCREEN_SETTINGS && type != TOUCH_SCREEN_UNIFIED)
        return;
    mHoldingScreenChanges = hold;
    // Through the registry, not the holder: a form taken down with its holder still lets go.
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(type))
        window->DisableScreenTransition(hold, true);
}

void cScenesForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mConfirmation) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    const eConfirmation kind = mConfirmationKind;
    const UWORD slot = mConfirmationSlot;
    mConfirmationKind = CONFIRM_NONE;
    mConfirmationSlot = kNoSceneSelected;
    if (mClient == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unable to get Scene Managet Intermdiate Client");
    } else {
        mClient->InformWaitingForSceneEditConfirmation(false);
        if (result == POPUP_RESULT_POSITIVE)
            CarryOut(kind, slot);
    }
    HoldScreenChanges(false);
    if (IsShowing())
        TakeBackList();
}

void cScenesForm::CarryOut(eConfirmation kind, UWORD slot)
{
    switch (kind) {
    case CONFIRM_DELETE:
        mClient->DeleteScene(slot);
        break;
    case CONFIRM_RECALL:
        mClient->PerformGo();
        break;
    case CONFIRM_UNDO:
        mClient->UndoRecall();
        break;
    case CONFIRM_OVERWRITE:
        mClient->SceneStoreAll(slot);
        break;
    case CONFIRM_PASTE:
        mClient->Paste(slot);
        break;
    case CONFIRM_UNLOCK:
        ToggleLock(slot);
        break;
    case CONFIRM_NONE:
        break;
    }
}

// The copy filter view shows over the list and the controls.
void cScenesForm::CopyFilterButtonPressed()
{
    ShowHelpSubTag(QStringLiteral("CopyFilters"));
    ReleaseExternalControl();
    mCopyFilter->SetSourceScene(mUi->mSceneList->GetSelectedIndex() >= 0 ? SelectedSlot() : kNoSceneSelected);
    if (mCueListShown)
        mCopyFilter->SwitchToCueList();
    else
        mCopyFilter->SwitchToAllScenesList();
    mCopyFilter->SetListPos(mUi->mSceneList->CurrentPosition());
    mCopyFilterShown = true;
    mUi->mListPanel->hide();
    mUi->mControlsPanel->hide();
    mCopyFilter->AboutToShowForm();
    mCopyFilter->show();
    mCopyFilter->raise();
}

void cScenesForm::CopyFilterFormClosing(bool ApplyChanges)
{
    ReleaseExternalControl();
    // The popup goes up with the press, as an earlier issue asked, not when the rack's start has
    // come through the queue behind the form's own redrawing: put up only on the start, the form
    // stood unchanged for most of a second after Apply and the popup was seen late.
    if (ApplyChanges && mClient != nullptr && mCopyFilter->GetSourceScene() < kNumberOfUserScenes &&
        mClient->CopySceneRecallFilters(mCopyFilter->GetSourceScene(), mCopyFilter->GetTargetScenes())) {
        ShowCopyFilterProgress();
        mCopyFilterProgressAwaitsStart = true;
    }
    mCopyFilter->ClearTargets(true);
    mCopyFilter->hide();
    mCopyFilterShown = false;
    ShowHelpSubTag(QStringLiteral("SceneManagerOnly"));
    mUi->mListPanel->show();
    mUi->mControlsPanel->show();
    if (!OverlayShown() && IsShowing())
        TakeBackList();
}

void cScenesForm::EmbeddedPatchRecallButtonPressed()
{
    const UWORD slot = SelectedSlot();
    mEmbeddedRecallPopup->SetStoreSceneNumber(slot < kNumberOfUserScenes ? int(slot)
                                                                         : cEmbeddedPatchRecallForm::kNoEditedScene);
    mEmbeddedRecallPopup->Display();
}

void cScenesForm::CustomMidiStringButtonPressed()
{
    if (mCustomMIDIClient == nullptr || mCurrentSceneSlot >= kNumberOfUserScenes)
        return;
    // Apply waits for the scene's own string: applying before it came would overwrite it.
    mCustomMIDIPopup->SetEnableApply(false);
    mCustomMIDIClient->RequestMIDIString(mCurrentSceneSlot);
    mCustomMIDIPopup->Display();
}

void cScenesForm::CustomMidiStringApply(std::vector<UBYTE> MIDIString)
{
    if (mCustomMIDIClient == nullptr || mCurrentSceneSlot >= kNumberOfUserScenes)
        return;
    if (MIDIString.size() > size_t(cSceneRecallCustomMIDIForm::kMaximumMIDIStringLength))
        MIDIString.resize(size_t(cSceneRecallCustomMIDIForm::kMaximumMIDIStringLength));
    mCustomMIDIClient->SetMIDIString(mCurrentSceneSlot, MIDIString);
}

void cScenesForm::EditCueListPressed()
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->SetScreenState(eScreenState(kCueListEditorState));
}
