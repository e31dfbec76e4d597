#include "QRVCommon/TouchScreen/FXUnits/DynamicEQ4ControlUnit.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/LinkCommandHandOff.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"
#include "QRVCommon/TouchScreen/FXUnits/DynEQWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXLibraryScroller.h"
#include "QRVCommon/TouchScreen/FXUnits/FXListenSwitchWidgetDriver.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdFocusedMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QRect>

namespace {

constexpr int kBandStride = 131;
constexpr UWORD kStepZero = 0x8000;
constexpr int kNumberOfParameters = 35;

// The factor 1/R - 1 of each cut ratio R, steps 0 to 23; the boosts mirror them.
const double kCutRatios[24] = {25, 18, 12, 8, 6, 5, 4, 3.5, 3, 2.6, 2.3, 2, 1.8, 1.7, 1.6, 1.5, 1.4, 1.32,
                               1.26, 1.2, 1.16, 1.12, 1.08, 1.04};

const int kQTimes256[cDynamicEQ4ControlUnit::kNumberOfWidthSteps] = {
    148, 161, 179, 204, 230, 256, 281, 307, 320, 332, 345, 358, 371, 384, 396, 409, 422,
    455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077,
};

// The step of a raw value, truncated toward zero.
int Step(UWORD raw)
{
    return (int(raw) - int(kStepZero)) / 16;
}

// The first state of a two-state parameter: its zero step with the tolerance of the rack.
bool IsFirstState(UWORD raw)
{
    return raw >= 32753 && raw <= 32783;
}

// The graph's scale, shared by every dynamic EQ panel.
const UWORD kFrequencyLines[] = {13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007,
                                 28702, 30615, 32098, 33310, 34335, 35223, 36005, 36707, 41314,
                                 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
const int kGainLines[] = {-12, -6, 6, 12};
const UWORD kMajorFrequencyLines[] = {21398, 36707, 52014};
const int kMajorGainLines[] = {0};
const sGainFreqGraphLineData kLineData(kFrequencyLines, kGainLines, kMajorFrequencyLines, kMajorGainLines,
                                       int(std::size(kFrequencyLines)), int(std::size(kGainLines)),
                                       int(std::size(kMajorFrequencyLines)), int(std::size(kMajorGainLines)));

const sGainFreqGraphLineDataWithLegend& Legends()
{
    static const sGraphLegend frequencies[] = {
        {16791, QStringLiteral("50")},  {21398, QStringLiteral("100")}, {26007, QStringLiteral("200")},
        {32098, QStringLiteral("500")}, {36707, QStringLiteral("1k")},  {41314, QStringLiteral("2k")},
        {47406, QStringLiteral("5k")},  {52014, QStringLiteral("10k")},
    };
    static const sGraphLegend gains[] = {
        {-12, QStringLiteral("-12")}, {-6, QStringLiteral("-6")}, {0, QStringLiteral("0")},
        {6, QStringLiteral("6")},     {12, QStringLiteral("12")},
    };
    static const sGainFreqGraphLineDataWithLegend legends(&kLineData, frequencies, gains, 8, 5);
    return legends;
}

const sGraphStyleData& Style()
{
    static const sGraphStyleData style(cFontManager::Instance()->mArial10, 0, 3, 1, 0, QColor(0, 112, 0), QColor(0, 160, 80), QColor(0, 0, 0),
                                       QColor(230, 230, 230));
    return style;
}

} // namespace

double cDynamicEQ4ControlUnit::RatioFactor(int step)
{
    if (step < 0 || step >= kNumberOfRatioSteps)
        step = 0;
    if (step == 24)
        return 0.0;
    if (step < 24)
        return 1.0 / kCutRatios[step] - 1.0;
    return -(1.0 / kCutRatios[48 - step] - 1.0);
}

int cDynamicEQ4ControlUnit::QTimes256(int step)
{
    if (step < 0)
        step = 0;
    if (step >= kNumberOfWidthSteps)
        step = kNumberOfWidthSteps - 1;
    return kQTimes256[step];
}

cDynamicEQ4ControlUnit::cDynamicEQ4ControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_DYNAMIC_EQ4)
{
    mHelpTag = QStringLiteral("FXDynamicEQ4");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetDynamicEQFXUnitBackground());
    CreateComponents();
    LayoutComponents();
    CreateControls();
    ConnectSignalsAndInitStates();
}

cDynamicEQ4ControlUnit::~cDynamicEQ4ControlUnit()
{
    SyscallMessagesPollLock();
    for (auto& driver : mListenDrivers) {
        delete driver;
        driver = nullptr;
    }
    SyscallMessagesPollUnLock();
}

