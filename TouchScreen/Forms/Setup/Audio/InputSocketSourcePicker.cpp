#include "TouchScreen/Forms/Setup/Audio/InputSocketSourcePicker.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"

#include <QCoreApplication>

#include <cmath>

namespace {

constexpr UBYTE kRemoveLink = 255;
constexpr UWORD kPreampGainParameter = 0x1001;
constexpr UWORD kPhantomPowerParameter = 0x1003;
constexpr UWORD kPadParameter = 0x1004;
// +5 dB to +60 dB.
constexpr UWORD kGainLowest = 0x8500;
constexpr UWORD kGainHighest = 0xBC00;
// The gain reads 20 dB lower while the pad is in.
constexpr double kPadExponent = -5120;
constexpr const char* kPanelTitled = "TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER";
constexpr const char* kPanelPlain = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

const cKVCCFormat kGainFormat(cKVCCFormat::PADDED_GAIN_OFFSET_DB, cKVCCFormat::NO_DECIMAL_PLACES);

QString CommonText(const char* text, const char* disambiguation = nullptr)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

cAudioSendReceivePointManager* Points()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetAudioSendReceivePointManager() : nullptr;
}

cSocketProxyManager* Proxies()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
}

cUINameColourManager* Names()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetNameColourManager() : nullptr;
}

// A stereo main's right side is named by the pair's left side.
bool IsRightOfStereoMain(UWORD mainChannel)
{
    const sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    const UBYTE mix = mixer.GetNumberOfMixChannel(CST_MAIN, UBYTE(mainChannel));
    return mixer.IsMixChannelStereo(mix) && !mixer.IsMixChannelStereoLHS(mix);
}

// The locations of the socket items, by list index; -1 where the item is no socket location.
constexpr int kLocationOfIndex[cInputSocketSourcePicker::NUMBER_OF_SOURCE_SELECT_INDEXES] = {
    -1,
    cSocket::LOC_KORVO_LOCAL,
    cSocket::LOC_SURFACE_LOCAL,
    cSocket::LOC_SURFACE_Q_SNAKE,
    cSocket::LOC_SURFACE_IO_PORT_A,
    cSocket::LOC_SURFACE_IO_PORT_B,
    cSocket::LOC_SURFACE_USB,
    cSocket::LOC_KORVO_Q_SNAKE_12,
    cSocket::LOC_KORVO_Q_SNAKE_34,
    cSocket::LOC_KORVO_IO_PORT_A,
    cSocket::LOC_KORVO_IO_PORT_B,
    cSocket::LOC_KORVO_IO_PORT_C,
    -1,
    cSocket::LOC_KORVO_VLX_MAIN,
    -1, -1, -1, -1, -1, -1, -1,
};

constexpr const char* kIndexTexts[cInputSocketSourcePicker::NUMBER_OF_SOCKET_AND_FX_INDEXES] = {
    QT_TRANSLATE_NOOP("cUICommonTr", "Unassigned"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo Sockets"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Sockets"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface Linx 5/6"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Surface I/O Port 5"),
    QT_TRANSLATE_NOOP("cUICommonTr", "USB"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo Linx 1/2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo Linx 3/4"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo I/O Port 1"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo I/O Port 2"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Korvo I/O Port 3"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Rack FX"),
    QT_TRANSLATE_NOOP("cUICommonTr", "Main Velox"),
};

// The strip types of the bus items, from SSI_MONO_GROUP on.
constexpr eChannelStripType kBusStripTypes[] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX,   CST_STEREO_AUX,
                                                CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};

} // namespace

// --- Rules --------------------------------------------------------------------------------------

int cInputSocketSourcePicker::SourceSelectIndexOfLocation(int location)
{
    for (int index = 0; index < NUMBER_OF_SOURCE_SELECT_INDEXES; ++index) {
        if (kLocationOfIndex[index] == location && location >= 0)
            return index;
    }
    return kNoIndex;
}

int cInputSocketSourcePicker::LocationOfSourceSelectIndex(int index)
{
    if (index < 0 || index >= NUMBER_OF_SOURCE_SELECT_INDEXES)
        return kNoIndex;
    return kLocationOfIndex[index];
}

bool cInputSocketSourcePicker::IsSocketIndex(int index)
{
    return LocationOfSourceSelectIndex(index) != kNoIndex;
}

bool cInputSocketSourcePicker::IsBusIndex(int index)
{
    return index >= SSI_MONO_GROUP && index <= SSI_STEREO_MATRIX;
}

