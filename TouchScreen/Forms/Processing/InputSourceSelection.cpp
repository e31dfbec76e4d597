#include "TouchScreen/Forms/Processing/InputSourceSelection.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketManager.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVListboxWidget.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/SocketStatus/SocketStatusWidget.h"

#include <QCoreApplication>

#include <cstdio>

using namespace InputSourceKinds;

namespace {

// User permission "Input Patchbay".
constexpr eUserPermissions kInputPatchbay = eUserPermissions(30);

QString CommonText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

bool IsFXSend(const cChannel* channel)
{
    const eChannelStripType type = channel->GetChannelStripKey().mChannelStripType;
    return type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

// A mono channel fed from the right leg of a stereo main names the main by its left leg.
bool IsRightLegOfStereoMain(UWORD leg)
{
    const sMixerConfigurationSettings mixer = cProjectUIUtility::CurrentMixerConfiguration();
    const UBYTE mix = mixer.GetNumberOfMixChannel(CST_MAIN, UBYTE(leg));
    return mixer.IsMixChannelStereo(mix) && !mixer.IsMixChannelStereoLHS(mix);
}

cAudioSendReceivePointManager* Points()
{
    return cUIManagerHolder::Instance()->GetAudioSendReceivePointManager();
}

cSocketProxyManager* Proxies()
{
    return cUIManagerHolder::Instance()->GetSocketProxyManager();
}

} // namespace

const cInputSourceSelection::sDriverNames cInputSourceSelection::kDefaultDriverNames = {
    "PREAMP_FORM_MONO_SOURCE_SELECT_NAME", "PREAMP_FORM_STEREO_SOURCE_SELECT_NAME", "PREAMP_FORM_SOCKET_DRIVER"};

cInputSourceSelection::cInputSourceSelection(cFormBase* owner, const char* traceOwner, QWidget* parent,
                                             QWidget* buttonParent, const sDriverNames& names)
    : QWidget(parent)
    , cControlData(owner != nullptr ? static_cast<const cControlData&>(*owner) : cControlData())
    , mOwner(owner)
    , mTraceOwner(traceOwner != nullptr ? traceOwner : "cInputSourceSelection")
{
    setObjectName(QStringLiteral("InputSourceSelection"));
    setGeometry(0, 0, 470, 95);
    if (Points() != nullptr)
        mSignalGeneratorPoint = Points()->GetSendPoint(SOURCE_MONITOR_DSP, kSignalGeneratorNumber);
    const std::vector<cSocketProxy*> korvo = GetInputSocketsBySourceSelectIndex(KIND_KORVO_SOCKETS);
    mSocketList = korvo;
    CreateUI(buttonParent != nullptr ? buttonParent : this);
    CreateDrivers(names);
    ConnectSignalSlots();
}

cInputSourceSelection::~cInputSourceSelection()
{
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager();
    if (mListenedKey.mChannelStripType != CST_NONE && names != nullptr)
        names->StopListeningToNameChanges(this, mListenedKey);
}

void cInputSourceSelection::CreateUI(QWidget* buttonParent)
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    const sListboxFontStyles* listStyles = cTouchScreenFontManager::GetListboxStyles();
    for (bool stereo : {false, true}) {
        auto* list = new cListSelectionWidget(*this, this);
        list->setObjectName(stereo ? QStringLiteral("SourceSelectStereo") : QStringLiteral("SourceSelectMono"));
        list->setGeometry(75, 30, 200, 35);
        cQRVListboxWidget::ApplyTouchScreenFontStyles(*list->GetListbox());
        list->Init(mOwner, mOwner, fonts->White10(), listStyles->Selected, listStyles->Normal, listStyles->Touched,
                   listStyles->Inactive);
        list->SetPopupHelpTag(QStringLiteral("SocketTypeSelect"));
        list->hide();
        (stereo ? mStereoList : mMonoList) = list;
    }
    FillLists();

    mPAFLWarning = new cTextDisplay(QCoreApplication::translate(mTraceOwner, "Do NOT PAFL this Channel!"),
                                    fonts->White9(), this);
    mPAFLWarning->setObjectName(QStringLiteral("PAFLWarning"));
    mPAFLWarning->setGeometry(75, 75, 200, 15);
    mPAFLWarning->hide();

