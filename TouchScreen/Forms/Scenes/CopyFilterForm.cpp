#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVQtGUIComponents/ListRowPainters/PasteSceneListWidgetPainter.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/CopyFilterFormLayout.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"
#include "TouchScreen/Forms/Scenes/SceneUpdateSelectRangeForm.h"

#include <QHBoxLayout>

namespace {

using tClient = cSceneManagerIntermediateClient;
constexpr int kCopyFilterCueListEditorState = 10;

tClient* SceneClient()
{
    return cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
}

} // namespace

void Ui_cCopyFilterForm::setupUi(QWidget* form)
{
    form->resize(789, 570);
    form->setWindowTitle(QStringLiteral("Form"));
    BuildChoicePanels(form, GetControlFlags());
    mSelectScenesPanel->setMinimumSize(390, 71);
    mNumberOfSelectedScenesTextDisplay = new cTextDisplay(mControlsPanel);
    mNumberOfSelectedScenesTextDisplay->setObjectName(QStringLiteral("mNumberOfSelectedScenesTextDisplay"));
    mNumberOfSelectedScenesTextDisplay->setGeometry(15, 370, 391, 101);
    mApplyCancelFrame = new QWidget(mControlsPanel);
    mApplyCancelFrame->setObjectName(QStringLiteral("mApplyCancelFrame"));
    mApplyCancelFrame->setGeometry(43, 486, 371, 41);
    mApplyCancelFrame->setMinimumSize(296, 41);
    auto* buttons = new QHBoxLayout(mApplyCancelFrame);
    buttons->setObjectName(QStringLiteral("mCopyPasteLayout"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 11, 0, 0);
    mApplyButton = FixedSwitch(mApplyCancelFrame, "mApplyButton", 100);
    mCancelButton = FixedSwitch(mApplyCancelFrame, "mCancelButton", 100);
    buttons->addWidget(mApplyButton);
    buttons->addWidget(mCancelButton);
}

cCopyFilterForm::cCopyFilterForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cCopyFilterForm>(controlData))
{
    setObjectName(QStringLiteral("CopyFiltersForm"));
    mHelpTag = QStringLiteral("CopyFilters");
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene) {
        mSceneRows[scene] = std::make_unique<cPasteSceneListWidgetPainter>(scene, nullptr);
        cPasteSceneListWidgetPainter* row = mSceneRows[scene].get();
        connect(row, &cPasteSceneListWidgetPainter::SelectedChanged, this, [this, row] { AllListItemSelected(row); });
    }
    UpdateCueListWidgetsToPlaylist();
    mUi->setupUi(this);
    // The scene manager makes this view while it builds itself and scales it with its own widgets.
    CreateUI();
    ConnectSignalSlots();
    SetAllScenesMode();
    UpdateButtonStates();
    if (cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cCopyFilterForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cCopyFilterForm::RoleProfileChanged);
    }
    UpdateAllowedScenes();
}

cCopyFilterForm::~cCopyFilterForm()
{
    // The list holds the rows by pointer: it lets them go before they are deleted.
    mUi->mSceneList->RemoveAllItems();
}

void cCopyFilterForm::CreateUI()
{
    Ui_cCopyFilterForm& ui = *mUi;
    ui.StyleChoicePanels(tr("All Scenes"), tr("Current Cue List"), tr("All", "Button label"),
                         tr("None", "Button label"), tr("Range", "Button label"),
                         tr("Current Cue List Is Empty", "Processing control"), tr("Edit..."));
    sSceneChoicePanels::TitleSidePanel(ui.mSelectScenesPanel, tr("Select Scenes"));
    ui.mNumberOfSelectedScenesTextDisplay->SetFontStyle(cTouchScreenFontManager::Instance()->White10());
    ui.mNumberOfSelectedScenesTextDisplay->SetAlignment(Qt::AlignCenter);
    ui.mNumberOfSelectedScenesTextDisplay->SetTextWrapMode(Qt::TextWordWrap);
    for (const auto& button : {std::make_tuple(ui.mApplyButton, "MOMENTARY_GREEN", tr("Apply", "Button label")),
                               std::make_tuple(ui.mCancelButton, "MOMENTARY_RED", tr("Cancel", "Button label"))}) {
        SetSwitchStyleAndFonts(std::get<0>(button), QLatin1String(std::get<1>(button)));
        std::get<0>(button)->SetMomentary(true);
        std::get<0>(button)->SetLabelText(std::get<2>(button));
    }
    mListChoice = new cRadioButtonContainer(this);
    mListChoice->AddButton(ui.mAllScenesButton);
    mListChoice->AddButton(ui.mCurrentPlaylistButton);
    mListChoice->SetSelectedButton(ui.mAllScenesButton);
    mRangePopup = new cSceneUpdateSelectRangeForm("Copy Filter", tr("Scene Filter Paste Target Range"), this);
    mListDriver = new cListboxControlDriverWrapper(
        ui.mSceneList, ApplyPrefix(GetTouchScreenType(), "Scenes Copy Filter Scenes List").mName,
        GetExternalControllerManager(), cListboxControlDriverWrapper::DELTA_BACKED);
}

