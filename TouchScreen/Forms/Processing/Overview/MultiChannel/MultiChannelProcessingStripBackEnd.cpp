#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelProcessingStripBackEnd.h"

#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/PEQNetObject.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"

cMultiChannelProcessingStripBackEnd::cMultiChannelProcessingStripBackEnd(QObject* parent,
                                                                         const std::vector<sDriverSlot>& drivers,
                                                                         int groups, int channelGroups,
                                                                         sSocketGroups socketGroups)
    : cMultiChannelStripBackEnd(parent, drivers, groups, channelGroups)
    , mSocketGroups(socketGroups)
    , mReceiver(new cMultiChannelStripReceiver(this))
{
    using R = cMultiChannelStripReceiver;
    using B = cMultiChannelProcessingStripBackEnd;
    connect(mReceiver, &R::shownChanged, this, &B::displayExternalDeviceStatusChanged);
    connect(mReceiver, &R::peakChanged, this, &B::externalDevicePkChanged);
    connect(mReceiver, &R::mutedChanged, this, &B::externalDeviceMuteChanged);
    connect(mReceiver, &R::connectedChanged, this, &B::externalDeviceConnectedChanged);
    connect(mReceiver, &R::rfLevelChanged, this, &B::externalDeviceRFLevelFloatChanged);
    connect(mReceiver, &R::batteryBarsChanged, this, &B::externalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::batteryBarsShownChanged, this, &B::displayExternalDeviceBatteryBarsChanged);
    connect(mReceiver, &R::externalPowerShownChanged, this, &B::displayExternalDeviceBatteryExtChanged);
    if (auto* receivers = qobject_cast<cUIExternalDeviceManager*>(
            cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE)))
        connect(receivers, &cUIExternalDeviceManager::ExternalDeviceAudioSourceChanged, this,
                &B::ExternalDeviceAudioSourceChanged);
}

cMultiChannelProcessingStripBackEnd::~cMultiChannelProcessingStripBackEnd() = default;

#define DRIVER_SETTER(setter, type, slot, signal)                                                                     \
    MULTI_CHANNEL_STRIP_DRIVER_SETTER(cMultiChannelProcessingStripBackEnd, setter, type, slot, signal)

DRIVER_SETTER(setPreampDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_PREAMP, preampDriverChanged)
DRIVER_SETTER(setPadDriver, cQtSignalSlotSwitchDriver, DRIVER_PAD, padDriverChanged)
DRIVER_SETTER(setPhantomPowerDriver, cQtSignalSlotSwitchDriver, DRIVER_PHANTOM_POWER, phantomPowerDriverChanged)
DRIVER_SETTER(setPolDriver, cQtSignalSlotSwitchDriver, DRIVER_POL, polDriverChanged)
DRIVER_SETTER(setSrcBypassDriver, cQtSignalSlotSwitchDriver, DRIVER_SRC_BYPASS, srcBypassDriverChanged)
DRIVER_SETTER(setPreampMeterLeftDriver, cQtSignalSlotMeterDriver, DRIVER_PREAMP_METER_LEFT, preampMeterLeftDriverChanged)
DRIVER_SETTER(setPreampMeterRightDriver, cQtSignalSlotMeterDriver, DRIVER_PREAMP_METER_RIGHT,
              preampMeterRightDriverChanged)
DRIVER_SETTER(setCompGraphThresholdDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_THRESHOLD,
              compGraphThresholdDriverChanged)
DRIVER_SETTER(setCompGraphGainDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_GAIN,
              compGraphGainDriverChanged)
DRIVER_SETTER(setCompGraphRatioDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_RATIO,
              compGraphRatioDriverChanged)
DRIVER_SETTER(setCompGraphDepthDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_DEPTH,
              compGraphDepthDriverChanged)
DRIVER_SETTER(setCompGraphBRKInputDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_BRK_INPUT,
              compGraphBRKInputDriverChanged)
DRIVER_SETTER(setCompGraphBRKOutputDriver, cQtSignalSlotContinuousControllerDriver, DRIVER_COMP_GRAPH_BRK_OUTPUT,
              compGraphBRKOutputDriverChanged)
DRIVER_SETTER(setCompGraphKneeDriver, cQtSignalSlotSwitchDriver, DRIVER_COMP_GRAPH_KNEE, compGraphKneeDriverChanged)
DRIVER_SETTER(setCompGraphBypassDriver, cQtSignalSlotSwitchDriver, DRIVER_COMP_GRAPH_BYPASS,
              compGraphBypassDriverChanged)
DRIVER_SETTER(setCompGraphBRKRatioDriver, cQtSignalSlotSwitchDriver, DRIVER_COMP_GRAPH_BRK_RATIO,
              compGraphBRKRatioDriverChanged)
DRIVER_SETTER(setCompGraphBRKABDriver, cQtSignalSlotSwitchDriver, DRIVER_COMP_GRAPH_BRK_AB, compGraphBRKABDriverChanged)

#undef DRIVER_SETTER

void cMultiChannelProcessingStripBackEnd::setCompGRMeterDriver(cQtSignalSlotMeterDriver* driver)
{
    if (SwapDriver(DRIVER_COMP_GR_METER, driver))
        Q_EMIT compGRMeterDriverChanged();
}

void cMultiChannelProcessingStripBackEnd::setCompGraphTypeDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (SwapWatchedDriver(DRIVER_COMP_GRAPH_TYPE, driver, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
                          &cMultiChannelProcessingStripBackEnd::SetCompressorType))
        Q_EMIT compGraphTypeDriverChanged();
}

