#include "TouchScreen/Forms/Processing/Overview/PreampOverviewForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"

#include <QCoreApplication>

using namespace OverviewBlock;

namespace {

constexpr UWORD kPreampGain = 0x1008;
constexpr UWORD kPreampTrim = 0x1009;
constexpr UWORD kPhantom = 0x100A;
constexpr UWORD kPreampPad = 0x100B;
constexpr UWORD kPolarity = 0x100C;
constexpr UWORD kModelType = 0x100F;
constexpr UWORD kVirtualSoundCheckMode = 0x1086;
// 5 dB to 60 dB, and -24 dB to +24 dB.
constexpr UWORD kGainLowest = 0x8500;
constexpr UWORD kGainHighest = 0xBC00;
constexpr UWORD kTrimLowest = 0x6800;
constexpr UWORD kTrimHighest = 0x9800;
// The pad takes 20 dB off what the gain shows.
constexpr double kPadExponent = -5120.0;
constexpr int kVirtualSoundCheckFeedsInputs = 2;

QString Processing(const char* text)
{
    return Common(text, "Processing control");
}

QString WithoutCommas(QString text)
{
    return text.remove(QLatin1Char(','));
}

cSocketProxy* ProxyOf(const cAudioSendPoint* source)
{
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cSocketProxyManager* proxies = holder != nullptr ? holder->GetSocketProxyManager() : nullptr;
    return proxies != nullptr ? proxies->GetProxyForSocket(dynamic_cast<const cSocket*>(source->GetParent())) : nullptr;
}

} // namespace