QList<UBYTE> cInputSocketSourcePicker::InactiveSourceSelectIndexes(eVeloxConnection topology)
{
    const QList<UBYTE> surfaceOnPort = {SSI_SURFACE_IO_PORT_4, SSI_SURFACE_IO_PORT_5, SSI_USB, SSI_MAIN_VELOX};
    switch (int(topology)) {
    case 0:
    case 1: return {SSI_MAIN_VELOX};
    case 2: return QList<UBYTE>{SSI_KORVO_IO_PORT_1} + surfaceOnPort;
    case 3: return QList<UBYTE>{SSI_KORVO_IO_PORT_2} + surfaceOnPort;
    case 4: return QList<UBYTE>{SSI_KORVO_IO_PORT_3} + surfaceOnPort;
    default: return {};
    }
}

sChannelStripKey cInputSocketSourcePicker::NameKeyOf(int index, int number, tIsRightOfStereoMain isRightOfStereoMain)
{
    if (index > SSI_STEREO_MATRIX) {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", index);
        return {};
    }
    if (!IsBusIndex(index) || number < 0)
        return {};
    const eChannelStripType type = kBusStripTypes[index - SSI_MONO_GROUP];
    int key = number;
    if (type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_MATRIX)
        key = number / 2;
    else if (type == CST_MAIN && isRightOfStereoMain != nullptr && number > 0 && isRightOfStereoMain(UWORD(number)))
        key = number - 1;
    return sChannelStripKey{type, UBYTE(key)};
}

const char* cInputSocketSourcePicker::SourceSelectText(int index)
{
    if (index < 0 || index >= NUMBER_OF_SOCKET_AND_FX_INDEXES)
        return "";
    return kIndexTexts[index];
}

// --- Construction -------------------------------------------------------------------------------

cInputSocketSourcePicker::cInputSocketSourcePicker(cFormBase* owner, const sWidgets& widgets,
                                                   const sDriverNames& names, UBYTE numberOfIndexes,
                                                   QObject* parent)
    : QObject(parent)
    , mOwner(owner)
    , mWidgets(widgets)
    , mNumberOfIndexes(numberOfIndexes > NUMBER_OF_SOURCE_SELECT_INDEXES ? UBYTE(NUMBER_OF_SOURCE_SELECT_INDEXES)
                                                                          : numberOfIndexes)
{
    setObjectName(QStringLiteral("InputSocketSourcePicker"));
    if (mWidgets.mSourceSelect == nullptr || mWidgets.mSocketField == nullptr || mWidgets.mSocketLabel == nullptr ||
        mWidgets.mApplyButton == nullptr || mWidgets.mCancelButton == nullptr) {
        DebugErrTrace(TRACE_HERE, "cInputSocketSourcePicker given no list, number field or buttons");
        return;
    }
    mSocketList = GetInputSocketsBySourceSelectIndex(SSI_KORVO_SOCKETS);
    CreateUI();
    CreateDrivers(names);
}

cInputSocketSourcePicker::~cInputSocketSourcePicker()
{
    cUINameColourManager* names = Names();
    if (mListenedKey.mChannelStripType != CST_NONE && names != nullptr)
        names->StopListeningToNameChanges(mNameListener, mListenedKey);
    if (mPadExponent != nullptr) {
        cMessagesPollLocker lock;
        mPadExponent.reset();
    }
}

bool cInputSocketSourcePicker::IsUsable() const
{
    return mSocketDriver != nullptr;
}

