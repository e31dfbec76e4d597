#include "TouchScreen/Forms/Scenes/SceneImportForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/SceneHeader.h"
#include "QRVCommon/Surface/SceneManagement/SceneManagerIntermediateData.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/SceneClients/SceneImportManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/PreferencesManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIRoleManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneHeaderListWidgetPainter.h"
#include "QRVQtGUIComponents/ListRowPainters/SceneListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SceneLists/DragAndDropScenesListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Scenes/SceneRoleRange.h"
#include "TouchScreen/Forms/Scenes/ShowSelectForm.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QMimeData>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using tSceneClient = cSceneManagerIntermediateClient;
constexpr eUserPermissions kImportSceneEditPermission = eUserPermissions(33);
constexpr const char* kNoShowSelected = "No Show Selected";

tSceneClient* ImportSceneClient()
{
    return cUIManagerHolder::Instance()->GetSceneManagerIntermediateClient();
}

const sButtonDetail* OkButton()
{
    static const sButtonDetail buttons[4] = {
        {QStringLiteral("OK"), eMessageResult(0), 80, QStringLiteral("MOMENTARY_GREEN")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    return buttons;
}

const sButtonDetail* YesNoButtons()
{
    static const sButtonDetail buttons[4] = {
        {QStringLiteral("Yes"), eMessageResult(0), 80, QStringLiteral("MOMENTARY_GREEN")},
        {QStringLiteral("No"), eMessageResult(1), 80, QStringLiteral("MOMENTARY_RED")},
        BUTTON_END_MARKER,
        BUTTON_END_MARKER,
    };
    return buttons;
}

cDragAndDropScenesListboxWidget* SceneColumn(QWidget* parent, QFlags<cControlData::ControlFlags> flags,
                                             QBoxLayout* column, const char* name)
{
    auto* list = new cDragAndDropScenesListboxWidget(flags, parent);
    list->setObjectName(QLatin1String(name));
    list->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    list->setMinimumWidth(314);
    column->addWidget(list, 1);
    return list;
}

} // namespace

cSceneImportForm::cSceneImportForm(const cControlData& controlData, cSceneImportManagerClient* client,
                                   QWidget* parent, const cUSBHotPlugFileManager* usb)
    : cFormBase(controlData, parent)
    , mClient(client)
{
    setObjectName(QStringLiteral("SceneImportForm"));
    mHelpTag = QStringLiteral("SceneImportForm");
    CreateUI();
    if (cUIRoleManager* roles = cUIManagerHolder::Instance()->GetRoleManager()) {
        connect(roles, &cUIRoleManager::CurrentRoleIDChanged, this, &cSceneImportForm::CurrentRoleChanged);
        connect(roles, &cUIRoleManager::RoleProfileChanged, this, &cSceneImportForm::RoleProfileChanged);
    }
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreatePopups();
    mShowSelect = new cShowSelectForm(this, {SHOW_LOCATION_USB, SHOW_LOCATION_USER}, usb);
    CreateSetupMenu();
    mLocalListDriver = new cListboxControlDriverWrapper(mLocalList, ApplyPrefix(GetTouchScreenType(), "Scene Import Local List").mName,
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::DELTA_BACKED);
    mShowListDriver = new cListboxControlDriverWrapper(mShowList, ApplyPrefix(GetTouchScreenType(), "Scene Import Show List").mName,
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::DELTA_BACKED);
    sSceneListWidgetAttributes attributes = sSceneListWidgetAttributes::AllScenesList();
    QList<cAbstractListItem*> rows;
    for (UWORD scene = 0; scene < kNumberOfUserScenes; ++scene) {
        mLocalRows[scene] = std::make_unique<cSceneListWidgetPainter>(scene, nullptr, attributes);
        rows.append(mLocalRows[scene].get());
    }
    mLocalList->AddItems(rows);
    ConnectSignalSlots();
    new cPermissionBlockingWidget(mLoadShowButton, this, kImportSceneEditPermission, true);
    ApplyAllowedRange();
}

cSceneImportForm::~cSceneImportForm()
{
    // The lists hold the rows by pointer: they let them go before they are deleted.
    mLocalList->RemoveAllItems();
    mShowList->RemoveAllItems();
    for (cPopupMessage* popup : {mPermissionPopup.data(), mLoadDiskErrorPopup.data(), mLoadInvalidVersionPopup.data(),
                                 mImportDiskErrorPopup.data(), mEmptyScenePopup.data(), mLockedPopup.data(),
                                 mOverwritePopup.data()})
        delete popup;
}

cSceneImportManagerClient* cSceneImportForm::GetClient() const
{
    return mClient;
}

void cSceneImportForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    resize(808, 559);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(10, 13, 10, 10);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("mMainPanel"));
    mMainPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    outer->addWidget(mMainPanel);
    auto* panel = new QHBoxLayout(mMainPanel);
    panel->setObjectName(QStringLiteral("horizontalLayout"));
    panel->setSpacing(6);
    panel->setContentsMargins(10, 10, 10, 10);

    auto* local = new QVBoxLayout;
    local->setObjectName(QStringLiteral("mLocalScenesLayout"));
    local->setSpacing(0);
    mLocalTitle = new cTextDisplay(tr("Local Scenes"), fonts->White10(), mMainPanel);
    mLocalTitle->setObjectName(QStringLiteral("mLocalScenesLabel"));
    mLocalTitle->setMinimumHeight(30);
    local->addWidget(mLocalTitle);
    mLocalList = SceneColumn(mMainPanel, GetControlFlags(), local, "mLocalScenesListBox");
    panel->addLayout(local);
    panel->addStretch(1);

    auto* buttons = new QVBoxLayout;
    buttons->setObjectName(QStringLiteral("mButtonsLayout"));
    buttons->setSpacing(20);
    buttons->setContentsMargins(0, 35, 0, 0);
    buttons->addStretch(1);
    mLoadShowButton = new cSwitchWidget(mMainPanel);
    mLoadShowButton->setObjectName(QStringLiteral("mLoadShowButton"));
    mLoadShowButton->setFixedSize(110, 30);
    SetSwitchStyleAndFonts(mLoadShowButton, QStringLiteral("MOMENTARY_YELLOW"));
    // The label fills the narrow button: the smaller face keeps it on one line at every scale.
    mLoadShowButton->SetFonts(fonts->White9(), fonts->White9());
    mLoadShowButton->SetMomentary(true);
    mLoadShowButton->SetLabelText(QCoreApplication::translate("cUICommonTr", "Select Show", "Button label"));
    buttons->addWidget(mLoadShowButton);
    buttons->addStretch(1);
    panel->addLayout(buttons);
    panel->addStretch(1);

    auto* show = new QVBoxLayout;
    show->setObjectName(QStringLiteral("mShowScenesLayout"));
    show->setSpacing(0);
    mShowTitle = new cTextDisplay(tr("No Show Selected"), fonts->White10(), mMainPanel);
    mShowTitle->setObjectName(QStringLiteral("mShowScenesLabel"));
    mShowTitle->setMinimumHeight(30);
    show->addWidget(mShowTitle);
    mShowList = SceneColumn(mMainPanel, GetControlFlags(), show, "mShowScenesListbox");
    panel->addLayout(show);
    mShowNotice = new cTextDisplay(QString::fromLatin1(kNoShowSelected), fonts->White10(), mShowList);
    mShowNotice->setObjectName(QStringLiteral("mLoadShowLabel"));
    mShowNotice->setGeometry(0, 227, 314, 30);
    for (cTextDisplay* text : {mLocalTitle, mShowTitle, mShowNotice})
        text->SetAlignment(Qt::AlignCenter);

    for (cDragAndDropScenesListboxWidget* list : {mLocalList, mShowList}) {
        if (const sListboxFontStyles* styles = cTouchScreenFontManager::GetListboxStyles())
            list->SetFontStyles(styles->Selected, styles->Normal, styles->Touched, styles->Inactive);
        list->SetHighlightSelection(false);
    }
    mShowList->mDragSource = true;
    mShowList->setEnabled(false);
    mLocalList->mItemDropListener = this;
    mLocalList->mDropMode = cDragAndDropScenesListboxWidget::DROP_MODE_OVERWRITE;
}

