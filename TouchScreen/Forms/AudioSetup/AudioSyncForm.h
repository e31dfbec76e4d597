#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The Korvo's audio clock sync form as the set-up pages host it until the form itself is built.
class cAudioSyncForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cAudioSyncForm(const cControlData& controlData, QWidget* parent);
    ~cAudioSyncForm() override;
};
