#include "TouchScreen/Forms/West/WestProcessingForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CopyPasteResetTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QRVCommon/TouchScreen/UIManagers/RotaryImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UnitPrefixes.h"
#include "QRVQtGUIComponents/Highlight/CPRHighlightWidget.h"
#include "QRVQtGUIComponents/Highlight/ListenHighlightWidget.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/ParametricWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/PreampModelTypeWatcher.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCExponentSwitcher.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StereoReadyMeterContainer.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/West/WestProcessingFormUi.h"

#include <QColor>
#include <QCoreApplication>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <string>

namespace {

constexpr const char* kSelector = "Control Surface Channel Selector Lite";
constexpr const char* kChannelMapper = "Channel Mapper";

constexpr UWORD kHPFFrequency = 0x1003;
constexpr UWORD kHPFBypass = 0x1004;
constexpr UWORD kHPFType = 0x1005;
constexpr UWORD kLPFFrequency = 0x1006;
constexpr UWORD kLPFBypass = 0x1007;
constexpr UWORD kPreampGain = 0x1008;
constexpr UWORD kTrim = 0x1009;
constexpr UWORD kPad = 0x100B;
constexpr UWORD kPreampModelType = 0x100F;
constexpr UWORD kVirtualSoundCheckMode = 0x1086;

constexpr UWORD kGainLowest = 0x8500;
constexpr UWORD kGainHighest = 0xBC00;
constexpr UWORD kTrimLowest = 0x6800;
constexpr UWORD kTrimHighest = 0x9800;
constexpr UWORD kFrequencyLowest = 0x29CB;
constexpr UWORD kHPFHighest = 0xA162;
constexpr UWORD kLPFHighest = 0xDD2E;

// -20 dB in 1/256 dB: the pad's drop shown on the gain text.
constexpr double kPadExponent = -5120.0;
// "Preamp": the gain of the strip is the preamp's.
constexpr int kPreampPermission = 10;

const QColor kControlBackground(82, 87, 92);

// One of the strip's objects: they carry fixed names, without the screen's prefix.
QByteArray ObjectName(const char* name)
{
    return QByteArray(name);
}

// A section's touch area. The design's sheet for it, "background-color: rgb(250,100,100,120);", is
// not set: a coloured widget paints its own colour, and the sheet would only reach its plain logo.
cColouredWidget* SelArea(QWidget* parent, const QString& name, int y)
{
    auto* area = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    area->setObjectName(name);
    area->setGeometry(0, y, 111, 135);
    return area;
}

cLabeledComponent* Labelled(QWidget* parent, const QString& name, QRect geometry)
{
    auto* labelled = new cLabeledComponent(parent);
    labelled->setObjectName(name);
    labelled->setGeometry(geometry);
    return labelled;
}

cValueWidget* Value(QWidget* parent, const QString& name, QRect geometry, QSize minimum,
                    QFlags<cControlData::ControlFlags> flags)
{
    auto* value = new cValueWidget(flags, parent);
    value->setObjectName(name);
    value->setGeometry(geometry);
    value->setMinimumSize(minimum);
    value->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return value;
}

cStereoReadyMeterContainer* Meter(QWidget* parent, const QString& name, int x)
{
    auto* meter = new cStereoReadyMeterContainer(parent);
    meter->setObjectName(name);
    meter->setGeometry(x, 11, 11, 93);
    meter->setMinimumSize(11, 0);
    meter->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    return meter;
}

QWidget* Divider(QWidget* parent, const QString& name, int y)
{
    auto* divider = new QWidget(parent);
    divider->setObjectName(name);
    divider->setGeometry(0, y, 110, 1);
    divider->setStyleSheet(QStringLiteral("background-color:rgb(128, 130, 133)"));
    return divider;
}

} // namespace

