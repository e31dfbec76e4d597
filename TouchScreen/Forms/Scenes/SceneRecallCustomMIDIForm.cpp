#include "TouchScreen/Forms/Scenes/SceneRecallCustomMIDIForm.h"

cSceneRecallCustomMIDIForm::cSceneRecallCustomMIDIForm(QWidget* parent)
    : QWidget(parent)
{
}

void cSceneRecallCustomMIDIForm::SetCustomMIDIString(std::vector<UBYTE> midi)
{
    if (midi.size() > size_t(kMaximumMIDIStringLength))
        midi.resize(kMaximumMIDIStringLength);
    mMIDIString = std::move(midi);
}

#include "moc_SceneRecallCustomMIDIForm.cpp"
