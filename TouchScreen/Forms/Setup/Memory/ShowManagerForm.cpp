#include "TouchScreen/Forms/Setup/Memory/ShowManagerForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/Shows/USBHotPlugFileManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/ShowManagerClient.h"
#include "QRVCommon/TouchScreen/SceneClients/SystemBusyStatusClient.h"
#include "QRVCommon/TouchScreen/UIManagers/SceneManagerIntermediateClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Keyboards/KeyboardForm.h"
#include "TouchScreen/Forms/Setup/Memory/MemoryFormCommon.h"

#include <QColor>
#include <QCoreApplication>
#include <QMetaType>

#include <algorithm>

namespace {

constexpr eUserPermissions kShowManagerPermission = eUserPermissions(2);

QRect Scaled(int x, int y, int width, int height)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, width, height);
}

cShowManagerClient* ShowClient()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetShowManagerClient() : nullptr;
}

cStyledPanel* MakePanel(const char* name, const QString& style, QRect geometry, QWidget* parent)
{
    auto* panel = new cStyledPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    panel->SetStyle(style);
    return panel;
}

cSwitchWidget* MakeButton(const QString& name, const QString& style, const QString& label, QRect geometry,
                          QWidget* parent)
{
    auto* button = new cSwitchWidget(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    SetSwitchStyleAndFonts(button, style);
    button->SetLabelText(label);
    return button;
}

cImageWidget* MakeIcon(const QString& name, QRect geometry, QWidget* parent)
{
    auto* icon = new cImageWidget(parent);
    icon->setObjectName(name);
    icon->setGeometry(geometry);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    return icon;
}

} // namespace

using namespace MemoryFormCommon;

cShowManagerForm::cShowManagerForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent), mWidgets(std::make_unique<sWidgets>())
{
    qRegisterMetaType<eShowLocation>("eShowLocation");
    mHelpTag = QStringLiteral("ShowManager");
    setObjectName(QStringLiteral("ShowManagerForm"));
    resize(780, 500);
    mClient = ShowClient();
    mUSBManager = cUSBHotPlugFileManager::ApplicationInstance();
    CreateUI();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mDiskCheckPurpose = DISK_CHECK_NONE;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr) {
        mSceneAutoUpdateActive = int(scenes->GetLocalSceneUpdateMode()) == 1 || int(scenes->GetRemoteSceneUpdateMode()) == 1;
        mScenePreviewModeActive = scenes->GetPreviewMode();
    }

    CreateSetupMenuPopup();
    ConnectSignals();
    CreatePopupMessages();
    RefreshFactoryShowList();
    RefreshLocalShowLists();

    if (cSystemBusyStatusClient* busy = holder != nullptr ? holder->GetSystemBusyStatusClient() : nullptr)
        connect(busy, &cSystemBusyStatusClient::SystemBusyChanged, this, &cShowManagerForm::SystemBusyNotification);

    const bool present = mUSBManager != nullptr && mUSBManager->IsUSBPresent();
    RefreshUSBShowLists();
    mWidgets->mCopyToSBCButton->setEnabled(present);
    mWidgets->mCopyToUSBButton->setEnabled(present);
    ShowListSelectedItemChanged();

    mPermissionBlocker = new cPermissionBlockingWidget(this, kShowManagerPermission, true);
}

cShowManagerForm::~cShowManagerForm()
{
    // The list boxes only show the rows; they are the form's.
    mWidgets->mSBC.mList->RemoveAllItems();
    mWidgets->mUSB.mList->RemoveAllItems();
    qDeleteAll(mFactoryShowItems);
    qDeleteAll(mUserShowItems);
    qDeleteAll(mUSBShowItems);
}

