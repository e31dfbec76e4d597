// The multiband compressor page and the dynamic EQ page of the Tessa editor: their widgets, the
// drivers that bind them to the unit's parameters, and what the graphs are told when a value
// changes or asked for when a band is dragged.

#include "TouchScreen/Forms/PelmoControlForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/MeteringUtility.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsImages.h"
#include "QRVCommon/TouchScreen/Dynamics/DynamicsThresholdMeterWidget.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXCCFormat.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXMouseRedirectingValueWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/StateMapable.h"
#include "QRVCommon/TouchScreen/FXUnits/TransparentMouseWidget.h"
#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QTimer>

#include <algorithm>
#include <cmath>


namespace {

constexpr const char* kMeterRepeater = "Metering Repeater";
// How long a change of the screen control's target waits for the system builder to carry out
// the unlink before it links anyway: tries of 1 ms, for at most a second.
constexpr int kBuilderRetries = 1000;
constexpr int kBuilderRetryMs = 1;

// Asks for the control's attachment once the system builder is idle, trying again on the event
// loop; when the tries run out it asks anyway, traced. A control deleted meanwhile asks nothing.
void RequestConnectionWhenBuilderIdle(QPointer<cFXMouseRedirectingValueWidget> target, int triesLeft = kBuilderRetries)
{
    if (target == nullptr)
        return;
    cSystemBuilder* builder = gSystemBuilder.Load();
    if (builder != nullptr && builder->IsBusy()) {
        if (triesLeft > 0) {
            QTimer::singleShot(kBuilderRetryMs, target,
                               [target, triesLeft] { RequestConnectionWhenBuilderIdle(target, triesLeft - 1); });
            return;
        }
        DebugErrTrace(TRACE_HERE, "System builder still busy: attaching %s anyway",
                      target->objectName().toLatin1().constData());
    }
    target->PublicRequestConnection();
}

// The dynamic EQ's Q x 256 by width index.
constexpr int kWidthQ[33] = {148, 161, 179, 204, 230, 256, 281, 307,  320,  332,  345,  358,  371,  384,  396,  409, 422,
                             455, 473, 493, 512, 549, 588, 667, 817, 960, 1116, 1280, 1475, 1817, 2215, 2560, 3077};

// The slope of each cut/boost index: 1/R - 1 below 1:1, its mirror above.
const std::array<double, 109>& CutBoostSlopes()
{
    static const std::array<double, 109> sSlopes = [] {
        static const double kRatios[54] = {25,   23,   21,   19,   18,   17,   16,   15,   14,   13,   12,   11,   10,  9,
                                           8,    7,    6,    5,    4.5,  4,    3.75, 3.5,  3.25, 3,    2.75, 2.6,  2.45, 2.3,
                                           2.15, 2,    1.85, 1.8,  1.75, 1.7,  1.65, 1.6,  1.55, 1.5,  1.45, 1.4,  1.36, 1.32,
                                           1.29, 1.26, 1.23, 1.2,  1.18, 1.16, 1.14, 1.12, 1.1,  1.08, 1.06, 1.04};
        std::array<double, 109> slopes{};
        for (int i = 0; i < 54; ++i) {
            slopes[i] = 1.0 / kRatios[i] - 1.0;
            slopes[108 - i] = -slopes[i];
        }
        slopes[54] = 0.0;
        return slopes;
    }();
    return sSlopes;
}

// Two styles of the touch-screen table for every value box: the boxes are narrow (the trim's 50
// pixels must hold "-12.0 dB", the widths' 54 "2.25 oct"), so values in its 8-point white and
// units in its 6-point white.
constexpr int kValueFontStyle = 17;
constexpr int kUnitsFontStyle = 15;

const sFontStyle& ValueFont()
{
    return cTouchScreenFontManager::Instance()->Style(kValueFontStyle);
}

const sFontStyle& UnitsFont()
{
    return cTouchScreenFontManager::Instance()->Style(kUnitsFontStyle);
}

cColouredWidget* Veil(QWidget* parent)
{
    auto* veil = new cColouredWidget(parent, QColor(0, 40, 50, 150));
    veil->setAttribute(Qt::WA_TransparentForMouseEvents);
    return veil;
}

cColouredWidget* PressArea(QWidget* parent)
{
    auto* area = new cColouredWidget(parent, QColor(0, 0, 0, 0));
    area->SetMouseReportingEnabled(true);
    return area;
}

cSwitchWidget* LatchingSwitch(QWidget* parent, cSwitchImages* images, const QString& name)
{
    auto* key = new cSwitchWidget(parent);
    if (images != nullptr)
        key->SetSwitchImages(images);
    key->SetMomentary(false);
    key->setObjectName(name);
    return key;
}

const sValueWidgetImages* ValueImages(const void* images)
{
    return static_cast<const sValueWidgetImages*>(images);
}

// The FX picture cache, null before the UI managers.
cFXImages* FXPictures()
{
    const cUIManagerHolder* holder = cUIManagerHolder::Instance();
    return holder != nullptr ? holder->GetFXImages() : nullptr;
}

} // namespace

// ---- Shared by both pages ----

const std::array<cSwitchWidget* cPelmoControlForm::*, cPelmoControlForm::kBands>
    cPelmoControlForm::kMBCSideChainSwitches = {
        &cPelmoControlForm::mSideChainMBCBand1Switch, &cPelmoControlForm::mSideChainMBCBand2Switch,
        &cPelmoControlForm::mSideChainMBCBand3Switch, &cPelmoControlForm::mSideChainMBCBand4Switch};
const std::array<cSwitchWidget* cPelmoControlForm::*, cPelmoControlForm::kBands>
    cPelmoControlForm::kMBCSideChainWideSwitches = {
        &cPelmoControlForm::mSideChainMBCBand1WideSwitch, &cPelmoControlForm::mSideChainMBCBand2WideSwitch,
        &cPelmoControlForm::mSideChainMBCBand3WideSwitch, &cPelmoControlForm::mSideChainMBCBand4WideSwitch};

namespace {

// The pages' slots by band (the crossovers' by crossover), as the controls are connected to them.
using tSlot = void (cPelmoControlForm::*)();
using tBandSlots = std::array<tSlot, cPelmoControlForm::kBands>;
const tBandSlots kMBCBandSelected = {&cPelmoControlForm::MultiBCompLFBandSelected,
                                     &cPelmoControlForm::MultiBCompLMBandSelected,
                                     &cPelmoControlForm::MultiBCompHMBandSelected,
                                     &cPelmoControlForm::MultiBCompHFBandSelected};
const tBandSlots kMBCAttackPressed = {
    &cPelmoControlForm::MultiBCompBand1AttackPressed, &cPelmoControlForm::MultiBCompBand2AttackPressed,
    &cPelmoControlForm::MultiBCompBand3AttackPressed, &cPelmoControlForm::MultiBCompBand4AttackPressed};
const tBandSlots kMBCReleasePressed = {
    &cPelmoControlForm::MultiBCompBand1ReleasePressed, &cPelmoControlForm::MultiBCompBand2ReleasePressed,
    &cPelmoControlForm::MultiBCompBand3ReleasePressed, &cPelmoControlForm::MultiBCompBand4ReleasePressed};
const tBandSlots kMBCGainPressed = {&cPelmoControlForm::MultiBCompBand1GainPressed,
                                    &cPelmoControlForm::MultiBCompBand2GainPressed,
                                    &cPelmoControlForm::MultiBCompBand3GainPressed,
                                    &cPelmoControlForm::MultiBCompBand4GainPressed};
const tBandSlots kMBCThresholdPressed = {
    &cPelmoControlForm::MultiBCompBand1ThresholdPressed, &cPelmoControlForm::MultiBCompBand2ThresholdPressed,
    &cPelmoControlForm::MultiBCompBand3ThresholdPressed, &cPelmoControlForm::MultiBCompBand4ThresholdPressed};
const tBandSlots kMBCRatioPressed = {&cPelmoControlForm::MultiBCompBand1RatioPressed,
                                     &cPelmoControlForm::MultiBCompBand2RatioPressed,
                                     &cPelmoControlForm::MultiBCompBand3RatioPressed,
                                     &cPelmoControlForm::MultiBCompBand4RatioPressed};
const tBandSlots kMBCBlockBand = {&cPelmoControlForm::MultiBCompBlockBand1, &cPelmoControlForm::MultiBCompBlockBand2,
                                  &cPelmoControlForm::MultiBCompBlockBand3, &cPelmoControlForm::MultiBCompBlockBand4};
const tBandSlots kMBCThresholdChanged = {
    &cPelmoControlForm::MultiBCompBand1ThresholdChanged, &cPelmoControlForm::MultiBCompBand2ThresholdChanged,
    &cPelmoControlForm::MultiBCompBand3ThresholdChanged, &cPelmoControlForm::MultiBCompBand4ThresholdChanged};
const std::array<tSlot, 3> kMBCFrequencyChanged = {&cPelmoControlForm::MultiBCompBand1FrequencyChanged,
                                                   &cPelmoControlForm::MultiBCompBand2FrequencyChanged,
                                                   &cPelmoControlForm::MultiBCompBand3FrequencyChanged};
const tBandSlots kMBCGainChanged = {&cPelmoControlForm::MultiBCompBand1GainChanged,
                                    &cPelmoControlForm::MultiBCompBand2GainChanged,
                                    &cPelmoControlForm::MultiBCompBand3GainChanged,
                                    &cPelmoControlForm::MultiBCompBand4GainChanged};
const tBandSlots kMBCRatioChanged = {&cPelmoControlForm::MultiBCompBand1RatioChanged,
                                     &cPelmoControlForm::MultiBCompBand2RatioChanged,
                                     &cPelmoControlForm::MultiBCompBand3RatioChanged,
                                     &cPelmoControlForm::MultiBCompBand4RatioChanged};
const tBandSlots kDynEQBlockBand = {&cPelmoControlForm::BlockDynEQ4Band1, &cPelmoControlForm::BlockDynEQ4Band2,
                                    &cPelmoControlForm::BlockDynEQ4Band3, &cPelmoControlForm::BlockDynEQ4Band4};

} // namespace

