// The compressor tab's skinned panels of the emulated models: each a background image of the
// hardware's front panel with its knobs, switches, lamps and meters, shown for its model only.
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/UIManagers/Metering/GUIMeteringUtility.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/MeterDrivers.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"
#include "TouchScreen/Forms/Processing/Compressor/BriskAmpPanel.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/Compressor/CompStripLEDWidgetDriver.h"
#include "TouchScreen/Forms/Processing/Compressor/CompThresholdMeterWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormParameters.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorModelPanels.h"

#include <array>

using namespace CompressorFormWidgets;
using namespace CompressorFormParameters;

namespace {

constexpr SWORD dB(int value)
{
    return SWORD(value * 256);
}

// Lamp k of a strip lights when the level reaches entry k + 1; entry 0 is never read.
constexpr SWORD kFerrinInputOutputLevels[] = {-32767,  dB(-58), dB(-48), dB(-38), dB(-33), dB(-28), dB(-26),
                                              dB(-24), dB(-23), dB(-22), dB(-21), dB(-20), dB(-19), dB(-18),
                                              dB(-17), dB(-16), dB(-14), dB(-12), dB(-8),  dB(-2)};
constexpr SWORD kFerrinGainReductionLevels[] = {-32767, dB(-40), dB(-30), dB(-20), dB(-15), dB(-10), dB(-8),
                                                dB(-6), dB(-5),  dB(-4),  dB(-3),  dB(-2),  dB(-1)};
constexpr SWORD kPedaloLevels[] = {-32767,  dB(-48), dB(-34), dB(-30), dB(-27), dB(-24),
                                   dB(-21), dB(-18), dB(-15), dB(-12), dB(-6),  dB(-3)};
constexpr SWORD kPedaloGainReductionLevels[] = {-32767, dB(-40), dB(-30), dB(-20), dB(-15),
                                                dB(-10), dB(-6), dB(-3), dB(-1)};

// -36 .. +18 dB, 25 ms .. 2.5 s.
constexpr UWORD kPedaloThresholdLower = 0x5C00;
constexpr UWORD kPedaloReleaseLower = 26203;
constexpr UWORD kPedaloReleaseUpper = 38118;
constexpr UWORD kHighestRatio = 40;
constexpr UWORD kEvenorKnobHighest = 100;
constexpr UWORD kEvenorSelectorHighest = 2;

} // namespace

cCompressorForm::sModelPanels::sModelPanels() = default;
cCompressorForm::sModelPanels::~sModelPanels() = default;

cRotaryWidget* cCompressorForm::sModelPanels::Rotary(QWidget* panel, sAffinePotImages* images, int x, int y,
                                                      QFlags<cControlData::ControlFlags> flags)
{
    auto* rotary = new cRotaryWidget(flags, panel);
    if (images != nullptr)
        rotary->SetAffinePotImages(images, true);
    rotary->move(x, y);
    mRotaries.append(rotary);
    return rotary;
}

cLEDWidget* cCompressorForm::sModelPanels::Lamp(QWidget* panel, sLEDImages* images, int x, int y, const char* name)
{
    auto* lamp = new cLEDWidget(panel);
    if (images != nullptr)
        lamp->SetLEDImages(images, true);
    lamp->move(x, y);
    if (name != nullptr)
        lamp->setObjectName(QString::fromLatin1(name));
    return lamp;
}

cSwitchWidget* cCompressorForm::sModelPanels::Switch(QWidget* panel, cSwitchImages* images, QRect place,
                                                      const char* name)
{
    auto* button = new cSwitchWidget(panel);
    button->setObjectName(QString::fromLatin1(name));
    if (images != nullptr)
        button->SetSwitchImages(images);
    button->setGeometry(place);
    return button;
}

cImageWidget* cCompressorForm::sModelPanels::Label(QWidget* panel, const QImage& image, int x, int y)
{
    auto* label = new cImageWidget(panel);
    label->SetImage(image, cImageWidget::SCALE_MODE_FIXED);
    label->move(x, y);
    return label;
}

cVUMeterWidget* cCompressorForm::sModelPanels::VU(QWidget* panel, sVUMeterImages* images, int x, int y,
                                                   SWORD offset)
{
    auto* vu = new cVUMeterWidget(panel);
    if (images != nullptr)
        vu->Init(images, true, offset);
    vu->move(x, y);
    vu->SetType(cVUMeterWidget::eVUType(0));
    vu->hide();
    return vu;
}

