#include "TouchScreen/Forms/AudioSetup/AudioSyncForm.h"

cAudioSyncForm::cAudioSyncForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Audio Sync"), controlData, parent)
{
}

cAudioSyncForm::~cAudioSyncForm() = default;

#include "moc_AudioSyncForm.cpp"
