#include "TouchScreen/Forms/Setup/IPController/IPCtlrCustomiseForm.h"

cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Advanced"), controlData, parent)
    , mRackSide(rackSide)
{
}

cIPCtlrCustomiseForm::~cIPCtlrCustomiseForm() = default;

#include "moc_IPCtlrCustomiseForm.cpp"