void cWestProcessingForm::sUi::setupUi(QWidget* form, QFlags<cControlData::ControlFlags> flags)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cWestProcessingForm"));
    form->resize(111, 541);
    form->setWindowTitle(QString());
    mWestPanel = new cStyledPanel(form);
    mWestPanel->setObjectName(QStringLiteral("mWestPanel"));
    mWestPanel->setGeometry(0, 0, 111, 542);
    mTopDivider = Divider(mWestPanel, QStringLiteral("TopDivider"), 135);
    mMidDivider = Divider(mWestPanel, QStringLiteral("MidDivider"), 271);
    mBottomDivider = Divider(mWestPanel, QStringLiteral("BottomDivider"), 407);
    mHPFGraph = Labelled(mWestPanel, QStringLiteral("mHPFGraph"), QRect(10, 282, 90, 85));
    mLPFGraph = Labelled(mWestPanel, QStringLiteral("mLPFGraph"), QRect(10, 417, 90, 85));

    mGainSelInvisible = SelArea(mWestPanel, QStringLiteral("mGainSelInvisible"), 0);
    mGainRotary = Labelled(mGainSelInvisible, QStringLiteral("mGainRotary"), QRect(22, 21, 66, 68));
    mGainValue = Value(mGainSelInvisible, QStringLiteral("mGainValue"), QRect(22, 89, 66, 25), QSize(66, 25), flags);

    mTrimSelInvisible = SelArea(mWestPanel, QStringLiteral("mTrimSelInvisible"), 136);
    mTrimRotary = Labelled(mTrimSelInvisible, QStringLiteral("mTrimRotary"), QRect(1, 21, 72, 68));
    mTrimRotary->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mTrimMeter = Meter(mTrimSelInvisible, QStringLiteral("mTrimMeter"), 75);
    mPreampModelMeter = Meter(mTrimSelInvisible, QStringLiteral("mPreampModelMeter"), 92);
    mPreampModelLogo = new QWidget(mTrimSelInvisible);
    mPreampModelLogo->setObjectName(QStringLiteral("mPreampModelLogo"));
    mPreampModelLogo->setGeometry(77, 110, 24, 16);
    mTrimValue = Value(mTrimSelInvisible, QStringLiteral("mTrimValue"), QRect(1, 89, 72, 25), QSize(70, 25), flags);

    mHPFSelInvisible = SelArea(mWestPanel, QStringLiteral("mHPFSelInvisible"), 272);
    mHPFValue = Value(mHPFSelInvisible, QStringLiteral("mHPFValue"), QRect(10, 100, 90, 25), QSize(70, 25), flags);
    mLPFSelInvisible = SelArea(mWestPanel, QStringLiteral("mLPFSelInvisible"), 408);
    mLPFValue = Value(mLPFSelInvisible, QStringLiteral("mLPFValue"), QRect(10, 100, 90, 25), QSize(70, 25), flags);

    // Only plain widgets and labelled components take their style sheets; the console's own
    // widgets take their looks from their styles.
    for (QWidget* labelled : {static_cast<QWidget*>(mHPFGraph), static_cast<QWidget*>(mLPFGraph)})
        labelled->setStyleSheet(QStringLiteral("background-color: rgb(158, 165, 255);"));
    for (QWidget* labelled : {static_cast<QWidget*>(mGainRotary), static_cast<QWidget*>(mTrimRotary)})
        labelled->setStyleSheet(QStringLiteral("background-color: rgb(0,100,100);"));

    mTrimSelInvisible->raise();
    mGainSelInvisible->raise();
    mTopDivider->raise();
    mMidDivider->raise();
    mBottomDivider->raise();
    mHPFGraph->raise();
    mLPFGraph->raise();
    mLPFSelInvisible->raise();
    mHPFSelInvisible->raise();
}

cWestProcessingForm::cWestProcessingForm(const cControlData& controlData, QWidget* parent)
    : cProcessingTabForm(controlData, parent)
    , mUi(std::make_unique<sUi>())
{
    setObjectName(QStringLiteral("WestProcessingForm"));
    mUi->setupUi(this, GetControlFlags());
    cQRVScreenScaling::ScaleWidgetUIChildren(this);
    cQRVScreenScaling::ScaleWidget(this);
}

cWestProcessingForm::~cWestProcessingForm()
{
    // The drivers of the table first, under the messages-poll lock, then the form's own objects,
    // which the syscall thread may be delivering to.
    ReleaseBindings();
    cMessagesPollLocker lock;
    delete mPadSwitcher;
    delete mModelType;
    delete mVirtualSoundCheckMode;
    delete mPreampOnSurface;
    mUi.reset();
}

