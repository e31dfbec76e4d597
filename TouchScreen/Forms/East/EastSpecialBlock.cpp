#include "TouchScreen/Forms/East/EastSpecialBlock.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/SideChainSelectQObject.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraph.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/East/EastComponentBlock.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <string>

namespace {

// The project table's 9-point side-chain texts: the label white, the source grey.
constexpr int kSideChainLabelStyle = 18;
constexpr int kSideChainSourceStyle = 37;

constexpr const char* kChannelSelector = "Control Surface Channel Selector Lite";
const QColor kPanelBackground(82, 87, 92);

cChannel* ChannelOf(const sChannelStripKey& key)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannelManager* channels = holder != nullptr ? holder->GetChannelManager() : nullptr;
    return channels != nullptr ? EastLeftLeg(channels->GetChannel(key)) : nullptr;
}

void Both(const char* source, UWORD sourceParam, const char* destination, UWORD destParam)
{
    CreateAssignmentsUtility(source, sourceParam, destination, destParam, true, 0, 1);
}

void OneWay(const char* source, UWORD sourceParam, const char* destination, UWORD destParam)
{
    CreateAssignmentsUtility(source, sourceParam, destination, destParam, false, 0, 1);
}

// (source parameter, graph parameter, both ways) rows of one kind of link.
struct sGraphLink
{
    UWORD mSource;
    UWORD mGraph;
    bool mBoth;
};

template <size_t N>
void LinkRows(const char* source, const char* graph, const sGraphLink (&rows)[N])
{
    for (const sGraphLink& row : rows)
        (row.mBoth ? Both : OneWay)(source, row.mSource, graph, row.mGraph);
}

const sGraphLink kLockedGate1[] = {{0x1000, 0x1003, true}, {0x1006, 0x1000, true}, {0x1004, 0x1001, true},
                                   {0x1001, 0x1002, true}};
const sGraphLink kFollowGate1[] = {{0x101F, 0x1003, true}, {0x1028, 0x1000, true}, {0x1023, 0x1001, true},
                                   {0x1022, 0x1002, true}};
const sGraphLink kLockedComp1[] = {{0x1008, 0x1001, true}, {0x1007, 0x1000, true}, {0x1006, 0x1002, true},
                                   {0x1000, 0x1003, true}, {0x1002, 0x1004, true}, {0x1001, 0x1005, true},
                                   {0x100D, 0x1006, true}, {0x100F, 0x1007, true}, {0x1012, 0x1008, true},
                                   {0x1013, 0x1009, true}, {0x1014, 0x100A, true}};
const sGraphLink kFollowComp1[] = {{0x1056, 0x1001, true}, {0x1055, 0x1000, true}, {0x1054, 0x1002, true},
                                   {0x1050, 0x1003, true}, {0x1052, 0x1004, true}, {0x1051, 0x1005, true},
                                   {0x105B, 0x1006, true}, {0x105D, 0x1007, true}, {0x1060, 0x1008, true},
                                   {0x1061, 0x1009, true}, {0x1062, 0x100A, true}};
const sGraphLink kLockedGate2[] = {{0x1005, 0x1005, false}, {0x1008, 0x1008, false}, {0x1009, 0x1009, false},
                                   {0x100C, 0x100C, true},  {0x100D, 0x100D, true},  {0x1010, 0x1010, false},
                                   {0x1011, 0x1011, false}};
const sGraphLink kFollowGate2[] = {{0x1025, 0x1005, false}, {0x1026, 0x1008, false}, {0x1027, 0x1009, false},
                                   {0x101B, 0x100C, true},  {0x101C, 0x100D, true},  {0x101D, 0x1010, true},
                                   {0x101E, 0x1011, true}};
const sGraphLink kLockedComp2[] = {{0x1024, 0x1005, true},  {0x1025, 0x1008, false}, {0x1026, 0x1009, false},
                                   {0x1029, 0x100C, true},  {0x102A, 0x100D, true},  {0x102D, 0x1010, false},
                                   {0x102E, 0x1011, false}};
const sGraphLink kFollowComp2[] = {{0x104D, 0x1005, false}, {0x104E, 0x1008, false}, {0x104F, 0x1009, false},
                                   {0x1047, 0x100C, true},  {0x1048, 0x100D, true},  {0x1049, 0x1010, false},
                                   {0x104A, 0x1011, false}};

} // namespace