    mSocketLabel = new cTextDisplay(CommonText("Socket", nullptr), fonts->White10(), this);
    mSocketLabel->setObjectName(QStringLiteral("SocketLabel"));
    // 20 high rather than 15: the label font's line is 20 high, and 15 cuts the foot of its letters.
    mSocketLabel->setGeometry(270, 10, 160, 20);
    mSocketLabel->SetAlignment(Qt::AlignHCenter);

    mSocketField = new cValueWidget(GetControlFlags(), this);
    mSocketField->setObjectName(QStringLiteral("SocketField"));
    mSocketField->setGeometry(310, 30, 80, 40);
    mSocketField->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mSocketField->SetCurrentPos(0);

    mSocketStatus = new cSocketStatusWidget(this);
    mSocketStatus->setGeometry(400, 30, 40, 40);

    mChannelName = new cTextDisplay(QString(), fonts->White9(), this);
    mChannelName->setObjectName(QStringLiteral("ChannelName"));
    mChannelName->setGeometry(305, 75, 90, 15);
    mChannelName->SetAlignment(Qt::AlignHCenter);
    mChannelName->hide();

    mCross = new cImageWidget(this);
    mCross->setObjectName(QStringLiteral("CROSS"));
    mCross->setGeometry(400, 35, 30, 30);
    mCross->SetIcon(QStringLiteral("CROSS"));
    mCross->hide();

    mApplyButton = new cSwitchWidget(buttonParent);
    mApplyButton->setObjectName(QStringLiteral("ApplyButton"));
    SetSwitchStyleAndFonts(mApplyButton, QStringLiteral("MOMENTARY_GREEN"));
    mApplyButton->SetLabelText(CommonText("Apply", "Button label"));
    mApplyButton->setEnabled(false);
    mCancelButton = new cSwitchWidget(buttonParent);
    mCancelButton->setObjectName(QStringLiteral("CancelButton"));
    SetSwitchStyleAndFonts(mCancelButton, QStringLiteral("MOMENTARY_RED"));
    mCancelButton->SetLabelText(CommonText("Cancel", "Button label"));
    mCancelButton->setEnabled(false);
    // The owner's panel may be on screen already; children made now would stay hidden.
    mApplyButton->show();
    mCancelButton->show();

    if (mOwner != nullptr) {
        for (QWidget* covered : std::initializer_list<QWidget*>{mMonoList, mStereoList, mSocketField, mApplyButton,
                                                                 mCancelButton}) {
            auto* block = new cPermissionBlockingWidget(covered, mOwner, kInputPatchbay, true);
            block->setObjectName(covered->objectName() + QStringLiteral("PermissionBlock"));
        }
    }
}

void cInputSourceSelection::FillLists()
{
    for (bool stereo : {false, true}) {
        cListSelectionWidget* list = GetSourceList(stereo);
        for (UBYTE kind = 0; kind < NUMBER_OF_KINDS; ++kind)
            list->AddItem(CommonText(KindText(kind, stereo), "Audio source/destination"), true);
    }
}

void cInputSourceSelection::CreateDrivers(const sDriverNames& names)
{
    const eTouchScreenType screen = GetTouchScreenType();
    const auto named = [&](const char* name) {
        if (names.mScreenPrefix)
            return ApplyPrefix(screen, name);
        sScreenObjectName full;
        std::snprintf(full.mName, sizeof full.mName, "%s", name != nullptr ? name : "");
        return full;
    };
    mMonoListDriver = new cListboxControlDriverWrapper(mMonoList->GetListbox(), named(names.mMonoList).mName,
                                                       GetExternalControllerManager(),
                                                       cListboxControlDriverWrapper::SWITCH_BACKED);
    mStereoListDriver = new cListboxControlDriverWrapper(mStereoList->GetListbox(), named(names.mStereoList).mName,
                                                         GetExternalControllerManager(),
                                                         cListboxControlDriverWrapper::SWITCH_BACKED);
    mSocketDriver = new cUserControlDataRepresenter(
        mSocketField, named(names.mSocketField).mName, cProjectUIUtility::GetDefaultRepresentedData(),
        GetExternalControllerManager(), mSocketField->ContinuousControllerType(), false);
}

