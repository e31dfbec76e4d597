#include "TouchScreen/Forms/Scenes/CueList/ScenePlaylistForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainterWithDelete.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Scenes/CueList/PlaylistFilePopups.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr eUserPermissions kSceneEditPermission = eUserPermissions(33);
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 30;

const sButtonDetail* KeyboardButtons()
{
    static const sButtonDetail buttons[cKeyboardForm::kMaximumActionButtons] = {BUTTON_APPLY, BUTTON_CANCEL_RED,
                                                                                 BUTTON_END_MARKER};
    return buttons;
}

cSwitchWidget* MakeButton(QWidget* parent, const char* name)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonWidth, kButtonHeight);
    return button;
}

cDragAndDropScenesListboxWidget* MakeList(QWidget* parent, const cControlData& controlData, const char* name)
{
    auto* list = new cDragAndDropScenesListboxWidget(controlData.GetControlFlags(), parent);
    list->setObjectName(QLatin1String(name));
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    list->setSizePolicy(policy);
    list->setMinimumWidth(314);
    return list;
}

// A label wider than its fixed button (a longer translation, "Clear Current") would wrap and be
// cut: it takes the family's smaller label fonts instead.
void FitLabel(cSwitchWidget* button, const QString& label)
{
    constexpr int kSmallLabels = 103;
    constexpr int kLabelMargin = 8;
    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    const QFontMetrics metrics(fonts->Style(88).mFont->mFont);
    if (metrics.horizontalAdvance(label) <= button->width() - kLabelMargin)
        return;
    button->SetFonts(fonts->Style(kSmallLabels), fonts->Style(kSmallLabels + 1), fonts->Style(kSmallLabels + 2));
}