cUserControlDriverWrapper* cPelmoControlForm::BindPoint(cUserControl* control, UBYTE point, int kind)
{
    if (control == nullptr || point >= NUMBER_OF_PELMO_PARAM_POINTS)
        return nullptr;
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(point);
    const QByteArray name = QByteArray(mFormName) + " Dyn ParamControl " + QByteArray::number(int(point) + 1);
    // A switch steps through its parameter's range one state per 16 values. Mapped before the
    // driver is linked, as the rack's values reach the switch on the syscall thread from then on.
    if (auto* states = dynamic_cast<cStateMapable*>(control))
        states->SetStateMapForLinearOffsetParam(type);
    auto* driver = new cUserControlDriverWrapper(sFXCCFormat::GetKVCCFormat(type.mFormat), control, name.constData(),
                                                 type.mMin, type.mMax, false, GetExternalControllerManager(),
                                                 cUserControl::eContinuousControllerType(kind));
    if (mDynamicsUnitClient != nullptr) {
        char object[cDynamicsUnitClient::kLinkNameSize] = {};
        mDynamicsUnitClient->GetCCNameToLinkTo(object, point);
        driver->LinkRange(object, mDynamicsUnitClient->GetCCRangeParamToLinkTo(point), 0);
        driver->Link(object, mDynamicsUnitClient->GetCCValueParamToLinkTo(point), 0, true);
    }
    mPointControls[point] = control;
    return driver;
}

cUserControlDataRepresenter* cPelmoControlForm::BindRepresentedPoint(cUserControl* control, UBYTE point,
                                                                     const void* rows)
{
    if (control == nullptr || point >= NUMBER_OF_PELMO_PARAM_POINTS)
        return nullptr;
    const QByteArray name = QByteArray(mFormName) + " Dyn ParamControl " + QByteArray::number(int(point) + 1);
    auto* driver = new cUserControlDataRepresenter(control, name.constData(), static_cast<const sRepresentedData*>(rows),
                                                   GetExternalControllerManager(), cUserControl::eContinuousControllerType(1),
                                                   true);
    if (mDynamicsUnitClient != nullptr) {
        char object[cDynamicsUnitClient::kLinkNameSize] = {};
        mDynamicsUnitClient->GetCCNameToLinkTo(object, point);
        driver->LinkRange(object, mDynamicsUnitClient->GetCCRangeParamToLinkTo(point), 0);
        driver->Link(object, mDynamicsUnitClient->GetCCValueParamToLinkTo(point), 0, true);
    }
    mPointControls[point] = control;
    return driver;
}

cMeterWidgetDriverWrapper* cPelmoControlForm::LinkMeter(cMeterWidgetBase* meter, const QByteArray& name,
                                                        ULONG meterType, UBYTE unit)
{
    if (meter == nullptr)
        return nullptr;
    auto* driver = new cMeterWidgetDriverWrapper(meter, name.constData());
    driver->Link(kMeterRepeater, cMeteringUtility::GetParamPoint(meterType, unit), 0);
    return driver;
}

cUserControlDriverWrapper* cPelmoControlForm::GetPointDriver(UBYTE point) const
{
    if (point == PP_TRIM)
        return mMasterTrimDriver;
    if (point < PP_DYNEQ_WIDTH_1)
        return mPointDrivers[point];
    if (point == PP_BYPASS)
        return mBypassDriver;
    if (point > PP_BYPASS)
        return nullptr;
    // The dynamic EQ's points run kind by kind, four bands each, from the widths on.
    const int band = (point - PP_DYNEQ_WIDTH_1) % kBands;
    switch ((point - PP_DYNEQ_WIDTH_1) / kBands) {
    case 0:
        return mDynEQWidthDrivers[band];
    case 1:
        return mDynEQFreqDrivers[band];
    case 2:
        return mDynEQCutBoostDrivers[band];
    case 3:
        return mDynEQThresholdDrivers[band];
    case 4:
        return mDynEQAboveBelowDrivers[band];
    case 5:
        return mDynEQReleaseDrivers[band];
    default:
        return mDynEQBandInDrivers[band];
    }
}

cUserControl* cPelmoControlForm::GetPointControl(UBYTE point) const
{
    return point < NUMBER_OF_PELMO_PARAM_POINTS ? mPointControls[point] : nullptr;
}

UWORD cPelmoControlForm::PointValue(UBYTE point) const
{
    const cUserControlDriverWrapper* driver = GetPointDriver(point);
    return driver != nullptr && driver->GetValueInterpreter() != nullptr ? driver->GetValueInterpreter()->GetCurrentValue()
                                                                         : 0;
}

void cPelmoControlForm::PostPointValue(UBYTE point, UWORD value)
{
    if (cUserControlDriverWrapper* driver = GetPointDriver(point))
        driver->PostContinuousControllerValue(value);
}

QWidget* cPelmoControlForm::GetMBCBandPanel(int band) const
{
    return band >= 0 && band < kBands ? mMBCBandPanels[band] : nullptr;
}

cUserControlSwitch* cPelmoControlForm::GetMBCBandInSwitch(int band) const
{
    return band >= 0 && band < kBands ? mMBCBandInSwitches[band] : nullptr;
}

cSwitchWidget* cPelmoControlForm::GetSideChainSwitch(bool dynEQ, int band) const
{
    if (band < 0 || band >= kBands)
        return nullptr;
    return dynEQ ? mDynEQSideChainSwitches[band] : (this->*kMBCSideChainSwitches[band]);
}

cSwitchWidget* cPelmoControlForm::GetSideChainWideSwitch(bool dynEQ, int band) const
{
    if (band < 0 || band >= kBands)
        return nullptr;
    return dynEQ ? mDynEQSideChainWideSwitches[band] : (this->*kMBCSideChainWideSwitches[band]);
}

// A band panel's key switch, the press area over it and the wide/split switch, in that order
// (each lies above the one before), named after the page.
void cPelmoControlForm::CreateSideChainControls(QWidget* bandPanel, const QString& page, int band,
                                                cSwitchWidget*& keySwitch, cColouredWidget*& pressArea,
                                                cSwitchWidget*& wideSwitch)
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    const QString prefix = QStringLiteral("mSideChain%1Band%2").arg(page).arg(band + 1);
    keySwitch = LatchingSwitch(bandPanel, images != nullptr ? images->GetPelmoSelfExtSideChainSwitch() : nullptr,
                               prefix + QStringLiteral("Switch"));
    pressArea = PressArea(bandPanel);
    pressArea->setObjectName(prefix + QStringLiteral("PressArea"));
    connect(pressArea, &cColouredWidget::Pressed, this, &cPelmoControlForm::SideChainSelfKeyedPressed);
    connect(pressArea, &cColouredWidget::Released, this, &cPelmoControlForm::SideChainSelfKeyedReleased);
    wideSwitch = LatchingSwitch(bandPanel, images != nullptr ? images->GetPelmoWideSplitSideChainSwitch() : nullptr,
                                prefix + QStringLiteral("WideSwitch"));
}

