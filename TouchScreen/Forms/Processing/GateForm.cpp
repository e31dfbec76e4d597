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

int Scaled(int length)
{
    return int(length * cScreenScaling::GetScalingFactor());
}

const sFontStyle& Font(sFontStyle cFontManager::*member)
{
    static const sFontStyle none;
    const cFontManager* fonts = cFontManager::Instance();
    return fonts != nullptr ? fonts->*member : none;
}

// The value font keeps "-72.0 dB" and "300 ms" inside the 80-pixel boxes.
const sFontStyle& ValueFont()
{
    return Font(&cFontManager::mWhite9);
}

const sFontStyle& LabelFont()
{
    return Font(&cFontManager::mWhite10);
}

QString Common(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Processing control");
}

QByteArray ProcessingName(eTouchScreenType screen, const char* format)
{
    const QByteArray name = QString::asprintf(format, "Processing").toLatin1();
    return QByteArray(cControlData::ApplyPrefix(screen, name.constData()).mName);
}

cStyledPanel* Panel(QWidget* form, const char* name, int x, int y, int width, int height)
{
    auto* panel = new cStyledPanel(form);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(x, y, width, height);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
    return panel;
}

// The label above the component. The component keeps its own object name, which a label text
// would otherwise replace.
cTextDisplay* Labelled(cLabeledComponent* component, const char* name, const QString& text, QWidget* inside)
{
    auto* label = new cTextDisplay(text, LabelFont(), component);
    component->Init(label, inside, 2, LABEL_ABOVE);
    component->setObjectName(QString::fromLatin1(name));
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    return label;
}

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

cSwitchWidget* InOutSwitch(QWidget* owner, const char* name, bool inverted)
{
    auto* in = new cSwitchWidget(owner);
    in->setObjectName(QString::fromLatin1(name));
    in->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(in, QStringLiteral("LATCHING_GREY_GREEN"));
    in->SetInverted(inverted);
    in->SetLabelText(Common("Out"), Common("In"));
    return in;
}

} // namespace

cGateForm::cGateForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    mHelpTag = QStringLiteral("Gate");
    setObjectName(QStringLiteral("GateForm"));
    setFixedSize(Scaled(790), Scaled(560));

    CreateUI();
    CreateSideChainGraphPanel();
    CreateGateGraphPanel();
    CreatePermissionsBlocks();
    CreateStaticAssignments();

    if (cUIManagerHolder* holder = cUIManagerHolder::Instance()) {
        connect(holder, &cUIManagerHolder::ChannelChanged, this, &cGateForm::ChangeChannel);
        ChangeChannel(holder->GetCurrentlySelectedChannel());
    }
    connect(mTypeWatcher, &cGateTypeWatcher::gateTypeChanged, this, &cGateForm::GateTypeChanged);
    mCurrentGateType = mTypeWatcher->gateType();
    SetToGateType();
}

cGateForm::~cGateForm()
{
    // The links go before the widgets their drivers serve.
    mBindings.reset();
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectGateWidget(mHistogram, mChannel, nullptr);
}