cColouredWidget* cWestProcessingForm::GetSelArea(eSection section) const
{
    switch (section) {
    case SECTION_GAIN:
        return mUi->mGainSelInvisible;
    case SECTION_TRIM:
        return mUi->mTrimSelInvisible;
    case SECTION_HPF:
        return mUi->mHPFSelInvisible;
    case SECTION_LPF:
        return mUi->mLPFSelInvisible;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandled West Section: %d", int(section));
        return nullptr;
    }
}

cValueWidget* cWestProcessingForm::GetGainValue() const
{
    return mUi->mGainValue;
}

cValueWidget* cWestProcessingForm::GetTrimValue() const
{
    return mUi->mTrimValue;
}

cValueWidget* cWestProcessingForm::GetHPFValue() const
{
    return mUi->mHPFValue;
}

cValueWidget* cWestProcessingForm::GetLPFValue() const
{
    return mUi->mLPFValue;
}

cStereoReadyMeterContainer* cWestProcessingForm::GetTrimMeter() const
{
    return mUi->mTrimMeter;
}

cStereoReadyMeterContainer* cWestProcessingForm::GetPreampModelMeter() const
{
    return mUi->mPreampModelMeter;
}

QWidget* cWestProcessingForm::GetPreampModelLogo() const
{
    return mUi->mPreampModelLogo;
}

void cWestProcessingForm::Init()
{
    if (mInitialised) {
        DebugErrTrace(TRACE_HERE, "West Processing Form Initialised Twice");
        return;
    }
    mInitialised = true;
    mUi->mWestPanel->SetStyle(QStringLiteral("WEST_MAIN"), true);
    mUi->mWestPanel->SetTitle(QString(), 40, Qt::Horizontal, Qt::AlignHCenter);

    CreateGainAndTrim();
    CreateFilters();
    CreateHighlights();

    const QByteArray mode = ObjectName("West Revavir AzaviVezuz Mode Name");
    mVirtualSoundCheckMode = new cQtSignalSlotSwitchDriver(mode.constData(), 50, true);
    connect(mVirtualSoundCheckMode, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this,
            &cWestProcessingForm::VirtualSoundCheckActiveChanged, Qt::QueuedConnection);

    FollowSelectedChannel();
    Link();
    PreampModelModeChanged();
}