void cInputSocketSourcePicker::CreateUI()
{
    cListboxWidget* list = mWidgets.mSourceSelect->GetListbox();
    for (int index = 0; index < mNumberOfIndexes; ++index) {
        const QString text =
            IsBusIndex(index)
                ? cProjectUIUtility::GetChannelTypeFullName(kBusStripTypes[index - SSI_MONO_GROUP], true)
                : CommonText(kIndexTexts[index], "Audio source/destination");
        mWidgets.mSourceSelect->AddItem(text, true);
    }
    if (list != nullptr)
        list->SetSelectedIndex(0);

    SetSwitchStyleAndFonts(mWidgets.mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mWidgets.mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    mWidgets.mApplyButton->setEnabled(false);
    SetSwitchStyleAndFonts(mWidgets.mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mWidgets.mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    mWidgets.mCancelButton->setEnabled(false);

    if (mWidgets.mChannelName != nullptr)
        mWidgets.mChannelName->hide();
    if (mWidgets.mCross != nullptr) {
        mWidgets.mCross->SetIcon(QStringLiteral("CROSS"));
        mWidgets.mCross->hide();
    }
}

void cInputSocketSourcePicker::CreateDrivers(const sDriverNames& names)
{
    const eTouchScreenType screen = mOwner != nullptr ? mOwner->GetTouchScreenType() : eTouchScreenType();
    cExternalControllerManagerBase* manager = mOwner != nullptr ? mOwner->GetExternalControllerManager() : nullptr;
    auto prefixed = [screen](const char* name) { return cControlData::ApplyPrefix(screen, name); };

    cMessagesPollLocker lock;
    if (names.mSourceCombo != nullptr)
        mSourceComboDriver =
            new cListboxControlDriverWrapper(mWidgets.mSourceSelect->GetListbox(), prefixed(names.mSourceCombo).mName,
                                             manager, cListboxControlDriverWrapper::SWITCH_BACKED);
    const char* field = names.mSocketTextfield != nullptr ? names.mSocketTextfield : "Socket Source Textfield";
    mSocketDriver = new cUserControlDataRepresenter(mWidgets.mSocketField, prefixed(field).mName,
                                                    cProjectUIUtility::GetDefaultRepresentedData(), manager,
                                                    cUserControl::DELTA, false);
    if (mWidgets.mPhantomPowerSwitch != nullptr && names.mPhantomPowerSwitch != nullptr)
        mPhantomPowerDriver =
            new cSwitchControlDriverWrapper(mWidgets.mPhantomPowerSwitch, prefixed(names.mPhantomPowerSwitch).mName);
    if (mWidgets.mPadSwitch != nullptr && names.mPadSwitch != nullptr)
        mPadDriver = new cSwitchControlDriverWrapper(mWidgets.mPadSwitch, prefixed(names.mPadSwitch).mName);
    if (mWidgets.mSceneSafeSwitch != nullptr && names.mSceneSafeSwitch != nullptr)
        mSceneSafeDriver =
            new cSwitchControlDriverWrapper(mWidgets.mSceneSafeSwitch, prefixed(names.mSceneSafeSwitch).mName);
    if (mWidgets.mGainValue != nullptr && names.mGainTextfield != nullptr) {
        mGainDriver = new cUserControlDriverWrapper(&kGainFormat, mWidgets.mGainValue,
                                                    prefixed(names.mGainTextfield).mName, kGainLowest, kGainHighest,
                                                    false, manager, cUserControl::LINEAR);
        if (names.mPadExponentSwitcher != nullptr)
            mPadExponent = std::make_unique<cKVCCExponentSwitcher>(prefixed(names.mPadExponentSwitcher).mName,
                                                                   mGainDriver->GetValueInterpreter(), 0,
                                                                   kPadExponent);
    }
    if (mGainDriver == nullptr)
        return;
    mWidgets.mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    // The switcher writes to the gain's interpreter, which goes with the gain field's children:
    // it goes first, whoever is deleted first.
    connect(mWidgets.mGainValue, &QObject::destroyed, this, [this] {
        cMessagesPollLocker lock;
        mPadExponent.reset();
    });
}

void cInputSocketSourcePicker::ConnectSignalSlots()
{
    connect(mWidgets.mSourceSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputSocketSourcePicker::SocketTypeComboChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this,
            &cInputSocketSourcePicker::SocketTextfieldChanged);
    connect(mWidgets.mApplyButton, &cSwitchWidget::Released, this, &cInputSocketSourcePicker::ApplyPressed);
    connect(mWidgets.mCancelButton, &cSwitchWidget::Released, this, &cInputSocketSourcePicker::CancelPressed);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cInputSocketSourcePicker::SocketTextfieldChanged);
    if (cSocketProxyManager* proxies = Proxies())
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInputSocketSourcePicker::TopologyChanged);
}

void cInputSocketSourcePicker::Start()
{
    if (!IsUsable() || mStarted)
        return;
    mStarted = true;
    if (!mOwnerConnectsSignals)
        ConnectSignalSlots();
    // The list starts on its first item, prepared as a choice of it would.
    ShowNumberField(false, QString());
    mPreparedIndex = SSI_UNASSIGNED;
    const cSocketProxyManager* proxies = Proxies();
    TopologyChanged(proxies != nullptr ? proxies->GetVeloxConnection() : VELOX_CONNECTION_NONE);
    Validate();
}

void cInputSocketSourcePicker::SetTarget(cAudioReceivePoint* target)
{
    const bool unassigned = target == nullptr;
    if (unassigned && Points() != nullptr)
        target = Points()->GetNullReceivePoint();
    if (target == mTarget)
        return;
    if (mTargetConnection)
        disconnect(mTargetConnection);
    mTarget = target;
    if (mTarget != nullptr && !unassigned)
        mTargetConnection = mTargetConnector
                                ? mTargetConnector(mTarget)
                                : connect(mTarget, &cAudioReceivePoint::SendPointHasChanged, this,
                                          &cInputSocketSourcePicker::SendPointHasChanged, Qt::QueuedConnection);
    Resync();
}

// --- State --------------------------------------------------------------------------------------

int cInputSocketSourcePicker::GetSourceSelectIndex() const
{
    return mWidgets.mSourceSelect != nullptr ? mWidgets.mSourceSelect->CurrentIndex() : kNoIndex;
}

