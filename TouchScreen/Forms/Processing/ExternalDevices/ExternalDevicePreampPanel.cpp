#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPanel.h"

#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Core/UIExternalDevice.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLabelStyles.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPopupForm.h"

#include <QEvent>

cExternalDevicePreampPanel::cExternalDevicePreampPanel(QWidget* parent, cFormBase* form)
    : QWidget(parent), mForm(form)
{
    RegisterExternalDevicePictures();
    setObjectName(QLatin1String(kObjectName));
    BuildLayout();
    setEnabled(false);
    ConfigControls();
}

cExternalDevicePreampPanel::~cExternalDevicePreampPanel() = default;

void cExternalDevicePreampPanel::BuildLayout()
{
    resize(150, 150);
    const cExternalDeviceLabelStyles& styles = cExternalDeviceLabelStyles::Instance();

    mChannelName = new cTextDisplay(QStringLiteral("[ch. name]"), styles.Label12(true), this);
    mChannelName->setObjectName(QStringLiteral("mChannelName"));
    mChannelName->setGeometry(12, 0, 111, 40);
    mChannelName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mMutePicture = new cImageWidget(this);
    mMutePicture->setObjectName(QStringLiteral("MuteSwitch"));
    mMutePicture->setGeometry(24, 40, 32, 32);

    mBattery = new cExternalDeviceBatteryForm(this);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->setGeometry(22, 88, 60, 60);
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);

    mRFLabel = new cTextDisplay(QStringLiteral("RF"), styles.Label10(true), this);
    // 50 and 23 wide rather than 53 and 15: our 10-point label font cuts the "F" there, and the
    // meter beside it, from 73 on, covers what stands past it.
    mRFLabel->setGeometry(50, 128, 23, 15);
    mRFLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mRFMeter = new cMeterWidget(this);
    mRFMeter->setGeometry(73, 38, 16, 105);
    mRFMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mRFMeter->SetConnected(true);
    mRFMeter->ShowScaleNumbers(false);

    mClipLED = new cImageWidget(this);
    mClipLED->setGeometry(98, 37, 16, 16);

    mPeakLabel = new cTextDisplay(QStringLiteral("Pk!"), styles.Label10(true), this);
    mPeakLabel->setGeometry(118, 37, 40, 15);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mAudioMeter = new cMeterWidget(this);
    mAudioMeter->setGeometry(98, 58, 16, 85);
    mAudioMeter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mAudioMeter->SetConnected(true);
    mAudioMeter->ShowScaleNumbers(false);

    mPressCatcher = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mPressCatcher->setGeometry(0, 0, 150, 150);
    mPressCatcher->SetMouseReportingEnabled(true);
    connect(mPressCatcher, &cColouredWidget::Pressed, this, &cExternalDevicePreampPanel::DisplayDetailedPopup);

    SetMutePicture(0);
    SetClipPicture(0);
}

void cExternalDevicePreampPanel::SetChannelSource(cAudioSendPoint* source)
{
    mSource = source;
    if (mPopup != nullptr)
        mPopup->SetChannelSource(source);

    // With no source the unassigned one is looked for, which no receiver channel feeds.
    sAudioSource wanted;
    if (source != nullptr)
        wanted = source->GetAudioSource();

    cUIExternalDevice* found = nullptr;
    UBYTE deviceIndex = kNoChannel;
    UBYTE channel = kNoChannel;
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    const bool ok = devices != nullptr && devices->FindExternalDevice(wanted, found, deviceIndex, channel);
    // The mirror has four channels; anything else is no receiver channel at all.
    if (ok && found != nullptr && deviceIndex != kNoChannel && channel < cUIExternalDevice::kNumberOfChannels) {
        ShowDeviceChannel(found, channel);
        return;
    }
    if (mDevice != nullptr)
        Subscribe(false, mDevice);
    ConfigControls();
}

void cExternalDevicePreampPanel::ShowDeviceChannel(cUIExternalDevice* device, UBYTE channel)
{
    if (device == nullptr || channel >= cUIExternalDevice::kNumberOfChannels)
        return;
    if (mDevice != nullptr)
        Subscribe(false, mDevice);
    mChannelIndex = channel;
    Subscribe(true, device);
    setEnabled(device->IsConnected());
    ConfigControls();
    UpdateControls();
}

