#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SelMixPAFLComboForm.h"

#include "QRVQtGUIComponents/FormBase.h"

const char* const gPAFLComboTypeNames[3] = {
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel PAFL"),
};

cSelMixPAFLComboForm::cSelMixPAFLComboForm(cFormBase* parentForm, const QString&, QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
{
    setObjectName(QStringLiteral("cSelMixPAFLComboForm"));
}

cSelMixPAFLComboForm::~cSelMixPAFLComboForm() = default;

void cSelMixPAFLComboForm::Reset() {}
void cSelMixPAFLComboForm::SetSelectedComboType(ePAFLComboType) {}
ePAFLComboType cSelMixPAFLComboForm::GetSelectedComboType() const { return PAFL_COMBO_SEL_MIX_PAFL; }
void cSelMixPAFLComboForm::SetSelectedScene(UWORD) {}
UWORD cSelMixPAFLComboForm::GetSelectedScene() const { return kNoScene; }
void cSelMixPAFLComboForm::UpdateAllowedScenes() {}
void cSelMixPAFLComboForm::SelectedTypeChanged(int) {}
void cSelMixPAFLComboForm::CreateUI(cFormBase*) {}
void cSelMixPAFLComboForm::CreateDrivers(const QString&) {}

#include "moc_SelMixPAFLComboForm.cpp"