void cDynamicEQ4ControlUnit::CreateComponents()
{
    cFXImages* images = cFXPanelBuilding::Images();
    const auto flags = GetControlFlags();
    const sFontStyle& switchStyle = cFXPanelBuilding::FontStyle(53);
    const sFontStyle& valueStyle = cFXPanelBuilding::FontStyle(55);
    const sFontStyle& unitsStyle = cFXPanelBuilding::FontStyle(56);

    mReceivePointName = cFXPanelBuilding::CreateReceivePointDisplay(this, cFXPanelBuilding::FontStyle(50));
    mLibraryScroller = cFXPanelBuilding::CreateLibraryScroller(this, cFXPanelBuilding::FontStyle(52), &mLibraryDriver);

    const auto makeSwitch = [&](cSwitchImages* set, const QString& off, const QString& on, bool inSwitch) {
        auto* control = new cUserControlSwitch(set, flags, this);
        control->SetFonts(cFXPanelBuilding::FontStyle(inSwitch ? 54 : 53), switchStyle, switchStyle);
        if (!off.isEmpty() || !on.isEmpty())
            control->SetLabelText(off, on);
        return control;
    };
    mSideChainSwitch = makeSwitch(images ? images->GetDynamicEQGreySwitch() : nullptr, QStringLiteral("Parallel"),
                                  QStringLiteral("Cascade"), false);
    for (auto& control : mInSwitches)
        control = makeSwitch(images ? images->GetDynamicEQInSwitch() : nullptr, QStringLiteral("In"),
                             QStringLiteral("In"), true);
    mBypassSwitch = makeSwitch(images ? images->GetDynamicEQGreyRedSwitch() : nullptr, QStringLiteral("Bypass"),
                               QStringLiteral("Bypass"), false);
    for (auto& control : mReleaseSwitches)
        control = makeSwitch(images ? images->GetDynamicEQReleaseSwitch() : nullptr, QStringLiteral("Std9"),
                             QStringLiteral("Fast9"), false);
    for (auto& control : mAboveBelowSwitches)
        control = makeSwitch(images ? images->GetDynamicEQAboveBelowSwitch() : nullptr, QString(), QString(), false);

    for (auto& marks : mPotMarks) {
        marks = new cImageWidget(this);
        if (images)
            marks->SetImage(images->GetDynamicEQPotMarks(), cImageWidget::SCALE_MODE_STRETCH);
        marks->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    for (auto& rotary : mCutBoostRotaries) {
        rotary = new cRotaryWidget(flags, this);
        if (images)
            rotary->SetAffinePotImages(images->GetDynamicEQTFTControlAffinePot(), false);
    }
    for (int n = 0; n < kNumberOfBands; ++n) {
        mThresholdControls[n] = new cValueWidget(valueStyle, unitsStyle,
                                                 images ? images->GetDynamicEQSquareTFTControlImages() : nullptr,
                                                 flags, this);
    }

    const auto makeGreenSwitch = [&](const QString& text) {
        auto* button = new cSwitchWidget(this);
        if (images)
            button->SetSwitchImages(images->GetDynamicEQGreyGreenSwitch());
        button->SetFonts(switchStyle, switchStyle, switchStyle);
        button->SetLabelText(text, text);
        return button;
    };
    for (auto& button : mListenSwitches)
        button = makeGreenSwitch(QStringLiteral("Listen"));
    for (int n = 0; n < kNumberOfBands; ++n) {
        mFrequencyControls[n] = new cValueWidget(valueStyle, unitsStyle,
                                                 images ? images->GetDynamicEQTFTControlImages() : nullptr, flags, this);
        mWidthControls[n] = new cValueWidget(valueStyle, unitsStyle,
                                             images ? images->GetDynamicEQTFTControlImages() : nullptr, flags, this);
    }

    for (int n = 0; n < kNumberOfBands; ++n) {
        mThresholdMeters[n] = new cFXThresholdMeterWidget(-18176, 512, this);
        mFocusedThresholdMeters[n] = new cFXThresholdFocusedMeterWidget(-6912, -3072, mThresholdControls[n]);
    }
    const auto makeBlackMeter = [&](cColouredWidget*& background, SWORD minimum, SWORD maximum, int style) {
        background = new cColouredWidget(this, QColor(0, 0, 0));
        auto* meter = new cMeterWidget(background);
        meter->Init(minimum, maximum, eMeterStyle(style), nullptr, 4608);
        return meter;
    };
    for (int n = 0; n < kNumberOfBands; ++n) {
        mCutMeters[n] = makeBlackMeter(mCutMeterBackgrounds[n], -8448, -4646, 7);
        mCutMeters[n]->SetAlignment(cBasicMeterWidget::eAlignment(1));
        mBoostMeters[n] = makeBlackMeter(mBoostMeterBackgrounds[n], -4608, -768, 8);
        mBoostMeters[n]->SetAlignment(cBasicMeterWidget::eAlignment(1));
    }

    mTrimControl = new cValueWidget(valueStyle, unitsStyle,
                                    images ? images->GetDynamicEQSmallTFTControlImages() : nullptr, flags, this);

    mPageGroup = new cRadioButtonContainer(this);
    mPageSwitches[0] = makeGreenSwitch(QStringLiteral("Thresh"));
    mPageSwitches[1] = makeGreenSwitch(QStringLiteral("Filter"));
    for (auto* button : mPageSwitches)
        mPageGroup->AddButton(button);
    mPageGroup->SetSelectedButtonIndex(0);
    connect(mPageGroup, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cDynamicEQ4ControlUnit::SetParamPageVisible);

    for (int side = 0; side < 2; ++side)
        mTapMeters[side] = makeBlackMeter(mTapMeterBackgrounds[side], -12288, 0, 5);

    for (auto& fade : mFades) {
        fade = new cImageWidget(this);
        if (images)
            fade->SetImage(images->GetDynamicEQPanelFade(), cImageWidget::SCALE_MODE_STRETCH);
        fade->setAttribute(Qt::WA_TransparentForMouseEvents);
        fade->hide();
    }
    mLargeGraphBackground = new cImageWidget(this);
    if (images)
        mLargeGraphBackground->SetImage(images->GetDynamicEQLargeGraphBackground(), cImageWidget::SCALE_MODE_STRETCH);
    mLargeGraphBackground->hide();

    mGraph = new cDynEQWidget(this, MeterObjectName().constData(), cDynEQWidget::DYNEQ_MODE_STANDARD, &Style(),
                              &Legends(), this);
    LinkGraphMeters();

    mGraphSizeArea = new cTransparentMouseWidget(this);
    SetParamPageVisible(0);
}

QByteArray cDynamicEQ4ControlUnit::BandObjectName(const char* middle, const char* suffix, int number) const
{
    QByteArray text(GetControlUnitName());
    text += middle;
    text += QByteArray::number(cFXPanelBuilding::UnitNumber(this));
    text += suffix;
    text += QByteArray::number(number);
    return cFXPanelBuilding::ObjectName(this, text);
}

QByteArray cDynamicEQ4ControlUnit::MeterObjectName() const
{
    const QByteArray text = QByteArray(GetControlUnitName()) + " DynEQ " +
                            QByteArray::number(cFXPanelBuilding::UnitNumber(this)) + " Meter Netobject";
    return cFXPanelBuilding::ObjectName(this, text);
}

void cDynamicEQ4ControlUnit::LinkGraphMeters()
{
    cDynEQMeterNetObject* meters = mGraph->GetMeterNetObject();
    if (meters == nullptr || mFXUnit == nullptr)
        return;
    const UBYTE unit = mFXUnit->GetFXUnitNumber();
    SyscallMessagesPollLock();
    for (int n = 0; n < kNumberOfBands; ++n) {
        sParameterLinkingCommand command;
        command.SetSourcePath("Metering Repeater");
        command.mSourceParam = cMeteringUtility::GetParamPoint(kGainChangeMeterType + ULONG(n), unit);
        command.SetDestinationPath(meters->GetName());
        command.mDestParam = UWORD(cDynEQMeterNetObject::kFirstMeterMethod + n);
        command.mSync = 0;
        command.mRemove = 0;
        command.mBidirect = 0;
        HandLinkCommandToSystemBuilder(command, false);
    }
    SyscallMessagesPollUnLock();
}

void cDynamicEQ4ControlUnit::LayoutComponents()
{
    cFXPanelBuilding::Place(mReceivePointName, 5, 61, 124, 20);
    cFXPanelBuilding::Place(mLibraryScroller, 5, 86, 124, 30);
    const int inX[kNumberOfBands] = {672, 733, 672, 733};
    const int inY[kNumberOfBands] = {17, 17, 66, 66};
    for (int n = 0; n < kNumberOfBands; ++n) {
        const int dx = kBandStride * n;
        cFXPanelBuilding::Place(mInSwitches[n], inX[n], inY[n], 40, 29);
        cFXPanelBuilding::Place(mReleaseSwitches[n], 141 + dx, 158, 45, 30);
        cFXPanelBuilding::Place(mPotMarks[n], 206 + dx, 155, 53, 52);
        cFXPanelBuilding::Place(mCutBoostRotaries[n], 216 + dx, 160, 34, 34);
        cFXPanelBuilding::Place(mCutMeterBackgrounds[n], 140 + dx, 207, 48, 9);
        cFXPanelBuilding::Place(mBoostMeterBackgrounds[n], 209 + dx, 207, 48, 9);
        cFXPanelBuilding::Place(mThresholdControls[n], 139 + dx, 219, 51, 44);
        cFXPanelBuilding::Place(mFocusedThresholdMeters[n], 42, 5, 4, 34);
        cFXPanelBuilding::Place(mAboveBelowSwitches[n], 210 + dx, 223, 46, 39);
        cFXPanelBuilding::Place(mFrequencyControls[n], 144 + dx, 161, 73, 28);
        cFXPanelBuilding::Place(mWidthControls[n], 144 + dx, 196, 73, 28);
        cFXPanelBuilding::Place(mListenSwitches[n], 144 + dx, 231, 73, 28);
        cFXPanelBuilding::Place(mFades[n], 137 + dx, 153, 123, 113);
        // The meters sit inside their black strips with a two-pixel border.
        for (cColouredWidget* background : {mCutMeterBackgrounds[n], mBoostMeterBackgrounds[n]}) {
            const QRect inner = QRect(QPoint(0, 0), background->size()).adjusted(2, 2, -2, -2);
            background->findChild<cMeterWidget*>()->setGeometry(inner);
        }
    }
    cFXPanelBuilding::Place(mBypassSwitch, 687, 226, 73, 28);
    cFXPanelBuilding::Place(mTrimControl, 676, 154, 60, 33);
    cFXPanelBuilding::Place(mSideChainSwitch, 30, 143, 73, 28);
    cFXPanelBuilding::Place(mPageSwitches[0], 30, 190, 73, 28);
    cFXPanelBuilding::Place(mPageSwitches[1], 30, 230, 73, 28);
    cFXPanelBuilding::Place(mTapMeterBackgrounds[0], 746, 137, 10, 59);
    cFXPanelBuilding::Place(mTapMeterBackgrounds[1], 756, 137, 10, 59);
    const QRect left(QPoint(0, 0), mTapMeterBackgrounds[0]->size());
    mTapMeters[0]->setGeometry(left.adjusted(2, 2, -1, -2));
    const QRect right(QPoint(0, 0), mTapMeterBackgrounds[1]->size());
    mTapMeters[1]->setGeometry(right.adjusted(1, 2, -2, -2));
    cFXPanelBuilding::Place(mLargeGraphBackground, 133, 3, 523, 266);
    cFXPanelBuilding::Place(mGraphSizeArea, 0, 0, 130, 80);
    LayoutGraph();
    LayoutThresholdMeters();
}

void cDynamicEQ4ControlUnit::CreateControls()
{
    // Every bound control of the panel: the parameter of band 0 (band n adds n; the unit's own
    // three are bound once), whether it is a switch, which steps through its parameter whatever
    // the parameter's flag says, and whether a value display shows the driver's text.
    struct sBinding
    {
        UWORD mFirstParameter;
        bool mPerBand;
        bool mSwitch;
        bool mShowsValue;
        cUserControl* (*mControl)(const cDynamicEQ4ControlUnit&, int band);
    };
    static const sBinding kBindings[] = {
        {P_BAND_IN, true, true, false, [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mInSwitches[n]; }},
        {P_RELEASE, true, true, false,
         [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mReleaseSwitches[n]; }},
        {P_ABOVE_BELOW, true, true, false,
         [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mAboveBelowSwitches[n]; }},
        {P_CUT_BOOST, true, false, false,
         [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mCutBoostRotaries[n]; }},
        {P_THRESHOLD, true, false, true,
         [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mThresholdControls[n]; }},
        {P_FREQUENCY, true, false, true,
         [](const cDynamicEQ4ControlUnit& p, int n) -> cUserControl* { return p.mFrequencyControls[n]; }},
        {P_BYPASS, false, true, false, [](const cDynamicEQ4ControlUnit& p, int) -> cUserControl* { return p.mBypassSwitch; }},
        {P_TRIM, false, false, true, [](const cDynamicEQ4ControlUnit& p, int) -> cUserControl* { return p.mTrimControl; }},
        {P_SIDE_CHAIN, false, true, false,
         [](const cDynamicEQ4ControlUnit& p, int) -> cUserControl* { return p.mSideChainSwitch; }},
    };
    cFXPanelBuilding::sBindOptions switches;
    switches.mFollowSuspendFlag = false;
    for (const sBinding& binding : kBindings) {
        for (int n = 0; n < (binding.mPerBand ? kNumberOfBands : 1); ++n) {
            const UWORD index = UWORD(binding.mFirstParameter + n);
            cUserControl* control = binding.mControl(*this, n);
            cUserControlDriverWrapper* driver = binding.mSwitch
                                                    ? cFXPanelBuilding::BindParameter(this, control, index, switches)
                                                    : cFXPanelBuilding::BindParameter(this, control, index);
            mParameterDrivers[index] = driver;
            if (binding.mShowsValue && driver != nullptr)
                static_cast<cValueWidget*>(control)->ConnectToValueInterpreter(driver->GetValueInterpreter());
        }
    }
    // The width shows its octave text; bands 0 and 3 read "Shelf" at their widest step.
    for (int n = 0; n < kNumberOfBands && mFXUnit != nullptr; ++n) {
        const bool shelf = n == 0 || n == kNumberOfBands - 1;
        const sRepresentedData* texts = shelf ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                                              : cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
        if (texts == nullptr)
            continue;
        const UWORD index = UWORD(P_WIDTH + n);
        auto* width = new cUserControlDataRepresenter(mWidthControls[n],
                                                      cFXPanelBuilding::ParamControlName(this, index).constData(),
                                                      texts, GetExternalControllerManager(), cUserControl::LINEAR, true);
        char object[cFXUnit::kLinkNameSize] = {};
        mFXUnit->GetFXCCNameToLinkTo(object, index);
        width->LinkRange(object, mFXUnit->GetFXCCRangeParamToLinkTo(index), 0);
        width->Link(object, mFXUnit->GetFXCCValueParamToLinkTo(index), 0, true);
        mParameterDrivers[index] = width;
    }

    const SWORD none = cFXPanelBuilding::kNoBallistics;
    for (int n = 0; n < kNumberOfBands; ++n) {
        mMeterDrivers[n][METER_THRESHOLD] =
            cFXPanelBuilding::LinkMeter(this, mThresholdMeters[n], BandObjectName(" FX:", " Threshold Meter ", n + 1),
                                        kThresholdMeterType + ULONG(n), none, SWORD(-none));
        mMeterDrivers[n][METER_FOCUSED] = cFXPanelBuilding::LinkMeter(
            this, mFocusedThresholdMeters[n], BandObjectName(" FX:", " ThrshFoc Meter ", n + 1),
            kThresholdMeterType + ULONG(n), none, SWORD(-none));
        mMeterDrivers[n][METER_CUT] =
            cFXPanelBuilding::LinkMeter(this, mCutMeters[n], BandObjectName(" FX:", " Cut Meter ", n + 1),
                                        kGainChangeMeterType + ULONG(n), none, SWORD(-none));
        mMeterDrivers[n][METER_BOOST] =
            cFXPanelBuilding::LinkMeter(this, mBoostMeters[n], BandObjectName(" FX:", " Boost Meter ", n + 1),
                                        kGainChangeMeterType + ULONG(n), none, SWORD(-none));
    }
    for (int side = 0; side < 2; ++side)
        mTapMeterDrivers[side] = cFXPanelBuilding::LinkMeter(this, mTapMeters[side],
                                                             cFXPanelBuilding::TapMeterName(this, side == 0),
                                                             side == 0 ? 31 : 32, none, SWORD(-none));

    SyscallMessagesPollLock();
    const UBYTE unit = mFXUnit != nullptr ? mFXUnit->GetFXUnitNumber() : 0;
    for (int n = 0; n < kNumberOfBands; ++n)
        mListenDrivers[n] = new cFXListenSwitchWidgetDriver(BandObjectName(" ", " Listen Switch ", 12 + n).constData(),
                                                            mListenSwitches[n], eMonitorSourcePoint(12 + n), unit);
    SyscallMessagesPollUnLock();
}

void cDynamicEQ4ControlUnit::ConnectSignalsAndInitStates()
{
    connect(mGraphSizeArea, &cTransparentMouseWidget::Pressed, this, &cDynamicEQ4ControlUnit::ToggleGraphMode);
    using Slot = void (cDynamicEQ4ControlUnit::*)();
    const Slot blocks[kNumberOfBands] = {&cDynamicEQ4ControlUnit::BlockBand0, &cDynamicEQ4ControlUnit::BlockBand1,
                                         &cDynamicEQ4ControlUnit::BlockBand2, &cDynamicEQ4ControlUnit::BlockBand3};
    // Per band, in the order the graph is brought up to date: above/below, cut/boost,
    // frequency, width, threshold.
    struct sBandSlots
    {
        eParameter mFirstParameter;
        Slot mSlots[kNumberOfBands];
    };
    const sBandSlots bandSlots[] = {
        {P_ABOVE_BELOW,
         {&cDynamicEQ4ControlUnit::Band0AboveBelowChanged, &cDynamicEQ4ControlUnit::Band1AboveBelowChanged,
          &cDynamicEQ4ControlUnit::Band2AboveBelowChanged, &cDynamicEQ4ControlUnit::Band3AboveBelowChanged}},
        {P_CUT_BOOST,
         {&cDynamicEQ4ControlUnit::Band0CutBoostChanged, &cDynamicEQ4ControlUnit::Band1CutBoostChanged,
          &cDynamicEQ4ControlUnit::Band2CutBoostChanged, &cDynamicEQ4ControlUnit::Band3CutBoostChanged}},
        {P_FREQUENCY,
         {&cDynamicEQ4ControlUnit::Band0FrequencyChanged, &cDynamicEQ4ControlUnit::Band1FrequencyChanged,
          &cDynamicEQ4ControlUnit::Band2FrequencyChanged, &cDynamicEQ4ControlUnit::Band3FrequencyChanged}},
        {P_WIDTH,
         {&cDynamicEQ4ControlUnit::Band0WidthChanged, &cDynamicEQ4ControlUnit::Band1WidthChanged,
          &cDynamicEQ4ControlUnit::Band2WidthChanged, &cDynamicEQ4ControlUnit::Band3WidthChanged}},
        {P_THRESHOLD,
         {&cDynamicEQ4ControlUnit::Band0ThresholdChanged, &cDynamicEQ4ControlUnit::Band1ThresholdChanged,
          &cDynamicEQ4ControlUnit::Band2ThresholdChanged, &cDynamicEQ4ControlUnit::Band3ThresholdChanged}},
    };
    for (int n = 0; n < kNumberOfBands; ++n) {
        connect(mInSwitches[n], &cUserControlSwitch::StateChangedSignal, this, blocks[n]);
        connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, blocks[n]);
    }
    connect(mBypassSwitch, &cUserControlSwitch::StateChangedSignal, this, &cDynamicEQ4ControlUnit::Bypass);
    for (const sBandSlots& row : bandSlots)
        for (int n = 0; n < kNumberOfBands; ++n)
            if (cUserControlDriverWrapper* driver = mParameterDrivers[row.mFirstParameter + n])
                connect(driver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
                        row.mSlots[n]);

    for (int n = 0; n < kNumberOfBands; ++n)
        BlockBand(n);
    Bypass();
    for (const sBandSlots& row : bandSlots)
        for (int n = 0; n < kNumberOfBands; ++n)
            (this->*row.mSlots[n])();
}

