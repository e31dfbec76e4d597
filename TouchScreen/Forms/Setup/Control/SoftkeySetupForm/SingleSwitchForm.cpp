#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SingleSwitchForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QWidget>

void Ui_cSingleSwitchForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cSingleSwitchForm"));
    form->setWindowTitle(QString());
    form->resize(107, 31);
    mSwitchWidget = new cSwitchWidget(form);
    mSwitchWidget->setObjectName(QStringLiteral("mSwitchWidget"));
    mSwitchWidget->setGeometry(0, 0, 106, 30);
    SetSwitchStyleAndFonts(mSwitchWidget, QStringLiteral("LATCHING_GREY_GREEN"));
}
