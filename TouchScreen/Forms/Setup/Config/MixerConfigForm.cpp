#include "TouchScreen/Forms/Setup/Config/MixerConfigForm.h"

cMixerConfigForm::cMixerConfigForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Mixer Config"), controlData, parent)
{
}

cMixerConfigForm::~cMixerConfigForm() = default;

#include "moc_MixerConfigForm.cpp"
