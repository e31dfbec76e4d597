#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

class cFXControlUnitBase;
class cFXUnit;

// The fx form as the menus show it until the form itself is built.
class cFXForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cFXForm(const cControlData& controlData, QWidget* parent);
    ~cFXForm() override;
    // Selects the unit the form shows.
    void FXUnitSelected(UBYTE unit, bool shownAtCentre);
    int SelectedUnit() const { return mSelectedUnit; }

    // The front panel of the unit's current effect type, a child of the parent form (which adds
    // it as a child form): the panel table's class of the type, else the generic panel; every
    // panel but the empty one under the FX "Parameters" permission overlay. Without a unit it
    // traces and gives null.
    static cFXControlUnitBase* CreateFXControlUnit(const char* name, cFormBase* parentForm, cFXUnit* fxUnit);

private:
    int mSelectedUnit = 0;
};