cColouredWidget* cPelmoControlForm::GetSideChainPressArea(bool dynEQ, int band) const
{
    if (band < 0 || band >= kBands)
        return nullptr;
    return dynEQ ? mDynEQSideChainPressAreas[band] : mMBCSideChainPressAreas[band];
}

cDynamicsThresholdMeterWidget* cPelmoControlForm::GetDynEQThresholdMeter(int band) const
{
    return band >= 0 && band < kBands ? mDynEQThresholdMeters[band] : nullptr;
}

// ---- The multiband page ----

void cPelmoControlForm::CreateMultiBCompComponents()
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    const auto flags = GetControlFlags();
    mMBCTypeControl = new cUserControlSwitch(6, flags, mMBCLowerPanel);
    mMBCTypeControl->setObjectName(QStringLiteral("mMBCTypeControl"));
    mMBCTypeControl->hide();
    mMBCTypeSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPelmoMBCTypeSwitch() : nullptr,
                                    QStringLiteral("mMBCTypeSwitch"));
    mMBCKneeSwitch = new cUserControlSwitch(images != nullptr ? images->GetPelmoKneeSwitch() : nullptr, flags,
                                            mMBCLowerPanel);
    mMBCKneeSwitch->setObjectName(QStringLiteral("mMBCKneeSwitch"));
    for (int band = 0; band < kBands; ++band) {
        mMBCBandPanels[band] = new cTransparentMouseWidget(mMBCLowerPanel);
        mMBCBandPanels[band]->setObjectName(QStringLiteral("mMBCBand%1Panel").arg(band + 1));
    }
    for (int k = 0; k < 3; ++k) {
        mMBCFreqControls[k] = new cValueWidget(ValueFont(), UnitsFont(), flags, cValueWidgetBase::eDisplayStyle(0), mMBCLowerPanel);
        mMBCFreqControls[k]->setObjectName(QStringLiteral("mMBCCrossover%1Control").arg(k + 1));
        mMBCFreqControls[k]->hide();
    }
    for (int band = 0; band < kBands; ++band)
        CreateSideChainControls(mMBCBandPanels[band], QStringLiteral("MBC"), band, this->*kMBCSideChainSwitches[band],
                                mMBCSideChainPressAreas[band], this->*kMBCSideChainWideSwitches[band]);
    cSwitchImages* bandImages[kBands] = {};
    if (images != nullptr) {
        bandImages[0] = images->GetPelmoLFSwitch();
        bandImages[1] = images->GetPelmoLMSwitch();
        bandImages[2] = images->GetPelmoHMSwitch();
        bandImages[3] = images->GetPelmoHFSwitch();
    }
    for (int band = 0; band < kBands; ++band) {
        mMBCBandInSwitches[band] = new cUserControlSwitch(bandImages[band], flags, mMBCBandButtonPanel);
        mMBCBandInSwitches[band]->setObjectName(QStringLiteral("mMBCBand%1InSwitch").arg(band + 1));
    }
    auto valueWidget = [&](int band, const void* set, const char* kind) {
        auto* widget = new cFXMouseRedirectingValueWidget(ValueFont(), UnitsFont(), ValueImages(set), flags,
                                                          mMBCBandPanels[band]);
        widget->setObjectName(QStringLiteral("mMBCBand%1%2Control").arg(band + 1).arg(QLatin1String(kind)));
        widget->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        widget->ConnectTextDisplayToExternalControlState();
        return widget;
    };
    for (int band = 0; band < kBands; ++band) {
        mMBCGainControls[band] = valueWidget(band, images != nullptr ? images->GetMBCGainTFTControlImages() : nullptr, "Gain");
        mMBCRatioControls[band] =
            valueWidget(band, images != nullptr ? images->GetMBCRatioTFTControlImages() : nullptr, "Ratio");
        mMBCThresholdControls[band] =
            valueWidget(band, images != nullptr ? images->GetMBCThresholdTFTControlImages() : nullptr, "Threshold");
    }
    for (int band = 0; band < kBands; ++band) {
        mMBCGRMeterFrames[band] = new cColouredWidget(mMBCBandPanels[band], QColor(0, 100, 110));
        mMBCGRMeters[band] = new cMeterWidget(mMBCGRMeterFrames[band]);
        mMBCGRMeters[band]->Init(-7680, 0, eMeterStyle(9), nullptr, 4608);
        LinkMeter(mMBCGRMeters[band], QByteArray(mFormName) + " Pelmo MBC " + QByteArray::number(band) + " GR Meter",
                  ULONG(51 + band), mUnitIndex);
    }
    for (int band = 0; band < kBands; ++band) {
        mMBCThresholdMeters[band] = new cDynamicsThresholdMeterWidget(-18432, 768, mMBCBandPanels[band]);
        LinkMeter(mMBCThresholdMeters[band],
                  QByteArray(mFormName) + " Pelmo Thresh Meter " + QByteArray::number(band), ULONG(47 + band),
                  mUnitIndex);
    }
    for (int band = 0; band < kBands; ++band) {
        mMBCAttackControls[band] =
            valueWidget(band, images != nullptr ? images->GetMBCAttackTFTControlImages() : nullptr, "Attack");
        mMBCReleaseControls[band] =
            valueWidget(band, images != nullptr ? images->GetMBCReleaseTFTControlImages() : nullptr, "Release");
    }
    for (int band = 0; band < kBands; ++band) {
        mMBCBandBlocks[band] = Veil(mMBCBandPanels[band]);
        mMBCBandBlocks[band]->setObjectName(QStringLiteral("mMBCBand%1Block").arg(band + 1));
    }
    mMBCLinkSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPelmoLinkSwitch() : nullptr,
                                    QStringLiteral("mMBCLinkSwitch"));
    mMBCRelSwitch = LatchingSwitch(mMBCLowerPanel, images != nullptr ? images->GetPelmoRelSwitch() : nullptr,
                                   QStringLiteral("mMBCRelSwitch"));
    static const cKVCCFormat sTFTFormat(cKVCCFormat::eKVCCType(15), cKVCCFormat::NO_DECIMAL_PLACES);
    mMBCLinkTFTControl = new cFXMouseRedirectingValueWidget(ValueFont(), flags, cValueWidgetBase::eDisplayStyle(0), mMBCLowerPanel);
    mMBCLinkTFTControl->setObjectName(QStringLiteral("mMBCLinkTFTControl"));
    mMBCLinkTFTControl->hide();
    mMBCRelTFTControl = new cFXMouseRedirectingValueWidget(ValueFont(), flags, cValueWidgetBase::eDisplayStyle(0), mMBCLowerPanel);
    mMBCRelTFTControl->setObjectName(QStringLiteral("mMBCRelTFTControl"));
    mMBCRelTFTControl->hide();
    mMBCLinkTFTDriver = new cUserControlDriverWrapper(&sTFTFormat, mMBCLinkTFTControl,
                                                      (QByteArray(mFormName) + " Pelmo Link TFT Control").constData(), 0,
                                                      65535, false, GetExternalControllerManager(),
                                                      cUserControl::eContinuousControllerType(1));
    mMBCRelTFTDriver = new cUserControlDriverWrapper(&sTFTFormat, mMBCRelTFTControl,
                                                     (QByteArray(mFormName) + " Pelmo Rel TFT Control").constData(), 0,
                                                     65535, false, GetExternalControllerManager(),
                                                     cUserControl::eContinuousControllerType(1));
    mMBCLastLinkedValue = 0;
    mMBCLastLinkedValueValid = false;
    mMBCLastRelativeValue = 0;
}

void cPelmoControlForm::LayoutMultiBCompComponents()
{
    mMBCLinkSwitch->setGeometry(Scaled(13, 4, 38, 30));
    mMBCRelSwitch->setGeometry(Scaled(65, 4, 38, 30));
    mMBCKneeSwitch->setGeometry(Scaled(13, 48, 90, 30));
    mMBCTypeSwitch->setGeometry(Scaled(13, 163, 90, 26));
    for (int band = 0; band < kBands; ++band) {
        mMBCBandPanels[band]->setGeometry(Scaled(120 + 166 * band, 0, 158, 200));
        mMBCGainControls[band]->setGeometry(Scaled(105, 7, 48, 40));
        mMBCRatioControls[band]->setGeometry(Scaled(105, 50, 48, 40));
        mMBCThresholdControls[band]->setGeometry(Scaled(5, 28, 68, 50));
        mMBCThresholdMeters[band]->setGeometry(Scaled(76, 15, 15, 75));
        mMBCGRMeterFrames[band]->setGeometry(Scaled(94, 15, 8, 75));
        const QSize frame = mMBCGRMeterFrames[band]->size();
        mMBCGRMeters[band]->setGeometry(2, 2, frame.width() - 4, frame.height() - 4);
        (this->*kMBCSideChainSwitches[band])->setGeometry(Scaled(9, 109, 66, 26));
        mMBCSideChainPressAreas[band]->setGeometry(Scaled(9, 109, 66, 26));
        (this->*kMBCSideChainWideSwitches[band])->setGeometry(Scaled(83, 109, 66, 26));
        mMBCAttackControls[band]->setGeometry(Scaled(9, 151, 66, 51));
        mMBCReleaseControls[band]->setGeometry(Scaled(83, 151, 66, 51));
        mMBCBandBlocks[band]->setGeometry(Scaled(1, 1, 155, 197));
    }
}