void cShowManagerForm::CreateUI()
{
    const QString panelStyle = QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER");
    auto buildPanel = [&](sWidgets::sListPanel& panel, const QString& side, QRect geometry, const QString& title) {
        panel.mPanel = MakePanel(side == QLatin1String("SBC") ? "mSBCShowsPanel" : "mUSBShowsPanel", panelStyle,
                                 geometry, this);
        panel.mPanel->SetFont(cTouchScreenFontManager::Instance()->TitleText(), false);
        TitlePanel(panel.mPanel, title);
        panel.mList = new cQRVListboxWidget(GetControlFlags(), panel.mPanel);
        panel.mList->setObjectName(QStringLiteral("m%1ShowsList").arg(side));
        panel.mList->setGeometry(10, 45, 272, 311);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*panel.mList);
        auto button = [&](const char* role, const char* style, const QString& label, QRect rect) {
            return MakeButton(QStringLiteral("m%1%2Button").arg(side, QLatin1String(role)), QLatin1String(style),
                              label, rect, panel.mPanel);
        };
        auto icon = [&](const char* role, cSwitchWidget* owner, QRect rect) {
            return MakeIcon(QStringLiteral("m%1%2Icon").arg(side, QLatin1String(role)), rect, owner);
        };
        panel.mRecallButton = button("Recall", "MOMENTARY_GREEN", CommonButtonLabel("Recall"), QRect(85, 366, 120, 30));
        panel.mRecallIcon = icon("Recall", panel.mRecallButton, QRect(5, 4, 20, 20));
        panel.mUpdateButton =
            button("Update", "MOMENTARY_YELLOW", CommonButtonLabel("Overwrite"), QRect(10, 406, 120, 30));
        panel.mUpdateIcon = icon("Update", panel.mUpdateButton, QRect(5, 5, 28, 21));
        panel.mInfoButton = button("Info", "MOMENTARY_DEFAULT", tr("Info"), QRect(162, 406, 120, 30));
        panel.mInfoIcon = icon("Info", panel.mInfoButton, QRect(5, 5, 20, 20));
        panel.mDeleteButton = button("Delete", "MOMENTARY_RED", CommonButtonLabel("Delete"), QRect(10, 446, 120, 30));
        panel.mDeleteIcon = icon("Delete", panel.mDeleteButton, QRect(5, 4, 20, 20));
        panel.mRenameButton = button("Rename", "MOMENTARY_BLUE", CommonButtonLabel("Rename"), QRect(162, 446, 120, 30));
        panel.mRenameIcon = icon("Rename", panel.mRenameButton, QRect(5, 4, 20, 20));
    };
    buildPanel(mWidgets->mSBC, QStringLiteral("SBC"), QRect(7, 7, 292, 488), tr("Orvex Shows"));
    buildPanel(mWidgets->mUSB, QStringLiteral("USB"), QRect(471, 7, 292, 488), tr("USB - Unplugged"));

    sWidgets& w = *mWidgets;
    w.mManipulationPanel = MakePanel("mShowsManipulationPanel", QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"),
                                     QRect(305, 38, 160, 325), this);
    w.mArchiveNewShowButton = MakeButton(QStringLiteral("mArchiveNewShowButton"), QStringLiteral("MOMENTARY_YELLOW"),
                                         tr("Store Show"), QRect(10, 40, 140, 30), w.mManipulationPanel);
    w.mCopyToSBCButton = MakeButton(QStringLiteral("mCopyToSBCButton"), QStringLiteral("MOMENTARY_DEFAULT"),
                                    tr("<< Copy To Orvex"), kCopyToSBCButtonRect, w.mManipulationPanel);
    w.mCopyToUSBButton = MakeButton(QStringLiteral("mCopyToUSBButton"), QStringLiteral("MOMENTARY_DEFAULT"),
                                    tr("Copy To USB >>"), kCopyToUSBButtonRect, w.mManipulationPanel);

    // The style's label fonts would cut the long copy labels (MemoryFormCommon.h).
    UseSmallLabels(w.mCopyToSBCButton);
    UseSmallLabels(w.mCopyToUSBButton);

    // The icons are drawn at their widgets' scaled size, so they are set once scaling is known.
    for (sWidgets::sListPanel* panel : {&w.mSBC, &w.mUSB}) {
        panel->mRecallIcon->SetIcon(QStringLiteral("RECALL"));
        panel->mDeleteIcon->SetIcon(QStringLiteral("DELETE"));
        panel->mRenameIcon->SetIcon(QStringLiteral("EDIT"));
    }

    const QByteArray sbcName = QStringLiteral("%1 Show List Box").arg(QLatin1String("SBC")).toLocal8Bit();
    const QByteArray usbName = QStringLiteral("%1 Show List Box").arg(QLatin1String("USB")).toLocal8Bit();
    mSBCListDriver = new cListboxControlDriverWrapper(w.mSBC.mList, ApplyPrefix(GetTouchScreenType(), sbcName.constData()).mName,
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::SWITCH_BACKED);
    mUSBListDriver = new cListboxControlDriverWrapper(w.mUSB.mList, ApplyPrefix(GetTouchScreenType(), usbName.constData()).mName,
                                                      GetExternalControllerManager(),
                                                      cListboxControlDriverWrapper::SWITCH_BACKED);
}

