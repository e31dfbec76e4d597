#include "QRVCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

namespace {

// Taken once: the on-threshold of the program's tap LEDs.
const SWORD kStereoDelayLEDThreshold = cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_STEREO_DELAY);

// The FX font table's stereo tap value and units styles.
constexpr int kStereoDelayValueStyle = 76;
constexpr int kStereoDelayUnitsStyle = 77;

} // namespace

cStereoDelayControlUnit::cStereoDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cTwoTapDelayControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_STEREO_DELAY,
                              {"FXStereoDelay", &cFXImages::GetStereoDelayFXUnitBackground, true,
                               &cFXPanelBuilding::FontStyle(kStereoDelayValueStyle), &cFXPanelBuilding::FontStyle(kStereoDelayUnitsStyle),
                               true, false, kStereoDelayLEDThreshold})
{
    Build();
}

cStereoDelayControlUnit::~cStereoDelayControlUnit() = default;

#include "moc_StereoDelayControlUnit.cpp"
