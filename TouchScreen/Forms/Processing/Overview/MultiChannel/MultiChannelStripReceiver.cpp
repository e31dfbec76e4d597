#include "TouchScreen/Forms/Processing/Overview/MultiChannel/MultiChannelStripReceiver.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QtGlobal>

namespace {

cUIExternalDeviceManager* ExternalDeviceManager()
{
    return qobject_cast<cUIExternalDeviceManager*>(
        cUIManagerHolder::Instance()->GetRowObject(cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE));
}

} // namespace

cMultiChannelStripReceiver::cMultiChannelStripReceiver(QObject* parent)
    : QObject(parent)
{
}

float cMultiChannelStripReceiver::RFLevelFraction(SWORD level)
{
    return qBound(0.0f, (float(level) + 100.0f) / 100.0f, 1.0f);
}

void cMultiChannelStripReceiver::Store(bool& member, bool value, void (cMultiChannelStripReceiver::*signal)())
{
    if (member == value)
        return;
    member = value;
    Q_EMIT(this->*signal)();
}

bool cMultiChannelStripReceiver::IsChannelSource(const cChannel* channel, const sAudioSource& source)
{
    if (channel == nullptr || source.mSourceType == SOURCE_MUTED_CHANNEL)
        return false;
    const cAudioSendPoint* own = channel->GetInputSource();
    if (own != nullptr && own->GetAudioSource() == source)
        return true;
    const cChannel* pair = channel->IsStereo() ? channel->GetPairedChannel() : nullptr;
    const cAudioSendPoint* paired = pair != nullptr ? pair->GetInputSource() : nullptr;
    return paired != nullptr && paired->GetAudioSource() == source;
}

void cMultiChannelStripReceiver::Refresh(const cChannel* channel)
{
    const cUIExternalDeviceManager* receivers = ExternalDeviceManager();
    const cAudioSendPoint* source = channel != nullptr ? channel->GetInputSource() : nullptr;
    cUIExternalDevice* device = nullptr;
    UBYTE index = 255;
    UBYTE deviceChannel = 255;
    if (receivers != nullptr && source != nullptr
        && !receivers->FindExternalDevice(source->GetAudioSource(), device, index, deviceChannel)
        && channel->IsStereo()) {
        const cChannel* pair = channel->GetPairedChannel();
        const cAudioSendPoint* paired = pair != nullptr ? pair->GetInputSource() : nullptr;
        if (paired == nullptr || !receivers->FindExternalDevice(paired->GetAudioSource(), device, index, deviceChannel))
            device = nullptr;
    }
    if (device == nullptr)
        index = deviceChannel = 255;
    Subscribe(device, index, deviceChannel);
}

void cMultiChannelStripReceiver::Subscribe(cUIExternalDevice* device, UBYTE deviceIndex, UBYTE deviceChannel)
{
    if (device == mDevice && deviceIndex == mDeviceIndex && deviceChannel == mDeviceChannel)
        return;
    if (mDevice != nullptr)
        disconnect(mDevice, nullptr, this, nullptr);
    mDevice = device;
    mDeviceIndex = deviceIndex;
    mDeviceChannel = deviceChannel;
    if (device == nullptr) {
        mChannelValid = false;
        Store(mDisplayStatus, false, &cMultiChannelStripReceiver::shownChanged);
        UpdateBatteryImages();
        return;
    }
    using R = cMultiChannelStripReceiver;
    using D = cUIExternalDevice;
    connect(device, &D::ChannelValidityChanged, this, &R::ChannelValidityChanged);
    connect(device, &D::BatteryBarsChanged, this, &R::BatteryBarsChanged);
    connect(device, &D::RFLevelChanged, this, &R::RFLevelChanged);
    connect(device, &D::MuteChanged, this, &R::MuteChanged);
    connect(device, &D::ClipChanged, this, &R::ClipChanged);
    connect(device, &D::ConnectedChanged, this, &R::ConnectedChanged);
    connect(device, &D::BatteryTypeChanged, this, &R::BatteryTypeChanged);
    connect(device, &D::BatteryMinsChanged, this, &R::BatteryMinsChanged);
    connect(device, &D::PowerSourceChanged, this, &R::PowerSourceChanged);
    // Its present state, through the same rules as its changes.
    ChannelValidityChanged(deviceChannel, device->IsChannelValid(deviceChannel));
    BatteryBarsChanged(deviceChannel, device->BatteryBars(deviceChannel));
    RFLevelChanged(deviceChannel, device->RFLevel(deviceChannel));
    MuteChanged(deviceChannel, device->Mute(deviceChannel));
    ClipChanged(deviceChannel, device->Clip(deviceChannel));
    ConnectedChanged(deviceIndex, device->IsConnected());
    BatteryTypeChanged(deviceChannel, device->BatteryType(deviceChannel));
    BatteryMinsChanged(deviceChannel, device->BatteryMins(deviceChannel));
    PowerSourceChanged(deviceChannel, device->PowerSource(deviceChannel));
}