UWORD cDynamicEQ4ControlUnit::RawValue(UWORD index) const
{
    cUserControlDriverWrapper* driver = index < kNumberOfParameters ? mParameterDrivers[index] : nullptr;
    if (driver == nullptr || driver->GetValueInterpreter() == nullptr)
        return kStepZero;
    return driver->GetValueInterpreter()->GetCurrentValue();
}

void cDynamicEQ4ControlUnit::FrequencyDraged(int band, UWORD frequency)
{
    if (band < 0 || band >= kNumberOfBands) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", band);
        return;
    }
    if (cUserControlDriverWrapper* driver = mParameterDrivers[P_FREQUENCY + band])
        driver->PostContinuousControllerValue(frequency);
}

void cDynamicEQ4ControlUnit::BlockBand(int band)
{
    const bool in = mInSwitches[band]->GetCurrentState() != 0;
    const bool bypassed = mBypassSwitch->GetCurrentState() != 0;
    mFades[band]->setVisible(!in || bypassed);
    mGraph->SetEQBandIn(band, in);
}

void cDynamicEQ4ControlUnit::Bypass()
{
    mGraph->SetBypass(mBypassSwitch->GetCurrentState() != 0);
}

void cDynamicEQ4ControlUnit::AboveBelowChanged(int band)
{
    mGraph->SetAboveBelow(band, IsFirstState(RawValue(UWORD(P_ABOVE_BELOW + band))));
}