void cWestProcessingForm::CreateGainAndTrim()
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cRotaryImages* images = holder != nullptr ? holder->GetRotaryImages() : nullptr;
    const struct
    {
        cLabeledComponent* mPlace;
        cValueWidget* mValue;
        cRotaryWidget** mRotary;
        const char* mLabel;
        bool mRed;
        cColouredWidget* mSel;
        void (cWestProcessingForm::*mPressed)(QPoint);
        void (cWestProcessingForm::*mReleased)(QPoint);
    } sections[] = {
        {mUi->mGainRotary, mUi->mGainValue, &mGainRotary, QT_TRANSLATE_NOOP("cWestProcessingForm", "Gain"),
         true, mUi->mGainSelInvisible, &cWestProcessingForm::GainSelPressed, &cWestProcessingForm::GainSelReleased},
        {mUi->mTrimRotary, mUi->mTrimValue, &mTrimRotary, QT_TRANSLATE_NOOP("cWestProcessingForm", "Trim"),
         false, mUi->mTrimSelInvisible, &cWestProcessingForm::TrimSelPressed, &cWestProcessingForm::TrimSelReleased},
    };
    for (const auto& s : sections) {
        auto* rotary = new cRotaryWidget(GetControlFlags());
        rotary->setObjectName(s.mRed ? QStringLiteral("WestGainRotary") : QStringLiteral("WestTrimRotary"));
        rotary->SetStandardSize(cRotaryWidget::ROTARY_SIZE_REGULAR);
        if (images != nullptr)
            rotary->SetAffinePotImages(s.mRed ? images->GetRedRotary(cRotaryWidget::ROTARY_SIZE_REGULAR)
                                              : images->GetYellowRotary(cRotaryWidget::ROTARY_SIZE_REGULAR),
                                       true);
        rotary->SetBackground(kControlBackground);
        s.mPlace->Init(QCoreApplication::translate("cWestProcessingForm", s.mLabel, "Processing control"),
                       cFontManager::StyleOrNone(&cFontManager::mWhite10), rotary, 2, LABEL_ABOVE);
        *s.mRotary = rotary;

        s.mValue->Init(cFontManager::StyleOrNone(&cFontManager::mWhite10), cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
        for (cTextDisplay* text : {s.mValue->GetTextDisplay(), s.mValue->GetUnitsTextDisplay()})
            if (text != nullptr)
                text->SetBackground(kControlBackground);
        s.mValue->ConnectTextDisplayToExternalControlState();
        s.mValue->EnableExternalControlEffect(false);
        // The box and the knob show one value: whichever holds the rotary, both show it held.
        connect(s.mValue, &cUserControl::DisplayAsConnected, rotary, &cUserControl::SetDisplayAsConnectedToExternalControl);
        connect(rotary, &cUserControl::DisplayAsConnected, s.mValue, &cUserControl::SetDisplayAsConnectedToExternalControl);

        s.mSel->SetMouseReportingEnabled(true);
        connect(s.mSel, &cColouredWidget::Pressed, this, s.mPressed);
        connect(s.mSel, &cColouredWidget::Released, this, s.mReleased);
    }
    mGainValueBlock = new cPermissionBlockingWidget(mUi->mGainValue, this, eUserPermissions(kPreampPermission), true);
    mGainRotaryBlock = new cPermissionBlockingWidget(mGainRotary, this, eUserPermissions(kPreampPermission), true);

    {
        cMessagesPollLocker lock;
        const QByteArray name = ObjectName("West Preamp On Surface Driver");
        mPreampOnSurface = new cSwitchWidgetDriver(name.constData(), nullptr, nullptr);
    }
    connect(mPreampOnSurface, &cSwitchWidgetDriver::Pressed, this, &cWestProcessingForm::PreampOnSurfaceChanged,
            Qt::QueuedConnection);

    mUi->mTrimMeter->Init(-12288, 0);
    mUi->mPreampModelMeter->Init(-12288, 0);
    for (QWidget* meter : {static_cast<QWidget*>(mUi->mTrimMeter), static_cast<QWidget*>(mUi->mPreampModelMeter)})
        meter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mTrimMeterDriver = new cStereoReadyMeterDriverWrapper(
        mUi->mTrimMeter, ObjectName("West Preamp Trim Meter").constData());
    mPreampModelMeterDriver = new cStereoReadyMeterDriverWrapper(
        mUi->mPreampModelMeter, ObjectName("West Preamp Model Meter").constData());

    cPreampModelImages* modelImages = cPreampModelImages::Instance();
    mDualStageLogo = new cImageWidget(mUi->mPreampModelLogo);
    mDualStageLogo->setObjectName(QStringLiteral("DualStageValveLogo"));
    mSingleStageLogo = new cImageWidget(mUi->mPreampModelLogo);
    mSingleStageLogo->setObjectName(QStringLiteral("SingleStageValveLogo"));
    for (cImageWidget* logo : {mDualStageLogo, mSingleStageLogo})
        logo->setGeometry(0, 0, cQRVScreenScaling::Scaled(24), cQRVScreenScaling::Scaled(16));
    if (modelImages != nullptr) {
        mDualStageLogo->SetImage(modelImages->GetDualStageValveMiniLogo(), cImageWidget::SCALE_MODE_STRETCH);
        mSingleStageLogo->SetImage(modelImages->GetSingleStageValveMiniLogo(), cImageWidget::SCALE_MODE_STRETCH);
    }
    mModelType = new cPreampModelTypeWatcher(ObjectName("West Preamp Model Type").constData());
    connect(mModelType, &cPreampModelTypeWatcher::preampModelTypeChanged, this,
            &cWestProcessingForm::PreampModelModeChanged, Qt::QueuedConnection);
}