void cMultiChannelProcessingStripBackEnd::setPeqGraphDriverWrapper(cPEQQmlDriverWrapper* wrapper)
{
    if (SwapCurveWrapper(DRIVER_PEQ, wrapper))
        Q_EMIT peqGraphDriverWrapperChanged();
}

void cMultiChannelProcessingStripBackEnd::SetCompressorType()
{
    const bool graph = MultiChannelStripLinks::CompressorTypeDrawsGraph(compGraphTypeDriver());
    if (graph == mHasCompGraphType)
        return;
    mHasCompGraphType = graph;
    Q_EMIT hasCompGraphTypeChanged();
}

void cMultiChannelProcessingStripBackEnd::RemoveGroup(int group)
{
    cMultiChannelStripBackEnd::RemoveGroup(group);
    if (group == mSocketGroups.mPreamp && mPreampSocketProxy != nullptr)
        disconnect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                   &cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp);
    if (group == mSocketGroups.mSRCBypass && mSRCSocketProxy != nullptr)
        disconnect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
                   &cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass);
}

void cMultiChannelProcessingStripBackEnd::LinkEQCurve()
{
    cPEQQmlDriverWrapper* wrapper = peqGraphDriverWrapper();
    cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
    if (peq == nullptr || mChannel == nullptr)
        return;
    const int bands = mChannel->GetNumberOfParamEQBands();
    if (bands <= 0)
        return;
    mEQSource = mChannel->GetPEQIntermediateName();
    mEQBands = bands;
    MultiChannelStripLinks::LinkEQCurve(*peq, mEQSource.constData(), mEQBands, 0);
}

void cMultiChannelProcessingStripBackEnd::UnlinkEQCurve()
{
    cPEQQmlDriverWrapper* wrapper = peqGraphDriverWrapper();
    cPEQNetObject* peq = wrapper != nullptr ? wrapper->driver() : nullptr;
    // A source the rack has taken down (a pairing change remakes every input intermediate) took
    // its links with it: asking for their removal would only send the builder looking for it.
    if (peq != nullptr && !mEQSource.isEmpty() && !MultiChannelStripLinks::IsLocalObjectGone(mEQSource.constData()))
        MultiChannelStripLinks::LinkEQCurve(*peq, mEQSource.constData(), mEQBands, MultiChannelStripLinks::kRemoveLink);
    mEQSource.clear();
    mEQBands = 0;
}

void cMultiChannelProcessingStripBackEnd::QueuePreamp(int group)
{
    mPreampSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
    // The drivers may come after the channel: the flags follow the socket the links are made for.
    UpdateSourceFlags();
    if (mPreampSocketProxy == nullptr)
        return;
    connect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
            &cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp, Qt::UniqueConnection);
    MultiChannelStripLinks::QueuePreamp(Links(group), mPreampSocketProxy, preampDriver(), padDriver(),
                                        phantomPowerDriver());
}

void cMultiChannelProcessingStripBackEnd::QueueSRCBypass(int group)
{
    mSRCSocketProxy = MultiChannelStripLinks::SourceSocketProxy(mChannel);
    UpdateSourceFlags();
    if (mSRCSocketProxy == nullptr)
        return;
    connect(mSRCSocketProxy, &cSocketProxy::HasSRCBypassChanged, this,
            &cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass, Qt::UniqueConnection);
    MultiChannelStripLinks::QueueSRCBypass(Links(group), mSRCSocketProxy, srcBypassDriver());
}

void cMultiChannelProcessingStripBackEnd::QueueCompressorGraph(int group)
{
    MultiChannelStripLinks::QueueCompressorGraph(
        Links(group), mChannel->GetCompIntermediateName(),
        {compGraphTypeDriver(), compGraphThresholdDriver(), compGraphGainDriver(), compGraphRatioDriver(),
         compGraphDepthDriver(), compGraphKneeDriver(), compGraphBRKRatioDriver(), compGraphBRKABDriver(),
         compGraphBRKInputDriver(), compGraphBRKOutputDriver(), compGraphBypassDriver()});
}

void cMultiChannelProcessingStripBackEnd::UpdateSourceFlags()
{
    const bool preamp = mPreampSocketProxy != nullptr && mPreampSocketProxy->HasPreamp();
    if (preamp != mHasPreamp) {
        mHasPreamp = preamp;
        Q_EMIT hasPreampChanged();
    }
    const bool src = mSRCSocketProxy != nullptr && mSRCSocketProxy->HasSRCBypass();
    if (src != mHasSRCBypass) {
        mHasSRCBypass = src;
        Q_EMIT hasSRCBypassChanged();
    }
}

void cMultiChannelProcessingStripBackEnd::RefreshSocketPreamp()
{
    RemoveGroup(mSocketGroups.mPreamp);
    MakeGroup(mSocketGroups.mPreamp);
    UpdateSourceFlags();
}

void cMultiChannelProcessingStripBackEnd::RefreshSocketSRCBypass()
{
    RemoveGroup(mSocketGroups.mSRCBypass);
    MakeGroup(mSocketGroups.mSRCBypass);
    UpdateSourceFlags();
}

void cMultiChannelProcessingStripBackEnd::RefreshExternalDevices()
{
    mReceiver->Refresh(mChannel);
}

void cMultiChannelProcessingStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
    RefreshSocketSRCBypass();
    RefreshExternalDevices();
}

void cMultiChannelProcessingStripBackEnd::ExternalDeviceAudioSourceChanged(UBYTE ExternalDeviceIndex,
                                                                           UBYTE ChannelIndex,
                                                                           sAudioSource NewAudioSource)
{
    mReceiver->AudioSourceChanged(mChannel, ExternalDeviceIndex, ChannelIndex, NewAudioSource);
}

#include "moc_MultiChannelProcessingStripBackEnd.cpp"
