#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/AudioSource.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>

// The touch screen's mirror of one of the rack's "External Device %03d" objects (a wireless
// receiver slot): every value the rack reports, kept on the GUI thread and announced by a signal
// when it changes, and the three requests a user makes of a receiver (a gain step, mute, locate).
//
// Values arrive on the syscall thread, which decodes each and hands it to the GUI thread by a
// queued private signal; only the slots there store values, so the class needs no lock.
class cUIExternalDevice : public QObject, public cNetObject
{
    Q_OBJECT

public:
    // The receiver family as the rack reports it (one byte): 0 none, 1 "AXT", 2 "PSM1000",
    // 3 "ULXD", 4 "QLXD", 5 "AD".
    enum eDeviceCategory : UBYTE {
        DEVICE_CATEGORY_NONE = 0,
        DEVICE_CATEGORY_AXT = 1,
        DEVICE_CATEGORY_PSM1000 = 2,
        DEVICE_CATEGORY_ULXD = 3,
        DEVICE_CATEGORY_QLXD = 4,
        DEVICE_CATEGORY_AD = 5,
    };
    enum eGainDelta : UBYTE { GAIN_DELTA_NONE = 0, GAIN_DELTA_UP = 1, GAIN_DELTA_DOWN = 2 };

    static constexpr UBYTE kNumberOfChannels = 4;
    static constexpr UWORD kNumberOfParameters = 71;
    static constexpr const char* kRackObjectFormat = "External Device %03d";

    // The mirror's parameters; a per-channel one is that of channel 0, channel ch adds ch.
    static constexpr UWORD kNodeName = 0x1000;
    static constexpr UWORD kDeviceCategory = 0x1001;
    static constexpr UWORD kConnected = 0x1002;
    static constexpr UWORD kLocate = 0x1003;
    static constexpr UWORD kModelName = 0x1004;
    static constexpr UWORD kDeviceName = 0x1005;
    static constexpr UWORD kQuadversityMode = 0x1006;
    static constexpr UWORD kAudioSource = 0x1007;
    static constexpr UWORD kChannelValidity = 0x100B;
    static constexpr UWORD kChannelName = 0x100F;
    static constexpr UWORD kBatteryBars = 0x1013;
    static constexpr UWORD kRFLevel = 0x1017;
    static constexpr UWORD kRMSAudioLevel = 0x101B;
    static constexpr UWORD kPeakAudioLevel = 0x101F;
    static constexpr UWORD kGain = 0x1023;
    static constexpr UWORD kMute = 0x1027;
    static constexpr UWORD kClip = 0x102B;
    static constexpr UWORD kFrequency = 0x102F;
    static constexpr UWORD kGainRequest = 0x1033;
    static constexpr UWORD kMuteRequest = 0x1037;
    static constexpr UWORD kBatteryType = 0x103B;
    static constexpr UWORD kBatteryMins = 0x103F;
    static constexpr UWORD kPowerSource = 0x1043;

    // What the rack sends for a slot with no receiver, and what a new mirror holds.
    static constexpr UBYTE kNoByteValue = 255;
    static constexpr UWORD kNoBatteryMins = 0xFFFF;
    static constexpr SWORD kNoRFLevel = -120;
    static constexpr SLONG kNoAudioLevel = -90;
    static constexpr SBYTE kNoGain = -18;
    static constexpr ULONG kNoFrequency = 0xFFFFFFFF;

    // The object name is the net object's and the QObject's; the links are queued at once.
    cUIExternalDevice(const char* name, UBYTE deviceIndex);
    ~cUIExternalDevice() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    UBYTE GetDeviceIndex() const { return mDeviceIndex; }
    const QString& NodeName() const { return mNodeName; }
    const QString& ModelName() const { return mModelName; }
    // The user's name of the receiver, or its family text while it has none.
    const QString& DeviceName() const { return mShownDeviceName; }
    UBYTE DeviceCategory() const { return mDeviceCategory; }
    UBYTE QuadversityMode() const { return mQuadversityMode; }
    bool IsConnected() const { return mConnected; }
    bool IsLocateOn() const { return mLocate; }
    bool MuteSupported() const;
    // The family text of a category; empty for none and for values beyond the table.
    static QString CategoryText(UBYTE category);