bool cExternalDevicePreampPanel::IsAssociated() const
{
    return mDevice != nullptr && mChannelIndex != kNoChannel && mDevice->IsChannelValid(UBYTE(mChannelIndex));
}

void cExternalDevicePreampPanel::Subscribe(bool subscribe, cUIExternalDevice* device)
{
    if (device == nullptr)
        return;
    using D = cUIExternalDevice;
    using P = cExternalDevicePreampPanel;
    if (subscribe) {
        mDevice = device;
        connect(device, &D::ConnectedChanged, this, &P::ConnectedChanged);
        connect(device, &D::ChannelValidityChanged, this, &P::ChannelValidityChanged);
        connect(device, &D::ChannelNameChanged, this, &P::ChannelNameChanged);
        connect(device, &D::BatteryBarsChanged, this, &P::BatteryBarsChanged);
        connect(device, &D::BatteryTypeChanged, this, &P::BatteryTypeChanged);
        connect(device, &D::BatteryMinsChanged, this, &P::BatteryMinsChanged);
        connect(device, &D::PowerSourceChanged, this, &P::PowerSourceChanged);
        connect(device, &D::RFLevelChanged, this, &P::RFLevelChanged);
        connect(device, &D::RMSAudioLevelChanged, this,
                [this](UBYTE channel, SLONG level) { RMSAudioLevelChanged(channel, SWORD(level)); });
        connect(device, &D::PeakAudioLevelChanged, this,
                [this](UBYTE channel, SLONG level) { PeakAudioLevelChanged(channel, SWORD(level)); });
        connect(device, &D::MuteChanged, this, &P::MuteChanged);
        connect(device, &D::ClipChanged, this, &P::ClipChanged);
        return;
    }
    // Every connection of the receiver to this panel, the two level lambdas included.
    disconnect(device, nullptr, this, nullptr);
    mDevice = nullptr;
    mChannelIndex = kNoChannel;
}

void cExternalDevicePreampPanel::ConfigControls(bool)
{
    const bool enabled = isEnabled();
    mMutePicture->setVisible(enabled && (mDevice == nullptr || mDevice->MuteSupported()));
    const cExternalDeviceLabelStyles& styles = cExternalDeviceLabelStyles::Instance();
    mChannelName->SetFontStyle(styles.Label12(enabled));
    mRFLabel->SetFontStyle(styles.Label10(enabled));
    mPeakLabel->SetFontStyle(styles.Label10(enabled));
    InitReceiverMeter(mRFMeter, RECEIVER_METER_RF, enabled);
    InitReceiverMeter(mAudioMeter, RECEIVER_METER_AUDIO, enabled);
}

void cExternalDevicePreampPanel::UpdateControls()
{
    if (mChannelIndex == kNoChannel || mDevice == nullptr)
        return;
    const UBYTE channel = UBYTE(mChannelIndex);
    DisplayChannelName(mDevice->ChannelName(channel));
    UpdateBattery(channel);
    FeedRFMeter(mDevice->RFLevel(channel));
    mLastRMSLevel = SWORD(mDevice->RMSAudioLevel(channel));
    mLastPeakLevel = SWORD(mDevice->PeakAudioLevel(channel));
    UpdateAudioMeter();
    SetMutePicture(mDevice->Mute(channel));
    SetClipPicture(mDevice->Clip(channel));
}

void cExternalDevicePreampPanel::UpdateBattery(UBYTE channelIndex)
{
    if (channelIndex != mChannelIndex)
        return;
    if (mDevice == nullptr || !mDevice->IsConnected()) {
        mBattery->hide();
        return;
    }
    // Only these two families report where their power comes from; the others always run on a
    // battery as far as the panel knows.
    const UBYTE category = mDevice->DeviceCategory();
    const bool reportsPower =
        category == cUIExternalDevice::DEVICE_CATEGORY_ULXD || category == cUIExternalDevice::DEVICE_CATEGORY_QLXD;
    const UBYTE power = reportsPower ? mDevice->PowerSource(channelIndex) : cExternalDeviceBatteryForm::kPowerSourceBattery;
    mBattery->Update(true, true, power, mDevice->BatteryType(channelIndex), mDevice->BatteryBars(channelIndex),
                     mDevice->BatteryMins(channelIndex));
}

