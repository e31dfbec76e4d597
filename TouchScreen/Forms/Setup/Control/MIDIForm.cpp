#include "TouchScreen/Forms/Setup/Control/MIDIForm.h"

cMIDIForm::cMIDIForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("MIDI"), controlData, parent)
{
}

cMIDIForm::~cMIDIForm() = default;

#include "moc_MIDIForm.cpp"
