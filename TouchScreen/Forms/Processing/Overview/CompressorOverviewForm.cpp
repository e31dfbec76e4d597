#include "TouchScreen/Forms/Processing/Overview/CompressorOverviewForm.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

using namespace OverviewBlock;

namespace {

constexpr UWORD kCompressorIn = 0x1055;
constexpr UWORD kCompressorType = 0x1056;
constexpr UWORD kCompGainReductionPoint = 0x1CC9;
constexpr UWORD kCompOutputLeftPoint = 0x1CCB;
constexpr UWORD kCompOutputRightPoint = 0x1CCC;

// How each compressor model shows: its title, and the logo pair that stands in for the graph.
struct sModel
{
    const char* mTitle;
    QImage (cCompImages::*mOn)();
    QImage (cCompImages::*mOff)();
};

const sModel kModels[] = {
    {"Compressor Manual Peak", nullptr, nullptr},
    {"Compressor Manual RMS", nullptr, nullptr},
    {"Compressor Glint", &cCompImages::GetGraph130LogoGlintOn, &cCompImages::GetGraph130LogoGlintOff},
    {"Compressor Ferrin", nullptr, nullptr},
    {"Compressor Ferrin VU", nullptr, nullptr},
    {"Compressor Ducker", nullptr, nullptr},
    {"Compressor Brisk Limiter", &cCompImages::GetGraph130LogoBriskOn, &cCompImages::GetGraph130LogoBriskOff},
    {"Vigrom Compressor", &cCompImages::GetGraph130LogoPedaloOn, &cCompImages::GetGraph130LogoPedaloOff},
    // The Evenor model has no logo of its own.
    {"Compressor Evenor", &cCompImages::GetGraph130LogoGlintOn, &cCompImages::GetGraph130LogoGlintOff},
};
constexpr int kBriskLimiter = 6;

// A type from a live unit outside the table names no model: the plain title and the graph.
const sModel* Model(int type)
{
    return type >= 0 && type < int(std::size(kModels)) ? &kModels[type] : nullptr;
}

} // namespace

cCompressorOverviewForm::cCompressorOverviewForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CompressorOverviewForm"));
    setFixedSize(320, 267);
}