void cExternalDevicePreampPanel::UpdateAudioMeter()
{
    mAudioMeter->NewMeterValueLog(ReceiverLevelToMeter(mLastRMSLevel), ReceiverLevelToMeter(mLastPeakLevel));
}

void cExternalDevicePreampPanel::DisplayChannelName(const QString& name)
{
    mChannelName->SetText(ReceiverChannelText(mChannelIndex, name));
}

void cExternalDevicePreampPanel::ConnectedChanged(UBYTE, bool Connected)
{
    setEnabled(Connected);
}

void cExternalDevicePreampPanel::ChannelValidityChanged(UBYTE ChannelIndex, bool)
{
    if (ChannelIndex == mChannelIndex)
        Q_EMIT AssociationMayHaveChanged();
}

void cExternalDevicePreampPanel::ChannelNameChanged(UBYTE ChannelIndex, QString ChannelName)
{
    if (ChannelIndex == mChannelIndex)
        DisplayChannelName(ChannelName);
}

void cExternalDevicePreampPanel::BatteryBarsChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPanel::BatteryTypeChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPanel::BatteryMinsChanged(UBYTE ChannelIndex, UWORD)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPanel::PowerSourceChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPanel::RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel)
{
    if (ChannelIndex == mChannelIndex)
        FeedRFMeter(RFLevel);
}

void cExternalDevicePreampPanel::RMSAudioLevelChanged(UBYTE ChannelIndex, SWORD RMSAudioLevel)
{
    if (ChannelIndex != mChannelIndex || RMSAudioLevel == mLastRMSLevel)
        return;
    mLastRMSLevel = RMSAudioLevel;
    UpdateAudioMeter();
}

void cExternalDevicePreampPanel::PeakAudioLevelChanged(UBYTE ChannelIndex, SWORD PeakAudioLevel)
{
    if (ChannelIndex != mChannelIndex || PeakAudioLevel == mLastPeakLevel)
        return;
    mLastPeakLevel = PeakAudioLevel;
    UpdateAudioMeter();
}

void cExternalDevicePreampPanel::MuteChanged(UBYTE ChannelIndex, UBYTE Mute)
{
    if (ChannelIndex == mChannelIndex)
        SetMutePicture(Mute);
}

void cExternalDevicePreampPanel::ClipChanged(UBYTE ChannelIndex, UBYTE Clip)
{
    if (ChannelIndex == mChannelIndex)
        SetClipPicture(Clip);
}

void cExternalDevicePreampPanel::DisplayDetailedPopup()
{
    if (mPopup == nullptr) {
        mPopup = new cExternalDevicePreampPopupForm(this, mForm);
        connect(mPopup, &cExternalDevicePreampPopupForm::PopupClosed, this,
                &cExternalDevicePreampPanel::DetailedPopupClosed);
    }
    if (cUserInterfaceDialogBase* dialog = mForm != nullptr ? mForm->GetUserInterfaceDialog() : nullptr)
        dialog->PushOverrideHelpTag(QLatin1String(kPopupHelpTag));
    mPopup->Display();
    mPopup->SetChannelSource(mSource);
}

void cExternalDevicePreampPanel::DetailedPopupClosed()
{
    if (cUserInterfaceDialogBase* dialog = mForm != nullptr ? mForm->GetUserInterfaceDialog() : nullptr)
        dialog->PopOverrideHelpTag();
}

void cExternalDevicePreampPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        ConfigControls();
        UpdateControls();
    }
    QWidget::changeEvent(event);
}

void cExternalDevicePreampPanel::SetMutePicture(UBYTE mute)
{
    mMutePicture->SetImage(QImage(mute != 0 ? QStringLiteral(":/Icons/Muted_32.png")
                                            : QStringLiteral(":/Icons/Unmuted_32.png")),
                           cImageWidget::SCALE_MODE_STRETCH);
}

void cExternalDevicePreampPanel::SetClipPicture(UBYTE clip)
{
    mClipLED->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_16.png")
                                        : QStringLiteral(":/Icons/LED_OFF_16.png")),
                       cImageWidget::SCALE_MODE_STRETCH);
}

void cExternalDevicePreampPanel::FeedRFMeter(SWORD level)
{
    const SWORD value = ReceiverLevelToMeter(level);
    mRFMeter->NewMeterValueLog(value, value);
}

#include "moc_ExternalDevicePreampPanel.cpp"
