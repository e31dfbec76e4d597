#include "TouchScreen/Forms/East/EastComponentBlock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/FXSoftRotaryUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Dynamics/BriskLimiterLookup.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PanWidget.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/ReadOutFonts.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplayFit.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Forms/East/EastPeakIntermediate.h"
#include "TouchScreen/Forms/East/EastSpecialBlock.h"
#include "TouchScreen/Forms/East/EastSwitchIntermediate.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTimer>

#include <iterator>
#include <tuple>
#include <utility>

namespace {

const QColor kBackground(82, 87, 92);
// The channel and program names: white 12-point regular of the project's table.
constexpr int kChannelTextStyle = 21;

// A rebuild of the drivers waits this many rounds of 1 ms for the system builder at most, by
// timer rather than asleep: a sleep on the GUI thread would freeze the whole screen while the
// links of a slow or lost unit are still waited for.
constexpr int kBuilderWaitRounds = 2000;

bool SystemBuilderBusy()
{
    cSystemBuilder* builder = gSystemBuilder.Load();
    return builder != nullptr && builder->IsBusy();
}
const QColor kSendRotaryColour(209, 211, 212);

// The value formats of the rotaries: gain and level with one decimal place, times with none.
const cKVCCFormat kGainFormat(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kLevelFormat(cKVCCFormat::GAIN_OFFSET_DB_SUB_40, cKVCCFormat::ONE_DECIMAL_PLACE);
const cKVCCFormat kTimeFormat(cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat kInvertedTimeFormat(cKVCCFormat::TIME_SEC_INVERTED, cKVCCFormat::NO_DECIMAL_PLACES);
const cKVCCFormat kDoubledTimeFormat(cKVCCFormat::TIME_SEC_DOUBLED, cKVCCFormat::NO_DECIMAL_PLACES);

// The linear rotaries: label, format and raw range by control type; a null format for the types
// built otherwise.
struct sControlDefinition
{
    const char* mLabel;
    const cKVCCFormat* mFormat;
    UWORD mLower;
    UWORD mUpper;
};
const sControlDefinition kControls[] = {
    {"", nullptr, 0, 0},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Attack"), &kTimeFormat, 0x278B, 0x7F79},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), &kTimeFormat, 0x5D18, 0x8BA3},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Hold"), &kTimeFormat, 0x5D18, 0x9BE8},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Thres"), &kGainFormat, 0x3800, 0x8C00},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Depth"), &kGainFormat, 0x8000, 0xBC00},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Attack"), &kTimeFormat, 0x2261, 0x7F79},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), &kTimeFormat, 0x6D5C, 0x92A5},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Ratio"), nullptr, 0, 0},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Thres"), &kGainFormat, 0x5200, 0x9200},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Gain"), &kGainFormat, 0x6E00, 0x9200},
    {"", nullptr, 0, 0},
    {"", &kLevelFormat, 0x5800, 0x8A00},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Hold"), &kTimeFormat, 0x5D18, 0x9BE8},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Depth"), &kGainFormat, 0x8000, 0xBC00},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Input"), nullptr, 0, 0},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Output"), nullptr, 0, 0},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Attack"), &kInvertedTimeFormat, 0xAE6B, 0xCB82},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), &kInvertedTimeFormat, 0x7140, 0x92A3},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Thres"), &kGainFormat, 0x5C00, 0x9200},
    {QT_TRANSLATE_NOOP("cEastComponentBlock", "Release"), &kDoubledTimeFormat, 0x665B, 0x94E6},
};
constexpr int kNumberOfControlTypes = int(sizeof(kControls) / sizeof(kControls[0]));

const cBriskLimiterLookup& BriskLookup()
{
    static const cBriskLimiterLookup lookup;
    return lookup;
}

const sFont* ScaledFont(const sFont cFontManager::*member)
{
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? &(fonts->*member) : nullptr;
}

// The value and units fonts of a read-out of the given width. Gains and levels are widest at
// "-88.8 dB", an FX parameter at "2000 kHz".
std::pair<const sFont*, const sFont*> ReadOutFonts(int width, bool fx)
{
    return ::ReadOutFonts(fx ? QStringLiteral("2000") : QStringLiteral("-88.8"),
                          fx ? QStringLiteral(" kHz") : QStringLiteral(" dB"), width);
}

// FX and send blocks have the larger knobs.
cRotaryWidget::eStandardRotarySizes RotarySize(eSoftRotaryBlockType type)
{
    const bool large = type >= SRBT_FX_PART1 && type <= SRBT_SEND_LEVELS;
    return large ? cRotaryWidget::ROTARY_SIZE_SMALL_INSET : cRotaryWidget::ROTARY_SIZE_TINY;
}

QRect Scaled(const QRect& rect)
{
    return cQRVScreenScaling::GetScaledGeometry(rect);
}

QPoint Scaled(QPoint point)
{
    return QPoint(cQRVScreenScaling::Truncated(point.x()), cQRVScreenScaling::Truncated(point.y()));
}

QSize Scaled(QSize size)
{
    return QSize(cQRVScreenScaling::Truncated(size.width()), cQRVScreenScaling::Truncated(size.height()));
}

cChannelManager* Channels()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetChannelManager() : nullptr;
}

bool IsCompressorBlock(eSoftRotaryBlockType type)
{
    return type == SRBT_COMP_PART1 || type == SRBT_COMP_PART2;
}

bool IsGateBlock(eSoftRotaryBlockType type)
{
    return type == SRBT_GATE_PART1 || type == SRBT_GATE_PART2;
}

QString ChannelTypeText(const cChannel& channel)
{
    const sChannelStripKey& key = channel.GetChannelStripKey();
    if (key.mChannelStripType == CST_MAIN)
        return cProjectUIUtility::GetMainChannelTypeDescription(key.mChannelStripTypeNumber);
    return QStringLiteral("%1").arg(
        QCoreApplication::translate("cEastComponentBlock", "%1 %2", "%1:Channel type, %2:Channel number")
            .arg(cProjectUIUtility::GetChannelTypeShortName(key.mChannelStripType, true),
                 channel.GetChannelNumberString()));
}

} // namespace

cChannel* EastLeftLeg(cChannel* channel)
{
    if (channel == nullptr || channel->IsLeftHand())
        return channel;
    const sChannelStripKey& key = channel->GetChannelStripKey();
    cChannelManager* channels = Channels();
    if (channels == nullptr || key.mChannelStripTypeNumber == 0)
        return channel;
    return channels->GetChannel(key.mChannelStripType, UBYTE(key.mChannelStripTypeNumber - 1));
}

