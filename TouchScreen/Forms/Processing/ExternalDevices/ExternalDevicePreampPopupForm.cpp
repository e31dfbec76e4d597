#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDevicePreampPopupForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBatteryForm.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLabelStyles.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceListItem.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"

namespace {
const QColor kButtonText(225, 225, 225);
constexpr int kWorkingWidth = 790;
constexpr int kWorkingHeight = 600;
}

cExternalDevicePreampPopupForm::cExternalDevicePreampPopupForm(QWidget* parent, cFormBase* form)
    : QWidget(parent)
    , cControlData(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData())
    , mForm(form)
{
    RegisterExternalDevicePictures();
    setAttribute(Qt::WA_AcceptTouchEvents);
    setObjectName(QStringLiteral("ExternalDevicePreampPopupForm"));
    resize(666, 404);
    BuildLayout();
    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    hide();
    ConfigControls(false);
}

cExternalDevicePreampPopupForm::~cExternalDevicePreampPopupForm()
{
    if (mDisplaying && mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
}

cTextDisplay* cExternalDevicePreampPopupForm::AddText(const char* name, const QString& text, int x, int y, int w,
                                                      int h)
{
    auto* display = new cTextDisplay(text, cExternalDeviceLabelStyles::Instance().Label12(true), mPanel);
    if (name != nullptr)
        display->setObjectName(QLatin1String(name));
    display->setGeometry(x, y, w, h);
    display->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return display;
}

cSwitchWidget* cExternalDevicePreampPopupForm::AddButton(const char* name, const QString& label, const char* style,
                                                         int x, int y, int w, int h)
{
    auto* button = new cSwitchWidget(mPanel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(x, y, w, h);
    SetSwitchStyleAndFonts(button, QLatin1String(style));
    button->SetLabelText(label);
    return button;
}

void cExternalDevicePreampPopupForm::BuildLayout()
{
    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();
    mPanel = new cStyledPanel(this);
    mPanel->setObjectName(QStringLiteral("mRolesStyledPanel"));
    mPanel->setGeometry(0, 0, 666, 404);

    mTitle = new cTextDisplay(QStringLiteral("External Device Channel"),
                              sFontStyle(base->mWhite16.mFont, &cFontManager::kSilver), mPanel);
    mTitle->setObjectName(QStringLiteral("mTitleLabel"));
    mTitle->setGeometry(183, 0, 300, 40);

    mClose = new cSwitchWidget(mPanel);
    mClose->setObjectName(QStringLiteral("mButtonClose"));
    mClose->setGeometry(600, 4, 61, 29);
    mClose->SetStyle(QStringLiteral("MOMENTARY_RED"));
    mClose->SetMomentary(false);
    mClose->SetFonts(base->mWhite10, base->mWhite10);
    mClose->SetLabelText(QStringLiteral("Close"));
    connect(mClose, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::CloseButtonPressed);

    mDeviceNameLabel = AddText("mDeviceNameLabel", QStringLiteral("Device"), 110, 60, 100, 40);
    mDeviceName = AddText("mDeviceName", QStringLiteral("[device name]"), 110, 85, 100, 40);
    mConnectedLabel = AddText("mConnectedLabel", QStringLiteral("Status"), 500, 60, 100, 40);
    mConnected = AddText("mConnected", QStringLiteral("[conn]"), 500, 85, 100, 40);
    mChannelNameLabel = AddText("mChannelNameLabel", QStringLiteral("Channel"), 210, 60, 111, 40);
    mChannelName = AddText("mChannelName", QStringLiteral("[ch. name]"), 210, 85, 111, 40);
    mMute = AddButton("mButtonMute", QStringLiteral("Mute"), "LATCHING_GREY_RED", 360, 272, 81, 29);
    connect(mMute, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::MuteButtonPressed);

    mClip = new cImageWidget(mPanel);
    mClip->setObjectName(QStringLiteral("mClip"));
    mClip->setGeometry(450, 154, 32, 32);
    mPeakLabel = new cTextDisplay(QStringLiteral("Pk!"), cExternalDeviceLabelStyles::Instance().Label12(true), this);
    mPeakLabel->setGeometry(488, 160, 60, 15);
    mPeakLabel->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mGainDown = AddButton("mButtonGainDown", QStringLiteral("Down"), "MOMENTARY_DEFAULT", 360, 230, 81, 29);
    connect(mGainDown, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainDownButtonPressed);
    mGain = AddText("mChannelGain", QStringLiteral("[gain]"), 300, 215, 61, 40);
    mGainLabel = AddText("mChannelGainLabel", QStringLiteral("Gain"), 300, 190, 61, 40);
    mGainUp = AddButton("mButtonGainUp", QStringLiteral("Up"), "MOMENTARY_DEFAULT", 360, 190, 81, 29);
    connect(mGainUp, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::GainUpButtonPressed);
    mRFMeterLabel = AddText("mRFMeterLabel", QStringLiteral("RF"), 160, 310, 41, 41);
    mAudioMeterLabel = AddText("mAudioMeterLabel", QStringLiteral("Audio"), 400, 310, 71, 41);
    mLocate = AddButton("mButtonLocate", QStringLiteral("Locate"), "LATCHING_GREY_RED", 570, 80, 81, 29);
    connect(mLocate, &cSwitchWidget::Released, this, &cExternalDevicePreampPopupForm::LocateButtonPressed);
    mNodeName = AddText("mNodeName", QStringLiteral("[node name]"), 20, 85, 100, 40);
    mNodeNameLabel = AddText("mNodeNameLabel", QStringLiteral("Node"), 20, 60, 100, 40);
    mAssignedLabel = AddText("mAssignedLabel", QStringLiteral("Assigned"), 330, 60, 161, 40);
    mAssigned = AddText("mAssigned", QStringLiteral("[socket]"), 330, 85, 161, 40);
    mFreq = AddText("mChannelFreq", QStringLiteral("[freq]"), 70, 215, 125, 40);
    // Our label font cuts "Frequency" at 81 pixels; 90 holds it.
    mFreqLabel = AddText("mChannelFreqLabel", QStringLiteral("Frequency"), 70, 190, 90, 40);

    mBattery = new cExternalDeviceBatteryForm(this);
    mBattery->setObjectName(QStringLiteral("mBattBarsWidget"));
    mBattery->setGeometry(310, 320, 40, 40);
    mBattery->SetOrientation(cExternalDeviceBatteryForm::ORIENTATION_HORIZONTAL);

    for (cMeterWidget** meter : {&mAudioMeter, &mRFMeter}) {
        *meter = new cMeterWidget(this);
        (*meter)->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        (*meter)->SetConnected(true);
        (*meter)->ShowScaleNumbers(false);
    }
    mAudioMeter->setGeometry(450, 190, 32, 150);
    mRFMeter->setGeometry(190, 190, 32, 150);
    DisplayClip(0);
}

void cExternalDevicePreampPopupForm::Display()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const int x = int(kWorkingWidth * scale * 0.5 - width() / 2);
    const int y = int(kWorkingHeight * scale * 0.5 - height() / 2);
    mRect = QRect(x, y, width(), height());
    if (mForm == nullptr)
        return;
    mForm->AddToLocalLayer(this, mRect, UI_LAYER_2, true);
    mDisplaying = true;
}

void cExternalDevicePreampPopupForm::SetChannelSource(cAudioSendPoint* source)
{
    if (source == nullptr)
        return;
    mSource = source;
    cUIExternalDevice* found = nullptr;
    UBYTE deviceIndex = kNoChannel;
    UBYTE channel = kNoChannel;
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    const bool ok = devices != nullptr && devices->FindExternalDevice(source->GetAudioSource(), found, deviceIndex,
                                                                      channel);
    if (ok && found != nullptr && deviceIndex != kNoChannel && channel < cUIExternalDevice::kNumberOfChannels) {
        if (mDevice != nullptr)
            Subscribe(false, mDevice);
        Subscribe(true, found);
        mChannelIndex = channel;
        ConfigControls(found->IsConnected());
        UpdateControls();
        return;
    }
    if (mDevice != nullptr)
        Subscribe(false, mDevice);
    ConfigControls(false);
}

bool cExternalDevicePreampPopupForm::IsAssociated() const
{
    return mDevice != nullptr && mChannelIndex != kNoChannel && mDevice->IsChannelValid(mChannelIndex);
}

void cExternalDevicePreampPopupForm::Subscribe(bool subscribe, cUIExternalDevice* device)
{
    if (device == nullptr)
        return;
    using D = cUIExternalDevice;
    using P = cExternalDevicePreampPopupForm;
    if (!subscribe) {
        // Every connection of the receiver to this popup, the two level lambdas included.
        disconnect(device, nullptr, this, nullptr);
        mDevice = nullptr;
        mChannelIndex = kNoChannel;
        return;
    }
    mDevice = device;
    connect(device, &D::DeviceNameChanged, this, &P::DeviceNameChanged);
    connect(device, &D::ConnectedChanged, this, &P::ConnectedChanged);
    connect(device, &D::ChannelValidityChanged, this, &P::ChannelValidityChanged);
    connect(device, &D::AudioSourceChanged, this, &P::AudioSourceChanged);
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
    connect(device, &D::GainChanged, this, &P::GainChanged);
    connect(device, &D::MuteChanged, this, &P::MuteChanged);
    connect(device, &D::ClipChanged, this, &P::ClipChanged);
    connect(device, &D::FreqChanged, this, &P::FreqChanged);
    connect(device, &D::LocateChanged, this, &P::LocateChanged);
}

void cExternalDevicePreampPopupForm::ConfigControls(bool connected)
{
    const bool valid = IsAssociated();
    mTitle->SetText(valid ? QStringLiteral("External Device Channel") : QStringLiteral("No External Device Channel"));
    for (QWidget* detail : std::initializer_list<QWidget*>{
             mNodeNameLabel, mNodeName, mDeviceNameLabel, mDeviceName, mChannelNameLabel, mChannelName,
             mAssignedLabel, mAssigned, mConnectedLabel, mConnected, mGainLabel, mGain, mRFMeterLabel, mRFMeter,
             mAudioMeterLabel, mAudioMeter, mClip, mPeakLabel, mFreqLabel, mFreq, mLocate, mGainUp, mGainDown})
        detail->setVisible(valid);
    mMute->setVisible(valid && mDevice->MuteSupported());
    mBattery->setVisible(valid && connected);

    const cExternalDeviceLabelStyles& styles = cExternalDeviceLabelStyles::Instance();
    for (cTextDisplay* value : {mGainLabel, mGain, mRFMeterLabel, mAudioMeterLabel, mPeakLabel, mFreqLabel, mFreq})
        value->SetFontStyle(styles.Label12(connected));
    InitReceiverMeter(mRFMeter, RECEIVER_METER_RF, connected);
    InitReceiverMeter(mAudioMeter, RECEIVER_METER_AUDIO, connected);

    const cFontManager* base = cTouchScreenFontManager::Instance()->Base();
    const sFontStyle buttonText = connected ? sFontStyle(base->mWhite12.mFont, &kButtonText) : base->mGrey12;
    for (cSwitchWidget* button : {mMute, mLocate, mGainUp, mGainDown}) {
        button->setEnabled(connected);
        button->SetFonts(buttonText, buttonText);
    }
}

void cExternalDevicePreampPopupForm::UpdateControls()
{
    if (mDevice == nullptr || mChannelIndex == kNoChannel)
        return;
    DisplayNodeName(mDevice->NodeName());
    DisplayDeviceName(mDevice->DeviceName());
    DisplayChannelName(mDevice->ChannelName(mChannelIndex));
    DisplayAssigned(mDevice->AudioSource(mChannelIndex));
    DisplayConnected(mDevice->IsConnected());
    DisplayRFLevel(mDevice->RFLevel(mChannelIndex));
    DisplayRMSAudioLevel(SWORD(mDevice->RMSAudioLevel(mChannelIndex)));
    DisplayPeakAudioLevel(SWORD(mDevice->PeakAudioLevel(mChannelIndex)));
    DisplayGain(mDevice->Gain(mChannelIndex));
    DisplayMute(mDevice->Mute(mChannelIndex));
    DisplayClip(mDevice->Clip(mChannelIndex));
    DisplayFreq(mDevice->Freq(mChannelIndex));
    DisplayLocate(mDevice->IsLocateOn());
    UpdateBattery(mChannelIndex);
}

void cExternalDevicePreampPopupForm::UpdateBattery(UBYTE channelIndex)
{
    if (channelIndex != mChannelIndex)
        return;
    if (mDevice == nullptr || !mDevice->IsConnected()) {
        mBattery->hide();
        return;
    }
    // Only these two families report where their power comes from.
    const UBYTE category = mDevice->DeviceCategory();
    const bool reportsPower =
        category == cUIExternalDevice::DEVICE_CATEGORY_ULXD || category == cUIExternalDevice::DEVICE_CATEGORY_QLXD;
    const UBYTE power = reportsPower ? mDevice->PowerSource(channelIndex) : cExternalDeviceBatteryForm::kPowerSourceBattery;
    mBattery->Update(true, true, power, mDevice->BatteryType(channelIndex), mDevice->BatteryBars(channelIndex),
                     mDevice->BatteryMins(channelIndex));
}

void cExternalDevicePreampPopupForm::UpdateAudioMeter()
{
    mAudioMeter->NewMeterValueLog(ReceiverLevelToMeter(mLastRMSLevel), ReceiverLevelToMeter(mLastPeakLevel));
}

void cExternalDevicePreampPopupForm::DisplayNodeName(const QString& name)
{
    mNodeName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayDeviceName(const QString& name)
{
    mDeviceName->SetText(name);
}

void cExternalDevicePreampPopupForm::DisplayChannelName(const QString& name)
{
    mChannelName->SetText(ReceiverChannelText(mChannelIndex, name));
}

void cExternalDevicePreampPopupForm::DisplayAssigned(const sAudioSource& source)
{
    mAssigned->SetText(cExternalDeviceListItem::BuildAudioSourceDesc(source));
}

void cExternalDevicePreampPopupForm::DisplayConnected(bool connected)
{
    mConnected->SetText(connected ? QStringLiteral("Online") : QStringLiteral("Offline"));
    ConfigControls(connected);
}

void cExternalDevicePreampPopupForm::DisplayRFLevel(SWORD level)
{
    const SWORD value = ReceiverLevelToMeter(level);
    mRFMeter->NewMeterValueLog(value, value);
}

void cExternalDevicePreampPopupForm::DisplayRMSAudioLevel(SWORD level)
{
    if (level == mLastRMSLevel)
        return;
    mLastRMSLevel = level;
    UpdateAudioMeter();
}

void cExternalDevicePreampPopupForm::DisplayPeakAudioLevel(SWORD level)
{
    if (level == mLastPeakLevel)
        return;
    mLastPeakLevel = level;
    UpdateAudioMeter();
}

void cExternalDevicePreampPopupForm::DisplayGain(SBYTE gain)
{
    mGain->SetText(QStringLiteral("%1 dB").arg(int(gain)));
}

void cExternalDevicePreampPopupForm::DisplayMute(UBYTE mute)
{
    mMute->SetState(mute != 0 ? 1 : 0);
}

void cExternalDevicePreampPopupForm::DisplayClip(UBYTE clip)
{
    mClip->SetImage(QImage(clip != 0 ? QStringLiteral(":/Icons/LED_ON_32.png")
                                     : QStringLiteral(":/Icons/LED_OFF_32.png")),
                    cImageWidget::SCALE_MODE_STRETCH);
}

QString cExternalDevicePreampPopupForm::FrequencyText(ULONG frequency)
{
    if (frequency == cUIExternalDevice::kNoFrequency)
        return QStringLiteral("---.--- MHz");
    return QStringLiteral("%1 MHz").arg(double(frequency) / 1000.0, 0, 'f', 3);
}

void cExternalDevicePreampPopupForm::DisplayFreq(ULONG frequency)
{
    mFreq->SetText(FrequencyText(frequency));
}

void cExternalDevicePreampPopupForm::DisplayLocate(bool on)
{
    mLocate->SetState(on ? 1 : 0);
}

void cExternalDevicePreampPopupForm::SetRelativeGain(cUIExternalDevice::eGainDelta delta)
{
    // The mirror keeps the gain within its family's limits and sends nothing at a limit.
    if (mDevice != nullptr && mChannelIndex != kNoChannel)
        mDevice->PostGainDelta(mChannelIndex, delta);
}

void cExternalDevicePreampPopupForm::ToggleMute()
{
    if (mDevice != nullptr && mChannelIndex != kNoChannel)
        mDevice->PostMute(mChannelIndex, mDevice->Mute(mChannelIndex) == 0 ? 1 : 0);
}

void cExternalDevicePreampPopupForm::ToggleLocate()
{
    if (mDevice != nullptr)
        mDevice->PostLocateOn(!mDevice->IsLocateOn());
}

void cExternalDevicePreampPopupForm::ExternalCloseRequest(QPoint Point)
{
    if (mRect.contains(Point))
        return;
    Close();
}

void cExternalDevicePreampPopupForm::CloseButtonPressed()
{
    Close();
}

void cExternalDevicePreampPopupForm::Close()
{
    if (cExternalControllerManagerBase* controller = GetExternalControllerManager())
        controller->DisconnectCurrentWidget();
    if (mForm != nullptr)
        mForm->RemoveFromLocalLayer(this);
    mDisplaying = false;
    Q_EMIT PopupClosed();
}

void cExternalDevicePreampPopupForm::MuteButtonPressed()
{
    ToggleMute();
}

void cExternalDevicePreampPopupForm::GainUpButtonPressed()
{
    SetRelativeGain(cUIExternalDevice::GAIN_DELTA_UP);
}

void cExternalDevicePreampPopupForm::GainDownButtonPressed()
{
    SetRelativeGain(cUIExternalDevice::GAIN_DELTA_DOWN);
}

void cExternalDevicePreampPopupForm::LocateButtonPressed()
{
    ToggleLocate();
}

void cExternalDevicePreampPopupForm::DeviceNameChanged(QString DeviceName)
{
    DisplayDeviceName(DeviceName);
}

void cExternalDevicePreampPopupForm::ConnectedChanged(UBYTE, bool Connected)
{
    DisplayConnected(Connected);
}

void cExternalDevicePreampPopupForm::ChannelValidityChanged(UBYTE ChannelIndex, bool)
{
    if (ChannelIndex == mChannelIndex)
        ConfigControls(mDevice != nullptr && mDevice->IsConnected());
}

void cExternalDevicePreampPopupForm::AudioSourceChanged(UBYTE, UBYTE ChannelIndex, sAudioSource AudioSource)
{
    if (ChannelIndex != mChannelIndex)
        return;
    if (AudioSource.mSourceType == SOURCE_MUTED_CHANNEL) {
        // Only an open popup closes: a closed one stays quiet (its panel would pop a help tag
        // it never pushed).
        if (mDisplaying)
            Close();
        return;
    }
    DisplayAssigned(AudioSource);
}

void cExternalDevicePreampPopupForm::ChannelNameChanged(UBYTE ChannelIndex, QString ChannelName)
{
    if (ChannelIndex == mChannelIndex)
        DisplayChannelName(ChannelName);
}

void cExternalDevicePreampPopupForm::BatteryBarsChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPopupForm::BatteryTypeChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPopupForm::BatteryMinsChanged(UBYTE ChannelIndex, UWORD)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPopupForm::PowerSourceChanged(UBYTE ChannelIndex, UBYTE)
{
    UpdateBattery(ChannelIndex);
}

void cExternalDevicePreampPopupForm::RFLevelChanged(UBYTE ChannelIndex, SWORD RFLevel)
{
    if (ChannelIndex == mChannelIndex)
        DisplayRFLevel(RFLevel);
}

void cExternalDevicePreampPopupForm::RMSAudioLevelChanged(UBYTE ChannelIndex, SWORD RMSAudioLevel)
{
    if (ChannelIndex == mChannelIndex)
        DisplayRMSAudioLevel(RMSAudioLevel);
}

void cExternalDevicePreampPopupForm::PeakAudioLevelChanged(UBYTE ChannelIndex, SWORD PeakAudioLevel)
{
    if (ChannelIndex == mChannelIndex)
        DisplayPeakAudioLevel(PeakAudioLevel);
}

void cExternalDevicePreampPopupForm::GainChanged(UBYTE ChannelIndex, SBYTE Gain)
{
    if (ChannelIndex == mChannelIndex)
        DisplayGain(Gain);
}

void cExternalDevicePreampPopupForm::MuteChanged(UBYTE ChannelIndex, UBYTE Mute)
{
    if (ChannelIndex == mChannelIndex)
        DisplayMute(Mute);
}

void cExternalDevicePreampPopupForm::ClipChanged(UBYTE ChannelIndex, UBYTE Clip)
{
    if (ChannelIndex == mChannelIndex)
        DisplayClip(Clip);
}

void cExternalDevicePreampPopupForm::FreqChanged(UBYTE ChannelIndex, ULONG Freq)
{
    if (ChannelIndex == mChannelIndex)
        DisplayFreq(Freq);
}

void cExternalDevicePreampPopupForm::LocateChanged(bool LocateOn)
{
    DisplayLocate(LocateOn);
}

#include "moc_ExternalDevicePreampPopupForm.cpp"
