#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

cSDRAMTestV3FXControlUnit::cSDRAMTestV3FXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_SDRAM_TEST_V3)
{
    cFXImages* images = cFXPanelBuilding::Images();
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetSDRAMTestV3FXUnitBackground());
    sMeterWidgetImages* const indicatorImages[SDRAMTestIndicators::NUMBER_OF_INDICATORS] = {
        images != nullptr ? images->GetSDRAMTestV3PassedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV3FailedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV3RunningMeterImages() : nullptr,
    };
    SDRAMTestIndicators::Build(this, indicatorImages, mIndicators);
}

cSDRAMTestV3FXControlUnit::~cSDRAMTestV3FXControlUnit() = default;

cMeterWidget* cSDRAMTestV3FXControlUnit::GetIndicator(int indicator) const
{
    return indicator >= 0 && indicator < SDRAMTestIndicators::NUMBER_OF_INDICATORS ? mIndicators[indicator] : nullptr;
}
