#include "QRVCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

#include <QImage>

namespace {

QImage TapeDelayBackground()
{
    cFXImages* images = cFXPanelBuilding::Images();
    return images != nullptr ? images->GetTapeDelayFXUnitBackground() : QImage();
}

} // namespace

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXPagedParameterControlUnit(name, parentForm, fxUnit, FX_UNIT_TYPE_TAPE_DELAY, TapeDelayBackground(), false)
{
}

cTapeDelayControlUnit::~cTapeDelayControlUnit() = default;

#include "moc_TapeDelayControlUnit.cpp"