cEastSpecialBlock::cEastSpecialBlock(UBYTE pageIndex, bool top, const sSoftControlBlock& block,
                                     const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mPageIndex(pageIndex)
    , mTop(top)
    , mBlock(block)
{
    setObjectName(QStringLiteral("EastSpecialBlock"));
    switch (mBlock.BlockType) {
    case SRBT_GATE_PART1:
        CreateGate1();
        break;
    case SRBT_GATE_PART2:
        CreateGate2();
        break;
    case SRBT_COMP_PART1:
        CreateComp1();
        break;
    case SRBT_COMP_PART2:
        CreateComp2();
        break;
    default:
        break;
    }
}

cEastSpecialBlock::~cEastSpecialBlock()
{
    disconnect(mSourceNameConnection);
}

QByteArray cEastSpecialBlock::BlockObjectName(const char* what) const
{
    const QByteArray name =
        QString::asprintf("East Page %d %s %s", mPageIndex + 1, mTop ? "Top" : "Bottom", what).toLatin1();
    return QByteArray(ApplyPrefix(GetTouchScreenType(), name.constData()).mName);
}

cChannel* cEastSpecialBlock::LockedChannel() const
{
    return ChannelOf(mBlock.Channel);
}

cMeterWidget* cEastSpecialBlock::CreateMeter(const QRect& geometry, SWORD minimum, SWORD maximum, int style,
                                             const char* driverName, cMeterWidgetDriverWrapper** driver)
{
    auto* meter = new cMeterWidget(this);
    meter->setGeometry(cQRVScreenScaling::GetScaledGeometry(geometry));
    meter->Init(minimum, maximum, eMeterStyle(style), nullptr, 4608);
    *driver = new cMeterWidgetDriverWrapper(meter, BlockObjectName(driverName).constData());
    meter->setObjectName(QString::fromLatin1(driverName).remove(QLatin1Char(' ')));
    return meter;
}

void cEastSpecialBlock::LinkMeter(cMeterWidgetDriverWrapper* driver, UWORD repeaterParam)
{
    if (driver != nullptr && repeaterParam != 0)
        driver->Link(cGUIMeteringUtility::kMeteringRepeater, repeaterParam, 0);
}

void cEastSpecialBlock::LinkMeterPoint(cMeterWidgetDriverWrapper* driver, const sMeterPoint& point)
{
    LinkMeter(driver, cMeteringUtility::GetParamPoint(point));
}

void cEastSpecialBlock::CreateGate1()
{
    mSideChainMeter = CreateMeter(QRect(0, 0, 7, 65), -23040, 512, METER_STYLE_TINY, "SideChainOutputMeter",
                                  &mSideChainMeterDriver);
    mGainReductionMeter = CreateMeter(QRect(78, 0, 7, 65), -6400, 0, METER_STYLE_TINY_GR, "GainReductionMeter",
                                      &mGainReductionMeterDriver);
    mGainReductionMeterDriver->SetAttackAndDecayStep(SWORD(0x7FFF), SWORD(0x8001));
    mGateGraph = new cGateGraphWidget(this);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(10, 0, 65, 65)));
    mGateGraph->Graph()->Init(BlockObjectName("GateGraph").constData());
    mGateGraph->Graph()->SetDrawScale(false);
    mGateGraph->Graph()->SetStyle(QStringLiteral("East"));
    mGateGraph->setEnabled(false);
    if (mBlock.Behaviour == SRBB_CHANNEL_LOCKED)
        ChannelLockedLinkGate1();
    else if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        FollowSelLinkGate1();
}