void cCompressorForm::CreateModelPanels()
{
    mModels = std::make_unique<sModelPanels>();
    sModelPanels& m = *mModels;
    cCompImages* images = cCompImages::Instance();
    const QFlags<cControlData::ControlFlags> flags = GetControlFlags();
    auto image = [images](QImage (cCompImages::*get)()) { return images != nullptr ? (images->*get)() : QImage(); };
    auto set = [images](auto get) { return images != nullptr ? (images->*get)() : nullptr; };

    mSkinnedBackground->SetImage(image(&cCompImages::GetSkinnedBackground), cImageWidget::SCALE_MODE_FIXED);
    mPeakWatermark->SetImage(image(&cCompImages::GetManualPeakWatermark), cImageWidget::SCALE_MODE_STRETCH);
    mRMSWatermark->SetImage(image(&cCompImages::GetManualRMSWatermark), cImageWidget::SCALE_MODE_STRETCH);
    mDuckerLogo->SetImage(image(&cCompImages::GetDuckerLogo), cImageWidget::SCALE_MODE_STRETCH);

    auto background = [&](eModel model, const QImage& picture, int x, int y) {
        auto* panel = new cImageWidget(this);
        panel->SetImage(picture, cImageWidget::SCALE_MODE_FIXED);
        panel->move(x, y);
        panel->hide();
        m.mBackground[model] = panel;
        return panel;
    };

    // Ferrin.
    cImageWidget* ferrin = background(MODEL_FERRIN, image(&cCompImages::GetFerrinBackground), 5, 35);
    m.mFerrinKnee = m.Switch(ferrin, set(&cCompImages::GetFerrinKneeSwitch), QRect(230, 246, 89, 64), "FerrinKneeSwitch");
    m.mFerrinThreshold = m.Rotary(ferrin, set(&cCompImages::GetFerrinRedRotary), 88, 192, flags);
    m.mFerrinRatio = m.Rotary(ferrin, set(&cCompImages::GetFerrinBlueRotary), 413, 192, flags);
    m.mFerrinGain = m.Rotary(ferrin, set(&cCompImages::GetFerrinGreenRotary), 634, 192, flags);
    m.mFerrinThresholdLamps[0] = m.Lamp(ferrin, set(&cCompImages::GetFerrinGreenLED), 233, 187, "ThresholdGreenLED");
    m.mFerrinThresholdLamps[1] = m.Lamp(ferrin, set(&cCompImages::GetFerrinOrangeLED), 259, 187, "ThresholdOrangeLED");
    m.mFerrinThresholdLamps[2] = m.Lamp(ferrin, set(&cCompImages::GetFerrinRedLED), 285, 187, "ThresholdRedLED");
    m.mFerrinThresholdMeter = new cCompThresholdMeterWidget(this);
    m.mFerrinThresholdMeter->hide();
    m.mFerrinInputLamp = m.Lamp(ferrin, set(&cCompImages::GetFerrinRedLED), 316, 31, "InputRedLED");
    m.mFerrinOutputLamp = m.Lamp(ferrin, set(&cCompImages::GetFerrinRedLED), 316, 54, "OutputRedLED");
    m.mFerrinInputOutput =
        m.Switch(ferrin, set(&cCompImages::GetFerrinSmallSwitch), QRect(334, 95, 48, 45), "FerrinInputOutputSwitch");
    for (int i = 0; i < sModelPanels::kFerrinStrip; ++i) {
        cLEDWidget* lamp = m.Lamp(ferrin, i < 12 ? set(&cCompImages::GetFerrinOrangeLED)
                                                 : set(&cCompImages::GetFerrinRedLED),
                                  402 + 18 * i, 44, nullptr);
        lamp->SetDynamicName(QString::fromLatin1(i < 12 ? "mFerrinInputOutputMeterLEDs" : "FerrinInputOutputMeterLEDs"),
                             UBYTE(i));
        lamp->setObjectName(QStringLiteral("mFerrinInputOutputMeterLEDs: %1").arg(i));
        m.mFerrinStripLamps[size_t(i)] = lamp;
    }
    for (int k = 0; k < sModelPanels::kFerrinGainReduction; ++k) {
        cLEDWidget* lamp = m.Lamp(ferrin, set(&cCompImages::GetFerrinRedLED), 402 + 18 * k, 80, nullptr);
        lamp->SetInverted(true);
        lamp->SetDynamicName(QStringLiteral("FerrinGainReductionLED"), UBYTE(k));
        lamp->setObjectName(QStringLiteral("mFerrinGainReductionLEDs: %1").arg(k));
        m.mFerrinGainReductionLamps[size_t(k)] = lamp;
    }
    m.mFerrinStrip = new cCompStripLEDWidgetDriver(m.mFerrinStripLamps.data(), sModelPanels::kFerrinStrip,
                                                   kFerrinInputOutputLevels, false, ferrin);
    m.mFerrinGainReductionStrip =
        new cCompStripLEDWidgetDriver(m.mFerrinGainReductionLamps.data(), sModelPanels::kFerrinGainReduction,
                                      kFerrinGainReductionLevels, false, ferrin);
    connect(m.mFerrinThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m.mFerrinThresholdLamps[0],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m.mFerrinThresholdMeter, &cCompThresholdMeterWidget::OrangeLEDState, m.mFerrinThresholdLamps[1],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m.mFerrinThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m.mFerrinThresholdLamps[2],
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m.mFerrinKnee, &cSwitchWidget::StateChangedSignal, mKneeSwitch, &cSwitchWidget::SetState);
    connect(m.mFerrinKnee, &cSwitchWidget::StateChangedSignal, m.mFerrinThresholdMeter,
            &cCompThresholdMeterWidget::SetKnee);
    connect(m.mFerrinInputOutput, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompFerrinInputStateChanged);

    // FerrinVU.
    cImageWidget* ferrinVU = background(MODEL_FERRIN_VU, image(&cCompImages::GetFerrinVUBackground), 5, 35);
    m.mFerrinVUThreshold = m.Rotary(ferrinVU, set(&cCompImages::GetFerrinVUSmallRotary), 50, 122, flags);
    m.mFerrinVURatio = m.Rotary(ferrinVU, set(&cCompImages::GetFerrinVULargeRotary), 192, 109, flags);
    m.mFerrinVUGain = m.Rotary(ferrinVU, set(&cCompImages::GetFerrinVUSmallRotary), 359, 122, flags);
    for (int v = 0; v < 3; ++v)
        m.mFerrinVUMeters[size_t(v)] = m.VU(ferrinVU, set(&cCompImages::GetFerrinVUImages), 514, 107, 4608);
    m.mFerrinVUBelow = m.Lamp(ferrinVU, set(&cCompImages::GetFerrinVURedLED), 50, 66, "VUThresholdBelowLED");
    m.mFerrinVUAbove = m.Lamp(ferrinVU, set(&cCompImages::GetFerrinVURedLED), 100, 66, "VUThresholdAboveLED");
    m.mFerrinVUThresholdMeter = new cCompThresholdMeterWidget(this);
    m.mFerrinVUThresholdMeter->hide();
    connect(m.mFerrinVUThresholdMeter, &cCompThresholdMeterWidget::GreenLEDState, m.mFerrinVUBelow,
            qOverload<bool>(&cLEDWidget::SetLED));
    connect(m.mFerrinVUThresholdMeter, &cCompThresholdMeterWidget::RedLEDState, m.mFerrinVUAbove,
            qOverload<bool>(&cLEDWidget::SetLED));
    const struct
    {
        cSwitchImages* (cCompImages::*mImages)();
        int mX;
        const char* mName;
        void (cCompressorForm::*mSlot)();
    } buttons[] = {
        {&cCompImages::GetFerrinVULeftSwitch, 514, "FerrinVUInputSwitch", &cCompressorForm::CompFerrinVUInputPressed},
        {&cCompImages::GetFerrinVUMidSwitch, 581, "FerrinVUOutputSwitch", &cCompressorForm::CompFerrinVUOutputPressed},
        {&cCompImages::GetFerrinVURightSwitch, 648, "FerrinVUGainSwitch", &cCompressorForm::CompFerrinVUGainPressed},
    };
    for (size_t b = 0; b < 3; ++b) {
        m.mFerrinVUButtons[b] = m.Switch(ferrinVU, set(buttons[b].mImages), QRect(buttons[b].mX, 254, 67, 42),
                                         buttons[b].mName);
        connect(m.mFerrinVUButtons[b], &cSwitchWidget::Pressed, this, buttons[b].mSlot);
    }

    // Glint.
    cImageWidget* glint = background(MODEL_GLINT, image(&cCompImages::GetGlintBackgroundOn), 296, 10);
    m.mGlintThreshold = m.Rotary(glint, set(&cCompImages::GetGlintRotary), 54, 273, flags);
    m.mGlintRatio = m.Rotary(glint, set(&cCompImages::GetGlintSteppedRotary), 204, 273, flags);
    m.mGlintGain = m.Rotary(glint, set(&cCompImages::GetGlintRotary), 355, 273, flags);
    cImageWidget* levels = m.Label(glint, image(&cCompImages::GetGlintVUCompoundBackground), 44, 39);
    m.mGlintInputVU = m.VU(levels, set(&cCompImages::GetGlintVUImages), 10, 21, 4608);
    m.mGlintOutputVU = m.VU(levels, set(&cCompImages::GetGlintVUImages), 10, 21, 4608);
    cImageWidget* reduction = m.Label(glint, image(&cCompImages::GetGlintVUCompoundBackground), 285, 39);
    m.mGlintGainReductionVU = m.VU(reduction, set(&cCompImages::GetGlintVUImages), 10, 21, 4608);
    m.mGlintGainReductionVU->show();
    m.mGlintInputText = m.Label(glint, image(&cCompImages::GetGlintTextInputOn), 45, 157);
    m.mGlintVUSwitch = m.Switch(glint, set(&cCompImages::GetGlintVerticalTwoStateSwitch), QRect(96, 165, 50, 64),
                                "GlintVUMeterSwitch");
    m.mGlintAttackText = m.Label(glint, image(&cCompImages::GetGlintTextFastLit), 243, 157);
    m.mGlintRecoveryText = m.Label(glint, image(&cCompImages::GetGlintTextFastLit), 344, 157);
    m.mGlintAttack = m.Switch(glint, set(&cCompImages::GetGlintVerticalThreeStateSwitch), QRect(217, 165, 50, 64),
                              "GlintAttackSwitch");
    m.mGlintRecovery = m.Switch(glint, set(&cCompImages::GetGlintVerticalThreeStateSwitch), QRect(318, 165, 50, 64),
                                "GlintRecoverySwitch");
    m.mGlintBurnText = m.Label(glint, image(&cCompImages::GetGlintTextBurnOff), 404, 193);
    m.mGlintTransientText = m.Label(glint, image(&cCompImages::GetGlintTextTransientOff), 390, 140);
    m.mGlintBurn = m.Switch(glint, set(&cCompImages::GetGlintSmallSwitch), QRect(407, 209, 56, 50), "GlintBurnSwitch");
    m.mGlintTransient =
        m.Switch(glint, set(&cCompImages::GetGlintSmallSwitch), QRect(407, 156, 56, 50), "GlintTransientSwitch");
    const double scale = cScreenScaling::GetScalingFactor();
    auto offsets = [scale](cSwitchWidget* button, int top, int right, int bottom, int left) {
        button->SetOffsets(int(top * scale), int(right * scale), int(bottom * scale), int(left * scale));
    };
    for (cSwitchWidget* button : {m.mGlintVUSwitch, m.mGlintAttack, m.mGlintRecovery})
        offsets(button, 5, 10, 5, 10);
    for (cSwitchWidget* button : {m.mGlintBurn, m.mGlintTransient})
        offsets(button, 15, 10, 5, 10);
    if (images != nullptr) {
        m.mGlintTimes = {images->GetGlintTextFastLit(), images->GetGlintTextMedLit(), images->GetGlintTextSlowLit()};
    }
    connect(m.mGlintVUSwitch, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompGlintVUMeterStateChanged);
    connect(m.mGlintAttack, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompGlintAttackStateChanged);
    connect(m.mGlintRecovery, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompGlintRecoveryStateChanged);
    connect(m.mGlintBurn, &cSwitchWidget::StateChangedSignal, this, &cCompressorForm::CompGlintBurnStateChanged);
    connect(m.mGlintTransient, &cSwitchWidget::StateChangedSignal, this,
            &cCompressorForm::CompGlintTransientStateChanged);
    CompGlintAttackStateChanged();
    CompGlintRecoveryStateChanged();
    CompGlintBurnStateChanged();
    CompGlintTransientStateChanged();

    // Brisk Limiter: its own panel, above the skinned background.
    m.mBrisk = new cBriskAmpPanel(*this, this);
    m.mBrisk->move(5, 35);
    m.mBrisk->hide();
    m.mBackground[MODEL_BRISK_LIMITER] = m.mBrisk;

    // Vigrom, whose skin and drivers are named Pedalo.
    cImageWidget* pedalo = background(MODEL_PEDALO, image(&cCompImages::GetPedaloBackgroundOn), 296, 10);
    for (int l = 0; l < sModelPanels::kPedaloStrip; ++l) {
        sLEDImages* lamp = l < 7    ? set(&cCompImages::GetPedaloSquareGreenLED)
                           : l < 10 ? set(&cCompImages::GetPedaloSquareOrangeLED)
                                    : set(&cCompImages::GetPedaloSquareRedLED);
        cLEDWidget* in = m.Lamp(pedalo, lamp, 177 + 12 * l, 49, nullptr);
        in->SetDynamicName(QStringLiteral("PedaloInputOutputLEDs"), UBYTE(l));
        in->setObjectName(QStringLiteral("mPedaloInputOutputLEDs: %1").arg(l));
        m.mPedaloInputLamps[size_t(l)] = in;
        cLEDWidget* out = m.Lamp(pedalo, lamp, 177 + 12 * l, 72, nullptr);
        out->SetDynamicName(QStringLiteral("PedaloOutputOutputLEDs"), UBYTE(l));
        out->setObjectName(QStringLiteral("mPedaloOutputOutputLEDs: %1").arg(l));
        m.mPedaloOutputLamps[size_t(l)] = out;
    }
    for (int g = 0; g < sModelPanels::kPedaloGainReduction; ++g) {
        cLEDWidget* lamp = m.Lamp(pedalo, set(&cCompImages::GetPedaloOrangeLED), 172 + 18 * g, 156, nullptr);
        lamp->SetInverted(true);
        lamp->SetDynamicName(QStringLiteral("PedaloGainReductionLED"), UBYTE(g));
        lamp->setObjectName(QStringLiteral("mPedaloGainReductionLEDs: %1").arg(g));
        m.mPedaloGainReductionLamps[size_t(g)] = lamp;
    }
    m.mPedaloInputStrip = new cCompStripLEDWidgetDriver(m.mPedaloInputLamps.data(), sModelPanels::kPedaloStrip,
                                                        kPedaloLevels, true, pedalo);
    m.mPedaloOutputStrip = new cCompStripLEDWidgetDriver(m.mPedaloOutputLamps.data(), sModelPanels::kPedaloStrip,
                                                         kPedaloLevels, true, pedalo);
    m.mPedaloGainReductionStrip =
        new cCompStripLEDWidgetDriver(m.mPedaloGainReductionLamps.data(), sModelPanels::kPedaloGainReduction,
                                      kPedaloGainReductionLevels, false, pedalo);
    m.mPedaloPeak = m.Lamp(pedalo, set(&cCompImages::GetPedaloRedLED), 438, 282, "PedaloPeakRedLED");
    m.mPedaloDetector = m.Switch(pedalo, set(&cCompImages::GetPedaloVerticalTwoStateSwitch), QRect(370, 114, 49, 67),
                                 "PedaloDetector");
    m.mPedaloDetector->SetInverted(true);
    offsets(m.mPedaloDetector, 5, 20, 5, 10);
    m.mPedaloThreshold = m.Rotary(pedalo, set(&cCompImages::GetPedaloRotary), 52, 221, flags);
    m.mPedaloRelease = m.Rotary(pedalo, set(&cCompImages::GetPedaloRotary), 209, 221, flags);
    m.mPedaloGain = m.Rotary(pedalo, set(&cCompImages::GetPedaloRotary), 366, 221, flags);

    // Evenor.
    cImageWidget* evenor = background(MODEL_EVENOR, image(&cCompImages::GetEvenorBackground), 296, 10);
    m.mEvenorLimit = m.Switch(evenor, set(&cCompImages::GeEvenorVerticalTwoStateSwitch), QRect(43, 86, 36, 47),
                              "EvenorLimitSwitch");
    m.mEvenorR37 = m.Rotary(evenor, set(&cCompImages::GetEvenorR37Rotary), 40, 162, flags);
    m.mEvenorGain = m.Rotary(evenor, set(&cCompImages::GetEvenorRotary), 77, 256, flags);
    m.mEvenorPeak = m.Rotary(evenor, set(&cCompImages::GetEvenorRotary), 332, 256, flags);
    m.mEvenorSelector = m.Rotary(evenor, set(&cCompImages::GetEvenorVURotary), 375, 76, flags);
    const struct
    {
        cTwinTextWidget*& mValue;
        cRotaryWidget* mRotary;
        int mX;
        const char* mName;
    } values[] = {
        {m.mEvenorGainValue, m.mEvenorGain, 77, "EvenorGainValue"},
        {m.mEvenorPeakValue, m.mEvenorPeak, 332, "EvenorPeakValue"},
    };
    for (const auto& v : values) {
        v.mValue = new cTwinTextWidget(GeneralValueFont(), GeneralLabelFont(), evenor);
        v.mValue->setObjectName(QString::fromLatin1(v.mName));
        v.mValue->setGeometry(v.mX, 352, 76, 20);
        // A touch on the value takes the knob to the surface's rotary, or gives it back.
        cRotaryWidget* rotary = v.mRotary;
        connect(v.mValue, &cTwinTextWidget::MousePressed, rotary, [rotary] { rotary->PublicToggleConnection(); });
    }
    m.mEvenorVUs[0] = m.VU(evenor, set(&cCompImages::GetEvenorVUImagesOutPlus), 142, 111, 2048);
    m.mEvenorVUs[1] = m.VU(evenor, set(&cCompImages::GetEvenorVUImagesGR), 142, 111, 4608);
    m.mEvenorVUs[2] = m.VU(evenor, set(&cCompImages::GetEvenorVUImagesOut), 142, 111, 5632);

    // The side-chain filter panel is drawn above the skinned panels.
    mSideChainPanel->raise();
}

