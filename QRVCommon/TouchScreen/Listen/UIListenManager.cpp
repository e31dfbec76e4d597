#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"
#include "QRVCommon/TouchScreen/UIManagers/NotificationPopupProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"

#include <memory>
#include <QByteArray>

namespace {

UBYTE SurfacePAFLNumber()
{
    const cSurfaceDiscovery* discovery = cSurfaceDiscovery::Instance();
    const cSurfaceDiscoveryObject* surface = discovery != nullptr ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface != nullptr ? surface->GetPAFLNumber() : 0;
}

sChannelStripKey MixKey(UBYTE mix)
{
    const cDiscovery* discovery = cDiscovery::Instance();
    const cStageBoxDiscoveryObject* rack = discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
    return rack != nullptr ? rack->GetMixerConfiguration().GetChannelStripKeyFromMixNumber(mix) : sChannelStripKey();
}

cNotificationPopupProxy* Popups()
{
    return cUIManagerHolder::Instance()->GetNotificationPopupProxy();
}

// The listened source's popup, which a touch ends.
sNotificationLookAndFeel ListenLook()
{
    sNotificationLookAndFeel look;
    look.TaskType = NOTIFICATION_TASK_LISTEN;
    look.BorderColour = QColor(255, 180, 50);
    look.IconName = QStringLiteral("LISTEN_INDICATOR_ICON");
    look.AnimateIcon = true;
    look.Clickable = true;
    return look;
}

bool IsFXPoint(int point)
{
    return point >= cUIListenManager::MONITOR_FX_POINT_1 && point <= cUIListenManager::MONITOR_FX_POINT_4;
}

} // namespace

cUIListenManager::cUIListenManager(const char* name)
    : QObject(nullptr)
    , cNetObject(name, 5, false, false)
    , mPAFLNumber(SurfacePAFLNumber())
{
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<UBYTE>("UBYTE");
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::ChannelChanged, this, &cUIListenManager::ChannelChanged);
    CreateStaticAssignments();
}

void cUIListenManager::InstallInUIManagerHolder()
{
    cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_LISTEN, [](cUIManagerHolder* holder) {
        auto client = std::make_shared<cUIListenManager>();
        holder->SetListenManager(client.get());
        return client;
    });
}

cUIListenManager::~cUIListenManager()
{
    Unregister();
}

void cUIListenManager::CreateStaticAssignments()
{
    const QByteArray surface(SurfaceUnitPrefix());
    const QByteArray rack(StageBoxUnitPrefix());
    const QByteArray bankSwitcher = surface + "Bank Switcher Manager";
    const QByteArray switches = surface + "Surface Switch Manager";
    const QByteArray selector = surface + "Control Surface Channel Selector Lite";
    const QByteArray monitor = rack + "Monitor Manager";
    // The surface's listen bus and cancel, and the rack's monitor sources; the listen switch is
    // the surface's key, a person's.
    for (UWORD parameter : {P_PAFL_NUMBER, P_LISTEN_CANCEL, P_MONITOR_SOURCE_BUS_0, P_MONITOR_SOURCE_BUS_1})
        FollowLinkedSources(parameter);
    CreateAssignmentsUtility(bankSwitcher.constData(), 0x1015, GetName(), P_PAFL_NUMBER, false, 0, 1);
    CreateAssignmentsUtility(switches.constData(), 0x1001, GetName(), P_LISTEN_SWITCH, true, 0, 0);
    CreateAssignmentsUtility(selector.constData(), 0x1092, GetName(), P_LISTEN_CANCEL, false, 0, 0);
    CreateAssignmentsUtility(monitor.constData(), 0x1000, GetName(), P_MONITOR_SOURCE_BUS_0, true, 0, 1);
    CreateAssignmentsUtility(monitor.constData(), 0x1001, GetName(), P_MONITOR_SOURCE_BUS_1, true, 0, 1);
}

QString cUIListenManager::GetMonitorSourcePointName(eMonitorSourcePoint point)
{
    switch (point) {
    case MONITOR_HPF: return QStringLiteral("HPF");
    case MONITOR_LPF: return QStringLiteral("LPF");
    case MONITOR_PREAMP: return QStringLiteral("Preamp");
    case MONITOR_TRIM: return QStringLiteral("Trim");
    case MONITOR_GATE_SC_FILTER: return QStringLiteral("Gate SCF");
    case MONITOR_GATE: return QStringLiteral("Gate");
    case MONITOR_INSERT_RETURN: return QStringLiteral("Insert Ret");
    case MONITOR_PEQ: return QStringLiteral("PEQ");
    case MONITOR_GEQ: return QStringLiteral("GEQ");
    case MONITOR_COMP_SC_FILTER: return QStringLiteral("Comp SCF");
    case MONITOR_COMP: return QStringLiteral("Comp");
    default: break;
    }
    if (IsFXPoint(point))
        return QStringLiteral("Pt %1").arg(point - MONITOR_FX_POINT_1 + 1);
    if (point >= MONITOR_MBC_BAND_1 && point <= MONITOR_MBC_BAND_4)
        return QStringLiteral("MBC Band %1").arg(point - MONITOR_MBC_BAND_1 + 1);
    if (point >= MONITOR_DYNEQ_BAND_1 && point <= MONITOR_DYNEQ_BAND_4)
        return QStringLiteral("DynEQ Band %1").arg(point - MONITOR_DYNEQ_BAND_1 + 1);
    return QString();
}