void cEastSpecialBlock::CreateComp1()
{
    mSideChainMeter = CreateMeter(QRect(0, 0, 7, 65), -23040, 512, METER_STYLE_TINY, "SideChainOutputMeter",
                                  &mSideChainMeterDriver);
    mGainReductionMeter = CreateMeter(QRect(78, 0, 7, 65), -6400, 0, METER_STYLE_TINY_GR, "GainReductionMeter",
                                      &mGainReductionMeterDriver);
    mGainReductionMeterDriver->SetAttackAndDecayStep(SWORD(0x7FFF), SWORD(0x8001));
    mLeftOutputMeter = CreateMeter(QRect(88, 0, 7, 65), -23040, 512, METER_STYLE_TINY,
                                   "LeftProcessingOutputMeter", &mLeftOutputMeterDriver);
    mRightOutputMeter = CreateMeter(QRect(94, 0, 7, 65), -23040, 512, METER_STYLE_TINY,
                                    "RightProcessingOutputMeter", &mRightOutputMeterDriver);
    mCompGraph = new cCompressorGraphWidget(this);
    mCompGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mCompGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(10, 0, 65, 65)));
    mCompGraph->Init(BlockObjectName("CompressorGraph").constData());
    mCompGraph->SetDrawScale(false);
    mCompGraph->SetStyle(QStringLiteral("East"));
    mCompGraph->setEnabled(false);
    mLogoImage = new cImageWidget(this);
    mLogoImage->setObjectName(QStringLiteral("CompressorLogo"));
    mLogoImage->setGeometry(mCompGraph->geometry());
    mLogoImage->hide();
    if (mBlock.Behaviour == SRBB_CHANNEL_LOCKED)
        ChannelLockedLinkComp1();
    else if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        FollowSelLinkComp1();
}

void cEastSpecialBlock::CreateGate2()
{
    CreateSideChainPanel();
    mHistogram = new cHistogramWidget(this);
    mHistogram->setObjectName(QStringLiteral("GateHistogramMeter"));
    mHistogram->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(0, 56, 101, 40)));
    mHistogram->Init(-6400, 0, 500);
    if (mBlock.Behaviour == SRBB_CHANNEL_LOCKED)
        ChannelLockedLinkGate2();
    else if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        FollowSelLinkGate2();
}

void cEastSpecialBlock::CreateComp2()
{
    CreateSideChainPanel();
    mHistogram = new cHistogramWidget(this);
    mHistogram->setObjectName(QStringLiteral("CompHistogramMeter"));
    mHistogram->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(0, 56, 101, 40)));
    mHistogram->Init(-6400, 0, 500);
    if (mBlock.Behaviour == SRBB_CHANNEL_LOCKED)
        ChannelLockedLinkComp2();
    else if (mBlock.Behaviour == SRBB_FOLLOW_SEL)
        FollowSelLinkComp2();
}

void cEastSpecialBlock::CreateSideChainPanel()
{
    delete mSideChainPanel;
    const double s = cScreenScaling::GetScalingFactor();
    mSideChainPanel = new cImageWidget(this);
    mSideChainPanel->setObjectName(QStringLiteral("SideChainPanel"));
    mSideChainPanel->move(0, 0);
    mSideChainPanel->setFixedSize(int(std::lround(101 * s)), int(std::lround(46 * s)));

    QPixmap pixmap(mSideChainPanel->size());
    pixmap.fill(kPanelBackground);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(pixmap.width() / 2.0, 0, pixmap.width() / 2.0, pixmap.height());
        gradient.setColorAt(0, QColor(5, 78, 96, 205));
        gradient.setColorAt(1, QColor(74, 140, 201, 205));
        painter.setBrush(gradient);
        painter.setPen(kPanelBackground);
        painter.drawRoundedRect(QRectF(0.5 - s, 0.5 - s, pixmap.width() - 1 + 2 * s, pixmap.height() - 1 + 2 * s),
                                2 * s, 2 * s);
    }
    mSideChainPanel->SetPixmap(pixmap);

    mSelfKey = mBlock.Behaviour == SRBB_CHANNEL_LOCKED ? mBlock.Channel : sChannelStripKey();
    mSideChainSource = new cSideChainSelectQObject(this, BlockObjectName("SideChainSource").constData());

    const cProjectFontManager* fonts = cProjectFontManager::Instance();
    auto* label = new cTextDisplay(tr("SC Src"), fonts->Style(kSideChainLabelStyle), mSideChainPanel);
    label->setObjectName(QStringLiteral("SideChainSourceLabel"));
    label->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(0, 0, 50, 13)));
    mSourceText = new cTextDisplay(QString(), fonts->Style(kSideChainSourceStyle), mSideChainPanel);
    mSourceText->setObjectName(QStringLiteral("SideChainSourceText"));
    mSourceText->SetTextWrapMode(Qt::TextWordWrap);
    mSourceText->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(0, 13, 52, 30)));
    connect(mSideChainSource, &cSideChainSelectQObject::NetworkSelectedSource, this,
            &cEastSpecialBlock::SetTargetChannelStripKey, Qt::QueuedConnection);

    mSideChainGraph = new cParametricWidget(*this, mSideChainPanel);
    mSideChainGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(QRect(53, 4, 44, 38)));
    mSideChainGraph->Init(BlockObjectName("SideChainGraph").constData(), PEQ_MODE_SIDE_CHAIN);
    mSideChainGraph->setObjectName(QStringLiteral("SideChainGraph"));
    mSideChainGraph->HideAllGridLines(true);
    mSideChainGraph->setEnabled(false);
    mSideChainGraph->SetFillSeparateCurves(false);
}