QWidget* cCompressorForm::GetModelPanel(int model) const
{
    if (model < 0 || model >= NUMBER_OF_MODELS)
        return nullptr;
    if (model == MODEL_MANUAL_PEAK || model == MODEL_MANUAL_RMS || model == MODEL_DUCKER)
        return mClassicPanel;
    return mModels != nullptr ? mModels->mBackground[model] : nullptr;
}

void cCompressorForm::AddModelPanelRows(std::vector<sBindingRow>& rows)
{
    const sModelPanels& m = *mModels;
    auto threshold = [](cRotaryWidget* rotary, const char* object) {
        return sBindingRow::Value(rotary, object, SEL_THRESHOLD)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kThresholdLower, kThresholdUpper)
            .Fixed();
    };
    auto ratio = [](cRotaryWidget* rotary, const char* object) {
        return sBindingRow::Value(rotary, object, SEL_RATIO).Delta().Format(&FORMAT_NO_UNITS).Range(0, kHighestRatio).Fixed();
    };
    auto gain = [](cRotaryWidget* rotary, const char* object) {
        return sBindingRow::Value(rotary, object, SEL_GAIN).Format(&FORMAT_GAIN_DB_1DP).Range(kGainLower, kGainUpper).Fixed();
    };
    auto gainRange = [](cRotaryWidget* rotary, const char* object) {
        return sBindingRow::Value(rotary, object, SEL_GAIN).RangeFrom(SEL_GAIN_RANGE).Fixed();
    };
    auto evenor = [](cRotaryWidget* rotary, const char* object, UWORD parameter) {
        return sBindingRow::Value(rotary, object, parameter).Format(&FORMAT_NO_UNITS).Range(0, kEvenorKnobHighest).Fixed();
    };
    // Each gain's range row after its value row: it shares that row's driver.
    const sBindingRow panels[] = {
        sBindingRow::Switch(m.mFerrinKnee, "Comp Ferrin Knee Latching Switch", SEL_KNEE).Fixed(),
        threshold(m.mFerrinThreshold, "Comp Ferrin Threshold Rotary"),
        ratio(m.mFerrinRatio, "Comp Ferrin Ratio Rotary"),
        gain(m.mFerrinGain, "Comp Ferrin Gain Rotary"),
        gainRange(m.mFerrinGain, "Comp Ferrin Gain Rotary"),

        threshold(m.mFerrinVUThreshold, "Comp FerrinVU Threshold Rotary"),
        ratio(m.mFerrinVURatio, "Comp FerrinVU Ratio Rotary"),
        gain(m.mFerrinVUGain, "Comp FerrinVU Gain Rotary"),
        gainRange(m.mFerrinVUGain, "Comp FerrinVU Gain Rotary"),

        threshold(m.mGlintThreshold, "Comp Glint Threshold Rotary"),
        ratio(m.mGlintRatio, "Comp Glint Ratio Rotary"),
        gain(m.mGlintGain, "Comp Glint Gain Rotary"),
        gainRange(m.mGlintGain, "Comp Glint Gain Rotary"),
        sBindingRow::Switch(m.mGlintAttack, "Comp Glint Atack State Switch", SEL_GLINT_ATTACK).Fixed(),
        sBindingRow::Switch(m.mGlintRecovery, "Comp Glint Recovery Switch", SEL_GLINT_RECOVERY).Fixed(),
        sBindingRow::Switch(m.mGlintBurn, "Comp Glint Burn Switch", SEL_GLINT_BURN).Fixed(),
        sBindingRow::Switch(m.mGlintTransient, "Comp Glint Transient Switch", SEL_GLINT_TRANSIENT).Fixed(),

        sBindingRow::Switch(m.mPedaloDetector, "Comp Pedalo Detector Switch", SEL_PEDALO_DETECTOR).Fixed(),
        sBindingRow::Value(m.mPedaloThreshold, "Comp Pedalo Threshold Rotary", SEL_PEDALO_THRESHOLD)
            .Format(&FORMAT_GAIN_DB_1DP)
            .Range(kPedaloThresholdLower, kThresholdUpper)
            .Fixed(),
        sBindingRow::Value(m.mPedaloRelease, "Comp Pedalo Release Rotary", SEL_PEDALO_RELEASE)
            .Format(&FORMAT_TIME_SEC)
            .Range(kPedaloReleaseLower, kPedaloReleaseUpper)
            .Fixed(),
        gain(m.mPedaloGain, "Comp Pedalo Makeup Gain Rotary"),
        gainRange(m.mPedaloGain, "Comp Pedalo Makeup Gain Rotary"),

        sBindingRow::Switch(m.mEvenorLimit, "Comp Form Evenor Limit Switch", SEL_EVENOR_LIMIT).Fixed(),
        evenor(m.mEvenorR37, "Comp Form Evenor R37", SEL_EVENOR_R37),
        evenor(m.mEvenorGain, "Comp Form Evenor Gain", SEL_EVENOR_GAIN),
        evenor(m.mEvenorPeak, "Comp Form Evenor Peak", SEL_EVENOR_PEAK),
        // The meter choice is the user's: the selector's driver has no link.
        sBindingRow::Value(m.mEvenorSelector, "Comp Form Evenor VU Rotary", SEL_EVENOR_R37)
            .Delta()
            .Format(&FORMAT_NO_UNITS)
            .Range(0, kEvenorSelectorHighest)
            .Unlinked()
            .Fixed(),
    };
    rows.insert(rows.end(), std::begin(panels), std::end(panels));
}

