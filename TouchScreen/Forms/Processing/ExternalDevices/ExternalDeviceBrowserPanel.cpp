#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceListItem.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"

#include <QCoreApplication>

namespace {
struct sSelection
{
    const char* mLabel;
    int mLocation;  // -1: none
    const sRepresentedData& (cSocketManager::*mTable)(bool) const;
    bool mPlainNumbers;
};

// The socket kinds a receiver channel can feed, in selector order.
const sSelection kSelections[cExternalDeviceBrowserPanel::kNumberOfSelections] = {
    {"Unassigned", -1, nullptr, false},
    {"Korvo Sockets", cSocket::LOC_KORVO_LOCAL, &cSocketManager::GetKorvoInputSocketsRepresentedData, false},
    {"Surface Sockets", cSocket::LOC_SURFACE_LOCAL, &cSocketManager::GetSurfaceInputSocketsRepresentedData, false},
    {"Surface Linx 5/6", cSocket::LOC_SURFACE_Q_SNAKE, &cSocketManager::GetSurfaceQSnakeInputSocketsRepresentedData,
     true},
    {"Surface I/O Port 4", cSocket::LOC_SURFACE_IO_PORT_A,
     &cSocketManager::GetSurfaceIOPortAInputSocketsRepresentedData, true},
    {"Surface I/O Port 5", cSocket::LOC_SURFACE_IO_PORT_B,
     &cSocketManager::GetSurfaceIOPortBInputSocketsRepresentedData, true},
    {"Korvo Linx 1/2", cSocket::LOC_KORVO_Q_SNAKE_12, &cSocketManager::GetKorvoQSnake12InputSocketsRepresentedData,
     true},
    {"Korvo Linx 3/4", cSocket::LOC_KORVO_Q_SNAKE_34, &cSocketManager::GetKorvoQSnake34InputSocketsRepresentedData,
     true},
    {"Korvo I/O Port 1", cSocket::LOC_KORVO_IO_PORT_A, &cSocketManager::GetKorvoIOPortAInputSocketsRepresentedData,
     true},
    {"Korvo I/O Port 2", cSocket::LOC_KORVO_IO_PORT_B, &cSocketManager::GetKorvoIOPortBInputSocketsRepresentedData,
     true},
    {"Korvo I/O Port 3", cSocket::LOC_KORVO_IO_PORT_C, &cSocketManager::GetKorvoIOPortCInputSocketsRepresentedData,
     true},
    {"Main Velox", cSocket::LOC_KORVO_VLX_MAIN, &cSocketManager::GetKorvoMainVLXInputSocketsRepresentedData, false},
};

int SelectionOfLocation(int location)
{
    for (int index = 1; index < cExternalDeviceBrowserPanel::kNumberOfSelections; ++index)
        if (kSelections[index].mLocation == location)
            return index;
    return 0;
}

const sButtonDetail* YesNoButtons()
{
    static const sButtonDetail buttons[3] = {{QStringLiteral("Yes"), POPUP_RESULT_POSITIVE, 0, "MOMENTARY_GREEN"},
                                             {QStringLiteral("No"), POPUP_RESULT_NEGATIVE, 0, "MOMENTARY_RED"},
                                             BUTTON_END_MARKER};
    return buttons;
}

cSocketProxyManager* Proxies()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}
}