void cSceneImportForm::CreatePopups()
{
    mPermissionPopup = MakePopup("PermissionBlockedPopup", tr("User Permissions"),
                                 tr("Current user does not have permission to modify these settings"), OkButton());
    mLoadDiskErrorPopup = MakePopup("LoadShowDiskErrorPopup", tr("Error Opening"),
                                    tr("Unable to open show due to a disk error"), OkButton());
    mLoadInvalidVersionPopup =
        MakePopup("LoadShowInvalidVersionPopup", tr("Error Opening"), tr("Invalid show version"), OkButton());
    mImportDiskErrorPopup = MakePopup("ImportSceneDiskErrorPopup", tr("Error Importing"),
                                      tr("Unable to import scene due to a disk error"), OkButton());
}

cPopupMessage* cSceneImportForm::MakePopup(const char* name, const QString& title, const QString& text,
                                          const sButtonDetail* buttons)
{
    auto* popup = new cPopupMessage(this, title, text, buttons, POPUP_ICON_WARNING, true, true);
    popup->setObjectName(QLatin1String(name));
    return popup;
}

void cSceneImportForm::CreateSetupMenu()
{
    const QSize size = cQRVScreenScaling::GetScaledGeometry(0, 0, 220, 140).size();
    mSetupMenu = new cFormContextMenu(size, this, tr("Scene Import Options"), Qt::Vertical,
                                      QColor(0, 0, 255, 190).darker(200));
    mSetupMenu->setObjectName(QStringLiteral("SceneImportOptionsMenu"));
    mSetupMenu->SetMenuPanelTitle(tr("Scene Import Options"));
    mSetupMenu->mHelpTag = QStringLiteral("SceneImportSetup");
    mSetupMenu->SetPermission(kImportSceneEditPermission);
    auto* component = new cLabeledComponent(mSetupMenu);
    mConfirmationSwitch = new cSwitchWidget(component);
    mConfirmationSwitch->setObjectName(QStringLiteral("SceneOverwriteConfirmation"));
    SetSwitchStyleAndFonts(mConfirmationSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mConfirmationSwitch->setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 55, 30).size());
    component->Init(tr("Scene Overwrite\nConfirmation"), cTouchScreenFontManager::Instance()->White10(),
                    mConfirmationSwitch, 0, LABEL_ABOVE);
    component->setGeometry(cQRVScreenScaling::GetScaledGeometry(40, 48, 140, 80));
    if (const cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient())
        mConfirmationSwitch->SetState(preferences->GetSceneImportConfirmation() ? 1 : 0);
    SetContextMenu(mSetupMenu);
}

