#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include "KVNet/Core/FaderLookup.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/Shows/LibraryKey.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/HistogramManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorGraphWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/CompressorTypeWatcher.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/HistogramWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/EQTypeSwitchDriverWrapper.h"
#include "TouchScreen/Forms/LibraryForm.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormParameters.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorRatioList.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorModelPanels.h"
#include "TouchScreen/Forms/Processing/SideChainSelectPopup.h"

#include <QColor>
#include <QCoreApplication>

#include <string>

using namespace CompressorFormWidgets;
using namespace CompressorFormParameters;

namespace {

constexpr const char* kPanelStyle = "GREY_BLUE_BACKGROUND_SILVER_BORDER";

// "Dynamics" for the channels whose compressor sits with their gate and EQ, "Compressor" for the
// mixes'.
constexpr int kDynamicsPermission = 13;
constexpr int kCompressorPermission = 20;

constexpr sChannelPermission kPermissions[] = {
    {CST_INPUT, kDynamicsPermission},        {CST_MONO_GROUP, kDynamicsPermission},
    {CST_STEREO_GROUP, kDynamicsPermission}, {CST_MONO_AUX, kCompressorPermission},
    {CST_STEREO_AUX, kCompressorPermission}, {CST_MAIN, kCompressorPermission},
    {CST_MONO_MATRIX, kCompressorPermission}, {CST_STEREO_MATRIX, kCompressorPermission},
};

const cFaderLookup& DryWetLaw()
{
    static const cFaderLookup law(FADER_LAW_0DB_POSITION);
    return law;
}

} // namespace

cCompressorForm::cCompressorForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
{
    mHelpTag = QStringLiteral("Compressor");
    setObjectName(QStringLiteral("CompressorForm"));
    setFixedSize(cQRVScreenScaling::Scaled(790), cQRVScreenScaling::Scaled(560));

    CreateUI();
    CreatePermissionsBlocks(kPermissions, eBlockedControls::RELEASE);
    CreateStaticAssignments();

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::InputConfigurationChanged, this,
                &cCompressorForm::InputConfigurationChanged);
        connect(holder, &cUIManagerHolder::MixerConfigurationChanged, this,
                &cCompressorForm::MixerConfigurationChanged);
    }
    FollowSelectedChannel();
    connect(mTypeWatcher, &cCompressorTypeWatcher::compressorTypeChanged, this,
            &cCompressorForm::CompressorTypeChanged);
    mCurrentType = mTypeWatcher->compressorType();
    SetToCompressorType();
    CompressorIn();
}

cCompressorForm::~cCompressorForm()
{
    // The links go before the widgets their drivers serve.
    ReleaseBindings();
}

QWidget* cCompressorForm::GetSideChainInPanel() const
{
    return mSideChainInPanel;
}

cValueWidget* cCompressorForm::GetField(int dragPoint) const
{
    switch (dragPoint) {
    case cCompressorGraphWidget::DRAG_POINT_DEPTH:
        return mDepth;
    case cCompressorGraphWidget::DRAG_POINT_THRESHOLD:
        return mThreshold;
    case cCompressorGraphWidget::DRAG_POINT_RATIO:
        return mRatio;
    case cCompressorGraphWidget::DRAG_POINT_MAKE_UP_GAIN:
        return mGain;
    default:
        return nullptr;
    }
}

void cCompressorForm::CreateUI()
{
    // Stacked in this order: the side-chain filter panel is drawn above the skinned panels.
    CreateClassicPanel();
    CreateParallelPathPanel();
    CreateInOutPanel();
    CreateModelBackgrounds();
    CreateSideChainPanel();
    CreateModelPanels();
    CreateGraphsAndMeters();
    // Hidden until the first layout shows it for the model.
    mSideChainPanel->hide();
    mSideChainPanelShown = false;

    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    CreateOverlays();
    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_COMP);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, &cLibraryForm::Open);
}

