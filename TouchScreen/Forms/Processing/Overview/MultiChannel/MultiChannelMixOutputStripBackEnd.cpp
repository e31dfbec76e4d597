#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelMixOutputStripBackEnd.h"

#include "KVNet/Core/DebugTrace.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripLinks.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotContinuousControllerDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotMeterDriver.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelWidget.h"

#include <algorithm>

namespace {

constexpr UWORD kMixValue = 0x1000;
constexpr UWORD kMixPolarity = 0x1001;
constexpr UWORD kMixMeterLevelAndPeak = 0x1001;
constexpr UWORD kMixPanOfFirstStrip = 0x10A1;
constexpr UWORD kMixPanRangeHigh = 74;

const char* const kMixBankSwitcherNames[NUMBER_OF_BANKS] = {"Channel Left Bank Switcher", "Channel Middle Bank Switcher",
                                                          "Channel Right Bank Switcher"};

QString MixDriverName(const QObject* driver)
{
    return driver != nullptr ? driver->property("netObjectName").toString() : QString();
}

QString MixSurfacePath(const char* name)
{
    return cUIManagerHolder::GetSurfaceHostName() + QLatin1String(name);
}

} // namespace

cMultiChannelMixOutputStripBackEnd::cMultiChannelMixOutputStripBackEnd(QObject* parent)
    : QObject(parent)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility);
    connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
            &cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
    UpdatePanVisibility();
}

cMultiChannelMixOutputStripBackEnd::~cMultiChannelMixOutputStripBackEnd()
{
    MultiChannelStripLinks::ForgetAllTo(mDriverNames);
}

cMultiChannelMixOutputStripBackEnd::ePanType cMultiChannelMixOutputStripBackEnd::PanTypeFor(eChannelStripType strip,
                                                                                           bool stereo,
                                                                                           eChannelStripType currentMix)
{
    const ULONG c = ULONG(currentMix);
    switch (strip) {
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP: {
        static const ePanType byMix[] = {MainPan, MainPan, MainPan, MainPan, NoPan, AuxPan,          NoPan,
                                         FXPan,   MainPan, NoPan,   NoPan,   StereoMatrixPan, MainPan};
        return c < sizeof(byMix) / sizeof(byMix[0]) ? byMix[c] : NoPan;
    }
    case CST_MONO_AUX:
        return currentMix == CST_STEREO_MATRIX ? StereoMatrixPan : NoPan;
    case CST_STEREO_AUX:
        switch (currentMix) {
        case CST_INPUT: return InputPan;
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP: return GroupPan;
        case CST_STEREO_MATRIX: return StereoMatrixPan;
        case CST_FX_RETURN: return FXReturnPan;
        case CST_MONO_MATRIX: return NoPan;
        default: return AuxPan;
        }
    case CST_MAIN:
        if (currentMix == CST_STEREO_MATRIX)
            return StereoMatrixPan;
        return stereo && currentMix != CST_MONO_MATRIX ? MainPan : NoPan;
    case CST_STEREO_MATRIX:
        return c >= 2 && c <= 5 ? NoPan : StereoMatrixPan;
    default:
        return NoPan;
    }
}

bool cMultiChannelMixOutputStripBackEnd::HasValidChannel() const
{
    return mChannel != nullptr && mChannel->IsMixOutput() && !mChannel->IsFXSend() && mChannel->IsValid()
           && mChannel->IsLeftHand();
}

void cMultiChannelMixOutputStripBackEnd::UpdatePanVisibility()
{
    const cChannel* mix = cUIManagerHolder::Instance()->GetCurrentMixChannel();
    ePanType type = NoPan;
    if (mix != nullptr && HasValidChannel())
        type = PanTypeFor(mChannel->GetChannelStripKey().mChannelStripType, mChannel->IsStereo(),
                          mix->GetChannelStripKey().mChannelStripType);
    if (type == mPanType)
        return;
    mPanType = type;
    Q_EMIT panTypeChanged();
}

QObject* cMultiChannelMixOutputStripBackEnd::multiChannelWidget() const
{
    return mWidget;
}

void cMultiChannelMixOutputStripBackEnd::setMultiChannelWidget(QObject* widget)
{
    auto* host = qobject_cast<cMultiChannelWidget*>(widget);
    if (host == mWidget)
        return;
    mWidget = host;
    Q_EMIT multiChannelWidgetChanged();
}

void cMultiChannelMixOutputStripBackEnd::setStripIndex(int index)
{
    if (index == mStripIndex)
        return;
    mStripIndex = index;
    // Drivers handed over before the index are named and linked now.
    NameDriver(mPolDriver, "MultiChannel Mo Pol %d");
    NameDriver(mPanDriver, "MultiChannel Mo Pan %d");
    NameDriver(mChannelMeterLeftDriver, "MultiChannel Mo Channel Meter Left %d");
    NameDriver(mChannelMeterRightDriver, "MultiChannel Mo Channel Meter Right %d");
    MakeAll();
    Q_EMIT stripIndexChanged();
}