void cPelmoControlForm::CreateMultiBCompControls()
{
    auto bind = [this](cUserControl* control, int point, int kind) {
        mPointDrivers[point] = BindPoint(control, UBYTE(point), kind);
    };
    for (int k = 0; k < 3; ++k)
        bind(mMBCFreqControls[k], PP_MBC_FREQ_1 + k, 1);
    for (int band = 0; band < kBands; ++band)
        bind(mMBCBandInSwitches[band], PP_MBC_BAND_IN_1 + band, 1);
    for (int band = 0; band < kBands; ++band)
        bind(mMBCGainControls[band], PP_MBC_GAIN_1 + band, 0);
    for (int band = 0; band < kBands; ++band)
        mPointDrivers[PP_MBC_RATIO_1 + band] = BindRepresentedPoint(
            mMBCRatioControls[band], UBYTE(PP_MBC_RATIO_1 + band), cFXGUIIdentity::GetMBCRatioRepresentedData());
    for (int band = 0; band < kBands; ++band)
        bind(mMBCThresholdControls[band], PP_MBC_THRESHOLD_1 + band, 1);
    bind(mSlopeControl, PP_MBC_SLOPE, 1);
    bind(mMBCTypeControl, PP_MBC_DETECTOR_TYPE, 1);
    bind(mMBCKneeSwitch, PP_MBC_SOFT_KNEE, 1);
    for (int band = 0; band < kBands; ++band)
        bind(mMBCAttackControls[band], PP_MBC_ATTACK_1 + band, 1);
    for (int band = 0; band < kBands; ++band)
        bind(mMBCReleaseControls[band], PP_MBC_RELEASE_1 + band, 1);
    for (int k = 0; k < 3; ++k)
        mMBCFreqControls[k]->ConnectToValueInterpreter(mPointDrivers[PP_MBC_FREQ_1 + k]->GetValueInterpreter());
    for (int band = 0; band < kBands; ++band) {
        for (UBYTE point : {UBYTE(PP_MBC_GAIN_1 + band), UBYTE(PP_MBC_THRESHOLD_1 + band), UBYTE(PP_MBC_ATTACK_1 + band),
                            UBYTE(PP_MBC_RELEASE_1 + band)})
            static_cast<cValueWidgetBase*>(mPointControls[point])
                ->ConnectToValueInterpreter(mPointDrivers[point]->GetValueInterpreter());
    }
}

void cPelmoControlForm::LinkMultiBCompSignalsAndInit()
{
    connect(mMBCTypeSwitch, &cSwitchWidget::Pressed, mMBCTypeControl, &cUserControlSwitch::AdvanceState);
    connect(mMBCTypeControl, &cUserControlSwitch::StateChangedSignal, this,
            &cPelmoControlForm::MultiBCompTypeStateChanged, Qt::QueuedConnection);
    for (int band = 0; band < kBands; ++band) {
        const tSlot select = kMBCBandSelected[size_t(band)];
        connect(mMBCBandPanels[band], &cTransparentMouseWidget::Pressed, this, select);
        connect(mMBCBandInSwitches[band], &cUserControlSwitch::Pressed, this, select);
        for (cFXMouseRedirectingValueWidget* w :
             {mMBCGainControls[band], mMBCRatioControls[band], mMBCThresholdControls[band]})
            connect(w, &cValueWidgetBase::Pressed, this, select);
    }
    for (int band = 0; band < kBands; ++band) {
        const size_t b = size_t(band);
        connect(mMBCAttackControls[band], &cValueWidgetBase::Pressed, this, kMBCAttackPressed[b]);
        connect(mMBCReleaseControls[band], &cValueWidgetBase::Pressed, this, kMBCReleasePressed[b]);
        connect(mMBCGainControls[band], &cValueWidgetBase::Pressed, this, kMBCGainPressed[b]);
        connect(mMBCThresholdControls[band], &cValueWidgetBase::Pressed, this, kMBCThresholdPressed[b]);
        connect(mMBCRatioControls[band], &cValueWidgetBase::Pressed, this, kMBCRatioPressed[b]);
    }
    for (int band = 0; band < kBands; ++band)
        connect(mMBCBandInSwitches[band], &cUserControlSwitch::StateChangedSignal, this, kMBCBlockBand[size_t(band)]);
    for (const tSlot block : kMBCBlockBand)
        (this->*block)();
    connect(mMBCLinkSwitch, &cSwitchWidget::Pressed, this, &cPelmoControlForm::MultiBCompLinkPressed);
    connect(mMBCRelSwitch, &cSwitchWidget::Pressed, this, &cPelmoControlForm::MultiBCompRelativePressed);
    connect(mMBCLinkTFTControl, &cUserControl::ConnectionChanged, this,
            &cPelmoControlForm::MultiBCompLinkRelConectionChanged);
    connect(mMBCRelTFTControl, &cUserControl::ConnectionChanged, this,
            &cPelmoControlForm::MultiBCompLinkRelConectionChanged);
    connect(mMBCLinkTFTDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPelmoControlForm::MultiBCompLinkedControlChange);
    connect(mMBCRelTFTDriver->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this,
            &cPelmoControlForm::MultiBCompRelativeControlChange);
    if (!ExternalControlFlag()) {
        for (int band = 0; band < kBands; ++band)
            for (cFXMouseRedirectingValueWidget* w : {mMBCAttackControls[band], mMBCReleaseControls[band],
                                                      mMBCGainControls[band], mMBCThresholdControls[band],
                                                      mMBCRatioControls[band]})
                w->EventRedirectTo(mMBCLinkTFTControl, true);
        for (int band = 0; band < kBands; ++band)
            for (cFXMouseRedirectingValueWidget* w :
                 {mMBCGainControls[band], mMBCThresholdControls[band], mMBCRatioControls[band]})
                w->EventRedirectTo(mMBCRelTFTControl, true);
    }
    mMBCTFTControlConnected = false;
    mSlopeSwitch->SetState(mSlopeControl->GetCurrentState());
    mMultiBCompGraph->SetMBCSlopeMode(ePelmoMBCompSlopeMode(mSlopeControl->GetCurrentState()));
    MultiBCompTypeStateChanged();
    mMBCActiveControl = MBCAC_NONE;
    mMBCSelectedBand = 0;
    mMBCControlMode = MBCCM_LINKED;
    SetMultiBCompControlMode(MBCCM_NORMAL);
    if (mDynamicsUnitClient != nullptr)
        connect(mDynamicsUnitClient, &cDynamicsUnitClient::SetStatusWarning, this, &cPelmoControlForm::SetStatusWarning);
    auto follow = [this](UBYTE point, tSlot slot) {
        connect(mPointDrivers[point]->GetValueInterpreter(), &cValueInterpreterQObject::ValueChanged, this, slot);
    };
    for (int band = 0; band < kBands; ++band) {
        follow(UBYTE(PP_MBC_THRESHOLD_1 + band), kMBCThresholdChanged[size_t(band)]);
        (this->*kMBCThresholdChanged[size_t(band)])();
    }
    for (int k = 0; k < 3; ++k)
        follow(UBYTE(PP_MBC_FREQ_1 + k), kMBCFrequencyChanged[size_t(k)]);
    for (int k = 0; k < 3; ++k)
        mMultiBCompGraph->SetBandFreqs(eDynMBCFreqParam(k), PointValue(PP_MBC_FREQ_1), PointValue(PP_MBC_FREQ_2),
                                       PointValue(PP_MBC_FREQ_3));
    for (int band = 0; band < kBands; ++band) {
        follow(UBYTE(PP_MBC_GAIN_1 + band), kMBCGainChanged[size_t(band)]);
        (this->*kMBCGainChanged[size_t(band)])();
    }
    for (int band = 0; band < kBands; ++band) {
        follow(UBYTE(PP_MBC_RATIO_1 + band), kMBCRatioChanged[size_t(band)]);
        (this->*kMBCRatioChanged[size_t(band)])();
    }
}

