#include "TouchScreen/Forms/AudioSetup/AMMForm.h"

cAMMForm::cAMMForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("AMM"), controlData, parent)
{
}

cAMMForm::~cAMMForm() = default;

#include "moc_AMMForm.cpp"