cPreampOverviewForm::cPreampOverviewForm(bool narrow, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mNarrow(narrow)
{
    setObjectName(QStringLiteral("PreampOverviewForm"));
    setFixedSize(narrow ? 120 : 320, 267);
}

QRect cPreampOverviewForm::GetScaledGeometry(QRect base) const
{
    if (!mInitialised)
        return base;
    const double factor = cScreenScaling::GetScalingFactor();
    return QRect(int(base.x() * factor), int(base.y() * factor), int(base.width() * factor),
                 int(base.height() * factor));
}

void cPreampOverviewForm::Init(const QString& prefix, const QString& title)
{
    Build(title);
    Link(prefix);
    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cPreampOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
    mInitialised = true;
}

void cPreampOverviewForm::Build(const QString& title)
{
    mPanel = TitledPanel(this, size(), title);
    const int x1 = mNarrow ? 14 : 114;
    const int width = 92;
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();

    mSourceText = new cTextDisplay(QString(), LabelFont(), mPanel);
    mSourceText->setObjectName(QStringLiteral("SourceDescription"));
    mSourceText->setGeometry(x1, 37, width, 35);

    const struct
    {
        cSwitchWidget*& mIndicator;
        const char* mName;
        const char* mOn;
        int mY;
    } indicators[] = {
        {mPhantom, "48VSwitch", "48V", 76},
        {mPolarity, "PolaritySwitch", "Pol -", 164},
    };
    for (const auto& i : indicators) {
        i.mIndicator = new cSwitchWidget(mPanel);
        i.mIndicator->setObjectName(QString::fromLatin1(i.mName));
        i.mIndicator->setGeometry(x1, i.mY, width, 20);
        i.mIndicator->SetStyle(QStringLiteral("INDICATOR_ONLY"));
        i.mIndicator->SetFonts(LabelFont(), LabelFont(), LabelFont());
        i.mIndicator->SetLabelText(QString(), Processing(i.mOn));
        i.mIndicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    const struct
    {
        cLabeledComponent*& mComponent;
        cValueWidget*& mValue;
        const char* mName;
        const char* mLabel;
        int mY;
    } values[] = {
        {mGain, mGainValue, "GainValue", "Gain", 100},
        {mTrim, mTrimValue, "TrimValue", "Trim", 188},
    };
    for (const auto& v : values) {
        v.mComponent = new cLabeledComponent(mPanel);
        v.mComponent->setGeometry(x1, v.mY, width, 50);
        v.mValue = new cValueWidget(flags, v.mComponent);
        v.mValue->setFixedSize(75, 25);
        v.mValue->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_FIXED_BACKGROUND);
        v.mValue->setAttribute(Qt::WA_TransparentForMouseEvents);
        v.mComponent->Init(Processing(v.mLabel), LabelFont(), v.mValue, 2, LABEL_ABOVE);
        v.mComponent->setObjectName(QString::fromLatin1(v.mName));
        v.mComponent->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    mVirtualSoundCheckNote = new cTextDisplay(QStringLiteral("Virtual\nSoundCheck"), NoteFont(), mPanel);
    mVirtualSoundCheckNote->setObjectName(QStringLiteral("Overview Revavir AzaviVezuz Indicator"));
    mVirtualSoundCheckNote->setGeometry(14, 100, 92, 50);
    mVirtualSoundCheckNote->hide();

    cPreampModelImages* images = cPreampModelImages::Instance();
    const int logoX = mNarrow ? 47 : 147;
    for (cImageWidget** logo : {&mDualStageLogo, &mSingleStageLogo}) {
        *logo = new cImageWidget(mPanel);
        const QImage image = images == nullptr ? QImage()
                             : logo == &mDualStageLogo ? images->GetDualStageValveMiniLogo()
                                                       : images->GetSingleStageValveMiniLogo();
        (*logo)->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
        (*logo)->setGeometry(logoX, 240, image.isNull() ? 26 : image.width(), image.isNull() ? 18 : image.height());
        (*logo)->hide();
    }
    mDualStageLogo->setObjectName(QStringLiteral("DualStageValveLogo"));
    mSingleStageLogo->setObjectName(QStringLiteral("SingleStageValveLogo"));

    const QRect preamp(20, 105, 79, 52);
    const QRect trim(20, 197, 79, 52);
    mPreampFrame = CopyPasteResetFrame(mPanel, PREAMP_TARGET, preamp, QColor(0, 0, 0, 0), QSize(120, 20));
    mTrimFrame = CopyPasteResetFrame(mPanel, DIGITAL_ATTENUATOR_TARGET, trim, QColor(0, 0, 0, 0), QSize(120, 20));
    mPreampListen = ListenFrame(mPanel, cUIListenManager::MONITOR_PREAMP, preamp, QSize(120, 20));
    mTrimListen = ListenFrame(mPanel, cUIListenManager::MONITOR_TRIM, trim, QSize(120, 20));
}

void cPreampOverviewForm::Link(const QString& prefix)
{
    const QByteArray selector = SelectorPath();
    mPhantomDriver = new cSwitchControlDriverWrapper(mPhantom, Name(prefix, "%s Preamp 48V Switch").constData());
    mPolarityDriver =
        new cSwitchControlDriverWrapper(mPolarity, Name(prefix, "%s Preamp Polarity Switch").constData());
    mGainDriver = new cUserControlDriverWrapper(&FORMAT_PADDED_GAIN_DB, mGainValue,
                                                Name(prefix, "%s Preamp Gain Textfield").constData(), kGainLowest,
                                                kGainHighest, false, nullptr, cUserControl::LINEAR);
    mTrimDriver = new cUserControlDriverWrapper(&FORMAT_GAIN_DB_FORCE_ZERO_1DP, mTrimValue,
                                                Name(prefix, "%s Preamp Trim Textfield").constData(), kTrimLowest,
                                                kTrimHighest, false, nullptr, cUserControl::LINEAR);
    // The drivers name their controls after their objects; the controls keep their own names.
    mPhantom->setObjectName(QStringLiteral("48VSwitch"));
    mPolarity->setObjectName(QStringLiteral("PolaritySwitch"));
    mGainValue->setObjectName(QStringLiteral("GainValueField"));
    mTrimValue->setObjectName(QStringLiteral("TrimValueField"));
    mGainValue->ConnectToValueInterpreter(mGainDriver->GetValueInterpreter());
    mTrimValue->ConnectToValueInterpreter(mTrimDriver->GetValueInterpreter());
    {
        cMessagesPollLocker lock;
        mPadSwitcher = new cKVCCExponentSwitcher(Name(prefix, "%s Preamp Pad Exponent Switcher").constData(),
                                                 mGainDriver->GetValueInterpreter(), 0.0, kPadExponent, this);
    }
    mModelType = new cPreampModelTypeWatcher(Name(prefix, "%s Preamp Model Type").constData(), this);
    connect(mModelType, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cPreampOverviewForm::PreampModelModeChanged);
    mVirtualSoundCheckMode =
        new cQtSignalSlotSwitchDriver(Name(prefix, "%s Preamp Revavir AzaviVezuz Mode").constData(), 50, true);
    mVirtualSoundCheckMode->setParent(this);
    connect(mVirtualSoundCheckMode, &cQtSignalSlotSwitchDriver::ValuePropertyChanged, this,
            &cPreampOverviewForm::VirtualSoundCheckModeChanged);
    // The note follows the range the rack plays into as well as the mode.
    connect(cSocketContext::Installed(), &cSocketContext::VirtualSoundCheckRangeChanged, this,
            &cPreampOverviewForm::VirtualSoundCheckModeChanged);

    mPhantomDriver->Link(selector.constData(), kPhantom, 0, 1);
    mGainDriver->Link(selector.constData(), kPreampGain, 0, true);
    mPadSwitcher->Link(selector.constData(), kPreampPad, 0);
    mPolarityDriver->Link(selector.constData(), kPolarity, 0, 1);
    mTrimDriver->Link(selector.constData(), kPreampTrim, 0, true);
    mModelType->Link(selector.constData(), kModelType, 0, 1);
    const std::string mapper = RackObjectPath("Channel Mapper");
    CreateAssignmentsUtility(mapper.c_str(), kVirtualSoundCheckMode, mVirtualSoundCheckMode->GetObjectName(),
                             PARAMETER_BASE, true, 0, 1);
}

void cPreampOverviewForm::ConnectChannel(bool on)
{
    if (mChannel == nullptr)
        return;
    if (!on) {
        disconnect(mChannel, nullptr, this, nullptr);
        return;
    }
    connect(mChannel, &cChannel::ChannelStartReceivePointUpdated, this, &cPreampOverviewForm::ReceivePointUpdated);
    connect(mChannel, &cChannel::HasPreampChanged, this, &cPreampOverviewForm::HasPreampChanged);
    connect(mChannel, &cChannel::virtualInputActiveChanged, this, &cPreampOverviewForm::VirtualSoundCheckModeChanged);
}

void cPreampOverviewForm::ChangeChannel(cChannel* channel)
{
    ConnectChannel(false);
    // The block keeps showing the last channel that had a preamp, no longer following it.
    if (channel == nullptr || !channel->HasChannelTypeGotPreamp())
        return;
    mChannel = channel;
    ConnectChannel(true);
    UpdatePreamp();
    const int x = channel->IsMixOutput() ? 120 : 20;
    const QRect preamp = GetScaledGeometry(QRect(x, 105, 79, 52));
    const QRect trim = GetScaledGeometry(QRect(x, 197, 79, 52));
    mPreampFrame->setGeometry(preamp);
    mPreampListen->setGeometry(preamp);
    mTrimFrame->setGeometry(trim);
    mTrimListen->setGeometry(trim);
    PreampModelModeChanged();
    VirtualSoundCheckModeChanged();
}

void cPreampOverviewForm::ReceivePointUpdated(cChannel* channel)
{
    if (channel != nullptr && channel == mChannel)
        UpdatePreamp();
}

void cPreampOverviewForm::HasPreampChanged()
{
    UpdatePreamp();
}

QString cPreampOverviewForm::DescribeSource(bool stereo, eAudioSourceType type, UWORD number, const QString& left,
                                            const QString& right, bool* usesPartner)
{
    bool partner = stereo;
    QString text;
    const int comma = right.indexOf(QLatin1Char(','));
    if (!stereo) {
        text = WithoutCommas(left);
    } else if (comma >= 0) {
        // A link channel's right leg, "<link>, <number>": its number after the left's description.
        text = QCoreApplication::translate("cUIArgumentOrderTr", "%1/%2",
                                           "Stereo channel separator - %1:Left channel number, %2:Right channel number")
                   .arg(WithoutCommas(left), right.mid(comma + 2));
    } else if (type == SOURCE_STEREO_GROUP || type == SOURCE_STEREO_AUX || type == SOURCE_MAIN ||
               type == SOURCE_STEREO_MATRIX) {
        text = WithoutCommas(left) + QLatin1Char('\n') + WithoutCommas(right);
    } else if (type == SOURCE_PAFL) {
        text = QStringLiteral("PAFL %1").arg(number + 1);
    } else {
        text = WithoutCommas(left);
        partner = false;
    }
    if (usesPartner != nullptr)
        *usesPartner = partner;
    return text;
}

void cPreampOverviewForm::UpdatePreamp()
{
    if (mChannel == nullptr)
        return;
    if (mChannel->IsFXSend())
        DebugErrTrace(TRACE_HERE, "cPreampOverviewForm:ReceivePointUpdated incorectly asking an FX for GetInputSource");
    auto follow = [this](QPointer<cAudioSendPoint>& stored, cAudioSendPoint* now) {
        if (stored == now)
            return;
        if (stored != nullptr)
            disconnect(stored, &cAudioSendPoint::ShortDescriptionChanged, this, nullptr);
        stored = now;
        if (now != nullptr)
            connect(now, &cAudioSendPoint::ShortDescriptionChanged, this, [this] { UpdatePreamp(); });
    };
    cAudioSendPoint* source = mChannel->GetInputSource();
    follow(mSource, source);
    const bool unassigned = source == nullptr || source->GetSourceType() == SOURCE_MUTED_CHANNEL;
    cChannel* partner = mChannel->GetPairedChannel();
    const bool stereo = mChannel->IsStereo() && !unassigned && partner != nullptr;
    if (stereo)
        follow(mPartnerSource, partner->GetInputSource());
    bool usesPartner = false;
    const QString text = source == nullptr ? QString()
                         : DescribeSource(stereo, source->GetSourceType(), source->GetSourceNumber(),
                                          source->GetShortDescription(),
                                          mPartnerSource != nullptr ? mPartnerSource->GetShortDescription() : QString(),
                                          &usesPartner);
    if (stereo && !usesPartner)
        follow(mPartnerSource, nullptr);
    mSourceText->SetText(text);
    UpdateVisibility();
}

bool cPreampOverviewForm::IsVirtualSoundCheckActive() const
{
    return mVirtualSoundCheckMode != nullptr &&
           mVirtualSoundCheckMode->GetIntegerValue() == kVirtualSoundCheckFeedsInputs && mChannel != nullptr &&
           mChannel->virtualInputActive();
}

void cPreampOverviewForm::UpdateVisibility()
{
    if (mChannel == nullptr)
        return;
    const cSocketProxy* proxy = ProxyOf(mSource);
    const bool preamp = proxy != nullptr && proxy->HasPreamp();
    mPhantom->setVisible(preamp);
    mGain->setVisible(preamp && !IsVirtualSoundCheckActive());
    mPolarity->setVisible(true);
    mTrim->setVisible(true);
}

void cPreampOverviewForm::PreampModelModeChanged()
{
    const bool input = mChannel != nullptr && !mChannel->IsMixOutput();
    const ePreampModelMode model = mModelType != nullptr ? mModelType->preampModelType() : PREAMP_MODEL_MODE_NONE;
    mDualStageLogo->setVisible(input && model == PREAMP_MODEL_MODE_DUAL_STAGE);
    mSingleStageLogo->setVisible(input && model == PREAMP_MODEL_MODE_SINGLE_STAGE);
}

void cPreampOverviewForm::VirtualSoundCheckModeChanged()
{
    const bool active = IsVirtualSoundCheckActive();
    mVirtualSoundCheckNote->setVisible(active);
    UpdateVisibility();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    mPreampFrame->SetIgnoreVisibilityChanges(active);
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    if (copyPasteReset != nullptr && copyPasteReset->PendingTask() != NO_TASK)
        mPreampFrame->setVisible(active);
    mPreampListen->SetIgnoreVisibilityChanges(active);
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    if (listen != nullptr && listen->IsListenSwitchOn())
        mPreampListen->setVisible(active);
}

#include "moc_PreampOverviewForm.cpp"