void cEastSpecialBlock::ChannelLockedLinkGate1()
{
    cChannel* channel = LockedChannel();
    if (channel == nullptr)
        return;
    LinkMeterPoint(mSideChainMeterDriver, channel->GetPostGateSCMeterPoint());
    LinkMeterPoint(mGainReductionMeterDriver, channel->GetGateGRMeterPoint());
    if (channel->GetChannelType() != cChannel::CT_INPUT)
        return;
    const char* gate = channel->GetGateIntermediateName();
    LinkRows(gate, BlockObjectName("GateGraph").constData(), kLockedGate1);
    CreateAssignmentsUtility(gate, 0x1006, mGainReductionMeterDriver->GetObjectName().toLatin1().constData(), 0x1006,
                             false, 0, 1);
}

void cEastSpecialBlock::FollowSelLinkGate1()
{
    LinkMeter(mSideChainMeterDriver, 0x1CC8);
    LinkMeter(mGainReductionMeterDriver, 0x1CC7);
    const std::string selector = SurfaceObjectPath(kChannelSelector);
    LinkRows(selector.c_str(), BlockObjectName("GateGraph").constData(), kFollowGate1);
    CreateAssignmentsUtility(selector.c_str(), 0x1028,
                             mGainReductionMeterDriver->GetObjectName().toLatin1().constData(), 0x1006, false, 0, 1);
}

void cEastSpecialBlock::ChannelLockedLinkComp1()
{
    cChannel* channel = LockedChannel();
    if (channel == nullptr || !channel->HasComp())
        return;
    LinkMeterPoint(mSideChainMeterDriver, channel->GetPostCompSCMeterPoint());
    LinkMeterPoint(mGainReductionMeterDriver, channel->GetCompGRMeterPoint());
    LinkMeterPoint(mLeftOutputMeterDriver, channel->GetPostCompMeterPoint());
    if (channel->IsStereo())
        LinkMeterPoint(mRightOutputMeterDriver, channel->GetPostCompMeterPoint().GetRHSMeterPoint());
    mRightOutputMeter->setVisible(channel->IsStereo());
    if (channel->GetChannelType() != cChannel::CT_INPUT && channel->GetChannelType() != cChannel::CT_MIX)
        return;
    const char* compressor = channel->GetCompIntermediateName();
    LinkRows(compressor, BlockObjectName("CompressorGraph").constData(), kLockedComp1);
    CreateAssignmentsUtility(compressor, 0x1007, mGainReductionMeterDriver->GetObjectName().toLatin1().constData(),
                             0x1006, false, 0, 1);
}

void cEastSpecialBlock::FollowSelLinkComp1()
{
    LinkMeter(mSideChainMeterDriver, 0x1CCA);
    LinkMeter(mGainReductionMeterDriver, 0x1CC9);
    LinkMeter(mLeftOutputMeterDriver, 0x1CCB);
    LinkMeter(mRightOutputMeterDriver, 0x1CCC);
    const std::string selector = SurfaceObjectPath(kChannelSelector);
    LinkRows(selector.c_str(), BlockObjectName("CompressorGraph").constData(), kFollowComp1);
    CreateAssignmentsUtility(selector.c_str(), 0x1055,
                             mGainReductionMeterDriver->GetObjectName().toLatin1().constData(), 0x1006, false, 0, 1);
}

