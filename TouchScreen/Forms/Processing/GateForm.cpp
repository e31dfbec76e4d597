#include "TouchScreen/Forms/Processing/GateForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/ImageManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GateTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QColor>
#include <QCoreApplication>

#include <string>
#include <vector>

using namespace ProcessingTabWidgets;

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
// "Dynamics": only inputs have a gate.
constexpr int kGatePermission = 13;

// The selector's gate of the selected input.
enum eSelectorParameter : UWORD
{
    SEL_HPF_FREQUENCY = 0x101B,
    SEL_LPF_FREQUENCY = 0x101C,
    SEL_HPF_TYPE = 0x101D,
    SEL_LPF_TYPE = 0x101E,
    SEL_GATE_TYPE = 0x101F,
    SEL_ATTACK = 0x1020,
    SEL_RELEASE = 0x1021,
    SEL_THRESHOLD = 0x1022,
    SEL_DEPTH = 0x1023,
    SEL_HOLD = 0x1024,
    SEL_FILTER_IN = 0x1025,
    SEL_BAND_PASS_ON = 0x1026,
    SEL_BAND_PASS_FREQUENCY = 0x1027,
    SEL_GATE_IN = 0x1028,
};

// The metering repeater's points of the selected input's gate.
constexpr UWORD kGainReductionPoint = 0x1CC7;
constexpr UWORD kSideChainLevelPoint = 0x1CC8;

constexpr int kGateTypeGate = 0;
constexpr int kGateTypeDucker = 1;

constexpr const char* kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

constexpr sChannelPermission kPermissions[] = {{CST_INPUT, kGatePermission}};

// An 80 x 40 value box under its label.
cLabeledComponent* LabelledField(QWidget* panel, const char* name, const QString& label, int x, int y,
                                 QFlags<cControlData::ControlFlags> flags, cValueWidget*& field)
{
    auto* component = new cLabeledComponent(panel);
    component->setObjectName(QString::fromLatin1(name));
    component->setGeometry(x, y, 82, 62);
    field = new cValueWidget(flags, component);
    field->setObjectName(QString::fromLatin1(name) + QStringLiteral("Field"));
    field->setFixedSize(80, 40);
    field->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    Labelled(component, name, label, field);
    return component;
}

} // namespace

cGateForm::cGateForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
{
    mHelpTag = QStringLiteral("Gate");
    setObjectName(QStringLiteral("GateForm"));
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));

    CreateUI();
    CreateSideChainGraphPanel();
    CreateGateGraphPanel();
    CreatePermissionsBlocks(kPermissions, eBlockedControls::KEEP);
    CreateStaticAssignments();
    FollowSelectedChannel();
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateForm::GateTypeChanged);
    mCurrentGateType = mTypeWatcher->gateType();
    SetToGateType();
}

cGateForm::~cGateForm()
{
    // The links go before the widgets their drivers serve.
    ReleaseBindings();
}