QString EastChannelTypeShortName(eChannelStripType type)
{
    return cProjectUIUtility::GetChannelTypeShortName(type, true);
}

QString EastStereoPrefix()
{
    return cProjectUIUtility::GetChannelTypeShortStereoPrefix();
}

QString EastMainDescription(UBYTE main)
{
    return cProjectUIUtility::GetMainChannelTypeDescription(main);
}

cEastComponentBlock::cEastComponentBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                                         const cControlData& controlData, QWidget* parent)
    : cSquishableWidget(true, false, false, parent)
    , cControlData(controlData)
    , mPageIndex(pageIndex)
    , mTop(top)
    , mBlock(block)
{
    mGeometries = {Scaled(QRect(5, 1, 95, 24)),  Scaled(QRect(5, 26, 45, 20)),  Scaled(QRect(50, 26, 60, 20)),
                   Scaled(QRect(5, 26, 100, 20)), Scaled(QRect(4, 51, 101, 65)), Scaled(QRect(4, 10, 101, 100))};
    mSwipeThreshold = int(cScreenScaling::GetScalingFactor() * 10);
    setObjectName(QStringLiteral("EastComponent%1Block%2").arg(top ? QStringLiteral("Top") : QStringLiteral("Bottom"))
                      .arg(pageIndex));

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    if (holder != nullptr) {
        mSelectedChannel = holder->GetCurrentlySelectedChannel();
        mMixChannel = holder->GetCurrentMixChannel();
    }

    mTitle = new cTextDisplay(GetTitle(), cFontManager::StyleOrNone(&cFontManager::mWhite13), this);
    mTitle->setObjectName(QStringLiteral("Title"));
    mChannelNameText = new cTextDisplay(QString(), cProjectFontManager::Instance()->Style(kChannelTextStyle), this);
    mChannelNameText->setObjectName(QStringLiteral("ChannelNameText"));
    mChannelNameFit = new cTextDisplayFit(mChannelNameText, cProjectFontManager::Instance()->Style(kChannelTextStyle));
    mChannelTypeText = new cTextDisplay(QString(), cProjectFontManager::Instance()->Style(kChannelTextStyle), this);
    mChannelTypeText->setObjectName(QStringLiteral("ChannelTypeText"));
    // The name may reach into the type's box, left of its right-aligned text.
    mChannelNameText->raise();
    mFXName = new cTextDisplay(QString(), cProjectFontManager::Instance()->Style(kChannelTextStyle), this);
    mFXName->setObjectName(QStringLiteral("FXName"));
    mTitle->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelNameText->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mChannelTypeText->SetAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mFXName->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (cTextDisplay* text : {mTitle, mChannelNameText, mChannelTypeText, mFXName})
        text->SetBackground(kBackground);
    // One line each: a long channel or program name ends in an ellipsis rather than being cut.
    for (cTextDisplay* text : {mChannelNameText, mChannelTypeText, mFXName})
        text->SetElideMode(Qt::ElideRight);

    if (mBlock.BlockType >= SRBT_GATE_PART1 && mBlock.BlockType <= SRBT_COMP_PART2) {
        mSpecialBlock = new cEastSpecialBlock(mPageIndex, mTop, mBlock, *this, this);
        mSpecialBlock->SetSelectedChannel(mSelectedChannel);
    }

    if (IsGateBlock(mBlock.BlockType)) {
        mGateTypeWatcher = new cGateTypeWatcher(BlockObjectName("Gate Type Watcher").constData(), this);
        connect(mGateTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cEastComponentBlock::GateTypeChanged,
                Qt::QueuedConnection);
        if (!AttemptToLinkGateTypeWatcher())
            DebugErrTrace(TRACE_HERE, "Failed to link Gate Type Watcher: \"%s\" SoftRotaryBlockType: %d  Behaviour: %d  ChannelStripType: %d",
                          BlockObjectName("Gate Type Watcher").constData(), int(mBlock.BlockType),
                          int(mBlock.Behaviour), int(mBlock.Channel.mChannelStripType));
        mGateType = mGateTypeWatcher->gateType();
        if (mSpecialBlock != nullptr)
            mSpecialBlock->GateTypeChanged(mGateType);
    } else if (IsCompressorBlock(mBlock.BlockType)) {
        mCompTypeWatcher = new cCompressorTypeWatcher(BlockObjectName("Comp Type Watcher").constData(), this);
        mCompInSwitch = new cSwitchWidget(this);
        mCompInSwitch->setObjectName(QStringLiteral("CompInSwitch"));
        mCompInSwitch->hide();
        mCompInSwitchDriver =
            new cSwitchControlDriverWrapper(mCompInSwitch, BlockObjectName("Comp In Out Switch").constData());
        connect(mCompInSwitch, &cSwitchWidget::StateChangedSignal, this,
                &cEastComponentBlock::CompressorStateChanged, Qt::QueuedConnection);
        connect(mCompTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
                &cEastComponentBlock::CompressorStateChanged, Qt::QueuedConnection);
        if (!AttemptToLinkCompressorStateWatchers())
            DebugErrTrace(TRACE_HERE, "Failed to link Compressor Type Watcher: \"%s\" SoftRotaryBlockType: %d  Behaviour: %d  ChannelStripType: %d",
                          BlockObjectName("Comp Type Watcher").constData(), int(mBlock.BlockType),
                          int(mBlock.Behaviour), int(mBlock.Channel.mChannelStripType));
        mCompType = mCompTypeWatcher->compressorType();
        mCompIn = mCompInSwitch->GetIsOn();
        if (mSpecialBlock != nullptr)
            mSpecialBlock->CompressorStateChanged(mCompType, mCompIn);
    }

    // A send's read-out, right of its rotary, ends inside the column so that its units show; the
    // read-outs' fonts are chosen so that every value shows whole in them.
    const QSize readOutSize = Scaled(QSize(mBlock.BlockType == SRBT_SEND_LEVELS ? 64 : 70, 20));
    std::tie(mValueFont, mUnitsFont) =
        ReadOutFonts(readOutSize.width(), mBlock.BlockType == SRBT_FX_PART1 || mBlock.BlockType == SRBT_FX_PART2);

    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    for (UBYTE n = 0; n < kRotaries; ++n) {
        mRotaries[n] = new cRotaryWidget(flags, this);
        mRotaries[n]->setObjectName(QStringLiteral("Control Rotary %1").arg(n));
        mRotaries[n]->SetBackground(kBackground);
        // The knob takes the size of its images, with or without them.
        const auto rotarySize = RotarySize(mBlock.BlockType);
        const QSize side = cRotaryImages::GetStandardSize(rotarySize);
        const QPoint inset = cRotaryImages::GetStandardOffset(rotarySize);
        mRotaries[n]->MakeRigid(side.width() + 2 * inset.x(), side.height() + 2 * inset.y());

        mLabels[n] = new cTextDisplay(QString(), cFontManager::StyleOrNone(&cFontManager::mWhite10), this);
        mLabels[n]->SetDynamicName(QStringLiteral("ControlLabel"), n);
        mLabels[n]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetLabel(n);
        mLabels[n]->setFixedSize(Scaled(QSize(70, 20)));
        mLabels[n]->SetBackground(kBackground);

        mColours[n] = EnumToColour(mBlock.RotaryColours[n]);
        mValueStyles[n] = std::make_unique<sFontStyle>(mValueFont, &mColours[n]);
        mUnitsStyles[n] = std::make_unique<sFontStyle>(mUnitsFont, &mColours[n]);

        mLabel2s[n] = new cTextDisplay(GetControlLabel2(n), *mValueStyles[n], this);
        mLabel2s[n]->SetDynamicName(QStringLiteral("ControlLabel2_"), n);
        ListenToLabelChanges(n);
        mLabel2s[n]->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        mLabel2s[n]->setFixedSize(Scaled(QSize(70, 30)));
        mLabel2s[n]->SetBackground(kBackground);

        mValues[n] = new cValueWidget(*mValueStyles[n], *mUnitsStyles[n], flags, cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY,
                                      this);
        mValues[n]->setObjectName(QStringLiteral("ControlValue%1").arg(n));
        mValues[n]->SetTwinTextAlignment(cUIUtility::ALIGN_LEFT, 0);
        mValues[n]->setFixedSize(readOutSize);
        if (cTextDisplay* value = mValues[n]->GetTextDisplay())
            value->SetBackground(kBackground);
        if (cTextDisplay* units = mValues[n]->GetUnitsTextDisplay())
            units->SetBackground(kBackground);
        mValues[n]->setVisible(IsValueWidgetVisible(n));
        SetFontColours(n);
        mValues[n]->setAttribute(Qt::WA_TransparentForMouseEvents);

        if (mBlock.BlockType == SRBT_SEND_LEVELS) {
            mPans[n] = new cPanWidget(flags, this);
            mPans[n]->setObjectName(QStringLiteral("SendPan%1").arg(n));
            mPans[n]->Init();
            mPans[n]->setFixedSize(Scaled(QSize(47, 36)));
        }
        mDrivers[n] = nullptr;
        mPanDrivers[n] = nullptr;
        CreateUserControlDriver(n);
        HideControlsComponents(n);
    }

    CreateInAndPeakDrivers();

    if (holder != nullptr) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cEastComponentBlock::ChangeChannel);
        connect(holder, &cUIManagerHolder::MixChannelChanged, this, &cEastComponentBlock::MixChannelChanged);
        if (cFXRack* rack = holder->GetFXRack())
            for (UBYTE unit = 0; unit < 16; ++unit)
                if (cFXUnit* fx = rack->GetFXUnit(unit))
                    connect(fx, &cFXUnit::IFXDSPProgTypeChanged, this, &cEastComponentBlock::IFXDSPProgTypeChanged);
    }

    Layout();
    SetChannelNameInfo();

    if (mBlock.BlockType == SRBT_FX_PART1 || mBlock.BlockType == SRBT_FX_PART2) {
        cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
        if (cFXUnit* fx = rack != nullptr ? rack->GetFXUnit(mBlock.FXUnit) : nullptr) {
            mFXName->SetText(fx->GetProgramName());
            connect(fx, &cFXUnit::ProgramNameChanged, mFXName, &cTextDisplay::TextChanged);
        }
    }
    ShowHideTitleLabelsAndSpecialBlock();
}

