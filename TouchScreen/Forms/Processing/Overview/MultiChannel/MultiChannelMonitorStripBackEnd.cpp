#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMonitorStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

namespace {

constexpr UWORD kMonitorSwitchState = 0x1000;

template <class tItem>
int ListCount(QQmlListProperty<tItem>* property)
{
    return static_cast<const QList<tItem*>*>(property->data)->size();
}

template <class tItem>
tItem* ListAt(QQmlListProperty<tItem>* property, int index)
{
    return static_cast<const QList<tItem*>*>(property->data)->value(index);
}

} // namespace

cMultiChannelMonitorStripBackEnd::cMultiChannelMonitorStripBackEnd(QObject* parent)
    : QObject(parent)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelMonitorStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    Rebuild();
}

cMultiChannelMonitorStripBackEnd::~cMultiChannelMonitorStripBackEnd()
{
    // The switches go with the strip, and each takes the links made to it down as it goes: asking
    // for their removal would only send the builder looking for switches that are gone. What still
    // waits for them in its queue is forgotten, so that no link is made to a gone switch, nor to a
    // later strip's switch of the same name.
    MultiChannelStripLinks::ForgetAll(mLinks);
    QList<cQtSignalSlotSwitchDriver*> drivers;
    drivers.swap(mDrivers);
    Q_EMIT driversChanged();
    DeleteDrivers(drivers);
}

QQmlListProperty<cChannel> cMultiChannelMonitorStripBackEnd::relevantChannels()
{
    return QQmlListProperty<cChannel>(this, &mRelevantChannels, &ListCount<cChannel>, &ListAt<cChannel>);
}

QQmlListProperty<cQtSignalSlotSwitchDriver> cMultiChannelMonitorStripBackEnd::drivers()
{
    return QQmlListProperty<cQtSignalSlotSwitchDriver>(this, &mDrivers, &ListCount<cQtSignalSlotSwitchDriver>,
                                                       &ListAt<cQtSignalSlotSwitchDriver>);
}

void cMultiChannelMonitorStripBackEnd::DeleteDrivers(QList<cQtSignalSlotSwitchDriver*>& drivers)
{
    cMessagesPollLocker lock;
    qDeleteAll(drivers);
    drivers.clear();
}

void cMultiChannelMonitorStripBackEnd::Rebuild()
{
    // The old switches take their links down as they go. What still waits for them in the
    // builder's queue is forgotten: the new switches have the same names.
    MultiChannelStripLinks::ForgetAll(mLinks);
    mRelevantChannels.clear();
    if (const cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager())
        for (eChannelStripType type : cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::PAFL))
            mRelevantChannels.append(channels->GetChannels(type));

    QList<cQtSignalSlotSwitchDriver*> old;
    old.swap(mDrivers);
    {
        cMessagesPollLocker lock;
        for (int index = 0; index < mRelevantChannels.size(); ++index)
            mDrivers.append(new cQtSignalSlotSwitchDriver(nullptr, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, true));
    }
    Q_EMIT relevantChannelsChanged();
    Q_EMIT driversChanged();
    DeleteDrivers(old);

    mNamesGiven = false;
    GiveNames();
    MakeAssignments();
}

void cMultiChannelMonitorStripBackEnd::GiveNames()
{
    if (mStripIndex < 0 || mNamesGiven)
        return;
    for (int index = 0; index < mDrivers.size(); ++index)
        mDrivers[index]->setNetObjectName(QString::asprintf("MultiChannel Monitor Member %d %d", mStripIndex, index),
                                          true);
    mNamesGiven = true;
}

void cMultiChannelMonitorStripBackEnd::MakeAssignments()
{
    if (mMonitor == nullptr || !mNamesGiven || !mLinks.empty())
        return;
    if (mRelevantChannels.size() != mDrivers.size()) {
        DebugErrTrace(TRACE_HERE, "Relevant channels size does not match drivers");
        return;
    }
    const cRoutingManager* routing = cUIManagerHolder::Instance()->GetRoutingManager();
    if (routing == nullptr)
        return;
    for (int index = 0; index < mRelevantChannels.size(); ++index) {
        const cChannel* channel = mRelevantChannels[index];
        const sRoutingParams record = routing->GetRoutingInfo(channel, mMonitor);
        if (record.mOnParam == 0)
            continue;
        char object[128] = {};
        const int offset = record.GetParamOffset(channel, mMonitor, object);
        MultiChannelStripLinks::Queue(mLinks, QByteArray(object), UWORD(record.mOnParam + offset),
                                      mDrivers[index]->netObjectName().toLocal8Bit(), kMonitorSwitchState, true,
                                      true);
    }
}

void cMultiChannelMonitorStripBackEnd::RemoveAssignments()
{
    MultiChannelStripLinks::RemoveAll(mLinks);
}

void cMultiChannelMonitorStripBackEnd::setStripIndex(int index)
{
    if (index < 0)
        return;
    if (index != mStripIndex) {
        if (mStripIndex >= 0)
            DebugErrTrace(TRACE_HERE, "Strip index should not be changed");
        mStripIndex = index;
        Q_EMIT stripIndexChanged();
    }
    GiveNames();
    MakeAssignments();
}

void cMultiChannelMonitorStripBackEnd::setMonitorChannel(cChannel* channel)
{
    if (channel != nullptr && !channel->IsMonitor())
        channel = nullptr;
    if (channel == mMonitor)
        return;
    RemoveAssignments();
    mMonitor = channel;
    MakeAssignments();
    Q_EMIT monitorChannelChanged();
}

void cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged()
{
    Rebuild();
}

void cMultiChannelMonitorStripBackEnd::InputConfigurationChanged()
{
    Rebuild();
}

#include "moc_MultiChannelMonitorStripBackEnd.cpp"
