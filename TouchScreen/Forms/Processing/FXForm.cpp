#include "TouchScreen/Forms/Processing/FXForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/TestFXControlUnit.h"
#include "QRVQtGUIComponents/PermissionBlockingWidget.h"

namespace {

// The FX group's "Parameters" permission: without it a user sees a panel but cannot touch it.
constexpr int kFXParametersPermission = 26;

} // namespace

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
    const eFXUnitType type = fxUnit->GetSFXUnitType().mType;
    cFXControlUnitBase* panel = nullptr;
    if (tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(int(type)))
        panel = maker(name, parentForm, fxUnit);
    else
        panel = new cTestFXControlUnit(name, parentForm, fxUnit);
    if (panel != nullptr && type != FX_UNIT_TYPE_EMPTY_RACK) {
        auto* block = new cPermissionBlockingWidget(panel, eUserPermissions(kFXParametersPermission), true);
        block->SetEnabled(true);
    }
    return panel;
}

#include "moc_FXForm.cpp"
