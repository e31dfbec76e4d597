#include "TouchScreen/Forms/Setup/Audio/AMM/AMMChannelControls.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/AMMImages.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/UserControlMeter.h"
#include "TouchScreen/Forms/Setup/Audio/AMM/internal/AMMManagerAccess.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr UWORD kDriverParameter = 0x1000;
constexpr eUserPermissions kControlsPermission = eUserPermissions(47);
constexpr int kDescriptionLength = 5;

cSwitchImages* AMMSwitch(cSwitchImages* (cAMMImages::*getter)())
{
    cAMMImages* images = cAMMImages::Instance();
    return images != nullptr ? (images->*getter)() : nullptr;
}

QRect Scaled(int x, int y, int w, int h)
{
    return cQRVScreenScaling::GetScaledGeometry(x, y, w, h);
}

cImageWidget* MakeImage(QWidget* parent, const QImage& image, int x, int y, int w, int h)
{
    auto* widget = new cImageWidget(parent);
    widget->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
    widget->setGeometry(Scaled(x, y, w, h));
    return widget;
}

cSwitchWidget* MakeSwitch(QWidget* parent, cSwitchImages* images, int x, int y, int w, int h)
{
    auto* widget = new cSwitchWidget(parent);
    if (images != nullptr)
        widget->SetSwitchImages(images);
    widget->setGeometry(Scaled(x, y, w, h));
    return widget;
}

} // namespace

cAMMFaderStyle::cAMMFaderStyle(cFaderWidget* fader)
{
    mFaderPixmap = QPixmap::fromImage(AMMImage(&cAMMImages::GetFaderKnob));
    mGroove = QPixmap::fromImage(AMMImage(&cAMMImages::GetFader));
    mGrooveSelected = QPixmap::fromImage(AMMImage(&cAMMImages::GetFaderSelected));
    if (fader == nullptr)
        return;
    const QPixmap knob = mFaderPixmap;
    const QSize groove = mGroove.size();
    fader->SetFaderImageData(this);
    fader->SetShowFaderWhenDisabled(true);
    fader->SetFaderKnobHeight(int(std::lround(knob.height() * cScreenScaling::GetScalingFactor())));
    if (!groove.isEmpty())
        fader->setFixedSize(groove);
    fader->RequestUpdate();
}

cAMMFaderStyle::~cAMMFaderStyle() = default;

void cAMMFaderStyle::SetFaderStyle(cFaderWidget* fader)
{
    if (fader != nullptr && dynamic_cast<cAMMFaderStyle*>(fader->FaderImageData()) == nullptr)
        new cAMMFaderStyle(fader);
}

void cAMMFaderStyle::CreateFader()
{
    // The knob is the skin's own picture, kept from construction.
}

void cAMMFaderStyle::CreateBackground()
{
    mBackgroundPixmap = mOwner != nullptr && mOwner->IsDisplayedAsConnected() ? mGrooveSelected : mGroove;
}