QSpacerItem* ExpandingVertically()
{
    return new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

struct Ui_cScenePlaylistForm
{
    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mAllScenesLabel = nullptr;
    cDragAndDropScenesListboxWidget* mAllScenesListBox = nullptr;
    cSwitchWidget* mSavePlaylistButton = nullptr;
    cSwitchWidget* mLoadPlaylistButton = nullptr;
    cSwitchWidget* mClearCurrentPlaylistButton = nullptr;
    cSwitchWidget* mDecrementIndexButton = nullptr;
    cSwitchWidget* mIncrementIndexButton = nullptr;
    cSwitchWidget* mUpdatePlaylistButton = nullptr;
    cSwitchWidget* mManagePlaylistButton = nullptr;
    cTextDisplay* mCurrentPlaylistLabel = nullptr;
    cDragAndDropScenesListboxWidget* mCurrentPlaylistListbox = nullptr;
    cLabeledComponent* mDropHelpLabel = nullptr;
    cImageWidget* mDropHelpImage = nullptr;

    void setupUi(cScenePlaylistForm* form)
    {
        form->resize(808, 559);
        form->setWindowTitle(QString());
        auto* outer = new QHBoxLayout(form);
        outer->setObjectName(QStringLiteral("horizontalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(10, 13, 10, 10);
        mMainPanel = new cStyledPanel(form);
        mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
        outer->addWidget(mMainPanel);

        auto* panelLayout = new QHBoxLayout(mMainPanel);
        panelLayout->setObjectName(QStringLiteral("horizontalLayout"));
        panelLayout->setSpacing(6);
        panelLayout->setContentsMargins(10, 10, 10, 10);

        auto* allScenes = new QVBoxLayout;
        allScenes->setObjectName(QStringLiteral("mAllScenesLayout"));
        allScenes->setSpacing(0);
        mAllScenesLabel = new cTextDisplay(mMainPanel);
        mAllScenesLabel->setObjectName(QStringLiteral("mAllScenesLabel"));
        mAllScenesLabel->setMinimumHeight(30);
        allScenes->addWidget(mAllScenesLabel);
        mAllScenesListBox = MakeList(mMainPanel, *form, "mAllScenesListBox");
        allScenes->addWidget(mAllScenesListBox, 1);
        panelLayout->addLayout(allScenes);
        panelLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

        auto* buttons = new QVBoxLayout;
        buttons->setObjectName(QStringLiteral("mButtonsLayout"));
        buttons->setSpacing(20);
        const QMargins defaults = buttons->contentsMargins();
        buttons->setContentsMargins(defaults.left(), 35, defaults.right(), defaults.bottom());
        mSavePlaylistButton = MakeButton(mMainPanel, "mSavePlaylistButton");
        mLoadPlaylistButton = MakeButton(mMainPanel, "mLoadPlaylistButton");
        mClearCurrentPlaylistButton = MakeButton(mMainPanel, "mClearCurrentPlaylistButton");
        mDecrementIndexButton = MakeButton(mMainPanel, "mDecrementIndexButton");
        mIncrementIndexButton = MakeButton(mMainPanel, "mIncrementIndexButton");
        mUpdatePlaylistButton = MakeButton(mMainPanel, "mUpdatePlaylistButton");
        mManagePlaylistButton = MakeButton(mMainPanel, "mManagePlaylistButton");
        buttons->addWidget(mSavePlaylistButton);
        buttons->addWidget(mLoadPlaylistButton);
        buttons->addWidget(mClearCurrentPlaylistButton);
        buttons->addItem(ExpandingVertically());
        buttons->addWidget(mDecrementIndexButton);
        buttons->addWidget(mIncrementIndexButton);
        buttons->addItem(ExpandingVertically());
        buttons->addWidget(mUpdatePlaylistButton);
        buttons->addItem(ExpandingVertically());
        buttons->addWidget(mManagePlaylistButton);
        buttons->addItem(new QSpacerItem(0, 70, QSizePolicy::Minimum, QSizePolicy::Fixed));
        panelLayout->addLayout(buttons);
        panelLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));

        auto* current = new QVBoxLayout;
        current->setObjectName(QStringLiteral("mCurrentListLayout"));
        current->setSpacing(0);
        mCurrentPlaylistLabel = new cTextDisplay(mMainPanel);
        mCurrentPlaylistLabel->setObjectName(QStringLiteral("mCurrentPlaylistLabel"));
        mCurrentPlaylistLabel->setMinimumHeight(30);
        current->addWidget(mCurrentPlaylistLabel);
        mCurrentPlaylistListbox = MakeList(mMainPanel, *form, "mCurrentPlaylistListbox");
        current->addWidget(mCurrentPlaylistListbox, 1);
        panelLayout->addLayout(current);

        mDropHelpLabel = new cLabeledComponent(mCurrentPlaylistListbox);
        mDropHelpLabel->setObjectName(QStringLiteral("mDropHelpLabel"));
        mDropHelpLabel->setGeometry(65, 160, 180, 181);
        mDropHelpImage = new cImageWidget(mDropHelpLabel);
        mDropHelpImage->setObjectName(QStringLiteral("mDropHelpImage"));
        mDropHelpImage->setFixedSize(150, 150);
        // Presses and drops go to the list under the hint.
        mDropHelpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
};

cScenePlaylistForm::cScenePlaylistForm(cSceneManagerIntermediateClient* client, const cControlData& controlData,
                                       QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cScenePlaylistForm>())
    , mClient(client)
{
    setObjectName(QStringLiteral("ScenePlaylistForm"));
    mHelpTag = QStringLiteral("ScenePlaylistEditor");
    mUi->setupUi(this);
    mUi->mAllScenesListBox->SetHighlightSelection(false);
    mUi->mCurrentPlaylistListbox->SetHighlightSelection(true);
    mUi->mCurrentPlaylistListbox->SetCuelistEditor(true);

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cScenePlaylistForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cScenePlaylistForm::RoleProfileChanged);
    }
    if (mClient != nullptr) {
        connect(mClient, &cSceneManagerIntermediateClient::CueFileListChanged, this,
                &cScenePlaylistForm::CueFileListChanged);
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this, &cScenePlaylistForm::CuelistChanged);
    } else {
        DebugErrTrace(TRACE_HERE, "Cue list editor made without a scene client");
    }

    cQRVScreenScaling::ScaleWidget(this);
    SetupComponents();
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    CreateDrivers();
    CreateAllScenesList();
    ConnectSignalSlots();
    CreatePermissionBlockingWidgets();
    UpdateAllowedScenes();
}