int cInputSocketSourcePicker::GetSelectedNumber() const
{
    return mSelectedNumber;
}

int cInputSocketSourcePicker::PositionInSocketList(const cSocketProxy* proxy) const
{
    for (size_t i = 0; i < mSocketList.size(); ++i) {
        if (mSocketList[i] == proxy)
            return int(i);
    }
    return -1;
}

cInputSocketSourcePicker::sSourceSettings
cInputSocketSourcePicker::CalculateCurrentSettings(cAudioSendPoint* source) const
{
    if (source == nullptr)
        return {SSI_UNASSIGNED, 0, false};
    const int parent = int(source->GetParentType());
    const int type = int(source->GetSourceType());
    switch (parent) {
    case AUDIO_POINT_PARENT_NONE:
    case AUDIO_POINT_PARENT_CHANNEL:
        if (type >= int(SOURCE_MONO_GROUP) && type <= int(SOURCE_STEREO_MATRIX) && type + 2 < mNumberOfIndexes)
            return {type + 2, int(source->GetSourceNumber()), true};
        return {SSI_UNASSIGNED, 0, false};
    case AUDIO_POINT_PARENT_FX_UNIT: return {SSI_RACK_FX, int(source->GetSourceNumber()), true};
    case AUDIO_POINT_PARENT_SOCKET: {
        const cSocketProxyManager* proxies = Proxies();
        cSocketProxy* proxy = proxies != nullptr ? proxies->GetProxy(source->GetParent()) : nullptr;
        const int location = proxy != nullptr ? int(proxy->GetProxyKey().mLocation) : kNoIndex;
        const int index = SourceSelectIndexOfLocation(location);
        if (index == kNoIndex || index >= mNumberOfIndexes) {
            DebugErrTrace(TRACE_HERE, "Unknown Socket Type %d", location);
            return {kNoIndex, 0, true};
        }
        int number = -1;
        if (const cSocketProxyList* list = proxies->GetInputSockets(cSocket::eSocketLocation(location))) {
            for (int i = 0; i < list->size(); ++i) {
                if (list->At(i) == proxy)
                    number = i;
            }
        }
        return {index, number, true};
    }
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled cAudioSendPoint ParentType: %d", parent);
        return {kNoIndex, 0, false};
    }
}

bool cInputSocketSourcePicker::CalculateDirtyStatus() const
{
    if (mTarget == nullptr)
        return false;
    const sSourceSettings current = CalculateCurrentSettings(mTarget->GetSendPoint());
    return current.mIndex == kNoIndex || current.mIndex != GetSourceSelectIndex() ||
           current.mNumber != mSelectedNumber;
}

cAudioSendPoint* cInputSocketSourcePicker::ChosenSendPoint() const
{
    cAudioSendReceivePointManager* points = Points();
    if (points == nullptr)
        return nullptr;
    const int index = GetSourceSelectIndex();
    const int s = mSelectedNumber;
    if (index == SSI_UNASSIGNED)
        return points->GetDefaultSendPoint();
    if (index < 0 || index >= mNumberOfIndexes) {
        DebugErrTrace(TRACE_HERE, "Unhandled source type selection: %d", index);
        return nullptr;
    }
    if (IsSocketIndex(index)) {
        if (s < 0 || s >= int(mSocketList.size()) || mSocketList[size_t(s)] == nullptr)
            return nullptr;
        const cSocket* socket = mSocketList[size_t(s)]->GetMappedSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    }
    if (s < 0)
        return nullptr;
    if (index == SSI_RACK_FX) {
        if (s >= cAudioSendReceivePointManager::GetNumberOfSendPoints(SOURCE_FX_RETURN))
            return nullptr;
        return points->GetSendPoint(SOURCE_FX_RETURN, UWORD(s));
    }
    const auto type = eAudioSourceType(index - 2);
    if (s >= cAudioSendReceivePointManager::GetNumberOfSendPoints(type))
        return nullptr;
    return points->GetSendPoint(type, UWORD(s));
}

bool cInputSocketSourcePicker::IsChoiceApplicable() const
{
    if (mTarget == nullptr || Points() == nullptr || mTarget == Points()->GetNullReceivePoint())
        return false;
    return ChosenSendPoint() != nullptr;
}

sChannelStripKey cInputSocketSourcePicker::GetNameKey() const
{
    return NameKeyOf(GetSourceSelectIndex(), mSelectedNumber, &IsRightOfStereoMain);
}