void cGateForm::CreateUI()
{
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    mSideChainPanel = Panel(this, "SideChainFilterPanel", 10, 10, 280, 385);
    mGatePanel = Panel(this, "GatePanel", 296, 10, 484, 385);
    mBottomPanel = Panel(this, "BottomPanel", 10, 401, 770, 149);

    // Side-chain filter panel.
    mSideChainGraph = new cParametricWidget(*this, mSideChainPanel);
    mSideChainGraph->setObjectName(QStringLiteral("SCFDisplayWin"));
    mSideChainGraph->setGeometry(10, 130, 262, 180);

    auto* sourceCombo = new cLabeledComponent(mSideChainPanel);
    sourceCombo->setObjectName(QStringLiteral("SideChainSourceCombo"));
    sourceCombo->setGeometry(30, 5, 220, 55);
    mSourceButton = new cSwitchWidget(sourceCombo);
    mSourceButton->setObjectName(QStringLiteral("SideChainSourceSwitch"));
    mSourceButton->setFixedSize(200, 30);
    SetSwitchStyleAndFonts(mSourceButton, QStringLiteral("MOMENTARY_DEFAULT"));
    Labelled(sourceCombo, "SideChainSourceCombo", tr("Side Chain Source"), mSourceButton);

    mSideChainPopup = new cSideChainSelectPopup(this, false, *this);
    mSideChainPopup->setParent(this);
    mSideChainPopup->setObjectName(QStringLiteral("Gate Sidechain Select Popup"));
    mSideChainPopup->hide();
    mSideChainPopup->SetChannel(mChannel);
    connect(mSideChainPopup, &cSideChainSelectPopup::SelectedSourceText, mSourceButton,
            qOverload<QString>(&cSwitchWidget::SetLabelText));
    mSideChainPopup->NotifySourceText();
    connect(mSourceButton, &cSwitchWidget::Released, mSideChainPopup, &cSideChainSelectPopup::Display);

    auto* filterIn = new cLabeledComponent(mSideChainPanel);
    filterIn->setObjectName(QStringLiteral("SCInOutLabeledComponent"));
    filterIn->setGeometry(105, 70, 70, 60);
    mFilterInSwitch = InOutSwitch(filterIn, "SCInOutSwitch", true);
    Labelled(filterIn, "SCInOutLabeledComponent", Common("Filter"), mFilterInSwitch);

    const struct
    {
        cValueWidget*& mField;
        const char* mName;
        const char* mStyle;
        int mX;
    } frequencies[] = {
        {mHPF, "SCFHPTextField", "GREEN ", 10},
        {mLPF, "SCFLPTextField", "RED ", 192},
    };
    for (const auto& f : frequencies) {
        f.mField = new cValueWidget(flags, mSideChainPanel);
        f.mField->setObjectName(QString::fromLatin1(f.mName));
        f.mField->setGeometry(f.mX, 80, 80, 40);
        f.mField->setFixedSize(80, 40);
        f.mField->SetCustomStyle(QString::fromLatin1(f.mStyle));
        f.mField->Init(ValueFont(), cValueWidgetBase::DISPLAY_STYLE_SLIDER);
    }
    mHPFType = new cSwitchWidget(mSideChainPanel);
    mHPFType->setObjectName(QStringLiteral("SCFLFBandTypeSwitch"));
    mHPFType->setGeometry(10, 325, 66, 46);
    SetSwitchStyleAndFonts(mHPFType, QStringLiteral("SC_LF_EQ_TYPE_SWITCH"));
    mLPFType = new cSwitchWidget(mSideChainPanel);
    mLPFType->setObjectName(QStringLiteral("SCFHFBandTypeSwitch"));
    mLPFType->setGeometry(206, 325, 66, 46);
    SetSwitchStyleAndFonts(mLPFType, QStringLiteral("SC_HF_EQ_TYPE_SWITCH"));
    mHPFTypeDriver = new cEQTypeSwitchDriverWrapper(
        mHPFType, cControlData::ApplyPrefix(GetTouchScreenType(), "Gate Side Chain HPF Type Switch").mName,
        cEQTypeSwitchDriver::EQ_FREQUENCY_SC_HPF);
    mLPFTypeDriver = new cEQTypeSwitchDriverWrapper(
        mLPFType, cControlData::ApplyPrefix(GetTouchScreenType(), "Gate Side Chain LPF Type Switch").mName,
        cEQTypeSwitchDriver::EQ_FREQUENCY_SC_LPF);
    // The drivers name their switches after their objects; the switches keep their own names.
    mHPFType->setObjectName(QStringLiteral("SCFLFBandTypeSwitch"));
    mLPFType->setObjectName(QStringLiteral("SCFHFBandTypeSwitch"));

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

    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cUICopyPasteResetManager* copyPasteReset = holder != nullptr ? holder->GetCopyPasteResetManager() : nullptr;
    cUIListenManager* listen = holder != nullptr ? holder->GetListenManager() : nullptr;
    const struct
    {
        cStyledPanel* mPanel;
        eCopyPasteResetTarget mTarget;
        const char* mName;
        cUIListenManager::eMonitorSourcePoint mPoint;
    } frames[] = {
        {mSideChainPanel, GATE_SC_TARGET, "CPRSideChainHighlightWidget", cUIListenManager::MONITOR_GATE_SC_FILTER},
        {mGatePanel, GATE_TARGET, "CPRGateHighlightWidget", cUIListenManager::MONITOR_GATE},
    };
    for (const auto& f : frames) {
        auto* copy = new cCPRHighlightWidget(f.mPanel, f.mTarget, QString(), QString(), QColor(0, 0, 0, 0));
        copy->setObjectName(QString::fromLatin1(f.mName));
        copy->setFixedSize(f.mPanel->size());
        // Shown only while their managers arm a task.
        copy->hide();
        if (copyPasteReset != nullptr)
            copyPasteReset->ConnectCPRHighlightWidget(copy);
    }
    for (const auto& f : frames) {
        auto* frame = new cListenHighlightWidget(f.mPanel, f.mPoint, QStringLiteral("Listen"));
        frame->setFixedSize(f.mPanel->size());
        frame->hide();
        if (listen != nullptr)
            listen->ConnectListenHighlightWidget(frame);
    }

    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    mLibrary = new cLibraryForm(this, LIBRARY_TYPE_GATE);
    connect(mLibraryButton, &cSwitchWidget::Released, mLibrary, &cLibraryForm::Open);
}

