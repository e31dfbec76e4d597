#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"

#include <cstdio>

namespace {
const char* Text(const QByteArray& text)
{
    return text.constData();
}
} // namespace

cRoutingSendData::cRoutingSendData(const char* namePrefix, cChannel* channel, eRoutingType routingType,
                                   const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
    , mChannel(channel)
    , mRoutingType(routingType)
    , mNamePrefix(namePrefix != nullptr ? namePrefix : "")
    , mNumber(channel != nullptr ? channel->Number() + 1 : 0)
{
    mLevelBackend = new cQMLContinuousControllerBackend(Text(BackendName("Routing Send Level %s %d %s")), *this,
                                                        kLevelMinimum, kLevelMaximum, true);
    mSendOnDriver = new cQtSignalSlotSwitchDriver(Text(BackendName("Routing Send On %s %d %s")),
                                                  cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    mPrePostDriver = new cQtSignalSlotSwitchDriver(Text(BackendName("Routing Pre Post %s %d %s")),
                                                   cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true);
    mPanBackend = new cQMLContinuousControllerBackend(Text(BackendName("Routing Pan %s %d %s")), *this, kPanMinimum,
                                                      kPanMaximum, false);
    // The QML and GUI tests find a row by the name its back ends share.
    setObjectName(QString::fromLatin1(BackendName("Routing Send %s %d %s")));

    if (channel != nullptr) {
        connect(channel, QOverload<QString>::of(&cChannel::NameChanged), this, &cRoutingSendData::nameChanged);
        connect(channel, QOverload<QColor>::of(&cChannel::ColourChanged), this, &cRoutingSendData::colourChanged);
        connect(channel, &cChannel::ShortNameChanged, this, &cRoutingSendData::shortNameChanged);
        connect(channel, &cChannel::reallyShortNameChanged, this, &cRoutingSendData::reallyShortNameChanged);
        connect(channel, &cChannel::isHiddenFXChanged, this, &cRoutingSendData::hiddenChanged);
    }
    connect(mSendOnDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRoutingSendData::sendOnChanged);
    connect(mPrePostDriver, QOverload<bool>::of(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cRoutingSendData::prePostChanged);
}

cRoutingSendData::~cRoutingSendData()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectThisWidget(this);
    delete mPrePostDriver;
    delete mSendOnDriver;
    delete mPanBackend;
    delete mLevelBackend;
}

QByteArray cRoutingSendData::BackendName(const char* format) const
{
    char key[16];
    const cChannel* channel = mChannel.data();
    std::snprintf(key, sizeof(key), "%d.%d", channel != nullptr ? int(channel->GetChannelStripKey().mChannelStripType) : 0,
                  channel != nullptr ? int(channel->Number()) : 0);
    char name[128];
    std::snprintf(name, sizeof(name), format, mNamePrefix.constData(), int(mRoutingType), key);
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name).mName);
}

cChannel* cRoutingSendData::Channel() const
{
    return mChannel.data();
}

QString cRoutingSendData::shortName() const
{
    return mChannel != nullptr ? mChannel->ShortName() : QString();
}

QString cRoutingSendData::name() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

QString cRoutingSendData::reallyShortName() const
{
    return mChannel != nullptr ? mChannel->reallyShortName() : QString();
}

QObject* cRoutingSendData::sendLevelBackend() const
{
    return mLevelBackend;
}

QObject* cRoutingSendData::panBackend() const
{
    return mPanBackend;
}

bool cRoutingSendData::prePost() const
{
    return mPrePostDriver != nullptr && mPrePostDriver->GetValue();
}

bool cRoutingSendData::sendOn() const
{
    return mSendOnDriver == nullptr || mSendOnDriver->GetValue();
}

bool cRoutingSendData::stereo() const
{
    if (mChannel == nullptr || mChannel->GetChannelType() == cChannel::CT_FX_RETURN)
        return false;
    return mChannel->IsStereo();
}

