#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The mixer configuration form as the set-up pages host it until the form itself is built.
class cMixerConfigForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cMixerConfigForm(const cControlData& controlData, QWidget* parent);
    ~cMixerConfigForm() override;
};