void cGateForm::CreateUI()
{
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mSideChainPanel = Panel(this, "SideChainFilterPanel", 10, 10, 280, 385, kPanelStyle);
    mGatePanel = Panel(this, "GatePanel", 296, 10, 484, 385, kPanelStyle);
    mBottomPanel = Panel(this, "BottomPanel", 10, 401, 770, 149, kPanelStyle);

    // Side-chain filter panel.
    mSideChain = BuildSideChainPanel(*this, mSideChainPanel,
                                     {"Gate Side Chain HPF Type Switch", "Gate Side Chain LPF Type Switch",
                                      "Gate Sidechain Select Popup", "SCInOutLabeledComponent",
                                      tr("Side Chain Source"), false});

    const QByteArray watcher = ProcessingName(GetTouchScreenType(), "%s Gate Type Watcher");
    mTypeWatcher = new cGateTypeWatcher(watcher.constData(), this);

    // Gate panel, in the gate layout.
    mDuckerLogo = new cImageWidget(mGatePanel);
    mDuckerLogo->setGeometry(30, 20, 200, 40);
    if (const cImageManager* images = cImageManager::Instance())
        mDuckerLogo->SetImage(images->mGateDuckerLogo, cImageWidget::SCALE_MODE_STRETCH);
    mDuckerLogo->hide();
    mThresholdComponent = LabelledField(mGatePanel, "GateThresholdLabeledComponent", Common("Threshold"), 380, 207,
                                        flags, mThreshold);
    mDepthComponent = LabelledField(mGatePanel, "GateDepthLabeledComponent", tr("Depth"), 380, 300, flags, mDepth);
    mGainReductionMeter = new cMeterWidget(mGatePanel);
    mGainReductionMeter->setObjectName(QStringLiteral("GainReductionMeter"));
    mGainReductionMeter->setGeometry(320, 110, 16, 260);
    mSideChainMeter = new cMeterWidget(mGatePanel);
    mSideChainMeter->setObjectName(QStringLiteral("SideChainOutputMeter"));
    mSideChainMeter->setGeometry(30, 110, 16, 260);
    mAttackComponent =
        LabelledField(mGatePanel, "GateAttackLabeledComponent", Common("Attack"), 33, 20, flags, mAttack);
    mHoldComponent = LabelledField(mGatePanel, "GateHoldLabeledComponent", tr("Hold"), 143, 20, flags, mHold);
    mReleaseComponent =
        LabelledField(mGatePanel, "GateReleaseLabeledComponent", Common("Release"), 253, 20, flags, mRelease);
    mGateGraph = new cGateGraphWidget(mGatePanel);
    mGateGraph->setObjectName(QStringLiteral("GateGraph"));
    mGateGraph->setGeometry(53, 110, 260, 260);

    // Bottom panel.
    mHistogram = new cHistogramWidget(mBottomPanel);
    mHistogram->setObjectName(QStringLiteral("HistogramMeter"));
    mHistogram->setGeometry(320, 30, 305, 60);
    mHistogram->Init(-6400, 0, 500);
    mInOutComponent = new cLabeledComponent(mBottomPanel);
    mInOutComponent->setObjectName(QStringLiteral("GateInOutLabeledComponent"));
    mInOutComponent->setGeometry(670, 30, 70, 60);
    mInOutSwitch = InOutSwitch(mInOutComponent, "GateInOutSwitch", false);
    mInOutLabel = Labelled(mInOutComponent, "GateInOutLabeledComponent", Common("Gate"), mInOutSwitch);

    // Under the histogram, in the middle of the room left below it.
    const QRect histogram = mHistogram->geometry();
    mLibraryButton = new cSwitchWidget(mBottomPanel);
    mLibraryButton->setObjectName(QStringLiteral("Library Button"));
    SetSwitchStyleAndFonts(mLibraryButton, QStringLiteral("MOMENTARY_GREEN"));
    const QString library = QCoreApplication::translate("cUICommonTr", "Library", "Button label");
    mLibraryButton->SetLabelText(library, library);
    mLibraryButton->setGeometry(histogram.x() + histogram.width() / 2 - 55,
                                histogram.y() + histogram.height() + (119 - histogram.height() - histogram.y()) / 2,
                                110, 30);

    mGainReductionMeter->Init(-6400, 0, METER_STYLE_GR, nullptr, 4608);
    mGainReductionMeter->ShowScaleNumbers(true);
    mSideChainMeter->Init(-23040, 512, METER_STYLE_DEFAULT, nullptr, 4608);
    mGainReductionDriver =
        new cMeterWidgetDriverWrapper(mGainReductionMeter, ProcessingName(GetTouchScreenType(), "%s Gate GR Meter").constData());
    // The gain reduction follows its value at once.
    mGainReductionDriver->SetAttackAndDecayStep(32767, -32767);
    mSideChainMeterDriver = new cMeterWidgetDriverWrapper(
        mSideChainMeter, cControlData::ApplyPrefix(GetTouchScreenType(), "Gate Side Chain Output Meter").mName);
    // The drivers name their meters after their objects; the meters keep their own names.
    mGainReductionMeter->setObjectName(QStringLiteral("GainReductionMeter"));
    mSideChainMeter->setObjectName(QStringLiteral("SideChainOutputMeter"));

    const sProcessingFrame frames[] = {
        {mSideChainPanel, GATE_SC_TARGET, "CPRSideChainHighlightWidget", cUIListenManager::MONITOR_GATE_SC_FILTER},
        {mGatePanel, GATE_TARGET, "CPRGateHighlightWidget", cUIListenManager::MONITOR_GATE},
    };
    CreateFrames(frames);

    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_GATE);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, &cLibraryForm::Open);
}

void cGateForm::CreateGateGraphPanel()
{
    const QByteArray name = ProcessingName(GetTouchScreenType(), "%s Gate Graph Widget");
    mGateGraph->Graph()->Init(name.constData());
    connect(mGateGraph, &cGateGraphWidget::DragPointSelected, this, &cGateForm::GraphDragPointSelected);
    for (cValueWidget* field : {mThreshold, mDepth})
        connect(field, &cUserControl::ConnectionChanged, this, &cGateForm::GraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestGraphDragPointSelection, mGateGraph,
            &cGateGraphWidget::ExternalSetCurrentDragpoint);
}