cEastComponentBlock::~cEastComponentBlock()
{
    for (cValueWidget*& value : mValues) {
        delete value;
        value = nullptr;
    }
    cMessagesPollLocker lock;
    delete mInSwitchObject;
    mInSwitchObject = nullptr;
    delete mPeak;
    mPeak = nullptr;
}

QByteArray cEastComponentBlock::BlockObjectName(const char* what) const
{
    const QByteArray name =
        QString::asprintf("East Page %d %s %s", mPageIndex + 1, mTop ? "Top" : "Bottom", what).toLatin1();
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
}

void cEastComponentBlock::Link()
{
    if (mLinked)
        return;
    mLinked = true;
    CreateAllSoftRotaryLinks(0);
    ShowHideControls();
}

void cEastComponentBlock::Unlink()
{
    if (!mLinked)
        return;
    mLinked = false;
    CreateAllSoftRotaryLinks(255);
    for (cPanWidget* pan : mPans)
        if (pan != nullptr)
            pan->PublicRequestDisconnection();
}

void cEastComponentBlock::ForceControls(bool force)
{
    if (force == mForced)
        return;
    mForced = force;
    ShowHideControls();
}

void cEastComponentBlock::ShowHideControls()
{
    for (UBYTE n = 0; n < kRotaries; ++n) {
        if (CouldControlBeConnected(n, true))
            ShowControlsComponents(n);
        else
            HideControlsComponents(n);
    }
    ShowHideTitleLabelsAndSpecialBlock();
}

QString cEastComponentBlock::GetTitle() const
{
    switch (mBlock.BlockType) {
    case SRBT_GATE_PART1:
        return tr("Gate");
    case SRBT_COMP_PART1:
        return tr("Comp");
    case SRBT_FX_PART1:
    case SRBT_FX_PART2:
        return tr("FX: %1").arg(mBlock.FXUnit + 1);
    case SRBT_SEND_LEVELS:
        return tr("Send");
    default:
        return QString();
    }
}

cChannel* cEastComponentBlock::SendChannel(UBYTE n) const
{
    cChannelManager* channels = Channels();
    return n < kRotaries && channels != nullptr ? channels->GetChannel(mBlock.SendChannels[n]) : nullptr;
}