std::vector<cSocketProxy*> cInputSocketSourcePicker::GetInputSocketsBySourceSelectIndex(UBYTE index) const
{
    std::vector<cSocketProxy*> sockets;
    const int location = LocationOfSourceSelectIndex(index);
    if (location == kNoIndex) {
        DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index: %d", int(index));
        return sockets;
    }
    const cSocketProxyManager* proxies = Proxies();
    const cSocketProxyList* list =
        proxies != nullptr ? proxies->GetInputSockets(cSocket::eSocketLocation(location)) : nullptr;
    if (list == nullptr)
        return sockets;
    for (int i = 0; i < list->size(); ++i)
        sockets.push_back(list->At(i));
    return sockets;
}

const sRepresentedData* cInputSocketSourcePicker::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE index) const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cSocketManager* sockets = holder != nullptr ? holder->GetSocketManager() : nullptr;
    if (sockets == nullptr)
        return cProjectUIUtility::GetDefaultRepresentedData();
    switch (index) {
    case SSI_KORVO_SOCKETS: return &sockets->GetKorvoInputSocketsRepresentedData(false);
    case SSI_SURFACE_SOCKETS: return &sockets->GetSurfaceInputSocketsRepresentedData(false);
    case SSI_SURFACE_LINX_56: return &sockets->GetSurfaceQSnakeInputSocketsRepresentedData(false);
    case SSI_SURFACE_IO_PORT_4: return &sockets->GetSurfaceIOPortAInputSocketsRepresentedData(false);
    case SSI_SURFACE_IO_PORT_5: return &sockets->GetSurfaceIOPortBInputSocketsRepresentedData(false);
    case SSI_USB: return &sockets->GetSurfaceUSBInputSocketsRepresentedData(false);
    case SSI_KORVO_LINX_12: return &sockets->GetKorvoQSnake12InputSocketsRepresentedData(false);
    case SSI_KORVO_LINX_34: return &sockets->GetKorvoQSnake34InputSocketsRepresentedData(false);
    case SSI_KORVO_IO_PORT_1: return &sockets->GetKorvoIOPortAInputSocketsRepresentedData(false);
    case SSI_KORVO_IO_PORT_2: return &sockets->GetKorvoIOPortBInputSocketsRepresentedData(false);
    case SSI_KORVO_IO_PORT_3: return &sockets->GetKorvoIOPortCInputSocketsRepresentedData(false);
    case SSI_MAIN_VELOX: return &sockets->GetKorvoMainVLXInputSocketsRepresentedData(false);
    default:
        DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index: %d", int(index));
        return cProjectUIUtility::GetDefaultRepresentedData();
    }
}

// --- Links --------------------------------------------------------------------------------------

void cInputSocketSourcePicker::CreateDynamicChannelAssignments(UBYTE remove)
{
    // Links are removed from the proxy they were made for, so a replaced proxy leaves none.
    if (mLinkedPreampProxy != nullptr) {
        const cSocket* socket = mLinkedPreampProxy->GetOwnSocket();
        const char* preamp = socket != nullptr ? socket->GetPreampName() : nullptr;
        if (preamp != nullptr) {
            if (mPhantomPowerDriver != nullptr)
                mPhantomPowerDriver->Link(preamp, kPhantomPowerParameter, kRemoveLink, 1);
            if (mPadDriver != nullptr)
                mPadDriver->Link(preamp, kPadParameter, kRemoveLink, 1);
            if (mPadExponent != nullptr)
                mPadExponent->Link(preamp, kPadParameter, kRemoveLink);
            if (mGainDriver != nullptr)
                mGainDriver->Link(preamp, kPreampGainParameter, kRemoveLink, true);
        }
        mLinkedPreampProxy = nullptr;
    }
    if (remove == kRemoveLink || mHeldProxy == nullptr)
        return;
    const cSocket* socket = mHeldProxy->GetOwnSocket();
    if (socket == nullptr || !socket->CouldHavePreamp())
        return;
    const char* preamp = socket->GetPreampName();
    if (mPhantomPowerDriver != nullptr)
        mPhantomPowerDriver->Link(preamp, kPhantomPowerParameter, 0, 1);
    if (mPadDriver != nullptr)
        mPadDriver->Link(preamp, kPadParameter, 0, 1);
    if (mPadExponent != nullptr)
        mPadExponent->Link(preamp, kPadParameter, 0);
    if (mGainDriver != nullptr)
        mGainDriver->Link(preamp, kPreampGainParameter, 0, true);
    mLinkedPreampProxy = mHeldProxy;
}

