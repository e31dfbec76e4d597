#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The east form as the menus show it until the form itself is built.
class cEastComponentForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cEastComponentForm(const cControlData& controlData, QWidget* parent);
    ~cEastComponentForm() override;
};