void cWestProcessingForm::CreateFilters()
{
    const struct
    {
        cParametricWidget** mGraph;
        cLabeledComponent* mPlace;
        cValueWidget* mValue;
        ePEQModes mMode;
        const char* mLabel;
        const char* mDriver;
        cColouredWidget* mSel;
        void (cWestProcessingForm::*mPressed)(QPoint);
        void (cWestProcessingForm::*mReleased)(QPoint);
    } filters[] = {
        {&mHPFGraph, mUi->mHPFGraph, mUi->mHPFValue, PEQ_MODE_COMPACT_HPF,
         QT_TRANSLATE_NOOP("cWestProcessingForm", "HPF"), "West Preamp HPF Graph",
         mUi->mHPFSelInvisible, &cWestProcessingForm::HPFSelPressed, &cWestProcessingForm::HPFSelReleased},
        {&mLPFGraph, mUi->mLPFGraph, mUi->mLPFValue, PEQ_MODE_COMPACT_LPF,
         QT_TRANSLATE_NOOP("cWestProcessingForm", "LPF"), "West Preamp LPF Graph",
         mUi->mLPFSelInvisible, &cWestProcessingForm::LPFSelPressed, &cWestProcessingForm::LPFSelReleased},
    };
    for (const auto& f : filters) {
        auto* graph = new cParametricWidget(*this, this);
        graph->setObjectName(f.mMode == PEQ_MODE_COMPACT_HPF ? QStringLiteral("WestHPFGraph")
                                                             : QStringLiteral("WestLPFGraph"));
        const QByteArray driver = ObjectName(f.mDriver);
        const bool hpf = f.mMode == PEQ_MODE_COMPACT_HPF;
        graph->Init(nullptr, f.mMode, hpf ? driver.constData() : nullptr, hpf ? nullptr : driver.constData());
        graph->SetUseAltFreqValues(true);
        graph->DimMinorGridLines(true);
        graph->HideAllGridLines(true);
        graph->setEnabled(false);
        graph->SetFillSeparateCurves(false);
        graph->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
        f.mPlace->Init(QCoreApplication::translate("cWestProcessingForm", f.mLabel, "Processing control"),
                       cFontManager::StyleOrNone(&cFontManager::mWhite10), graph, 2, LABEL_ABOVE);
        *f.mGraph = graph;

        f.mValue->Init(cFontManager::StyleOrNone(&cFontManager::mWhite10), cValueWidgetBase::DISPLAY_STYLE_TEXT_ONLY);
        for (cTextDisplay* text : {f.mValue->GetTextDisplay(), f.mValue->GetUnitsTextDisplay()})
            if (text != nullptr)
                text->SetBackground(kControlBackground);
        f.mValue->ConnectTextDisplayToExternalControlState();
        f.mValue->EnableExternalControlEffect(false);

        f.mSel->SetMouseReportingEnabled(true);
        connect(f.mSel, &cColouredWidget::Pressed, this, f.mPressed);
        connect(f.mSel, &cColouredWidget::Released, this, f.mReleased);
    }
}

void cWestProcessingForm::CreateHighlights()
{
    const int w = width();
    const int h = height();
    const int quarter = int(std::floor(h / 4.0 + 1));
    // Each a quarter of the strip, reaching a little past its left edge.
    auto section = [&](int y) { return QRect(-cQRVScreenScaling::Scaled(3), y, w + cQRVScreenScaling::Scaled(3), quarter); };
    const QSize icon(qRound(240 * cScreenScaling::GetScalingFactor()), qRound(40 * cScreenScaling::GetScalingFactor()));
    const sProcessingFrame frames[NUMBER_OF_SECTIONS] = {
        {this, PREAMP_TARGET, "PreampCPRHighlight", cUIListenManager::MONITOR_PREAMP, 2, section(0), false, icon},
        {this, DIGITAL_ATTENUATOR_TARGET, "TrimCPRHighlight", cUIListenManager::MONITOR_TRIM, 0, section(quarter),
         false, icon},
        {this, HPF_TARGET, "HPFCPRHighlight", cUIListenManager::MONITOR_HPF, 0, section(int(std::floor(h / 2.0 + 1))),
         false, icon},
        {this, LPF_TARGET, "LPFCPRHighlight", cUIListenManager::MONITOR_LPF, 8,
         section(int(std::floor(3.0 * h / 4.0 + 1))), false, icon},
    };
    CreateFrames(frames, NUMBER_OF_SECTIONS, mCopyHighlights.data(), mListenHighlights.data());
}