cScenePlaylistForm::~cScenePlaylistForm()
{
    mUi->mAllScenesListBox->RemoveAllItems();
    qDeleteAll(mAllScenesPainters);
    mAllScenesPainters.clear();
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
}

void cScenePlaylistForm::SetupComponents()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mUi->mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    for (cTextDisplay* title : {mUi->mAllScenesLabel, mUi->mCurrentPlaylistLabel}) {
        title->SetFontStyle(fonts->White10());
        title->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    mUi->mAllScenesLabel->SetText(tr("All Scenes"));
    mUi->mCurrentPlaylistLabel->SetText(tr("Current Cue List: Not saved"));

    const struct
    {
        cSwitchWidget* mButton;
        const char* mStyle;
        QString mLabel;
    } buttons[] = {
        {mUi->mSavePlaylistButton, "MOMENTARY_YELLOW", QCoreApplication::translate("cUICommonTr", "Save", "Button label")},
        {mUi->mLoadPlaylistButton, "MOMENTARY_GREEN", QCoreApplication::translate("cUICommonTr", "Load", "Button label")},
        {mUi->mClearCurrentPlaylistButton, "MOMENTARY_RED", tr("Clear Current")},
        {mUi->mDecrementIndexButton, "MOMENTARY_DEFAULT", tr("Move Up")},
        {mUi->mIncrementIndexButton, "MOMENTARY_DEFAULT", tr("Move Down")},
        {mUi->mUpdatePlaylistButton, "MOMENTARY_YELLOW",
         QCoreApplication::translate("cUICommonTr", "Update", "Button label")},
        {mUi->mManagePlaylistButton, "MOMENTARY_DEFAULT", tr("Manage")},
    };
    for (const auto& button : buttons) {
        SetSwitchStyleAndFonts(button.mButton, QLatin1String(button.mStyle));
        button.mButton->SetLabelText(button.mLabel);
        FitLabel(button.mButton, button.mLabel);
    }
    mUi->mDecrementIndexButton->setEnabled(false);
    mUi->mIncrementIndexButton->setEnabled(false);

    mUi->mAllScenesListBox->SetDisableOverlay(false);
    mUi->mAllScenesListBox->mDragSource = true;
    mUi->mCurrentPlaylistListbox->mItemDropListener = this;
    mUi->mCurrentPlaylistListbox->mDragSource = false;

    mUi->mDropHelpImage->SetIcon(QStringLiteral("DROP_HERE"));
    mUi->mDropHelpLabel->Init(tr("Drop Scenes Here"), fonts->White10(), mUi->mDropHelpImage, 20, LABEL_BELOW);

    mKeyboard = new cKeyboardForm(QString(), KeyboardButtons(), CHAR_SET_ALPHANUMERIC, kMaximumNameLength, this);
    mKeyboard->setObjectName(QStringLiteral("Cue List Name Keyboard"));
    mKeyboard->SetTitleText(QString());
    mKeyboard->hide();
}

void cScenePlaylistForm::CreatePopups()
{
    auto popup = [this](const QString& title, const QString& text, const sButtonDetail* buttons, eMessageIcon icon) {
        return new cPopupMessage(this, title, text, buttons, icon, true, true);
    };
    mEmptyNamePopup = popup(QCoreApplication::translate("Common Popup Messages", "Empty Name"),
                            QCoreApplication::translate("Common Popup Messages", "Please enter a name"),
                            POPUP_BUTTONS_OK, POPUP_ICON_WARNING);
    mClearListPopup = popup(tr("Clear List?"), tr("Clear current cue list.\nContinue?"), POPUP_BUTTONS_YES_NO,
                            POPUP_ICON_QUESTION);
    mEmptyListPopup = popup(tr("Cue list is empty"), tr("Create a cue list before saving"), POPUP_BUTTONS_OK,
                            POPUP_ICON_WARNING);
    mPermissionPopup = popup(tr("User Permissions"),
                             tr("Current user does not have permission to modify these settings"), POPUP_BUTTONS_OK,
                             POPUP_ICON_WARNING);
    mLoadPopup = new cLoadPlaylistForm(this);
    mUpdatePopup = new cUpdatePlaylistForm(this);
    mManagePopup = new cManagePlaylistForm(this);
}