void cCompressorForm::CreateClassicPanel()
{
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mClassicPanel = Panel(this, "CompPanel", 296, 10, 484, 385, kPanelStyle);

    mSideChainMeter = new cMeterWidget(mClassicPanel);
    mSideChainMeter->setGeometry(30, 110, 16, 260);
    mGraph = new cCompressorGraphWidget(mClassicPanel);
    mGraph->setObjectName(QStringLiteral("CompGraph"));
    mGraph->setGeometry(53, 110, 260, 260);
    mGainReductionMeter = new cMeterWidget(mClassicPanel);
    mGainReductionMeter->setGeometry(320, 110, 16, 260);
    mOutputMeter = new cStereoReadyMeterContainer(mClassicPanel);
    mOutputMeter->setGeometry(338, 110, 16, 260);

    mKneeComponent = new cLabeledComponent(mClassicPanel);
    mKneeComponent->setGeometry(380, 20, 82, 60);
    mKneeSwitch = new cSwitchWidget(mKneeComponent);
    mKneeSwitch->setObjectName(QStringLiteral("CompKneeSwitch"));
    mKneeSwitch->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mKneeSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mKneeSwitch->SetLabelText(Common("Off"), Common("On"));
    Labelled(mKneeComponent, "CompKneeLEDSwitch", tr("Soft Knee"), mKneeSwitch);

    mRatioComponent = LabelledField(mClassicPanel, "CompRatioTextField", tr("Ratio"), QRect(380, 113, 82, 62), flags,
                                    mRatio);
    mRatio->SetTwinTextAlignment(cUIUtility::ALIGN_RIGHT, UBYTE(cQRVScreenScaling::Scaled(25)));
    mThresholdComponent = LabelledField(mClassicPanel, "CompThresholdTextField", Common("Threshold"),
                                        QRect(380, 207, 82, 62), flags, mThreshold);
    mGainComponent =
        LabelledField(mClassicPanel, "CompGainTextField", Common("Gain"), QRect(380, 300, 82, 62), flags, mGain);
    mDepthComponent =
        LabelledField(mClassicPanel, "CompDepthTextField", tr("Depth"), QRect(380, 300, 82, 62), flags, mDepth);

    // The time fields lie on the classic panel, over the attack/release panel of the manual models,
    // so that the ducker can move them out of it.
    mAttackReleasePanel = Panel(mClassicPanel, "mCompAttackReleaseComponentPanel", 20, 10, 347, 85, "DEFAULT");
    mPeakWatermark = new cImageWidget(mAttackReleasePanel);
    mPeakWatermark->setGeometry(17, 12, 85, 60);
    mRMSWatermark = new cImageWidget(mAttackReleasePanel);
    mRMSWatermark->setGeometry(17, 12, 85, 60);
    mAttackComponent = LabelledField(mClassicPanel, "CompAttackTextField", Common("Attack"), QRect(140, 10, 82, 62),
                                     flags, mAttack);
    mReleaseComponent = LabelledField(mClassicPanel, "CompReleaseTextField", Common("Release"),
                                      QRect(260, 10, 82, 62), flags, mRelease);
    mHoldComponent =
        LabelledField(mClassicPanel, "CompHoldTextField", tr("Hold"), QRect(18, 10, 82, 62), flags, mHold);
    mDuckerLogo = new cImageWidget(mClassicPanel);
    mDuckerLogo->setGeometry(30, 20, 200, 40);
}