void cMultiChannelStripReceiver::UpdateBatteryImages()
{
    const bool shown = mDisplayStatus && mConnected;
    const bool onBattery = mPowerSource == 1 || mPowerSource == 255;
    Store(mShowBatteryBars, shown && onBattery && mBatteryBars != kBatteryBarsInvalid,
          &cMultiChannelStripReceiver::batteryBarsShownChanged);
    Store(mShowBatteryExt, shown && !onBattery, &cMultiChannelStripReceiver::externalPowerShownChanged);
}

void cMultiChannelStripReceiver::AudioSourceChanged(const cChannel* channel, UBYTE deviceIndex, UBYTE deviceChannel,
                                                    const sAudioSource& source)
{
    if (mDevice != nullptr) {
        if (deviceIndex != mDeviceIndex || deviceChannel != mDeviceChannel)
            return;
        if (!IsChannelSource(channel, source))
            Subscribe(nullptr, 255, 255);
        return;
    }
    const cUIExternalDeviceManager* receivers = ExternalDeviceManager();
    if (receivers != nullptr && IsChannelSource(channel, source))
        Subscribe(receivers->GetExternalDevice(deviceIndex), deviceIndex, deviceChannel);
}

void cMultiChannelStripReceiver::ChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    mChannelValid = ChannelValidity;
    Store(mDisplayStatus, mDevice != nullptr && ChannelValidity, &cMultiChannelStripReceiver::shownChanged);
    UpdateBatteryImages();
}

void cMultiChannelStripReceiver::BatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    if (int(BatteryBars) != mBatteryBars) {
        mBatteryBars = BatteryBars;
        Q_EMIT batteryBarsChanged();
    }
    UpdateBatteryImages();
}

void cMultiChannelStripReceiver::RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    const float level = RFLevelFraction(RFLevel);
    if (level == mRFLevel)
        return;
    mRFLevel = level;
    Q_EMIT rfLevelChanged();
}

void cMultiChannelStripReceiver::MuteChanged(UBYTE ChannelIndex, UBYTE Mute)
{
    if (ChannelIndex == mDeviceChannel)
        Store(mMute, Mute != 0, &cMultiChannelStripReceiver::mutedChanged);
}

void cMultiChannelStripReceiver::ClipChanged(UBYTE ChannelIndex, UBYTE Clip)
{
    if (ChannelIndex == mDeviceChannel)
        Store(mPeak, Clip != 0, &cMultiChannelStripReceiver::peakChanged);
}

void cMultiChannelStripReceiver::ConnectedChanged(UBYTE, bool Connected)
{
    Store(mConnected, Connected, &cMultiChannelStripReceiver::connectedChanged);
    UpdateBatteryImages();
}

void cMultiChannelStripReceiver::BatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    mBatteryType = BatteryType;
    UpdateBatteryImages();
}

void cMultiChannelStripReceiver::BatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    mBatteryMins = BatteryMins;
    UpdateBatteryImages();
}

void cMultiChannelStripReceiver::PowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource)
{
    if (ChannelIndex != mDeviceChannel)
        return;
    mPowerSource = PowerSource;
    UpdateBatteryImages();
}

#include "moc_MultiChannelStripReceiver.cpp"
