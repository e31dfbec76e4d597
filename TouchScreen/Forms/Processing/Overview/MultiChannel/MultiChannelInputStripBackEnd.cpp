#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelInputStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

namespace {

constexpr UWORD kValue = 0x1000;
constexpr UWORD kPreampGain = 0x1001;
constexpr UWORD kPreampPhantomPower = 0x1003;
constexpr UWORD kPreampPad = 0x1004;
constexpr UWORD kDigitalAttenuatorPolarity = 0x1001;
constexpr UWORD kMeterLevelAndPeak = 0x1001;
constexpr UWORD kPanOfFirstStrip = 0x10A1;
constexpr UWORD kPanRangeHigh = 74;
constexpr UBYTE kRemove = 255;

const char* const kBankSwitcherNames[NUMBER_OF_BANKS] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                          "Channel Right Bank Switcher"};

QString NetObjectName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString() : QString();
}

QString SurfacePath(const char* name)
{
    return cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name);
}

} // namespace

cMultiChannelInputStripBackEnd::cMultiChannelInputStripBackEnd(QObject* parent)
    : QObject(parent)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
            &cMultiChannelInputStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
}

cMultiChannelInputStripBackEnd::~cMultiChannelInputStripBackEnd() = default;

bool cMultiChannelInputStripBackEnd::HasInputChannel() const
{
    return mChannel != nullptr && mChannel->IsInput();
}

QObject* cMultiChannelInputStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelInputStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelInputStripBackEnd::setStripIndex(int index)
{
    if (mStripIndex >= 0) {
        if (index != mStripIndex)
            DebugErrTrace(TRACE_HERE, "Strip index aleady set to %d, tried to change to %d", mStripIndex, index);
        return;
    }
    if (index < 0)
        return;
    mStripIndex = index;
    // Drivers handed over before the index (the curves' own completions may run first) are named
    // now, and their links made.
    NameDrivers();
    MakeAll();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelInputStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0 || !NetObjectName(driver).isEmpty())
        return;
    driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
}

void cMultiChannelInputStripBackEnd::NameDrivers()
{
    NameDriver(mPreampDriver, "MultiChannel Ip Preamp %d");
    NameDriver(mPadDriver, "MultiChannel Ip Pad %d");
    NameDriver(mPhantomPowerDriver, "MultiChannel Ip 48V %d");
    NameDriver(mPolDriver, "MultiChannel Ip Pol %d");
    NameDriver(mPanDriver, "MultiChannel Ip Pan %d");
    NameDriver(mChannelMeterLeftDriver, "MultiChannel Ip Channel Meter Left %d");
}

void cMultiChannelInputStripBackEnd::setInputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel != nullptr)
        disconnect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this, nullptr);
    RemoveAll();
    mChannel = channel;
    MakeAll();
    Q_EMIT inputChannelChanged();
    if (mChannel != nullptr)
        connect(mChannel, qOverload<cChannel*>(&cChannel::ReceivePointUpdated), this,
                [this](cChannel*) { ReceivePointUpdated(); });
    UpdateHasPreamp();
}

#define DRIVER_SETTER(setter, member, type, pattern, group, signal)                                                     \
    void cMultiChannelInputStripBackEnd::setter(type* driver)                                                          \
    {                                                                                                                  \
        if (driver == member)                                                                                          \
            return;                                                                                                    \
        RemoveGroup(group);                                                                                            \
        member = driver;                                                                                               \
        NameDriver(driver, pattern);                                                                                   \
        MakeGroup(group);                                                                                              \
        Q_EMIT signal();                                                                                               \
    }

DRIVER_SETTER(setPreampDriver, mPreampDriver, cQtSignalSlotContinuousControllerDriver, "MultiChannel Ip Preamp %d",
              GROUP_PREAMP, preampDriverChanged)
DRIVER_SETTER(setPadDriver, mPadDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Pad %d", GROUP_PREAMP,
              padDriverChanged)
DRIVER_SETTER(setPhantomPowerDriver, mPhantomPowerDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip 48V %d",
              GROUP_PREAMP, phantomPowerDriverChanged)
DRIVER_SETTER(setPolDriver, mPolDriver, cQtSignalSlotSwitchDriver, "MultiChannel Ip Pol %d", GROUP_POLARITY,
              polDriverChanged)
DRIVER_SETTER(setChannelMeterLeftDriver, mChannelMeterLeftDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Ip Channel Meter Left %d", GROUP_CHANNEL_METER_LEFT, channelMeterLeftDriverChanged)

#undef DRIVER_SETTER

void cMultiChannelInputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPanDriver)
        return;
    RemoveGroup(GROUP_PAN);
    mPanDriver = driver;
    if (driver != nullptr)
        driver->setRange(0, kPanRangeHigh, false);
    NameDriver(driver, "MultiChannel Ip Pan %d");
    MakeGroup(GROUP_PAN);
    Q_EMIT panDriverChanged();
}

