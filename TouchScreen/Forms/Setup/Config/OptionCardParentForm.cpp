#include "TouchScreen/Forms/Setup/Config/OptionCardParentForm.h"

cOptionCardParentForm::cOptionCardParentForm(bool surfacePorts, const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("I/O Port"), controlData, parent)
    , mSurfacePorts(surfacePorts)
{
}

cOptionCardParentForm::~cOptionCardParentForm() = default;

#include "moc_OptionCardParentForm.cpp"
