#include "TouchScreen/Forms/Scenes/ScenesUpdateForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QRVQtGUIComponents/SceneUpdateBlockingWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"
#include "TouchScreen/Forms/Scenes/ManualUpdateSafesPopup.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"
#include "TouchScreen/Forms/Scenes/ScenesUpdateFormLayout.h"

#include <QCoreApplication>

namespace {

using tClient = cSceneManagerIntermediateClient;
constexpr eUserPermissions kUpdateStorePermission = eUserPermissions(34);
constexpr int kUpdateCueListEditorState = 10;
constexpr int kUpdatedNoticeTime = 2000;

QString UpdateCommon(const char* text, const char* comment = "Button label")
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

sSceneListWidgetAttributes RowAttributes(bool dimDisallowed)
{
    sSceneListWidgetAttributes attributes = sSceneListWidgetAttributes::SceneUpdateList();
    attributes.mDimDisallowed = dimDisallowed;
    return attributes;
}

} // namespace

cScenesUpdateForm::cScenesUpdateForm(const cControlData& controlData, cSceneManagerIntermediateClient* client,
                                     QWidget* parent)
    : cScenesUpdateFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cScenesUpdateForm>(controlData))
    , mClient(client)
    , mRecalled(client != nullptr && client->GetLastSceneRecalled() != tClient::kNoScene)
{
    mHelpTag = QStringLiteral("UpdateSceneSafes");
    InitSceneListWidgets();
    mUi->setupUi(this);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    ConnectSignalSlots();
    SetAllScenesMode();
    new cPermissionBlockingWidget(this, kUpdateStorePermission, true);
}

cScenesUpdateForm::~cScenesUpdateForm()
{
    // The list holds the painters by pointer: it lets them go before they are deleted.
    mUi->mSceneList->RemoveAllItems();
    // A popup on the holder's layers would outlive the form there.
    for (cPopupMessage* popup : {mAutoScopeQuestion.data(), mUpdating.data(), mRelativeRefused.data()})
        delete popup;
}

void cScenesUpdateForm::InitSceneListWidgets()
{
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene)
        mAllScenesPainters[scene] = std::make_unique<cSceneListWidgetPainter>(scene, nullptr, RowAttributes(true));
    UpdateCueListWidgetsToPlaylist();
}

void cScenesUpdateForm::CreateUI()
{
    Ui_cScenesUpdateForm& ui = *mUi;
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    ui.StyleChoicePanels(tr("All Scenes"), tr("Current Cue List"), UpdateCommon("All"), UpdateCommon("None"),
                         UpdateCommon("Range"), UpdateCommon("Current Cue List Is Empty", "Processing control"),
                         tr("Edit..."));
    for (const auto& panel : {std::make_pair(ui.mSelectScenesPanel, tr("Select Scenes")),
                              std::make_pair(ui.mScopePanel, tr("Scope")), std::make_pair(ui.mModePanel, tr("Mode")),
                              std::make_pair(ui.mUpdatePanel, tr("Update"))})
        sSceneChoicePanels::TitleSidePanel(panel.first, panel.second);
    ui.mSceneList->SetDisableOverlay(false);

    const std::pair<cSwitchWidget*, QString> latching[] = {
        {ui.mManualScopeButton, UpdateCommon("Manual")},       {ui.mAutoScopeButton, UpdateCommon("Auto Tracking")},
        {ui.mAbsoluteModeButton, UpdateCommon("Absolute")},    {ui.mRelativeModeButton, UpdateCommon("Relative")}};
    for (const auto& button : latching) {
        SetSwitchStyleAndFonts(button.first, QStringLiteral("LATCHING_GREY_GREEN"));
        button.first->SetLabelText(button.second);
    }
    for (const auto& button : {std::make_pair(ui.mApplyButton, UpdateCommon("Apply")),
                               std::make_pair(ui.mCancelButton, UpdateCommon("Cancel"))}) {
        SetSwitchStyleAndFonts(button.first, QStringLiteral("MOMENTARY_DEFAULT"));
        button.first->SetMomentary(true);
        button.first->SetLabelText(button.second);
    }
    ui.mNumberOfSelectedScenesTextDisplay->SetFontStyle(fonts->White10());
    ui.mNumberOfSelectedScenesTextDisplay->SetAlignment(Qt::AlignCenter);
    ui.mApplyChangesLabel->SetFontStyle(fonts->White10());
    ui.mApplyChangesLabel->SetAlignment(Qt::AlignCenter);
    ui.mApplyChangesLabel->SetText(QStringLiteral("Press Apply to Perform Update"));
    ui.mApplyChangesLabel->hide();

    if (cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cScenesUpdateForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cScenesUpdateForm::RoleProfileChanged);
    }
    mListMode = new cRadioButtonContainer(this);
    mListMode->AddButton(ui.mAllScenesButton);
    mListMode->AddButton(ui.mCurrentPlaylistButton);
    mListMode->SetSelectedButton(ui.mAllScenesButton);
    mListDriver = new cListboxControlDriverWrapper(ui.mSceneList, "Update Scenes List", GetExternalControllerManager(),
                                                   cListboxControlDriverWrapper::DELTA_BACKED);
    mRangePopup = new cSceneUpdateSelectRangeForm("Update", tr("Scene Update Range"), this);
    mScopePopup = new cManualUpdateSafesPopup(nullptr, *this, this);
    mScopePopup->setGeometry(0, 0, width(), height());
    AddChildForm(mScopePopup);
    mScopePopup->hide();
    mUpdateBlock = new cSceneUpdateBlockingWidget(this);
    SetAllScenesMode();
    ApplyAllowedRange();
}

