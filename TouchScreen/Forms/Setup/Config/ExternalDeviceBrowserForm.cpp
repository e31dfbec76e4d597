#include "TouchScreen/Forms/Setup/Config/ExternalDeviceBrowserForm.h"

cExternalDeviceBrowserForm::cExternalDeviceBrowserForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("RF Devices"), controlData, parent)
{
}

cExternalDeviceBrowserForm::~cExternalDeviceBrowserForm() = default;

#include "moc_ExternalDeviceBrowserForm.cpp"