QColor cRoutingSendData::colour() const
{
    return mChannel != nullptr ? mChannel->GetQColour() : QColor();
}

bool cRoutingSendData::hidden() const
{
    return mChannel != nullptr && mChannel->isHiddenFX();
}

bool cRoutingSendData::isMain() const
{
    return mChannel != nullptr && mChannel->IsMain();
}

bool cRoutingSendData::isAux() const
{
    return mChannel != nullptr && mChannel->IsAux();
}

sChannelStripKey cRoutingSendData::GetChannelStripKey() const
{
    return mChannel != nullptr ? mChannel->GetChannelStripKey() : sChannelStripKey();
}

void cRoutingSendData::Link(cChannel* selectedChannel, UBYTE flag)
{
    cChannel* row = mChannel.data();
    const cRoutingManager* routing = cUIManagerHolder::Instance()->GetRoutingManager();
    if (selectedChannel == nullptr || row == nullptr || routing == nullptr) {
        DebugErrTrace(TRACE_HERE, "No channel to route");
        return;
    }
    const bool destinationRow = mRoutingType == cRoutingType::Input;
    const sRoutingParams record = routing->GetRoutingInfo(selectedChannel, row);
    mParameterOffset = destinationRow ? record.GetParamOffset(row, selectedChannel, mRackObjectName)
                                      : record.GetParamOffset(selectedChannel, row, mRackObjectName);
    const cChannel& destination = destinationRow ? *row : *selectedChannel;

    if (record.mLevelParam != 0) {
        mLevelBackend->Link(mRackObjectName, UWORD(record.mLevelParam + mParameterOffset), flag, true);
        SetHasLevel(true);
    } else {
        SetHasLevel(false);
    }
    if (record.mOnParam != 0)
        mSendOnDriver->Link(mRackObjectName, UWORD(record.mOnParam + mParameterOffset), flag, kSynchronised, true);
    if (record.mPrePostParam != 0) {
        SetHasPrePost(true);
        mPrePostDriver->Link(mRackObjectName, UWORD(record.mPrePostParam + mParameterOffset), flag, kSynchronised,
                             true);
    } else {
        SetHasPrePost(false);
    }
    if (record.mPanParam != 0) {
        mPanBackend->Link(mRackObjectName, UWORD(record.mPanParam + mParameterOffset), flag, true);
        SetHasPan(destination.IsStereo() || destination.IsMain());
    } else {
        SetHasPan(false);
    }
}

void cRoutingSendData::DestroyDrivers()
{
    mLevelBackend->DestroyDriver();
    mPanBackend->DestroyDriver();
    mSendOnDriver->DestroyDriver();
    mPrePostDriver->DestroyDriver();
}

void cRoutingSendData::SetHasLevel(bool value)
{
    if (mHasLevel == value)
        return;
    mHasLevel = value;
    Q_EMIT hasLevelChanged(value);
}

void cRoutingSendData::SetHasPrePost(bool value)
{
    if (mHasPrePost == value)
        return;
    mHasPrePost = value;
    Q_EMIT hasPrePostChanged(value);
}

void cRoutingSendData::SetHasPan(bool value)
{
    if (mHasPan == value)
        return;
    mHasPan = value;
    Q_EMIT hasPanChanged(value);
}

void cRoutingSendData::setSendOn(bool value)
{
    if (mSendOnDriver == nullptr || mSendOnDriver->GetValue() == value)
        return;
    mSendOnDriver->setValue(value);
    Q_EMIT sendOnChanged(mSendOnDriver->GetValue());
}

void cRoutingSendData::setPrePost(bool value)
{
    if (mPrePostDriver == nullptr || mPrePostDriver->GetValue() == value)
        return;
    mPrePostDriver->setValue(value);
    Q_EMIT prePostChanged(mPrePostDriver->GetValue());
}

#include "moc_RoutingSendData.cpp"