void cSceneImportForm::ConnectSignalSlots()
{
    if (cSceneImportManagerClient* client = mClient.data()) {
        connect(client, &cSceneImportManagerClient::LoadShowResultReceived, this, &cSceneImportForm::LoadShowResponse,
                Qt::QueuedConnection);
        connect(client, &cSceneImportManagerClient::ImportSceneResultReceived, this,
                &cSceneImportForm::ImportSceneResponse, Qt::QueuedConnection);
    }
    connect(mLoadShowButton, &cSwitchWidget::Released, this, &cSceneImportForm::LoadShowButtonPressed);
    connect(mShowSelect, &cShowSelectForm::ShowSelected, this, &cSceneImportForm::ShowSelected);
    if (cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient()) {
        connect(preferences, &cPreferencesManagerClient::SceneImportConfirmationChange, this,
                &cSceneImportForm::SceneImportConfirmationChange, Qt::QueuedConnection);
        connect(mConfirmationSwitch, &cSwitchWidget::StateChangedSignal, preferences,
                &cPreferencesManagerClient::SetSceneImportConfirmation);
    }
}

// ---- The role's scenes.

void cSceneImportForm::ApplyAllowedRange()
{
    const sSceneRoleRange range = CurrentRoleSceneRange();
    const UWORD first = range.mFirst;
    const UWORD last = range.mLast;
    mLocalList->SetAllowedScenesStartNumber(first);
    mLocalList->SetAllowedScenesEndNumber(last);
}

void cSceneImportForm::CurrentRoleChanged(UBYTE CurrentRoleID)
{
    Q_UNUSED(CurrentRoleID)
    ApplyAllowedRange();
}

void cSceneImportForm::RoleProfileChanged(UBYTE RoleID)
{
    if (IsCurrentRole(RoleID))
        ApplyAllowedRange();
}

// ---- Choosing a show.

void cSceneImportForm::LoadShowButtonPressed()
{
    mShowSelect->Display();
}