void cCopyFilterForm::ConnectSignalSlots()
{
    const Ui_cCopyFilterForm& ui = *mUi;
    connect(mListChoice, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cCopyFilterForm::SelectedListChanged);
    connect(ui.mSceneList, &cListboxWidget::ItemClicked, this, &cCopyFilterForm::SceneListItemClicked,
            Qt::QueuedConnection);
    connect(ui.mSelectScenesAllButton, &cSwitchWidget::Released, this, &cCopyFilterForm::SelectScenesAllButtonPressed);
    connect(ui.mSelectScenesNoneButton, &cSwitchWidget::Released, this,
            &cCopyFilterForm::SelectScenesNoneButtonPressed);
    connect(ui.mSelectScenesRangeModeButton, &cSwitchWidget::Released, this,
            &cCopyFilterForm::SelectScenesRangeModePressed);
    connect(mRangePopup, &cSceneUpdateSelectRangeForm::DisplayingState, this,
            &cCopyFilterForm::SceneUpdateSelectRangeFormDisplayStateChange);
    connect(ui.mEditCueListButton, &cSwitchWidget::Released, this, &cCopyFilterForm::SwitchToCueListEditor);
    connect(ui.mApplyButton, &cSwitchWidget::Released, this, [this] { Q_EMIT RequestToClose(true); });
    connect(ui.mCancelButton, &cSwitchWidget::Released, this, [this] { Q_EMIT RequestToClose(false); });
    if (tClient* client = SceneClient())
        connect(client, &tClient::CuelistChanged, this, &cCopyFilterForm::CuelistChanged, Qt::QueuedConnection);
}

// ---- The source and the targets.

void cCopyFilterForm::SetSourceScene(UWORD scene)
{
    mSourceScene = scene;
    const tClient* client = SceneClient();
    const QString name = client != nullptr && scene < kNumberOfUserScenes ? client->GetSceneNameAsQString(scene)
                                                                         : QString();
    mSourceText = name.isEmpty() ? QStringLiteral("Scene %1").arg(int(scene) + 1)
                                 : QStringLiteral("\"%1\"").arg(name);
    if (scene < kNumberOfUserScenes)
        mSceneRows[scene]->SetIsSource(true);
    for (const auto& row : mCueRows)
        if (row != nullptr && row->GetSceneIndex() == scene)
            row->SetIsSource(true);
    // A source chosen before may be a target: it is one no more.
    mSceneTargets.removeAll(scene);
    mCueTargets.removeAll(scene);
    mUi->mSceneList->UpdateList();
    UpdateButtonStates();
}

QList<UWORD> cCopyFilterForm::GetTargetScenes() const
{
    return CueListShown() ? mCueTargets : mSceneTargets;
}

void cCopyFilterForm::ClearTargets(bool clearSource)
{
    for (auto* rows : {&mSceneRows, &mCueRows})
        for (const auto& row : *rows)
            if (row != nullptr) {
                row->SetSelected(false, true);
                if (clearSource)
                    row->SetIsSource(false);
            }
    mSceneTargets.clear();
    mCueTargets.clear();
    mUi->mSceneList->UpdateList();
    UpdateButtonStates();
}

bool cCopyFilterForm::IsAllowed(UWORD scene) const
{
    const tClient* client = SceneClient();
    if (client == nullptr || scene >= kNumberOfUserScenes)
        return false;
    const cSceneManagerIntermediateData* rack = client->GetStageBoxSceneData();
    if (rack != nullptr && rack->GetSceneLocked(scene))
        return false;
    // The client is not told every role change: the role manager's range counts as well.
    const cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
    return client->GetSceneIsAllowed(scene) && (roles == nullptr || roles->IsSceneAllowed(scene));
}