void cPelmoControlForm::MultiBCompThresholdChanged(int band)
{
    const UWORD v = PointValue(UBYTE(PP_MBC_THRESHOLD_1 + band));
    const SWORD t = SWORD(cDynamicsProgramDefines::GetFromOffsetHalved(v) * 256.0);
    mMBCThresholdMeters[band]->SetThreshold(t);
    mMultiBCompGraph->SetThreshold(ePelmoMBCBandSubType(band), double(t));
}

void cPelmoControlForm::MultiBCompFrequencyChanged(int crossover)
{
    mMultiBCompGraph->SetBandFreqs(eDynMBCFreqParam(crossover - 1), PointValue(PP_MBC_FREQ_1), PointValue(PP_MBC_FREQ_2),
                                   PointValue(PP_MBC_FREQ_3));
}

void cPelmoControlForm::MultiBCompGainChanged(int band)
{
    mMultiBCompGraph->SetGain(ePelmoMBCBandSubType(band), PointValue(UBYTE(PP_MBC_GAIN_1 + band)));
}

void cPelmoControlForm::MultiBCompRatioChanged(int band)
{
    const int index = (int(PointValue(UBYTE(PP_MBC_RATIO_1 + band))) - 32768) / 16;
    mMultiBCompGraph->SetRatio(ePelmoMBCBandSubType(band), UWORD(index));
}

void cPelmoControlForm::MultiBCompBlockBand(int band)
{
    const bool in = mMBCBandInSwitches[band]->GetCurrentState() != 0;
    mMBCBandBlocks[band]->setVisible(IsBypassed() || !in);
    mMultiBCompGraph->SetMBCBandIn(ePelmoMBCBandSubType(band), in);
}

void cPelmoControlForm::MultiBCompSlopeStateChanged()
{
    const UBYTE state = mSlopeControl->GetCurrentState();
    mSlopeSwitch->SetState(state);
    mMultiBCompGraph->SetMBCSlopeMode(ePelmoMBCompSlopeMode(state));
}

void cPelmoControlForm::MultiBCompTypeStateChanged()
{
    const UBYTE state = mMBCTypeControl->GetCurrentState();
    mMBCTypeSwitch->SetState(state);
    const bool automatic = state >= 2 && state <= 5;
    if (automatic && (mMBCActiveControl == MBCAC_ATTACK || mMBCActiveControl == MBCAC_RELEASE))
        SetMultiBCompActiveControl(MBCAC_NONE, 0);
    for (int band = 0; band < kBands; ++band) {
        for (cFXMouseRedirectingValueWidget* w : {mMBCAttackControls[band], mMBCReleaseControls[band]}) {
            if (automatic)
                w->PublicRequestDisconnection();
            w->setEnabled(!automatic);
        }
    }
}

void cPelmoControlForm::SetMultiBCompActiveBand(int band)
{
    if (band != mMBCSelectedBand)
        mMBCSelectedBand = band;
}

void cPelmoControlForm::MultiBCompLinkPressed()
{
    SetMultiBCompControlMode(mMBCControlMode == MBCCM_LINKED ? MBCCM_NORMAL : MBCCM_LINKED);
}

void cPelmoControlForm::MultiBCompRelativePressed()
{
    SetMultiBCompControlMode(mMBCControlMode == MBCCM_RELATIVE ? MBCCM_NORMAL : MBCCM_RELATIVE);
}

void cPelmoControlForm::SetStatusWarning()
{
    SetMultiBCompControlMode(MBCCM_NORMAL);
}

void cPelmoControlForm::RefreshGraphHighlight()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (IsShowing()) {
        ShowTFTConnectedGraphVisuals(manager != nullptr ? manager->ConnectedWidget() : nullptr);
    } else if (mTFTGraphMode != 0) {
        mTFTGraphMode = 0;
        UpdateToCurrentDynamicsTFTGraphMode();
    }
}

void cPelmoControlForm::SetMultiBCompControlMode(ePelmoMBCControlMode mode)
{
    if (mode == mMBCControlMode)
        return;
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr) {
        manager->DisconnectThisWidget(mMBCLinkTFTControl);
        manager->DisconnectThisWidget(mMBCRelTFTControl);
    }
    const bool flag = ExternalControlFlag();
    if (!flag) {
        mMBCActiveControl = MBCAC_NONE;
        mMBCTFTControlConnected = false;
        SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    }
    mMBCActiveControl = MBCAC_NONE;
    mMBCControlMode = mode;
    const bool linked = mode == MBCCM_LINKED;
    const bool grouped = mode == MBCCM_LINKED || mode == MBCCM_RELATIVE;
    auto apply = [flag](cFXMouseRedirectingValueWidget* w, bool on) {
        if (flag)
            w->SetExternalControlSuspended(on);
        else
            w->SetMouseRedirectingEnabled(on);
    };
    for (int band = 0; band < kBands; ++band)
        apply(mMBCAttackControls[band], linked);
    for (int band = 0; band < kBands; ++band)
        apply(mMBCReleaseControls[band], linked);
    for (int band = 0; band < kBands; ++band) {
        apply(mMBCGainControls[band], grouped);
        apply(mMBCThresholdControls[band], grouped);
        apply(mMBCRatioControls[band], grouped);
    }
    if (manager != nullptr && grouped)
        for (cValueWidget* w : mMBCFreqControls)
            manager->DisconnectThisWidget(w);
    if (manager != nullptr && mode == MBCCM_RELATIVE)
        for (int band = 0; band < kBands; ++band) {
            manager->DisconnectThisWidget(mMBCAttackControls[band]);
            manager->DisconnectThisWidget(mMBCReleaseControls[band]);
        }
    mMBCLinkSwitch->SetState(linked ? 1 : 0);
    mMBCRelSwitch->SetState(mode == MBCCM_RELATIVE ? 1 : 0);
    RefreshGraphHighlight();
}

cUserControl* cPelmoControlForm::ActiveControlWidget(ePelmoMBCActiveControl control, int band) const
{
    const UBYTE point = ActiveControlPoint(control, band);
    return point < NUMBER_OF_PELMO_PARAM_POINTS ? mPointControls[point] : nullptr;
}

UBYTE cPelmoControlForm::ActiveControlPoint(ePelmoMBCActiveControl control, int band) const
{
    if (band < 0 || band >= kBands)
        return PP_NONE;
    switch (control) {
    case MBCAC_ATTACK:
        return UBYTE(PP_MBC_ATTACK_1 + band);
    case MBCAC_RELEASE:
        return UBYTE(PP_MBC_RELEASE_1 + band);
    case MBCAC_THRESHOLD:
        return UBYTE(PP_MBC_THRESHOLD_1 + band);
    case MBCAC_GAIN:
        return UBYTE(PP_MBC_GAIN_1 + band);
    case MBCAC_RATIO:
        return UBYTE(PP_MBC_RATIO_1 + band);
    default:
        return PP_NONE;
    }
}

ePelmoParamType cPelmoControlForm::ActiveControlType(ePelmoMBCActiveControl control)
{
    switch (control) {
    case MBCAC_ATTACK:
        return PPT_MBC_ATTACK;
    case MBCAC_RELEASE:
        return PPT_MBC_RELEASE;
    case MBCAC_THRESHOLD:
        return PPT_MBC_THRESHOLD;
    case MBCAC_GAIN:
        return PPT_MBC_GAIN;
    default:
        return PPT_MBC_RATIO;
    }
}