void cInputSourceSelection::ConnectSignalSlots()
{
    connect(mMonoList, &cListSelectionWidget::CurrentIndexChanged, this, &cInputSourceSelection::SocketSelectChanged);
    connect(mStereoList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cInputSourceSelection::SocketSelectChanged);
    connect(mSocketDriver, &cUserControlDataRepresenter::TextChanged, this, &cInputSourceSelection::SocketViewChanged);
    connect(mApplyButton, &cSwitchWidget::Released, this, &cInputSourceSelection::ApplyPressed);
    connect(mCancelButton, &cSwitchWidget::Released, this, &cInputSourceSelection::CancelPressed);
    cSocketProxyManager* proxies = Proxies();
    if (proxies != nullptr) {
        connect(proxies, &cSocketProxyManager::TopologyChanged, this, &cInputSourceSelection::TopologyChanged);
        TopologyChanged(proxies->GetVeloxConnection());
    }
}

bool cInputSourceSelection::IsStereoChannel() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

cAudioSendPoint* cInputSourceSelection::UnassignedPoint() const
{
    return Points() != nullptr ? Points()->GetDefaultSendPoint() : nullptr;
}

void cInputSourceSelection::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr) {
        DebugErrTrace(TRACE_HERE, "%s:ChangeChannel given no channel", mTraceOwner);
        return;
    }
    if (mChannelConnection)
        disconnect(mChannelConnection);
    mChannel = channel;
    mPreparedKind = KIND_NOT_SHOWN;
    mMonoList->setVisible(!channel->IsStereo());
    mStereoList->setVisible(channel->IsStereo());
    mChannelConnection = connect(channel, &cChannel::ChannelStartReceivePointUpdated, this,
                                 &cInputSourceSelection::ReceivePointUpdated);
    const bool outermost = SuspendTestForDirtyStatus();
    ReleaseSocketField();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(outermost);
}

void cInputSourceSelection::Reread()
{
    const bool outermost = SuspendTestForDirtyStatus();
    ReleaseSocketField();
    UpdateToReceivePoint();
    PerformTestForDirtyStatus(outermost);
}

cListSelectionWidget* cInputSourceSelection::GetVisibleSourceList() const
{
    return IsStereoChannel() ? mStereoList : mMonoList;
}

UBYTE cInputSourceSelection::GetSourceSelectWidgetCurrentIndex() const
{
    return UBYTE(GetVisibleSourceList()->CurrentIndex());
}

bool cInputSourceSelection::IsApplyEnabled() const
{
    return mApplyButton->isEnabled();
}

bool cInputSourceSelection::IsCancelEnabled() const
{
    return mCancelButton->isEnabled();
}

void cInputSourceSelection::ReleaseSocketField()
{
    mSocketField->PublicRequestDisconnection();
}

bool cInputSourceSelection::SuspendTestForDirtyStatus()
{
    const bool wasClear = !mSuspended;
    mSuspended = true;
    return wasClear;
}

void cInputSourceSelection::PerformTestForDirtyStatus(bool outermost)
{
    if (!outermost)
        return;
    mSuspended = false;
    TestForDirtyStatus();
}

sSourceSettings cInputSourceSelection::CalculateCurrentSourceSettings() const
{
    if (mChannel == nullptr || mCurrentSource == nullptr)
        return {KIND_NOT_SHOWN, 0};
    sSourceFacts facts;
    facts.mParentType = mCurrentSource->GetParentType();
    facts.mSourceType = mCurrentSource->GetSourceType();
    facts.mSourceNumber = mCurrentSource->GetSourceNumber();
    facts.mStereoChannel = IsStereoChannel();
    if (facts.mParentType == AUDIO_POINT_PARENT_SOCKET) {
        cSocketProxy* proxy = Proxies() != nullptr ? Proxies()->GetProxy(mCurrentSource->GetParent()) : nullptr;
        if (proxy != nullptr) {
            facts.mSocketLocation = proxy->GetProxyKey().mLocation;
            const cSocketProxyList* list = Proxies()->GetInputSockets(proxy->GetProxyKey().mLocation);
            if (list != nullptr) {
                for (int i = 0; i < list->size(); ++i) {
                    if (list->At(i) == proxy)
                        facts.mSocketPosition = UWORD(i);
                }
            }
        }
    }
    return SettingsForSource(facts);
}