cUIListenManager::eAudioChannelType cUIListenManager::GetAudioChannelType(sChannelStripKey key)
{
    switch (key.mChannelStripType) {
    case CST_INPUT:
        return AUDIO_CHANNEL_INPUT;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MAIN:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return AUDIO_CHANNEL_MIX;
    case CST_FX_RETURN:
        return AUDIO_CHANNEL_FX_RETURN;
    case CST_MONO_WEDGE:
    case CST_STEREO_IEM:
        return AUDIO_CHANNEL_WEDGE_OR_IEM;
    default:
        return AUDIO_CHANNEL_NONE;
    }
}

sChannelStripKey cUIListenManager::KeyOf(eAudioChannelType type, UBYTE number)
{
    switch (type) {
    case AUDIO_CHANNEL_MIX:
        return MixKey(number);
    case AUDIO_CHANNEL_FX_RETURN:
        return {CST_FX_RETURN, number};
    case AUDIO_CHANNEL_INPUT:
        return {CST_INPUT, number};
    default:
        return {};
    }
}

bool cUIListenManager::IsListenSwitchOn() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mSwitchOn;
}

UBYTE cUIListenManager::GetPAFLNumber() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    return mPAFLNumber;
}

bool cUIListenManager::BusInUse(sBusSource& source) const
{
    if (mPAFLNumber >= kNumberOfPAFLBuses) {
        source = sBusSource();
        return false;
    }
    source = mBuses[mPAFLNumber];
    return true;
}

cUIListenManager::eMonitorSourcePoint cUIListenManager::CurrentPoint() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    sBusSource source;
    BusInUse(source);
    return source.mPoint;
}

sChannelStripKey cUIListenManager::CurrentChannel() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    sBusSource source;
    BusInUse(source);
    return source.mKey;
}

UBYTE cUIListenManager::CurrentDynamicsUnit() const
{
    std::lock_guard<std::mutex> lock(mStateMutex);
    sBusSource source;
    BusInUse(source);
    return source.mFirst;
}

void cUIListenManager::SendToListenSwitch(bool on)
{
    cKVNetMessage message(1);
    message.mConnectionId = INVALID_CONNECTION_ID;
    message.mDestination = INVALID_HANDLE;
    message.mSource = GetHandle();
    message.mMethod = P_LISTEN_SWITCH;
    message.SetDataBufferUBYTE(on ? 1 : 0, 0);
    cMessagesPollLocker lock;
    InformOtherObjects(message);
}

void cUIListenManager::SendActiveMonitorSource(eMonitorSourcePoint point, eAudioChannelType type, UBYTE number,
                                               bool stereo)
{
    const UBYTE bus = GetPAFLNumber();
    if (bus >= kNumberOfPAFLBuses)
        return;
    if (IsFXPoint(point)) {
        DebugErrTrace(TRACE_HERE, "Currently unable to handle MONITOR_FX_POINT");
        return;
    }
    const UBYTE second = UBYTE(stereo ? number + 1 : number);
    cKVNetMessage message;
    if (IsChannelPoint(point)) {
        message.SetLength(4);
        message.SetDataBufferUBYTE(UBYTE(point), 0);
        message.SetDataBufferUBYTE(UBYTE(type), 1);
        message.SetDataBufferUBYTE(number, 2);
        message.SetDataBufferUBYTE(second, 3);
    } else if (IsDynamicsPoint(point)) {
        message.SetLength(3);
        message.SetDataBufferUBYTE(UBYTE(point), 0);
        message.SetDataBufferUBYTE(number, 1);
        message.SetDataBufferUBYTE(second, 2);
    } else {
        message.SetLength(1);
        message.SetDataBufferUBYTE(0, 0);
    }
    // To this object itself: it takes the road of a change from the rack, and the link passes it
    // on to the rack's monitor manager.
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = UWORD(P_MONITOR_SOURCE_BUS_0 + bus);
    SyscallSendMessage(message);
}

void cUIListenManager::Reset()
{
    SendToListenSwitch(false);
    SendActiveMonitorSource(MONITOR_OFF, AUDIO_CHANNEL_NONE, 0, false);
}