void cSceneImportForm::ShowSelected(sShowKey ShowKey)
{
    mShowTitle->SetText(QStringLiteral("Selected Show: %1").arg(ShowKey.mName));
    EmptyShowList();
    mShowNotice->SetText(QStringLiteral("Opening Show..."));
    mLoadShowButton->setEnabled(false);
    if (mClient != nullptr)
        mClient->LoadShow(ShowKey);
    ApplyAllowedRange();
}

void cSceneImportForm::LoadShowResponse(UBYTE Result)
{
    switch (Result) {
    case LOAD_SHOW_LOADED:
        mLoadShowButton->setEnabled(true);
        FillShowList();
        break;
    case LOAD_SHOW_DISK_ERROR:
    case LOAD_SHOW_INVALID_VERSION:
        mShowTitle->SetText(tr("No Show Selected"));
        mShowNotice->SetText(QString::fromLatin1(kNoShowSelected));
        mLoadShowButton->setEnabled(true);
        EmptyShowList();
        Show(Result == LOAD_SHOW_DISK_ERROR ? mLoadDiskErrorPopup : mLoadInvalidVersionPopup);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled load show response.");
        break;
    }
}

void cSceneImportForm::EmptyShowList()
{
    mShowList->RemoveAllItems();
    mShowRows.clear();
    mShowList->UpdateList();
    const bool empty = mShowList->Count() == 0;
    mShowList->setEnabled(!empty);
    mShowNotice->setVisible(empty);
}

void cSceneImportForm::FillShowList()
{
    EmptyShowList();
    if (mClient != nullptr) {
        const std::vector<cSceneHeader> headers = mClient->SceneHeaders();
        QList<cAbstractListItem*> rows;
        for (size_t scene = 0; scene < headers.size() && scene < size_t(kNumberOfUserScenes); ++scene) {
            mShowRows.push_back(std::make_unique<cSceneHeaderListWidgetPainter>(UWORD(scene), headers[scene], nullptr));
            rows.append(mShowRows.back().get());
        }
        mShowList->AddItems(rows);
    }
    if (mShowList->Count() == 0) {
        DebugErrTrace(TRACE_HERE, "Scene list is empty.");
        mShowList->setEnabled(false);
        mShowNotice->show();
        return;
    }
    mShowList->setEnabled(true);
    mShowNotice->hide();
}

// ---- Importing.

int cSceneImportForm::DropTarget(double y) const
{
    const int height = mLocalList->GetItemHeight();
    if (height <= 0)
        return kNumberOfUserScenes;
    const int target = (int(std::lround(y)) + height / 2 + mLocalList->GetPixelsOffset() - 2) / height;
    if (target < 0)
        return 0;
    return target >= mLocalList->Count() ? int(kNumberOfUserScenes) : target;
}

void cSceneImportForm::ItemDropped(cDragAndDropScenesListboxWidget* list, QDropEvent* event)
{
    if (list != mLocalList || event == nullptr || event->mimeData() == nullptr)
        return;
    const cUIUserProfileManager* profiles = cUIManagerHolder::Instance()->GetUserProfileManager();
    if (profiles != nullptr && !profiles->GetCurrentUserPermission(kImportSceneEditPermission)) {
        Show(mPermissionPopup);
        return;
    }
    const int target = DropTarget(event->posF().y());
    if (target < mLocalList->GetAllowedScenesStartNumber() || target > mLocalList->GetAllowedScenesEndNumber())
        return;
    const QByteArray bytes = event->mimeData()->data(QStringLiteral("text/plain"));
    if (bytes.size() < 2) {
        DebugErrTrace(TRACE_HERE, "Dropped scene of %d bytes ignored", int(bytes.size()));
        return;
    }
    const UWORD source = UWORD((UBYTE(bytes[0]) << 8) | UBYTE(bytes[1]));
    if (target < kNumberOfUserScenes && source < kNumberOfUserScenes) {
        mPendingSource = source;
        mPendingTarget = UWORD(target);
    }
    ImportScene(source, UWORD(target));
}

QString cSceneImportForm::LocalSceneName(UWORD scene) const
{
    const tSceneClient* client = ImportSceneClient();
    return client != nullptr ? client->GetSceneNameAsQString(scene) : QString();
}