void cCompressorForm::CreateParallelPathPanel()
{
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mParallelPanel = Panel(this, "CompParallelPathComponentPanel", 10, 401, 231, 149, kPanelStyle);

    auto* parallel = new cLabeledComponent(mParallelPanel);
    parallel->setGeometry(60, 10, 111, 55);
    mParallelSwitch = new cSwitchWidget(parallel);
    mParallelSwitch->setObjectName(QStringLiteral("CompParallelSwitch"));
    mParallelSwitch->setFixedSize(111, 30);
    SetSwitchStyleAndFonts(mParallelSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mParallelSwitch->SetLabelText(Common("Off"), Common("On"));
    Labelled(parallel, "ParallelSwitch", tr("Parallel Path"), mParallelSwitch);

    const QSize field(68, 40);
    mDryComponent =
        LabelledField(mParallelPanel, "ParallelDryTextField", tr("Dry"), QRect(40, 70, 70, 65), flags, mDry, field);
    mWetComponent =
        LabelledField(mParallelPanel, "ParallelWetTextField", tr("Wet"), QRect(120, 70, 71, 65), flags, mWet, field);
    mDisabledDryComponent = LabelledField(mParallelPanel, "ParallelDryDisabledTextField", tr("Dry"),
                                          QRect(40, 70, 70, 65), flags, mDisabledDry, field, GeneralLabelFont());
    mDisabledWetComponent = LabelledField(mParallelPanel, "ParallelWetDisabledTextField", tr("Wet"),
                                          QRect(120, 70, 71, 65), flags, mDisabledWet, field, GeneralLabelFont());
    // The fields of the path switched off show the law's off and 0 dB, and take no touch.
    const struct
    {
        cValueWidget* mField;
        UBYTE mPosition;
    } disabled[] = {{mDisabledDry, 0}, {mDisabledWet, FADER_LAW_0DB_POSITION}};
    for (const auto& d : disabled) {
        auto* shown = new cKVCCValueInterpreterQObject(GetFaderLawTable()[d.mPosition], &FORMAT_GAIN_DB_1DP, d.mField);
        d.mField->ConnectToValueInterpreter(shown);
        shown->Broadcast();
        d.mField->UpdateToPos(float(d.mPosition) / float(FADER_LAW_0DB_POSITION));
        d.mField->SetMouseControlSuspended(true);
    }
}

void cCompressorForm::CreateInOutPanel()
{
    mInOutPanel = Panel(this, "InOutComponentPanel", 247, 401, 533, 149, kPanelStyle);
    mHistogram = new cHistogramWidget(mInOutPanel);
    mHistogram->setObjectName(QStringLiteral("HistogramMeter"));
    mHistogram->setGeometry(83, 30, 305, 60);

    auto* inOut = new cLabeledComponent(mInOutPanel);
    inOut->setGeometry(433, 30, 70, 60);
    mInOutSwitch = InOutSwitch(inOut, "InOutLEDSwitch", false);
    mInOutLabel = Labelled(inOut, "InOutLEDSwitch", Common("Comp"), mInOutSwitch);
    inOut->setObjectName(QStringLiteral("InOutLEDSwitch"));

    mSideChainInPanel = new cSwitchableColouredPanel(mInOutPanel, QColor(255, 255, 0), QColor(180, 180, 180));
    mSideChainInPanel->setObjectName(QStringLiteral("CompSCFInPanel"));
    mSideChainInPanel->setGeometry(12, 45, 59, 34);
    mSCFSwitch = new cSwitchWidget(mSideChainInPanel);
    mSCFSwitch->setObjectName(QStringLiteral("CompSCFSwitch"));
    mSCFSwitch->setGeometry(2, 2, 55, 30);
    SetSwitchStyleAndFonts(mSCFSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    const QString scf = QCoreApplication::translate("cCompressorForm", "SCF", "Side Chain Filter");
    mSCFSwitch->SetLabelText(scf, scf);
    // A press turns the latching switch before it reports the press, so the handler reads the
    // new state.
    connect(mSCFSwitch, &cSwitchWidget::Pressed, this, &cCompressorForm::SCFButtonPressed);

    mLibraryButton = new cSwitchWidget(mInOutPanel);
    mLibraryButton->setObjectName(QStringLiteral("Library Button"));
    SetSwitchStyleAndFonts(mLibraryButton, QStringLiteral("MOMENTARY_GREEN"));
    const QString library = QCoreApplication::translate("cUICommonTr", "Library", "Button label");
    mLibraryButton->SetLabelText(library, library);
    const QRect histogram = mHistogram->geometry();
    mLibraryButton->setGeometry(histogram.x() + histogram.width() / 2 - 55,
                                histogram.y() + (118 - (histogram.height() - 1) - histogram.y()) / 2 +
                                    histogram.height(),
                                110, 30);
}

void cCompressorForm::CreateModelBackgrounds()
{
    mSkinnedBackground = new cImageWidget(this);
    mSkinnedBackground->move(5, 5);
}

void cCompressorForm::CreateSideChainPanel()
{
    mSideChainPanel = Panel(this, "SideChainFilterPanel", 10, 10, 280, 385, kPanelStyle);

    mSideChain = BuildSideChainPanel(*this, mSideChainPanel,
                                     {"Comp Side Chain HPF Type Switch", "Comp Side Chain LPF Type Switch",
                                      "Compressor Sidechain Select Popup", "SCInOutLEDSwitch",
                                      tr("Side Chain Source"), true});
    InitSideChainGraph(mSideChain, GetTouchScreenType(), "%s Comp SCF Graph");
    // A band taken on the graph gives its field the surface; a field given the surface selects
    // its band on the graph.
    connect(mSideChain.mGraph, &cParametricWidget::PEQBandSelected, this, &cCompressorForm::SideChainGraphBandSelected);
    for (cValueWidget* field : {mSideChain.mHPF, mSideChain.mLPF})
        connect(field, &cUserControl::ConnectionChanged, this,
                &cCompressorForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cCompressorForm::RequestSideChainGraphBandSelection, mSideChain.mGraph,
            &cParametricWidget::ExternalSelectPEQBand);

    const QByteArray watcher = ProcessingName(GetTouchScreenType(), "%s Comp Type Watcher");
    mTypeWatcher = new cCompressorTypeWatcher(watcher.constData(), this);
}

void cCompressorForm::CreateGraphsAndMeters()
{
    const eTouchScreenType screen = GetTouchScreenType();
    const QByteArray graph = ProcessingName(screen, "%s Comp Graph Widget");
    mGraph->Init(graph.constData());
    // Named after its driver by Init; the graph keeps its own name.
    mGraph->setObjectName(QStringLiteral("CompGraph"));
    connect(mGraph, &cCompressorGraphWidget::DragPointSelected, this, &cCompressorForm::GraphDragPointSelected);
    connect(this, &cCompressorForm::RequestGraphDragPointSelection, mGraph,
            &cCompressorGraphWidget::ExternalSetCurrentDragpoint);
    for (const GraphFieldLinks::sField& field : GraphFields())
        if (field.mField != nullptr)
            connect(field.mField, &cUserControl::ConnectionChanged, this,
                    &cCompressorForm::GraphRepresentedTextFieldSelected);

    mSideChainMeter->Init(-23040, 512, METER_STYLE_DEFAULT, nullptr, 4608);
    mSideChainMeterDriver = new cMeterWidgetDriverWrapper(
        mSideChainMeter, cControlData::ApplyPrefix(screen, "Comp Side Chain Output Meter").mName);
    mOutputMeter->Init(-23040, 512);
    mOutputMeter->ShowScaleNumbers(true);
    mOutputMeterDriver =
        new cStereoReadyMeterDriverWrapper(mOutputMeter, ProcessingName(screen, "%s Comp Out Meter").constData());
    mGainReductionMeter->Init(-6400, 0, METER_STYLE_GR, nullptr, 4608);
    mGainReductionMeter->ShowScaleNumbers(true);
    mGainReductionDriver =
        new cMeterWidgetDriverWrapper(mGainReductionMeter, ProcessingName(screen, "%s Comp GR Meter").constData());
    // The gain reduction follows its value at once.
    mGainReductionDriver->SetAttackAndDecayStep(32767, -32767);
    mHistogram->Init(-6400, 0, 500);
    // The drivers name their meters after their objects; the meters keep their own names.
    mSideChainMeter->setObjectName(QStringLiteral("SideChainOutputMeter"));
    mOutputMeter->setObjectName(QStringLiteral("CompressorOutputMeter"));
    mGainReductionMeter->setObjectName(QStringLiteral("GainReductionMeter"));
}

void cCompressorForm::CreateOverlays()
{
    // The Vigrom panel has no listen frame.
    const sProcessingFrame frames[] = {
        {this, COMPRESSOR_TARGET, "CPRCompHighlightWidget", cUIListenManager::MONITOR_OFF, 15},
        {mSideChainPanel, NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP_SC_FILTER},
        {GetModelPanel(MODEL_MANUAL_PEAK), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
        {GetModelPanel(MODEL_FERRIN), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
        {GetModelPanel(MODEL_FERRIN_VU), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
        {GetModelPanel(MODEL_GLINT), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
        {GetModelPanel(MODEL_BRISK_LIMITER), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
        {GetModelPanel(MODEL_EVENOR), NO_TARGET, nullptr, cUIListenManager::MONITOR_COMP},
    };
    CreateFrames(frames);
}

void cCompressorForm::CreateStaticAssignments()
{
    const std::string selectorPath = SurfaceObjectPath(kSelector);
    mTypeWatcher->Link(selectorPath.c_str(), SEL_TYPE, 0, 1);

    std::vector<sBindingRow> rows = {
        sBindingRow::Value(mSideChain.mHPF, "Comp Side Chain HPF TFT Edit Box", SEL_HPF_FREQUENCY)
            .Format(&FORMAT_FREQ_HZ).Range(10699, 47406).Fixed(),
        sBindingRow::Value(mSideChain.mLPF, "Comp Side Chain LPF TFT Edit Box", SEL_LPF_FREQUENCY)
            .Format(&FORMAT_FREQ_HZ).Range(22611, 56622).Fixed(),
    };
    const QByteArray hpfType = SlopeSwitchObjectName(mSideChain.mHPFTypeDriver);
    const QByteArray lpfType = SlopeSwitchObjectName(mSideChain.mLPFTypeDriver);
    if (!hpfType.isEmpty())
        rows.push_back(sBindingRow::Object(hpfType.constData(), PARAMETER_BASE, SEL_HPF_TYPE).Fixed());
    if (!lpfType.isEmpty())
        rows.push_back(sBindingRow::Object(lpfType.constData(), PARAMETER_BASE, SEL_LPF_TYPE).Fixed());
    const sBindingRow controls[] = {
        sBindingRow::Value(mAttack, "Comp Attack Edit Box", SEL_ATTACK).Format(&FORMAT_TIME_SEC).Range(8801, 32633).Fixed(),
        sBindingRow::Value(mRelease, "Comp Release Edit Box", SEL_RELEASE)
            .Format(&FORMAT_TIME_SEC).Range(27996, 37541).Fixed(),
        sBindingRow::Switch(mSideChain.mFilterInSwitch, "Comp Side Chain In Out Switch", SEL_FILTER_IN).Fixed(),
        sBindingRow::Switch(mSideChainInPanel, "Comp SCF In Panel", SEL_FILTER_IN).Fixed(),
        sBindingRow::Value(mThreshold, "Comp Threshold Gain Edit Box", SEL_THRESHOLD)
            .Format(&FORMAT_GAIN_DB_1DP).Range(kThresholdLower, kThresholdUpper).Fixed(),
        sBindingRow::Switch(mKneeSwitch, "Comp Knee Latching Switch", SEL_KNEE).Fixed(),
        sBindingRow::Data(mRatio, "Comp Ratio Edit Box", SEL_RATIO, CompressorStandardRatioList()).Fixed(),
        sBindingRow::Value(mGain, "Comp Gain Edit Box", SEL_GAIN)
            .Format(&FORMAT_GAIN_DB_1DP).Range(kGainLower, kGainUpper).Fixed(),
        // After its value row: the range row shares that row's driver.
        sBindingRow::Value(mGain, "Comp Gain Edit Box", SEL_GAIN).RangeFrom(SEL_GAIN_RANGE).Fixed(),
        sBindingRow::Switch(mInOutSwitch, "Comp In Out Switch", SEL_IN).Fixed(),
        sBindingRow::Value(mDepth, "Comp Depth Edit Box", SEL_DEPTH)
            .Format(&FORMAT_GAIN_DB_1DP).Range(0x8000, 0xBC00).Fixed(),
        sBindingRow::Value(mHold, "Comp Hold Edit Box", SEL_HOLD).Format(&FORMAT_TIME_SEC).Range(23832, 39912).Fixed(),
        sBindingRow::Switch(mParallelSwitch, "Comp Parallel Switch", SEL_PARALLEL).Fixed(),
        sBindingRow::Value(mDry, "Comp Dry Control", SEL_DRY).Law(&DryWetLaw()).Format(&FORMAT_GAIN_DB_1DP).Fixed(),
        sBindingRow::Value(mWet, "Comp Wet Control", SEL_WET).Law(&DryWetLaw()).Format(&FORMAT_GAIN_DB_1DP).Fixed(),
    };
    rows.insert(rows.end(), std::begin(controls), std::end(controls));
    AddModelPanelRows(rows);

    const QByteArray graph = ProcessingName(GetTouchScreenType(), "%s Comp Graph Widget");
    const QByteArray sideChainGraph = ProcessingName(GetTouchScreenType(), "%s Comp SCF Graph");
    const QByteArray meter = ProcessingName(GetTouchScreenType(), "%s Comp GR Meter");
    const struct
    {
        UWORD mSource;
        const QByteArray& mObject;
        UWORD mDestination;
        bool mBoth;
    } links[] = {
        {SEL_TYPE, graph, 0x1001, true},
        {SEL_IN, graph, 0x1000, true},
        {SEL_GAIN, graph, 0x1002, true},
        {SEL_THRESHOLD, graph, 0x1003, true},
        {SEL_RATIO, graph, 0x1004, true},
        {SEL_KNEE, graph, 0x1005, true},
        {SEL_DEPTH, graph, 0x1006, true},
        {SEL_BRISK_RATIO, graph, 0x1007, true},
        {SEL_BRISK_AB, graph, 0x1008, true},
        {SEL_BRISK_INPUT, graph, 0x1009, true},
        {SEL_BRISK_OUTPUT, graph, 0x100A, true},
    };
    for (const auto& l : links)
        rows.push_back(sBindingRow::Object(l.mObject.constData(), l.mDestination, l.mSource)
                           .Direction(l.mBoth ? eLinkDirection::BOTH : eLinkDirection::FROM)
                           .Fixed());
    AppendSideChainGraphRows(rows, sideChainGraph,
                             {SEL_FILTER_IN, SEL_BAND_PASS_ON, SEL_BAND_PASS_FREQUENCY, SEL_HPF_FREQUENCY,
                              SEL_LPF_FREQUENCY, SEL_HPF_TYPE, SEL_LPF_TYPE});
    // The meter dims while the compressor is out.
    rows.push_back(sBindingRow::Object(meter.constData(), 0x1006, SEL_IN).Direction(eLinkDirection::FROM).Fixed());

    MakeBindings("Compressor", kSelector);
    BindRows(rows.data(), int(rows.size()));
    ConnectModelPanelFields();

    const char* repeater = cGUIMeteringUtility::kMeteringRepeater;
    mGainReductionDriver->Link(repeater, POINT_GAIN_REDUCTION, 0);
    mSideChainMeterDriver->Link(repeater, POINT_SIDE_CHAIN, 0);
    // Linked once for every channel: the links stay when a channel change makes the meter stereo
    // or mono.
    mOutputMeterDriver->Link(repeater, POINT_OUTPUT_LEFT, POINT_OUTPUT_RIGHT, 0, true);
    SetModelPanelsToStartingState();

    connect(mInOutSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompressorIn);
    connect(mParallelSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::ParallelPathMode);
    ParallelPathMode(mParallelSwitch->GetIsOn() ? 1 : 0);
}

bool cCompressorForm::TakesChannel(const cChannel* channel) const
{
    return channel != nullptr && channel->HasComp();
}

void cCompressorForm::ChannelChanged(cChannel* previous)
{
    cChannel* channel = GetChannel();
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectCompWidget(mHistogram, previous, channel);
    mHelpSubTag = channel->GetChannelType() == cChannel::CT_INPUT ? QStringLiteral("CompressorInput") : QString();
    mSideChain.mPopup->SetChannel(channel);
    const bool stereo = channel->IsStereo();
    mOutputMeterDriver->SetStereo(stereo);
    SetModelPanelsStereo(stereo);
}

void cCompressorForm::InputConfigurationChanged()
{
    if (GetChannel() != nullptr && GetChannel()->GetChannelType() == cChannel::CT_INPUT)
        ForgetChannel();
}

void cCompressorForm::MixerConfigurationChanged()
{
    if (GetChannel() != nullptr && GetChannel()->GetChannelType() == cChannel::CT_MIX)
        ForgetChannel();
}

std::vector<GraphFieldLinks::sField> cCompressorForm::GraphFields() const
{
    using G = cCompressorGraphWidget;
    return {{mDepth, G::DRAG_POINT_DEPTH}, {mThreshold, G::DRAG_POINT_THRESHOLD}, {mRatio, G::DRAG_POINT_RATIO},
            {mGain, G::DRAG_POINT_MAKE_UP_GAIN}};
}

void cCompressorForm::GraphDragPointSelected(int dragPoint)
{
    GraphFieldLinks::RequestConnection(GraphFields(), dragPoint);
}

void cCompressorForm::GraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    for (const GraphFieldLinks::sField& field : GraphFields())
        if (sender() == field.mField)
            Q_EMIT RequestGraphDragPointSelection(cCompressorGraphWidget::eCompDragPoint(field.mPoint));
}

void cCompressorForm::SideChainGraphBandSelected(SBYTE band)
{
    SelectSideChainBand(mSideChain, band);
}

void cCompressorForm::SideChainGraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    if (sender() == mSideChain.mHPF)
        Q_EMIT RequestSideChainGraphBandSelection(0);
    else if (sender() == mSideChain.mLPF)
        Q_EMIT RequestSideChainGraphBandSelection(1);
}

#include "moc_CompressorForm.cpp"