void cScenePlaylistForm::CreateDrivers()
{
    cExternalControllerManagerBase* controller = GetExternalControllerManager();
    mAllScenesDriver = new cListboxControlDriverWrapper(
        mUi->mAllScenesListBox, ApplyPrefix(GetTouchScreenType(), "Scenes Play List All List").mName, controller,
        cListboxControlDriverWrapper::DELTA_BACKED);
    mCueListDriver = new cListboxControlDriverWrapper(
        mUi->mCurrentPlaylistListbox, ApplyPrefix(GetTouchScreenType(), "Scenes Play List Current List").mName,
        controller, cListboxControlDriverWrapper::DELTA_BACKED);
}

void cScenePlaylistForm::CreateAllScenesList()
{
    mAllScenesPainters.reserve(kNumberOfUserScenes);
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene) {
        auto* painter = new cSceneListWidgetPainter(scene, nullptr, sSceneListWidgetAttributes::AllScenesList());
        mAllScenesPainters.append(painter);
        mUi->mAllScenesListBox->AddItemLater(painter);
    }
    mUi->mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::ConnectSignalSlots()
{
    connect(mKeyboard, &cKeyboardForm::KeyboardResult, this, &cScenePlaylistForm::KeyboardResult);
    connect(mUi->mSavePlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::SaveCueListButtonPressed);
    connect(mUi->mLoadPlaylistButton, &cSwitchWidget::Released, this, &cScenePlaylistForm::LoadCueListButtonPressed);
    connect(mUi->mClearCurrentPlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ClearCurrentCueListButtonPressed);
    connect(mUi->mUpdatePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::UpdateCueListButtonPressed);
    if (mClient != nullptr) {
        connect(mClient, &cSceneManagerIntermediateClient::CuelistChanged, this,
                &cScenePlaylistForm::LoadCueListToLocal, Qt::QueuedConnection);
        LoadCueListToLocal();
        connect(mClient, &cSceneManagerIntermediateClient::LoadedCuelistDirtyChanged, this,
                &cScenePlaylistForm::LoadedCuelistDirtyChanged, Qt::QueuedConnection);
        LoadedCuelistDirtyChanged(mClient->GetLoadedCueFileDirty());
        connect(mClient, QOverload<UWORD>::of(&cSceneManagerIntermediateClient::SceneHeaderChanged), this,
                &cScenePlaylistForm::PatchNameChanged, Qt::QueuedConnection);
    } else {
        LoadedCuelistDirtyChanged(false);
    }
    connect(&mCueList, &cCueListWidgetManager::CueListItemDeleteRequest, this,
            &cScenePlaylistForm::CueListItemDeleteRequest);
    connect(mUi->mManagePlaylistButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::ManageCueListsButtonPressed);
    connect(mUi->mDecrementIndexButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::DecrementIndexButtonPressed);
    connect(mUi->mIncrementIndexButton, &cSwitchWidget::Released, this,
            &cScenePlaylistForm::IncrementIndexButtonPressed);
    connect(mUi->mCurrentPlaylistListbox, &cListboxWidget::SelectedItemChanged, this,
            &cScenePlaylistForm::SelectedPlayListItemChanged);
}

