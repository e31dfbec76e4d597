#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The surface's audio clock sync form as the set-up pages host it until the form itself is built.
class cSurfaceAudioSyncForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent);
    ~cSurfaceAudioSyncForm() override;
};
