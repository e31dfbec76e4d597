#include "TouchScreen/Forms/Setup/Config/StereoConfigForm.h"

cStereoConfigForm::cStereoConfigForm(const cControlData& controlData, cFormBase* parent)
    : cPlaceholderForm(QStringLiteral("Input Stereos"), controlData, parent)
{
}

cStereoConfigForm::~cStereoConfigForm() = default;

#include "moc_StereoConfigForm.cpp"
