#include "QRVCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"

#include "QRVCommon/FXProgramDefine.h"
#include "QRVCommon/FXTapUtility.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QtGUIComponents/Widgets/FontManager.h"

namespace {

// Taken once: the on-threshold of the program's tap LEDs, held by the meters.
SWORD gDigitalDelayLEDThresholds[1] = {cFXTapUtility::GetTapDelayMeterOnThreshold(IFX_PROG_TWO_TAP_DELAY_SUB_TS)};

} // namespace

cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cTwoTapDelayControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY,
                              {"FX2TapDelay", &cFXImages::GetDigitalDelaySubTsFXUnitBackground, false,
                               cFontManager::Instance()->mWhite16, cFontManager::Instance()->mWhite13, false, true,
                               gDigitalDelayLEDThresholds})
{
    Build();
}

cDigitalDelaySubTsControlUnit::~cDigitalDelaySubTsControlUnit() = default;

void cDigitalDelaySubTsControlUnit::LayoutComponents()
{
    LayoutScaled();
}

#include "moc_DigitalDelaySubTsControlUnit.cpp"
