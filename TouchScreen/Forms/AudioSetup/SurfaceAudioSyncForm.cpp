#include "TouchScreen/Forms/AudioSetup/SurfaceAudioSyncForm.h"

cSurfaceAudioSyncForm::cSurfaceAudioSyncForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Surface Audio Sync"), controlData, parent)
{
}

cSurfaceAudioSyncForm::~cSurfaceAudioSyncForm() = default;

#include "moc_SurfaceAudioSyncForm.cpp"
