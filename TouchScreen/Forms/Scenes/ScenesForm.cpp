#include "TouchScreen/Forms/Scenes/ScenesForm.h"

#include "Common/Qt/TextFields.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/StageBoxSceneManagerIntermediateData.h"
#include "QRVCommon/Surface/SceneManagement/SurfaceSceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/ScenesListboxWidget.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/UISceneCustomMIDI.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/NorthWestCornerForm.h"
#include "TouchScreen/Forms/Scenes/CopyFilterForm.h"
#include "TouchScreen/Forms/Scenes/EmbeddedPatchRecallForm.h"
#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"
#include "TouchScreen/Forms/Scenes/RecallSceneSafesForm.h"
#include "TouchScreen/Forms/Scenes/ScenesFormLayout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

QString Common(const char* text, const char* comment = "Button label")
{
    return QCoreApplication::translate("cUICommonTr", text, comment);
}

// Made on first use: the shared end marker is another file's static.
const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[4] = {
        {QStringLiteral("Apply"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")},
        {QStringLiteral("Cancel"), POPUP_RESULT_NO_ACTION, 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    return buttons;
}

QString EditStyleSheet(const char* widget, const char* padding)
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QColor border(185, 223, 249);
    const QColor background = border.darker(300);
    return QStringLiteral("%1 {").arg(QLatin1String(widget)) +
           QStringLiteral("border: %1px solid;").arg(int(scale)) +
           QStringLiteral("border-color: rgb(%2,%3,%4);").arg(border.red()).arg(border.green()).arg(border.blue()) +
           QStringLiteral("border-radius: %1px;").arg(int(6 * scale)) + QLatin1String(padding) +
           QStringLiteral("background-color: rgb(%1,%2,%3);")
               .arg(background.red())
               .arg(background.green())
               .arg(background.blue()) +
           QStringLiteral("selection-background-color: rgb(%1,%2,%3);")
               .arg(background.red())
               .arg(background.green())
               .arg(background.blue()) +
           QStringLiteral("color: white;selection-color: white;}");
}

// Seconds with one decimal of a time in 1/256 s, 0 to 20 s.
const cKVCCFormat kCrossFadeFormat(cKVCCFormat::TIME_8_DOT_8_SECONDS, cKVCCFormat::ONE_DECIMAL_PLACE);
constexpr UWORD kLongestCrossFade = 5120;
constexpr UWORD kCrossFadeParameter = 0x1002;
const char* const kCrossFadeObject = "StageBox Scene Manager Intermediate Data";

// The scene a slot reported from the surface names, or none: 0xFFFF is "no scene", anything else
// past the last slot is traced.
bool IsReportedSlot(UWORD slot, const char* what)
{
    if (slot < kNumberOfUserScenes)
        return true;
    if (slot != cSceneManagerIntermediateClient::kNoScene)
        DebugErrTrace(TRACE_HERE, "%s Invalid Scene Number: %d", what, int(slot));
    return false;
}

} // namespace

cScenesForm::cScenesForm(const cControlData& controlData, cSceneManagerIntermediateClient* client, QWidget* parent)
    : cFormBase(controlData, parent)
    , mClient(client)
    , mUi(std::make_unique<Ui_cScenesForm>(controlData))
    , mExternalScreen(controlData.GetTouchScreenType() == TOUCH_SCREEN_EXTERNAL)
    , mUnifiedScreen(controlData.GetTouchScreenType() == TOUCH_SCREEN_UNIFIED)
{
    setObjectName(QStringLiteral("ScenesForm"));
    mHelpTag = QStringLiteral("SceneManager");
    mHelpSubTag = QStringLiteral("SceneManagerOnly");

    mAllScenesPainters.reserve(kNumberOfUserScenes);
    for (UWORD slot = 0; slot < kNumberOfUserScenes; ++slot)
        mAllScenesPainters.push_back(
            std::make_unique<cSceneListWidgetPainter>(slot, nullptr, sSceneListWidgetAttributes::SceneManagerList()));
    RebuildCueListPainters();

    mUi->setupUi(this, mExternalScreen);
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    CreateOptionsMenu();
    mCustomMIDIPopup = new cSceneRecallCustomMIDIForm(this);
    mEmbeddedRecallPopup = new cEmbeddedPatchRecallForm(this);
    connect(mEmbeddedRecallPopup, &cEmbeddedPatchRecallForm::DisplayingState, this,
            &cScenesForm::EmbeddedPatchRecallFormState);

    CreatePermissionBlocks();
    BindControls();
    ConnectSignalSlots();
    mListMode->SetSelectedButton(mUi->mAllScenesButton);
    ShowAllScenes();
    ApplyAllowedRange();
    if (mClient != nullptr)
        SceneIndexesChanged(mClient->GetCurrentSceneIndex(), mClient->GetCurrentSceneNumber(),
                            mClient->GetGoSceneIndex(), mClient->GetGoSceneNumber());

    {
        cMessagesPollLocker lock;
        mCustomMIDIClient = new cUISceneCustomMIDI(ApplyPrefix(GetTouchScreenType(), "UI Scene Custom MIDI").mName);
    }
    connect(mCustomMIDIClient, &cUISceneCustomMIDI::MIDIStringSetFromScene, mCustomMIDIPopup,
            &cSceneRecallCustomMIDIForm::SetCustomMIDIString, Qt::QueuedConnection);
    connect(mCustomMIDIPopup, &cSceneRecallCustomMIDIForm::ActionApply, this, &cScenesForm::CustomMidiStringApply,
            Qt::QueuedConnection);
}

cScenesForm::~cScenesForm()
{
    // A page taken down while shown (a show recall) lets the corner animate again.
    if (IsShowing())
        TellNorthWestCorner(false);
    // The list holds the painters by pointer: it lets them go before they are deleted.
    mUi->mSceneList->RemoveAllItems();
    delete mConfirmation.data();
    delete mCopyFilterProgress.data();
    // A question deleted unanswered must not leave the screen keys held.
    HoldScreenChanges(false);
    mEmbeddedRecallPopup->DeleteNetObjects();
    {
        cMessagesPollLocker lock;
        delete mCustomMIDIClient;
        mCustomMIDIClient = nullptr;
    }
}

void cScenesForm::CreateUI()
{
    Ui_cScenesForm& ui = *mUi;
    cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    for (cSwitchWidget* button : findChildren<cSwitchWidget*>())
        button->SetFonts(fonts->White10(), fonts->White10());
    ui.mAllScenesButton->SetLabelText(tr("All Scenes"));
    ui.mCurrentPlaylistButton->SetLabelText(tr("Current Cue List"));
    ui.mNameLabel->SetText(tr("Name"));
    ui.mNameLabel->SetFontStyle(fonts->White10());
    ui.mDescriptionLabel->SetText(tr("Description"));
    ui.mDescriptionLabel->SetFontStyle(fonts->White10());
    ui.mRecallButton->SetLabelText(Common("Go"));
    ui.mUndoRecallButton->SetLabelText(Common("Undo Go"));
    ui.mCopyButton->SetLabelText(Common("Copy"));
    ui.mPasteButton->SetLabelText(Common("Paste"));
    ui.mStoreButton->SetLabelText(Common("Store"));
    ui.mDeleteButton->SetLabelText(Common("Delete"));
    ui.mRecallSafesButton->SetLabelText(tr("Recall Filter"));
    ui.mLockButton->SetLabelText(tr("Lock", "Button label"));
    ui.mCopyFilterButton->SetLabelText(Common("Copy Filter To..."));
    ui.mEmbeddedPatchRecallButton->SetLabelText(tr("Embedded Recall", "Button label"));
    ui.mCustomMidiStringButton->SetLabelText(tr("Custom MIDI", "Button label"));
    for (cSwitchWidget* button : {ui.mRecallButton, ui.mUndoRecallButton, ui.mCopyButton, ui.mPasteButton,
                                  ui.mStoreButton, ui.mDeleteButton, ui.mRecallSafesButton, ui.mLockButton,
                                  ui.mCopyFilterButton, ui.mEmbeddedPatchRecallButton, ui.mCustomMidiStringButton})
        button->SetMomentary(true);
    ui.mRecallControlsPanel->SetTitle(tr("Recall"), 32, Qt::Vertical, Qt::AlignHCenter);
    ui.mRecallControlsPanel->SetFont(fonts->TitleText());
    ui.mModifyControlPanel->SetTitle(tr("Modify"), 32, Qt::Vertical, Qt::AlignHCenter);
    ui.mModifyControlPanel->SetFont(fonts->TitleText());
    // A title renames a panel after itself; these keep the names GUI tests know them by.
    ui.mRecallControlsPanel->setObjectName(QStringLiteral("mRecallControlsPanel"));
    ui.mModifyControlPanel->setObjectName(QStringLiteral("mModifyControlPanel"));

    ui.mNameEditIcon->SetIcon(QStringLiteral("EDIT"), cImageWidget::SCALE_MODE_STRETCH);
    ui.mDescriptionEditIcon->SetIcon(QStringLiteral("EDIT"), cImageWidget::SCALE_MODE_STRETCH);
    ui.mNameEdit->setStyleSheet(EditStyleSheet("QLineEdit", "padding: 0 4px;"));
    ui.mDescriptionEdit->setStyleSheet(
        EditStyleSheet("QPlainTextEdit", "padding-top: 0px;padding-left: 0px;padding-right: 0px;"));
    // The name in a larger face of the font manager; a description in the largest face whose six
    // lines fit the field's 100 pixels.
    if (const cFontManager* base = cFontManager::Instance()) {
        ui.mNameEdit->setFont(base->mArial12.mFont);
        ui.mDescriptionEdit->setFont(base->mArial8.mFont);
    }
    ui.mNameEdit->installEventFilter(this);
    ui.mDescriptionEdit->installEventFilter(this);
    ui.mDescriptionEdit->viewport()->installEventFilter(this);

    // The notice an empty cue list shows, with the way to the cue list editor.
    ui.mEditCueListButton = new cSwitchWidget(ui.mEmptySceneListInfo);
    ui.mEditCueListButton->setObjectName(QStringLiteral("mEditCueListButton"));
    ui.mEditCueListButton->SetStyle(QStringLiteral("MOMENTARY_BLUE"));
    ui.mEditCueListButton->SetMomentary(true);
    ui.mEditCueListButton->setFixedSize(150, 30);
    ui.mEditCueListButton->SetFonts(fonts->White10(), fonts->White10());
    ui.mEditCueListButton->SetLabelText(tr("Edit..."));
    ui.mEmptySceneListInfo->Init(Common("Current Cue List Is Empty", "Processing control"), fonts->White10(),
                                 ui.mEditCueListButton, 6, LABEL_ABOVE);

    ui.mCrossFadeTime = new cValueWidget(GetControlFlags(), this);
    ui.mCrossFadeTime->setObjectName(QStringLiteral("mCrossFadeTime"));
    ui.mCrossFadeTime->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    ui.mCrossFadeTime->setFixedSize(100, 40);
    ui.mCrossFade->Init(tr("Crossfade Time"), fonts->White10(), ui.mCrossFadeTime, 2, LABEL_ABOVE);

    ui.mRecallActiveText = new cTextDisplay(tr("Recall Active"), fonts->White10(), ui.mRecallActive);
    ui.mRecallActiveText->setObjectName(QStringLiteral("mRecallActiveText"));
    ui.mRecallActiveText->setGeometry(0, 0, 103, 29);
    ui.mRecallActiveText->setVisible(mClient != nullptr && mClient->IsSceneRecallActive());

    ui.mSceneList->SetDisplaySpecial(true);
    if (const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles())
        ui.mSceneList->SetFontStyles(styles->Selected, styles->Normal, styles->Touched, styles->Inactive);

    mListMode = new cRadioButtonContainer(this);
    mListMode->AddButton(ui.mAllScenesButton);
    mListMode->AddButton(ui.mCurrentPlaylistButton);

    mKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_FULL, kNameLength, this);
    mKeyboard->hide();

    if (!mExternalScreen) {
        // The holder's grid, asked for by the form when its view is made: asking here would build the
        // thirteen safes grids with the page, which nobody sees until a recall filter is opened.
        mRecallSafes = new cRecallSceneSafesForm(nullptr, *this, this);
        mRecallSafes->setGeometry(0, 0, width() + 2, height() + 10);
        AddChildForm(mRecallSafes);
        mRecallSafes->hide();
    }

    mCopyFilter = new cCopyFilterForm(*this, this);
    mCopyFilter->setGeometry(0, 0, width() + 1, height() - 7);
    AddChildForm(mCopyFilter);
    mCopyFilter->hide();
}

