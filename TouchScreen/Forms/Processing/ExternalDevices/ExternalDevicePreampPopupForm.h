#pragma once

#include "QRVCommon/AudioSource.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Core/UIExternalDevice.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cExternalDeviceBatteryForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The detailed receiver popup over the Preamp tab: for the receiver channel that feeds the
// channel's source, its names, assignment, online state, meters, gain, frequency and battery, and
// the user's gain steps, mute and locate. Values come from the receiver mirror and requests go to
// it; the popup stores no value it asked for.
class cExternalDevicePreampPopupForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoChannel = 255;

    cExternalDevicePreampPopupForm(QWidget* parent, cFormBase* form);
    ~cExternalDevicePreampPopupForm() override;

    // Onto the owning form's local layer, centred in its 790 x 600 working area.
    void Display();
    // A null source is ignored.
    void SetChannelSource(cAudioSendPoint* source);
    bool IsAssociated() const;
    void ConfigControls(bool connected);
    void UpdateControls();
    void Subscribe(bool subscribe, cUIExternalDevice* device);
    void UpdateBattery(UBYTE channelIndex);
    void UpdateAudioMeter();

    void DisplayNodeName(const QString& name);
    void DisplayDeviceName(const QString& name);
    void DisplayChannelName(const QString& name);
    void DisplayAssigned(const sAudioSource& source);
    void DisplayConnected(bool connected);
    void DisplayRFLevel(SWORD level);
    void DisplayRMSAudioLevel(SWORD level);
    void DisplayPeakAudioLevel(SWORD level);
    void DisplayGain(SBYTE gain);
    void DisplayMute(UBYTE mute);
    void DisplayClip(UBYTE clip);
    void DisplayFreq(ULONG frequency);
    void DisplayLocate(bool on);

    void SetRelativeGain(cUIExternalDevice::eGainDelta delta);
    void ToggleMute();
    void ToggleLocate();

    bool IsDisplaying() const { return mDisplaying; }
    const QRect& PopupRect() const { return mRect; }
    cUIExternalDevice* SubscribedDevice() const { return mDevice; }
    UBYTE ChannelIndex() const { return mChannelIndex; }
    // "---.--- MHz" for a receiver that reports none; kHz in.
    static QString FrequencyText(ULONG frequency);

Q_SIGNALS:
    void PopupClosed();

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void CloseButtonPressed();
    void MuteButtonPressed();
    void GainUpButtonPressed();
    void GainDownButtonPressed();
    void LocateButtonPressed();

    void DeviceNameChanged(QString DeviceName);
    void ConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected);
    void ChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity);
    void AudioSourceChanged(UBYTE ExternalDeviceIndex, UBYTE ChannelIndex, sAudioSource AudioSource);
    void ChannelNameChanged(UBYTE ChannelIndex, QString ChannelName);
    void BatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars);
    void BatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType);
    void BatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins);
    void PowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource);
    void RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel);
    void RMSAudioLevelChanged(UBYTE ChannelIndex, SWORD RMSAudioLevel);
    void PeakAudioLevelChanged(UBYTE ChannelIndex, SWORD PeakAudioLevel);
    void GainChanged(UBYTE ChannelIndex, SBYTE Gain);
    void MuteChanged(UBYTE ChannelIndex, UBYTE Mute);
    void ClipChanged(UBYTE ChannelIndex, UBYTE Clip);
    void FreqChanged(UBYTE ChannelIndex, ULONG Freq);
    void LocateChanged(bool LocateOn);

private:
    void BuildLayout();
    cTextDisplay* AddText(const char* name, const QString& text, int x, int y, int w, int h);
    cSwitchWidget* AddButton(const char* name, const QString& label, const char* style, int x, int y, int w, int h);
    void Close();

    QPointer<cFormBase> mForm;
    QRect mRect;
    bool mDisplaying = false;
    cAudioSendPoint* mSource = nullptr;
    // A guarded pointer: a mirror deleted while subscribed reads as none.
    QPointer<cUIExternalDevice> mDevice;
    UBYTE mChannelIndex = kNoChannel;
    SWORD mLastRMSLevel = -90;
    SWORD mLastPeakLevel = -90;

    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mTitle = nullptr;
    cSwitchWidget* mClose = nullptr;
    cTextDisplay* mDeviceNameLabel = nullptr;
    cTextDisplay* mDeviceName = nullptr;
    cTextDisplay* mConnectedLabel = nullptr;
    cTextDisplay* mConnected = nullptr;
    cTextDisplay* mChannelNameLabel = nullptr;
    cTextDisplay* mChannelName = nullptr;
    cSwitchWidget* mMute = nullptr;
    cImageWidget* mClip = nullptr;
    cTextDisplay* mPeakLabel = nullptr;
    cSwitchWidget* mGainDown = nullptr;
    cTextDisplay* mGain = nullptr;
    cTextDisplay* mGainLabel = nullptr;
    cSwitchWidget* mGainUp = nullptr;
    cTextDisplay* mRFMeterLabel = nullptr;
    cTextDisplay* mAudioMeterLabel = nullptr;
    cSwitchWidget* mLocate = nullptr;
    cTextDisplay* mNodeName = nullptr;
    cTextDisplay* mNodeNameLabel = nullptr;
    cTextDisplay* mAssignedLabel = nullptr;
    cTextDisplay* mAssigned = nullptr;
    cTextDisplay* mFreq = nullptr;
    cTextDisplay* mFreqLabel = nullptr;
    cExternalDeviceBatteryForm* mBattery = nullptr;
    cMeterWidget* mAudioMeter = nullptr;
    cMeterWidget* mRFMeter = nullptr;
};