void cDynamicEQ4ControlUnit::CutBoostChanged(int band)
{
    mGraph->SetRatioG(band, RatioFactor(Step(RawValue(UWORD(P_CUT_BOOST + band)))));
}

void cDynamicEQ4ControlUnit::FrequencyChanged(int band)
{
    mGraph->SetFreq(band, RawValue(UWORD(P_FREQUENCY + band)));
}

void cDynamicEQ4ControlUnit::WidthChanged(int band)
{
    const UWORD raw = RawValue(UWORD(P_WIDTH + band));
    cDynEQBand::eDynEQBandType type = cDynEQBand::DYNEQ_BAND_BELL;
    if (IsFirstState(raw) && band == 0)
        type = cDynEQBand::DYNEQ_BAND_LOW_SHELF;
    else if (IsFirstState(raw) && band == kNumberOfBands - 1)
        type = cDynEQBand::DYNEQ_BAND_HIGH_SHELF;
    mGraph->SetEQTypeAndQ(band, type, QTimes256(Step(raw)));
}

void cDynamicEQ4ControlUnit::ThresholdChanged(int band)
{
    const SWORD threshold = SWORD(Step(RawValue(UWORD(P_THRESHOLD + band))) * 256);
    mThresholdMeters[band]->SetThreshold(threshold);
    mFocusedThresholdMeters[band]->SetThreshold(threshold);
    mGraph->SetThreshdBFS(band, (threshold - 4608) / 256.0);
}

