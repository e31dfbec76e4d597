#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include <QObject>
#include <QPointer>

class cChannel;

// The wireless receiver channel that feeds a bank strip's channel, or its stereo partner: whether
// it shows, its peak, mute, connection, RF level and battery, mirrored for the strip's QML. It
// follows the receiver channel's changes and the receiver's new sources; every value notifies
// only when it changes.
class cMultiChannelStripReceiver : public QObject
{
    Q_OBJECT

public:
    static constexpr int kBatteryBarsInvalid = 255;

    explicit cMultiChannelStripReceiver(QObject* parent = nullptr);

    // Mirrors the receiver channel that feeds the channel's source, or its partner's; none when
    // neither is fed by one.
    void Refresh(const cChannel* channel);
    // A receiver channel's new source: the mirror stays while it still feeds the channel (or its
    // partner), ends otherwise; an unmirrored strip takes up a receiver channel that now feeds it.
    void AudioSourceChanged(const cChannel* channel, UBYTE deviceIndex, UBYTE deviceChannel, const sAudioSource& source);
    // A receiver's RF level in dB as the bar's fill, 0 to 1.
    static float RFLevelFraction(SWORD level);

    const cUIExternalDevice* GetDevice() const { return mDevice; }
    bool IsShown() const { return mDisplayStatus; }
    bool IsPeak() const { return mPeak; }
    bool IsMuted() const { return mMute; }
    bool IsConnected() const { return mConnected; }
    float GetRFLevel() const { return mRFLevel; }
    int GetBatteryBars() const { return mBatteryBars; }
    bool ShowsBatteryBars() const { return mShowBatteryBars; }
    bool ShowsExternalPower() const { return mShowBatteryExt; }

public Q_SLOTS:
    void ChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity);
    void BatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars);
    void RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel);
    void MuteChanged(UBYTE ChannelIndex, UBYTE Mute);
    void ClipChanged(UBYTE ChannelIndex, UBYTE Clip);
    void ConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected);
    void BatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType);
    void BatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins);
    void PowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource);

Q_SIGNALS:
    void shownChanged();
    void peakChanged();
    void mutedChanged();
    void connectedChanged();
    void rfLevelChanged();
    void batteryBarsChanged();
    void batteryBarsShownChanged();
    void externalPowerShownChanged();

private:
    void Subscribe(cUIExternalDevice* device, UBYTE deviceIndex, UBYTE deviceChannel);
    void UpdateBatteryImages();
    void Store(bool& member, bool value, void (cMultiChannelStripReceiver::*signal)());
    // The channel's own source and, for a stereo channel, its partner's.
    static bool IsChannelSource(const cChannel* channel, const sAudioSource& source);

    QPointer<cUIExternalDevice> mDevice;
    UBYTE mDeviceIndex = 255;
    UBYTE mDeviceChannel = 255;
    bool mDisplayStatus = false;
    bool mPeak = false;
    bool mMute = false;
    float mRFLevel = 0.0f;
    bool mConnected = false;
    bool mChannelValid = false;
    int mBatteryBars = 0;
    UBYTE mBatteryType = 255;
    UWORD mBatteryMins = 0xFFFF;
    UBYTE mPowerSource = 255;
    bool mShowBatteryBars = false;
    bool mShowBatteryExt = false;
};