void cUIListenManager::ChannelMonitorSourcePointClicked(eMonitorSourcePoint SourcePoint, sChannelStripKey Channel)
{
    if (!IsListenSwitchOn())
        return;
    cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
    const cChannel* channel = channels != nullptr ? channels->GetChannel(Channel) : nullptr;
    if (channel == nullptr)
        return;
    SendActiveMonitorSource(SourcePoint, GetAudioChannelType(Channel), channel->GetChannelNumber(),
                            channel->IsStereo());
}

void cUIListenManager::DynamicsMonitorSourcePressed(eMonitorSourcePoint SourcePoint, UBYTE DynamicsUnitNumber,
                                                    bool DynamicsStereo)
{
    if (IsListenSwitchOn())
        SendActiveMonitorSource(SourcePoint, AUDIO_CHANNEL_NONE, DynamicsUnitNumber, DynamicsStereo);
}

void cUIListenManager::ChannelChanged(cChannel* Channel)
{
    Q_EMIT ChangeChannel(Channel);
}

void cUIListenManager::ListenSwitchStateChanged(bool on)
{
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        if (on == mSwitchOn || (on && mPAFLNumber >= kNumberOfPAFLBuses))
            return;
        mSwitchOn = on;
        if (!on)
            mPromptShown = false;
    }
    Q_EMIT ListenSwitchStatusChanged(on);
    if (!on) {
        if (cNotificationPopupProxy* proxy = Popups())
            Q_EMIT proxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, false);
    }
}

void cUIListenManager::StorePAFLNumber(const cKVNetMessage& message)
{
    if (message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "PAFL number refused: empty message");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        const UBYTE number = message.GetDataBufferUBYTE(0);
        if (number == mPAFLNumber)
            return;
        mPAFLNumber = number;
    }
    HighlightSourcePoint();
}

bool cUIListenManager::MonitorSourceInfoFromMessage(const cKVNetMessage& message, UBYTE bus)
{
    if (bus >= kNumberOfPAFLBuses || message.GetLength() < 1) {
        DebugErrTrace(TRACE_HERE, "Active monitor source refused: bus %d, length %d", int(bus), int(message.GetLength()));
        return false;
    }
    sBusSource source;
    const UBYTE point = message.GetDataBufferUBYTE(0);
    const int needed = IsChannelPoint(point) ? 4 : IsDynamicsPoint(point) ? 3 : IsFXPoint(point) ? 2 : 1;
    if (message.GetLength() < needed) {
        DebugErrTrace(TRACE_HERE, "Active monitor source %d refused: length %d", int(point), int(message.GetLength()));
        return false;
    }
    if (IsChannelPoint(point)) {
        const UBYTE type = message.GetDataBufferUBYTE(1);
        if (type > AUDIO_CHANNEL_NONE) {
            DebugErrTrace(TRACE_HERE, "Active monitor source refused: audio channel type %d", int(type));
            return false;
        }
        source.mPoint = eMonitorSourcePoint(point);
        source.mType = eAudioChannelType(type);
        source.mFirst = message.GetDataBufferUBYTE(2);
        source.mSecond = message.GetDataBufferUBYTE(3);
    } else if (IsDynamicsPoint(point)) {
        source.mPoint = eMonitorSourcePoint(point);
        source.mFirst = message.GetDataBufferUBYTE(1);
        source.mSecond = message.GetDataBufferUBYTE(2);
    } else if (IsFXPoint(point)) {
        source.mPoint = eMonitorSourcePoint(point);
        source.mFXUnit = message.GetDataBufferUBYTE(1);
        source.mFirst = 1;
        source.mSecond = 1;
    }
    source.mKey = KeyOf(source.mType, source.mFirst);
    bool inUse = false;
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        mBuses[bus] = source;
        inUse = bus == mPAFLNumber;
    }
    if (inUse)
        HighlightSourcePoint();
    return true;
}

void cUIListenManager::SetCurrentSource(eMonitorSourcePoint point, sChannelStripKey channel, UBYTE dynamicsUnit)
{
    sBusSource source;
    if (point > MONITOR_OFF && point <= MONITOR_DYNEQ_BAND_4) {
        source.mPoint = point;
        source.mKey = channel;
        source.mType = GetAudioChannelType(channel);
        source.mFirst = IsDynamicsPoint(point) ? dynamicsUnit : channel.mChannelStripTypeNumber;
        source.mSecond = source.mFirst;
    }
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        if (mPAFLNumber >= kNumberOfPAFLBuses)
            return;
        mBuses[mPAFLNumber] = source;
    }
    HighlightSourcePoint();
}

