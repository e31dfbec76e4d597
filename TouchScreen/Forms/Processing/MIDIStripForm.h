#pragma once

#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

// The selected MIDI strip's messages.
class cMIDIStripForm : public cPlaceholderForm
{
public:
    explicit cMIDIStripForm(const cControlData& controlData, QWidget* parent = nullptr);
};
