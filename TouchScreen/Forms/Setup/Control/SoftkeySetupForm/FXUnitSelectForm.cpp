#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/FXUnitSelectForm.h"

cFXUnitSelectForm::cFXUnitSelectForm(const QString&, const cControlData& controlData, QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    setObjectName(QStringLiteral("cFXUnitSelectForm"));
}

cFXUnitSelectForm::~cFXUnitSelectForm() = default;

void cFXUnitSelectForm::Reset() {}
void cFXUnitSelectForm::SetGlobalMode(bool) {}
bool cFXUnitSelectForm::GetGlobalMode() const { return false; }
void cFXUnitSelectForm::SetSelectedFXUnit(UWORD) {}
void cFXUnitSelectForm::SetLeftSide(bool) {}
bool cFXUnitSelectForm::GetLeftSide() const { return true; }
void cFXUnitSelectForm::ModeChanged(UBYTE) {}
void cFXUnitSelectForm::FXUnitChanged() {}
void cFXUnitSelectForm::SideChanged(UBYTE) {}
void cFXUnitSelectForm::CreateUI() {}
void cFXUnitSelectForm::CreateDrivers(const QString&) {}

#include "moc_FXUnitSelectForm.cpp"
