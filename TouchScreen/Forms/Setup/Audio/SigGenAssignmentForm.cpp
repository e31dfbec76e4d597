#include "TouchScreen/Forms/Setup/Audio/SigGenAssignmentForm.h"

#include <QVBoxLayout>

void Ui_cSigGenAssignmentForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cSigGenAssignmentForm"));
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(5);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
}

cSigGenAssignmentForm::cSigGenAssignmentForm(const cControlData& controlData, cFormBase* parent)
    : cMixAssignmentFormBase(controlData, parent)
    , mUi(std::make_unique<Ui_cSigGenAssignmentForm>())
{
    setObjectName(QStringLiteral("SigGenAssignmentForm"));
    mHelpTag = QStringLiteral("SigGen");
    mUi->setupUi(this);
    CreateStrips("SigGen Assign Switch", kFirstParameter, true);
    CreatePopupWarning();
}

void cSigGenAssignmentForm::CreatePopupWarning()
{
    CreateConfirmationPopup(tr("Activate Mains?"), tr("This will route SigGen to the Mains channel.\nContinue?"), true);
}

cSigGenAssignmentForm::~cSigGenAssignmentForm() = default;

#include "moc_SigGenAssignmentForm.cpp"