cAMMChannelControls::cAMMChannelControls(UBYTE stripIndex, const cControlData& controlData, cFormBase* parentForm,
                                         QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(controlData)
    , mStripIndex(stripIndex)
    , mParentForm(parentForm)
    , mManager(AMMManager())
{
    setObjectName(QStringLiteral("AMMChannelControl%1").arg(stripIndex));
    CreateUI();
    CreateDrivers(stripIndex);
    ConnectStaticSignalSlots();
    CheckOn();
}

cAMMChannelControls::~cAMMChannelControls() = default;

void cAMMChannelControls::CreateUI()
{
    setFixedSize(Scaled(0, 0, 94, 296).size());
    mActiveBackground = MakeImage(this, AMMImage(&cAMMImages::GetChannelControlBackgroundActive), 0, 0, 94, 298);
    mDisabledBackground = MakeImage(this, AMMImage(&cAMMImages::GetChannelControlBackgroundDisabled), 0, 0, 94, 298);
    cSwitchImages* onImages = AMMSwitch(&cAMMImages::GetOnSwitch);
    mOnSwitch = MakeSwitch(mActiveBackground, onImages, 26, 8, 42, 28);
    mOnSwitch->setObjectName(QStringLiteral("OnSwitch"));
    mMuteCarrier = MakeSwitch(this, onImages, 1, 1, 42, 28);
    mMuteCarrier->setObjectName(QStringLiteral("MuteCarrier"));
    mMuteCarrier->hide();
    mBypassCarrier = MakeSwitch(this, onImages, 1, 1, 42, 28);
    mBypassCarrier->setObjectName(QStringLiteral("BypassCarrier"));
    mBypassCarrier->hide();
    mMuteIndicator = MakeImage(mActiveBackground, AMMImage(&cAMMImages::GetSpeakerOff), 66, 144, 20, 20);
    mChairSwitch = MakeSwitch(mActiveBackground, AMMSwitch(&cAMMImages::GetChairSwitch), 17, 44, 60, 25);
    mChairSwitch->setObjectName(QStringLiteral("ChairSwitch"));

    mMeterHolder = new QWidget(mActiveBackground);
    mMeterHolder->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    mMeterHolder->setGeometry(Scaled(36, 75, 22, 158));
    QImage (cAMMImages::*const backgrounds[4])() = {
        &cAMMImages::GetBigMeterBackgroundAMM1, &cAMMImages::GetBigMeterBackgroundAMM2,
        &cAMMImages::GetBigMeterBackgroundAMM3, &cAMMImages::GetBigMeterBackgroundAMM4};
    for (int amm = 0; amm < 4; ++amm)
        mMeterBackgrounds[amm] = MakeImage(mMeterHolder, AMMImage(backgrounds[amm]), 0, 0, 22, 158);
    mMeter = new cUserControlMeter(GetControlFlags(), mMeterHolder);
    mMeter->setObjectName(QStringLiteral("AMMGainMeter"));
    mMeter->setGeometry(Scaled(7, 7, 8, 144));
    const QPixmap meterOff = QPixmap::fromImage(AMMImage(&cAMMImages::GetBigMeterOff));
    mMeter->Init(meterOff, QPixmap::fromImage(AMMImage(&cAMMImages::GetBigMeterOn)), meterOff, 0, 0, true);
    mBypassOverlay = MakeImage(mMeterHolder, AMMImage(&cAMMImages::GetBigMeterBypassed), 7, 7, 8, 144);
    mBypassOverlay->hide();

    mPriorityFader = new cFaderWidget(GetControlFlags(), mActiveBackground);
    mPriorityFader->setObjectName(QStringLiteral("PriorityFader"));
    mPriorityFader->setGeometry(Scaled(15, 114, 30, 120));
    cAMMFaderStyle::SetFaderStyle(mPriorityFader);
    mPriorityFader->EnableExternalControlEffect(true);
    mPriorityValueBox =
        MakeImage(mActiveBackground, AMMImage(&cAMMImages::GetPriorityLevelValueWidgetBackground), 11, 76, 38, 30);
    mPriorityValueText = new cTextDisplay(mPriorityValueBox);
    mPriorityValueText->setGeometry(Scaled(2, 1, 34, 26));
    mPriorityValueText->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite10));
    // Above the unit text in the box's lower right corner.
    mPriorityValueText->SetAlignment(Qt::AlignHCenter | Qt::AlignTop);
    mUnitText = new cTextDisplay(mPriorityValueBox);
    mUnitText->setGeometry(Scaled(23, 19, 13, 9));
    mUnitText->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite6));
    mUnitText->SetText(QStringLiteral("dB"));
    mPriorityLabel = new cTextDisplay(mActiveBackground);
    mPriorityLabel->setGeometry(Scaled(11, 43, 38, 30));
    mPriorityLabel->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite6));
    mPriorityLabel->SetAlignment(Qt::AlignCenter);
    mPriorityLabel->SetText(QCoreApplication::translate("cAMMChannelControls", "Priority\nLevel"));
    mSoloSwitch = MakeSwitch(mActiveBackground, AMMSwitch(&cAMMImages::GetSoloSwitch), 16, 239, 60, 25);
    mSoloSwitch->setObjectName(QStringLiteral("SoloSwitch"));
    mDescription = new cTextDisplay(mActiveBackground);
    mDescription->setObjectName(QStringLiteral("Description"));
    mDescription->setGeometry(Scaled(0, 270, 94, 26));
    mDescription->SetFontStyle(cFontManager::StyleOrNone(&cFontManager::mWhite12));
    mDescription->SetAlignment(Qt::AlignCenter);

    mPriorityPressArea = new cColouredWidget(mActiveBackground, QColor(0, 0, 0, 0));
    mPriorityPressArea->setGeometry(mPriorityValueBox->geometry().united(mPriorityFader->geometry()));
    mPriorityPressArea->SetMouseReportingEnabled(true);
    mPriorityFader->raise();

    // Shown only while a reset of the priority level is pending, over the value box and fader.
    mHighlight = new cCPRHighlightWidget(mActiveBackground, AMM_PRIORITY_TARGET, QString(), QString(),
                                         QColor(0, 0, 0, 0));
    mHighlight->setObjectName(QStringLiteral("CPRPriorityHighlightWidget"));
    mHighlight->setGeometry(mPriorityPressArea->geometry().adjusted(-5, -5, 5, 5));
    mHighlight->SetIndicatorIconSize(Scaled(0, 0, 120, 20).size());
    mHighlight->SetFontStyle(cTouchScreenFontManager::GetScale() > 0
                                 ? cTouchScreenFontManager::Instance()->White10()
                                 : cFontManager::StyleOrNone(&cFontManager::mWhite10));
    mHighlight->SetImageOffset(0);
    mHighlight->mHideDuringCopy = true;
    mHighlight->mHideDuringPaste = true;
    mHighlight->SetRoundedCornerFlags(15);
    mHighlight->hide();
    mHighlight->setEnabled(false);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance())
        if (cUICopyPasteResetManager* copyPasteReset = holder->GetCopyPasteResetManager())
            copyPasteReset->ConnectCPRHighlightWidget(mHighlight);

    new cPermissionBlockingWidget(mActiveBackground, mParentForm, kControlsPermission, false);
}