QString cUIListenManager::SourceText(const sBusSource& source)
{
    const QString pointName = GetMonitorSourcePointName(source.mPoint);
    if (IsChannelPoint(source.mPoint)) {
        const cPointTextSource& texts = cPointTextSource::Installed();
        QString channelText;
        if (source.mKey.mChannelStripType == CST_MAIN) {
            channelText = texts.GetMainChannelTypeDescription(source.mKey.mChannelStripTypeNumber);
        } else {
            const int number = source.mKey.mChannelStripTypeNumber;
            //: %1:First channel number %2:Second channel number
            const QString numbers = source.mFirst == source.mSecond ? QString::number(number + 1)
                                                                     : tr("%1/%2").arg(number + 1).arg(number + 2);
            //: %1:Channel type %2:Channel number
            channelText = tr("%1 %2").arg(texts.GetChannelTypeShortName(source.mKey.mChannelStripType, true), numbers);
        }
        return channelText + QStringLiteral(" - ") + pointName + QStringLiteral("\n") + tr("(Touch here to cancel)");
    }
    if (IsDynamicsPoint(source.mPoint)) {
        if (source.mFirst == source.mSecond) {
            //: %1:Dynamics unit number %2:Band name
            return tr("Tessa %1: %2\n(Touch here to cancel)").arg(source.mFirst + 1).arg(pointName);
        }
        //: %1:First dynamics unit number %2:Second dynamics unit number %3:Band name
        return tr("Tessa %1/%2: %3\n(Touch here to cancel)")
            .arg(source.mFirst + 1)
            .arg(source.mSecond + 1)
            .arg(pointName);
    }
    QString typeName;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    const cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(source.mFXUnit) : nullptr) {
        typeName = unit->GetSFXUnitType().mName;
        const QMetaObject::Connection watch =
            connect(unit, &cFXUnit::IFXDSPProgTypeChanged, this, &cUIListenManager::HighlightSourcePoint);
        std::lock_guard<std::mutex> lock(mStateMutex);
        mWatchedFXUnit = watch;
    }
    //: %1:FX unit number %2:FX type name %3:Point name
    return tr("FX %1: %2 - %3\n(Touch here to cancel)").arg(source.mFXUnit + 1).arg(typeName, pointName);
}

void cUIListenManager::ShowSourcePopup(const QString& text)
{
    if (cNotificationPopupProxy* proxy = Popups())
        Q_EMIT proxy->ShowMessageSignal(text, cNotificationPopupProxy::POPUP_PRIORITY_CACHED, ListenLook());
}

void cUIListenManager::HighlightSourcePoint()
{
    sBusSource source;
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        disconnect(mWatchedFXUnit);
        BusInUse(source);
    }
    Q_EMIT CurrentPAFLSourceAndChannel(source.mPoint, source.mKey, source.mFirst);
    if (source.mPoint == MONITOR_OFF || source.mPoint > MONITOR_DYNEQ_BAND_4) {
        if (cNotificationPopupProxy* proxy = Popups())
            Q_EMIT proxy->HideMessageSignal(cNotificationPopupProxy::POPUP_PRIORITY_CACHED, true);
        return;
    }
    const QString text = SourceText(source);
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        mSourceText = text;
    }
    ShowSourcePopup(text);
}

void cUIListenManager::HighlightWidgetIsVisible()
{
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        if (mPromptShown || !mSwitchOn)
            return;
        mPromptShown = true;
    }
    if (cNotificationPopupProxy* proxy = Popups())
        Q_EMIT proxy->ShowMessageSignal(tr("Touch highlighted area to listen..."),
                                        cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY, sNotificationLookAndFeel());
}

void cUIListenManager::NotificationPopupManagerReady()
{
    QString text;
    {
        std::lock_guard<std::mutex> lock(mStateMutex);
        sBusSource source;
        BusInUse(source);
        if (source.mPoint == MONITOR_OFF)
            return;
        text = mSourceText;
    }
    ShowSourcePopup(text);
}

void cUIListenManager::EntrypointMessage(cKVNetMessage& message)
{
    if (!IsFromFollowedSource(message))
        return;
    switch (message.mMethod) {
    case P_MONITOR_SOURCE_BUS_0:
    case P_MONITOR_SOURCE_BUS_1:
        // A refused source goes no further: the rack is not asked to listen to it.
        if (MonitorSourceInfoFromMessage(message, UBYTE(message.mMethod - P_MONITOR_SOURCE_BUS_0)))
            InformOtherObjects(message);
        return;
    case P_LISTEN_SWITCH:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Listen switch refused: empty message");
            return;
        }
        ListenSwitchStateChanged(message.GetDataBufferUBYTE(0) != 0);
        return;
    case P_LISTEN_CANCEL:
        if (message.GetLength() < 1) {
            DebugErrTrace(TRACE_HERE, "Listen cancel refused: empty message");
            return;
        }
        if (message.GetDataBufferUBYTE(0) != 0)
            Reset();
        return;
    case P_PAFL_NUMBER:
        StorePAFLNumber(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

#include "moc_UIListenManager.cpp"