void cPelmoControlForm::SetMultiBCompActiveControl(ePelmoMBCActiveControl control, SBYTE band)
{
    if (mMBCControlMode == MBCCM_NORMAL) {
        control = MBCAC_NONE;
    } else if (mMBCControlMode == MBCCM_RELATIVE && (control == MBCAC_ATTACK || control == MBCAC_RELEASE)) {
        SetMultiBCompControlMode(MBCCM_NORMAL);
        control = MBCAC_NONE;
    }
    cFXMouseRedirectingValueWidget* tft = nullptr;
    cUserControlDriverWrapper* tftDriver = nullptr;
    if (mMBCControlMode == MBCCM_LINKED) {
        tft = mMBCLinkTFTControl;
        tftDriver = mMBCLinkTFTDriver;
    } else if (mMBCControlMode == MBCCM_RELATIVE) {
        tft = mMBCRelTFTControl;
        tftDriver = mMBCRelTFTDriver;
    }
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    const bool flag = ExternalControlFlag();
    bool waitForBuilder = false;
    if (!flag) {
        mMBCTFTControlConnected = false;
        SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
    } else if (control == MBCAC_NONE) {
        if (manager != nullptr && tft != nullptr && manager->ConnectedWidget() == tft)
            manager->DisconnectThisWidget(tft);
    } else if (manager != nullptr && tft != nullptr && manager->ConnectedWidget() == tft) {
        manager->DisconnectThisWidget(tft);
        waitForBuilder = true;
    }
    if (control != MBCAC_NONE && tft != nullptr && tftDriver != nullptr) {
        const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(ActiveControlType(control));
        const UWORD v = PointValue(ActiveControlPoint(control, band));
        if (mMBCControlMode == MBCCM_LINKED) {
            mMBCLastLinkedValue = v;
            mMBCLastLinkedValueValid = true;
        } else {
            mMBCLastRelativeValue = v;
        }
        tftDriver->PostContinuousControllerRangeAndValue(type.mMin, type.mMax, v);
        // The unlink of the old target must be carried out before the new link is asked for. The
        // wait runs on the event loop, 1 ms a try and for at most a second, not as a sleep on the
        // GUI thread: the builder is busy until its whole queue is worked off, which after a show
        // recall holds thousands of links, and a sleep would freeze the screen all that time.
        if (waitForBuilder)
            RequestConnectionWhenBuilderIdle(tft);
        else
            tft->PublicRequestConnection();
        for (int b = 0; b < kBands; ++b)
            if (cUserControl* w = ActiveControlWidget(control, b))
                w->DisplayAsConnectedToExternalControl();
    }
    mMBCActiveControl = control;
    RefreshGraphHighlight();
}

void cPelmoControlForm::MultiBCompLinkedControlChange()
{
    if (mMBCControlMode != MBCCM_LINKED)
        return;
    const UWORD v = mMBCLinkTFTDriver->GetValueInterpreter()->GetCurrentValue();
    if (mMBCLastLinkedValueValid && mMBCLastLinkedValue == v)
        return;
    mMBCLastLinkedValueValid = false;
    if (mMBCActiveControl == MBCAC_NONE)
        return;
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(ActiveControlType(mMBCActiveControl));
    const UWORD n = cDynamicsProgramDefines::RangeLimitValue(v, type.mMin, type.mMax);
    for (int band = 0; band < kBands; ++band)
        PostPointValue(ActiveControlPoint(mMBCActiveControl, band), n);
}

void cPelmoControlForm::MultiBCompRelativeControlChange()
{
    if (mMBCControlMode != MBCCM_RELATIVE)
        return;
    const UWORD v = mMBCRelTFTDriver->GetValueInterpreter()->GetCurrentValue();
    const int delta = int(v) - int(mMBCLastRelativeValue);
    if (delta == 0)
        return;
    mMBCLastRelativeValue = v;
    if (mMBCActiveControl != MBCAC_THRESHOLD && mMBCActiveControl != MBCAC_GAIN && mMBCActiveControl != MBCAC_RATIO)
        return;
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(ActiveControlType(mMBCActiveControl));
    auto driver = [this](int band) { return GetPointDriver(ActiveControlPoint(mMBCActiveControl, band)); };
    const bool three = mDynamicsUnitClient != nullptr && mDynamicsUnitClient->GetDynamicsType() == DYNAMICS_TYPE_MBC_3_BAND;
    if (three)
        SetMultiBComp3ToRelativeValue(driver(0), driver(1), driver(3), delta, type.mMin, type.mMax);
    else
        SetMultiBComp4ToRelativeValue(driver(0), driver(1), driver(2), driver(3), delta, type.mMin, type.mMax);
}

namespace {

// Moves every driver by the same step; a driver at the end of the range in the direction of the
// move blocks it, one that would pass it shortens the step for all.
void MoveTogether(const std::vector<cUserControlDriverWrapper*>& drivers, int delta, UWORD minimum, UWORD maximum)
{
    if (delta == 0)
        return;
    std::vector<int> values;
    for (cUserControlDriverWrapper* driver : drivers) {
        if (driver == nullptr)
            return;
        values.push_back(driver->GetValueInterpreter()->GetCurrentValue());
    }
    for (int v : values)
        if ((delta > 0 && v >= maximum) || (delta < 0 && v <= minimum))
            return;
    int step = delta;
    for (int v : values) {
        const int clamped = std::min(int(maximum), std::max(int(minimum), v + delta));
        const int d = clamped - v;
        step = delta > 0 ? std::min(step, d) : std::max(step, d);
    }
    for (size_t i = 0; i < drivers.size(); ++i)
        drivers[i]->PostContinuousControllerValue(
            UWORD(std::min(int(maximum), std::max(int(minimum), values[i] + step))));
}

} // namespace

void cPelmoControlForm::SetMultiBComp3ToRelativeValue(cUserControlDriverWrapper* first,
                                                      cUserControlDriverWrapper* second,
                                                      cUserControlDriverWrapper* third, int delta, UWORD minimum,
                                                      UWORD maximum)
{
    MoveTogether({first, second, third}, delta, minimum, maximum);
}

void cPelmoControlForm::SetMultiBComp4ToRelativeValue(cUserControlDriverWrapper* first,
                                                      cUserControlDriverWrapper* second,
                                                      cUserControlDriverWrapper* third,
                                                      cUserControlDriverWrapper* fourth, int delta, UWORD minimum,
                                                      UWORD maximum)
{
    MoveTogether({first, second, third, fourth}, delta, minimum, maximum);
}

void cPelmoControlForm::MultiBCompLinkRelConectionChanged(bool ConnectedToExternalControl)
{
    if (ConnectedToExternalControl) {
        mMBCTFTControlConnected = true;
        return;
    }
    mMBCActiveControl = MBCAC_NONE;
    mMBCTFTControlConnected = false;
    SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl();
}

void cPelmoControlForm::SetAllMultiBCompControlsDisplayAsDisconnectedFromExternalControl()
{
    for (const auto* controls : {&mMBCAttackControls, &mMBCReleaseControls, &mMBCGainControls, &mMBCThresholdControls,
                                 &mMBCRatioControls})
        for (cFXMouseRedirectingValueWidget* w : *controls)
            if (w != nullptr)
                w->DisplayAsDisconnectedFromExternalControl();
}

void cPelmoControlForm::TFTConnectionEstablished()
{
    RefreshGraphHighlight();
}

void cPelmoControlForm::MultiBandCompGainDragged(ePelmoMBCBandSubType band, UWORD value)
{
    if (int(band) < 0 || int(band) > 3) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
        return;
    }
    PostPointValue(UBYTE(PP_MBC_GAIN_1 + int(band)), value);
}

void cPelmoControlForm::MultiBandCompGainDragpointActive(ePelmoMBCBandSubType band)
{
    if (int(band) < 0 || int(band) > 3)
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
    else if (mMBCControlMode != MBCCM_NORMAL)
        SetMultiBCompActiveControl(MBCAC_GAIN, SBYTE(band));
    else
        mMBCGainControls[int(band)]->PublicRequestConnection();
    mMBCSelectedBand = int(band);
    mDynEQGraph->SelectBand(nullptr);
    mMultiBCompGraph->DeSelectFreq();
}

void cPelmoControlForm::MultiBCompFrequencyDragged(eDynMBCFreqParam crossover, UWORD value)
{
    const int k = int(crossover);
    if (k < 0 || k > 2)
        return;
    UWORD f[3] = {PointValue(PP_MBC_FREQ_1), PointValue(PP_MBC_FREQ_2), PointValue(PP_MBC_FREQ_3)};
    f[k] = value;
    const UWORD result = mMultiBCompGraph->SetBandFreqs(crossover, f[0], f[1], f[2]);
    PostPointValue(UBYTE(PP_MBC_FREQ_1 + k), result);
}

void cPelmoControlForm::MultiBCompFrequencyDragpointActive(eDynMBCFreqParam crossover)
{
    const int k = int(crossover);
    if (k >= 0 && k <= 2)
        mMBCFreqControls[k]->PublicRequestConnection();
    else
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", k);
    mDynEQGraph->SelectBand(nullptr);
    mMultiBCompGraph->DeSelectGainBand();
    SetMultiBCompControlMode(MBCCM_NORMAL);
}

// ---- The dynamic EQ page ----