void cScenePlaylistForm::CreatePermissionBlockingWidgets()
{
    for (cSwitchWidget* button :
         {mUi->mSavePlaylistButton, mUi->mLoadPlaylistButton, mUi->mClearCurrentPlaylistButton,
          mUi->mUpdatePlaylistButton, mUi->mManagePlaylistButton, mUi->mIncrementIndexButton,
          mUi->mDecrementIndexButton}) {
        auto* blocker = new cPermissionBlockingWidget(button, this, kSceneEditPermission, true);
        blocker->SetEnabled(true);
        mBlockers.append(blocker);
    }
}

// ---- Lists ------------------------------------------------------------------------------------

void cScenePlaylistForm::UpdateAllowedScenes()
{
    UWORD start = 0;
    UWORD end = kNumberOfUserScenes - 1;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (const cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr) {
        start = roles->GetCurrentRoleAllowedScenesStartNumber();
        end = roles->GetCurrentRoleAllowedScenesEndNumber();
    }
    // An end of 500 or more means that end is open.
    if (start >= kNumberOfUserScenes)
        start = 0;
    if (end >= kNumberOfUserScenes)
        end = kNumberOfUserScenes - 1;
    mUi->mAllScenesListBox->SetAllowedScenesStartNumber(start);
    mUi->mAllScenesListBox->SetAllowedScenesEndNumber(end);
    mUi->mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::CueFileListChanged()
{
    UpdateAllowedScenes();
}

void cScenePlaylistForm::CuelistChanged()
{
    UpdateAllowedScenes();
    LoadCueListToLocal();
}

void cScenePlaylistForm::CurrentRoleChanged(UBYTE CurrentRoleID)
{
    Q_UNUSED(CurrentRoleID)
    UpdateAllowedScenes();
}

void cScenePlaylistForm::RoleProfileChanged(UBYTE RoleID)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIRoleManager* roles = holder != nullptr ? holder->GetRoleManager() : nullptr;
    if (roles != nullptr && roles->GetCurrentRoleID() == RoleID)
        UpdateAllowedScenes();
}

void cScenePlaylistForm::PatchNameChanged(UWORD PatchNumber)
{
    Q_UNUSED(PatchNumber)
    mUi->mCurrentPlaylistListbox->UpdateList();
    mUi->mAllScenesListBox->UpdateList();
}

void cScenePlaylistForm::ShowDropHintIfEmpty()
{
    mUi->mDropHelpLabel->setVisible(mUi->mCurrentPlaylistListbox->Count() == 0);
}

void cScenePlaylistForm::ResetLocalCueList()
{
    mUi->mCurrentPlaylistListbox->RemoveAllItems();
    mUi->mCurrentPlaylistListbox->UpdateList();
    mUi->mDropHelpLabel->show();
    mCueList.Empty();
}

void cScenePlaylistForm::RepopuplateCurrentPlaylistListbox()
{
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    list->RemoveAllItems();
    for (UWORD position = 0; position < cCueListWidgetManager::kMaximumEntries; ++position)
        if (cSceneListWidgetPainterWithDelete* painter = mCueList.GetSceneListWidget(position))
            list->AddItemLater(painter);
    list->UpdateList();
}

void cScenePlaylistForm::LoadCueListToLocal()
{
    ResetLocalCueList();
    if (mClient != nullptr) {
        const std::array<UWORD, kNumberOfUserScenes> entries = mClient->GetCueList();
        for (UWORD scene : entries) {
            if (scene == cCueListWidgetManager::kEmptyEntry)
                continue;
            // The client keeps what the surface sent; a scene number it cannot have is not shown.
            if (scene >= kNumberOfUserScenes) {
                DebugErrTrace(TRACE_HERE, "Cue list entry %d dropped: no such scene", int(scene));
                continue;
            }
            const UWORD position = mCueList.Count();
            mCueList.AppendScene(scene);
            if (cSceneListWidgetPainterWithDelete* painter = mCueList.GetSceneListWidget(position))
                mUi->mCurrentPlaylistListbox->AddItemLater(painter);
        }
    }
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    list->UpdateList();
    if (list->Count() == 0) {
        mUi->mDropHelpLabel->show();
        DeselectCurrentPlaylistWidget();
        return;
    }
    mUi->mDropHelpLabel->hide();
    if (mSelectedPosition >= 0 && mSelectedPosition < list->Count())
        SelectKeepingOffset(mSelectedPosition);
    else
        DeselectCurrentPlaylistWidget();
}

