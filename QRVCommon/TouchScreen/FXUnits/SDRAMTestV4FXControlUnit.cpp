#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

cSDRAMTestV4FXControlUnit::cSDRAMTestV4FXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_SDRAM_TEST_V4)
{
    cFXImages* images = cFXPanelBuilding::Images();
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetSDRAMTestV4FXUnitBackground());
    sMeterWidgetImages* const indicatorImages[SDRAMTestIndicators::NUMBER_OF_INDICATORS] = {
        images != nullptr ? images->GetSDRAMTestV4PassedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV4FailedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV4RunningMeterImages() : nullptr,
    };
    SDRAMTestIndicators::Build(this, indicatorImages, mIndicators);
}

cSDRAMTestV4FXControlUnit::~cSDRAMTestV4FXControlUnit() = default;

cMeterWidget* cSDRAMTestV4FXControlUnit::GetIndicator(int indicator) const
{
    return indicator >= 0 && indicator < SDRAMTestIndicators::NUMBER_OF_INDICATORS ? mIndicators[indicator] : nullptr;
}