void cCompressorForm::ConnectModelPanelFields()
{
    sModelPanels& m = *mModels;
    auto interpreter = [](QObject* control) -> cKVCCValueInterpreterQObject* {
        auto* wrapper = control != nullptr ? control->findChild<cUserControlDriverWrapper*>() : nullptr;
        return wrapper != nullptr ? wrapper->GetValueInterpreter() : nullptr;
    };
    // The threshold lamps compare against the knob's threshold, now and on every change.
    const struct
    {
        cRotaryWidget* mRotary;
        cCompThresholdMeterWidget* mMeter;
        void (cCompressorForm::*mSlot)();
    } thresholds[] = {
        {m.mFerrinThreshold, m.mFerrinThresholdMeter, &cCompressorForm::CompFerrinThresholdChanged},
        {m.mFerrinVUThreshold, m.mFerrinVUThresholdMeter, &cCompressorForm::CompFerrinVUThresholdChanged},
    };
    for (const auto& t : thresholds) {
        if (cKVCCValueInterpreterQObject* value = interpreter(t.mRotary)) {
            connect(value, &cValueInterpreterQObject::ValueChanged, this, t.mSlot);
            t.mMeter->SetThreshold(UWORDToGain(value->GetCurrentValue()));
        }
    }
    for (cTwinTextWidget* field : {m.mEvenorGainValue, m.mEvenorPeakValue})
        if (cKVCCValueInterpreterQObject* value =
                interpreter(field == m.mEvenorGainValue ? m.mEvenorGain : m.mEvenorPeak))
            field->ConnectToValueInterpreter(value);
    if (cKVCCValueInterpreterQObject* value = interpreter(m.mEvenorSelector)) {
        connect(value, &cValueInterpreterQObject::ValueChanged, this, &cCompressorForm::SetEvenorVUMode);
        SetEvenorVUMode();
    }
}