void cScenePlaylistForm::SelectKeepingOffset(int position)
{
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    list->SetSelectedIndex(position, list->GetPixelsOffset());
    mSelectedPosition = list->GetSelectedIndex();
    UpdateMoveButtons();
}

void cScenePlaylistForm::DeselectCurrentPlaylistWidget()
{
    mSelectedPosition = -1;
    mUi->mCurrentPlaylistListbox->SetNoSelectedItem();
    mUi->mDecrementIndexButton->setEnabled(false);
    mUi->mIncrementIndexButton->setEnabled(false);
}

void cScenePlaylistForm::UpdateMoveButtons()
{
    const int count = mUi->mCurrentPlaylistListbox->Count();
    const int s = mSelectedPosition;
    mUi->mDecrementIndexButton->setEnabled(!(s >= count || s <= 0));
    mUi->mIncrementIndexButton->setEnabled(!(s >= count - 1 || s < 0));
}

void cScenePlaylistForm::SelectedPlayListItemChanged(bool Changed)
{
    if (!Changed)
        return;
    mSelectedPosition = mUi->mCurrentPlaylistListbox->GetSelectedIndex();
    UpdateMoveButtons();
}

void cScenePlaylistForm::FlushCueListToManager()
{
    cCueListWidgetManager::tCueList entries;
    mCueList.StoreToCuelist(entries);
    if (mClient != nullptr)
        mClient->SetCuelist(entries);
}

void cScenePlaylistForm::LoadedCuelistDirtyChanged(bool NowDirty)
{
    const QString prefix = tr("Current Cue List: ");
    const QString name = mClient != nullptr ? mClient->GetLoadedCueFileName() : QString();
    const QString suffix = NowDirty && !name.isEmpty() ? QStringLiteral("*") : QString();
    const sFontStyle& style = cTouchScreenFontManager::Instance()->White10();
    const QFontMetrics metrics(style.mFont != nullptr ? style.mFont->mFont : font());
    const int available = mUi->mCurrentPlaylistListbox->width() - metrics.horizontalAdvance(prefix)
                          - metrics.horizontalAdvance(suffix);
    const QString elided = metrics.elidedText(name, Qt::ElideRight, qMax(0, available));
    mUi->mCurrentPlaylistLabel->SetText(QStringLiteral("%1%2%3").arg(prefix, elided, suffix));
}

// ---- Edits ------------------------------------------------------------------------------------

bool cScenePlaylistForm::HasSceneEditPermission() const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cUIUserProfileManager* profiles = holder != nullptr ? holder->GetUserProfileManager() : nullptr;
    return profiles != nullptr && profiles->GetCurrentUserPermission(kSceneEditPermission);
}

void cScenePlaylistForm::ShowPopup(cPopupMessage* popup)
{
    if (popup != nullptr)
        popup->Display(UI_LAYER_13);
}