bool cInputSocketSourcePicker::SceneSafeObjectPath(const cSocket& socket, std::string* path)
{
    switch (socket.GetLocation()) {
    case cSocket::LOC_KORVO_LOCAL:
    case cSocket::LOC_KORVO_Q_SNAKE_12:
    case cSocket::LOC_KORVO_Q_SNAKE_34:
    case cSocket::LOC_KORVO_IO_PORT_A:
    case cSocket::LOC_KORVO_IO_PORT_B:
    case cSocket::LOC_KORVO_IO_PORT_C: *path = RackObjectPath("Scene safe manager"); return true;
    case cSocket::LOC_SURFACE_LOCAL:
    case cSocket::LOC_SURFACE_Q_SNAKE:
    case cSocket::LOC_SURFACE_IO_PORT_A:
    case cSocket::LOC_SURFACE_IO_PORT_B: *path = SurfaceObjectPath("Surface Scene Safe Manager"); return true;
    default: DebugErrTrace(TRACE_HERE, "Unhandled Socket"); return false;
    }
}

void cInputSocketSourcePicker::CreateDynamicSocketAssignments(UBYTE remove)
{
    if (mSceneSafeDriver == nullptr)
        return;
    if (mLinkedSafeProxy != nullptr) {
        mSceneSafeDriver->Link(mLinkedSafePath.c_str(), mLinkedSafeParameter, kRemoveLink, 1);
        mLinkedSafeProxy = nullptr;
        mLinkedSafePath.clear();
    }
    if (remove == kRemoveLink || mHeldProxy == nullptr)
        return;
    const cSocket* socket = mHeldProxy->GetOwnSocket();
    if (socket == nullptr || !socket->CouldHavePreamp())
        return;
    std::string path;
    if (!SceneSafeObjectPath(*socket, &path))
        return;
    mLinkedSafeParameter = socket->GetSceneSafeParam();
    mSceneSafeDriver->Link(path.c_str(), mLinkedSafeParameter, 0, 1);
    mLinkedSafeProxy = mHeldProxy;
    mLinkedSafePath = path;
}

// --- Choice -------------------------------------------------------------------------------------

void cInputSocketSourcePicker::ClearSocketStatus()
{
    if (mWidgets.mSocketStatus != nullptr)
        mWidgets.mSocketStatus->SetSocket(nullptr);
}

void cInputSocketSourcePicker::ShowWithLabel(QWidget* widget, bool shown) const
{
    if (widget == nullptr)
        return;
    widget->setVisible(shown);
    // A labelled control sits in its label's component; the pair shows and hides together.
    if (auto* labelled = qobject_cast<cLabeledComponent*>(widget->parentWidget()))
        labelled->setVisible(shown);
}

void cInputSocketSourcePicker::ShowNumberField(bool shown, const QString& label)
{
    if (shown)
        mWidgets.mSocketLabel->SetText(label);
    mWidgets.mSocketLabel->setVisible(shown);
    mWidgets.mSocketField->setVisible(shown);
    if (mWidgets.mSocketFrame != nullptr)
        mWidgets.mSocketFrame->setVisible(shown);
}

void cInputSocketSourcePicker::SetSelectedNumber(int number)
{
    mSelectedNumber = number;
    if (number >= 0)
        mSocketDriver->SetSelectedData(UWORD(number));
}

void cInputSocketSourcePicker::SetSocketRangeOnDefaultData(int index)
{
    const int count = int(mSocketList.size());
    const sRepresentedData* table = cProjectUIUtility::GetDefaultRepresentedData();
    // A location with more sockets than the default table numbers (the main Velox link) is
    // numbered on its own table, so that every one of its sockets can be chosen.
    if (table == nullptr || count > int(table->mCount))
        table = GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index));
    mSocketDriver->SetDataSetWithMinAndMaxNoEmit(table, 0, UWORD(count > 0 ? count - 1 : 0), 0);
}

void cInputSocketSourcePicker::PrepareNumberField(int index)
{
    if (index == SSI_RACK_FX) {
        ShowNumberField(true, CommonText("FX Output"));
        mSocketDriver->SetDataSet(cProjectUIUtility::GetFXUnitOutputRepresentedData(), 0);
        return;
    }
    if (IsBusIndex(index)) {
        ShowNumberField(true, CommonText("Channel Number"));
        if (mWidgets.mChannelName != nullptr)
            mWidgets.mChannelName->show();
        const eChannelStripType type = kBusStripTypes[index - SSI_MONO_GROUP];
        if (type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_MATRIX)
            mSocketDriver->SetDataSetWithMinAndMaxNoEmit(cProjectUIUtility::GetExpStereoRepresentedData(), 0, 63, 0);
        else if (type == CST_MAIN)
            mSocketDriver->SetDataSet(cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData(), 0);
        else
            mSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
        return;
    }
    ShowNumberField(true, CommonText("Socket"));
    const int count = int(mSocketList.size());
    mSocketDriver->SetDataSetWithMinAndMaxNoEmit(GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE(index)), 0,
                                                 UWORD(count > 0 ? count - 1 : 0), 0);
}