    // Per channel; a channel above 3 reads as a slot without a receiver.
    QString ChannelName(UBYTE channel) const;
    bool IsChannelValid(UBYTE channel) const;
    UBYTE BatteryBars(UBYTE channel) const;
    UBYTE BatteryType(UBYTE channel) const;
    UWORD BatteryMins(UBYTE channel) const;
    UBYTE PowerSource(UBYTE channel) const;
    SWORD RFLevel(UBYTE channel) const;
    SLONG RMSAudioLevel(UBYTE channel) const;
    SLONG PeakAudioLevel(UBYTE channel) const;
    SBYTE Gain(UBYTE channel) const;
    UBYTE Mute(UBYTE channel) const;
    UBYTE Clip(UBYTE channel) const;
    ULONG Freq(UBYTE channel) const;
    sAudioSource AudioSource(UBYTE channel) const;

    // Requests, GUI thread: each is posted to this object and leaves over its links.
    void PostGainDelta(UBYTE channel, eGainDelta delta);
    void PostMute(UBYTE channel, UBYTE mute);
    void PostLocateOn(bool on);
    void PrintDiagnostics() {}

public Q_SLOTS:
    // Each stores a value and announces it when it changed; a channel above 3 is ignored.
    void SetNodeName(QString NodeName);
    void SetDeviceCategory(UBYTE Category);
    void SetModelName(QString ModelName);
    void SetDeviceName(QString DeviceName);
    void SetConnected(bool Connected);
    void SetQuadversityMode(UBYTE Mode);
    void SetLocateOn(bool On);
    void SetAudioSource(UBYTE Channel, sAudioSource Source);
    void SetChannelName(UBYTE Channel, QString Name);
    void SetChannelValidity(UBYTE Channel, bool Valid);
    void SetBatteryBars(UBYTE Channel, UBYTE Bars);
    void SetBatteryType(UBYTE Channel, UBYTE Type);
    void SetBatteryMins(UBYTE Channel, UWORD Minutes);
    void SetPowerSource(UBYTE Channel, UBYTE Source);
    void SetRFLevel(UBYTE Channel, SWORD Level);
    void SetRMSAudioLevel(UBYTE Channel, SLONG Level);
    void SetPeakAudioLevel(UBYTE Channel, SLONG Level);
    void SetGain(UBYTE Channel, SBYTE Gain);
    void SetMute(UBYTE Channel, UBYTE Mute);
    void SetClip(UBYTE Channel, UBYTE Clip);
    void SetFreq(UBYTE Channel, ULONG Frequency);
    void UpdateDeviceName();

Q_SIGNALS:
    void NodeNameChanged(QString NodeName);
    void DeviceCategoryChanged(UBYTE Category);
    void ModelNameChanged(QString ModelName);
    void DeviceNameChanged(QString DeviceName);
    void ConnectedChanged(UBYTE DeviceIndex, bool Connected);
    void QuadversityModeChanged(UWORD DeviceIndex, UBYTE Mode);
    void LocateChanged(bool On);
    void AudioSourceChanged(UBYTE DeviceIndex, UBYTE Channel, sAudioSource Source);
    void ChannelNameChanged(UBYTE Channel, QString Name);
    void ChannelValidityChanged(UBYTE Channel, bool Valid);
    void BatteryBarsChanged(UBYTE Channel, UBYTE Bars);
    void BatteryTypeChanged(UBYTE Channel, UBYTE Type);
    void BatteryMinsChanged(UBYTE Channel, UWORD Minutes);
    void PowerSourceChanged(UBYTE Channel, UBYTE Source);
    void RFLevelChanged(UBYTE Channel, SWORD Level);
    void RMSAudioLevelChanged(UBYTE Channel, SLONG Level);
    void PeakAudioLevelChanged(UBYTE Channel, SLONG Level);
    void GainChanged(UBYTE Channel, SBYTE Gain);
    void MuteChanged(UBYTE Channel, UBYTE Mute);
    void ClipChanged(UBYTE Channel, UBYTE Clip);
    void FreqChanged(UBYTE Channel, ULONG Frequency);

