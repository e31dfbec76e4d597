#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"

#include "KVNet/Core/Syscall.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"

#include <cstdio>

namespace {

constexpr const char* kMeteringRepeater = "Metering Repeater";
constexpr ULONG kInputGateGainReduction = 8;
constexpr ULONG kInputCompGainReduction = 9;
constexpr ULONG kMixCompGainReduction = 18;
constexpr UWORD kCompressorBypass = 0x1007;
constexpr UWORD kGateBypass = 0x1006;
constexpr int kScratchSize = 128;

const cStageBoxDiscoveryObject* Rack()
{
    return cDiscovery::Instance()->GetStageBoxDiscoveryObject();
}

const char* RackPrefix()
{
    const cStageBoxDiscoveryObject* rack = Rack();
    return rack != nullptr ? rack->GetUnitPrefix() : "";
}

void DeleteAll(cHistogramDriverQObject** drivers, int count)
{
    for (int i = 0; i < count; ++i) {
        delete drivers[i];
        drivers[i] = nullptr;
    }
}

void Connect(cHistogramDriverQObject* driver, cHistogramWidget* widget)
{
    QObject::connect(driver, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    QObject::connect(driver, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
    widget->SetHistory(driver->History());
    widget->SetDisplayStateToggle(driver->IsEnabled());
    widget->SetConnected(true);
}

void Disconnect(cHistogramDriverQObject* driver, cHistogramWidget* widget)
{
    QObject::disconnect(driver, &cHistogramDriverQObject::CacheUpdated, widget, &cHistogramWidget::CacheUpdated);
    QObject::disconnect(driver, &cHistogramDriverQObject::EnabledChanged, widget, &cHistogramWidget::EnabledChanged);
}

bool IsInput(const cChannel* channel)
{
    return channel != nullptr && channel->GetChannelType() == cChannel::CT_INPUT;
}

} // namespace

cHistogramManager::cHistogramManager()
{
    sInstance = this;
    CreateInputHistograms();
    CreateMixOutputHistograms();
    connect(this, &cHistogramManager::InputConfigurationChanged, this, &cHistogramManager::CreateInputHistograms);
    connect(this, &cHistogramManager::MixerConfigurationChanged, this,
            &cHistogramManager::CreateMixOutputHistograms);
}

cHistogramManager::~cHistogramManager()
{
    if (sInstance == this)
        sInstance = nullptr;
}

void cHistogramManager::NewMixerConfiguration(bool)
{
    Q_EMIT MixerConfigurationChanged();
}

void cHistogramManager::NewInputConfiguration()
{
    Q_EMIT InputConfigurationChanged();
}

void cHistogramManager::CreateInputHistograms()
{
    // Hundreds of drivers go and come, each taking the messages-poll lock: held once for them
    // all, a show recall that keeps the messaging side busy holds the GUI thread once, not at
    // every driver.
    cMessagesPollLocker lock;
    DeleteAll(mInputComp, kNumberOfInputs);
    DeleteAll(mInputGate, kNumberOfInputs);
    char name[kScratchSize];
    for (int n = 1; n <= kNumberOfInputs; ++n) {
        std::snprintf(name, sizeof(name), "Input %d Comp GR Histogram Meter", n);
        mInputComp[n - 1] = new cHistogramDriverQObject(this, name, kHistoryLength);
        std::snprintf(name, sizeof(name), "Input %d Gate GR Histogram Meter", n);
        mInputGate[n - 1] = new cHistogramDriverQObject(this, name, kHistoryLength);
    }
    const cStageBoxDiscoveryObject* rack = Rack();
    const sInputConfigurationSettings inputs = rack != nullptr ? rack->GetInputConfiguration()
                                                               : sInputConfigurationSettings{};
    const char* prefix = RackPrefix();
    char path[kScratchSize];
    for (int j = 0; j < kNumberOfInputs; ++j) {
        // The right of a stereo pair is metered and bypassed with its left.
        if ((j % 2) == 1 && inputs.mIsStereo[j / 2] != 0)
            continue;
        mInputComp[j]->LinkMeteringParameter(
            kMeteringRepeater, cMeteringUtility::GetParamPoint(kInputCompGainReduction, UBYTE(j)), 0);
        mInputGate[j]->LinkMeteringParameter(
            kMeteringRepeater, cMeteringUtility::GetParamPoint(kInputGateGainReduction, UBYTE(j)), 0);
        std::snprintf(path, sizeof(path), "%sCompressor, Input Channel %02d", prefix, j + 1);
        mInputComp[j]->LinkBypassParameter(path, kCompressorBypass, 0);
        std::snprintf(path, sizeof(path), "%sGate, Input Channel %02d - Intermediate", prefix, j + 1);
        mInputGate[j]->LinkBypassParameter(path, kGateBypass, 0);
    }
}

void cHistogramManager::CreateMixOutputHistograms()
{
    // As the inputs' are, under one hold of the lock.
    cMessagesPollLocker lock;
    DeleteAll(mMixComp, kNumberOfMixes);
    char name[kScratchSize];
    for (int n = 1; n <= kNumberOfMixes; ++n) {
        std::snprintf(name, sizeof(name), "Mix %d Comp GR Histogram Meter", n);
        mMixComp[n - 1] = new cHistogramDriverQObject(this, name, kHistoryLength);
    }
    const cStageBoxDiscoveryObject* rack = Rack();
    const sMixerConfigurationSettings mixer = rack != nullptr ? rack->GetMixerConfiguration()
                                                              : sMixerConfigurationSettings{};
    int mix = 0;
    // Walks one block of buses in the configuration's numbering, linking those that have a
    // compressor meter (only the left of a stereo bus has one).
    auto walk = [&](int count, bool stereo, bool linked) {
        for (int i = 0; i < count; ++i) {
            if (linked)
                LinkMixOutputHistogram(UBYTE(mix), name);
            mix += stereo ? 2 : 1;
        }
    };
    walk(mixer.mNumberOfMonoGroups, false, true);
    walk(mixer.mNumberOfStereoGroups, true, true);
    walk(mixer.mNumberOfMonoFXSends, false, false);
    walk(mixer.mNumberOfMonoAuxes, false, true);
    walk(mixer.mNumberOfStereoFXSends, true, false);
    walk(mixer.mNumberOfStereoAuxes, true, true);
    const int mains = mixer.GetNumberOfMainMixChannels();
    for (int i = 0; i < mains; ++i, ++mix)
        if (mixer.IsMainChannelStripNumberValid(UBYTE(i)))
            LinkMixOutputHistogram(UBYTE(mix), name);
    walk(mixer.mNumberOfPAFLs, true, false);
    walk(mixer.mNumberOfMonoMatrices, false, true);
    walk(mixer.mNumberOfStereoMatrices, true, true);
}

void cHistogramManager::LinkMixOutputHistogram(unsigned char mix, char* scratch)
{
    // A configuration numbering more buses than there are drivers links none past them.
    if (mix >= kNumberOfMixes || mMixComp[mix] == nullptr)
        return;
    mMixComp[mix]->LinkMeteringParameter(kMeteringRepeater, cMeteringUtility::GetParamPoint(kMixCompGainReduction, mix),
                                         0);
    std::snprintf(scratch, kScratchSize, "%sCompressor, Mix Channel %02d - Intermediate", RackPrefix(), mix + 1);
    mMixComp[mix]->LinkBypassParameter(scratch, kCompressorBypass, 0);
}

cHistogramDriverQObject* cHistogramManager::CompDriverOf(const cChannel* channel) const
{
    if (channel == nullptr)
        return nullptr;
    if (IsInput(channel))
        return GetInputCompDriver(channel->Number());
    if (channel->GetChannelType() == cChannel::CT_MIX && channel->HasComp()) {
        const cStageBoxDiscoveryObject* rack = Rack();
        if (rack == nullptr || !rack->GetMixerConfiguration().DoesMixChannelExist(channel->Key())) {
            if (!channel->IsMain() || rack == nullptr)
                return nullptr;
        }
        return GetMixCompDriver(rack->GetMixerConfiguration().GetNumberOfMixChannel(channel->Key()));
    }
    return nullptr;
}

void cHistogramManager::ConnectCompWidget(cHistogramWidget* widget, cChannel* previous, cChannel* next)
{
    if (widget == nullptr)
        return;
    if (cHistogramDriverQObject* old = CompDriverOf(previous))
        Disconnect(old, widget);
    if (cHistogramDriverQObject* driver = CompDriverOf(next))
        Connect(driver, widget);
}

void cHistogramManager::ConnectGateWidget(cHistogramWidget* widget, cChannel* previous, cChannel* next)
{
    if (widget == nullptr)
        return;
    if (IsInput(previous)) {
        if (cHistogramDriverQObject* old = GetInputGateDriver(previous->Number())) {
            widget->SetConnected(false);
            Disconnect(old, widget);
        }
    }
    if (IsInput(next)) {
        if (cHistogramDriverQObject* driver = GetInputGateDriver(next->Number()))
            Connect(driver, widget);
    }
}

cHistogramDriverQObject* cHistogramManager::GetInputCompDriver(int input) const
{
    return input >= 0 && input < kNumberOfInputs ? mInputComp[input] : nullptr;
}

cHistogramDriverQObject* cHistogramManager::GetInputGateDriver(int input) const
{
    return input >= 0 && input < kNumberOfInputs ? mInputGate[input] : nullptr;
}

cHistogramDriverQObject* cHistogramManager::GetMixCompDriver(int mix) const
{
    return mix >= 0 && mix < kNumberOfMixes ? mMixComp[mix] : nullptr;
}

#include "moc_HistogramManager.cpp"