void cCompressorForm::SetModelPanelsToStartingState()
{
    sModelPanels& m = *mModels;
    const eTouchScreenType screen = GetTouchScreenType();
    const char* repeater = cGUIMeteringUtility::kMeteringRepeater;
    auto meter = [&](cMeterWidgetBase* widget, const char* name, UWORD point, SWORD attack, SWORD decay,
                     bool ballistics) {
        auto* wrapper = new cMeterWidgetDriverWrapper(widget, cControlData::ApplyPrefix(screen, name).mName);
        wrapper->Link(repeater, point, 0);
        if (ballistics)
            wrapper->SetAttackAndDecayStep(attack, decay);
        m.mMeterDrivers.append(wrapper);
        return wrapper;
    };

    // Ferrin: the strip reads the input; the lamps say so.
    m.mFerrinStripDriver = meter(m.mFerrinStrip, "Comp Ferrin Input Output Strip Meter", POINT_INPUT_LEVEL, 2048, -294,
                                 true);
    meter(m.mFerrinGainReductionStrip, "Comp Ferrin Gain Reduction Strip Meter", POINT_GAIN_REDUCTION, 115, -1318,
          true);
    meter(m.mFerrinThresholdMeter, "Comp Ferrin Threshold Meter", POINT_INPUT_LEVEL, 0, 0, false);
    m.mFerrinInputOutput->SetState(0);
    CompFerrinInputStateChanged(0);

    // FerrinVU: gain reduction shown.
    const struct
    {
        const char* mName;
        UWORD mPoint;
        int mType;
        SWORD mAttack;
        SWORD mDecay;
    } ferrinVU[] = {
        {"Comp FerrinVU Input Meter", POINT_INPUT_LEVEL, 0, 960, -230},
        {"Comp FerrinVU Output Meter", POINT_OUTPUT_LEVEL, 0, 960, -230},
        {"Comp FerrinVU GR Meter", POINT_GAIN_REDUCTION, 1, 115, -1318},
    };
    for (size_t v = 0; v < 3; ++v) {
        m.mFerrinVUMeters[v]->SetType(cVUMeterWidget::eVUType(ferrinVU[v].mType));
        meter(m.mFerrinVUMeters[v], ferrinVU[v].mName, ferrinVU[v].mPoint, ferrinVU[v].mAttack, ferrinVU[v].mDecay,
              true);
    }
    meter(m.mFerrinVUThresholdMeter, "Comp FerrinVU Threshold Meter", POINT_INPUT_LEVEL, 0, 0, false);
    CompFerrinVUGainPressed();

    // Glint: the input shown, gain reduction always.
    meter(m.mGlintInputVU, "Comp Glint Input Meter", POINT_INPUT_LEVEL, 960, -38, true);
    meter(m.mGlintOutputVU, "Comp Glint Output Meter", POINT_OUTPUT_LEVEL, 960, -38, true);
    m.mGlintGainReductionVU->SetType(cVUMeterWidget::eVUType(1));
    meter(m.mGlintGainReductionVU, "Comp Glint GR Meter", POINT_GAIN_REDUCTION, 3072, -3072, true);
    m.mGlintVUSwitch->SetState(0);
    CompGlintVUMeterStateChanged(0);

    // Vigrom.
    meter(m.mPedaloInputStrip, "Comp Pedalo Input Output Strip Meter", POINT_SIDE_CHAIN, 0, 0, false);
    meter(m.mPedaloOutputStrip, "Comp Pedalo Output Strip Meter", POINT_OUTPUT_LEFT, 0, 0, false);
    meter(m.mPedaloGainReductionStrip, "Comp Pedalo Gain Reduction Strip Meter", POINT_GAIN_REDUCTION, 32767, -32767,
          true);
    m.mPedaloPeakDriver =
        new cPeakLEDWrapper(m.mPedaloPeak, cControlData::ApplyPrefix(screen, "Comp Pedalo Left Peak Meter").mName,
                            cControlData::ApplyPrefix(screen, "Comp Pedalo Right Peak Meter").mName);
    m.mPedaloPeakDriver->LinkLeftHandSide(repeater, POINT_OUTPUT_LEFT, 0, false);
    m.mPedaloPeakDriver->LinkRightHandSide(repeater, POINT_OUTPUT_RIGHT, 0, false);

    // Evenor: no ballistics on any of its needles.
    m.mEvenorVUs[1]->SetType(cVUMeterWidget::eVUType(1));
    meter(m.mEvenorVUs[1], "Comp Form Evenor VU GR", POINT_GAIN_REDUCTION, 32767, -32767, true);
    meter(m.mEvenorVUs[2], "Comp Form Evenor VU Out", POINT_OUTPUT_LEVEL, 32767, -32767, true);
    meter(m.mEvenorVUs[0], "Comp Form Evenor VU OutPlus10", POINT_OUTPUT_LEVEL, 32767, -32767, true);

    m.mBrisk->CreateStaticAssignments();
}