std::vector<cSocketProxy*> cInputSourceSelection::GetInputSocketsBySourceSelectIndex(UBYTE kind) const
{
    std::vector<cSocketProxy*> sockets;
    const int location = LocationOfKind(kind);
    if (location == kNoLocation || Proxies() == nullptr)
        return sockets;
    const cSocketProxyList* list = Proxies()->GetInputSockets(cSocket::eSocketLocation(location));
    if (list == nullptr)
        return sockets;
    for (int i = 0; i < list->size(); ++i)
        sockets.push_back(list->At(i));
    return sockets;
}

const sRepresentedData* cInputSourceSelection::GetInputSocketsDataRepresenterBySourceSelectIndex(UBYTE kind) const
{
    const cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketManager();
    const bool stereo = IsStereoChannel();
    if (sockets == nullptr)
        return cProjectUIUtility::GetDefaultRepresentedData();
    switch (kind) {
    case KIND_KORVO_SOCKETS: return &sockets->GetKorvoInputSocketsRepresentedData(stereo);
    case KIND_SURFACE_SOCKETS: return &sockets->GetSurfaceInputSocketsRepresentedData(stereo);
    case KIND_SURFACE_LINX_56: return &sockets->GetSurfaceQSnakeInputSocketsRepresentedData(stereo);
    case KIND_SURFACE_IO_PORT_4: return &sockets->GetSurfaceIOPortAInputSocketsRepresentedData(stereo);
    case KIND_SURFACE_IO_PORT_5: return &sockets->GetSurfaceIOPortBInputSocketsRepresentedData(stereo);
    case KIND_KORVO_LINX_12: return &sockets->GetKorvoQSnake12InputSocketsRepresentedData(stereo);
    case KIND_KORVO_LINX_34: return &sockets->GetKorvoQSnake34InputSocketsRepresentedData(stereo);
    case KIND_KORVO_IO_PORT_1: return &sockets->GetKorvoIOPortAInputSocketsRepresentedData(stereo);
    case KIND_KORVO_IO_PORT_2: return &sockets->GetKorvoIOPortBInputSocketsRepresentedData(stereo);
    case KIND_KORVO_IO_PORT_3: return &sockets->GetKorvoIOPortCInputSocketsRepresentedData(stereo);
    case KIND_MAIN_VELOX: return &sockets->GetKorvoMainVLXInputSocketsRepresentedData(stereo);
    default:
        DebugErrTrace(TRACE_HERE, "Unhandeled Source Select Index");
        return &sockets->GetDefaultRepresentedData(stereo);
    }
}

sChannelStripKey cInputSourceSelection::GetNameKey() const
{
    if (mChannel == nullptr)
        return {};
    return NameKey(GetSourceSelectWidgetCurrentIndex(), mChosenValue, IsStereoChannel(), &IsRightLegOfStereoMain);
}

QList<UBYTE> cInputSourceSelection::GetDisabledSelections(eVeloxConnection topology) const
{
    return DisabledKinds(topology);
}

void cInputSourceSelection::CalculateSendPoints(cAudioSendPoint** left, cAudioSendPoint** right) const
{
    if (left == nullptr || right == nullptr || Points() == nullptr)
        return;
    const UBYTE kind = GetSourceSelectWidgetCurrentIndex();
    const UWORD v = mChosenValue;
    const bool stereo = IsStereoChannel();
    cAudioSendReceivePointManager* points = Points();
    auto socketPoint = [this](int entry) -> cAudioSendPoint* {
        if (entry < 0 || entry >= int(mSocketList.size()) || mSocketList[size_t(entry)] == nullptr)
            return nullptr;
        cSocket* socket = mSocketList[size_t(entry)]->GetMappedSocket();
        return socket != nullptr ? socket->GetSendPoint() : nullptr;
    };
    if (kind == KIND_UNASSIGNED) {
        *left = *right;
    } else if (IsSocketKind(kind)) {
        *left = socketPoint(v);
        if (stereo && v + 1 < int(mSocketList.size()))
            *right = socketPoint(v + 1);
    } else if (kind == KIND_RACK_FX) {
        *left = points->GetSendPoint(SOURCE_FX_RETURN, v);
        if (stereo)
            *right = points->GetSendPoint(SOURCE_FX_RETURN, UWORD(v + 1));
    } else if (kind == KIND_SIGNAL_GENERATOR) {
        *left = *right = mSignalGeneratorPoint;
    } else if (IsBusKind(kind)) {
        sPointName leftName, rightName;
        BusPointNames(kind, v, stereo, &leftName, &rightName);
        *left = points->GetSendPoint(leftName.mType, leftName.mNumber);
        if (stereo)
            *right = points->GetSendPoint(rightName.mType, rightName.mNumber);
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", int(kind));
        return;
    }
    cAudioSendPoint* unassigned = UnassignedPoint();
    if (*left == nullptr)
        *left = unassigned;
    if (*right == nullptr)
        *right = unassigned;
}

