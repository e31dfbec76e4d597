#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

cSDRAMTestV2FXControlUnit::cSDRAMTestV2FXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_SDRAM_TEST_V2)
{
    cFXImages* images = cFXPanelBuilding::Images();
    if (images != nullptr)
        CreateBackgroundPixmap(images->GetSDRAMTestV2FXUnitBackground());
    sMeterWidgetImages* const indicatorImages[SDRAMTestIndicators::NUMBER_OF_INDICATORS] = {
        images != nullptr ? images->GetSDRAMTestV2PassedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV2FailedMeterImages() : nullptr,
        images != nullptr ? images->GetSDRAMTestV2RunningMeterImages() : nullptr,
    };
    SDRAMTestIndicators::Build(this, indicatorImages, mIndicators);
}

cSDRAMTestV2FXControlUnit::~cSDRAMTestV2FXControlUnit() = default;

cMeterWidget* cSDRAMTestV2FXControlUnit::GetIndicator(int indicator) const
{
    return indicator >= 0 && indicator < SDRAMTestIndicators::NUMBER_OF_INDICATORS ? mIndicators[indicator] : nullptr;
}