QByteArray cAMMChannelControls::DriverName(eTouchScreenType type, UBYTE stripIndex, const char* what)
{
    char name[sScreenObjectName::kSize];
    const int length = std::snprintf(name, sizeof(name), "AMMChannelControls %d %s Driver", int(stripIndex),
                                     what != nullptr ? what : "");
    const int prefixed = length + int(std::strlen(GetTouchScreenTypeString(type))) + 1;
    // A cut name could be another driver's: the driver is not made at all.
    if (length < 0 || prefixed >= sScreenObjectName::kSize) {
        DebugErrTrace(TRACE_HERE, "AMM strip %d driver name too long (%d characters): %s", int(stripIndex), prefixed,
                      what != nullptr ? what : "");
        return QByteArray();
    }
    return QByteArray(ApplyPrefix(type, name).mName);
}

void cAMMChannelControls::CreateDrivers(UBYTE stripIndex)
{
    const eTouchScreenType type = GetTouchScreenType();
    const QByteArray on = DriverName(type, stripIndex, "On");
    const QByteArray chair = DriverName(type, stripIndex, "Chair");
    const QByteArray priority = DriverName(type, stripIndex, "Priority");
    const QByteArray solo = DriverName(type, stripIndex, "Solo");
    const QByteArray fader = DriverName(type, stripIndex, "Fader");
    const QByteArray mute = DriverName(type, stripIndex, "Mute");
    const QByteArray bypass = DriverName(type, stripIndex, "Bypass");
    auto toggle = [](cSwitchWidget* widget, const QByteArray& name) {
        return name.isEmpty() ? nullptr : new cSwitchControlDriverWrapper(widget, name.constData());
    };
    mOnDriver = toggle(mOnSwitch, on);
    mChairDriver = toggle(mChairSwitch, chair);
    if (!priority.isEmpty())
        mPriorityDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_FORCE_ZERO_1DP, mPriorityFader,
                                                        priority.constData(), 0x7100, 0x8F00, false,
                                                        GetExternalControllerManager(), cUserControl::LINEAR);
    mSoloDriver = toggle(mSoloSwitch, solo);
    if (!fader.isEmpty())
        mFaderDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_1DP, mMeter, fader.constData(), 0x5800, 0x8A00,
                                                     true, nullptr, cUserControl::LINEAR);
    mMuteDriver = toggle(mMuteCarrier, mute);
    mBypassDriver = toggle(mBypassCarrier, bypass);
    if (mPriorityDriver != nullptr && mPriorityDriver->GetValueInterpreter() != nullptr)
        connect(mPriorityDriver->GetValueInterpreter(), SIGNAL(ValueTextChanged(QString)), mPriorityValueText,
                SLOT(TextChanged(QString)));
}

