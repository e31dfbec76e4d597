#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The input stereo configuration form as the set-up pages host it until the form itself is built.
class cStereoConfigForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cStereoConfigForm(const cControlData& controlData, cFormBase* parent);
    ~cStereoConfigForm() override;
};