cExternalDeviceBrowserPanel::cExternalDeviceBrowserPanel(cFormBase* form, bool freeMode)
    : mForm(form), mFreeMode(freeMode)
{
    setObjectName(QStringLiteral("ExternalDeviceBrowserPanel"));
    setAttribute(Qt::WA_AcceptTouchEvents);
    BuildLayout();
    MakeDrivers();

    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    connect(mApply, &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::ApplyPressed);
    connect(mCancel, &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::CancelPressed);
    connect(mSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cExternalDeviceBrowserPanel::SelectedItemChanged);
    connect(mSocketDriver.data(), &cUserControlDataRepresenter::SelectedDataChanged, this,
            &cExternalDeviceBrowserPanel::SocketNumberChanged);
    // A burst of changes ends in one test, two passes of the event loop later.
    connect(this, &cExternalDeviceBrowserPanel::DelayTestForDirtyStatus, this,
            &cExternalDeviceBrowserPanel::NowTestForDirtyStatus, Qt::QueuedConnection);
    connect(this, &cExternalDeviceBrowserPanel::NowTestForDirtyStatus, this,
            &cExternalDeviceBrowserPanel::TestForDirtyStatus, Qt::QueuedConnection);
    if (devices != nullptr) {
        connect(devices, &cUIExternalDeviceManager::DeviceCapacityUpdated, mCapacity, &QWidget::setVisible);
        mCapacity->setVisible(devices->GetDeviceCapacityExceeded());
    } else {
        mCapacity->hide();
    }

    for (int device = 0; device < cUIExternalDeviceManager::kNumberOfDevices; ++device) {
        cUIExternalDevice* mirror = devices != nullptr ? devices->GetExternalDevice(UBYTE(device)) : nullptr;
        for (int channel = 0; channel < cUIExternalDevice::kNumberOfChannels; ++channel)
            mRows[device * 4 + channel] = new cExternalDeviceListItem(UBYTE(device), UBYTE(channel), mirror);
        connect(mRows[device * 4], &cExternalDeviceListItem::NodeNameUpdated, this,
                &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
        if (mirror != nullptr)
            connect(mirror, &cUIExternalDevice::ChannelValidityChanged, this,
                    &cExternalDeviceBrowserPanel::RebuildDeviceChannelList);
    }
    RebuildDeviceChannelList();

    if (cSocketProxyManager* proxies = Proxies()) {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cExternalDeviceBrowserPanel::TopologyChanged);
        TopologyChanged(proxies->GetVeloxConnection());
    }
    mSourceSelect->setEnabled(mFreeMode);
    if (!mFreeMode)
        mSocketField->SetMouseControlSuspended(true);
    if (devices != nullptr) {
        connect(devices, &cUIExternalDeviceManager::ShureSystemActiveUpdated, this, &QWidget::setVisible);
        setVisible(devices->GetShureSystemActive());
    } else {
        hide();
    }
}

cExternalDeviceBrowserPanel::~cExternalDeviceBrowserPanel()
{
    // The drivers go first, under the messages-poll lock, while their widgets still stand.
    {
        cMessagesPollLocker locker;
        delete mListDriver.data();
        delete mSelectDriver.data();
        delete mSocketDriver.data();
    }
    mList->RemoveAllItems();
    for (cExternalDeviceListItem*& row : mRows) {
        delete row;
        row = nullptr;
    }
}