void cScenesUpdateForm::CreatePopups()
{
    static const sButtonDetail question[4] = {
        {QStringLiteral("Yes"), eMessageResult(0), 80, QStringLiteral("MOMENTARY_GREEN")},
        {QStringLiteral("No"), eMessageResult(1), 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    static const sButtonDetail ok[4] = {
        {QStringLiteral("OK"), eMessageResult(0), 80, QStringLiteral("MOMENTARY_GREEN")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    mAutoScopeQuestion = new cPopupMessage(this, tr("Auto Scope Update"), QStringLiteral("Start Tracking Changes?"),
                                           question, POPUP_ICON_QUESTION, true, true);
    mUpdating = new cPopupMessage(this, tr("Updating Scenes"),
                                  QCoreApplication::translate("Common Popup Messages", "Please wait..."),
                                  POPUP_BUTTONS_NONE, POPUP_ICON_INFORMATION, true, true);
    mRelativeRefused = new cPopupMessage(this, tr("Relative Update Unavailable"),
                                         tr("Scene Recall is Required\nBefore Relative Scene Update"), ok,
                                         POPUP_ICON_WARNING, true, true);
}

void cScenesUpdateForm::ConnectSignalSlots()
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    connect(ui.mSceneList, &cListboxWidget::ThisItemClicked, this, &cScenesUpdateForm::SceneListItemClicked,
            Qt::QueuedConnection);
    const std::pair<cSwitchWidget*, void (cScenesUpdateForm::*)()> buttons[] = {
        {ui.mSelectScenesAllButton, &cScenesUpdateForm::SelectScenesAllButtonPressed},
        {ui.mSelectScenesNoneButton, &cScenesUpdateForm::SelectScenesNoneButtonPressed},
        {ui.mSelectScenesRangeModeButton, &cScenesUpdateForm::SelectScenesRangeModePressed},
        {ui.mRelativeModeButton, &cScenesUpdateForm::RelativeModeButtonPressed},
        {ui.mAbsoluteModeButton, &cScenesUpdateForm::AbsoluteModeButtonPressed},
        {ui.mManualScopeButton, &cScenesUpdateForm::ManualScopeButtonPressed},
        {ui.mAutoScopeButton, &cScenesUpdateForm::AutoScopeButtonPressed},
        {ui.mApplyButton, &cScenesUpdateForm::ApplyButtonPressed},
        {ui.mCancelButton, &cScenesUpdateForm::CancelButtonPressed},
        {ui.mEditCueListButton, &cScenesUpdateForm::SwitchToCueListEditor},
    };
    for (const auto& button : buttons)
        connect(button.first, &cSwitchWidget::Released, this, button.second);
    connect(mListMode, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesUpdateForm::SelectedListChanged);
    connect(mRangePopup, &cSceneUpdateSelectRangeForm::DisplayingState, this,
            &cScenesUpdateForm::SceneUpdateSelectRangeFormDisplayStateChange);
    connect(mScopePopup, &cManualUpdateSafesPopup::RequestToClose, this,
            &cScenesUpdateForm::ManualScopeSafesPopupClosed);
    if (tClient* client = mClient.data()) {
        connect(client, QOverload<UWORD>::of(&tClient::SceneHeaderChanged),
                this, &cScenesUpdateForm::SceneHeaderChanged, Qt::QueuedConnection);
        connect(client, &tClient::CuelistChanged, this, &cScenesUpdateForm::CuelistChanged, Qt::QueuedConnection);
        connect(client, &tClient::ScenesUpdateCompleteSignal, this, &cScenesUpdateForm::SceneUpdateCompleteSlot);
        connect(client, &tClient::SelectedSceneListChanged, this, &cScenesUpdateForm::SelectedSceneListChangedSlot);
        connect(client, QOverload<UWORD>::of(&tClient::LastRecalledSceneNumberChanged),
                this, &cScenesUpdateForm::LastSceneRecalledChanged, Qt::QueuedConnection);
        connect(client, &tClient::AutoUpdateStatusChangedSignal, this,
                &cScenesUpdateForm::AutoUpdateStatusChangedSlot);
    }
}

void cScenesUpdateForm::AboutToShowForm()
{
    if (mClient != nullptr)
        mUi->mSceneList->SetIndex(int(mClient->GetGoSceneIndex()), true);
    mUi->mSceneList->UpdateList();
    cScenesUpdateFormBase::AboutToShowForm();
}

// ---- The rows.

void cScenesUpdateForm::SetAllScenesMode()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    list->RemoveAllItems();
    QList<cAbstractListItem*> rows;
    for (const auto& painter : mAllScenesPainters)
        rows.append(painter.get());
    list->AddItems(rows);
    mCueListShown = false;
    list->SetCueListSelected(false);
    UpdateButtonStates();
}

void cScenesUpdateForm::CurrentPlaylistButtonPressed()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    list->RemoveAllItems();
    QList<cAbstractListItem*> rows;
    for (const auto& painter : mCueListPainters)
        if (painter != nullptr)
            rows.append(painter.get());
    list->AddItems(rows);
    mCueListShown = true;
    if (mClient != nullptr)
        mClient->SetCueListSelected(true);
    list->SetCueListSelected(true);
    UpdateButtonStates();
}

void cScenesUpdateForm::UpdateCueListWidgetsToPlaylist()
{
    const std::array<UWORD, kNumberOfUserScenes> cueList =
        mClient != nullptr ? mClient->GetCueList() : std::array<UWORD, kNumberOfUserScenes>{};
    for (size_t entry = 0; entry < cueList.size(); ++entry) {
        const UWORD scene = mClient != nullptr ? cueList[entry] : tClient::kNoScene;
        if (scene >= kNumberOfUserScenes) {
            if (scene != tClient::kNoScene)
                DebugErrTrace(TRACE_HERE, "CuelistChanged Invalid Scene Number: %d", int(scene));
            mCueListPainters[entry].reset();
            continue;
        }
        mCueListPainters[entry] = std::make_unique<cSceneListWidgetPainter>(scene, nullptr, RowAttributes(false));
    }
}

void cScenesUpdateForm::SelectedListChanged(cSwitchWidget* Button)
{
    if (Button == mUi->mCurrentPlaylistButton)
        CurrentPlaylistButtonPressed();
    else
        SetAllScenesMode();
}

void cScenesUpdateForm::SelectedSceneListChangedSlot(bool UseCueList)
{
    cSwitchWidget* wanted = UseCueList ? mUi->mCurrentPlaylistButton : mUi->mAllScenesButton;
    if (mListMode->GetSelectedButton() != wanted)
        mListMode->SetSelectedButton(wanted);
}

void cScenesUpdateForm::CuelistChanged()
{
    if (mCueListShown)
        mUi->mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    if (mCueListShown)
        CurrentPlaylistButtonPressed();
}

void cScenesUpdateForm::SceneHeaderChanged(UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber)
    UpdateButtonStates();
    mUi->mSceneList->UpdateList();
}