void cScenesForm::CreatePermissionBlocks()
{
    const Ui_cScenesForm& ui = *mUi;
    const std::vector<std::pair<eUserPermissions, std::vector<QWidget*>>> blocks = {
        {kSceneEditPermission,
         {ui.mNameEdit, ui.mDescriptionEdit, ui.mRecallSafesButton, ui.mCopyFilterButton, ui.mDeleteButton,
          ui.mCopyButton, ui.mPasteButton, ui.mEmbeddedPatchRecallButton, ui.mCrossFade, ui.mLockButton}},
        {kSceneStorePermission, {ui.mStoreButton}},
        {kSceneRecallPermission, {ui.mRecallButton, ui.mUndoRecallButton}},
    };
    for (const auto& block : blocks)
        for (QWidget* covered : block.second)
            mBlocks.push_back(new cPermissionBlockingWidget(covered, this, block.first, true));
}

void cScenesForm::BindControls()
{
    const sBindingRow rows[] = {
        sBindingRow::Value(mUi->mCrossFadeTime, "Scene Cross Fade TextField", kCrossFadeParameter)
            .ControlNamed("Scene Cross Fade")
            .Format(&kCrossFadeFormat)
            .Range(0, kLongestCrossFade)
            .Fixed(),
        // The list's own driver, for the screen's rotary; it links to nothing.
        sBindingRow::List(mUi->mSceneList, "Scenes List", PARAMETER_BASE)
            .ControlNamed("Scenes List")
            .ListType(cListboxControlDriverWrapper::DELTA_BACKED)
            .Unlinked(),
    };
    mBindings = std::make_unique<cBindingTable>("Scene Manager", GetTouchScreenType(), GetExternalControllerManager());
    // The surface's scene front end may come up after the touch screen.
    mBindings->SetCheckRemoteObjects(false);
    mBindings->SetRemotePath(SurfaceObjectPath(kCrossFadeObject));
    mBindings->AddRows(rows);
    mBindings->Bind(this);
}