void cShowManagerForm::CreateSetupMenuPopup()
{
    const QColor colour = QColor(0, 0, 255, 190).darker(200);
    mOptionsMenu = new cFormContextMenu(Scaled(0, 0, 280, 220).size(), this, tr("Show Recall Options"), Qt::Vertical,
                                        colour, false);
    mOptionsMenu->SetMenuPanelTitle(tr("Show Manager Options"));
    mOptionsMenu->mHelpTag = QStringLiteral("ShowRecallSetup");
    mOptionsMenu->SetPermission(kShowManagerPermission);
    SetContextMenu(mOptionsMenu);

    mPartialRecallSwitch = new cSwitchWidget();
    mPartialRecallSwitch->setObjectName(QStringLiteral("mPartialRecallSwitch"));
    mPartialRecallSwitch->setFixedSize(Scaled(0, 0, 55, 30).size());
    SetSwitchStyleAndFonts(mPartialRecallSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mPartialRecallSwitch->SetState(mClient != nullptr && mClient->IsPartialRecallOn() ? 1 : 0);
    auto* labelled = new cLabeledComponent(tr("Allow surface only recall"), cTouchScreenFontManager::Instance()->White9(),
                                           mPartialRecallSwitch, mOptionsMenu->mMenuPanel);
    labelled->setObjectName(QStringLiteral("mPartialRecallLabel"));
    labelled->setGeometry(Scaled(50, 85, 180, 80));
}

void cShowManagerForm::ConnectSignals()
{
    if (mClient != nullptr) {
        cShowManagerClient* client = mClient;
        const Qt::ConnectionType queued = Qt::QueuedConnection;
        connect(client, &cShowManagerClient::ShowsChanged, this, &cShowManagerForm::ShowsChanged, queued);
        connect(client, &cShowManagerClient::ShowArchiveResultRecieved, this, &cShowManagerForm::ArchiveRequestResponse,
                queued);
        connect(client, &cShowManagerClient::ShowArchived, this, &cShowManagerForm::ArchiveComplete, queued);
        connect(client, &cShowManagerClient::ShowRecallResultRecieved, this, &cShowManagerForm::RecallRequestResponse,
                queued);
        connect(client, &cShowManagerClient::ShowRecallComplete, this, &cShowManagerForm::RecallComplete, queued);
        connect(client, &cShowManagerClient::ShowDeleteResultRecieved, this, &cShowManagerForm::DeleteComplete, queued);
        connect(client, &cShowManagerClient::ShowRenameResultRecieved, this, &cShowManagerForm::ReNameComplete, queued);
        connect(client, &cShowManagerClient::ShowCopyResultRecieved, this, &cShowManagerForm::CopyComplete, queued);
        connect(client, &cShowManagerClient::QueryShowSpaceResponseReceived, this,
                &cShowManagerForm::ShowSpaceAvailable, queued);
    }
    if (mUSBManager != nullptr)
        connect(mUSBManager.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this,
                &cShowManagerForm::USBHotplugChanged);
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (cSceneManagerIntermediateClient* scenes = holder != nullptr ? holder->GetSceneManagerIntermediateClient() : nullptr) {
        connect(scenes, &cSceneManagerIntermediateClient::AutoUpdateStatusChangedSignal, this,
                &cShowManagerForm::SceneAutoUpdateStatusChangedSlot);
        connect(scenes, &cSceneManagerIntermediateClient::PreviewModeStatusChangedSignal, this,
                &cShowManagerForm::ScenePreviewModeStatusChangedSlot);
    }
    sWidgets& w = *mWidgets;
    for (sWidgets::sListPanel* panel : {&w.mSBC, &w.mUSB}) {
        connect(panel->mRecallButton, &cSwitchWidget::Released, this, &cShowManagerForm::RecallButtonClicked);
        connect(panel->mUpdateButton, &cSwitchWidget::Released, this, &cShowManagerForm::UpdateButtonClicked);
        connect(panel->mInfoButton, &cSwitchWidget::Released, this, &cShowManagerForm::InfoButtonClicked);
        connect(panel->mDeleteButton, &cSwitchWidget::Released, this, &cShowManagerForm::DeleteButtonClicked);
        connect(panel->mRenameButton, &cSwitchWidget::Released, this, &cShowManagerForm::ReNameButtonClicked);
        connect(panel->mList, &cListboxWidget::SelectedItemChanged, this, &cShowManagerForm::ShowListSelectedItemChanged);
    }
    connect(w.mArchiveNewShowButton, &cSwitchWidget::Released, this, &cShowManagerForm::ArchiveButtonClicked);
    connect(w.mCopyToSBCButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(w.mCopyToUSBButton, &cSwitchWidget::Released, this, &cShowManagerForm::CopyButtonClicked);
    connect(mPartialRecallSwitch.data(), &cSwitchWidget::Released, this,
            &cShowManagerForm::PartialRecallShowButtonClicked);
}

// Lists

void cShowManagerForm::RefreshFactoryShowList()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_FACTORY);
    cQRVListboxWidget* list = mWidgets->mSBC.mList;
    list->RemoveAllItems();
    qDeleteAll(mFactoryShowItems);
    mFactoryShowItems.clear();
    for (const sShowKey& key : keys) {
        auto* row = new cShowListWidgetPainter(key);
        mFactoryShowItems.append(row);
        list->AddItemLater(row);
    }
    for (cShowListWidgetPainter* row : mUserShowItems)
        list->AddItemLater(row);
    list->UpdateList();
    ShowListSelectedItemChanged();
}