UWORD cScenesUpdateForm::SceneOfRow(int row) const
{
    auto* painter = qobject_cast<cSceneListWidgetPainter*>(mUi->mSceneList->ItemAt(row));
    return painter != nullptr ? painter->GetSceneIndex() : tClient::kNoScene;
}

void cScenesUpdateForm::ApplyAllowedRange()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    const UWORD first = range.mFirst;
    const UWORD last = range.mLast;
    mUi->mSceneList->SetAllowedScenesRange(first, last);
}

void cScenesUpdateForm::CurrentRoleChanged(UBYTE CurrentRoleID)
{
    Q_UNUSED(CurrentRoleID)
    ApplyAllowedRange();
}

void cScenesUpdateForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        ApplyAllowedRange();
}

// ---- The selection.

bool cScenesUpdateForm::Locked(UWORD scene) const
{
    const cSceneManagerIntermediateData* rack = mClient != nullptr ? mClient->GetStageBoxSceneData() : nullptr;
    return rack != nullptr && rack->GetSceneLocked(scene);
}

bool cScenesUpdateForm::HoldsData(UWORD scene) const
{
    if (mClient == nullptr)
        return false;
    const cSceneManagerIntermediateData* rack = mClient->GetStageBoxSceneData();
    const cSceneManagerIntermediateData* surface = mClient->GetSurfaceSceneData();
    return (rack != nullptr && rack->GetSceneExistsWithData(scene)) ||
           (surface != nullptr && surface->GetSceneExistsWithData(scene));
}