cChannel* cEastComponentBlock::LockedChannel() const
{
    cChannelManager* channels = Channels();
    return channels != nullptr ? EastLeftLeg(channels->GetChannel(mBlock.Channel)) : nullptr;
}

cChannel* cEastComponentBlock::BehaviourChannel() const
{
    switch (mBlock.Behaviour) {
    case SRBB_CHANNEL_LOCKED:
        return LockedChannel();
    case SRBB_FOLLOW_SEL:
        return mSelectedChannel;
    case SRBB_FOLLOW_MIX:
        return mMixChannel;
    }
    return nullptr;
}

namespace {

// A send rotary's channel that can be named: it exists, has a strip type and is a left or mono leg.
bool IsNameableSendChannel(const cChannel* channel)
{
    return channel != nullptr && channel->GetChannelStripKey().mChannelStripType != CST_NONE && channel->IsLeftHand();
}

} // namespace

QString cEastComponentBlock::GetControlLabel(UBYTE n) const
{
    const eSoftRotaryControlType type = GetControlType(mBlock.BlockType, n);
    if (type == SRCT_SEND_LEVEL) {
        cChannel* channel = SendChannel(n);
        if (!IsNameableSendChannel(channel))
            return QString();
        return ChannelTypeText(*channel);
    }
    if (type == SRCT_FX_PARAMETER) {
        ULONG program = 0;
        sIFXCCParameter slot;
        return FXSlot(n, program, slot)
                   ? cFXGUIIdentity::GetUIParameterNameAsQString(eIFXDSPProgType(program), slot)
                   : QString();
    }
    if (type <= SRCT_NONE || type >= kNumberOfControlTypes)
        return QString();
    return tr(kControls[type].mLabel);
}

QString cEastComponentBlock::GetControlLabel2(UBYTE n) const
{
    if (GetControlType(mBlock.BlockType, n) != SRCT_SEND_LEVEL)
        return QString();
    cChannel* channel = SendChannel(n);
    return IsNameableSendChannel(channel) ? QStringLiteral("%1").arg(channel->GetName()) : QString();
}

void cEastComponentBlock::ListenToLabelChanges(UBYTE n)
{
    if (GetControlType(mBlock.BlockType, n) != SRCT_SEND_LEVEL)
        return;
    cChannel* channel = SendChannel(n);
    if (IsNameableSendChannel(channel))
        mLabelConnections[n] =
            connect(channel, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ResetControlLabel2s);
}

void cEastComponentBlock::ResetControlLabel2s()
{
    for (UBYTE n = 0; n < kRotaries; ++n)
        mLabel2s[n]->SetText(GetControlLabel2(n));
}

cEastComponentBlock::eSoftRotaryControlType cEastComponentBlock::GetControlType(eSoftRotaryBlockType blockType,
                                                                                UBYTE n) const
{
    if (n >= kRotaries)
        return SRCT_NONE;
    static const eSoftRotaryControlType gate1[] = {SRCT_NONE, SRCT_GATE_THRESHOLD, SRCT_GATE_DEPTH};
    static const eSoftRotaryControlType gate2[] = {SRCT_GATE_HOLD, SRCT_GATE_ATTACK, SRCT_GATE_RELEASE};
    static const eSoftRotaryControlType comp1Ducker[] = {SRCT_NONE, SRCT_COMP_THRESHOLD, SRCT_DUCKER_DEPTH};
    static const eSoftRotaryControlType comp1Limiter[] = {SRCT_NONE, SRCT_LIMITER_INPUT, SRCT_LIMITER_OUTPUT};
    static const eSoftRotaryControlType comp1Pedalo[] = {SRCT_PEDALO_THRESHOLD, SRCT_PEDALO_RELEASE, SRCT_COMP_GAIN};
    static const eSoftRotaryControlType comp1[] = {SRCT_COMP_RATIO, SRCT_COMP_THRESHOLD, SRCT_COMP_GAIN};
    static const eSoftRotaryControlType comp2Ducker[] = {SRCT_DUCKER_HOLD, SRCT_COMP_ATTACK, SRCT_COMP_RELEASE};
    static const eSoftRotaryControlType comp2Limiter[] = {SRCT_NONE, SRCT_LIMITER_ATTACK, SRCT_LIMITER_RELEASE};
    static const eSoftRotaryControlType comp2[] = {SRCT_NONE, SRCT_COMP_ATTACK, SRCT_COMP_RELEASE};
    switch (blockType) {
    case SRBT_GATE_PART1:
        return gate1[n];
    case SRBT_GATE_PART2:
        return gate2[n];
    case SRBT_COMP_PART1:
        switch (mCompType) {
        case 5:
            return comp1Ducker[n];
        case 6:
            return comp1Limiter[n];
        case 7:
            return comp1Pedalo[n];
        default:
            return comp1[n];
        }
    case SRBT_COMP_PART2:
        switch (mCompType) {
        case 5:
            return comp2Ducker[n];
        case 6:
            return comp2Limiter[n];
        default:
            return comp2[n];
        }
    case SRBT_FX_PART1:
    case SRBT_FX_PART2:
        return SRCT_FX_PARAMETER;
    case SRBT_SEND_LEVELS:
        return SRCT_SEND_LEVEL;
    default:
        return SRCT_NONE;
    }
}

bool cEastComponentBlock::IsValueWidgetVisible(UBYTE n) const
{
    const eSoftRotaryControlType type = GetControlType(mBlock.BlockType, n);
    if (type >= SRCT_LIMITER_INPUT && type <= SRCT_LIMITER_RELEASE)
        return false;
    if (type == SRCT_FX_PARAMETER) {
        ULONG program = 0;
        sIFXCCParameter slot;
        return FXSlot(n, program, slot) && cFXGUIIdentity::IsUIParameterValueVisible(slot);
    }
    return true;
}

bool cEastComponentBlock::FXSlot(UBYTE n, ULONG& program, sIFXCCParameter& slot) const
{
    if (n >= kRotaries || (mBlock.BlockType != SRBT_FX_PART1 && mBlock.BlockType != SRBT_FX_PART2))
        return false;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(mBlock.FXUnit) : nullptr;
    if (unit == nullptr)
        return false;
    program = ULONG(unit->GetIFXDSPProgType());
    const UBYTE rotary = UBYTE(mBlock.BlockType == SRBT_FX_PART1 ? n : n + 3);
    slot = cFXSoftRotaryUtility::GetSoftRotaryIFXParameter(program, rotary);
    // A fixed slot is not the user's to change.
    return slot.mControlMode != IFX_SLOT_FIXED && slot.mParamType != 0;
}