bool cInputSourceSelection::CalculateDirtyStatus() const
{
    const sSourceSettings settings = CalculateCurrentSourceSettings();
    return settings.mKind == KIND_NOT_SHOWN || settings.mKind != GetSourceSelectWidgetCurrentIndex() ||
           settings.mValue != mChosenValue;
}

bool cInputSourceSelection::IsApplicable() const
{
    if (mChannel == nullptr || Points() == nullptr)
        return false;
    const UBYTE kind = GetSourceSelectWidgetCurrentIndex();
    if (kind >= NUMBER_OF_KINDS || DisabledKinds(mTopology).contains(kind))
        return false;
    // Computed without the fallback, so that a choice naming no point is not offered.
    const bool stereo = IsStereoChannel();
    cAudioSendPoint* left = nullptr;
    if (IsSocketKind(kind)) {
        if (mChosenValue >= mSocketList.size() || mSocketList[mChosenValue] == nullptr ||
            mSocketList[mChosenValue]->GetMappedSocket() == nullptr)
            return false;
        left = mSocketList[mChosenValue]->GetMappedSocket()->GetSendPoint();
    } else if (kind == KIND_UNASSIGNED) {
        left = UnassignedPoint();
    } else if (kind == KIND_RACK_FX) {
        left = Points()->GetSendPoint(SOURCE_FX_RETURN, mChosenValue);
    } else if (kind == KIND_SIGNAL_GENERATOR) {
        left = mSignalGeneratorPoint;
    } else {
        sPointName leftName, rightName;
        if (BusPointNames(kind, mChosenValue, stereo, &leftName, &rightName))
            left = Points()->GetSendPoint(leftName.mType, leftName.mNumber);
    }
    if (left == nullptr)
        return false;
    // A channel cannot be fed from its own output.
    // The strip is looked up from the source, since a point keeps the key it was made with.
    return kind == KIND_UNASSIGNED ||
           cAudioSendReceivePointManager::StripKeyFor(left->GetAudioSource()) != mChannel->GetChannelStripKey();
}

void cInputSourceSelection::TestForDirtyStatus()
{
    if (mSuspended)
        return;
    if (!CalculateDirtyStatus()) {
        mApplyButton->setEnabled(false);
        mCancelButton->setEnabled(false);
        FollowNameKey();
        return;
    }
    mCancelButton->setEnabled(true);
    mApplyButton->setEnabled(IsApplicable());
}

void cInputSourceSelection::FollowNameKey()
{
    const sChannelStripKey key = GetNameKey();
    if (key == mListenedKey)
        return;
    cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager();
    if (names == nullptr)
        return;
    if (mListenedKey.mChannelStripType != CST_NONE)
        names->StopListeningToNameChanges(this, mListenedKey);
    mListenedKey = key;
    if (key.mChannelStripType == CST_NONE)
        return;
    names->ListenToNameChanges(this, key);
    NameChanged(key, names->GetName(key));
}

void cInputSourceSelection::NameChanged(sChannelStripKey key, QString /*name*/)
{
    if (key != mListenedKey || CalculateDirtyStatus())
        return;
    SetChannelNameText(GetSourceSelectWidgetCurrentIndex());
}

void cInputSourceSelection::SetChannelNameText(int kind)
{
    if (kind <= KIND_MAIN_VELOX) {
        mChannelName->hide();
        mCross->hide();
        return;
    }
    const QString unavailable = QCoreApplication::translate(mTraceOwner, "Unavailable");
    bool available = false;
    QString text;
    if (kind == KIND_PAFL) {
        const UWORD pair = IsStereoChannel() ? mChosenValue : UWORD(mChosenValue / 2);
        available = pair < cProjectUIUtility::CurrentMixerConfiguration().mNumberOfPAFLs;
    } else {
        const sChannelStripKey key = GetNameKey();
        available = key.mChannelStripType != CST_NONE && cProjectUIUtility::IsChannelStripKeyInCurrentConfig(key);
        const cUINameColourManager* names = cUIManagerHolder::Instance()->GetNameColourManager();
        if (available && names != nullptr)
            text = names->GetName(key);
    }
    mChannelName->SetText(available ? text : unavailable);
    mCross->setVisible(!available);
    mChannelName->show();
}