void cAMMChannelControls::ConnectStaticSignalSlots()
{
    connect(mOnSwitch, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckOn);
    connect(mMuteCarrier, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::CheckMuteVisbility);
    connect(mBypassCarrier, &cSwitchWidget::StateChangedSignal, this, &cAMMChannelControls::BypassedChanged);
    connect(mPriorityPressArea, &cColouredWidget::Pressed, this, &cAMMChannelControls::PriorityLevelPressed);
}

void cAMMChannelControls::CreateAssignments(UBYTE remove)
{
    if (mChannel == nullptr || mAMMNumber >= kNoAMM)
        return;
    const UWORD input = mChannel->Key().mChannelStripTypeNumber;
    const char* manager = cUIAutoMicMixerManager::kObjectName;
    // A driver whose name was refused is not there to link.
    auto link = [&](auto* driver, UWORD parameter, auto synchronise) {
        if (driver != nullptr)
            driver->Link(manager, parameter, remove, synchronise);
    };
    link(mOnDriver, UWORD(AMMManagerParameters::kOn + input), 1);
    link(mChairDriver, UWORD(AMMManagerParameters::kChair + input), 1);
    link(mPriorityDriver, UWORD(AMMManagerParameters::kPriority + input), true);
    link(mSoloDriver, UWORD(AMMManagerParameters::kSolo + input), 1);
    link(mFaderDriver, UWORD(AMMManagerParameters::kGain + input), false);
    link(mMuteDriver, UWORD(AMMManagerParameters::kMute + input), 1);
    link(mBypassDriver, UWORD(AMMManagerParameters::kBypass + mAMMNumber), 1);
}

void cAMMChannelControls::SetAMMChannelIndex(UBYTE index)
{
    mPriorityFader->PublicRequestDisconnection();
    if (mChannel != nullptr)
        disconnect(mChannel, &cChannel::ChannelNameChanged, this, &cAMMChannelControls::SetDescription);
    CreateAssignments(1);
    mAMMChannelIndex = index;
    SyncToAMMChannel();
    CreateAssignments(0);
    if (mChannel != nullptr)
        connect(mChannel, &cChannel::ChannelNameChanged, this, &cAMMChannelControls::SetDescription,
                Qt::QueuedConnection);
    SyncUI();
}

void cAMMChannelControls::SyncToAMMChannel()
{
    mChannel = nullptr;
    mAMMNumber = kNoAMM;
    sChannelStripKey locked{};
    if (mManager != nullptr) {
        const sChannelStripKey key = mManager->GetChannelStripKeyFromIndex(mAMMChannelIndex);
        cChannelManager* channels = cUIManagerHolder::Instance()->GetChannelManager();
        if (key.mChannelStripType == CST_INPUT && channels != nullptr) {
            locked = key;
            mChannel = channels->GetChannel(key);
            const UBYTE amm = mManager->GetAMMNumberFromIndex(mAMMChannelIndex);
            mAMMNumber = amm < kNoAMM ? amm : kNoAMM;
        }
    }
    mHighlight->SetChannelLocked(locked);
    SetDescription();
}

