#pragma once

// The widget tree of the Preamp tab, in base pixels of the 1024 x 768 screen, and the selector's
// parameters it is bound to. Shared by the form's two sources only.
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/Processing/PreampForm.h"

#include <QFlags>
#include <QString>

class cPreampModelImages;
class cWidthValueWidget;
class cLabeledComponent;
class cStereoReadyMeterContainer;
class cTwinTextWidget;

namespace PreampFormLayout
{
// Parameters of "Control Surface Channel Selector Lite".
constexpr UWORD kVirtualSoundCheckSwitchParameter = 0x1000;
constexpr UWORD kStereoWidthParameter = 0x1001;
constexpr UWORD kStereoModeParameter = 0x1002;
constexpr UWORD kGainParameter = 0x1008;
constexpr UWORD kTrimParameter = 0x1009;
constexpr UWORD kPhantomPowerParameter = 0x100A;
constexpr UWORD kPadParameter = 0x100B;
constexpr UWORD kPolarityParameter = 0x100C;
constexpr UWORD kSRCBypassParameter = 0x100E;
constexpr UWORD kModelTypeParameter = 0x100F;
constexpr UWORD kModelInParameter = 0x1010;
constexpr UWORD kStage1ValveTypeParameter = 0x1011;
constexpr UWORD kGridResonanceParameter = 0x1012;
constexpr UWORD kStage2ValveTypeParameter = 0x1013;
constexpr UWORD kDriveParameter = 0x1014;
constexpr UWORD kStage2BiasParameter = 0x1015;
constexpr UWORD kHarmonicParameter = 0x1016;
// The dual-stage out trim and the single-stage level are one parameter.
constexpr UWORD kOutTrimParameter = 0x1017;
constexpr UWORD kTSVTypeParameter = 0x1018;
constexpr UWORD kTSVDriveParameter = 0x1019;
constexpr UWORD kGainTrackingParameter = 0x101A;
// Of the rack's "Channel Mapper": 2 while the virtual soundcheck is on.
constexpr UWORD kVirtualSoundCheckModeParameter = 0x1086;
constexpr int kVirtualSoundCheckOn = 2;
// Of the rack's "PreAmp Option Manager", for input 1.
constexpr UWORD kOptionParameter = 0x1000;

// +5 dB to +60 dB and -24 dB to +24 dB.
constexpr UWORD kGainLowest = 0x8500;
constexpr UWORD kGainHighest = 0xBC00;
constexpr UWORD kTrimLowest = 0x6800;
constexpr UWORD kTrimHighest = 0x9800;
constexpr UWORD kGridResonanceLowest = 0x8000;
constexpr UWORD kGridResonanceHighest = 0x8600;
constexpr UWORD kStage2BiasHighest = 22;
constexpr UWORD kHarmonicLowest = 0x7700;
constexpr UWORD kHarmonicHighest = 0x8900;
constexpr UWORD kOutTrimLowest = 0x6800;
constexpr UWORD kOutTrimHighest = 0x8C00;
constexpr UWORD kTSVDriveHighest = 256;
constexpr UWORD kTSVTypeLowest = 0x8000;
constexpr UWORD kTSVTypeHighest = 0x8050;

// Stereo image modes that leave nothing to widen: "Mono", "L / L", "R / R".
constexpr int kFirstNarrowMode = 4;
constexpr int kLastNarrowMode = 6;

} // namespace PreampFormLayout

struct cPreampForm::sUi
{
    cStyledPanel* mSourcePanel = nullptr;
    cStyledPanel* mOptionPanel = nullptr;
    cStyledPanel* mPreampPanel = nullptr;
    cStyledPanel* mTrimPanel = nullptr;
    cStyledPanel* mStereoImagePanel = nullptr;
    cStyledPanel* mRFInfoPanel = nullptr;
    cStyledPanel* mModelPanel = nullptr;
    cTextDisplay* mSourceSpot = nullptr;
    cTextDisplay* mRFSpot = nullptr;
    cColouredWidget* mRFPressCatcher = nullptr;
    cSwitchWidget* mVirtualSoundCheck = nullptr;
    cStereoReadyMeterContainer* mTrimMeter = nullptr;
    cStereoReadyMeterContainer* mDSVMeter = nullptr;
    cStereoReadyMeterContainer* mTSVMeter = nullptr;

    cValueWidget* mGain = nullptr;
    cSwitchWidget* mPhantomPower = nullptr;
    cSwitchWidget* mPad = nullptr;
    cSwitchWidget* mSceneSafe = nullptr;
    cSwitchWidget* mSRCBypass = nullptr;
    cSwitchWidget* mPolarity = nullptr;
    cValueWidget* mTrim = nullptr;
    cSwitchWidget* mGainTracking = nullptr;
    cSwitchWidget* mPreampOnSurface = nullptr;
    cListSelectionWidget* mStereoMode = nullptr;
    cLabeledComponent* mStereoModeLabel = nullptr;
    cWidthValueWidget* mStereoWidth = nullptr;

    cTextDisplay* mModelEmptyText = nullptr;
    cColouredWidget* mModelPressCatcher = nullptr;
    cImageWidget* mDualStage = nullptr;
    cSwitchWidget* mModelIn = nullptr;
    cLEDWidgetBase* mModelInLED = nullptr;
    cSwitchWidget* mStage1ValveType = nullptr;
    cSwitchWidget* mStage2ValveType = nullptr;
    cSwitchWidget* mDrive = nullptr;
    cRotaryWidget* mHarmonic = nullptr;
    cRotaryWidget* mBias = nullptr;
    cRotaryWidget* mGridResonance = nullptr;
    cRotaryWidget* mOutTrim = nullptr;
    cImageWidget* mSingleStage = nullptr;
    cSwitchWidget* mTSVIn = nullptr;
    cLEDWidgetBase* mTSVInLED = nullptr;
    cRotaryWidget* mTSVType = nullptr;
    cRotaryWidget* mTSVDrive = nullptr;
    cRotaryWidget* mTSVLevel = nullptr;
    cImageWidget* mTSVLabel = nullptr;
    // The rotaries' values, beside them on the faces.
    cTwinTextWidget* mHarmonicReadOut = nullptr;
    cTwinTextWidget* mBiasReadOut = nullptr;
    cTwinTextWidget* mGridResonanceReadOut = nullptr;
    cTwinTextWidget* mOutTrimReadOut = nullptr;
    cTwinTextWidget* mTSVDriveReadOut = nullptr;
    cTwinTextWidget* mTSVLevelReadOut = nullptr;

    void Build(cPreampForm* form, QFlags<cControlData::ControlFlags> flags);
    void Style(cPreampForm* form);
    void BuildModels(cPreampForm* form, cPreampModelImages* images, QFlags<cControlData::ControlFlags> flags);
    // Titled with the grey-blue bar, or plain and untitled.
    static void SetTitled(cStyledPanel* panel, const QString& title);
    // A labelled control shows and hides with its label.
    static void ShowLabelled(QWidget* control, bool show);
};