void cGateForm::CreateStaticAssignments()
{
    const std::string selectorPath = SurfaceObjectPath(kSelector);
    mTypeWatcher->Link(selectorPath.c_str(), SEL_GATE_TYPE, 0, 1);

    const QByteArray gateGraph = ProcessingName(GetTouchScreenType(), "%s Gate Graph Widget");
    const QByteArray sideChainGraph = ProcessingName(GetTouchScreenType(), "%s Gate SCF Graph");
    const QByteArray meter = mGainReductionDriver->GetObjectName().toLatin1();
    const QByteArray hpfType = SlopeSwitchObjectName(mSideChain.mHPFTypeDriver);
    const QByteArray lpfType = SlopeSwitchObjectName(mSideChain.mLPFTypeDriver);

    std::vector<sBindingRow> rows = {
        sBindingRow::Switch(mInOutSwitch, "Gate In Out Switch", SEL_GATE_IN).Fixed(),
        sBindingRow::Switch(mSideChain.mFilterInSwitch, "Gate Side Chain In Out Switch", SEL_FILTER_IN).Fixed(),
        // 50 us .. 300 ms, 10 ms .. 1 s, 10 ms .. 5 s.
        sBindingRow::Value(mAttack, "Gate Attack Edit Box", SEL_ATTACK)
            .Format(&FORMAT_TIME_SEC).Range(10123, 32633).Fixed(),
        sBindingRow::Value(mRelease, "Gate Release Edit Box", SEL_RELEASE)
            .Format(&FORMAT_TIME_SEC).Range(23832, 35747).Fixed(),
        sBindingRow::Value(mHold, "Gate Hold Edit Box", SEL_HOLD).Format(&FORMAT_TIME_SEC).Range(23832, 39912).Fixed(),
        // -72 .. +12 dB and 0 .. 60 dB.
        sBindingRow::Value(mThreshold, "Gate Threshold Gain Edit Box", SEL_THRESHOLD)
            .Format(&FORMAT_GAIN_DB_1DP).Range(0x3800, 0x8C00).Fixed(),
        sBindingRow::Value(mDepth, "Gate Gain Edit Box", SEL_DEPTH)
            .Format(&FORMAT_GAIN_DB_1DP).Range(0x8000, 0xBC00).Fixed(),
        // 120 Hz .. 20 kHz and 20 Hz .. 5 kHz.
        sBindingRow::Value(mSideChain.mLPF, "Gate Side Chain LPF TFT Edit Box", SEL_LPF_FREQUENCY)
            .Format(&FORMAT_FREQ_HZ).Range(22611, 56622).Fixed(),
        sBindingRow::Value(mSideChain.mHPF, "Gate Side Chain HPF TFT Edit Box", SEL_HPF_FREQUENCY)
            .Format(&FORMAT_FREQ_HZ).Range(10699, 47406).Fixed(),
        sBindingRow::Object(hpfType.constData(), PARAMETER_BASE, SEL_HPF_TYPE).Fixed(),
        sBindingRow::Object(lpfType.constData(), PARAMETER_BASE, SEL_LPF_TYPE).Fixed(),
    };

    const struct
    {
        UWORD mSource;
        const QByteArray& mObject;
        UWORD mDestination;
        bool mBoth;
    } graphs[] = {
        {SEL_GATE_TYPE, gateGraph, 0x1003, true},
        {SEL_GATE_IN, gateGraph, 0x1000, true},
        {SEL_DEPTH, gateGraph, 0x1001, true},
        {SEL_THRESHOLD, gateGraph, 0x1002, true},
    };
    for (const auto& g : graphs)
        rows.push_back(sBindingRow::Object(g.mObject.constData(), g.mDestination, g.mSource)
                           .Direction(g.mBoth ? eLinkDirection::BOTH : eLinkDirection::FROM)
                           .Fixed());
    AppendSideChainGraphRows(rows, sideChainGraph,
                             {SEL_FILTER_IN, SEL_BAND_PASS_ON, SEL_BAND_PASS_FREQUENCY, SEL_HPF_FREQUENCY,
                              SEL_LPF_FREQUENCY, SEL_HPF_TYPE, SEL_LPF_TYPE});
    // The meter dims while the gate is out.
    rows.push_back(sBindingRow::Object(meter.constData(), 0x1006, SEL_GATE_IN).Direction(eLinkDirection::FROM).Fixed());

    MakeBindings("Gate", kSelector);
    BindRows(rows.data(), int(rows.size()));

    mSideChainMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kSideChainLevelPoint, 0);
    mGainReductionDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kGainReductionPoint, 0);
}