void cExternalDeviceBrowserPanel::BuildLayout()
{
    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    resize(770, 502);
    mMainPanel = new cStyledPanel(this);
    mMainPanel->setObjectName(QStringLiteral("MainStyledPanel"));
    mMainPanel->setGeometry(0, 0, 770, 502);

    mTitle = new cTextDisplay(QStringLiteral("External RF Device Channels"), base->mWhite14, mMainPanel);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(185, 0, 400, 40);
    mTitle->SetAlignment(Qt::AlignCenter);

    mHeader = new cTextDisplay(QStringLiteral("Node             Device         Channel               Assigned"
                                              "                              Status"),
                               base->mSilver10, mMainPanel);
    mHeader->setObjectName(QStringLiteral("AvailableDevicesLabel"));
    mHeader->setGeometry(70, 35, 710, 30);
    mHeader->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mList = new cQRVListboxWidget(mForm != nullptr ? mForm->GetControlFlags() : QFlags<cControlData::ControlFlags>(),
                                  mMainPanel);
    mList->setObjectName(QStringLiteral("AvailableDevicesList"));
    mList->setGeometry(35, 65, 700, 270);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mList);

    mCapacity = new cTextDisplay(QStringLiteral("Device capacity exceeded!    Try pressing \"Unassign All Offline\" "
                                                "to make room"),
                                 base->mSilver10, mMainPanel);
    mCapacity->setObjectName(QStringLiteral("AvailableDevicesLabel"));
    mCapacity->setGeometry(35, 340, 700, 15);

    mSelectPanel = new cStyledPanel(this);
    mSelectPanel->setObjectName(QStringLiteral("SourceSelectPanel"));
    mSelectPanel->setGeometry(35, 360, 484, 130);
    mSelectPanel->SetStyle(QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    SetSelectPanelTitle(tr("Associate Device Channel With Socket", "Processing control"));

    mSourceSelect = new cListSelectionWidget(mForm != nullptr ? static_cast<const cControlData&>(*mForm)
                                                              : cControlData(),
                                             mSelectPanel);
    mSourceSelect->setObjectName(QStringLiteral("SourceSelectWidget"));
    mSourceSelect->setGeometry(10, 65, 200, 35);
    cQRVListboxWidget::ApplyTouchScreenFontStyles(*mSourceSelect->GetListbox());
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    mSourceSelect->Init(mForm, mForm, fonts->White10(), listStyles->Selected, listStyles->Normal, listStyles->Touched,
                        listStyles->Inactive);
    mSourceSelect->SetPopupHelpTag(QStringLiteral("SocketTypeSelect"));
    for (const sSelection& selection : kSelections)
        mSourceSelect->AddItem(QCoreApplication::translate("cUICommonTr", selection.mLabel, "Audio source/destination"));

    mSocketLabel = new cTextDisplay(tr("Socket"), base->mSilver10, mSelectPanel);
    mSocketLabel->setObjectName(QStringLiteral("SocketLabel"));
    mSocketLabel->setGeometry(190, 45, 160, 15);
    mSocketLabel->hide();

    mSocketField = new cValueWidget(mFreeMode ? fonts->White10() : base->mWhite12, QSize(80, 40),
                                    mForm != nullptr ? mForm->GetControlFlags() : QFlags<cControlData::ControlFlags>(),
                                    cValueWidget::DISPLAY_STYLE_PLAIN, mSelectPanel);
    mSocketField->setObjectName(QStringLiteral("SocketField"));
    mSocketField->setGeometry(230, 65, 80, 40);
    mSocketField->hide();

    mSocketStatus = new cSocketStatusWidget(mSelectPanel);
    mSocketStatus->setGeometry(313, 65, 40, 40);

    mCancel = new cSwitchWidget(mSelectPanel);
    mCancel->setObjectName(QStringLiteral("CancelButton"));
    mCancel->setGeometry(355, 85, 100, 30);
    SetSwitchStyleAndFonts(mCancel, QStringLiteral("MOMENTARY_RED"));
    mCancel->SetLabelText(tr("Cancel", "Button label"));
    mCancel->setVisible(mFreeMode);

    mApply = new cSwitchWidget(mSelectPanel);
    mApply->setObjectName(QStringLiteral("ApplyButton"));
    mApply->setGeometry(mFreeMode ? QRect(355, 45, 100, 30) : QRect(355, 67, 100, 30));
    SetSwitchStyleAndFonts(mApply, QStringLiteral("MOMENTARY_GREEN"));
    mApply->SetLabelText(tr("Apply", "Button label"));
    mApply->setEnabled(false);
    mCancel->setEnabled(false);

    connect(AddBulkButton("ButtonClearOffline", QStringLiteral("Clear Offline Devices"), "MOMENTARY_GREEN", 360),
            &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::ClearOfflineButtonPressed);
    connect(AddBulkButton("ButtonUnassignAllOffline", QStringLiteral("Unassign All Offline"), "MOMENTARY_YELLOW", 410),
            &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::UnassignAllOfflineButtonPressed);
    connect(AddBulkButton("ButtonUnassignAll", QStringLiteral("Unassign All"), "MOMENTARY_RED", 460),
            &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::UnassignAllButtonPressed);
    connect(AddBulkButton("ButtonDisableShureSystem", QStringLiteral("Disable Shure Detection"), "MOMENTARY_RED", 5,
                          555, 200),
            &cSwitchWidget::Released, this, &cExternalDeviceBrowserPanel::DisableShureSystemButtonPressed);
}

cSwitchWidget* cExternalDeviceBrowserPanel::AddBulkButton(const char* name, const QString& label, const char* style,
                                                          int y, int x, int width)
{
    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();
    auto* button = new cSwitchWidget(mMainPanel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, width, 30);
    button->SetStyle(QLatin1String(style));
    button->SetFonts(base->mWhite10, base->mWhite10);
    button->SetLabelText(label);
    return button;
}