void cScenesForm::ConnectSignalSlots()
{
    const Ui_cScenesForm& ui = *mUi;
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenesForm::KeyboardResult);
    ConnectOptionsMenu();
    const std::pair<cSwitchWidget*, void (cScenesForm::*)()> buttons[] = {
        {ui.mRecallButton, &cScenesForm::RecallButtonPressed},
        {ui.mUndoRecallButton, &cScenesForm::UndoRecallButtonPressed},
        {ui.mDeleteButton, &cScenesForm::DeleteButtonPressed},
        {ui.mStoreButton, &cScenesForm::StoreButtonPressed},
        {ui.mCopyButton, &cScenesForm::CopyButtonPressed},
        {ui.mPasteButton, &cScenesForm::PasteButtonPressed},
        {ui.mCopyFilterButton, &cScenesForm::CopyFilterButtonPressed},
        {ui.mEmbeddedPatchRecallButton, &cScenesForm::EmbeddedPatchRecallButtonPressed},
        {ui.mCustomMidiStringButton, &cScenesForm::CustomMidiStringButtonPressed},
        {ui.mLockButton, &cScenesForm::LockButtonPressed},
        {ui.mEditCueListButton, &cScenesForm::EditCueListPressed},
    };
    for (const auto& button : buttons)
        connect(button.first, &cSwitchWidget::Released, this, button.second);
    connect(ui.mRecallSafesButton, &cSwitchWidget::Released, this, &cScenesForm::RecallSafesPressed,
            Qt::QueuedConnection);
    connect(mListMode, qOverload<cSwitchWidget*>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cScenesForm::SelectedListChanged);
    connect(ui.mSceneList, &cListboxWidget::SelectedItemChanged, this, &cScenesForm::SelectedSceneChanged);
    connect(ui.mSceneList, &cListboxWidget::ThisItemClicked, this, &cScenesForm::SceneListItemClicked,
            Qt::QueuedConnection);
    if (mRecallSafes != nullptr)
        connect(mRecallSafes, &cRecallSceneSafesForm::RequestToClose, this, &cScenesForm::RecallSafesClosing);
    connect(mCopyFilter, &cCopyFilterForm::RequestToClose, this, &cScenesForm::CopyFilterFormClosing);

    if (cSceneManagerIntermediateClient* client = mClient.data()) {
        using cClient = cSceneManagerIntermediateClient;
        connect(client, QOverload<UWORD>::of(&cClient::SceneHeaderChanged),
                this, &cScenesForm::SceneHeaderChanged, Qt::QueuedConnection);
        connect(client, &cClient::CuelistChanged, this, &cScenesForm::CuelistChanged, Qt::QueuedConnection);
        connect(client, &cClient::StageBoxSceneRecallFilterReceived, this,
                &cScenesForm::StageBoxSceneRecallFilterReceived, Qt::QueuedConnection);
        connect(client, &cClient::SceneIndexesChanged, this, &cScenesForm::SceneIndexesChanged, Qt::QueuedConnection);
        connect(client, &cClient::SceneRecalledSignal, this, &cScenesForm::SceneRecalled, Qt::QueuedConnection);
        connect(client, QOverload<UWORD>::of(&cClient::LastRecalledSceneNumberChanged),
                this, &cScenesForm::LastSceneRecalledChanged, Qt::QueuedConnection);
        connect(client, &cClient::StageBoxSceneRecallCrossFadeUpdated, this,
                &cScenesForm::StageBoxSceneRecallCrossFadeUpdated, Qt::QueuedConnection);
        connect(client, &cClient::SceneRecallActiveUpdated, this, &cScenesForm::SceneRecallActiveUpdated,
                Qt::QueuedConnection);
        connect(client, &cClient::AutoUpdateStatusChangedSignal, this,
                &cScenesForm::SceneUpdateAutoScopeActiveStatusChangedSlot, Qt::QueuedConnection);
        connect(client, &cClient::SelectedSceneListChanged, this, &cScenesForm::SelectedSceneListChangedExternally);
        connect(client, &cClient::CopyFilterStarted, this, &cScenesForm::CopyFilterStarted, Qt::QueuedConnection);
        connect(client, &cClient::CopyFilterProgressUpdated, this, &cScenesForm::CopyFilterProgressUpdated,
                Qt::QueuedConnection);
        connect(client, &cClient::CopyFilterComplete, this, &cScenesForm::CopyFilterComplete, Qt::QueuedConnection);
    }
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cScenesForm::InputOrMixerConfigurationChanged);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cScenesForm::InputOrMixerConfigurationChanged);
    if (cUIUserProfileManager* profiles = holder->GetUserProfileManager())
        connect(profiles, &cUIUserProfileManager::PermissionChanged, this,
                [this](bool granted, eUserPermissions permission) { PermissionChanged(granted, permission, false); });
    if (cUIRoleManager* roles = holder->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cScenesForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cScenesForm::RoleProfileChanged);
    }
}