QString cAMMChannelControls::Description() const
{
    return mDescription->GetText();
}

void cAMMChannelControls::SetDescription()
{
    if (mChannel == nullptr) {
        mDescription->SetText(QStringLiteral("Empty"));
        return;
    }
    mDescription->SetText(
        QStringLiteral("%1: %2").arg(mChannel->GetChannelNumberString(), mChannel->GetName().left(kDescriptionLength)));
}

bool cAMMChannelControls::HasMonoChannel() const
{
    return mChannel != nullptr && mChannel->Key().mChannelStripType != CST_NONE && mChannel->IsVisible() &&
           !mChannel->IsStereo();
}

void cAMMChannelControls::ShowDisabled()
{
    mDisabledBackground->show();
    mActiveBackground->hide();
    mPriorityFader->PublicRequestDisconnection();
}

void cAMMChannelControls::SyncUI()
{
    if (mChannel == nullptr) {
        ShowDisabled();
        return;
    }
    if (mChannel->Key().mChannelStripType == CST_NONE || !mChannel->IsVisible()) {
        DebugErrTrace(TRACE_HERE, "Channel controls should only have visible channels.");
        ShowDisabled();
        return;
    }
    if (mChannel->IsStereo()) {
        DebugErrTrace(TRACE_HERE, "Channel controls should only have mono channels");
        ShowDisabled();
        return;
    }
    mActiveBackground->show();
    mDisabledBackground->hide();
    mChairSwitch->setVisible(mNOMMode);
    mSoloSwitch->setVisible(mNOMMode);
    mPriorityFader->setVisible(!mNOMMode);
    mPriorityLabel->setVisible(!mNOMMode);
    mPriorityValueBox->setVisible(!mNOMMode);
    mPriorityPressArea->setVisible(!mNOMMode);
    mHighlight->setEnabled(!mNOMMode);
    if (mNOMMode) {
        mPriorityFader->PublicRequestDisconnection();
        mMuteIndicator->move(Scaled(66, 144, 0, 0).topLeft());
        mMeterHolder->move(Scaled(36, 75, 0, 0).topLeft());
    } else {
        mMuteIndicator->move(Scaled(37, 242, 0, 0).topLeft());
        mMeterHolder->move(Scaled(59, 77, 0, 0).topLeft());
    }
    for (int amm = 0; amm < 4; ++amm)
        mMeterBackgrounds[amm]->setVisible(amm == mAMMNumber);
}

void cAMMChannelControls::SetNOMMode(bool nomMode)
{
    if (nomMode == mNOMMode)
        return;
    mNOMMode = nomMode;
    SyncUI();
}

void cAMMChannelControls::CheckOn()
{
    const bool on = mOnSwitch->GetIsOn();
    mChairSwitch->setEnabled(on);
    mSoloSwitch->setEnabled(on);
    CheckMuteVisbility();
}

void cAMMChannelControls::CheckMuteVisbility()
{
    const bool muted = mMuteCarrier->GetIsOn();
    mMuteIndicator->setVisible(muted);
    mMeter->SetBypassed(muted || mBypassCarrier->GetIsOn() || !mOnSwitch->GetIsOn());
}

void cAMMChannelControls::BypassedChanged()
{
    if (mBypassCarrier->GetIsOn() && HasMonoChannel()) {
        mBypassOverlay->show();
        return;
    }
    mBypassOverlay->hide();
    CheckMuteVisbility();
}

void cAMMChannelControls::PriorityLevelPressed()
{
    mPriorityFader->PublicRequestConnection();
}

cImageWidget* cAMMChannelControls::MeterBackground(int amm) const
{
    return amm >= 0 && amm < 4 ? mMeterBackgrounds[amm] : nullptr;
}

#include "moc_AMMChannelControls.cpp"