void cDynamicEQ4ControlUnit::SetParamPageVisible(UBYTE paramPage)
{
    mParamPage = paramPage != 0 ? 1 : 0;
    const bool thresh = mParamPage == 0;
    for (int n = 0; n < kNumberOfBands; ++n) {
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 mReleaseSwitches[n], mCutBoostRotaries[n], mPotMarks[n], mAboveBelowSwitches[n],
                 mCutMeterBackgrounds[n], mBoostMeterBackgrounds[n], mThresholdControls[n]})
            widget->setVisible(thresh);
        for (QWidget* widget : std::initializer_list<QWidget*>{mFrequencyControls[n], mWidthControls[n],
                                                                 mListenSwitches[n]})
            widget->setVisible(!thresh);
        // A hidden control lets go of the external control it held.
        if (thresh) {
            mFrequencyControls[n]->PublicRequestDisconnection();
            mWidthControls[n]->PublicRequestDisconnection();
        } else {
            mCutBoostRotaries[n]->PublicRequestDisconnection();
            mThresholdControls[n]->PublicRequestDisconnection();
        }
    }
    LayoutThresholdMeters();
}

void cDynamicEQ4ControlUnit::LayoutThresholdMeters()
{
    const bool filter = mPageGroup != nullptr && mPageSwitches[1] != nullptr &&
                        mPageGroup->GetSelectedButton() == mPageSwitches[1];
    for (int n = 0; n < kNumberOfBands; ++n) {
        if (filter)
            cFXPanelBuilding::Place(mThresholdMeters[n], 230 + kBandStride * n, 174, 15, 73);
        else
            cFXPanelBuilding::Place(mThresholdMeters[n], 192 + kBandStride * n, 190, 15, 73);
    }
}

