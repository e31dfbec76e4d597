#include "QRVCommon/TouchScreen/Channels/MultiChannelDCADriverHolder.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/Patching/RoutingManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"

#include <QTimer>

#include <algorithm>
#include <cstdio>

cMultiChannelDCADriverHolder::cMultiChannelDCADriverHolder(QObject* parent)
    : QObject(parent)
    , mRouting(std::make_unique<cRoutingManager>())
{
    qRegisterMetaType<cChannel*>();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelDCADriverHolder::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelDCADriverHolder::InputConfigurationChanged, Qt::QueuedConnection);
    mRebuildTimer.setInterval(1);
    connect(&mRebuildTimer, &QTimer::timeout, this, &cMultiChannelDCADriverHolder::TryReconstruct);
    Reconstruct();
    QTimer::singleShot(kCreateAllDriversDelayMs, this, &cMultiChannelDCADriverHolder::CreateAllDrivers);
}

cMultiChannelDCADriverHolder::~cMultiChannelDCADriverHolder()
{
    cMessagesPollLocker lock;
    DeleteAllDrivers();
}

cChannelManager* cMultiChannelDCADriverHolder::Channels() const
{
    return cUIManagerHolder::Instance()->GetChannelManager();
}

void cMultiChannelDCADriverHolder::DeleteAllDrivers()
{
    for (QList<cQtSignalSlotSwitchDriver*>& drivers : mDrivers) {
        qDeleteAll(drivers);
        drivers.clear();
    }
}

void cMultiChannelDCADriverHolder::Reconstruct()
{
    mRebuildWait.start();
    // Without drivers no link of the builder names one: nothing to wait for. That is the case at
    // start, while the builder is busiest.
    if (!HasDrivers()) {
        FinishReconstruct();
        return;
    }
    // Links still being made would name drivers about to go, so the rebuild waits for the builder;
    // it waits on a timer, never holding the screen, and a builder that never settles is given up
    // on after a bound (the deletion is safe under the lock anyway). Until then the views keep the
    // relevant channels and drivers they have, which still agree.
    if (!mRebuildTimer.isActive())
        mRebuildTimer.start();
}

bool cMultiChannelDCADriverHolder::HasDrivers() const
{
    return std::any_of(mDrivers.begin(), mDrivers.end(),
                       [](const QList<cQtSignalSlotSwitchDriver*>& drivers) { return !drivers.isEmpty(); });
}

void cMultiChannelDCADriverHolder::TryReconstruct()
{
    const cSystemBuilder* builder = gSystemBuilder.Load();
    const bool busy = builder != nullptr && builder->IsBusy();
    if (busy && mRebuildWait.elapsed() < kBuilderIdleWaitMs)
        return;
    mRebuildTimer.stop();
    if (busy)
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms", kBuilderIdleWaitMs);
    FinishReconstruct();
}

void cMultiChannelDCADriverHolder::FinishReconstruct()
{
    const QList<eChannelStripType> types = cRoutingManager::GetRelevantChannelTypesDCA(sRoutingParams::DCA);
    mRelevantChannels.clear();
    mDriverMap.clear();
    if (const cChannelManager* channels = Channels())
        for (eChannelStripType type : types)
            mRelevantChannels.append(channels->GetChannels(type));
    {
        cMessagesPollLocker lock;
        DeleteAllDrivers();
    }
    Q_EMIT ResyncRequired();
}

bool cMultiChannelDCADriverHolder::IsReconstructPending() const
{
    return mRebuildTimer.isActive();
}

void cMultiChannelDCADriverHolder::CreateDriversOnDemand(int dca)
{
    if (dca < 0 || dca >= kNumberOfDCAs) {
        DebugErrTrace(TRACE_HERE, "DCANumber of range");
        return;
    }
    QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[dca];
    if (!drivers.isEmpty())
        return;
    for (int index = 0; index < mRelevantChannels.size(); ++index) {
        char name[64];
        std::snprintf(name, sizeof(name), "MultiChannel DCA Member %d %d", dca, index);
        auto* driver = new cQtSignalSlotSwitchDriver(name, cQtSignalSlotSwitchDriver::kQmlReadSignalDivider, false);
        connect(driver, qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
                qOverload<bool>(&cMultiChannelDCADriverHolder::DriverValueChanged));
        drivers.append(driver);
        mDriverMap.insert(driver, {dca, index});
    }
    CreateDriverAssignments(dca);
}

void cMultiChannelDCADriverHolder::CreateDriverAssignments(int dca)
{
    const cChannelManager* channels = Channels();
    const QList<cChannel*> dcas = channels != nullptr ? channels->GetDCAChannels() : QList<cChannel*>();
    if (dcas.size() != kNumberOfDCAs) {
        DebugErrTrace(TRACE_HERE, "Unexpected number of DCA channels");
        return;
    }
    const QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[dca];
    if (drivers.size() != mRelevantChannels.size()) {
        DebugErrTrace(TRACE_HERE, "Relevant channels size does not match drivers");
        return;
    }
    const cChannel* dcaChannel = dcas[dca];
    if (dcaChannel == nullptr) {
        DebugErrTrace(TRACE_HERE, "NULL DCA Channel");
        return;
    }
    for (int index = 0; index < mRelevantChannels.size(); ++index) {
        const cChannel* channel = mRelevantChannels[index];
        const sRoutingParams routing = mRouting->GetRoutingInfo(channel, dcaChannel);
        if (routing.mOnParam == 0)
            continue;
        char object[128];
        const int offset = routing.GetParamOffset(channel, dcaChannel, object);
        drivers[index]->Link(object, UWORD(routing.mOnParam + offset), 0, 1, true);
    }
}

void cMultiChannelDCADriverHolder::CreateAllDrivers()
{
    for (int dca = 0; dca < kNumberOfDCAs; ++dca)
        CreateDriversOnDemand(dca);
}

QList<cChannel*> cMultiChannelDCADriverHolder::GetOnChannelList(int dca, QList<int>& indexes)
{
    indexes.clear();
    QList<cChannel*> members;
    if (dca < 0 || dca >= kNumberOfDCAs) {
        DebugErrTrace(TRACE_HERE, "DCANumber out of range");
        return members;
    }
    CreateDriversOnDemand(dca);
    const QList<cQtSignalSlotSwitchDriver*>& drivers = mDrivers[dca];
    for (int index = 0; index < drivers.size(); ++index) {
        if (drivers[index]->GetValue()) {
            members.append(mRelevantChannels[index]);
            indexes.append(index);
        }
    }
    return members;
}

void cMultiChannelDCADriverHolder::MixerConfigurationChanged(bool ShowRecall)
{
    if (!ShowRecall)
        Reconstruct();
}

void cMultiChannelDCADriverHolder::InputConfigurationChanged()
{
    Reconstruct();
}

void cMultiChannelDCADriverHolder::DriverValueChanged(bool Value)
{
    const auto place = mDriverMap.constFind(sender());
    if (place == mDriverMap.constEnd())
        return;
    Q_EMIT DriverValueChanged(place->mDCA, mRelevantChannels.value(place->mRelevantIndex), place->mRelevantIndex, Value);
}

#include "moc_MultiChannelDCADriverHolder.cpp"