// ---- List modes.

void cScenesForm::SelectedListChanged(cSwitchWidget* Button)
{
    if (Button == mUi->mCurrentPlaylistButton)
        ShowCueList();
    else
        ShowAllScenes();
}

void cScenesForm::SelectedSceneListChangedExternally(bool UseCueList)
{
    cSwitchWidget* wanted = UseCueList ? mUi->mCurrentPlaylistButton : mUi->mAllScenesButton;
    if (mListMode->GetSelectedButton() != wanted)
        mListMode->SetSelectedButton(wanted);
}

void cScenesForm::ShowAllScenes()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    mCueListShown = false;
    mUi->mEmptySceneListInfo->hide();
    list->RemoveAllItems();
    for (const auto& painter : mAllScenesPainters)
        list->AddItem(painter.get());
    SetButtonsEnabled(true);
    if (list->GetSelectedIndex() >= 0)
        ApplyLockState(SelectedSlot());
    if (mClient != nullptr)
        mClient->SetCueListSelected(false);
    list->SetCueListSelected(false);
}

void cScenesForm::ShowCueList()
{
    cScenesListboxWidget* list = mUi->mSceneList;
    mCueListShown = true;
    list->RemoveAllItems();
    int rows = 0;
    for (const auto& painter : mCueListPainters)
        if (painter != nullptr) {
            list->AddItem(painter.get());
            ++rows;
        }
    mUi->mEmptySceneListInfo->setVisible(rows == 0);
    SetButtonsEnabled(rows > 0);
    if (mClient != nullptr)
        mClient->SetCueListSelected(true);
    list->SetCueListSelected(true);
}