void cInputSocketSourcePicker::PrepareSourceKind(int index)
{
    // An item past the list (from a live unit) leaves the choice as it is.
    if (index < 0 || index >= mNumberOfIndexes) {
        DebugErrTrace(TRACE_HERE, "Unhandled source type selection: %d", index);
        return;
    }
    mPreparedIndex = index;
    ClearSocketStatus();
    mSocketList.clear();
    if (mWidgets.mChannelName != nullptr)
        mWidgets.mChannelName->hide();
    if (mWidgets.mCross != nullptr)
        mWidgets.mCross->hide();
    mSelectedNumber = 0;
    if (index == SSI_UNASSIGNED) {
        mWidgets.mSocketField->PublicRequestDisconnection();
        ShowNumberField(false, QString());
        mSocketDriver->SetDataSet(cProjectUIUtility::GetDefaultRepresentedData(), 0);
        return;
    }
    if (IsSocketIndex(index))
        mSocketList = GetInputSocketsBySourceSelectIndex(UBYTE(index));
    PrepareNumberField(index);
}

void cInputSocketSourcePicker::SocketTypeComboChanged(int index)
{
    if (!IsUsable())
        return;
    // The list's driver echoes an index it was given: only a new item prepares the field again,
    // so that the echo keeps the chosen number.
    if (index != mPreparedIndex)
        PrepareSourceKind(index);
    ShowChoiceDetails();
    Validate();
}

void cInputSocketSourcePicker::ShowChoiceDetails()
{
    ClearSocketStatus();
    if (mWidgets.mCross != nullptr)
        mWidgets.mCross->hide();
    const int index = GetSourceSelectIndex();
    if (index < 0 || index >= mNumberOfIndexes)
        return;
    const int s = mSelectedNumber;
    if (IsSocketIndex(index)) {
        if (s >= 0 && s < int(mSocketList.size()) && mWidgets.mSocketStatus != nullptr)
            mWidgets.mSocketStatus->SetSocket(mSocketList[size_t(s)]);
        return;
    }
    if (!IsBusIndex(index))
        return;
    const sChannelStripKey key = GetNameKey();
    const bool available = key.mChannelStripType != CST_NONE && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key);
    const cUINameColourManager* names = Names();
    ShowChannelName(available && names != nullptr ? names->GetName(key) : QString(), available);
}

void cInputSocketSourcePicker::ShowChannelName(const QString& text, bool available)
{
    if (mWidgets.mChannelName == nullptr)
        return;
    const char* context = mOwner != nullptr ? mOwner->metaObject()->className() : "cInputSocketSourcePicker";
    mWidgets.mChannelName->SetText(available ? text : QCoreApplication::translate(context, "Unavailable"));
    mWidgets.mChannelName->show();
    if (mWidgets.mCross != nullptr)
        mWidgets.mCross->setVisible(!available);
}

void cInputSocketSourcePicker::SocketTextfieldChanged()
{
    if (!IsUsable())
        return;
    mSelectedNumber = GetSourceSelectIndex() == SSI_UNASSIGNED ? 0 : int(mSocketDriver->GetSelectedData());
    ShowChoiceDetails();
    Validate();
}

void cInputSocketSourcePicker::Validate()
{
    if (!IsUsable())
        return;
    const bool dirty = CalculateDirtyStatus();
    // Apply stays off for a choice that names no source (a location without sockets, or no
    // target to patch): pressed, it would send nothing.
    mWidgets.mApplyButton->setEnabled(dirty && IsChoiceApplicable());
    mWidgets.mCancelButton->setEnabled(dirty);
    if (!dirty)
        FollowNameKey();
}

void cInputSocketSourcePicker::FollowNameKey()
{
    const sChannelStripKey key = GetNameKey();
    if (key == mListenedKey)
        return;
    cUINameColourManager* names = Names();
    if (names == nullptr)
        return;
    if (mListenedKey.mChannelStripType != CST_NONE)
        names->StopListeningToNameChanges(mNameListener, mListenedKey);
    mListenedKey = key;
    if (key.mChannelStripType == CST_NONE)
        return;
    names->ListenToNameChanges(mNameListener, key);
    NameChanged(key, names->GetName(key));
}

void cInputSocketSourcePicker::NameChanged(sChannelStripKey key, QString name)
{
    if (!IsUsable() || key != mListenedKey || CalculateDirtyStatus())
        return;
    ShowChannelName(name, cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key));
}

// --- Apply, Cancel and the live source ----------------------------------------------------------

void cInputSocketSourcePicker::ApplyPressed()
{
    if (!IsUsable())
        return;
    mWidgets.mSocketField->PublicRequestDisconnection();
    // Nothing leaves for a choice that names no source (a location without sockets).
    if (!IsChoiceApplicable())
        return;
    cAudioSendPoint* source = ChosenSendPoint();
    if (source != nullptr)
        Points()->PerformTaskSetTargetToHaveSource(mTarget, source);
}