void cInputSourceSelection::PrepareSocketKind(UBYTE kind, bool ownTable)
{
    const bool stereo = IsStereoChannel();
    mSocketLabel->SetText(CommonText("Socket", nullptr));
    mSocketLabel->show();
    mSocketField->show();
    mSocketList = GetInputSocketsBySourceSelectIndex(kind);
    if (ownTable) {
        mSocketDriver->SetDataSet(GetInputSocketsDataRepresenterBySourceSelectIndex(kind), 0);
        return;
    }
    const sRepresentedData* table =
        stereo ? cProjectUIUtility::GetStereoRepresentedData() : cProjectUIUtility::GetDefaultRepresentedData();
    const UBYTE highest = HighestSocketValue(int(mSocketList.size()), stereo);
    // Stereo tables carry the left socket's index, two apart.
    mSocketDriver->SetDataSetWithMinAndMaxNoEmit(table, 0, stereo ? UWORD(highest & ~1) : highest, 0);
}

void cInputSourceSelection::PrepareBusKind(UBYTE kind)
{
    const bool stereo = IsStereoChannel();
    mSocketLabel->SetText(kind == KIND_PAFL ? CommonText("PAFL Number", nullptr)
                                            : CommonText("Channel Number", nullptr));
    mSocketLabel->show();
    mSocketField->show();
    mPAFLWarning->setVisible(kind == KIND_PAFL);
    const sRepresentedData* expanded = cProjectUIUtility::GetExpStereoRepresentedData();
    switch (kind) {
    case KIND_MONO_GROUP: mSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(CST_MONO_GROUP), 0); break;
    case KIND_MONO_AUX: mSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(CST_MONO_AUX), 0); break;
    case KIND_MONO_MATRIX: mSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(CST_MONO_MATRIX), 0); break;
    case KIND_STEREO_GROUP:
    case KIND_STEREO_AUX:
    case KIND_STEREO_MATRIX: {
        const eChannelStripType type = kind == KIND_STEREO_GROUP ? CST_STEREO_GROUP
                                       : kind == KIND_STEREO_AUX ? CST_STEREO_AUX
                                                                 : CST_STEREO_MATRIX;
        if (stereo)
            mSocketDriver->SetDataSet(cProjectUIUtility::GetRepresentedData(type), 0);
        else
            mSocketDriver->SetDataSetWithMinAndMaxNoEmit(expanded, 0, 63, 0);
        break;
    }
    case KIND_MAIN:
        mSocketDriver->SetDataSet(stereo ? cProjectUIUtility::GetStereoableMainRepresentedData()
                                         : cProjectUIUtility::GetMonoAndExpandedStereoMainRepresentedData(),
                                  0);
        break;
    case KIND_PAFL:
        if (stereo)
            mSocketDriver->SetDataSetWithMinAndMaxNoEmit(cProjectUIUtility::GetDefaultRepresentedData(), 0, 9, 0);
        else
            mSocketDriver->SetDataSetWithMinAndMaxNoEmit(expanded, 0, 19, 0);
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled selection, %d", int(kind));
        break;
    }
    SetChannelNameText(kind);
}

