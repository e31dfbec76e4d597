#include "QRVCommon/TouchScreen/FXUnits/NullFXControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

cNullFXControlUnit::cNullFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
    : cFXControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_EMPTY_RACK)
{
    mHelpTag = QStringLiteral("FXEmptyRack");
    if (cFXImages* images = cFXPanelBuilding::Images())
        CreateBackgroundPixmap(images->GetNullFXUnitBackground());
}

cNullFXControlUnit::~cNullFXControlUnit() = default;

#include "moc_NullFXControlUnit.cpp"