void cExternalDeviceBrowserPanel::MakeDrivers()
{
    const cControlData context = mForm != nullptr ? static_cast<const cControlData&>(*mForm) : cControlData();
    const eTouchScreenType screen = context.GetTouchScreenType();
    cExternalControllerManagerBase* controller = context.GetExternalControllerManager();
    const char* listName = mFreeMode ? "Free External Devices List" : "External Devices List";
    const char* socketName =
        mFreeMode ? "Free External Devices Browse Socket Driver" : "External Devices Browse Socket Driver";
    const char* selectName =
        mFreeMode ? "Free External Devices Browse Source Select" : "External Devices Browse Source Select";
    cMessagesPollLocker locker;
    mListDriver = new cListboxControlDriverWrapper(mList, cControlData::ApplyPrefix(screen, listName).mName, controller,
                                                   cListboxControlDriverWrapper::DELTA_BACKED);
    mSocketDriver = new cUserControlDataRepresenter(
        mSocketField, cControlData::ApplyPrefix(screen, socketName).mName, cProjectUIUtility::GetDefaultRepresentedData(),
        mFreeMode ? controller : nullptr, mSocketField->ContinuousControllerType(), false);
    mSelectDriver = new cListboxControlDriverWrapper(
        mSourceSelect->GetListbox(), cControlData::ApplyPrefix(screen, selectName).mName,
        mFreeMode ? controller : nullptr, cListboxControlDriverWrapper::SWITCH_BACKED);
    mSourceSelect->SetCurrentIndex(0);
}

void cExternalDeviceBrowserPanel::SetSelectPanelTitle(const QString& title)
{
    const UBYTE height = UBYTE(32 * cScreenScaling::GetScalingFactor());
    mSelectPanel->SetTitle(title, height, Qt::Horizontal, Qt::AlignHCenter);
}

cUserControlDataRepresenter* cExternalDeviceBrowserPanel::SocketDriver() const
{
    return mSocketDriver.data();
}

cExternalDeviceListItem* cExternalDeviceBrowserPanel::Row(int device, int channel) const
{
    if (device < 0 || device >= cUIExternalDeviceManager::kNumberOfDevices || channel < 0 ||
        channel >= cUIExternalDevice::kNumberOfChannels)
        return nullptr;
    return mRows[device * 4 + channel];
}

void cExternalDeviceBrowserPanel::RebuildDeviceChannelList()
{
    if (mCurrentRow != nullptr)
        disconnect(mCurrentRow, &cExternalDeviceListItem::DataUpdated, this,
                   &cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice);
    mCurrentRow = nullptr;
    mMoveDevice = mMoveChannel = kNone;
    mCurrentDevice = mCurrentChannel = kNone;

    disconnect(mList, &cListboxWidget::SelectedItemChanged, this, &cExternalDeviceBrowserPanel::CancelPressed);
    mList->RemoveAllItems();
    int number = 1;
    for (int device = 0; device < cUIExternalDeviceManager::kNumberOfDevices; ++device) {
        if (!mRows[device * 4]->IsNodeNameSet())
            continue;
        for (int channel = 0; channel < cUIExternalDevice::kNumberOfChannels; ++channel) {
            cExternalDeviceListItem* row = mRows[device * 4 + channel];
            if (!row->IsChannelValid())
                continue;
            row->SetListIndex(number++);
            mList->AddItemLater(row);
        }
    }
    mList->UpdateList();
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cExternalDeviceBrowserPanel::CancelPressed);
    SetSelectionToCurrentDevice();
}

void cExternalDeviceBrowserPanel::SetSelectionToCurrentDevice()
{
    auto* selected = qobject_cast<cExternalDeviceListItem*>(mList->GetSelectedItem());
    if (selected != mCurrentRow) {
        if (mCurrentRow != nullptr)
            disconnect(mCurrentRow, &cExternalDeviceListItem::DataUpdated, this,
                       &cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice);
        mCurrentRow = selected;
        if (mCurrentRow != nullptr)
            connect(mCurrentRow, &cExternalDeviceListItem::DataUpdated, this,
                    &cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice);
    }
    UpdateInfoToCurrentDevice();
}