void cEastSpecialBlock::ChannelLockedLinkGate2()
{
    cChannel* channel = LockedChannel();
    if (channel == nullptr || channel->GetChannelType() != cChannel::CT_INPUT)
        return;
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectGateWidget(mHistogram, nullptr, channel);
    mHistogramChannel = channel;
    const QByteArray filter = QString::asprintf("SCF Gate, Input Channel %02d - Intermediate",
                                                channel->GetChannelStripKey().mChannelStripTypeNumber + 1)
                                  .toLatin1();
    const std::string scf = RackObjectPath(filter.constData());
    LinkRows(scf.c_str(), BlockObjectName("SideChainGraph").constData(), kLockedGate2);
    const QByteArray select = QString::asprintf("SC Select Gate, Input Channel %02d - Intermediate",
                                                channel->GetChannelStripKey().mChannelStripTypeNumber + 1)
                                  .toLatin1();
    CreateAssignmentsUtility(RackObjectPath(select.constData()).c_str(), 0x1000, mSideChainSource->GetName(), 0x1000,
                             false, 0, 1);
}

void cEastSpecialBlock::FollowSelLinkGate2()
{
    LinkRows(SurfaceObjectPath(kChannelSelector).c_str(), BlockObjectName("SideChainGraph").constData(), kFollowGate2);
    mSideChainSource->LinkToChannelSelector(false);
}

void cEastSpecialBlock::ChannelLockedLinkComp2()
{
    cChannel* channel = LockedChannel();
    if (channel == nullptr || !channel->HasComp())
        return;
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectCompWidget(mHistogram, nullptr, channel);
    mHistogramChannel = channel;
    const bool input = channel->GetChannelType() == cChannel::CT_INPUT;
    if (!input && channel->GetChannelType() != cChannel::CT_MIX)
        return;
    LinkRows(channel->GetCompIntermediateName(), BlockObjectName("SideChainGraph").constData(), kLockedComp2);
    const QByteArray select =
        QString::asprintf(input ? "SC Select Compressor, Input Channel %02d - Intermediate"
                                : "SC Select Compressor, Mix Channel %02d - Intermediate",
                          (input ? channel->GetChannelStripKey().mChannelStripTypeNumber : channel->GetMixNumber()) + 1)
            .toLatin1();
    CreateAssignmentsUtility(RackObjectPath(select.constData()).c_str(), 0x1000, mSideChainSource->GetName(), 0x1000,
                             false, 0, 1);
}

void cEastSpecialBlock::FollowSelLinkComp2()
{
    LinkRows(SurfaceObjectPath(kChannelSelector).c_str(), BlockObjectName("SideChainGraph").constData(), kFollowComp2);
    mSideChainSource->LinkToChannelSelector(true);
}

void cEastSpecialBlock::SetSelectedChannel(cChannel* channel)
{
    if (mBlock.Behaviour != SRBB_FOLLOW_SEL || channel == nullptr)
        return;
    if (mRightOutputMeter != nullptr)
        mRightOutputMeter->setVisible(channel->IsStereo());
    cHistogramManager* histograms = cHistogramManager::Instance();
    if (mHistogram != nullptr && histograms != nullptr) {
        if (mBlock.BlockType == SRBT_COMP_PART2 && channel->HasComp()) {
            histograms->ConnectCompWidget(mHistogram, mHistogramChannel, channel);
            mHistogramChannel = channel;
        } else if (mBlock.BlockType == SRBT_GATE_PART2 && channel->HasGate()) {
            histograms->ConnectGateWidget(mHistogram, mHistogramChannel, channel);
            mHistogramChannel = channel;
        }
    }
    if (mSideChainPanel != nullptr) {
        mSelfKey = channel->GetChannelStripKey();
        NotifySourceText();
    }
}

void cEastSpecialBlock::SetTargetChannelStripKey(sChannelStripKey key)
{
    mSourceKey = key;
    NotifySourceText();
}

QString cEastSpecialBlock::GetSourceText() const
{
    return mSourceText != nullptr ? mSourceText->GetText() : QString();
}