QColor cEastComponentBlock::EnumToColour(eRGBLEDColours colour)
{
    static const QColor colours[NUMBER_OF_RGB_LED_COLOURS] = {
        QColor(0, 0, 0),       QColor(237, 28, 36),  QColor(140, 197, 64), QColor(249, 237, 50),
        QColor(15, 15, 200),   QColor(200, 80, 200), QColor(0, 255, 255),  QColor(255, 255, 255),
    };
    return ULONG(colour) < NUMBER_OF_RGB_LED_COLOURS ? colours[colour] : QColor(0, 0, 0, 0);
}

const sAffinePotImages* cEastComponentBlock::EnumToPotImages(eRGBLEDColours colour) const
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cRotaryImages* images = holder != nullptr ? holder->GetRotaryImages() : nullptr;
    if (images == nullptr)
        return nullptr;
    const auto size = RotarySize(mBlock.BlockType);
    switch (colour) {
    case RGB_LED_RED:
        return images->GetRedRotary(size);
    case RGB_LED_GREEN:
        return images->GetGreenRotary(size);
    case RGB_LED_YELLOW:
        return images->GetYellowRotary(size);
    case RGB_LED_BLUE:
        return images->GetBlueRotary(size);
    case RGB_LED_MAGENTA:
        return images->GetMagentaRotary(size);
    case RGB_LED_CYAN:
        return images->GetCyanRotary(size);
    case RGB_LED_WHITE:
        return images->GetWhiteRotary(size);
    default:
        return images->GetGreyRotary(size);
    }
}

void cEastComponentBlock::SetFontColours(UBYTE n)
{
    if (n >= kRotaries)
        return;
    eRGBLEDColours colour = mBlock.RotaryColours[n];
    const sFontStyle* value = mValueStyles[n].get();
    const sFontStyle* units = mUnitsStyles[n].get();
    auto overrideWith = [&](eRGBLEDColours fixed) {
        mOverrideColour = EnumToColour(fixed);
        mOverrideValueStyle = std::make_unique<sFontStyle>(mValueFont, &mOverrideColour);
        mOverrideUnitsStyle = std::make_unique<sFontStyle>(mUnitsFont, &mOverrideColour);
        colour = fixed;
        value = mOverrideValueStyle.get();
        units = mOverrideUnitsStyle.get();
    };
    if (mBlock.BlockType == SRBT_COMP_PART1 && n == 1 && (mCompType == 5 || mCompType == 6)) {
        overrideWith(RGB_LED_YELLOW);
    } else if (mBlock.BlockType == SRBT_COMP_PART1 && mCompType == 3 && (n == 1 || n == 2)) {
        // The two right-hand rotaries swap their colours for this model.
        const UBYTE other = n == 1 ? 2 : 1;
        colour = mBlock.RotaryColours[other];
        value = mValueStyles[other].get();
        units = mUnitsStyles[other].get();
    } else if (mBlock.BlockType == SRBT_COMP_PART2 && n == 2 && mCompType == 5) {
        overrideWith(RGB_LED_GREEN);
    }
    mShownColours[n] = colour;
    if (const sAffinePotImages* images = EnumToPotImages(colour))
        mRotaries[n]->SetAffinePotImages(images, true);
    mLabel2s[n]->SetFontStyle(*value);
    mValues[n]->SetValueTextFontStyle(*value);
    mValues[n]->SetUnitsTextFontStyle(*units);
}

void cEastComponentBlock::CreateUserControlDriver(UBYTE n)
{
    const QByteArray name = QString::asprintf("%s East Page %d %s ParamControl %d",
                                              GetTouchScreenTypeString(GetTouchScreenType()), mPageIndex + 1,
                                              mTop ? "Top" : "Bottom", n + 1)
                                .toLatin1();
    {
        cMessagesPollLocker lock;
        delete mDrivers[n];
        mDrivers[n] = nullptr;
        delete mPanDrivers[n];
        mPanDrivers[n] = nullptr;
        mRatioDrivers[n] = nullptr;
    }
    mControlLinked[n] = false;
    mPanLinked[n] = false;

    const eSoftRotaryControlType type = GetControlType(mBlock.BlockType, n);
    cRotaryWidget* rotary = mRotaries[n];
    switch (type) {
    case SRCT_NONE:
        break;
    case SRCT_FX_PARAMETER: {
        ULONG program = 0;
        sIFXCCParameter slot;
        if (!FXSlot(n, program, slot))
            break;
        const sIFXDSPParameterType& parameter = cFXProgramDefine::GetParameterType(slot);
        mFXIndexes[n] = cFXProgramDefine::GetParameterIndex(program, slot.mParamType, slot.mSubType);
        mDrivers[n] = new cUserControlDriverWrapper(
            sFXCCFormat::GetKVCCFormat(parameter.mFormat), rotary, name.constData(), parameter.mMin,
            parameter.mMax, false, nullptr,
            cFXProgramDefine::IsPrecisionControl(slot) ? cUserControl::DELTA : cUserControl::LINEAR);
        break;
    }
    case SRCT_COMP_RATIO:
        mRatioDrivers[n] = new cUserControlDataRepresenter(
            rotary, name.constData(), cProjectUIUtility::GetCompressorRatioRepresentedData(mCompType), nullptr,
            cUserControl::DELTA, false, mValues[n]->GetTextDisplay());
        mDrivers[n] = mRatioDrivers[n];
        break;
    case SRCT_LIMITER_INPUT:
    case SRCT_LIMITER_OUTPUT:
        mDrivers[n] = new cUserControlDriverWrapper(&kGainFormat, rotary, name.constData(), &BriskLookup(), nullptr);
        break;
    default:
        if (type < kNumberOfControlTypes && kControls[type].mFormat != nullptr) {
            const sControlDefinition& control = kControls[type];
            mDrivers[n] = new cUserControlDriverWrapper(control.mFormat, rotary, name.constData(), control.mLower,
                                                        control.mUpper, type == SRCT_SEND_LEVEL, nullptr,
                                                        cUserControl::LINEAR);
        }
        break;
    }
    if (mDrivers[n] != nullptr && mRatioDrivers[n] == nullptr)
        mValues[n]->ConnectToValueInterpreter(mDrivers[n]->GetValueInterpreter());
    if (type == SRCT_SEND_LEVEL) {
        rotary->SetIndicatorStyle(cRotaryWidget::ROTARY_STYLE_ARC_FROM_START);
        rotary->SetZeroPoint(0.8f);
        rotary->SetColour(kSendRotaryColour);
        if (mPans[n] != nullptr) {
            const QByteArray pan = BlockObjectName(QString::asprintf("PanControl %d", n + 1).toLatin1().constData());
            mPanDrivers[n] = new cUserControlDriverWrapper(&kGainFormat, mPans[n], pan.constData(), 0, 74, false,
                                                           GetExternalControllerManager(), cUserControl::LINEAR);
        }
    }
    if (mDrivers[n] != nullptr)
        mControlLinked[n] = AttemptToLink(type, n, mFXIndexes[n]);
    mPanLinked[n] = mPanDrivers[n] != nullptr && AttemptToLinkSendPan(type, n);

    mValues[n]->SetMouseControlSuspended(true);
    if (mPans[n] != nullptr)
        mPans[n]->SetMouseControlSuspended(true);
}