void cScenesForm::RebuildCueListPainters()
{
    const std::array<UWORD, kNumberOfUserScenes> cueList =
        mClient != nullptr ? mClient->GetCueList() : std::array<UWORD, kNumberOfUserScenes>{};
    for (size_t entry = 0; entry < cueList.size(); ++entry) {
        const UWORD slot = mClient != nullptr ? cueList[entry] : cSceneManagerIntermediateClient::kNoScene;
        if (!IsReportedSlot(slot, "CuelistChanged")) {
            mCueListPainters[entry].reset();
            continue;
        }
        // An entry that keeps its scene keeps its painter. Cue-list rows are not dimmed.
        if (mCueListPainters[entry] == nullptr || mCueListPainters[entry]->GetSceneIndex() != slot) {
            sSceneListWidgetAttributes attributes = sSceneListWidgetAttributes::SceneManagerList();
            attributes.mDimDisallowed = false;
            mCueListPainters[entry] = std::make_unique<cSceneListWidgetPainter>(slot, nullptr, attributes);
        }
    }
}

void cScenesForm::CuelistChanged()
{
    if (mCueListShown)
        mUi->mSceneList->RemoveAllItems();
    RebuildCueListPainters();
    if (mCueListShown)
        ShowCueList();
}

void cScenesForm::SetButtonsEnabled(bool enabled)
{
    if (enabled == mButtonsEnabled)
        return;
    mButtonsEnabled = enabled;
    const Ui_cScenesForm& ui = *mUi;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui.mCrossFade, ui.mRecallButton, ui.mUndoRecallButton, ui.mStoreButton, ui.mRecallSafesButton,
             ui.mDeleteButton, ui.mCopyButton, ui.mPasteButton, ui.mEmbeddedPatchRecallButton,
             ui.mCustomMidiStringButton, ui.mLockButton, ui.mCopyFilterButton})
        widget->setEnabled(enabled);
    if (!enabled) {
        ui.mNameEdit->clear();
        ui.mDescriptionEdit->clear();
    }
}

// ---- Current and go.

UWORD cScenesForm::SelectedSlot() const
{
    const cScenesListboxWidget* list = mUi->mSceneList;
    auto* painter = qobject_cast<cSceneListWidgetPainter*>(list->ItemAt(list->GetSelectedIndex()));
    if (painter == nullptr) {
        DebugErrTrace(TRACE_HERE, "No Scene Selected");
        return kNoSceneSelected;
    }
    return painter->GetSceneIndex();
}

