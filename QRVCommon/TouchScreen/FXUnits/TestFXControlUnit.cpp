#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"

#include <QImage>

namespace {

eFXUnitType GenericPanelType(cFXUnit* fxUnit)
{
    return fxUnit != nullptr ? fxUnit->GetSFXUnitType().mType : FX_UNIT_TYPE_EMPTY_RACK;
}

QImage GenericBackground()
{
    cFXImages* images = cFXPanelBuilding::Images();
    return images != nullptr ? images->GetNullFXUnitBackground() : QImage();
}

} // namespace

cTestFXControlUnit::cTestFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXPagedParameterControlUnit(name, parentForm, fxUnit, GenericPanelType(fxUnit), GenericBackground(), true)
{
}

cTestFXControlUnit::~cTestFXControlUnit() = default;

#include "moc_TestFXControlUnit.cpp"
