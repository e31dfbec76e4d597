#include "TouchScreen/Forms/Setup/IPController/IPCtlrSelectForm.h"

cIPCtlrSelectForm::cIPCtlrSelectForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Device Manager"), controlData, parent)
    , mRackSide(rackSide)
{
}

cIPCtlrSelectForm::~cIPCtlrSelectForm() = default;

#include "moc_IPCtlrSelectForm.cpp"