void cScenesForm::SelectedSceneChanged(bool IndexChanged)
{
    cScenesListboxWidget* list = mUi->mSceneList;
    const int row = list->GetSelectedIndex();
    if (row < 0)
        return;
    if (row >= kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "SelectedSceneChanged Invalid Index: %d", row);
        return;
    }
    // Touching the chosen row again makes it the go row.
    if ((IndexChanged || row != list->GetGoIndex()) && mClient != nullptr)
        mClient->SetCurrentAndGoSceneIndex(UWORD(row), UWORD(row));
}

void cScenesForm::SceneIndexesChanged(UWORD CurrentSceneIndex, UWORD CurrentSceneNumber, UWORD GoSceneIndex,
                                      UWORD GoSceneNumber)
{
    Q_UNUSED(GoSceneNumber)
    const int current = CurrentSceneIndex < kNumberOfUserScenes ? int(CurrentSceneIndex)
                                                                 : cScenesListboxWidget::InvalidListBoxIndex;
    const int go = GoSceneIndex < kNumberOfUserScenes ? int(GoSceneIndex) : cScenesListboxWidget::InvalidListBoxIndex;
    mUi->mSceneList->SetCurrentAndGoIndex(current, go);
    const bool sceneReported = IsReportedSlot(CurrentSceneNumber, "SceneIndexesChanged");
    if (sceneReported && current != cScenesListboxWidget::InvalidListBoxIndex) {
        ShowSceneText(CurrentSceneNumber);
        if (mRecallSafesShown)
            RecallSafesClosing(true);
        ApplyLockState(CurrentSceneNumber);
    }
    // "No current scene" is a change of scene too, and the keyboard goes with it; a slot past the
    // last is refused, not kept.
    const bool noScene = CurrentSceneNumber == cSceneManagerIntermediateClient::kNoScene;
    if ((sceneReported || noScene) && CurrentSceneNumber != mCurrentSceneSlot) {
        mCurrentSceneSlot = CurrentSceneNumber;
        // What was typed for the scene before is dropped.
        if (mKeyboard->IsOpen())
            CloseKeyboard();
    }
}

void cScenesForm::SceneListItemClicked(int Index)
{
    cPreferencesManagerClient* preferences = Preferences();
    if (preferences == nullptr || !preferences->GetSceneGoOnTouch() || mClient == nullptr)
        return;
    if (mClient->GetLocalSceneUpdateMode() == SCENE_UPDATE_MODE_AUTOMATIC ||
        mClient->GetRemoteSceneUpdateMode() == SCENE_UPDATE_MODE_AUTOMATIC)
        return;
    if (Index < 0 || Index >= kNumberOfUserScenes)
        return;
    cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager();
    if (mCueListShown || roles == nullptr || roles->IsSceneAllowed(UWORD(Index)))
        mClient->PerformGo();
}

// ---- What the client reports.

void cScenesForm::SceneHeaderChanged(UWORD SceneNumber)
{
    if (!IsReportedSlot(SceneNumber, "SceneHeaderChanged"))
        return;
    const cScenesListboxWidget* list = mUi->mSceneList;
    auto* painter = qobject_cast<cSceneListWidgetPainter*>(list->ItemAt(list->GetSelectedIndex()));
    if (painter == nullptr || painter->GetSceneIndex() != SceneNumber)
        return;
    ShowSceneText(SceneNumber);
    ApplyLockState(SceneNumber);
}

void cScenesForm::SceneRecalled(QString SceneName, UWORD SceneNumber)
{
    Q_UNUSED(SceneName)
    Q_UNUSED(SceneNumber)
    mUi->mSceneList->UpdateList();
}

void cScenesForm::LastSceneRecalledChanged(UWORD SceneNumber)
{
    Q_UNUSED(SceneNumber)
    mUi->mSceneList->UpdateList();
}

void cScenesForm::StageBoxSceneRecallCrossFadeUpdated()
{
    mUi->mSceneList->UpdateList();
}

void cScenesForm::SceneRecallActiveUpdated()
{
    mUi->mRecallActiveText->setVisible(mClient != nullptr && mClient->IsSceneRecallActive());
}

void cScenesForm::SceneUpdateAutoScopeActiveStatusChangedSlot(bool AutoUpdateActive)
{
    const bool rackAutomatic =
        mClient != nullptr && mClient->GetRemoteSceneUpdateMode() == SCENE_UPDATE_MODE_AUTOMATIC;
    const bool enabled = !AutoUpdateActive || rackAutomatic;
    // An empty cue list keeps them off with every other command: Go there would recall a scene
    // no row shows.
    mUi->mRecallButton->setEnabled(enabled && mButtonsEnabled);
    mUi->mUndoRecallButton->setEnabled(enabled && mButtonsEnabled);
}

void cScenesForm::ShowSceneText(UWORD slot)
{
    // Not while an empty cue list holds the commands off: the fields it emptied would name a
    // scene that no row shows.
    if (slot >= kNumberOfUserScenes || mClient == nullptr || !mButtonsEnabled)
        return;
    mUi->mNameEdit->setText(FittedName(mClient->GetSceneNameAsQString(slot)));
    mUi->mDescriptionEdit->setPlainText(mClient->GetSceneDescriptionAsQString(slot));
}