void cSceneImportForm::ImportScene(UWORD source, UWORD target)
{
    if (source >= kNumberOfUserScenes || target >= kNumberOfUserScenes) {
        DebugErrTrace(TRACE_HERE, "Invalid Scene Import Number. From: %d To: %d", int(source), int(target));
        return;
    }
    const std::optional<cSceneHeader> header = mClient != nullptr ? mClient->GetSceneHeader(source) : std::nullopt;
    if (!header || !header->mExistsWithData) {
        if (mEmptyScenePopup == nullptr)
            mEmptyScenePopup = MakePopup("ImportSceneEmptyScenePopup", tr("Scene Empty"),
                                         QStringLiteral("Unable to import an empty scene"), OkButton());
        ClearPending();
        Show(mEmptyScenePopup);
        return;
    }
    const tSceneClient* client = ImportSceneClient();
    const cSceneManagerIntermediateData* rack = client != nullptr ? client->GetStageBoxSceneData() : nullptr;
    const cSceneManagerIntermediateData* surface = client != nullptr ? client->GetSurfaceSceneData() : nullptr;
    if (rack != nullptr && rack->GetSceneLocked(target)) {
        delete mLockedPopup.data();
        mLockedPopup = MakePopup("ImportSceneScenelockedPopup", tr("Scene Locked"),
                                 QStringLiteral("Unable to import scene because\nscene \"%1\" is locked")
                                     .arg(LocalSceneName(target)),
                                 OkButton());
        Show(mLockedPopup);
        return;
    }
    const bool holdsData = (rack != nullptr && rack->GetSceneExistsWithData(target)) ||
                           (surface != nullptr && surface->GetSceneExistsWithData(target));
    const cPreferencesManagerClient* preferences = cUIManagerHolder::Instance()->GetPreferencesManagerClient();
    if (holdsData && preferences != nullptr && preferences->GetSceneImportConfirmation()) {
        delete mOverwritePopup.data();
        mOverwritePopup = new cPopupMessage(this, tr("Overwrite Scene?"),
                                            QStringLiteral("This will overwrite scene \"%1\".\nContinue?")
                                                .arg(LocalSceneName(target)),
                                            YesNoButtons(), POPUP_ICON_WARNING, true, true);
        mOverwritePopup->setObjectName(QStringLiteral("OverwriteConfirmationPopup"));
        Show(mOverwritePopup);
        return;
    }
    if (mClient != nullptr)
        mClient->ImportScene(source, target);
}

void cSceneImportForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source != nullptr && source == mOverwritePopup) {
        if (int(result) == 0 && mClient != nullptr && mPendingSource < kNumberOfUserScenes &&
            mPendingTarget < kNumberOfUserScenes)
            mClient->ImportScene(mPendingSource, mPendingTarget);
        else
            ClearPending();
    } else if (source != nullptr && source == mLockedPopup) {
        ClearPending();
    }
}

void cSceneImportForm::ImportSceneResponse(UBYTE Result)
{
    switch (Result) {
    case IMPORT_SCENE_IMPORTED:
        break;
    case IMPORT_SCENE_DISK_ERROR:
        Show(mImportDiskErrorPopup);
        break;
    case IMPORT_SCENE_LOCKED:
        delete mLockedPopup.data();
        mLockedPopup = MakePopup("ImportSceneScenelockedPopup", tr("Scene Locked"),
                                 QStringLiteral("Unable to import scene because\nscene \"%1\" is locked")
                                     .arg(mPendingTarget < kNumberOfUserScenes ? LocalSceneName(mPendingTarget)
                                                                               : QString()),
                                 OkButton());
        Show(mLockedPopup);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled import scene response.");
        break;
    }
    ClearPending();
}

void cSceneImportForm::ClearPending()
{
    mPendingSource = kNoScene;
    mPendingTarget = kNoScene;
}

void cSceneImportForm::Show(cPopupMessage* popup)
{
    if (popup == nullptr)
        return;
    mLastPopup = popup;
    popup->Display(UI_LAYER_13);
}

void cSceneImportForm::SceneImportConfirmationChange(bool State)
{
    if (mConfirmationSwitch->GetIsOn() != State)
        mConfirmationSwitch->SetState(State ? 1 : 0);
}

#include "moc_SceneImportForm.cpp"