void cScenePlaylistForm::ItemDropped(cDragAndDropScenesListboxWidget* list, QDropEvent* event)
{
    if (list != mUi->mCurrentPlaylistListbox || event == nullptr || event->mimeData() == nullptr)
        return;
    if (!HasSceneEditPermission()) {
        ShowPopup(mPermissionPopup);
        return;
    }
    const int y = int(std::lround(event->posF().y()));
    int position = list->GetIndexOfItemAtLoaction(y + list->GetItemHeight() / 2, false, false);
    if (position < 0)
        position = 0;
    const QByteArray bytes = event->mimeData()->data(QStringLiteral("text/plain"));
    if (bytes.size() < 2) {
        DebugErrTrace(TRACE_HERE, "Dropped scene of %d bytes ignored", int(bytes.size()));
        return;
    }
    const UWORD scene = UWORD((UBYTE(bytes[0]) << 8) | UBYTE(bytes[1]));
    const cDragAndDropScenesListboxWidget* allScenes = mUi->mAllScenesListBox;
    if (scene < allScenes->GetAllowedScenesStartNumber() || scene > allScenes->GetAllowedScenesEndNumber()
        || scene >= kNumberOfUserScenes)
        return;

    const int offset = list->GetPixelsOffset();
    list->RemoveAllItems();
    mCueList.InsertScene(scene, UWORD(position));
    for (UWORD p = 0; p < cCueListWidgetManager::kMaximumEntries; ++p)
        if (cSceneListWidgetPainterWithDelete* painter = mCueList.GetSceneListWidget(p))
            list->AddItemLater(painter);
    list->UpdateList();
    ShowDropHintIfEmpty();
    if (position < list->Count()) {
        list->SetSelectedIndex(position, offset);
        mSelectedPosition = list->GetSelectedIndex();
    } else {
        DeselectCurrentPlaylistWidget();
    }
    UpdateMoveButtons();
    FlushCueListToManager();
}

void cScenePlaylistForm::CueListItemDeleteRequest(cSceneListWidgetPainterWithDelete* Item)
{
    if (Item == nullptr)
        return;
    if (!HasSceneEditPermission()) {
        ShowPopup(mPermissionPopup);
        return;
    }
    const int p = Item->GetCueListPosition();
    if (mCueList.GetSceneListWidget(UWORD(p)) != Item) {
        DebugErrTrace(TRACE_HERE, "Delete request of a cue list row no longer listed at %d", p);
        return;
    }
    const int s = mSelectedPosition;
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    list->RemoveItem(Item);
    mCueList.RemoveAndDeleteSceneLaterAtIndex(UWORD(p));
    list->UpdateList();
    if (s >= 0) {
        // The entry that was selected keeps its selection, one row up when one above it went.
        if (p < s)
            SelectKeepingOffset(s - 1);
        else if (p == s)
            DeselectCurrentPlaylistWidget();
        else
            SelectKeepingOffset(s);
    }
    ShowDropHintIfEmpty();
    FlushCueListToManager();
}

void cScenePlaylistForm::DecrementIndexButtonPressed()
{
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    const int s = list->GetSelectedIndex();
    if (s < 1 || s >= list->Count())
        return;
    mCueList.DecrementItemPosition(UWORD(s));
    RepopuplateCurrentPlaylistListbox();
    SelectKeepingOffset(s - 1);
    FlushCueListToManager();
}

void cScenePlaylistForm::IncrementIndexButtonPressed()
{
    cDragAndDropScenesListboxWidget* list = mUi->mCurrentPlaylistListbox;
    const int s = list->GetSelectedIndex();
    if (s < 0 || s >= list->Count() - 1)
        return;
    mCueList.IncrementItemPosition(UWORD(s));
    RepopuplateCurrentPlaylistListbox();
    SelectKeepingOffset(s + 1);
    FlushCueListToManager();
}

void cScenePlaylistForm::ClearCurrentCueListButtonPressed()
{
    ShowPopup(mClearListPopup);
}

// ---- Names and files --------------------------------------------------------------------------

bool cScenePlaylistForm::IsValidCueListName(const QString& name)
{
    if (name.isEmpty() || name.size() > kMaximumNameLength)
        return false;
    for (QChar c : name) {
        const ushort u = c.unicode();
        const bool letter = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        const bool digit = u >= '0' && u <= '9';
        if (!letter && !digit && u != ' ')
            return false;
    }
    return true;
}

void cScenePlaylistForm::SaveCueListButtonPressed()
{
    if (mUi->mCurrentPlaylistListbox->Count() == 0) {
        ShowPopup(mEmptyListPopup);
        return;
    }
    if (mKeyboard->IsOpen())
        return;
    mKeyboard->SetText(QString());
    mKeyboard->Open(cQRVScreenScaling::GetScaledGeometry(28, 155, 734, 327), this, false);
}