void cEastComponentBlock::PlaceRotaryGroups(const QPoint (&labels)[kRotaries], const QSize (&labelSizes)[kRotaries],
                                            const QPoint (&values)[kRotaries], const QPoint (&rotaries)[kRotaries])
{
    for (UBYTE n = 0; n < kRotaries; ++n) {
        mLabels[n]->setFixedSize(Scaled(labelSizes[n]));
        SetLabel(n);
        mLabels[n]->move(Scaled(labels[n]));
        mValues[n]->move(Scaled(values[n]));
        mRotaries[n]->move(Scaled(rotaries[n]));
        // A knob touches its neighbouring label and read-out boxes by a few pixels: it stays whole.
        mRotaries[n]->raise();
    }
}

void cEastComponentBlock::Layout()
{
    mTitle->setGeometry(mGeometries[0]);
    mChannelTypeText->setGeometry(mGeometries[2]);
    PlaceChannelName();
    mFXName->setGeometry(mGeometries[3]);
    switch (mBlock.BlockType) {
    case SRBT_GATE_PART1:
    case SRBT_GATE_PART2:
    case SRBT_COMP_PART1:
    case SRBT_COMP_PART2:
        if (mBlock.BlockType == SRBT_COMP_PART1)
            LayoutCompPart1();
        else if (mBlock.BlockType == SRBT_COMP_PART2)
            LayoutCompPart2();
        else
            LayoutGroups(mBlock.BlockType == SRBT_GATE_PART1);
        break;
    case SRBT_FX_PART1:
    case SRBT_FX_PART2: {
        const int x = int(cScreenScaling::GetScalingFactor());
        const QSize size(70, 30);
        PlaceRotaryGroups({{40, 60}, {3, 135}, {40, 210}}, {size, size, size}, {{40, 90}, {3, 165}, {40, 240}},
                          {{1, 70}, {69, 145}, {1, 220}});
        mRotaries[0]->move(x, Scaled(QPoint(0, 70)).y());
        mRotaries[2]->move(x, Scaled(QPoint(0, 220)).y());
        break;
    }
    case SRBT_SEND_LEVELS: {
        const QSize size(70, 20);
        PlaceRotaryGroups({{48, 45}, {48, 120}, {48, 195}}, {size, size, size}, {{48, 90}, {48, 165}, {48, 240}},
                          {{3, 70}, {3, 145}, {3, 220}});
        const QPoint seconds[kRotaries] = {{48, 62}, {48, 137}, {48, 212}};
        const QPoint pans[kRotaries] = {{0, 45}, {0, 120}, {0, 195}};
        for (UBYTE n = 0; n < kRotaries; ++n) {
            mLabel2s[n]->move(Scaled(seconds[n]));
            if (mPans[n] != nullptr)
                mPans[n]->move(Scaled(pans[n]));
        }
        break;
    }
    default:
        break;
    }
}

void cEastComponentBlock::LayoutGroups(bool part1Layout)
{
    const QSize sizes[kRotaries] = {{70, 20}, {68, 20}, {70, 20}};
    if (part1Layout)
        PlaceRotaryGroups({{40, 120}, {10, 140}, {40, 200}}, sizes, {{40, 140}, {10, 160}, {40, 220}},
                          {{10, 130}, {77, 150}, {10, 210}});
    else
        PlaceRotaryGroups({{40, 120}, {10, 170}, {40, 220}}, sizes, {{40, 140}, {10, 190}, {40, 240}},
                          {{10, 130}, {77, 180}, {10, 230}});
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setGeometry(mBlock.BlockType == SRBT_GATE_PART1 || mBlock.BlockType == SRBT_COMP_PART1
                                       ? mGeometries[4]
                                       : mGeometries[5]);
}

void cEastComponentBlock::LayoutCompPart1()
{
    LayoutGroups(mCompType == 5 || mCompType == 6);
}

void cEastComponentBlock::LayoutCompPart2()
{
    LayoutGroups(mCompType != 5);
}

void cEastComponentBlock::ShowControlsComponents(UBYTE n)
{
    mLabels[n]->show();
    mLabel2s[n]->setVisible(mBlock.BlockType == SRBT_SEND_LEVELS);
    mValues[n]->setVisible(IsValueWidgetVisible(n));
    mRotaries[n]->show();
    if (mPans[n] != nullptr)
        mPans[n]->setVisible(mPanLinked[n]);
}

void cEastComponentBlock::HideControlsComponents(UBYTE n)
{
    mLabels[n]->hide();
    mLabel2s[n]->hide();
    mValues[n]->hide();
    mRotaries[n]->hide();
    if (mPans[n] != nullptr)
        mPans[n]->hide();
}

void cEastComponentBlock::ShowHideTitleLabelsAndSpecialBlock()
{
    bool active = false;
    if (mLinked || mForced) {
        for (UBYTE n = 0; n < kRotaries; ++n)
            active = active || CouldControlBeConnected(n, true);
        active = active || CouldBlockBeActive();
    }
    switch (mBlock.BlockType) {
    case SRBT_FX_PART1:
    case SRBT_FX_PART2:
        mTitle->show();
        mFXName->show();
        mChannelNameText->hide();
        mChannelTypeText->hide();
        break;
    case SRBT_GATE_PART2:
    case SRBT_COMP_PART2:
        mTitle->setVisible(active);
        mChannelNameText->hide();
        mChannelTypeText->hide();
        mFXName->hide();
        break;
    default:
        mTitle->setVisible(active);
        mChannelNameText->setVisible(active);
        mChannelTypeText->setVisible(active);
        mFXName->hide();
        break;
    }
    if (mSpecialBlock != nullptr)
        mSpecialBlock->setVisible(active);
}