void cDynamicEQ4ControlUnit::ToggleGraphMode()
{
    mGraphLarge = !mGraphLarge;
    if (mGraphLarge) {
        for (int n = 0; n < kNumberOfBands; ++n) {
            mCutBoostRotaries[n]->PublicRequestDisconnection();
            mThresholdControls[n]->PublicRequestDisconnection();
            mFrequencyControls[n]->PublicRequestDisconnection();
            mWidthControls[n]->PublicRequestDisconnection();
        }
    }
    LayoutGraph();
}

void cDynamicEQ4ControlUnit::LayoutGraph()
{
    mLargeGraphBackground->setVisible(mGraphLarge);
    cFXPanelBuilding::Place(mGraph, 137, 5, 515, mGraphLarge ? 262 : 140);
}

void cDynamicEQ4ControlUnit::BlockBand0() { BlockBand(0); }
void cDynamicEQ4ControlUnit::BlockBand1() { BlockBand(1); }
void cDynamicEQ4ControlUnit::BlockBand2() { BlockBand(2); }
void cDynamicEQ4ControlUnit::BlockBand3() { BlockBand(3); }
void cDynamicEQ4ControlUnit::Band0AboveBelowChanged() { AboveBelowChanged(0); }
void cDynamicEQ4ControlUnit::Band1AboveBelowChanged() { AboveBelowChanged(1); }
void cDynamicEQ4ControlUnit::Band2AboveBelowChanged() { AboveBelowChanged(2); }
void cDynamicEQ4ControlUnit::Band3AboveBelowChanged() { AboveBelowChanged(3); }
void cDynamicEQ4ControlUnit::Band0CutBoostChanged() { CutBoostChanged(0); }
void cDynamicEQ4ControlUnit::Band1CutBoostChanged() { CutBoostChanged(1); }
void cDynamicEQ4ControlUnit::Band2CutBoostChanged() { CutBoostChanged(2); }
void cDynamicEQ4ControlUnit::Band3CutBoostChanged() { CutBoostChanged(3); }
void cDynamicEQ4ControlUnit::Band0FrequencyChanged() { FrequencyChanged(0); }
void cDynamicEQ4ControlUnit::Band1FrequencyChanged() { FrequencyChanged(1); }
void cDynamicEQ4ControlUnit::Band2FrequencyChanged() { FrequencyChanged(2); }
void cDynamicEQ4ControlUnit::Band3FrequencyChanged() { FrequencyChanged(3); }
void cDynamicEQ4ControlUnit::Band0WidthChanged() { WidthChanged(0); }
void cDynamicEQ4ControlUnit::Band1WidthChanged() { WidthChanged(1); }
void cDynamicEQ4ControlUnit::Band2WidthChanged() { WidthChanged(2); }
void cDynamicEQ4ControlUnit::Band3WidthChanged() { WidthChanged(3); }
void cDynamicEQ4ControlUnit::Band0ThresholdChanged() { ThresholdChanged(0); }
void cDynamicEQ4ControlUnit::Band1ThresholdChanged() { ThresholdChanged(1); }
void cDynamicEQ4ControlUnit::Band2ThresholdChanged() { ThresholdChanged(2); }
void cDynamicEQ4ControlUnit::Band3ThresholdChanged() { ThresholdChanged(3); }