void cInputSocketSourcePicker::CancelPressed()
{
    if (!IsUsable())
        return;
    mWidgets.mSocketField->PublicRequestDisconnection();
    Resync();
}

void cInputSocketSourcePicker::SendPointHasChanged()
{
    Resync();
}

void cInputSocketSourcePicker::HasPreampHasChanged()
{
    Resync();
}

void cInputSocketSourcePicker::TopologyChanged(eVeloxConnection VeloxConnection)
{
    if (!IsUsable())
        return;
    const QList<UBYTE> inactive = InactiveSourceSelectIndexes(VeloxConnection);
    if (cListboxWidget* list = mWidgets.mSourceSelect->GetListbox()) {
        for (int index = 0; index < mNumberOfIndexes; ++index)
            list->SetItemIsActive(index, !inactive.contains(UBYTE(index)));
    }
    Resync();
}

void cInputSocketSourcePicker::Resync()
{
    if (!IsUsable() || !mStarted || mTarget == nullptr)
        return;
    CreateDynamicChannelAssignments(kRemoveLink);
    UpdateSource(mTarget->GetSendPoint());
    CreateDynamicChannelAssignments(0);
    Q_EMIT SourceShown();
}

void cInputSocketSourcePicker::HoldProxy(cSocketProxy* proxy)
{
    if (mHeldProxyConnection)
        disconnect(mHeldProxyConnection);
    mHeldProxy = proxy;
}

void cInputSocketSourcePicker::SetListIndex(int index)
{
    // A new showing prepares the field afresh even for the item shown.
    PrepareSourceKind(index);
    mWidgets.mSourceSelect->SetCurrentIndex(index);
}

void cInputSocketSourcePicker::UpdateSource(cAudioSendPoint* source)
{
    CreateDynamicSocketAssignments(kRemoveLink);
    HoldProxy(nullptr);

    const sSourceSettings settings = CalculateCurrentSettings(source);
    const bool socketSource = source != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET;
    if (socketSource && Proxies() != nullptr)
        HoldProxy(Proxies()->GetProxy(source->GetParent()));
    if (settings.mIndex >= 0 && settings.mIndex < mNumberOfIndexes) {
        SetListIndex(settings.mIndex);
        SetSelectedNumber(socketSource ? PositionInSocketList(mHeldProxy) : settings.mNumber);
    } else if (socketSource) {
        // A socket the list cannot show reads as no source kind.
        SetListIndex(SSI_UNASSIGNED);
        SetSelectedNumber(0);
    } else {
        // An owner the list cannot show (a bus patched to the talkback input, whose list has no
        // buses) leaves the list where it is, at number 0.
        SetSelectedNumber(0);
    }
    mHasSource = settings.mHasSource;
    mHasPreamp = mHeldProxy != nullptr && mHeldProxy->HasPreamp();
    ShowPreampControls(mHasSource, mHasPreamp);
    if (mHeldProxy != nullptr)
        mHeldProxyConnection = mProxyConnector ? mProxyConnector(mHeldProxy)
                                               : connect(mHeldProxy, &cSocketProxy::HasPreampChanged, this,
                                                         &cInputSocketSourcePicker::HasPreampHasChanged);
    CreateDynamicSocketAssignments(0);
    ShowChoiceDetails();
    Validate();
}

void cInputSocketSourcePicker::ShowPreampControls(bool hasSource, bool hasPreamp)
{
    for (QWidget* control : std::initializer_list<QWidget*>{mWidgets.mPhantomPowerSwitch, mWidgets.mGainValue,
                                                             mWidgets.mPadSwitch, mWidgets.mSceneSafeSwitch})
        ShowWithLabel(control, hasPreamp);
    ShowWithLabel(mWidgets.mTrimValue, hasSource);
    ShowWithLabel(mWidgets.mMeter, hasSource);
    if (mWidgets.mPreampPanel == nullptr)
        return;
    const bool titled = hasSource || hasPreamp;
    mWidgets.mPreampPanel->SetStyle(QString::fromLatin1(titled ? kPanelTitled : kPanelPlain));
    const char* context = mOwner != nullptr ? mOwner->metaObject()->className() : "cInputSocketSourcePicker";
    mWidgets.mPreampPanel->SetTitle(titled ? QCoreApplication::translate(context, mPreampPanelTitle) : QString(),
                                    UBYTE(std::lround(32 * cScreenScaling::GetScalingFactor())));
}

void cInputSocketSourcePicker::SetPreampPanelTitle(const char* title)
{
    mPreampPanelTitle = title != nullptr ? title : "";
}

#include "moc_InputSocketSourcePicker.cpp"