    // Internal: a value decoded on the syscall thread, on its way to the slot that stores it.
    void PrivateNodeNameUpdated(QString NodeName);
    void PrivateDeviceCategoryUpdated(UBYTE Category);
    void PrivateModelNameUpdated(QString ModelName);
    void PrivateDeviceNameUpdated(QString DeviceName);
    void PrivateConnectedUpdated(bool Connected);
    void PrivateQuadversityModeUpdated(UBYTE Mode);
    void PrivateLocateUpdated(bool On);
    void PrivateAudioSourceUpdated(UBYTE Channel, sAudioSource Source);
    void PrivateChannelNameUpdated(UBYTE Channel, QString Name);
    void PrivateChannelValidityUpdated(UBYTE Channel, bool Valid);
    void PrivateBatteryBarsUpdated(UBYTE Channel, UBYTE Bars);
    void PrivateBatteryTypeUpdated(UBYTE Channel, UBYTE Type);
    void PrivateBatteryMinsUpdated(UBYTE Channel, UWORD Minutes);
    void PrivatePowerSourceUpdated(UBYTE Channel, UBYTE Source);
    void PrivateRFLevelUpdated(UBYTE Channel, SWORD Level);
    void PrivateRMSAudioLevelUpdated(UBYTE Channel, SLONG Level);
    void PrivatePeakAudioLevelUpdated(UBYTE Channel, SLONG Level);
    void PrivateGainUpdated(UBYTE Channel, SBYTE Gain);
    void PrivateMuteUpdated(UBYTE Channel, UBYTE Mute);
    void PrivateClipUpdated(UBYTE Channel, UBYTE Clip);
    void PrivateFreqUpdated(UBYTE Channel, ULONG Frequency);

private:
    void ConnectPrivateSignals();
    void CreateLinks();
    // Syscall thread: decodes a value the rack reports and emits its private signal; false for a
    // payload too short for its value, which is dropped.
    bool DecodeReport(const cKVNetMessage& message);
    // Posts a request of one byte to this object.
    void PostByte(UWORD method, UBYTE value);

    const UBYTE mDeviceIndex;

    // GUI thread.
    QString mNodeName;
    QString mModelName;
    QString mReceivedDeviceName;
    QString mShownDeviceName;
    UBYTE mDeviceCategory = DEVICE_CATEGORY_NONE;
    UBYTE mQuadversityMode = 0;
    bool mConnected = false;
    bool mLocate = false;
    struct sChannel
    {
        sAudioSource mAudioSource;
        bool mValid = false;
        QString mName;
        UBYTE mBatteryBars = kNoByteValue;
        UBYTE mBatteryType = kNoByteValue;
        UWORD mBatteryMins = kNoBatteryMins;
        UBYTE mPowerSource = kNoByteValue;
        SWORD mRFLevel = kNoRFLevel;
        SLONG mRMSAudioLevel = kNoAudioLevel;
        SLONG mPeakAudioLevel = kNoAudioLevel;
        SBYTE mGain = kNoGain;
        UBYTE mMute = 0;
        UBYTE mClip = 0;
        ULONG mFreq = kNoFrequency;
    };
    std::array<sChannel, kNumberOfChannels> mChannels;

    // Stores a value; true when it differs from the one held.
    template <typename T>
    static bool Store(T& held, const T& value)
    {
        if (held == value)
            return false;
        held = value;
        return true;
    }
    // A channel's value, or what a slot without a receiver reads for a channel above 3.
    template <typename T>
    T ChannelValue(UBYTE channel, T sChannel::*member, T absent) const
    {
        return channel < kNumberOfChannels ? mChannels[channel].*member : absent;
    }
};
