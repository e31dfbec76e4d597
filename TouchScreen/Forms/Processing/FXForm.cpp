#include "TouchScreen/Forms/Processing/FXForm.h"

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

#include "moc_FXForm.cpp"