void cGateForm::CreateSideChainGraphPanel()
{
    const QByteArray name = ProcessingName(GetTouchScreenType(), "%s Gate SCF Graph");
    mSideChainGraph->Init(name.constData(), PEQ_MODE_SIDE_CHAIN);
    // Named after its driver by Init; the graph keeps its own name.
    mSideChainGraph->setObjectName(QStringLiteral("SCFDisplayWin"));
    mSideChainGraph->SetUseAltFreqValues(true);
    mSideChainGraph->SetFillSeparateCurves(true);
    connect(mSideChainGraph, &cParametricWidget::PEQBandSelected, this, &cGateForm::SideChainGraphBandSelected);
    for (cValueWidget* field : {mHPF, mLPF})
        connect(field, &cUserControl::ConnectionChanged, this,
                &cGateForm::SideChainGraphRepresentedTextFieldSelected);
    connect(this, &cGateForm::RequestSideChainGraphBandSelection, mSideChainGraph,
            &cParametricWidget::ExternalSelectPEQBand);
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

void cGateForm::CreatePermissionsBlocks()
{
    mPermissionBlock = new cPermissionBlockingWidget(this, eUserPermissions(kGatePermission), true);
    UpdatePermissionsBlocks();
}

void cGateForm::CreateStaticAssignments()
{
    const std::string selectorPath = SurfaceObjectPath(kSelector);
    mTypeWatcher->Link(selectorPath.c_str(), SEL_GATE_TYPE, 0, 1);

    QByteArray selector = QByteArray::fromStdString(selectorPath);
    // The table reads the path as a format: a '%' of the host name stays a character.
    selector.replace('%', "%%");
    const QByteArray gateGraph = ProcessingName(GetTouchScreenType(), "%s Gate Graph Widget");
    const QByteArray sideChainGraph = ProcessingName(GetTouchScreenType(), "%s Gate SCF Graph");
    const QByteArray meter = mGainReductionDriver->GetObjectName().toLatin1();

    std::vector<sBindingRow> rows;
    rows.reserve(24);
    auto row = [&](QObject* control, eBindingKind kind, const char* object, UWORD parameter,
                   eLinkDirection direction) -> sBindingRow& {
        sBindingRow r;
        r.mControl = control;
        r.mKind = kind;
        r.mObjectName = object;
        r.mRemotePathFormat = selector.constData();
        r.mParameter = parameter;
        r.mDirection = direction;
        r.mPerChannel = false;
        rows.push_back(r);
        return rows.back();
    };
    auto value = [&](cValueWidget* field, const char* object, UWORD parameter, const cKVCCFormat& format,
                     UWORD lower, UWORD upper) {
        sBindingRow& r = row(field, eBindingKind::VALUE, object, parameter, eLinkDirection::BOTH);
        r.mFormat = &format;
        r.mLower = lower;
        r.mUpper = upper;
    };
    row(mInOutSwitch, eBindingKind::SWITCH, "Gate In Out Switch", SEL_GATE_IN, eLinkDirection::BOTH);
    row(mFilterInSwitch, eBindingKind::SWITCH, "Gate Side Chain In Out Switch", SEL_FILTER_IN, eLinkDirection::BOTH);
    // 50 us .. 300 ms, 10 ms .. 1 s, 10 ms .. 5 s.
    value(mAttack, "Gate Attack Edit Box", SEL_ATTACK, FORMAT_TIME_SEC, 10123, 32633);
    value(mRelease, "Gate Release Edit Box", SEL_RELEASE, FORMAT_TIME_SEC, 23832, 35747);
    value(mHold, "Gate Hold Edit Box", SEL_HOLD, FORMAT_TIME_SEC, 23832, 39912);
    // -72 .. +12 dB and 0 .. 60 dB.
    value(mThreshold, "Gate Threshold Gain Edit Box", SEL_THRESHOLD, FORMAT_GAIN_DB_1DP, 0x3800, 0x8C00);
    value(mDepth, "Gate Gain Edit Box", SEL_DEPTH, FORMAT_GAIN_DB_1DP, 0x8000, 0xBC00);
    // 120 Hz .. 20 kHz and 20 Hz .. 5 kHz.
    value(mLPF, "Gate Side Chain LPF TFT Edit Box", SEL_LPF_FREQUENCY, FORMAT_FREQ_HZ, 22611, 56622);
    value(mHPF, "Gate Side Chain HPF TFT Edit Box", SEL_HPF_FREQUENCY, FORMAT_FREQ_HZ, 10699, 47406);
    const QByteArray hpfType = mHPFTypeDriver->GetAudioObject() != nullptr
                                   ? QByteArray(mHPFTypeDriver->GetAudioObject()->GetName())
                                   : QByteArray();
    const QByteArray lpfType = mLPFTypeDriver->GetAudioObject() != nullptr
                                   ? QByteArray(mLPFTypeDriver->GetAudioObject()->GetName())
                                   : QByteArray();
    row(nullptr, eBindingKind::OBJECT, hpfType.constData(), SEL_HPF_TYPE, eLinkDirection::BOTH);
    row(nullptr, eBindingKind::OBJECT, lpfType.constData(), SEL_LPF_TYPE, eLinkDirection::BOTH);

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
        {SEL_FILTER_IN, sideChainGraph, 0x1005, false},
        {SEL_BAND_PASS_ON, sideChainGraph, 0x1008, false},
        {SEL_BAND_PASS_FREQUENCY, sideChainGraph, 0x1009, true},
        {SEL_HPF_FREQUENCY, sideChainGraph, 0x100C, true},
        {SEL_LPF_FREQUENCY, sideChainGraph, 0x100D, true},
        {SEL_HPF_TYPE, sideChainGraph, 0x1010, false},
        {SEL_LPF_TYPE, sideChainGraph, 0x1011, false},
        // The meter dims while the gate is out.
        {SEL_GATE_IN, meter, 0x1006, false},
    };
    for (const auto& g : graphs)
        row(nullptr, eBindingKind::OBJECT, g.mObject.constData(), g.mSource,
            g.mBoth ? eLinkDirection::BOTH : eLinkDirection::FROM)
            .mObjectParameter = g.mDestination;

    mBindings = std::make_unique<cBindingTable>("Gate", GetTouchScreenType(), GetExternalControllerManager());
    // The objects of the table's OBJECT rows die with the form and take their links with them.
    mBindings->SetUnlinkObjectsOnRelease(false);
    mBindings->AddRows(rows.data(), int(rows.size()));
    mBindings->Bind(this, -1);
    for (int i = 0; i < mBindings->GetRowCount(); ++i) {
        auto* wrapper = mBindings->Wrapper<cUserControlDriverWrapper>(i);
        if (auto* field = qobject_cast<cValueWidget*>(rows[size_t(i)].mControl); field != nullptr && wrapper != nullptr)
            field->ConnectToValueInterpreter(wrapper->GetValueInterpreter());
    }

    mSideChainMeterDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kSideChainLevelPoint, 0);
    mGainReductionDriver->Link(cGUIMeteringUtility::kMeteringRepeater, kGainReductionPoint, 0);
}