bool cGateForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr && channel->HasGate();
}

void cGateForm::ChannelChanged(cChannel* previous)
{
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectGateWidget(mHistogram, previous, GetChannel());
    mSideChain.mPopup->SetChannel(GetChannel());
}

void cGateForm::AboutToShowForm()
{
    cFormBase::AboutToShowForm();
    ApplyTypeIfShown();
}

void cGateForm::GateTypeChanged()
{
    ApplyTypeIfShown();
}

void cGateForm::ApplyTypeIfShown()
{
    // A type that arrives while the tab is hidden is laid out when it shows next.
    if (!IsShowing())
        return;
    const int type = mTypeWatcher->gateType();
    if (type == mCurrentGateType)
        return;
    mCurrentGateType = type;
    SetToGateType();
}

void cGateForm::SetToGateType()
{
    struct sLayout
    {
        bool mLogo;
        QPoint mThreshold, mDepth, mAttack, mHold, mRelease;
        QRect mGainReduction, mSideChain, mGraph;
        const char* mLabel;
    };
    static const sLayout layouts[2] = {
        {false, {380, 207}, {380, 300}, {33, 20}, {143, 20}, {253, 20}, {320, 110, 16, 260}, {30, 110, 16, 260},
         {53, 110, 260, 260}, "Gate"},
        {true, {60, 315}, {180, 315}, {350, 70}, {350, 160}, {350, 250}, {280, 85, 16, 220}, {30, 85, 16, 220},
         {53, 85, 220, 220}, "Ducker"},
    };
    if (mCurrentGateType != kGateTypeGate && mCurrentGateType != kGateTypeDucker) {
        DebugErrTrace(TRACE_HERE, "Unhandled eGateType %d", mCurrentGateType);
        return;
    }
    const sLayout& layout = layouts[mCurrentGateType];
    auto moveTo = [](QWidget* widget, QPoint base) { MoveScaled(widget, base.x(), base.y()); };
    mDuckerLogo->setVisible(layout.mLogo);
    moveTo(mThresholdComponent, layout.mThreshold);
    moveTo(mDepthComponent, layout.mDepth);
    moveTo(mAttackComponent, layout.mAttack);
    moveTo(mHoldComponent, layout.mHold);
    moveTo(mReleaseComponent, layout.mRelease);
    mGainReductionMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mGainReduction));
    mSideChainMeter->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mSideChain));
    mGateGraph->setGeometry(cQRVScreenScaling::GetScaledGeometry(layout.mGraph));
    mInOutLabel->SetText(Common(layout.mLabel));
}

void cGateForm::GraphDragPointSelected(cGateGraph::eGateDragPoint dragPoint)
{
    if (dragPoint == cGateGraph::DRAG_POINT_DEPTH)
        mDepth->PublicRequestConnection();
    else if (dragPoint == cGateGraph::DRAG_POINT_THRESHOLD)
        mThreshold->PublicRequestConnection();
}

void cGateForm::GraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    if (sender() == mThreshold)
        Q_EMIT RequestGraphDragPointSelection(cGateGraph::DRAG_POINT_THRESHOLD);
    else if (sender() == mDepth)
        Q_EMIT RequestGraphDragPointSelection(cGateGraph::DRAG_POINT_DEPTH);
}

void cGateForm::SideChainGraphBandSelected(SBYTE band)
{
    SelectSideChainBand(mSideChain, band);
}

void cGateForm::SideChainGraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    if (sender() == mSideChain.mHPF)
        Q_EMIT RequestSideChainGraphBandSelection(0);
    else if (sender() == mSideChain.mLPF)
        Q_EMIT RequestSideChainGraphBandSelection(1);
}

// A band taken on the graph gives its field the surface; a field given the surface selects its
// band on the graph.
void cGateForm::CreateSideChainGraphPanel()
{
    InitSideChainGraph(mSideChain, GetTouchScreenType(), "%s Gate SCF Graph");
    connect(mSideChain.mGraph, &cParametricWidget::PEQBandSelected, this, &cGateForm::SideChainGraphBandSelected);
    for (cValueWidget* field : {mSideChain.mHPF, mSideChain.mLPF})
        connect(field, &cUserControl::ConnectionChanged, this, &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestSideChainGraphBandSelection, mSideChain.mGraph,
            &cParametricWidget::ExternalSelectPEQBand);
}

#include "moc_GateForm.cpp"