void cPelmoControlForm::CreateDynEQ4Components()
{
    cDynamicsImages* images = cDynamicsImages::Instance();
    cFXImages* fxImages = FXPictures();
    const auto flags = GetControlFlags();
    cSwitchImages* bandImages[kBands] = {};
    if (images != nullptr) {
        bandImages[0] = images->GetPelmoLFSwitch();
        bandImages[1] = images->GetPelmoLMSwitch();
        bandImages[2] = images->GetPelmoHMSwitch();
        bandImages[3] = images->GetPelmoHFSwitch();
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQBandInSwitches[band] = new cUserControlSwitch(bandImages[band], flags, mDynEQBandButtonPanel);
        mDynEQBandInSwitches[band]->setObjectName(QStringLiteral("mDynEQBand%1InSwitch").arg(band + 1));
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQBandPanels[band] = new cTransparentMouseWidget(mDynEQLowerPanel);
        mDynEQBandPanels[band]->setObjectName(QStringLiteral("mDynEQBand%1Panel").arg(band + 1));
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQReleaseSwitches[band] = new cUserControlSwitch(
            images != nullptr ? images->GetDynEQBalisticsSwitch() : nullptr, flags, mDynEQBandPanels[band]);
        mDynEQReleaseSwitches[band]->setObjectName(QStringLiteral("mDynEQBand%1ReleaseSwitch").arg(band + 1));
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQCutBoostControls[band] = new cRotaryWidget(flags, mDynEQBandPanels[band]);
        if (fxImages != nullptr)
            mDynEQCutBoostControls[band]->SetAffinePotImages(fxImages->GetDynamicEQTFTControlAffinePot(), false);
        mDynEQCutBoostControls[band]->setObjectName(QStringLiteral("mDynEQBand%1CutBoostControl").arg(band + 1));
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQThresholdControls[band] = new cValueWidget(
            ValueFont(), UnitsFont(), ValueImages(images != nullptr ? images->GetMBCThresholdTFTControlImages() : nullptr),
            flags, mDynEQBandPanels[band]);
        mDynEQThresholdControls[band]->setObjectName(QStringLiteral("mDynEQBand%1ThresholdControl").arg(band + 1));
        mDynEQThresholdControls[band]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        mDynEQThresholdControls[band]->ConnectTextDisplayToExternalControlState();
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQAboveBelowSwitches[band] = new cUserControlSwitch(
            images != nullptr ? images->GetPelmoAboveBelowSwitch() : nullptr, flags, mDynEQBandPanels[band]);
        mDynEQAboveBelowSwitches[band]->setObjectName(QStringLiteral("mDynEQBand%1AboveBelowSwitch").arg(band + 1));
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQFreqControls[band] = new cValueWidget(
            ValueFont(), UnitsFont(), fxImages != nullptr ? fxImages->GetDynamicEQTFTControlImages() : nullptr, flags,
            mDynEQBandPanels[band]);
        mDynEQFreqControls[band]->setObjectName(QStringLiteral("mDynEQBand%1FrequencyControl").arg(band + 1));
        mDynEQFreqControls[band]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQWidthControls[band] = new cValueWidget(
            ValueFont(), UnitsFont(), ValueImages(images != nullptr ? images->GetDynEQWidthTFTControlImages() : nullptr),
            flags, mDynEQBandPanels[band]);
        mDynEQWidthControls[band]->setObjectName(QStringLiteral("mDynEQBand%1WidthControl").arg(band + 1));
        mDynEQWidthControls[band]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        mDynEQWidthControls[band]->ConnectTextDisplayToExternalControlState();
    }
    for (int band = 0; band < kBands; ++band) {
        mDynEQThresholdMeters[band] = new cDynamicsThresholdMeterWidget(-18432, 768, mDynEQBandPanels[band]);
        mDynEQThresholdMeterDrivers[band] =
            LinkMeter(mDynEQThresholdMeters[band],
                      QByteArray(mFormName) + " PelmoDyn4 Threshold Meter " + QByteArray::number(band),
                      ULONG(55 + band), mUnitIndex);
    }
    mMasterTrimControl = new cValueWidget(
        ValueFont(), UnitsFont(), ValueImages(images != nullptr ? images->GetMasterTrimTFTControlImages() : nullptr), flags,
        mOverviewSidePanel);
    mMasterTrimControl->setObjectName(QStringLiteral("mMasterTrimControl"));
    mMasterTrimControl->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mMasterTrimControl->ConnectTextDisplayToExternalControlState();
    mMasterTrimImage = new cImageWidget(mOverviewSidePanel);
    mMasterTrimImage->setObjectName(QStringLiteral("mMasterTrimImage"));
    if (images != nullptr)
        mMasterTrimImage->SetImage(images->GetTessaMasterTrim(), cImageWidget::SCALE_MODE_STRETCH);
    for (int side = 0; side < 2; ++side) {
        mInMeterFrames[side] = new cColouredWidget(mOverviewSidePanel, QColor(0, 100, 110));
        mInMeters[side] = new cMeterWidget(mInMeterFrames[side]);
    }
    for (int side = 0; side < 2; ++side) {
        mOutMeterFrames[side] = new cColouredWidget(mOverviewSidePanel, QColor(0, 100, 110));
        mOutMeters[side] = new cMeterWidget(mOutMeterFrames[side]);
    }
    for (cMeterWidget* meter : {mInMeters[0], mInMeters[1], mOutMeters[0], mOutMeters[1]})
        meter->Init(-12288, 0, eMeterStyle(4), nullptr, 4608);
    mLeftInMeterDriver = LinkMeter(mInMeters[0], QByteArray(mFormName) + " Left In Meter", 63, mUnitIndex);
    mLeftOutMeterDriver = LinkMeter(mOutMeters[0], QByteArray(mFormName) + " Left Out Meter", 64, mUnitIndex);
    for (int band = 0; band < kBands; ++band)
        CreateSideChainControls(mDynEQBandPanels[band], QStringLiteral("DynEQ"), band, mDynEQSideChainSwitches[band],
                                mDynEQSideChainPressAreas[band], mDynEQSideChainWideSwitches[band]);
    for (int band = 0; band < kBands; ++band) {
        mDynEQBandBlocks[band] = Veil(mDynEQBandPanels[band]);
        mDynEQBandBlocks[band]->setObjectName(QStringLiteral("mDynEQBand%1Block").arg(band + 1));
    }
}

void cPelmoControlForm::LayoutDynEQ4Components()
{
    for (int band = 0; band < kBands; ++band) {
        mDynEQBandPanels[band]->setGeometry(Scaled(120 + 166 * band, 0, 158, 200));
        mDynEQWidthControls[band]->setGeometry(Scaled(5, 32, 54, 41));
        mDynEQCutBoostControls[band]->setGeometry(Scaled(90, 7, 64, 24));
        mDynEQAboveBelowSwitches[band]->setGeometry(Scaled(85, 5, 64, 32));
        mDynEQThresholdControls[band]->setGeometry(Scaled(85, 40, 68, 50));
        mDynEQThresholdMeters[band]->setGeometry(Scaled(64, 15, 15, 75));
        mDynEQSideChainSwitches[band]->setGeometry(Scaled(9, 109, 66, 26));
        mDynEQSideChainPressAreas[band]->setGeometry(Scaled(9, 109, 66, 26));
        mDynEQSideChainWideSwitches[band]->setGeometry(Scaled(83, 109, 66, 26));
        mDynEQFreqControls[band]->setGeometry(Scaled(5, 155, 75, 27));
        mDynEQReleaseSwitches[band]->setGeometry(Scaled(51, 163, 56, 26));
        mDynEQBandBlocks[band]->setGeometry(Scaled(1, 1, 155, 197));
    }
}

void cPelmoControlForm::CreateDynEQ4Controls()
{
    for (int band = 0; band < kBands; ++band)
        mDynEQReleaseDrivers[band] = BindPoint(mDynEQReleaseSwitches[band], UBYTE(PP_DYNEQ_RELEASE_1 + band), 1);
    for (int band = 0; band < kBands; ++band)
        mDynEQAboveBelowDrivers[band] =
            BindPoint(mDynEQAboveBelowSwitches[band], UBYTE(PP_DYNEQ_ABOVE_BELOW_1 + band), 1);
    for (int band = 0; band < kBands; ++band)
        mDynEQCutBoostDrivers[band] = BindPoint(mDynEQCutBoostControls[band], UBYTE(PP_DYNEQ_RATIO_1 + band), 1);
    for (int band = 0; band < kBands; ++band)
        mDynEQThresholdDrivers[band] =
            BindPoint(mDynEQThresholdControls[band], UBYTE(PP_DYNEQ_THRESHOLD_1 + band), 1);
    for (int band = 0; band < kBands; ++band)
        mDynEQFreqDrivers[band] = BindPoint(mDynEQFreqControls[band], UBYTE(PP_DYNEQ_FREQUENCY_1 + band), 1);
    for (int band = 0; band < kBands; ++band) {
        const bool shelf = band == 0 || band == 3;
        mDynEQWidthDrivers[band] = BindRepresentedPoint(mDynEQWidthControls[band], UBYTE(PP_DYNEQ_WIDTH_1 + band),
                                                        shelf ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                                                              : cFXGUIIdentity::GetDynEQ4WidthRepresentedData());
    }
    mMasterTrimDriver = BindPoint(mMasterTrimControl, PP_TRIM, 0);
    for (int band = 0; band < kBands; ++band)
        mDynEQBandInDrivers[band] = BindPoint(mDynEQBandInSwitches[band], UBYTE(PP_DYNEQ_BAND_IN_1 + band), 1);
    for (int band = 0; band < kBands; ++band) {
        mDynEQThresholdControls[band]->ConnectToValueInterpreter(mDynEQThresholdDrivers[band]->GetValueInterpreter());
        mDynEQFreqControls[band]->ConnectToValueInterpreter(mDynEQFreqDrivers[band]->GetValueInterpreter());
    }
    mMasterTrimControl->ConnectToValueInterpreter(mMasterTrimDriver->GetValueInterpreter());
}