bool cCopyFilterForm::CueListShown() const
{
    return mListChoice != nullptr && mListChoice->GetSelectedButton() == mUi->mCurrentPlaylistButton;
}

cPasteSceneListWidgetPainter* cCopyFilterForm::RowShownAt(int index) const
{
    return qobject_cast<cPasteSceneListWidgetPainter*>(mUi->mSceneList->ItemAt(index));
}

void cCopyFilterForm::ToggleSelectionIfAllowed(cPasteSceneListWidgetPainter* row)
{
    if (row != nullptr && IsAllowed(row->GetSceneIndex()))
        row->SetSelected(!row->IsSelected(), true);
}

void cCopyFilterForm::AllListItemSelected(cPasteSceneListWidgetPainter* row)
{
    const UWORD scene = row->GetSceneIndex();
    if (row->IsSelected() && scene != mSourceScene) {
        if (!mSceneTargets.contains(scene))
            mSceneTargets.append(scene);
    } else {
        mSceneTargets.removeAll(scene);
    }
    UpdateButtonStates();
}

void cCopyFilterForm::CueListItemSelected(cPasteSceneListWidgetPainter* row)
{
    const UWORD scene = row->GetSceneIndex();
    if (row->IsSelected() && scene != mSourceScene) {
        if (!mCueTargets.contains(scene))
            mCueTargets.append(scene);
    } else {
        mCueTargets.removeAll(scene);
    }
    // A scene may stand in the cue list more than once: every entry shows the same mark.
    for (const auto& other : mCueRows)
        if (other != nullptr && other.get() != row && other->GetSceneIndex() == scene)
            other->SetSelected(row->IsSelected(), false);
    mUi->mSceneList->UpdateList();
    UpdateButtonStates();
}

void cCopyFilterForm::SceneListItemClicked()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    if (list->GetSelectedIndex() >= 0)
        ToggleSelectionIfAllowed(RowShownAt(list->GetSelectedIndex()));
    list->SetNoSelectedItem();
    list->UpdateList();
}

void cCopyFilterForm::SelectScenesAllButtonPressed()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    list->SetNoSelectedItem();
    for (int index = 0; index < list->Count(); ++index)
        // The source's row is marked like the others; it never becomes a target.
        if (cPasteSceneListWidgetPainter* row = RowShownAt(index))
            if (IsAllowed(row->GetSceneIndex()))
                row->SetSelected(true, true);
    list->UpdateList();
    UpdateButtonStates();
}

void cCopyFilterForm::SelectScenesNoneButtonPressed()
{
    mUi->mSceneList->SetNoSelectedItem();
    for (auto* rows : {&mSceneRows, &mCueRows})
        for (const auto& row : *rows)
            if (row != nullptr)
                row->SetSelected(false, true);
    mSceneTargets.clear();
    mCueTargets.clear();
    mUi->mSceneList->UpdateList();
    UpdateButtonStates();
}

void cCopyFilterForm::SelectScenesRangeModePressed()
{
    mRangePopup->Display();
}

void cCopyFilterForm::SceneUpdateSelectRangeFormDisplayStateChange(bool Display, bool ApplyChanges)
{
    if (Display || !ApplyChanges)
        return;
    const UWORD start = mRangePopup->GetStartScene();
    const UWORD end = qMin<UWORD>(mRangePopup->GetEndScene(), kNumberOfUserScenes - 1);
    if (CueListShown()) {
        for (const auto& row : mCueRows)
            if (row != nullptr && row->GetSceneIndex() >= start && row->GetSceneIndex() <= end &&
                IsAllowed(row->GetSceneIndex()))
                row->SetSelected(true, true);
    } else {
        for (UWORD scene = start; scene <= end; ++scene)
            if (IsAllowed(scene))
                mSceneRows[scene]->SetSelected(true, true);
    }
    cScenesListboxWidget* list = mUi->mSceneList;
    list->SetNoSelectedItem();
    list->UpdateList();
    list->EnsureIndexIsVisible(int(start));
    UpdateButtonStates();
}

// ---- The lists.

