#include "TouchScreen/Forms/Setup/IPController/IPCtlrSimulatorForm.h"

cIPCtlrSimulatorForm::cIPCtlrSimulatorForm(bool rackSide, const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Simulator"), controlData, parent)
    , mRackSide(rackSide)
{
}

cIPCtlrSimulatorForm::~cIPCtlrSimulatorForm() = default;

#include "moc_IPCtlrSimulatorForm.cpp"