void cScenePlaylistForm::KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result)
{
    if (Keyboard != mKeyboard)
        return;
    const QString name = Result == POPUP_RESULT_POSITIVE ? mKeyboard->GetText() : QString();
    if (mKeyboard->IsOpen())
        mKeyboard->Close();
    if (Result != POPUP_RESULT_POSITIVE)
        return;
    if (name.isEmpty()) {
        ShowPopup(mEmptyNamePopup);
        return;
    }
    // The keyboard's character set already keeps to this; a hardware keyboard or a paste must too.
    if (!IsValidCueListName(name)) {
        DebugErrTrace(TRACE_HERE, "Cue list name refused: only 20 letters, digits and blanks");
        return;
    }
    if (mClient == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unable to get Scene Managet Intermdiate Client");
        return;
    }
    if (mClient->CuelistExists(name)) {
        mPendingName = name;
        delete mOverwritePopup.data();
        mOverwritePopup = new cPopupMessage(this, tr("Overwrite?"), tr("Overwrite cue list '%1'.\nContinue?").arg(name),
                                            POPUP_BUTTONS_YES_NO, POPUP_ICON_WARNING, true, true);
        ShowPopup(mOverwritePopup);
        return;
    }
    DeselectCurrentPlaylistWidget();
    mClient->SaveCuelist(name);
}

void cScenePlaylistForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (result != POPUP_RESULT_POSITIVE)
        return;
    if (source == mClearListPopup) {
        DeselectCurrentPlaylistWidget();
        ResetLocalCueList();
        FlushCueListToManager();
    } else if (source != nullptr && source == mOverwritePopup.data()) {
        DeselectCurrentPlaylistWidget();
        if (mClient != nullptr && IsValidCueListName(mPendingName))
            mClient->SaveCuelist(mPendingName);
    }
}

void cScenePlaylistForm::ReleaseExternalControl() const
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
}

void cScenePlaylistForm::LoadCueListButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    ReleaseExternalControl();
    mLoadPopup->Display();
}

void cScenePlaylistForm::UpdateCueListButtonPressed()
{
    ReleaseExternalControl();
    DeselectCurrentPlaylistWidget();
    mUpdatePopup->Display();
}

void cScenePlaylistForm::ManageCueListsButtonPressed()
{
    DeselectCurrentPlaylistWidget();
    mManagePopup->Display();
}

// ---- Accessors --------------------------------------------------------------------------------

cDragAndDropScenesListboxWidget* cScenePlaylistForm::GetAllScenesList() const { return mUi->mAllScenesListBox; }
cDragAndDropScenesListboxWidget* cScenePlaylistForm::GetCueListList() const { return mUi->mCurrentPlaylistListbox; }
cTextDisplay* cScenePlaylistForm::GetCueListTitle() const { return mUi->mCurrentPlaylistLabel; }
cLabeledComponent* cScenePlaylistForm::GetDropHint() const { return mUi->mDropHelpLabel; }
cSwitchWidget* cScenePlaylistForm::GetSaveButton() const { return mUi->mSavePlaylistButton; }
cSwitchWidget* cScenePlaylistForm::GetLoadButton() const { return mUi->mLoadPlaylistButton; }
cSwitchWidget* cScenePlaylistForm::GetClearButton() const { return mUi->mClearCurrentPlaylistButton; }
cSwitchWidget* cScenePlaylistForm::GetMoveUpButton() const { return mUi->mDecrementIndexButton; }
cSwitchWidget* cScenePlaylistForm::GetMoveDownButton() const { return mUi->mIncrementIndexButton; }
cSwitchWidget* cScenePlaylistForm::GetUpdateButton() const { return mUi->mUpdatePlaylistButton; }
cSwitchWidget* cScenePlaylistForm::GetManageButton() const { return mUi->mManagePlaylistButton; }

#include "moc_ScenePlaylistForm.cpp"