void cCompressorForm::SetModelPanelsStereo(bool stereo)
{
    if (mModels != nullptr && mModels->mPedaloPeakDriver != nullptr)
        mModels->mPedaloPeakDriver->SetStereo(stereo);
}

void cCompressorForm::SetModelBackgroundsIn(bool in)
{
    cCompImages* images = cCompImages::Instance();
    if (mModels == nullptr || images == nullptr)
        return;
    if (auto* glint = qobject_cast<cImageWidget*>(mModels->mBackground[MODEL_GLINT]))
        glint->SetImage(in ? images->GetGlintBackgroundOn() : images->GetGlintBackgroundOff(),
                        cImageWidget::SCALE_MODE_FIXED);
    if (auto* pedalo = qobject_cast<cImageWidget*>(mModels->mBackground[MODEL_PEDALO]))
        pedalo->SetImage(in ? images->GetPedaloBackgroundOn() : images->GetPedaloBackgroundOff(),
                         cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::DisconnectModelRotaries()
{
    if (mModels == nullptr)
        return;
    for (cUserControl* rotary : mModels->mRotaries)
        rotary->PublicRequestDisconnection();
    mModels->mBrisk->ReleaseExternalControls();
}

void cCompressorForm::CompFerrinInputStateChanged(UBYTE state)
{
    sModelPanels& m = *mModels;
    if (m.mFerrinStripDriver == nullptr)
        return;
    const bool output = state != 0;
    m.mFerrinStripDriver->Link(cGUIMeteringUtility::kMeteringRepeater, output ? POINT_OUTPUT_LEVEL : POINT_INPUT_LEVEL,
                               0);
    m.mFerrinStripDriver->ResetMeterBallistics();
    m.mFerrinInputLamp->SetLED(!output);
    m.mFerrinOutputLamp->SetLED(output);
}

void cCompressorForm::CompFerrinThresholdChanged()
{
    auto* value = qobject_cast<cKVCCValueInterpreterQObject*>(sender());
    if (value != nullptr)
        mModels->mFerrinThresholdMeter->SetThreshold(UWORDToGain(value->GetCurrentValue()));
}

void cCompressorForm::CompFerrinVUThresholdChanged()
{
    auto* value = qobject_cast<cKVCCValueInterpreterQObject*>(sender());
    if (value != nullptr)
        mModels->mFerrinVUThresholdMeter->SetThreshold(UWORDToGain(value->GetCurrentValue()));
}

void cCompressorForm::ShowFerrinVUMeter(int shown)
{
    sModelPanels& m = *mModels;
    for (int v = 0; v < 3; ++v) {
        m.mFerrinVUMeters[size_t(v)]->setVisible(v == shown);
        m.mFerrinVUButtons[size_t(v)]->SetState(v == shown ? 1 : 0);
    }
}

void cCompressorForm::CompFerrinVUInputPressed()
{
    ShowFerrinVUMeter(0);
}

void cCompressorForm::CompFerrinVUOutputPressed()
{
    ShowFerrinVUMeter(1);
}

void cCompressorForm::CompFerrinVUGainPressed()
{
    ShowFerrinVUMeter(2);
}

void cCompressorForm::CompGlintVUMeterStateChanged(UBYTE state)
{
    sModelPanels& m = *mModels;
    cCompImages* images = cCompImages::Instance();
    const bool output = state != 0;
    m.mGlintInputVU->setVisible(!output);
    m.mGlintOutputVU->setVisible(output);
    if (images != nullptr)
        m.mGlintInputText->SetImage(output ? images->GetGlintTextInputOff() : images->GetGlintTextInputOn(),
                                    cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::CompGlintAttackStateChanged()
{
    sModelPanels& m = *mModels;
    // A state from a live unit is never an index past the three texts.
    const int state = m.mGlintAttack->mCurrentState.load();
    if (state >= int(m.mGlintTimes.size())) {
        DebugErrTrace(TRACE_HERE, "Unhandled CompGlintAttackState %d", state);
        return;
    }
    m.mGlintAttackText->SetImage(m.mGlintTimes[size_t(state)], cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::CompGlintRecoveryStateChanged()
{
    sModelPanels& m = *mModels;
    const int state = m.mGlintRecovery->mCurrentState.load();
    if (state >= int(m.mGlintTimes.size())) {
        DebugErrTrace(TRACE_HERE, "Unhandled CompGlintRecoveryState %d", state);
        return;
    }
    m.mGlintRecoveryText->SetImage(m.mGlintTimes[size_t(state)], cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::CompGlintBurnStateChanged()
{
    sModelPanels& m = *mModels;
    if (cCompImages* images = cCompImages::Instance())
        m.mGlintBurnText->SetImage(m.mGlintBurn->GetIsOn() ? images->GetGlintTextBurnOn()
                                                          : images->GetGlintTextBurnOff(),
                                   cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::CompGlintTransientStateChanged()
{
    sModelPanels& m = *mModels;
    if (cCompImages* images = cCompImages::Instance())
        m.mGlintTransientText->SetImage(m.mGlintTransient->GetIsOn() ? images->GetGlintTextTransientOn()
                                                                    : images->GetGlintTextTransientOff(),
                                        cImageWidget::SCALE_MODE_FIXED);
}

void cCompressorForm::SetEvenorVUMode()
{
    sModelPanels& m = *mModels;
    cKVCCValueInterpreterQObject* value = nullptr;
    if (auto* wrapper = m.mEvenorSelector->findChild<cUserControlDriverWrapper*>())
        value = wrapper->GetValueInterpreter();
    const int mode = value != nullptr ? int(value->GetCurrentValue()) : 0;
    if (mode < 0 || mode > 2) {
        DebugErrTrace(TRACE_HERE, "Unhandled State: %d", mode);
        return;
    }
    // 0 the output 10 dB up, 1 gain reduction, 2 the output.
    for (int v = 0; v < 3; ++v)
        m.mEvenorVUs[size_t(v)]->setVisible(v == mode);
}

cCompressorForm::sModelPanels* cCompressorForm::GetModelPanels() const
{
    return mModels.get();
}
