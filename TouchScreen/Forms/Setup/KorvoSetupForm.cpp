#include "TouchScreen/Forms/Setup/KorvoSetupForm.h"

cKorvoSetupForm::cKorvoSetupForm(const cControlData& controlData, QWidget* parent)
    : cPlaceholderForm(QStringLiteral("Korvo Setup"), controlData, parent)
{
}

cKorvoSetupForm::~cKorvoSetupForm() = default;

#include "moc_KorvoSetupForm.cpp"
