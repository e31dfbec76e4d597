#include "TouchScreen/Forms/Setup/Control/SurfacePreferencesForm.h"

cSurfacePreferencesForm::cSurfacePreferencesForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Surface Prefs"), controlData, parent)
{
}

cSurfacePreferencesForm::~cSurfacePreferencesForm() = default;

#include "moc_SurfacePreferencesForm.cpp"
