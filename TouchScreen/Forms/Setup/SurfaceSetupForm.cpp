#include "TouchScreen/Forms/Setup/SurfaceSetupForm.h"

cSurfaceSetupForm::cSurfaceSetupForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Surface Setup"), controlData, parent)
{
}

cSurfaceSetupForm::~cSurfaceSetupForm() = default;

void cSurfaceSetupForm::ConnectTFTBrightnessControl()
{
    ++mBrightnessConnectCount;
}

#include "moc_SurfaceSetupForm.cpp"