void cEastComponentBlock::SetChannelNameInfo()
{
    cChannel* channel = nullptr;
    switch (mBlock.Behaviour) {
    case SRBB_FOLLOW_MIX:
        channel = mMixChannel;
        break;
    case SRBB_FOLLOW_SEL:
        channel = mSelectedChannel;
        break;
    case SRBB_CHANNEL_LOCKED:
        if (mBlock.BlockType == SRBT_GATE_PART1 || mBlock.BlockType == SRBT_COMP_PART1 ||
            mBlock.BlockType == SRBT_SEND_LEVELS) {
            channel = LockedChannel();
            if (channel != nullptr && channel->GetChannelStripKey().mChannelStripType == CST_NONE)
                channel = nullptr;
        }
        break;
    default:
        DebugErrTrace(TRACE_HERE, "SetChannelNameInfo Unknown behaviour: %d", int(mBlock.Behaviour));
        break;
    }
    disconnect(mChannelNameConnection);
    if (channel == nullptr) {
        mChannelTypeText->SetText(QString());
        ShowChannelName(QString());
        return;
    }
    mChannelNameConnection =
        connect(channel, &cChannel::ChannelNameChanged, this, &cEastComponentBlock::ChannelNameChanged);
    mChannelTypeText->SetText(ChannelTypeText(*channel));
    ShowChannelName(channel->GetName());
}

// The channel's name box is 45 design pixels wide in the 12-point font, where an eight-letter
// name ("Choeur G") needs nearly twice that and was cut to "Ch…": the box takes the room the
// type's right-aligned text leaves free, and the name a smaller size of its font where even that
// is too narrow.
void cEastComponentBlock::PlaceChannelName()
{
    QRect name = mGeometries[1];
    const QRect& type = mGeometries[2];
    const QString typeText = mChannelTypeText->GetText();
    const sFont* typeFont = mChannelTypeText->FontStyle().mFont;
    const int typeWidth = typeText.isEmpty() || typeFont == nullptr
                              ? 0
                              : QFontMetrics(typeFont->mFont, mChannelTypeText).horizontalAdvance(typeText);
    const int gap = Scaled(QRect(0, 0, 4, 0)).width();
    const int right = type.right() - typeWidth - gap;
    if (right > name.right())
        name.setRight(right);
    mChannelNameText->setGeometry(name);
}

void cEastComponentBlock::ShowChannelName(const QString& name)
{
    PlaceChannelName();
    mChannelNameFit->Show(name);
}

void cEastComponentBlock::DisconnectChannelNameConnection()
{
    disconnect(mChannelNameConnection);
    mChannelNameConnection = QMetaObject::Connection();
}

void cEastComponentBlock::ChannelNameChanged(QString name)
{
    ShowChannelName(name);
}

void cEastComponentBlock::FollowChannel(cChannel* channel, bool selected)
{
    if (mLinked)
        CreateAllSoftRotaryLinks(255);
    DisconnectChannelNameConnection();
    const bool sends = mBlock.BlockType == SRBT_SEND_LEVELS;
    if (sends) {
        for (UBYTE n = 0; n < kRotaries; ++n) {
            if (mDrivers[n] != nullptr) {
                CreateSendLevelLink(nullptr, nullptr, n, 255);
                mControlLinked[n] = false;
            }
            if (mPanDrivers[n] != nullptr) {
                CreateSendPanLink(nullptr, nullptr, n, 255);
                mPanLinked[n] = false;
            }
        }
    }
    if (selected) {
        mSelectedChannel = channel;
        if (mSpecialBlock != nullptr)
            mSpecialBlock->SetSelectedChannel(channel);
    } else {
        mMixChannel = channel;
    }
    if (sends) {
        for (UBYTE n = 0; n < kRotaries; ++n) {
            if (mDrivers[n] != nullptr)
                mControlLinked[n] = CreateSendLevelLink(SendChannel(n), channel, n, 0);
            if (mPanDrivers[n] != nullptr)
                mPanLinked[n] = CreateSendPanLink(SendChannel(n), channel, n, 0);
        }
    }
    SetChannelNameInfo();
    if (mLinked) {
        CreateAllSoftRotaryLinks(0);
        ShowHideControls();
    } else if (mForced) {
        ShowHideControls();
    }
}

void cEastComponentBlock::ChangeChannel(cChannel* channel)
{
    if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        FollowChannel(channel, true);
}

void cEastComponentBlock::MixChannelChanged(cChannel* channel)
{
    if (mBlock.Behaviour == SRBB_FOLLOW_MIX)
        FollowChannel(channel, false);
}

void cEastComponentBlock::SetLabel(UBYTE n)
{
    // Beside the knob, on one line or, where the label is tall enough, on two: a long FX
    // parameter name takes the largest smaller font in which it fits, and ends in an ellipsis
    // where even the smallest is too small.
    const QString text = GetControlLabel(n);
    // A few pixels spare across: the display draws inside its rounded border.
    const QSize box = mLabels[n]->size() - QSize(4, 0);
    auto fits = [&](const sFont* font) {
        const QFontMetrics metrics(font->mFont);
        const QRect bounds = metrics.boundingRect(QRect(0, 0, box.width(), 4 * box.height()), Qt::TextWordWrap, text);
        return bounds.height() <= box.height() && bounds.width() <= box.width();
    };
    static const sFont cFontManager::*const fonts[] = {&cFontManager::mArial10, &cFontManager::mArial9,
                                                       &cFontManager::mArial8, &cFontManager::mArial7};
    const sFont* chosen = nullptr;
    bool whole = false;
    for (const auto member : fonts) {
        chosen = ScaledFont(member);
        if (chosen == nullptr || fits(chosen)) {
            whole = true;
            break;
        }
    }
    if (chosen != nullptr && (mLabelStyles[n] == nullptr || mLabelStyles[n]->mFont != chosen)) {
        mLabelStyles[n] = std::make_unique<sFontStyle>(chosen, &mLabelColour);
        mLabels[n]->SetFontStyle(*mLabelStyles[n]);
    }
    mLabels[n]->SetElideMode(whole ? Qt::ElideNone : Qt::ElideRight);
    mLabels[n]->SetText(text);
}