void cCopyFilterForm::UpdateCueListWidgetsToPlaylist()
{
    const tClient* client = SceneClient();
    std::array<UWORD, kNumberOfUserScenes> cueList;
    cueList.fill(tClient::kNoScene);
    if (client != nullptr)
        cueList = client->GetCueList();
    for (auto& row : mCueRows)
        row.reset();
    size_t next = 0;
    for (UWORD scene : cueList) {
        if (scene >= kNumberOfUserScenes) {
            if (scene != tClient::kNoScene)
                DebugErrTrace(TRACE_HERE, "CuelistChanged Invalid Scene Number: %d", int(scene));
            continue;
        }
        auto row = std::make_unique<cPasteSceneListWidgetPainter>(scene, nullptr);
        cPasteSceneListWidgetPainter* painter = row.get();
        connect(painter, &cPasteSceneListWidgetPainter::SelectedChanged, this,
                [this, painter] { CueListItemSelected(painter); });
        painter->SetIsSource(scene == mSourceScene);
        mCueRows[next++] = std::move(row);
    }
}

void cCopyFilterForm::SetAllScenesMode()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    list->RemoveAllItems();
    QList<cAbstractListItem*> rows;
    for (const auto& row : mSceneRows)
        rows.append(row.get());
    list->AddItems(rows);
    list->SetCueListSelected(false);
    UpdateButtonStates();
}

void cCopyFilterForm::CurrentPlaylistButtonPressed()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    list->RemoveAllItems();
    QList<cAbstractListItem*> rows;
    for (const auto& row : mCueRows)
        if (row != nullptr)
            rows.append(row.get());
    list->AddItems(rows);
    list->SetCueListSelected(true);
    UpdateButtonStates();
}

void cCopyFilterForm::SelectedListChanged(cSwitchWidget* Switch)
{
    if (Switch == mUi->mCurrentPlaylistButton)
        CurrentPlaylistButtonPressed();
    else
        AllScenesButtonPressed();
}

void cCopyFilterForm::SwitchToAllScenesList()
{
    if (mListChoice->GetSelectedButton() != mUi->mAllScenesButton)
        mListChoice->SetSelectedButton(mUi->mAllScenesButton);
}

void cCopyFilterForm::SwitchToCueList()
{
    if (mListChoice->GetSelectedButton() != mUi->mCurrentPlaylistButton)
        mListChoice->SetSelectedButton(mUi->mCurrentPlaylistButton);
}

void cCopyFilterForm::SetListPos(float position)
{
    mUi->mSceneList->UpdateToPos(position);
}

void cCopyFilterForm::CuelistChanged()
{
    const bool shown = CueListShown();
    if (shown)
        mUi->mSceneList->RemoveAllItems();
    UpdateCueListWidgetsToPlaylist();
    if (shown)
        CurrentPlaylistButtonPressed();
    for (const auto& row : mCueRows)
        if (row != nullptr && mCueTargets.contains(row->GetSceneIndex()))
            row->SetSelected(true, false);
    mUi->mSceneList->UpdateList();
}

QString cCopyFilterForm::GetStatusText() const
{
    return mUi->mNumberOfSelectedScenesTextDisplay->GetText();
}

void cCopyFilterForm::UpdateButtonStates()
{
    const Ui_cCopyFilterForm& ui = *mUi;
    const QList<UWORD> targets = GetTargetScenes();
    if (targets.isEmpty())
        ui.mNumberOfSelectedScenesTextDisplay->SetText(
            QStringLiteral("Copying Recall Filters from:\n %1.\nSelect target scenes to paste into.").arg(mSourceText));
    else
        ui.mNumberOfSelectedScenesTextDisplay->SetText(
            QStringLiteral("Copying Recall Filters from:\n %1.\n%2 scenes selected to paste into. Press apply to paste.")
                .arg(mSourceText)
                .arg(targets.size()));
    ui.mApplyButton->setEnabled(!targets.isEmpty());
    ui.mEmptySceneListInfo->setVisible(ui.mSceneList->Count() == 0);
}

void cCopyFilterForm::UpdateAllowedScenes()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    const UWORD first = range.mFirst;
    const UWORD last = range.mLast;
    mUi->mSceneList->SetAllowedScenesRange(first, last);
}

void cCopyFilterForm::CurrentRoleChanged(UBYTE CurrentRoleID)
{
    Q_UNUSED(CurrentRoleID)
    UpdateAllowedScenes();
}

void cCopyFilterForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        UpdateAllowedScenes();
}

void cCopyFilterForm::AboutToShowForm()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    if (const tClient* client = SceneClient())
        list->SetIndex(int(client->GetGoSceneIndex()), true);
    list->UpdateList();
    list->PublicRequestConnection();
    cFormBase::AboutToShowForm();
}

void cCopyFilterForm::SwitchToCueListEditor()
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->SetScreenState(eScreenState(kCopyFilterCueListEditorState));
}

#include "moc_CopyFilterForm.cpp"
