#include "TouchScreen/Forms/Unconnected/SurfaceLockForm.h"

cSurfaceLockForm::cSurfaceLockForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Surface Locked"), controlData, parent)
{
}

cSurfaceLockForm::~cSurfaceLockForm() = default;

#include "moc_SurfaceLockForm.cpp"
