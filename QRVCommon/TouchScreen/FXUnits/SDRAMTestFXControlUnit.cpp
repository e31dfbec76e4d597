#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

cSDRAMTestFXControlUnit::cSDRAMTestFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_SDRAM_TEST)
{
    cFXImages* images = cFXPanelBuilding::Images();
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetSDRAMTestFXUnitBackground());
    sMeterWidgetImages* const indicatorImages[SDRAMTestIndicators::NUMBER_OF_INDICATORS] = {
        images != nullptr ? images->GetSDRAMTestPassedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestFailedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestRunningMeterImages() : nullptr,
    };
    SDRAMTestIndicators::Build(this, indicatorImages, mIndicators);
}

cSDRAMTestFXControlUnit::~cSDRAMTestFXControlUnit() = default;

cMeterWidget* cSDRAMTestFXControlUnit::GetIndicator(int indicator) const
{
    return indicator >= 0 && indicator < SDRAMTestIndicators::NUMBER_OF_INDICATORS ? mIndicators[indicator] : nullptr;
}
