#pragma once

#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <array>

class cBriskAmpPanel;
class cCompStripLEDWidgetDriver;
class cCompThresholdMeterWidget;
class cLEDWidget;
class cMeterWidgetDriverWrapper;
class cPeakLEDWrapper;
class cRotaryWidget;
class cVUMeterWidget;
struct sAffinePotImages;
struct sLEDImages;
struct sVUMeterImages;
class cSwitchImages;
class cTwinTextWidget;

// The widgets of the compressor tab's skinned model panels, built with the form and living as
// long as it (Qt children of the form or its panels). Kept apart from the form's header so that
// only the form and its tests see them.
struct cCompressorForm::sModelPanels
{
    static constexpr int kFerrinStrip = 19;
    static constexpr int kFerrinGainReduction = 12;
    static constexpr int kPedaloStrip = 11;
    static constexpr int kPedaloGainReduction = 8;

    sModelPanels();
    ~sModelPanels();

    cRotaryWidget* Rotary(QWidget* panel, sAffinePotImages* images, int x, int y,
                          QFlags<cControlData::ControlFlags> flags);
    cLEDWidget* Lamp(QWidget* panel, sLEDImages* images, int x, int y, const char* name);
    cSwitchWidget* Switch(QWidget* panel, cSwitchImages* images, QRect place, const char* name);
    cImageWidget* Label(QWidget* panel, const QImage& image, int x, int y);
    cVUMeterWidget* VU(QWidget* panel, sVUMeterImages* images, int x, int y, SWORD offset);

    // The background of each model with a panel of its own; null for the classic models.
    QWidget* mBackground[NUMBER_OF_MODELS] = {};
    // Every model's knobs, which let go of the surface's rotary on a model change.
    QList<cUserControl*> mRotaries;
    QList<cMeterWidgetDriverWrapper*> mMeterDrivers;

    cSwitchWidget* mFerrinKnee = nullptr;
    cRotaryWidget* mFerrinThreshold = nullptr;
    cRotaryWidget* mFerrinRatio = nullptr;
    cRotaryWidget* mFerrinGain = nullptr;
    std::array<cLEDWidget*, 3> mFerrinThresholdLamps{};
    cCompThresholdMeterWidget* mFerrinThresholdMeter = nullptr;
    cLEDWidget* mFerrinInputLamp = nullptr;
    cLEDWidget* mFerrinOutputLamp = nullptr;
    cSwitchWidget* mFerrinInputOutput = nullptr;
    std::array<cLEDWidget*, kFerrinStrip> mFerrinStripLamps{};
    std::array<cLEDWidget*, kFerrinGainReduction> mFerrinGainReductionLamps{};
    cCompStripLEDWidgetDriver* mFerrinStrip = nullptr;
    cCompStripLEDWidgetDriver* mFerrinGainReductionStrip = nullptr;
    cMeterWidgetDriverWrapper* mFerrinStripDriver = nullptr;

    cRotaryWidget* mFerrinVUThreshold = nullptr;
    cRotaryWidget* mFerrinVURatio = nullptr;
    cRotaryWidget* mFerrinVUGain = nullptr;
    // Input, output and gain reduction, on top of each other, and their buttons.
    std::array<cVUMeterWidget*, 3> mFerrinVUMeters{};
    std::array<cSwitchWidget*, 3> mFerrinVUButtons{};
    cLEDWidget* mFerrinVUBelow = nullptr;
    cLEDWidget* mFerrinVUAbove = nullptr;
    cCompThresholdMeterWidget* mFerrinVUThresholdMeter = nullptr;

    cRotaryWidget* mGlintThreshold = nullptr;
    cRotaryWidget* mGlintRatio = nullptr;
    cRotaryWidget* mGlintGain = nullptr;
    cVUMeterWidget* mGlintInputVU = nullptr;
    cVUMeterWidget* mGlintOutputVU = nullptr;
    cVUMeterWidget* mGlintGainReductionVU = nullptr;
    cImageWidget* mGlintInputText = nullptr;
    cSwitchWidget* mGlintVUSwitch = nullptr;
    cImageWidget* mGlintAttackText = nullptr;
    cImageWidget* mGlintRecoveryText = nullptr;
    cSwitchWidget* mGlintAttack = nullptr;
    cSwitchWidget* mGlintRecovery = nullptr;
    cImageWidget* mGlintBurnText = nullptr;
    cImageWidget* mGlintTransientText = nullptr;
    cSwitchWidget* mGlintBurn = nullptr;
    cSwitchWidget* mGlintTransient = nullptr;
    // Fast, medium and slow, lit.
    std::array<QImage, 3> mGlintTimes;

    cBriskAmpPanel* mBrisk = nullptr;

    std::array<cLEDWidget*, kPedaloStrip> mPedaloInputLamps{};
    std::array<cLEDWidget*, kPedaloStrip> mPedaloOutputLamps{};
    std::array<cLEDWidget*, kPedaloGainReduction> mPedaloGainReductionLamps{};
    cCompStripLEDWidgetDriver* mPedaloInputStrip = nullptr;
    cCompStripLEDWidgetDriver* mPedaloOutputStrip = nullptr;
    cCompStripLEDWidgetDriver* mPedaloGainReductionStrip = nullptr;
    cLEDWidget* mPedaloPeak = nullptr;
    cPeakLEDWrapper* mPedaloPeakDriver = nullptr;
    cSwitchWidget* mPedaloDetector = nullptr;
    cRotaryWidget* mPedaloThreshold = nullptr;
    cRotaryWidget* mPedaloRelease = nullptr;
    cRotaryWidget* mPedaloGain = nullptr;

    cSwitchWidget* mEvenorLimit = nullptr;
    cRotaryWidget* mEvenorR37 = nullptr;
    cRotaryWidget* mEvenorGain = nullptr;
    cRotaryWidget* mEvenorPeak = nullptr;
    cRotaryWidget* mEvenorSelector = nullptr;
    cTwinTextWidget* mEvenorGainValue = nullptr;
    cTwinTextWidget* mEvenorPeakValue = nullptr;
    // The output 10 dB up, gain reduction and the output, by the selector's value.
    std::array<cVUMeterWidget*, 3> mEvenorVUs{};
};
