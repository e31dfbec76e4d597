#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The MIDI set-up form as the set-up pages host it until the form itself is built.
class cMIDIForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    cMIDIForm(const cControlData& controlData, cFormBase* parent);
    ~cMIDIForm() override;
};
