#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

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

private:
    int mSelectedUnit = 0;
};
