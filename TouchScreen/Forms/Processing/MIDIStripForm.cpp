#include "TouchScreen/Forms/Processing/MIDIStripForm.h"

cMIDIStripForm::cMIDIStripForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("MIDI Strip"), controlData, parent)
{
}