void cExternalDeviceBrowserPanel::UpdateInfoToCurrentDevice()
{
    const bool wasSuspended = mSuspended;
    mSuspended = true;
    if (mCurrentRow != nullptr) {
        mCurrentDevice = mCurrentRow->DeviceIndex();
        mCurrentChannel = mCurrentRow->ChannelIndex();
        SetSelectPanelTitle(mCurrentRow->DeviceName().isEmpty()
                                ? QStringLiteral("Associate Device Channel with Socket")
                                : QStringLiteral("Associate %1 Rx%2:%3 with Socket")
                                      .arg(mCurrentRow->DeviceName())
                                      .arg(mCurrentChannel + 1)
                                      .arg(mCurrentRow->ChannelText().mid(mCurrentRow->ChannelText().indexOf(':') + 1)));
        if (mFreeMode)
            CalculateSocketInfo(mCurrentRow->AudioSource());
    } else {
        mCurrentDevice = mCurrentChannel = kNone;
        SetSelectPanelTitle(QStringLiteral("Associate Device Channel with Socket"));
        if (mFreeMode)
            CalculateSocketInfo(sAudioSource());
    }
    if (mFreeMode) {
        mSourceSelect->SetCurrentIndex(mSourceSelectIndex);
        SelectedItemChanged();
        mSocketDriver->SetSelectedData(UWORD(mSocketIndex < 0 ? 0 : mSocketIndex));
    }
    RequestDirtyTest(wasSuspended);
}

void cExternalDeviceBrowserPanel::RequestDirtyTest(bool wasSuspended)
{
    if (wasSuspended)
        return;
    mSuspended = false;
    mTestPending = true;
    Q_EMIT DelayTestForDirtyStatus();
}

void cExternalDeviceBrowserPanel::ForceToSocketInfo(const sAudioSource& source)
{
    const bool wasSuspended = mSuspended;
    mSuspended = true;
    CalculateSocketInfo(source);
    mSourceSelect->SetCurrentIndex(mSourceSelectIndex);
    SelectedItemChanged();
    mSocketDriver->SetSelectedData(UWORD(mSocketIndex < 0 ? 0 : mSocketIndex));
    SocketNumberChanged();
    RequestDirtyTest(wasSuspended);
}

bool cExternalDeviceBrowserPanel::SuspendTestForDirtyStatus()
{
    const bool was = mSuspended;
    mSuspended = true;
    return !was;
}

void cExternalDeviceBrowserPanel::PerformTestForDirtyStatus(bool perform)
{
    if (!perform)
        return;
    mSuspended = false;
    mTestPending = true;
    Q_EMIT DelayTestForDirtyStatus();
}

bool cExternalDeviceBrowserPanel::CalculateDirtyStatus() const
{
    const auto* selected = qobject_cast<cExternalDeviceListItem*>(mList->GetSelectedItem());
    return selected != nullptr && !(selected->AudioSource() == GetSelectedAudioSource());
}

void cExternalDeviceBrowserPanel::CalculateSocketInfo(const sAudioSource& source)
{
    mSourceSelectIndex = 0;
    mSocketIndex = 0;
    if (source.mSourceType == SOURCE_MUTED_CHANNEL)
        return;
    cAudioSendReceivePointManager* points = cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
    cAudioSendPoint* point = points != nullptr ? points->GetSendPoint(source) : nullptr;
    cSocketProxyManager* proxies = Proxies();
    if (point == nullptr || point->GetParent() == nullptr || point->GetParentType() != AUDIO_POINT_PARENT_SOCKET ||
        proxies == nullptr)
        return;
    cSocketProxy* proxy = proxies->GetProxy(point->GetParent());
    if (proxy == nullptr)
        return;
    const int location = proxy->GetProxyKey().mLocation;
    if (location < 0 || location >= cSocket::NUMBER_OF_SOCKET_LOCATIONS) {
        DebugErrTrace(TRACE_HERE, "Unhandled Socket Type");
        mSocketIndex = -1;
        return;
    }
    mSourceSelectIndex = SelectionOfLocation(location);
    if (mSourceSelectIndex == 0)
        return;
    mSocketIndex = -1;
    const std::vector<cSocketProxy*> sockets = GetInputSocketsBySourceSelectIndex(UBYTE(mSourceSelectIndex));
    for (size_t i = 0; i < sockets.size(); ++i)
        if (sockets[i] == proxy)
            mSocketIndex = int(i);
}

int cExternalDeviceBrowserPanel::CurrentSelection() const
{
    return mSourceSelect->CurrentIndex();
}

sAudioSource cExternalDeviceBrowserPanel::GetSelectedAudioSource() const
{
    const int selection = CurrentSelection();
    if (selection >= kNumberOfSelections) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", selection);
        return sAudioSource();
    }
    if (selection < 1)
        return sAudioSource();
    const int socket = mSocketDriver->GetIndex();
    if (socket < 0 || socket >= int(mSockets.size()) || mSockets[size_t(socket)] == nullptr)
        return sAudioSource();
    cSocket* real = mSockets[size_t(socket)]->GetMappedSocket();
    cAudioSendPoint* point = real != nullptr ? real->GetSendPoint() : nullptr;
    return point != nullptr ? point->GetAudioSource() : sAudioSource();
}