bool cScenesUpdateForm::Selectable(UWORD scene) const
{
    return scene < kNumberOfUserScenes && !Locked(scene) && HoldsData(scene) && mClient->GetSceneIsAllowed(scene);
}

QList<UWORD> cScenesUpdateForm::Selection() const
{
    return mClient != nullptr ? mClient->GetScenesToUpdate() : QList<UWORD>();
}

void cScenesUpdateForm::StoreSelection(const QList<UWORD>& selection)
{
    if (mClient != nullptr)
        mClient->SetScenesToUpdate(selection);
    mUi->mSceneList->UpdateList();
    UpdateButtonStates();
}

void cScenesUpdateForm::SceneListItemClicked(int Index)
{
    cScenesListboxWidget* list = mUi->mSceneList;
    if (mClient == nullptr || Index != list->GetSelectedIndex())
        return;
    const UWORD scene = SceneOfRow(Index);
    if (scene >= kNumberOfUserScenes)
        return;
    cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
    if (!mCueListShown && roles != nullptr && !roles->IsSceneAllowed(scene))
        return;
    QList<UWORD> selection = Selection();
    if (selection.contains(scene))
        selection.removeAll(scene);
    else if (Selectable(scene))
        selection.append(scene);
    else
        return;
    StoreSelection(selection);
}

void cScenesUpdateForm::SelectScenesAllButtonPressed()
{
    if (mClient == nullptr)
        return;
    mUi->mSceneList->SetNoSelectedItem();
    QList<UWORD> selection;
    for (int row = 0; row < mUi->mSceneList->Count(); ++row) {
        const UWORD scene = SceneOfRow(row);
        if (Selectable(scene))
            selection.append(scene);
    }
    StoreSelection(selection);
}

void cScenesUpdateForm::SelectScenesNoneButtonPressed()
{
    mUi->mSceneList->SetNoSelectedItem();
    StoreSelection({});
}

void cScenesUpdateForm::SelectScenesRangeModePressed()
{
    mRangePopup->Display();
}

// The popup keeps both ends inside the role's range: no role test here.
void cScenesUpdateForm::SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges)
{
    if (Display || !ApplyChanges || mClient == nullptr)
        return;
    const UWORD from = mRangePopup->GetStartScene();
    const UWORD to = qMin<UWORD>(mRangePopup->GetEndScene(), kNumberOfUserScenes - 1);
    QList<UWORD> selection = Selection();
    const auto add = [this, &selection](UWORD scene) {
        if (!Locked(scene) && HoldsData(scene) && !selection.contains(scene))
            selection.append(scene);
    };
    if (mCueListShown) {
        for (const auto& painter : mCueListPainters)
            if (painter != nullptr && painter->GetSceneIndex() >= from && painter->GetSceneIndex() <= to)
                add(painter->GetSceneIndex());
    } else {
        for (UWORD scene = from; scene <= to; ++scene)
            add(scene);
    }
    mUi->mSceneList->SetNoSelectedItem();
    StoreSelection(selection);
    mUi->mSceneList->EnsureIndexIsVisible(int(from));
}