void cCompressorOverviewForm::Init(const QString& prefix)
{
    mPanel = TitledPanel(this, size(), Common("Compressor"));

    const QByteArray sideChainName = Name(prefix, "%s Comp SCF Graph");
    mSideChainGraph = new cParametricWidget(cControlData(), mPanel);
    mSideChainGraph->setGeometry(14, 99, 120, 100);
    mSideChainGraph->Init(sideChainName.constData(), PEQ_MODE_SIDE_CHAIN);
    mSideChainGraph->setObjectName(QStringLiteral("SCFGraph"));
    mSideChainGraph->SetUseAltFreqValues(true);
    mSideChainGraph->DimMinorGridLines(true);
    mSideChainGraph->setEnabled(false);
    mSideChainGraph->SetFillSeparateCurves(false);

    const QByteArray graphName = Name(prefix, "%s Comp Graph Widget");
    mGraph = new cCompressorGraphWidget(mPanel);
    mGraph->setGeometry(148, 84, 130, 130);
    mGraph->Init(graphName.constData());
    mGraph->setObjectName(QStringLiteral("CompressorGraph"));
    mGraph->setEnabled(false);

    mLogo = new cImageWidget(mPanel);
    mLogo->setObjectName(QStringLiteral("CompressorLogo"));
    mLogo->setGeometry(148, 84, 130, 130);
    mLogo->hide();

    mGainReductionMeter = new cMeterWidget(mPanel);
    mGainReductionMeter->setGeometry(281, 84, 11, 130);
    mGainReductionMeter->Init(-6400, 0, METER_STYLE_GR, nullptr, 4608);
    mGainReductionDriver =
        new cMeterWidgetDriverWrapper(mGainReductionMeter, Name(prefix, "%s Comp GR Meter").constData());
    mGainReductionDriver->SetAttackAndDecayStep(32767, -32767);
    mGainReductionMeter->setObjectName(QStringLiteral("GRMeter"));

    mOutputMeter = new cStereoReadyMeterContainer(mPanel);
    mOutputMeter->setGeometry(295, 84, 11, 130);
    mOutputMeter->Init(-23040, 332);
    mOutputMeterDriver = new cStereoReadyMeterDriverWrapper(mOutputMeter, Name(prefix, "%s Comp Out Meter").constData());
    mOutputMeter->setObjectName(QStringLiteral("OutputMeter"));

    mCopyPasteReset = CopyPasteResetFrame(mPanel, COMPRESSOR_TARGET, QRect(13, 82, 265, 133), PaletteHighlight(this));
    mSideChainListen = ListenFrame(mPanel, cUIListenManager::MONITOR_COMP_SC_FILTER, mSideChainGraph->geometry());
    mCompressorListen = ListenFrame(mPanel, cUIListenManager::MONITOR_COMP, mGraph->geometry());

    mTypeWatcher = new cCompressorTypeWatcher(Name(prefix, "%s Comp Type Watcher").constData(), this);
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorOverviewForm::CompressorTypeChanged, Qt::QueuedConnection);
    mInOutSwitch = new cSwitchWidget(mPanel);
    mInOutSwitch->setObjectName(QStringLiteral("CompInOutSwitch"));
    mInOutSwitch->hide();
    connect(mInOutSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorOverviewForm::SetGraphLogo,
            Qt::QueuedConnection);
    mInOutDriver = new cSwitchControlDriverWrapper(mInOutSwitch, Name(prefix, "%s Comp In Out Switch").constData());
    mInOutSwitch->setObjectName(QStringLiteral("CompInOutSwitch"));

    CompressorTypeChanged();

    const QByteArray selector = SelectorPath();
    const QByteArray meter = Name(prefix, "%s Comp GR Meter");
    const sSelectorLink links[] = {
        {0x104D, &sideChainName, 0x1005, false},
        {0x104E, &sideChainName, 0x1008, false},
        {0x104F, &sideChainName, 0x1009, false},
        {0x1047, &sideChainName, 0x100C, true},
        {0x1048, &sideChainName, 0x100D, true},
        {0x1049, &sideChainName, 0x1010, false},
        {0x104A, &sideChainName, 0x1011, false},
        {kCompressorType, &graphName, 0x1001, true},
        {kCompressorIn, &graphName, 0x1000, true},
        {0x1054, &graphName, 0x1002, true},
        {0x1050, &graphName, 0x1003, true},
        {0x1052, &graphName, 0x1004, true},
        {0x1051, &graphName, 0x1005, true},
        {0x105B, &graphName, 0x1006, true},
        {0x105D, &graphName, 0x1007, true},
        {0x1060, &graphName, 0x1008, true},
        {0x1061, &graphName, 0x1009, true},
        {0x1062, &graphName, 0x100A, true},
        // The meter dims while the compressor is out.
        {kCompressorIn, &meter, 0x1006, false},
    };
    LinkFromSelector(links);
    mTypeWatcher->Link(selector.constData(), kCompressorType, 0, 1);
    mInOutDriver->Link(selector.constData(), kCompressorIn, 0, 1);
    mGainReductionDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kCompGainReductionPoint, 0);
    mOutputMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kCompOutputLeftPoint, kCompOutputRightPoint, 0, true);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cCompressorOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
}

void cCompressorOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasComp())
        return;
    mChannel = channel;
    mOutputMeterDriver->SetStereo(channel->IsStereo());
}

void cCompressorOverviewForm::CompressorTypeChanged()
{
    const int type = mTypeWatcher->compressorType();
    const sModel* model = Model(type);
    SetPanelTitle(mPanel, Common(model != nullptr ? model->mTitle : "Compressor"));
    const bool logo = model != nullptr && model->mOn != nullptr;
    mGraph->setVisible(!logo);
    mLogo->setVisible(logo);
    const bool brisk = type == kBriskLimiter;
    mSideChainGraph->setVisible(!brisk);
    mSideChainListen->SetIgnoreVisibilityChanges(brisk);
    if (brisk)
        mSideChainListen->hide();
    SetGraphLogo();
}

void cCompressorOverviewForm::SetGraphLogo()
{
    const sModel* model = Model(mTypeWatcher->compressorType());
    cCompImages* images = cCompImages::Instance();
    if (model == nullptr || model->mOn == nullptr || images == nullptr)
        return;
    mLogo->SetImage((images->*(mInOutSwitch->GetIsOn() ? model->mOn : model->mOff))(), cImageWidget::SCALE_MODE_STRETCH);
}

#include "moc_CompressorOverviewForm.cpp"
