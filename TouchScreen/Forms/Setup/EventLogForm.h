#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The event log form as the menus show it until the form itself is built.
class cEventLogForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cEventLogForm(const cControlData& controlData, QWidget* parent);
    ~cEventLogForm() override;

    // The log in view: the Home screen's event log error lines have been read.
    void AboutToShowForm() override;
};