void cPelmoControlForm::ConnectDynEQ4SignalsAndInitStates()
{
    // Each kind's slots of bands 1 to 4, by the kind's first point.
    struct sHandler
    {
        UBYTE mFirstPoint;
        tBandSlots mSlots;
    };
    const sHandler handlers[] = {
        {PP_DYNEQ_ABOVE_BELOW_1,
         {&cPelmoControlForm::DynEQ4Band1AboveBelowChanged, &cPelmoControlForm::DynEQ4Band2AboveBelowChanged,
          &cPelmoControlForm::DynEQ4Band3AboveBelowChanged, &cPelmoControlForm::DynEQ4Band4AboveBelowChanged}},
        {PP_DYNEQ_RATIO_1,
         {&cPelmoControlForm::DynEQ4Band1CutBoostChanged, &cPelmoControlForm::DynEQ4Band2CutBoostChanged,
          &cPelmoControlForm::DynEQ4Band3CutBoostChanged, &cPelmoControlForm::DynEQ4Band4CutBoostChanged}},
        {PP_DYNEQ_FREQUENCY_1,
         {&cPelmoControlForm::DynEQ4Band1FrequencyChanged, &cPelmoControlForm::DynEQ4Band2FrequencyChanged,
          &cPelmoControlForm::DynEQ4Band3FrequencyChanged, &cPelmoControlForm::DynEQ4Band4FrequencyChanged}},
        {PP_DYNEQ_WIDTH_1,
         {&cPelmoControlForm::DynEQ4Band1WidthChanged, &cPelmoControlForm::DynEQ4Band2WidthChanged,
          &cPelmoControlForm::DynEQ4Band3WidthChanged, &cPelmoControlForm::DynEQ4Band4WidthChanged}},
        {PP_DYNEQ_THRESHOLD_1,
         {&cPelmoControlForm::DynEQ4Band1ThresholdChanged, &cPelmoControlForm::DynEQ4Band2ThresholdChanged,
          &cPelmoControlForm::DynEQ4Band3ThresholdChanged, &cPelmoControlForm::DynEQ4Band4ThresholdChanged}},
    };
    for (int band = 0; band < kBands; ++band) {
        connect(mDynEQBandInSwitches[band], &cUserControlSwitch::StateChangedSignal, this,
                kDynEQBlockBand[size_t(band)]);
        for (const sHandler& h : handlers)
            connect(GetPointDriver(UBYTE(h.mFirstPoint + band))->GetValueInterpreter(),
                    &cValueInterpreterQObject::ValueChanged, this, h.mSlots[size_t(band)]);
    }
    for (const tSlot block : kDynEQBlockBand)
        (this->*block)();
    for (const sHandler& h : handlers)
        for (const tSlot slot : h.mSlots)
            (this->*slot)();
}

void cPelmoControlForm::BlockDynEQ4Band(int band)
{
    const bool in = mDynEQBandInSwitches[band]->GetCurrentState() != 0;
    mDynEQBandBlocks[band]->setVisible(IsBypassed() || !in);
    mDynEQGraph->SetEQBandIn(ePelmoDynEQBandSubType(band), in);
}

void cPelmoControlForm::DynEQ4AboveBelowChanged(int band)
{
    const UWORD v = PointValue(UBYTE(PP_DYNEQ_ABOVE_BELOW_1 + band));
    mDynEQGraph->SetAboveBelow(ePelmoDynEQBandSubType(band), v >= 32753 && v <= 32783);
}

void cPelmoControlForm::DynEQ4CutBoostChanged(int band)
{
    UWORD i = PointValue(UBYTE(PP_DYNEQ_RATIO_1 + band));
    if (i > 108)
        i = 0;
    mDynEQGraph->SetRatioG(ePelmoDynEQBandSubType(band), CutBoostSlopes()[i], UBYTE(i));
}

void cPelmoControlForm::DynEQ4FrequencyChanged(int band)
{
    mDynEQGraph->SetFreq(ePelmoDynEQBandSubType(band), PointValue(UBYTE(PP_DYNEQ_FREQUENCY_1 + band)));
}

void cPelmoControlForm::DynEQ4WidthChanged(int band)
{
    const sPelmoParameterType& type = cDynamicsProgramDefines::GetParameterType(PPT_DYNEQ_WIDTH);
    const UWORD w = cDynamicsProgramDefines::RangeLimitValue(PointValue(UBYTE(PP_DYNEQ_WIDTH_1 + band)), type.mMin,
                                                             type.mMax);
    const int k = (int(w) - 32768) / 16;
    const bool shelfPosition = w >= 32753 && w <= 32783;
    cDynamicsDynEQBand::ePelmoDynEQBandType shape = cDynamicsDynEQBand::ePelmoDynEQBandType(0);
    if (shelfPosition && band == 0)
        shape = cDynamicsDynEQBand::ePelmoDynEQBandType(1);
    else if (shelfPosition && band == 3)
        shape = cDynamicsDynEQBand::ePelmoDynEQBandType(2);
    mDynEQGraph->SetEQTypeAndQ(ePelmoDynEQBandSubType(band), shape, kWidthQ[std::min(32, std::max(0, k))]);
}

void cPelmoControlForm::DynEQ4ThresholdChanged(int band)
{
    const double d = cDynamicsProgramDefines::GetFromOffsetHalved(PointValue(UBYTE(PP_DYNEQ_THRESHOLD_1 + band)));
    const SWORD t = SWORD(d * 256.0);
    mDynEQThresholdMeters[band]->SetThreshold(t);
    mDynEQGraph->SetThreshdBFS(ePelmoDynEQBandSubType(band), (double(t) - 4608.0) / 256.0);
}

void cPelmoControlForm::DynEQFrequencyDragged(ePelmoDynEQBandSubType band, UWORD value)
{
    if (int(band) < 0 || int(band) > 3) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
        return;
    }
    PostPointValue(UBYTE(PP_DYNEQ_FREQUENCY_1 + int(band)), value);
}

void cPelmoControlForm::DynEQCutBoostDragged(ePelmoDynEQBandSubType band, UWORD value)
{
    if (int(band) < 0 || int(band) > 3) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
        return;
    }
    PostPointValue(UBYTE(PP_DYNEQ_RATIO_1 + int(band)), value);
}

void cPelmoControlForm::DynEQFrequencyDragpointActive(ePelmoDynEQBandSubType band)
{
    if (int(band) < 0 || int(band) > 3) {
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
    } else if (mHoverTextMode == 0) {
        mDynEQFreqControls[int(band)]->PublicRequestConnection();
    } else if (mHoverTextMode == 1) {
        mDynEQCutBoostControls[int(band)]->PublicRequestConnection();
    } else {
        DebugErrTrace(TRACE_HERE, "Unhandled HoverTextMode: %d", mHoverTextMode);
    }
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
}

void cPelmoControlForm::DynEQCutBoostDragpointActive(ePelmoDynEQBandSubType band)
{
    if (int(band) < 0 || int(band) > 3)
        DebugErrTrace(TRACE_HERE, "Unhandled Band Index: %d", int(band));
    else
        mDynEQCutBoostControls[int(band)]->PublicRequestConnection();
    mMultiBCompGraph->DeSelectGainBand();
    mMultiBCompGraph->DeSelectFreq();
}

double cPelmoControlForm::DynEQGetRatioForCutBoost(SBYTE index)
{
    const int i = index < 0 ? 0 : (index > 108 ? 108 : index);
    return CutBoostSlopes()[i];
}
