#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The firmware versions and update form as the screens that offer it use it until the form
// itself is built.
class cFirmwareUpdateForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cFirmwareUpdateForm(const cControlData& controlData, bool unconnected, bool showUpdate, QWidget* parent);
    ~cFirmwareUpdateForm() override;
};
