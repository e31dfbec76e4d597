#include "TouchScreen/Forms/Setup/IPController/IPCtlrStripAssignForm.h"

cIPCtlrStripAssignForm::cIPCtlrStripAssignForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Quick Setup"), controlData, parent)
    , mRackSide(rackSide)
{
}

cIPCtlrStripAssignForm::~cIPCtlrStripAssignForm() = default;

#include "moc_IPCtlrStripAssignForm.cpp"