std::vector<cSocketProxy*> cExternalDeviceBrowserPanel::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    std::vector<cSocketProxy*> sockets;
    if (index < 1 || index >= kNumberOfSelections) {
        if (index != 0)
            DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index");
        return sockets;
    }
    cSocketProxyManager* proxies = Proxies();
    const cSocketProxyList* list =
        proxies != nullptr ? proxies->GetInputSockets(cSocket::eSocketLocation(kSelections[index].mLocation)) : nullptr;
    if (list != nullptr)
        for (const auto& proxy : *list)
            sockets.push_back(proxy.get());
    return sockets;
}

const sRepresentedData* cExternalDeviceBrowserPanel::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    if (sockets == nullptr)
        return cProjectUIUtility::GetDefaultRepresentedData();
    if (index < 1 || index >= kNumberOfSelections) {
        DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index");
        return &sockets->GetDefaultRepresentedData(false);
    }
    return &(sockets->*kSelections[index].mTable)(false);
}

QList<UBYTE> cExternalDeviceBrowserPanel::GetDisabledSelections(eVeloxConnection topology)
{
    switch (int(topology)) {
    case 0:
    case 1: return {11};
    case 2: return {8, 4, 5, 11};
    case 3: return {9, 4, 5, 11};
    case 4: return {10, 4, 5, 11};
    default: return {};
    }
}

void cExternalDeviceBrowserPanel::SelectedItemChanged()
{
    const bool wasSuspended = mSuspended;
    mSuspended = true;
    mSocketStatus->SetSocket(nullptr);
    const int selection = CurrentSelection();
    if (selection >= 1 && selection < kNumberOfSelections) {
        mSocketLabel->show();
        mSocketField->show();
        mSockets = GetInputSocketsBySourceSelectIndex(UBYTE(selection));
        if (kSelections[selection].mPlainNumbers) {
            mSocketLabel->SetText(tr("Socket"));
            mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
            mSocketDriver->SetMinMaxDataAndValue(0, UWORD(mSockets.empty() ? 0 : mSockets.size() - 1), 0);
        } else {
            mSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(selection)));
        }
    } else if (selection == 0) {
        mSocketLabel->hide();
        mSocketField->hide();
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData());
    } else if (selection > 0) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", selection);
    }
    RequestDirtyTest(wasSuspended);
}

void cExternalDeviceBrowserPanel::SocketNumberChanged()
{
    const bool wasSuspended = mSuspended;
    mSuspended = true;
    const int selection = CurrentSelection();
    if (selection >= 1 && selection < kNumberOfSelections) {
        const int socket = mSocketDriver->GetIndex();
        mSocketStatus->SetSocket(socket >= 0 && socket < int(mSockets.size()) ? mSockets[size_t(socket)] : nullptr);
    } else {
        mSocketStatus->SetSocket(nullptr);
        if (selection >= kNumberOfSelections)
            DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", selection);
    }
    RequestDirtyTest(wasSuspended);
}

void cExternalDeviceBrowserPanel::TestForDirtyStatus()
{
    if (mSuspended || !mTestPending)
        return;
    mTestPending = false;
    const bool dirty = CalculateDirtyStatus();
    mApply->setEnabled(dirty);
    mCancel->setEnabled(dirty && mFreeMode);
}

void cExternalDeviceBrowserPanel::ApplyPressed()
{
    mSocketField->PublicRequestDisconnection();
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    if (devices == nullptr)
        return;
    const sAudioSource source = GetSelectedAudioSource();
    if (source.mSourceType == SOURCE_MUTED_CHANNEL) {
        CreateAssociation(mCurrentDevice, mCurrentChannel, source);
        return;
    }
    cUIExternalDevice* holder = nullptr;
    UBYTE device = kNone;
    UBYTE channel = kNone;
    const bool found = devices->FindExternalDevice(source, holder, device, channel) && channel != kNone;
    mMoveDevice = found ? device : kNone;
    mMoveChannel = found ? channel : kNone;
    if (found && device == mCurrentDevice && channel == mCurrentChannel)
        return;
    const bool ask = found || (!mFreeMode && mCurrentRow != nullptr &&
                               mCurrentRow->AudioSource().mSourceType != SOURCE_MUTED_CHANNEL);
    if (!ask) {
        CreateAssociation(mCurrentDevice, mCurrentChannel, source);
        return;
    }
    mMovePopup = AskYesNo(tr("Move Association?"), tr("This external device channel is already\nassociated with "
                                                      "another socket.\nMove to new socket?"));
}