// ---- Buttons.

void cScenesUpdateForm::UpdateButtonStates()
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    int count = 0;
    bool allLocked = true;
    bool noneHoldData = true;
    const QList<UWORD> selection = Selection();
    for (UWORD scene : selection) {
        const bool locked = scene >= kNumberOfUserScenes || Locked(scene);
        const bool data = scene < kNumberOfUserScenes && HoldsData(scene);
        if (!locked && data)
            ++count;
        allLocked = allLocked && locked;
        noneHoldData = noneHoldData && !data;
    }
    ui.mNumberOfSelectedScenesTextDisplay->SetText(count > 0 ? QStringLiteral("%1 Scenes Selected").arg(count)
                                                             : QStringLiteral("Select Scenes to Update"));
    const bool scopeChosen = ui.mManualScopeButton->GetIsOn() || ui.mAutoScopeButton->GetIsOn();
    mApplyAllowed = scopeChosen && !noneHoldData && !allLocked && !selection.isEmpty();
    SetButtonsEnabled(ui.mSceneList->Count() > 0, scopeChosen, mApplyAllowed, scopeChosen);
    ui.mEmptySceneListInfo->setVisible(ui.mSceneList->Count() == 0);
    ui.mApplyChangesLabel->setVisible(mApplyAllowed);
}

void cScenesUpdateForm::SetButtonsEnabled(bool selection, bool mode, bool apply, bool cancel)
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    for (cSwitchWidget* button :
         {ui.mSelectScenesAllButton, ui.mSelectScenesNoneButton, ui.mSelectScenesRangeModeButton})
        button->setEnabled(selection);
    ui.mManualScopeButton->setEnabled(!ui.mAutoScopeButton->GetIsOn());
    ui.mAutoScopeButton->setEnabled(!ui.mManualScopeButton->GetIsOn());
    ui.mAbsoluteModeButton->setEnabled(mode);
    ui.mRelativeModeButton->setEnabled(mode);
    ui.mApplyButton->setEnabled(apply);
    ui.mCancelButton->setEnabled(cancel);
}

void cScenesUpdateForm::ShowHelpTag(const QString& tag)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType());
    if (window != nullptr)
        window->HideHelp();
    mHelpTag = tag;
}

// ---- Scope.

void cScenesUpdateForm::ManualScopeButtonPressed()
{
    mUi->mManualScopeButton->SetState(1);
    mScope = cSceneManager::SCENE_UPDATE_SCOPE_MANUAL;
    if (mClient != nullptr)
        mClient->SetSceneUpdateManualScope(1);
    ShowHelpTag(QStringLiteral("ManualScope"));
    mScopePopup->setGeometry(0, 0, width(), height());
    mScopePopup->show();
    mScopePopup->raise();
    mUi->mSceneList->PublicRequestDisconnection();
    UpdateButtonStates();
}

void cScenesUpdateForm::ManualScopeSafesPopupClosed()
{
    ShowHelpTag(QStringLiteral("UpdateSceneSafes"));
    mScopePopup->hide();
    ChooseAbsolute();
    UpdateButtonStates();
}

void cScenesUpdateForm::AutoScopeButtonPressed()
{
    // Tracking cannot be switched off here: only Cancel, an update or the client ends it.
    if (mScope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO) {
        mUi->mAutoScopeButton->SetState(1);
        return;
    }
    mAutoScopeQuestion->Display(UI_LAYER_13);
}

void cScenesUpdateForm::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Source != mAutoScopeQuestion)
        return;
    if (int(Result) == 0)
        StartAutoScopeTracking();
    else
        CancelAutoScopeTracking();
}

void cScenesUpdateForm::StartAutoScopeTracking()
{
    mScope = cSceneManager::SCENE_UPDATE_SCOPE_AUTO;
    if (mClient != nullptr)
        mClient->SetSceneUpdateAutoScope(mUi->mAutoScopeButton->GetIsOn() ? 1 : 0);
    mUi->mApplyChangesLabel->show();
    ChooseAbsolute();
    UpdateButtonStates();
}