void cMultiChannelMixOutputStripBackEnd::NameDriver(QObject* driver, const char* pattern)
{
    if (driver == nullptr || mStripIndex < 0)
        return;
    if (MixDriverName(driver).isEmpty())
        driver->setProperty("netObjectName", QString::asprintf(pattern, mStripIndex));
    const QByteArray name = MixDriverName(driver).toLocal8Bit();
    if (!name.isEmpty() && std::find(mDriverNames.begin(), mDriverNames.end(), name) == mDriverNames.end())
        mDriverNames.push_back(name);
}

void cMultiChannelMixOutputStripBackEnd::setMixOutputChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    RemoveAll();
    mChannel = channel;
    MakeAll();
    Q_EMIT mixOutputChannelChanged();
    UpdatePanVisibility();
}

#define DRIVER_SETTER(setter, member, type, pattern, group, signal)                                                     \
    void cMultiChannelMixOutputStripBackEnd::setter(type* driver)                                                      \
    {                                                                                                                  \
        if (driver == member)                                                                                          \
            return;                                                                                                    \
        RemoveGroup(group);                                                                                            \
        member = driver;                                                                                               \
        NameDriver(driver, pattern);                                                                                   \
        MakeGroup(group);                                                                                              \
        Q_EMIT signal();                                                                                               \
    }

DRIVER_SETTER(setPolDriver, mPolDriver, cQtSignalSlotSwitchDriver, "MultiChannel Mo Pol %d", GROUP_POLARITY,
              polDriverChanged)
DRIVER_SETTER(setChannelMeterLeftDriver, mChannelMeterLeftDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Mo Channel Meter Left %d", GROUP_CHANNEL_METER_LEFT, channelMeterLeftDriverChanged)
DRIVER_SETTER(setChannelMeterRightDriver, mChannelMeterRightDriver, cQtSignalSlotMeterDriver,
              "MultiChannel Mo Channel Meter Right %d", GROUP_CHANNEL_METER_RIGHT, channelMeterRightDriverChanged)

#undef DRIVER_SETTER

void cMultiChannelMixOutputStripBackEnd::setPanDriver(cQtSignalSlotContinuousControllerDriver* driver)
{
    if (driver == mPanDriver)
        return;
    RemoveGroup(GROUP_PAN);
    mPanDriver = driver;
    if (driver != nullptr)
        driver->setRange(0, kMixPanRangeHigh, false);
    NameDriver(driver, "MultiChannel Mo Pan %d");
    MakeGroup(GROUP_PAN);
    Q_EMIT panDriverChanged();
}

void cMultiChannelMixOutputStripBackEnd::Queue(eGroup group, const QString& source, UWORD sourceParameter,
                                               QObject* driver, UWORD destination, bool synchronised)
{
    MultiChannelStripLinks::Queue(mLinks[size_t(group)], source.toLocal8Bit(), sourceParameter,
                                  MixDriverName(driver).toLocal8Bit(), destination, synchronised);
}

void cMultiChannelMixOutputStripBackEnd::RemoveGroup(eGroup group)
{
    MultiChannelStripLinks::RemoveAll(mLinks[size_t(group)]);
}

void cMultiChannelMixOutputStripBackEnd::MakeGroup(eGroup group)
{
    if (!mLinks[size_t(group)].empty())
        RemoveGroup(group);
    if (!HasValidChannel() || mStripIndex < 0)
        return;
    switch (group) {
    case GROUP_POLARITY:
        if (mPolDriver != nullptr)
            Queue(group, mChannel->GetDigitalAttenuatorName(), kMixPolarity, mPolDriver, kMixValue, true);
        return;
    case GROUP_CHANNEL_METER_LEFT:
    case GROUP_CHANNEL_METER_RIGHT: {
        const bool left = group == GROUP_CHANNEL_METER_LEFT;
        const cChannel* leg = left ? mChannel.data() : (mChannel->IsStereo() ? mChannel->GetPairedChannel() : nullptr);
        QObject* driver = left ? static_cast<QObject*>(mChannelMeterLeftDriver) : mChannelMeterRightDriver;
        const UWORD parameter = leg != nullptr ? cMeteringUtility::GetParamPoint(leg->GetMainMeterPoint()) : 0;
        if (driver != nullptr && parameter != 0)
            Queue(group, MixSurfacePath("Metering Repeater"), parameter, driver, kMixMeterLevelAndPeak, false);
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
        Queue(group, MixSurfacePath(kMixBankSwitcherNames[bank]), UWORD(kMixPanOfFirstStrip + mStripIndex), mPanDriver, kMixValue,
              true);
        return;
    }
    case GROUP_COUNT:
        return;
    }
}

void cMultiChannelMixOutputStripBackEnd::MakeAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        MakeGroup(eGroup(group));
}

void cMultiChannelMixOutputStripBackEnd::RemoveAll()
{
    for (int group = 0; group < GROUP_COUNT; ++group)
        RemoveGroup(eGroup(group));
}

void cMultiChannelMixOutputStripBackEnd::MixerConfigurationChanged()
{
    RemoveAll();
    MakeAll();
    UpdatePanVisibility();
}

#include "moc_MultiChannelMixOutputStripBackEnd.cpp"