void cExternalDeviceBrowserPanel::CreateAssociation(UBYTE device, UBYTE channel, const sAudioSource& source)
{
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    if (devices == nullptr || device >= cUIExternalDeviceManager::kNumberOfDevices ||
        channel >= cUIExternalDevice::kNumberOfChannels)
        return;
    cUIExternalDevice* mirror = devices->GetExternalDevice(device);
    if (mirror == nullptr || mirror->AudioSource(channel) == source)
        return;
    devices->PostAudioSource(mirror->NodeName(), channel, source);
}

void cExternalDeviceBrowserPanel::CancelPressed()
{
    SetSelectionToCurrentDevice();
}

void cExternalDeviceBrowserPanel::ClearOfflineButtonPressed()
{
    if (cUIExternalDeviceManager* devices = ExternalDeviceManager())
        devices->PostClearAllOfflineAndUnconnectedDevices();
}

void cExternalDeviceBrowserPanel::UnassignAllOfflineButtonPressed()
{
    mUnassignOfflinePopup = AskYesNo(tr("Unassign All Offline"), tr("Unassign all associations between\nOffline "
                                                                    "external device channels and sockets?"));
}

void cExternalDeviceBrowserPanel::UnassignAllButtonPressed()
{
    mUnassignAllPopup = AskYesNo(tr("Unassign All"),
                                 tr("Unassign all associations between\nexternal device channels and sockets?"));
}

void cExternalDeviceBrowserPanel::DisableShureSystemButtonPressed()
{
    mDisablePopup = AskYesNo(tr("Disable Shure Device Detection"),
                             tr("Disable detection of Shure RF Devices.\nAll associations between external device "
                                "channels\nand sockets will be removed.\n\nNote, Korvo must be power-cycled\nto end "
                                "device detection."));
}

std::unique_ptr<cPopupMessage> cExternalDeviceBrowserPanel::AskYesNo(const QString& title, const QString& text)
{
    if (mForm == nullptr)
        return nullptr;
    auto popup = std::make_unique<cPopupMessage>(mForm, title, text, YesNoButtons(), POPUP_ICON_QUESTION, true, true,
                                                 this);
    popup->Display(UI_LAYER_13);
    return popup;
}

void cExternalDeviceBrowserPanel::PopupResult(cPopupMessage* Source, eMessageResult Result)
{
    if (Result != POPUP_RESULT_POSITIVE || Source == nullptr)
        return;
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    if (devices == nullptr)
        return;
    if (Source == mUnassignOfflinePopup.get()) {
        devices->PostUnassignAllUnconnectedDevices();
    } else if (Source == mUnassignAllPopup.get()) {
        devices->PostUnassignAllSources();
    } else if (Source == mDisablePopup.get()) {
        devices->PostSetSystemActive(false);
    } else if (Source == mMovePopup.get()) {
        // The socket leaves the other receiver channel before this one takes it: no socket is
        // ever held by two receiver channels.
        if (mMoveDevice != kNone && mMoveChannel != kNone) {
            CreateAssociation(mMoveDevice, mMoveChannel, sAudioSource());
            mMoveDevice = mMoveChannel = kNone;
        }
        if (mCurrentDevice != kNone && mCurrentChannel != kNone)
            CreateAssociation(mCurrentDevice, mCurrentChannel, GetSelectedAudioSource());
    }
}

void cExternalDeviceBrowserPanel::TopologyChanged(eVeloxConnection topology)
{
    const QList<UBYTE> disabled = GetDisabledSelections(topology);
    for (int index = 0; index < kNumberOfSelections; ++index)
        mSourceSelect->GetListbox()->SetItemIsActive(index, !disabled.contains(UBYTE(index)));
    SetSelectionToCurrentDevice();
}

#include "moc_ExternalDeviceBrowserPanel.cpp"