void cScenesUpdateForm::CancelAutoScopeTracking()
{
    mUi->mAutoScopeButton->SetState(0);
    mScope = cSceneManager::SCENE_UPDATE_SCOPE_NONE;
    UpdateButtonStates();
}

// ---- Mode.

bool cScenesUpdateForm::RelativeRefused() const
{
    return !mRecalled && mUi->mManualScopeButton->GetIsOn();
}

void cScenesUpdateForm::ChooseAbsolute()
{
    mUi->mAbsoluteModeButton->SetState(1);
    mUi->mRelativeModeButton->SetState(0);
    if (mClient != nullptr)
        mClient->SetSceneUpdateAbsoluteMode(1);
}

// The client's mode stays as it was.
void cScenesUpdateForm::RefuseRelative()
{
    mRelativeRefused->Display(UI_LAYER_13);
    mUi->mAbsoluteModeButton->SetState(1);
    mUi->mRelativeModeButton->SetState(0);
}

void cScenesUpdateForm::AbsoluteModeButtonPressed()
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    if (ui.mAbsoluteModeButton->GetIsOn()) {
        ui.mRelativeModeButton->SetState(0);
        if (mClient != nullptr)
            mClient->SetSceneUpdateAbsoluteMode(1);
    } else if (RelativeRefused()) {
        RefuseRelative();
    } else {
        ui.mRelativeModeButton->SetState(1);
        if (mClient != nullptr)
            mClient->SetSceneUpdateRelativeMode(1);
    }
    UpdateButtonStates();
}

void cScenesUpdateForm::RelativeModeButtonPressed()
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    if (!ui.mRelativeModeButton->GetIsOn()) {
        ChooseAbsolute();
    } else {
        ui.mAbsoluteModeButton->SetState(0);
        if (RelativeRefused())
            RefuseRelative();
        else if (mClient != nullptr)
            mClient->SetSceneUpdateRelativeMode(1);
    }
    UpdateButtonStates();
}

void cScenesUpdateForm::LastSceneRecalledChanged(UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber)
    mRecalled = true;
}

// ---- Apply, completion and cancel.

void cScenesUpdateForm::ApplyButtonPressed()
{
    if (mClient == nullptr)
        return;
    mUpdating->Display(UI_LAYER_13);
    if (mUi->mAutoScopeButton->GetIsOn()) {
        mClient->ApplySceneUpdate(nullptr, nullptr);
        return;
    }
    mUi->mApplyChangesLabel->hide();
    mClient->ApplySceneUpdate(mScopePopup->GetStageBoxSceneSafesOrRecallFilter(),
                              mScopePopup->GetSurfaceSceneSafesOrRecallFilter());
}

void cScenesUpdateForm::EndScope()
{
    const Ui_cScenesUpdateForm& ui = *mUi;
    for (cSwitchWidget* button :
         {ui.mRelativeModeButton, ui.mAbsoluteModeButton, ui.mManualScopeButton, ui.mAutoScopeButton})
        button->SetState(0);
    mScope = cSceneManager::SCENE_UPDATE_SCOPE_NONE;
    ui.mApplyChangesLabel->hide();
    UpdateButtonStates();
}

void cScenesUpdateForm::SceneUpdateCompleteSlot()
{
    if (mUpdating != nullptr && mUpdating->IsDisplaying())
        mUpdating->Close();
    if (cNotificationPopupProxy* notices = cUIManagerHolder::Instance()->GetNotificationPopupProxy())
        notices->NewTimedPopup(tr("Scenes Updated"), kUpdatedNoticeTime, 0);
    EndScope();
    mUi->mSceneList->UpdateList();
}

void cScenesUpdateForm::CancelButtonPressed()
{
    if (mClient != nullptr) {
        mClient->SetSceneUpdateManualScope(0);
        mClient->SetSceneUpdateAutoScope(0);
    }
    EndScope();
}

void cScenesUpdateForm::AutoUpdateStatusChangedSlot(bool AutoUpdateActive)
{
    if (mScope == cSceneManager::SCENE_UPDATE_SCOPE_AUTO && !AutoUpdateActive)
        EndScope();
}

void cScenesUpdateForm::SwitchToCueListEditor()
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->SetScreenState(eScreenState(kUpdateCueListEditorState));
}

#include "moc_ScenesUpdateForm.cpp"
