#include "TouchScreen/Forms/Processing/Overview/GateOverviewForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewBlock.h"

using namespace OverviewBlock;

namespace {

// Only inputs have a gate, and one overview shows them.
const QString kGatePrefix = QStringLiteral("Input Overview");
constexpr UWORD kGateType = 0x101F;
constexpr UWORD kGateIn = 0x1028;
constexpr UWORD kGateGainReductionPoint = 0x1CC7;

} // namespace

cGateOverviewForm::cGateOverviewForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GateOverviewForm"));
    setFixedSize(320, 267);
    mPanel = TitledPanel(this, size(), Common("Gate"));

    const QByteArray sideChainName = Name(kGatePrefix, "%s Gate SCF Graph");
    mSideChainGraph = new cParametricWidget(cControlData(), mPanel);
    mSideChainGraph->setGeometry(14, 99, 120, 100);
    mSideChainGraph->Init(sideChainName.constData(), PEQ_MODE_SIDE_CHAIN);
    mSideChainGraph->setObjectName(QStringLiteral("SCFGraph"));
    mSideChainGraph->SetUseAltFreqValues(true);
    mSideChainGraph->DimMinorGridLines(true);
    mSideChainGraph->setEnabled(false);
    mSideChainGraph->SetFillSeparateCurves(false);

    const QByteArray graphName = Name(kGatePrefix, "%s Gate Graph Widget");
    mGateGraph = new cGateGraphWidget(mPanel);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(148, 84, 130, 130);
    mGateGraph->Graph()->Init(graphName.constData());
    mGateGraph->setEnabled(false);

    const QByteArray meter = Name(kGatePrefix, "%s Gate GR Meter");
    mGainReductionMeter = new cMeterWidget(mPanel);
    mGainReductionMeter->setGeometry(281, 84, 11, 130);
    mGainReductionMeter->Init(-6400, 0, METER_STYLE_GR, nullptr, 4608);
    mGainReductionDriver = new cMeterWidgetDriverWrapper(mGainReductionMeter, meter.constData());
    mGainReductionDriver->SetAttackAndDecayStep(32767, -32767);
    mGainReductionMeter->setObjectName(QStringLiteral("GRMeter"));

    ListenFrame(mPanel, cUIListenManager::MONITOR_GATE_SC_FILTER, mSideChainGraph->geometry());
    ListenFrame(mPanel, cUIListenManager::MONITOR_GATE, mGateGraph->geometry());
    CopyPasteResetFrame(mPanel, GATE_SC_TARGET, mSideChainGraph->geometry(), PaletteHighlight(this));
    CopyPasteResetFrame(mPanel, GATE_TARGET, mGateGraph->geometry(), PaletteHighlight(this));

    mTypeWatcher = new cGateTypeWatcher(Name(kGatePrefix, "%s Gate Type Watcher").constData(), this);

    const QByteArray selector = SelectorPath();
    mTypeWatcher->Link(selector.constData(), kGateType, 0, 1);
    const sSelectorLink links[] = {
        {0x1025, &sideChainName, 0x1005, false},
        {0x1026, &sideChainName, 0x1008, false},
        {0x1027, &sideChainName, 0x1009, false},
        {0x101B, &sideChainName, 0x100C, true},
        {0x101C, &sideChainName, 0x100D, true},
        {0x101D, &sideChainName, 0x1010, false},
        {0x101E, &sideChainName, 0x1011, false},
        {kGateType, &graphName, 0x1003, true},
        {kGateIn, &graphName, 0x1000, true},
        {0x1023, &graphName, 0x1001, true},
        {0x1022, &graphName, 0x1002, true},
        // The meter dims while the gate is out.
        {kGateIn, &meter, 0x1006, false},
    };
    LinkFromSelector(links);
    mGainReductionDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kGateGainReductionPoint, 0);

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateOverviewForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateOverviewForm::GateTypeChanged,
            Qt::QueuedConnection);
    GateTypeChanged();
}

void cGateOverviewForm::ChangeChannel(cChannel* channel)
{
    if (channel != nullptr && channel->IsInput())
        mChannel = channel;
}

void cGateOverviewForm::GateTypeChanged()
{
    const int type = mTypeWatcher->gateType();
    if (type == 0)
        SetPanelTitle(mPanel, QStringLiteral("Gate"));
    else if (type == 1)
        SetPanelTitle(mPanel, QStringLiteral("Ducker"));
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Gate Type: %d", type);
}

#include "moc_GateOverviewForm.cpp"