namespace {

template <typename T, size_t N>
T* At(T* const (&items)[N], int index)
{
    return index >= 0 && index < int(N) ? items[index] : nullptr;
}

} // namespace

cSwitchWidget* cDynamicEQ4ControlUnit::GetPageSwitch(int page) const { return At(mPageSwitches, page); }
cUserControlSwitch* cDynamicEQ4ControlUnit::GetInSwitch(int band) const { return At(mInSwitches, band); }
cUserControlSwitch* cDynamicEQ4ControlUnit::GetAboveBelowSwitch(int band) const { return At(mAboveBelowSwitches, band); }
cUserControlSwitch* cDynamicEQ4ControlUnit::GetReleaseSwitch(int band) const { return At(mReleaseSwitches, band); }
cRotaryWidget* cDynamicEQ4ControlUnit::GetCutBoostRotary(int band) const { return At(mCutBoostRotaries, band); }
cValueWidget* cDynamicEQ4ControlUnit::GetThresholdControl(int band) const { return At(mThresholdControls, band); }
cValueWidget* cDynamicEQ4ControlUnit::GetFrequencyControl(int band) const { return At(mFrequencyControls, band); }
cValueWidget* cDynamicEQ4ControlUnit::GetWidthControl(int band) const { return At(mWidthControls, band); }
cSwitchWidget* cDynamicEQ4ControlUnit::GetListenSwitch(int band) const { return At(mListenSwitches, band); }
cFXThresholdMeterWidget* cDynamicEQ4ControlUnit::GetThresholdMeter(int band) const { return At(mThresholdMeters, band); }
cFXThresholdFocusedMeterWidget* cDynamicEQ4ControlUnit::GetFocusedThresholdMeter(int band) const
{
    return At(mFocusedThresholdMeters, band);
}
cImageWidget* cDynamicEQ4ControlUnit::GetFade(int band) const { return At(mFades, band); }
cMeterWidget* cDynamicEQ4ControlUnit::GetCutMeter(int band) const { return At(mCutMeters, band); }
cMeterWidget* cDynamicEQ4ControlUnit::GetBoostMeter(int band) const { return At(mBoostMeters, band); }
cFXListenSwitchWidgetDriver* cDynamicEQ4ControlUnit::GetListenDriver(int band) const { return At(mListenDrivers, band); }

cUserControlDriverWrapper* cDynamicEQ4ControlUnit::GetParameterDriver(UWORD index) const
{
    return index < kNumberOfParameters ? mParameterDrivers[index] : nullptr;
}

cMeterWidgetDriverWrapper* cDynamicEQ4ControlUnit::GetMeterDriver(int band, int kind) const
{
    if (band < 0 || band >= kNumberOfBands || kind < 0 || kind >= NUMBER_OF_METER_KINDS)
        return nullptr;
    return mMeterDrivers[band][kind];
}

#include "moc_DynamicEQ4ControlUnit.cpp"
