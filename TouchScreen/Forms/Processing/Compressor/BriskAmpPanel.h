#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/CompressorTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/Dynamics/BriskLimiterLookup.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QPoint>

#include <memory>

class cBindingTable;
class cColouredWidget;
class cCompImages;
class cMeterWidgetDriverWrapper;
class cRadioButtonContainer;
class cRotaryWidget;
class cSwitchWidget;
class cVUMeterWidget;

// The meter-mode group's index; local to the panel, never stored with the channel.
enum eBriskAmpVUMode : UBYTE
{
    BRISK_AMP_VU_GAIN_REDUCTION = 0,
    BRISK_AMP_VU_OUTPUT = 1,
    BRISK_AMP_VU_OUTPUT_PLUS_8 = 2,
};

// The Brisk Limiter's front panel on the compressor tab (compressor type 6): input and output
// knobs on the limiter's gain law, attack and release knobs, four ratio buttons that may also be
// pressed all together, a meter-mode selector and an A/B switch that re-skins the panel silver
// (A) or old (B). The panel is itself the background image; the compressor tab makes it at
// (5, 35) above the skinned background, scales it with the rest of its tree, and shows it for
// type 6 only.
//
// The drivers have fixed names ("Comp BriskAmp ...") and are linked once, by
// CreateStaticAssignments, to "Control Surface Channel Selector Lite" and the local "Metering
// Repeater", so a channel change never relinks them. Ratio and A/B follow the surface; the meter
// mode is the user's. Values out of range (a ratio above 4, a mode above 2) are traced and
// change nothing; none picks an image. GUI thread.
class cBriskAmpPanel : public cImageWidget
{
    Q_OBJECT

public:
    // Parameters of the channel selector.
    static constexpr UWORD kRatioParameter = 4189;
    static constexpr UWORD kAttackParameter = 4190;
    static constexpr UWORD kReleaseParameter = 4191;
    static constexpr UWORD kABParameter = 4192;
    static constexpr UWORD kInputParameter = 4193;
    static constexpr UWORD kOutputParameter = 4194;
    // Parameters of the metering repeater.
    static constexpr UWORD kGainReductionMeterParameter = 7369;
    static constexpr UWORD kOutputMeterParameter = 7620;

    // Builds every control with the images of revision A, the ratio group at all and the meter
    // mode at gain reduction; nothing is linked yet. form: the compressor tab, whose control
    // data gives the screen prefix and the external controller.
    cBriskAmpPanel(const cControlData& controlData, QWidget* form);
    ~cBriskAmpPanel() override;

    // Makes the drivers and links them to the selector and the metering repeater, then gives the
    // meters their ballistics. Once; the links live as long as the panel.
    void CreateStaticAssignments();
    // Drops the external control from any of the four knobs (a model switch, a blocked channel).
    void ReleaseExternalControls();

    UBYTE GetRatio() const;
    UBYTE GetVUMode() const;
    bool IsRevisionB() const;

    // For the form's overlays and for tests.
    cRotaryWidget* InputRotary() const { return mInput; }
    cRotaryWidget* OutputRotary() const { return mOutput; }
    cRotaryWidget* AttackRotary() const { return mAttack; }
    cRotaryWidget* ReleaseRotary() const { return mRelease; }
    cRadioButtonContainer* RatioGroup() const { return mRatioGroup; }
    cRadioButtonContainer* VUModeGroup() const { return mVUModeGroup; }
    cSwitchWidget* ABSwitch() const { return mABSwitch; }
    cImageWidget* MeterFrame() const { return mMeterFrame; }
    cVUMeterWidget* GainReductionMeter() const { return mGainReductionVU; }
    cVUMeterWidget* OutputMeter() const { return mOutputVU; }
    cVUMeterWidget* OutputPlus8Meter() const { return mOutputPlus8VU; }
    cMeterWidgetDriverWrapper* GainReductionMeterDriver() const { return mGainReductionDriver; }
    const cBriskLimiterLookup& GainLaw() const { return mGainLaw; }

public Q_SLOTS:
    void BriskAmpTransparentRatio20Pressed(QPoint Pos);
    void BriskAmpTransparentRatio12Pressed(QPoint Pos);
    void BriskAmpTransparentRatio8Pressed(QPoint Pos);
    void BriskAmpTransparentRatio4Pressed(QPoint Pos);
    void BriskAmpTransparentRatioAllPressed(QPoint Pos);
    void SetBriskAmpRatio(UBYTE Ratio);
    void SetBriskAmpToRatio(eBriskAmpRatio Ratio);
    void SetBriskAmpAB(UBYTE State);
    void SetBriskAmpVUMode(UBYTE Mode);
    void BriskAmpInputRotaryConnectionChanged(bool Connected);
    void BriskAmpOutputRotaryConnectionChanged(bool Connected);
    void BriskAmpAttackRotaryConnectionChanged(bool Connected);
    void BriskAmpReleaseRotaryConnectionChanged(bool Connected);

private:
    struct sLabel;

    void BuildKnobs(cCompImages* images);
    void BuildRatioButtons(cCompImages* images);
    void BuildMeterControls(cCompImages* images);
    void ApplyRevision(cCompImages* images, bool revisionB);
    void ShowLabel(const sLabel& label, bool connected);

    cControlData mControlData;
    // Every instance views the one shared law; the knobs' wrappers hold this one.
    cBriskLimiterLookup mGainLaw;

    cRotaryWidget* mInput = nullptr;
    cRotaryWidget* mOutput = nullptr;
    cRotaryWidget* mAttack = nullptr;
    cRotaryWidget* mRelease = nullptr;
    std::unique_ptr<sLabel> mInputLabel;
    std::unique_ptr<sLabel> mOutputLabel;
    std::unique_ptr<sLabel> mAttackLabel;
    std::unique_ptr<sLabel> mReleaseLabel;

    cSwitchWidget* mSwitch20 = nullptr;
    cSwitchWidget* mSwitch12 = nullptr;
    cSwitchWidget* mSwitch8 = nullptr;
    cSwitchWidget* mSwitch4 = nullptr;
    cSwitchWidget* mSwitchAll = nullptr;
    cImageWidget* mAllOn = nullptr;
    cImageWidget* mAllOff = nullptr;
    cRadioButtonContainer* mRatioGroup = nullptr;

    cSwitchWidget* mGRSwitch = nullptr;
    cSwitchWidget* mOutSwitch = nullptr;
    cSwitchWidget* mOutPlus8Switch = nullptr;
    cRadioButtonContainer* mVUModeGroup = nullptr;
    cSwitchWidget* mABSwitch = nullptr;

    cImageWidget* mMeterFrame = nullptr;
    cVUMeterWidget* mGainReductionVU = nullptr;
    cVUMeterWidget* mOutputVU = nullptr;
    cVUMeterWidget* mOutputPlus8VU = nullptr;
    cMeterWidgetDriverWrapper* mGainReductionDriver = nullptr;

    std::unique_ptr<cBindingTable> mBindings;
};