void cGateForm::ChangeChannel(cChannel* channel)
{
    if (channel == nullptr || !channel->HasGate())
        return;
    if (cHistogramManager* histograms = cHistogramManager::Instance())
        histograms->ConnectGateWidget(mHistogram, mChannel, channel);
    mChannel = channel;
    mSideChainPopup->SetChannel(channel);
    UpdatePermissionsBlocks();
}

void cGateForm::UpdatePermissionsBlocks()
{
    if (mPermissionBlock == nullptr)
        return;
    // Only inputs carry the gate; the block guards them alone.
    const bool input =
        mChannel != nullptr && mChannel->GetChannelStripKey().mChannelStripType == CST_INPUT;
    mPermissionBlock->SetEnabled(input);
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
    if (type != kGateTypeGate && type != kGateTypeDucker) {
        DebugErrTrace(TRACE_HERE, "Unhandled eGateType %d", type);
        return;
    }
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
    const double factor = cScreenScaling::GetScalingFactor();
    auto moveTo = [factor](QWidget* widget, QPoint base) {
        widget->move(int(base.x() * factor), int(base.y() * factor));
    };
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
    if (band == 0)
        mHPF->PublicRequestConnection();
    else if (band == 1)
        mLPF->PublicRequestConnection();
}

void cGateForm::SideChainGraphRepresentedTextFieldSelected(bool connectedToExternalControl)
{
    if (!connectedToExternalControl)
        return;
    if (sender() == mHPF)
        Q_EMIT RequestSideChainGraphBandSelection(0);
    else if (sender() == mLPF)
        Q_EMIT RequestSideChainGraphBandSelection(1);
}

#include "moc_GateForm.cpp"