void cInputSourceSelection::SocketSelectChanged(int /*index*/)
{
    const bool outermost = SuspendTestForDirtyStatus();
    const UBYTE kind = GetSourceSelectWidgetCurrentIndex();
    // The list's driver echoes an index it was given; only a new kind prepares the field again,
    // so that the echo does not drop the chosen number.
    if (kind == mPreparedKind) {
        PerformTestForDirtyStatus(outermost);
        return;
    }
    mPreparedKind = kind;
    mShownSocket = nullptr;
    mSocketStatus->SetSocket(nullptr);
    mPAFLWarning->hide();
    mCross->hide();
    mChannelName->hide();
    mChosenValue = 0;
    if (kind == KIND_UNASSIGNED || kind == KIND_SIGNAL_GENERATOR) {
        ReleaseSocketField();
        mSocketLabel->hide();
        mSocketField->hide();
        mSocketDriver->SetDataSet(IsStereoChannel() ? cProjectUIUtility::GetStereoRepresentedData()
                                                    : cProjectUIUtility::GetDefaultRepresentedData(),
                                  0);
    } else if (kind == KIND_KORVO_SOCKETS || kind == KIND_SURFACE_SOCKETS || kind == KIND_MAIN_VELOX) {
        PrepareSocketKind(kind, true);
    } else if (IsSocketKind(kind)) {
        PrepareSocketKind(kind, false);
    } else if (kind == KIND_RACK_FX) {
        mSocketLabel->SetText(CommonText("FX Output", nullptr));
        mSocketLabel->show();
        mSocketField->show();
        mSocketDriver->SetDataSet(IsStereoChannel() ? cProjectUIUtility::GetFXUnitOutputStereoRepresentedData()
                                                    : cProjectUIUtility::GetFXUnitOutputRepresentedData(),
                                  0);
    } else {
        PrepareBusKind(kind);
    }
    ShowSocketStatusForChosenValue(kind);
    PerformTestForDirtyStatus(outermost);
}

void cInputSourceSelection::ShowSocketStatusForChosenValue(UBYTE kind)
{
    mShownSocket = IsSocketKind(kind) && mChosenValue < mSocketList.size() ? mSocketList[mChosenValue] : nullptr;
    mSocketStatus->SetSocket(mShownSocket);
}

void cInputSourceSelection::SocketViewChanged(QString /*text*/)
{
    const bool outermost = SuspendTestForDirtyStatus();
    mChosenValue = mSocketDriver->GetSelectedData();
    const UBYTE kind = GetSourceSelectWidgetCurrentIndex();
    if (kind > KIND_MAIN_VELOX)
        SetChannelNameText(kind);
    ShowSocketStatusForChosenValue(kind);
    PerformTestForDirtyStatus(outermost);
}

void cInputSourceSelection::TopologyChanged(eVeloxConnection topology)
{
    mTopology = topology;
    const QList<UBYTE> disabled = DisabledKinds(topology);
    for (bool stereo : {false, true}) {
        for (UBYTE kind = 0; kind < NUMBER_OF_KINDS; ++kind)
            GetSourceList(stereo)->GetListbox()->SetItemIsActive(kind, !disabled.contains(kind));
    }
    if (mChannel != nullptr)
        Reread();
}

void cInputSourceSelection::ReceivePointUpdated(cChannel* channel)
{
    if (channel == nullptr || channel != mChannel)
        return;
    Reread();
}

void cInputSourceSelection::ApplyPressed()
{
    ReleaseSocketField();
    // Nothing leaves a view the dirty test did not find usable.
    if (mChannel == nullptr || !IsApplicable())
        return;
    cAudioSendPoint* left = nullptr;
    cAudioSendPoint* right = UnassignedPoint();
    CalculateSendPoints(&left, &right);
    if (left == nullptr)
        return;
    mChannel->SetInputSource(left, right);
}

void cInputSourceSelection::CancelPressed()
{
    Reread();
}

void cInputSourceSelection::UpdateToReceivePoint()
{
    const bool outermost = SuspendTestForDirtyStatus();
    if (mChannel != nullptr) {
        if (IsFXSend(mChannel))
            DebugErrTrace(TRACE_HERE, "%s:UpdateToReceivePoint incorectly asking an FX for GetInputSource",
                          mTraceOwner);
        mCurrentSource = mChannel->GetInputSource();
        const sSourceSettings settings = CalculateCurrentSourceSettings();
        if (settings.mKind != KIND_NOT_SHOWN) {
            // The re-read prepares the field afresh even for the kind shown, dropping the choice.
            mPreparedKind = KIND_NOT_SHOWN;
            GetVisibleSourceList()->SetCurrentIndex(settings.mKind);
            mChosenValue = settings.mValue;
            mSocketDriver->SetSelectedData(settings.mValue);
            const UBYTE kind = settings.mKind;
            if (kind > KIND_MAIN_VELOX)
                SetChannelNameText(kind);
            ShowSocketStatusForChosenValue(kind);
        }
        Q_EMIT PatchReread(mCurrentSource);
    }
    PerformTestForDirtyStatus(outermost);
}

#include "moc_InputSourceSelection.cpp"