void cEastComponentBlock::RebuildDrivers()
{
    for (UBYTE n = 0; n < kRotaries; ++n) {
        SetLabel(n);
        mValues[n]->setVisible(IsValueWidgetVisible(n));
        CreateUserControlDriver(n);
    }
}

void cEastComponentBlock::IFXDSPProgTypeChanged(cFXUnit* unit)
{
    if (unit == nullptr || (mBlock.BlockType != SRBT_FX_PART1 && mBlock.BlockType != SRBT_FX_PART2))
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (rack == nullptr || rack->GetFXUnit(mBlock.FXUnit) != unit)
        return;
    // The old drivers' links may still be queued: the new drivers are made once they are done.
    WhenBuilderIdle([this] { ApplyFXProgram(); });
}

void cEastComponentBlock::WhenBuilderIdle(std::function<void()> step, int rounds)
{
    if (SystemBuilderBusy() && rounds < kBuilderWaitRounds) {
        QTimer::singleShot(1, this, [this, step = std::move(step), rounds]() mutable {
            WhenBuilderIdle(std::move(step), rounds + 1);
        });
        return;
    }
    if (rounds >= kBuilderWaitRounds)
        DebugErrTrace(TRACE_HERE, "System builder still busy after %d ms: rebuilding %s", rounds,
                      qPrintable(objectName()));
    step();
}

void cEastComponentBlock::ApplyFXProgram()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cFXRack* rack = holder != nullptr ? holder->GetFXRack() : nullptr;
    if (cFXUnit* unit = rack != nullptr ? rack->GetFXUnit(mBlock.FXUnit) : nullptr)
        mFXName->SetText(unit->GetProgramName());
    RebuildDrivers();
    if (mLinked) {
        CreateAllSoftRotaryLinks(0);
        ShowHideControls();
    } else if (mForced) {
        ShowHideControls();
    }
}

void cEastComponentBlock::CompressorStateChanged()
{
    if (mCompTypeWatcher == nullptr || mCompInSwitch == nullptr)
        return;
    const int type = mCompTypeWatcher->compressorType();
    const bool in = mCompInSwitch->GetIsOn();
    if (type == mCompType && in == mCompIn)
        return;
    if (!IsCompressorBlock(mBlock.BlockType)) {
        mCompType = type;
        mCompIn = in;
        return;
    }
    if (mSpecialBlock != nullptr)
        mSpecialBlock->CompressorStateChanged(type, in);
    const bool typeChanged = type != mCompType;
    if (typeChanged && mLinked)
        CreateAllSoftRotaryLinks(255);
    auto relayouts = [](int t) { return t == 3 || t == 5 || t == 6 || t == 7; };
    const bool relayout = typeChanged && (relayouts(type) || relayouts(mCompType));
    mCompType = type;
    mCompIn = in;
    if (relayout) {
        // The old drivers' links may still be queued: the new drivers are made once they are done.
        WhenBuilderIdle([this, typeChanged] { ApplyCompressorType(typeChanged, true); });
        return;
    }
    ApplyCompressorType(typeChanged, false);
}

void cEastComponentBlock::ApplyCompressorType(bool typeChanged, bool relayout)
{
    if (relayout) {
        RebuildDrivers();
        if (mBlock.BlockType == SRBT_COMP_PART1) {
            LayoutCompPart1();
            SetFontColours(1);
            SetFontColours(2);
        } else if (mBlock.BlockType == SRBT_COMP_PART2) {
            LayoutCompPart2();
            SetFontColours(2);
        } else {
            DebugErrTrace(TRACE_HERE, "Wrong Block Type! %d", int(mBlock.BlockType));
        }
    }
    if (typeChanged) {
        if (mLinked)
            CreateAllSoftRotaryLinks(0);
        // The type as it is now: a later change may have come in while the rebuild waited.
        for (UBYTE n = 0; n < kRotaries; ++n)
            if (mRatioDrivers[n] != nullptr)
                mRatioDrivers[n]->SetDataSetSameIndex(cProjectUIUtility::GetCompressorRatioRepresentedData(mCompType));
    }
    if (mLinked || mForced)
        ShowHideControls();
}

void cEastComponentBlock::GateTypeChanged()
{
    if (mGateTypeWatcher == nullptr)
        return;
    const int type = mGateTypeWatcher->gateType();
    if (mSpecialBlock != nullptr)
        mSpecialBlock->GateTypeChanged(type);
    if (mLinked) {
        CreateAllSoftRotaryLinks(255);
        mGateType = type;
        CreateAllSoftRotaryLinks(0);
        ShowHideControls();
    } else {
        mGateType = type;
        if (mForced)
            ShowHideControls();
    }
}

void cEastComponentBlock::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    mSwiped = false;
    mPressPos = event->pos();
}

void cEastComponentBlock::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || mSwiped)
        return;
    const QPoint p = event->pos();
    const int w = width();
    const int h = height();
    const int t = mSwipeThreshold;
    if (p.x() <= -t || p.y() <= -t || p.x() >= w + t || p.y() >= h + t)
        return;
    const bool outside = p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h;
    const bool inHeight = p.y() >= 0 && p.y() < h;
    if (!outside && !(inHeight && std::abs(p.x() - mPressPos.x()) > t))
        return;
    mSwiped = true;
    if (p.x() - mPressPos.x() <= 0)
        Q_EMIT PageRight();
    else
        Q_EMIT PageLeft();
}

void cEastComponentBlock::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!mSwiped && mBlock.Behaviour == SRBB_FOLLOW_SEL) {
        eProcessingState tab = PROCESSING_STATE_NONE;
        if (IsCompressorBlock(mBlock.BlockType))
            tab = PROCESSING_STATE_COMP;
        else if (IsGateBlock(mBlock.BlockType))
            tab = PROCESSING_STATE_GATE;
        if (tab != PROCESSING_STATE_NONE)
            if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
                window->ChangeProccessingTab(tab);
    }
    mSwiped = false;
}

QString cEastComponentBlock::GetSendLinkObject(UBYTE n) const
{
    return n < kRotaries && mSendLinkMade[n] ? QString::fromLatin1(mSendLinkObject[n].data()) : QString();
}

#include "moc_EastComponentBlock.cpp"
