#include "TouchScreen/Forms/South/Views/Meters/SouthMeterDisplay.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/CustomMeteringManagerClient.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/South/Views/Meters/SouthMeterResources.h"

#include <QQmlContext>
#include <QTimer>
#include <QtQml>

namespace {

bool BuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}

void RegisterMeterTypes()
{
    static const bool registered = [] {
        // What QML reads of the strips and their drivers.
        qRegisterMetaType<GAIN>("GAIN");
        qRegisterMetaType<cSouthFXProxy*>("cSouthFXProxy*");
        qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel",
                                             QStringLiteral("cChannels should not be owned by QML forms"));
        qmlRegisterUncreatableType<cChannelSpacerObject>(
            "KVDrivers", 1, 0, "ChannelSpacerObject",
            QStringLiteral("cChannelSpacerObject should not be owned by QML forms"));
        // QML type names start with a capital letter: "cSouthMeterBackend" would be refused.
        qmlRegisterUncreatableType<cSouthMeterBackend>(
            "KVDrivers", 1, 0, "SouthMeterBackend", QStringLiteral("cSouthMeterBackend should not be owned by QML forms"));
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

cSouthMeterDisplay::cSouthMeterDisplay(int viewIndex, const cSouthMeterConfigData* config, QWidget* parent)
    : cSouthMeterDisplayBase(viewIndex, config, parent)
{
    setObjectName(QStringLiteral("SouthMeterDisplay"));
    InitSouthMeterResources();
    RegisterMeterTypes();
    mBuilderWait = new QTimer(this);
    mBuilderWait->setSingleShot(true);
    mBuilderWait->setInterval(1);
    connect(mBuilderWait, &QTimer::timeout, this, &cSouthMeterDisplay::RebuildWhenTheBuilderIsIdle);

    if (const cSouthMeterConfigData* meters = MeterConfig())
        BuildChannelObjectList(meters->mBank, meters->mInputMeterPoint, meters->mMixMeterPoint);
    else
        BuildChannelObjectList(SOUTH_METER_BANK_AMM, mInputMeterPoint, mMixMeterPoint);
    Context()->setContextProperty(QStringLiteral("_parent"), this);
    setSource(QUrl(QString::fromLatin1(kSource)));

    if (cUIManagerHolder* managers = cUIManagerHolder::Instance()) {
        connect(managers, &cUIManagerHolder::InputConfigurationChanged, this, &cSouthMeterDisplay::InputConfigChanged,
                Qt::UniqueConnection);
        connect(managers, &cUIManagerHolder::MixerConfigurationChanged, this, &cSouthMeterDisplay::MixerConfigChanged,
                Qt::UniqueConnection);
    }
    SetOpaqueLook();
}

cSouthMeterDisplay::~cSouthMeterDisplay()
{
    // The scene goes first: it reads the strips to the end.
    setSource(QUrl());
    Context()->setContextProperty(QStringLiteral("_parent"), nullptr);
    ClearChannelList();
    if (mStrips != nullptr)
        mStrips->deleteLater();
    if (mFilter != nullptr)
        mFilter->deleteLater();
}

void cSouthMeterDisplay::BuildChannelObjectList(eSouthMeterBank Bank, eMeterType InputMeterPoint,
                                                eMeterType MixMeterPoint)
{
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    cChannelManager* channels = managers != nullptr ? managers->GetChannelManager() : nullptr;
    if (Bank >= SOUTH_METER_BANK_USER_1 && Bank <= SOUTH_METER_BANK_USER_4) {
        cCustomMeteringManagerClient* custom = managers != nullptr ? managers->GetCustomMeteringManagerClient() : nullptr;
        if (custom != nullptr) {
            connect(custom, &cCustomMeteringManagerClient::CustomMeteringChanged, this,
                    &cSouthMeterDisplay::CustomMeterBankChanged, Qt::UniqueConnection);
            CreateChannelList(custom->GetCustomMeteringSet(UBYTE(Bank - SOUTH_METER_BANK_USER_1)), InputMeterPoint,
                              MixMeterPoint);
        } else {
            CreateChannelList(QList<QList<sChannelStripKey>>(), InputMeterPoint, MixMeterPoint);
        }
    } else if (channels != nullptr && Bank == SOUTH_METER_BANK_INPUTS) {
        CreateChannelList(channels->GetVisibleInputChannels(), InputMeterPoint, MixMeterPoint);
    } else if (channels != nullptr && Bank == SOUTH_METER_BANK_FX) {
        // The sends come as the manager orders them, mono before stereo, then the returns.
        CreateChannelList(channels->GetVisibleFXSendChannels() + channels->GetVisibleFXReturnChannels(),
                          InputMeterPoint, MixMeterPoint);
    } else if (channels != nullptr && Bank == SOUTH_METER_BANK_MIXES) {
        QList<cChannel*> mixes = channels->GetVisibleMixOutputChannels();
        cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
        cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
        CreateChannelList(mixes, InputMeterPoint, MixMeterPoint);
    }
    mBuilding = false;
}

void cSouthMeterDisplay::PrepareChannelList(eMeterType inputPoint, eMeterType mixPoint)
{
    mInputMeterPoint = inputPoint;
    mMixMeterPoint = mixPoint;
    if (mStrips != nullptr)
        ClearChannelList();
    else
        mStrips = new QQmlObjectListModel<cSouthMeterBackend>(this);
    if (mFilter == nullptr) {
        mFilter = new cSouthFXProxy(this);
        mFilter->setSourceModel(mStrips);
    }
}

void cSouthMeterDisplay::CreateChannelList(const QList<cChannel*>& channels, eMeterType inputPoint,
                                           eMeterType mixPoint)
{
    PrepareChannelList(inputPoint, mixPoint);
    for (cChannel* channel : channels)
        if (channel != nullptr)
            mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
}

void cSouthMeterDisplay::CreateChannelList(const QList<QList<sChannelStripKey>>& groups, eMeterType inputPoint,
                                           eMeterType mixPoint)
{
    PrepareChannelList(inputPoint, mixPoint);
    cUIManagerHolder* managers = cUIManagerHolder::Instance();
    cChannelManager* channels = managers != nullptr ? managers->GetChannelManager() : nullptr;
    for (const QList<sChannelStripKey>& group : groups)
        for (const sChannelStripKey& key : group) {
            if (key.mChannelStripType >= NUMBER_OF_CHANNEL_STRIP_TYPES)
                continue;
            cChannel* channel = channels != nullptr ? channels->GetChannel(key) : nullptr;
            if (channel != nullptr && channel->Key().mChannelStripType != CST_NONE)
                mStrips->append(new cSouthMeterBackend(channel, mStrips->count(), this));
            else
                mStrips->append(new cSouthMeterBackend(new cChannelSpacerObject(1.0f), this));
        }
}

void cSouthMeterDisplay::ClearChannelList()
{
    if (mStrips == nullptr)
        return;
    const QList<cSouthMeterBackend*> strips = mStrips->toList();
    mStrips->clear();
    for (cSouthMeterBackend* strip : strips) {
        strip->Unregister();
        strip->deleteLater();
    }
}

void cSouthMeterDisplay::Reconfigure()
{
    if (MeterConfig() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
        return;
    }
    if (mBuilding)
        return;
    mBuilding = true;
    mBuilderWaits = 0;
    RebuildWhenTheBuilderIsIdle();
}

void cSouthMeterDisplay::RebuildWhenTheBuilderIsIdle()
{
    if (BuilderBusy() && mBuilderWaits < kMostBuilderWaits) {
        ++mBuilderWaits;
        mBuilderWait->start();
        return;
    }
    if (mBuilderWaits >= kMostBuilderWaits)
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: meter bank rebuilt anyway", mBuilderWaits);
    const cSouthMeterConfigData* meters = MeterConfig();
    if (meters == nullptr) {
        mBuilding = false;
        return;
    }
    BuildChannelObjectList(meters->mBank, meters->mInputMeterPoint, meters->mMixMeterPoint);
}

void cSouthMeterDisplay::CustomMeterBankChanged(QList<QList<sChannelStripKey>>, UBYTE CustomViewIndex)
{
    const cSouthMeterConfigData* meters = MeterConfig();
    if (meters != nullptr && int(meters->mBank) == int(SOUTH_METER_BANK_USER_1) + int(CustomViewIndex))
        Reconfigure();
}

void cSouthMeterDisplay::InputConfigChanged()
{
    const cSouthMeterConfigData* meters = MeterConfig();
    if (meters != nullptr && meters->ContainsInputs())
        Reconfigure();
}

void cSouthMeterDisplay::MixerConfigChanged()
{
    const cSouthMeterConfigData* meters = MeterConfig();
    if (meters != nullptr && meters->mBank != SOUTH_METER_BANK_INPUTS)
        Reconfigure();
}

void cSouthMeterDisplay::setInputMeterPoint(eMeterType Point)
{
    if (Point == mInputMeterPoint)
        return;
    mInputMeterPoint = Point;
    Q_EMIT InputMeterPointChanged(Point);
}

void cSouthMeterDisplay::setMixMeterPoint(eMeterType Point)
{
    if (Point == mMixMeterPoint)
        return;
    mMixMeterPoint = Point;
    Q_EMIT MixMeterPointChanged(Point);
}

#include "moc_SouthMeterDisplay.cpp"