void cEastSpecialBlock::NotifySourceText()
{
    if (mSourceText == nullptr)
        return;
    disconnect(mSourceNameConnection);
    mSourceNameConnection = QMetaObject::Connection();
    QString text;
    const eChannelStripType type = mSourceKey.mChannelStripType;
    if (mSourceKey == mSelfKey) {
        text = tr("Self Keyed");
    } else if (cChannel* source = ChannelOf(mSourceKey)) {
        bool named = true;
        switch (type) {
        case CST_MONO_GROUP:
        case CST_STEREO_GROUP:
        case CST_MONO_AUX:
        case CST_STEREO_AUX:
        case CST_MONO_FX_SEND:
        case CST_STEREO_FX_SEND:
        case CST_MONO_MATRIX:
        case CST_STEREO_MATRIX:
            text = QStringLiteral("%1 - %2").arg(source->GetName(), EastChannelTypeShortName(type));
            break;
        case CST_INPUT:
            text = source->IsStereo()
                       ? QStringLiteral("%1 - %2 %3")
                             .arg(source->GetName(), EastStereoPrefix(),
                                  EastChannelTypeShortName(type))
                       : QStringLiteral("%1 - %2").arg(source->GetName(),
                                                       EastChannelTypeShortName(type));
            break;
        case CST_MAIN:
            text = QStringLiteral("%1 - %2").arg(
                source->GetName(), EastMainDescription(mSourceKey.mChannelStripTypeNumber));
            break;
        default:
            named = false;
            text = QStringLiteral("Unhandled: %1, %2").arg(int(type)).arg(mSourceKey.mChannelStripTypeNumber);
            break;
        }
        if (named)
            mSourceNameConnection =
                connect(source, &cChannel::ChannelNameChanged, this, &cEastSpecialBlock::NotifySourceText);
    } else {
        text = QStringLiteral("Unknown: %1, %2").arg(int(type)).arg(mSourceKey.mChannelStripTypeNumber);
    }
    mSourceText->SetText(text);
}

void cEastSpecialBlock::CompressorStateChanged(int compressType, bool in)
{
    if (compressType < 0 || compressType > 8) {
        DebugErrTrace(TRACE_HERE, "Unhandled CompressType: %d", compressType);
        return;
    }
    const bool limiter = compressType == 6;
    const bool graph = compressType == 0 || compressType == 1 || compressType == 5;
    if (mSideChainMeter != nullptr)
        mSideChainMeter->setVisible(!limiter);
    if (mCompGraph != nullptr)
        mCompGraph->setVisible(graph);
    if (mSideChainPanel != nullptr)
        mSideChainPanel->setVisible(!limiter);
    if (mLogoImage == nullptr)
        return;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cCompImages* images = holder != nullptr ? holder->GetCompImages() : nullptr;
    if (images == nullptr)
        return;
    QImage logo;
    switch (compressType) {
    case 0:
        logo = in ? images->GetGraph65LogoPeakOn() : images->GetGraph65LogoPeakOff();
        break;
    case 1:
        logo = in ? images->GetGraph65LogoRMSOn() : images->GetGraph65LogoRMSOff();
        break;
    case 5:
        logo = in ? images->GetGraph65LogoDuckerOn() : images->GetGraph65LogoDuckerOff();
        break;
    case 2:
    case 8:
        logo = in ? images->GetGraph65LogoGlintOn() : images->GetGraph65LogoGlintOff();
        break;
    case 3:
        logo = in ? images->GetGraph65LogoFerrinOn() : images->GetGraph65LogoFerrinOff();
        break;
    case 4:
        logo = in ? images->GetGraph65LogoFerrinVUOn() : images->GetGraph65LogoFerrinVUOff();
        break;
    case 7:
        logo = in ? images->GetGraph65LogoPedaloOn() : images->GetGraph65LogoPedaloOff();
        break;
    default:
        logo = in ? images->GetGraph65LogoBriskOn() : images->GetGraph65LogoBriskOff();
        break;
    }
    mLogoImage->SetImage(logo, cImageWidget::SCALE_MODE_STRETCH);
    mLogoImage->show();
}

void cEastSpecialBlock::GateTypeChanged(int gateType)
{
    if (gateType < 0 || gateType > 1) {
        DebugErrTrace(TRACE_HERE, "Unhandled GateType: %d", gateType);
        return;
    }
    if (mGateGraph != nullptr)
        mGateGraph->show();
}

void cEastSpecialBlock::paintEvent(QPaintEvent*) {}

#include "moc_EastSpecialBlock.cpp"