void cMultiChannelInputStripBackEnd::Queue(eGroup group, const QString& source, UWORD sourceParameter,
                                           QObject* driver, UWORD destination, bool synchronised)
{
    const QByteArray sourcePath = source.toLocal8Bit();
    const QByteArray destinationPath = NetObjectName(driver).toLocal8Bit();
    if (sourcePath.isEmpty() || destinationPath.isEmpty())
        return;
    sParameterLinkingCommand command;
    command.SetSourcePath(sourcePath.constData());
    command.SetDestinationPath(destinationPath.constData());
    command.mSourceParam = sourceParameter;
    command.mDestParam = destination;
    command.mDataGram = 0;
    command.mSync = synchronised ? 1 : 0;
    command.mRemove = 0;
    command.mBidirect = 0;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder == nullptr) {
        DebugErrTrace(TRACE_HERE, "No system builder to link %s", destinationPath.constData());
        return;
    }
    builder->AddLinkCommandToList(command, false);
    mLinks[size_t(group)].push_back(command);
}

void cMultiChannelInputStripBackEnd::RemoveGroup(eGroup group)
{
    std::vector<sParameterLinkingCommand>& links = mLinks[size_t(group)];
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr)
        for (sParameterLinkingCommand command : links) {
            command.mRemove = kRemove;
            builder->AddLinkCommandToList(command, false);
        }
    links.clear();
    if (group == GROUP_PREAMP && mPreampSocketProxy != nullptr)
        disconnect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                   &cMultiChannelInputStripBackEnd::RefreshSocketPreamp);
}

void cMultiChannelInputStripBackEnd::MakeGroup(eGroup group)
{
    // A group is made once: what it holds is removed first.
    if (!mLinks[size_t(group)].empty())
        RemoveGroup(group);
    if (!HasInputChannel() || mStripIndex < 0)
        return;
    switch (group) {
    case GROUP_PREAMP: {
        mPreampSocketProxy = nullptr;
        const cAudioSendPoint* source = mChannel->GetInputSource();
        const cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
        if (source != nullptr && proxies != nullptr && source->GetParentType() == AUDIO_POINT_PARENT_SOCKET)
            mPreampSocketProxy = proxies->GetProxy(source->GetParent());
        if (mPreampSocketProxy == nullptr)
            return;
        connect(mPreampSocketProxy, &cSocketProxy::HasPreampChanged, this,
                &cMultiChannelInputStripBackEnd::RefreshSocketPreamp, Qt::UniqueConnection);
        const cSocket* socket = mPreampSocketProxy->GetMappedSocket();
        if (mPreampDriver == nullptr || mPadDriver == nullptr || mPhantomPowerDriver == nullptr || socket == nullptr
            || !mPreampSocketProxy->HasPreamp())
            return;
        const QString preamp = QString::fromLocal8Bit(socket->GetPreampName());
        Queue(group, preamp, kPreampGain, mPreampDriver, kValue, true);
        Queue(group, preamp, kPreampPad, mPadDriver, kValue, true);
        Queue(group, preamp, kPreampPhantomPower, mPhantomPowerDriver, kValue, true);
        return;
    }
    case GROUP_POLARITY:
        if (mPolDriver != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kDigitalAttenuatorPolarity, mPolDriver, kValue, true);
        return;
    case GROUP_CHANNEL_METER_LEFT: {
        const UWORD parameter = cMeteringUtility::GetParamPoint(mChannel->GetMainMeterPoint());
        if (mChannelMeterLeftDriver != nullptr && parameter != 0)
            Queue(group, SurfacePath("Metering Repeater"), parameter, mChannelMeterLeftDriver, kMeterLevelAndPeak,
                  false);
        return;
    }
    case GROUP_PAN: {
        if (mPanDriver == nullptr || mWidget == nullptr)
            return;
        const ULONG bank = ULONG(mWidget->GetCurrentBank());
        if (bank >= NUMBER_OF_BANKS) {
            DebugErrTrace(TRACE_HERE, "Unknown bank");
            return;
        }
        Queue(group, SurfacePath(kBankSwitcherNames[bank]), UWORD(kPanOfFirstStrip + mStripIndex), mPanDriver, kValue,
              true);
        return;
    }
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelInputStripBackEnd::MakeAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        MakeGroup(eGroup(group));
}

void cMultiChannelInputStripBackEnd::RemoveAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        RemoveGroup(eGroup(group));
}

void cMultiChannelInputStripBackEnd::UpdateHasPreamp()
{
    const bool has = mPreampSocketProxy != nullptr && mPreampSocketProxy->HasPreamp();
    if (has == mHasPreamp)
        return;
    mHasPreamp = has;
    Q_EMIT hasPreampChanged();
}

void cMultiChannelInputStripBackEnd::RefreshSocketPreamp()
{
    RemoveGroup(GROUP_PREAMP);
    MakeGroup(GROUP_PREAMP);
    UpdateHasPreamp();
}

void cMultiChannelInputStripBackEnd::ReceivePointUpdated()
{
    RefreshSocketPreamp();
}

void cMultiChannelInputStripBackEnd::InputConfigurationChanged()
{
    RemoveAll();
    MakeAll();
    UpdateHasPreamp();
}

#include "moc_MultiChannelInputStripBackEnd.cpp"