QString cScenesForm::FittedName(const QString& name) const
{
    const int room = mUi->mNameEditIcon->x() - 4 - int(4 * cScreenScaling::GetScalingFactor());
    const QFontMetrics metrics(mUi->mNameEdit->font());
    if (metrics.horizontalAdvance(name) <= room)
        return name;
    QString text = name + QStringLiteral("...");
    while (metrics.horizontalAdvance(text) > room && text.length() >= 5)
        text = text.left(text.length() - 4) + QStringLiteral("...");
    return text;
}

void cScenesForm::ApplyLockState(UWORD slot)
{
    if (slot >= kNumberOfUserScenes)
        return;
    ShowLockState(SlotLocked(slot));
}

void cScenesForm::ShowLockState(bool locked)
{
    const Ui_cScenesForm& ui = *mUi;
    if (mButtonsEnabled)
        for (QWidget* widget : std::initializer_list<QWidget*>{ui.mStoreButton, ui.mDeleteButton, ui.mPasteButton,
                                                               ui.mNameEdit, ui.mDescriptionEdit,
                                                               ui.mCustomMidiStringButton})
            widget->setEnabled(!locked);
    // A locked scene's cross-fade stays in view; only the way this screen works it is held.
    if (GetControlFlags().testFlag(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL))
        ui.mCrossFadeTime->SetExternalControlSuspended(locked);
    else
        ui.mCrossFadeTime->SetMouseControlSuspended(locked);
    ui.mLockButton->SetLabelText(locked ? tr("Unlock", "Button label") : tr("Lock", "Button label"));
}

// ---- Roles, permissions and configurations.

void cScenesForm::ApplyAllowedRange()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    mUi->mSceneList->SetAllowedScenesStartNumber(range.mFirst);
    mUi->mSceneList->SetAllowedScenesEndNumber(range.mLast);
}

void cScenesForm::CurrentRoleChanged(UBYTE RoleID)
{
    Q_UNUSED(RoleID)
    ApplyAllowedRange();
}

void cScenesForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        ApplyAllowedRange();
}

void cScenesForm::PermissionChanged(bool Granted, eUserPermissions Permission, bool Initial)
{
    if (Permission == kSceneEditPermission && !Granted && !Initial && mRecallSafesShown)
        RecallSafesClosing(true);
}

void cScenesForm::InputOrMixerConfigurationChanged()
{
    if (mRecallSafesShown)
        RecallSafesClosing(false);
}

// ---- Show and hide.

void cScenesForm::TellNorthWestCorner(bool shown) const
{
    if (!mUnifiedScreen)
        return;
    if (auto* corner = qobject_cast<cNorthWestCornerForm*>(cUIManagerHolder::Instance()->GetNorthWestCornerForm()))
        corner->mScenesScreenShown = shown;
}

void cScenesForm::AboutToShowForm()
{
    TellNorthWestCorner(true);
    cFormBase::AboutToShowForm();
    if (!OverlayShown())
        TakeBackList();
}

void cScenesForm::AboutToHideForm()
{
    TellNorthWestCorner(false);
    cFormBase::AboutToHideForm();
}

bool cScenesForm::TabCanClose()
{
    if (!mRecallSafesShown || mRecallSafes == nullptr)
        return true;
    return mRecallSafes->TabCanClose();
}

// ---- Names and descriptions.

bool cScenesForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && mButtonsEnabled) {
        const Ui_cScenesForm& ui = *mUi;
        if (watched == ui.mNameEdit && ui.mNameEdit->isEnabled()) {
            OpenKeyboard(KEYBOARD_NAME);
            return true;
        }
        if ((watched == ui.mDescriptionEdit || watched == ui.mDescriptionEdit->viewport()) &&
            ui.mDescriptionEdit->isEnabled()) {
            OpenKeyboard(KEYBOARD_DESCRIPTION);
            return true;
        }
    }
    return cFormBase::eventFilter(watched, event);
}