void cShowManagerForm::RefreshLocalShowLists()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_USER);
    cQRVListboxWidget* list = mWidgets->mSBC.mList;
    list->RemoveAllItems();
    qDeleteAll(mUserShowItems);
    mUserShowItems.clear();
    for (cShowListWidgetPainter* row : mFactoryShowItems)
        list->AddItemLater(row);
    for (const sShowKey& key : keys) {
        auto* row = new cShowListWidgetPainter(key);
        mUserShowItems.append(row);
        list->AddItemLater(row);
    }
    list->UpdateList();
    ShowListSelectedItemChanged();
}

void cShowManagerForm::RefreshUSBShowLists()
{
    QList<sShowKey> keys;
    if (mClient != nullptr)
        mClient->GetShows(keys, SHOW_LOCATION_USB);
    cQRVListboxWidget* list = mWidgets->mUSB.mList;
    list->RemoveAllItems();
    qDeleteAll(mUSBShowItems);
    mUSBShowItems.clear();
    for (const sShowKey& key : keys)
        mUSBShowItems.append(new cShowListWidgetPainter(key));
    if (mUSBManager != nullptr && mUSBManager->IsUSBPresent()) {
        for (cShowListWidgetPainter* row : mUSBShowItems)
            list->AddItemLater(row);
        list->UpdateList();
        TitlePanel(mWidgets->mUSB.mPanel, tr("USB Shows"));
    } else {
        list->UpdateList();
        TitlePanel(mWidgets->mUSB.mPanel, tr("USB - Unplugged"));
    }
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ShowsChanged(eShowLocation ShowLocation)
{
    switch (ShowLocation) {
    case SHOW_LOCATION_FACTORY:
        RefreshFactoryShowList();
        break;
    case SHOW_LOCATION_USER:
        RefreshLocalShowLists();
        break;
    case SHOW_LOCATION_USB:
        RefreshUSBShowLists();
        break;
    case SHOW_LOCATION_INTERNAL:
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled Show Location: %d", int(ShowLocation));
        break;
    }
}

void cShowManagerForm::USBHotplugChanged(bool USBPresent)
{
    RefreshUSBShowLists();
    mWidgets->mCopyToSBCButton->setEnabled(USBPresent);
    mWidgets->mCopyToUSBButton->setEnabled(USBPresent);
    ShowListSelectedItemChanged();
}

sShowKey cShowManagerForm::SelectedShow(const sWidgets::sListPanel& panel)
{
    const int index = panel.mList->GetSelectedIndex();
    if (!panel.mList->IndexIsInBounds(index))
        return sShowKey();
    auto* row = qobject_cast<cShowListWidgetPainter*>(panel.mList->ItemAt(index));
    return row != nullptr ? row->Key() : sShowKey();
}

void cShowManagerForm::ShowListSelectedItemChanged()
{
    const sShowKey console = SelectedShow(mWidgets->mSBC);
    EnableSBCButtons(console.IsValid());
    if (console.IsValid() && console.mLocation == SHOW_LOCATION_FACTORY) {
        const sWidgets::sListPanel& panel = mWidgets->mSBC;
        for (cSwitchWidget* button : {panel.mDeleteButton, panel.mRenameButton, panel.mUpdateButton})
            button->setEnabled(false);
        for (cImageWidget* icon : {panel.mDeleteIcon, panel.mRenameIcon, panel.mUpdateIcon})
            icon->setVisible(false);
    }
    EnableUSBButtons(SelectedShow(mWidgets->mUSB).IsValid());
}

namespace {

void EnablePanel(const cShowManagerForm::sWidgets::sListPanel& panel, bool enable, bool recallAllowed)
{
    for (cSwitchWidget* button : {panel.mDeleteButton, panel.mRenameButton, panel.mInfoButton, panel.mUpdateButton})
        button->setEnabled(enable);
    panel.mRecallButton->setEnabled(enable && recallAllowed);
    for (cImageWidget* icon : {panel.mRecallIcon, panel.mDeleteIcon, panel.mUpdateIcon, panel.mRenameIcon, panel.mInfoIcon})
        icon->setVisible(enable);
}

} // namespace

void cShowManagerForm::EnableSBCButtons(bool enable)
{
    EnablePanel(mWidgets->mSBC, enable, !mSceneAutoUpdateActive && !mScenePreviewModeActive);
}

void cShowManagerForm::EnableUSBButtons(bool enable)
{
    EnablePanel(mWidgets->mUSB, enable, !mSceneAutoUpdateActive && !mScenePreviewModeActive);
}

bool cShowManagerForm::IsShowUnique(const sShowKey& key) const
{
    if (mClient == nullptr)
        return true;
    QList<sShowKey> keys;
    mClient->GetShows(keys, key.mLocation);
    return !keys.contains(key);
}

void cShowManagerForm::SceneAutoUpdateStatusChangedSlot(bool Active)
{
    mSceneAutoUpdateActive = Active;
    ShowListSelectedItemChanged();
}

void cShowManagerForm::ScenePreviewModeStatusChangedSlot(bool Active)
{
    mScenePreviewModeActive = Active;
    ShowListSelectedItemChanged();
}

void cShowManagerForm::PartialRecallShowButtonClicked()
{
    if (sender() != mPartialRecallSwitch || mPartialRecallSwitch == nullptr)
        return;
    if (mClient != nullptr)
        mClient->UpdatePartialRecallEnabled(mPartialRecallSwitch->GetIsOn());
}

const cShowManagerForm::sWidgets::sListPanel* cShowManagerForm::PanelOfSender() const
{
    const QObject* source = sender();
    for (const sWidgets::sListPanel* panel : {&mWidgets->mSBC, &mWidgets->mUSB}) {
        const QObject* widgets[] = {panel->mList, panel->mRecallButton, panel->mUpdateButton, panel->mInfoButton,
                                    panel->mDeleteButton, panel->mRenameButton};
        if (std::find(std::begin(widgets), std::end(widgets), source) != std::end(widgets))
            return panel;
    }
    if (source != nullptr && source == mSBCRenameKeyboard)
        return &mWidgets->mSBC;
    if (source != nullptr && source == mUSBRenameKeyboard)
        return &mWidgets->mUSB;
    return nullptr;
}

const cShowManagerForm::sWidgets::sListPanel* cShowManagerForm::SenderSelection(sShowKey& key, bool factoryShows) const
{
    const sWidgets::sListPanel* panel = PanelOfSender();
    if (panel == nullptr)
        return nullptr;
    key = SelectedShow(*panel);
    if (!key.IsValid() || (!factoryShows && key.mLocation == SHOW_LOCATION_FACTORY))
        return nullptr;
    return panel;
}

cFormContextMenu* cShowManagerForm::GetOptionsMenu() const
{
    return mOptionsMenu;
}

cSwitchWidget* cShowManagerForm::GetPartialRecallSwitch() const
{
    return mPartialRecallSwitch;
}

cKeyboardForm* cShowManagerForm::GetArchiveKeyboard() const
{
    return mArchiveKeyboard;
}

cKeyboardForm* cShowManagerForm::GetSBCRenameKeyboard() const
{
    return mSBCRenameKeyboard;
}

cKeyboardForm* cShowManagerForm::GetUSBRenameKeyboard() const
{
    return mUSBRenameKeyboard;
}

cListboxControlDriverWrapper* cShowManagerForm::GetSBCListDriver() const
{
    return mSBCListDriver;
}

cListboxControlDriverWrapper* cShowManagerForm::GetUSBListDriver() const
{
    return mUSBListDriver;
}

cPermissionBlockingWidget* cShowManagerForm::GetPermissionBlocker() const
{
    return mPermissionBlocker;
}

void cShowManagerForm::SetUSBHotPlugFileManager(cUSBHotPlugFileManager* manager)
{
    if (mUSBManager != nullptr)
        disconnect(mUSBManager.data(), &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowManagerForm::USBHotplugChanged);
    mUSBManager = manager;
    if (manager != nullptr)
        connect(manager, &cUSBHotPlugFileManager::USBHotplugChanged, this, &cShowManagerForm::USBHotplugChanged);
    USBHotplugChanged(manager != nullptr && manager->IsUSBPresent());
}

#include "moc_ShowManagerForm.cpp"