void cWestProcessingForm::Link()
{
    if (GetBindings() != nullptr) {
        DebugErrTrace(TRACE_HERE, "West Processing Form Linked Twice");
        return;
    }
    const QByteArray mapper = QByteArray::fromStdString(cBindingTable::EscapedPath(RackObjectPath(kChannelMapper)));
    const QByteArray hpfGraph = ObjectName("West Preamp HPF Graph");
    const QByteArray lpfGraph = ObjectName("West Preamp LPF Graph");
    const QByteArray modelType = ObjectName("West Preamp Model Type");
    const QByteArray mode = ObjectName("West Revavir AzaviVezuz Mode Name");

    for (size_t i = 0; i < NUMBER_OF_SECTIONS; ++i) {
        // Drivers for the surface's Sel keys; the touches come from the Sel areas.
        auto* sel = new cSwitchWidget(this);
        sel->setObjectName(QStringLiteral("WestSelSwitch%1").arg(i));
        sel->hide();
        mSelSwitches[i] = sel;
    }

    auto listening = [](const QByteArray& object, UWORD objectParameter, UWORD parameter) {
        return sBindingRow::Object(object.constData(), objectParameter, parameter).Direction(eLinkDirection::FROM).Fixed();
    };
    // In this order: the gain box's driver is the second row's.
    const sBindingRow rows[] = {
        sBindingRow::Value(mGainRotary, "West Preamp Gain Rotary", kPreampGain)
            .Format(&FORMAT_PADDED_GAIN_DB)
            .Range(kGainLowest, kGainHighest)
            .NotShown()
            .Fixed(),
        sBindingRow::Value(mUi->mGainValue, "West Preamp Gain Textfield", kPreampGain)
            .Format(&FORMAT_PADDED_GAIN_DB)
            .Range(kGainLowest, kGainHighest)
            .Fixed(),
        sBindingRow::Value(mTrimRotary, "West Preamp Trim Rotary", kTrim)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kTrimLowest, kTrimHighest)
            .NotShown()
            .Fixed(),
        sBindingRow::Value(mUi->mTrimValue, "West Preamp Trim Textfield", kTrim)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kTrimLowest, kTrimHighest)
            .Fixed(),
        listening(hpfGraph, 0x1001, kHPFBypass),
        listening(hpfGraph, 0x1002, kHPFFrequency),
        listening(hpfGraph, 0x1003, kHPFType),
        sBindingRow::Value(mUi->mHPFValue, "West Preamp HPF Freq Textfield", kHPFFrequency)
            .Format(&FORMAT_FREQ_HZ)
            .Range(kFrequencyLowest, kHPFHighest)
            .Fixed(),
        listening(lpfGraph, 0x1000, kLPFBypass),
        listening(lpfGraph, 0x1001, kLPFFrequency),
        sBindingRow::Value(mUi->mLPFValue, "West Preamp LPF Freq Textfield", kLPFFrequency)
            .Format(&FORMAT_FREQ_HZ)
            .Range(kFrequencyLowest, kLPFHighest)
            .Fixed(),
        listening(modelType, PARAMETER_BASE, kPreampModelType),
        sBindingRow::Object(mode.constData(), PARAMETER_BASE, kVirtualSoundCheckMode).At(mapper.constData()).Fixed(),
        // The Sel keys' drivers have no link.
        sBindingRow::Switch(mSelSwitches[SECTION_GAIN], "West Preamp Gain Sel Switch", PARAMETER_BASE).Unlinked().Fixed(),
        sBindingRow::Switch(mSelSwitches[SECTION_TRIM], "West Preamp Trim Sel Switch", PARAMETER_BASE).Unlinked().Fixed(),
        sBindingRow::Switch(mSelSwitches[SECTION_HPF], "West Preamp HPF Sel Switch", PARAMETER_BASE).Unlinked().Fixed(),
        sBindingRow::Switch(mSelSwitches[SECTION_LPF], "West Preamp LPF Sel Switch", PARAMETER_BASE).Unlinked().Fixed(),
    };
    MakeBindings("West Processing", kSelector).SetScreenPrefix(false);
    BindRows(rows, int(std::size(rows)));

    // The pad lowers only what the gain box shows: the switcher works on the box's interpreter.
    auto* gainBox = GetBindings()->Wrapper<cUserControlDriverWrapper>(1);
    if (gainBox != nullptr) {
        const QByteArray pad = ObjectName("West Preamp Pad Exponent Switcher");
        {
            cMessagesPollLocker lock;
            mPadSwitcher = new cKVCCExponentSwitcher(pad.constData(), gainBox->GetValueInterpreter(), 0.0, kPadExponent);
        }
        mPadSwitcher->Link(SurfaceObjectPath(kSelector).c_str(), kPad, 0);
    }
}

#include "moc_WestProcessingForm.cpp"
