#include "TouchScreen/Forms/Setup/Utility/FirmwareUpdateForm.h"

cFirmwareUpdateForm::cFirmwareUpdateForm(const cControlData& controlData, bool unconnected, bool showUpdate,
                                         QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Firmware"), controlData, parent)
{
    Q_UNUSED(unconnected)
    Q_UNUSED(showUpdate)
    resize(770, 500);
}

cFirmwareUpdateForm::~cFirmwareUpdateForm() = default;

#include "moc_FirmwareUpdateForm.cpp"
