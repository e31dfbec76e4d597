#include "QRVCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace {

// Taken once: the on-threshold of the program's tap LEDs, held by the meters.
SWORD gStereoDelayLEDThresholds[1] = {cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_STEREO_DELAY)};

// The tap time in white, 15 point, its units in 13.
sFontStyle TapValueStyle()
{
    const cFontManager* fonts = cFontManager::Instance();
    return sFontStyle(&fonts->mArial15, fonts->mWhite13.mColour);
}

} // namespace

cStereoDelayControlUnit::cStereoDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cTwoTapDelayControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_STEREO_DELAY,
                              {"FXStereoDelay", &cFXImages::GetStereoDelayFXUnitBackground, true,
                               TapValueStyle(), cFontManager::Instance()->mWhite13,
                               true, false, gStereoDelayLEDThresholds})
{
    Build();
}

cStereoDelayControlUnit::~cStereoDelayControlUnit() = default;

#include "moc_StereoDelayControlUnit.cpp"