void cScenesForm::OpenKeyboard(eKeyboardMode mode)
{
    if (mKeyboard->IsOpen() || mClient == nullptr)
        return;
    const UWORD slot = SelectedSlot();
    if (slot >= kNumberOfUserScenes)
        return;
    ReleaseList();
    mKeyboardMode = mode;
    if (mode == KEYBOARD_NAME) {
        mKeyboard->SetMultiLine(false);
        mKeyboard->SetMaxLength(kNameLength);
        mKeyboard->SetText(mClient->GetSceneNameAsQString(slot));
    } else {
        mKeyboard->SetMultiLine(true);
        mKeyboard->SetMaxLength(kDescriptionLength);
        mKeyboard->SetText(mClient->GetSceneDescriptionAsQString(slot));
    }
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cScenesForm::CloseKeyboard()
{
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    mKeyboardMode = KEYBOARD_NONE;
    if (IsShowing())
        TakeBackList();
}

void cScenesForm::KeyboardResult(cKeyboardForm* Source, eMessageResult Result)
{
    Q_UNUSED(Source)
    const eKeyboardMode mode = mKeyboardMode;
    if (Result == POPUP_RESULT_POSITIVE && mClient != nullptr) {
        const UWORD slot = SelectedSlot();
        cStageBoxSceneManagerIntermediateData* rack = mClient->GetOwnStageBoxSceneData();
        if (slot < kNumberOfUserScenes && rack != nullptr) {
            // The scene holds UTF-8 text of a fixed length in bytes: what the keyboard gave, as
            // far as it fits in whole characters, is what comes back. A byte per character of the
            // local 8-bit encoding would lose every character that encoding lacks.
            const int limit = mode == KEYBOARD_NAME ? kNameLength : kDescriptionLength;
            QString text = mKeyboard->GetText();
            if (mode == KEYBOARD_NAME) {
                text.replace(QLatin1Char('\n'), QLatin1Char(' '));
                text = TextFields::FittedText(TextFields::KeyboardText(text, false), limit);
                rack->SetSceneName(slot, text);
                mUi->mNameEdit->setText(FittedName(text));
            } else if (mode == KEYBOARD_DESCRIPTION) {
                text = TextFields::KeyboardText(text, true);
                text = text.split(QLatin1Char('\n')).mid(0, kDescriptionLines).join(QLatin1Char('\n'));
                text = TextFields::FittedText(text, limit);
                rack->SetSceneDescription(slot, text);
                mUi->mDescriptionEdit->setPlainText(text);
            }
        }
    }
    CloseKeyboard();
}

// ---- The recall filter editor.

void cScenesForm::RecallSafesPressed()
{
    if (mRecallSafes == nullptr)
        return;
    const UWORD slot = SelectedSlot();
    if (slot >= kNumberOfUserScenes)
        return;
    ReleaseExternalControl();
    mRecallSafes->SetScene(UWORD(slot + 1));
    mRecallSafes->SetLocked(SlotLocked(slot));
}

void cScenesForm::StageBoxSceneRecallFilterReceived()
{
    if (mRecallSafes == nullptr || mRecallSafesShown || mRecallSafes->GetSceneNumber() == 0)
        return;
    mUi->mListPanel->hide();
    mUi->mControlsPanel->hide();
    mRecallSafes->show();
    mRecallSafes->raise();
    ShowHelpSubTag(QStringLiteral("RecallFilter"));
    mRecallSafesShown = true;
}

void cScenesForm::RecallSafesClosing(bool ApplyChanges)
{
    if (mRecallSafes == nullptr)
        return;
    ReleaseExternalControl();
    const UWORD number = mRecallSafes->GetSceneNumber();
    if (ApplyChanges && mClient != nullptr && number >= 1 && number <= kNumberOfUserScenes) {
        if (cStageBoxSceneManagerIntermediateData* rack = mClient->GetOwnStageBoxSceneData())
            rack->SetStageBoxRecallFilter(UWORD(number - 1), *mRecallSafes->GetStageBoxSceneSafesOrRecallFilter());
        if (cSurfaceSceneManagerIntermediateData* surface = mClient->GetOwnSurfaceSceneData())
            surface->SetSurfaceRecallFilter(UWORD(number - 1), *mRecallSafes->GetSurfaceSceneSafesOrRecallFilter());
    }
    mRecallSafes->hide();
    mRecallSafesShown = false;
    ShowHelpSubTag(QStringLiteral("SceneManagerOnly"));
    mUi->mListPanel->show();
    mUi->mControlsPanel->show();
    if (!OverlayShown() && IsShowing())
        TakeBackList();
}

bool cScenesForm::OverlayShown() const
{
    return mRecallSafesShown || mCopyFilterShown || mEmbeddedRecallDisplaying;
}

void cScenesForm::ShowHelpSubTag(const QString& tag)
{
    const eTouchScreenType type = GetTouchScreenType();
    if (type == TOUCH_SCREEN_SETTINGS || type == TOUCH_SCREEN_UNIFIED)
        if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(type))
            window->HideHelp();
    mHelpSubTag = tag;
}

void cScenesForm::EmbeddedPatchRecallFormState(bool Displaying)
{
    mEmbeddedRecallDisplaying = Displaying;
    ShowHelpSubTag(Displaying ? QStringLiteral("EmbeddedPatchRecall") : QStringLiteral("SceneManagerOnly"));
    // The popup takes the screen's controller; the list has it back once the popup closes.
    if (!Displaying && !OverlayShown() && IsShowing())
        TakeBackList();
}

#include "moc_ScenesForm.cpp"
