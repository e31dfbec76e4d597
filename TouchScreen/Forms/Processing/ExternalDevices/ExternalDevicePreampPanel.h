#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class cAudioSendPoint;
class cColouredWidget;
class cExternalDeviceBatteryForm;
class cExternalDevicePreampPopupForm;
class cFormBase;
class cImageWidget;
class cMeterWidget;
class cTextDisplay;
class cUIExternalDevice;

// The small wireless-receiver panel of the Preamp tab: the receiver channel that feeds the
// channel's source, with its name, RF and audio meters, battery, mute and clip, greyed while the
// receiver is offline. A press anywhere opens the detailed receiver popup. It only displays.
class cExternalDevicePreampPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr UWORD kNoChannel = 255;
    static constexpr const char* kObjectName = "mExternalDevicePreampPanel";
    static constexpr const char* kPopupHelpTag = "ExternalDevicePreampPopupForm";

    cExternalDevicePreampPanel(QWidget* parent, cFormBase* form);
    ~cExternalDevicePreampPanel() override;

    // Called whenever the channel's source or any receiver channel's assigned source changes;
    // subscribes the receiver channel that feeds this source (none for a null source).
    void SetChannelSource(cAudioSendPoint* source);
    // True when a receiver is subscribed and its channel is valid: only then is the panel shown.
    bool IsAssociated() const;
    void ConfigControls(bool unused = false);
    void UpdateControls();
    void Subscribe(bool subscribe, cUIExternalDevice* device);
    void UpdateBattery(UBYTE channelIndex);
    void UpdateAudioMeter();
    void DisplayChannelName(const QString& name);

    cUIExternalDevice* SubscribedDevice() const { return mDevice; }
    UWORD ChannelIndex() const { return mChannelIndex; }
    cExternalDevicePreampPopupForm* DetailedPopup() const { return mPopup; }

Q_SIGNALS:
    // The subscribed channel became valid or invalid: the owning form decides again whether the
    // panel is shown (the form lives above this library, so it listens rather than being called).
    void AssociationMayHaveChanged();

public Q_SLOTS:
    void ConnectedChanged(UBYTE ExternalDeviceIndex, bool Connected);
    void ChannelValidityChanged(UBYTE ChannelIndex, bool ChannelValidity);
    void ChannelNameChanged(UBYTE ChannelIndex, QString ChannelName);
    void BatteryBarsChanged(UBYTE ChannelIndex, UBYTE BatteryBars);
    void BatteryTypeChanged(UBYTE ChannelIndex, UBYTE BatteryType);
    void BatteryMinsChanged(UBYTE ChannelIndex, UWORD BatteryMins);
    void PowerSourceChanged(UBYTE ChannelIndex, UBYTE PowerSource);
    void RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel);
    void RMSAudioLevelChanged(UBYTE ChannelIndex, SWORD RMSAudioLevel);
    void PeakAudioLevelChanged(UBYTE ChannelIndex, SWORD PeakAudioLevel);
    void MuteChanged(UBYTE ChannelIndex, UBYTE Mute);
    void ClipChanged(UBYTE ChannelIndex, UBYTE Clip);
    void DisplayDetailedPopup();
    void DetailedPopupClosed();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildLayout();
    void SetMutePicture(UBYTE mute);
    void SetClipPicture(UBYTE clip);
    void FeedRFMeter(SWORD level);

    cFormBase* const mForm;
    cAudioSendPoint* mSource = nullptr;
    // A guarded pointer: a mirror deleted while subscribed reads as none.
    QPointer<cUIExternalDevice> mDevice;
    UWORD mChannelIndex = kNoChannel;
    SWORD mLastRMSLevel = -90;
    SWORD mLastPeakLevel = -90;
    cExternalDevicePreampPopupForm* mPopup = nullptr;

    cTextDisplay* mChannelName = nullptr;
    cImageWidget* mMutePicture = nullptr;
    cExternalDeviceBatteryForm* mBattery = nullptr;
    cTextDisplay* mRFLabel = nullptr;
    cMeterWidget* mRFMeter = nullptr;
    cImageWidget* mClipLED = nullptr;
    cTextDisplay* mPeakLabel = nullptr;
    cMeterWidget* mAudioMeter = nullptr;
    cColouredWidget* mPressCatcher = nullptr;
};
