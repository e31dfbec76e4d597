#include "TouchScreen/Forms/Processing/FXForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "TouchScreen/Forms/Processing/FXGenericControlUnit.h"

cFXForm::cFXForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("FX"), controlData, parent)
{
}

cFXForm::~cFXForm() = default;

void cFXForm::FXUnitSelected(UBYTE unit, bool shownAtCentre)
{
    Q_UNUSED(shownAtCentre);
    mSelectedUnit = unit;
}

cFXControlUnitBase* cFXForm::CreateFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit)
{
    if (fxUnit == nullptr) {
        DebugErrTrace(TRACE_HERE, "No FX unit to make a panel \"%s\" for", name != nullptr ? name : "");
        return nullptr;
    }
    return new cFXGenericControlUnit(name, parentForm, fxUnit, fxUnit->GetSFXUnitType().mType);
}

#include "moc_FXForm.cpp"
