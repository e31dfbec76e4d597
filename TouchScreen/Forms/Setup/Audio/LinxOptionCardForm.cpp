#include "TouchScreen/Forms/Setup/Audio/LinxOptionCardForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/SwitchWidgetDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/OptionCardObjectPath.h"

#include <QCoreApplication>

cLinxOptionCardForm::cLinxOptionCardForm(int portIndex, cFormBase* parentForm, QWidget* parent)
    : QWidget(parent)
    , cControlData(parentForm != nullptr ? static_cast<const cControlData&>(*parentForm) : cControlData())
{
    setGeometry(0, 0, 734, 402);
    const sFontStyle& labelFont = cTouchScreenFontManager::Instance()->White10();

    mRedundancyComponent = new cLabeledComponent(this);
    mRedundancyComponent->setObjectName(QStringLiteral("LinxRedundancySwitch"));
    mRedundancyComponent->setGeometry(5, 25, 95, 55);

    mRedundancySwitch = new cSwitchWidget(this);
    mRedundancySwitch->setFixedSize(55, 30);
    SetSwitchStyleAndFonts(mRedundancySwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mRedundancyComponent->Init(QCoreApplication::translate("cLinxOptionCardForm", "Redundancy"), labelFont,
                               mRedundancySwitch, 2, LABEL_ABOVE);
    mRedundancySwitch->SetFonts(labelFont, labelFont);
    mRedundancySwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Off", "Button label"),
                                    QCoreApplication::translate("cUICommonTr", "On", "Button label"));

    CreateAssignments(portIndex);
}

cLinxOptionCardForm::~cLinxOptionCardForm() = default;

void cLinxOptionCardForm::CreateAssignments(int portIndex)
{
    const QByteArray cardPath = OptionCardObjectPath(portIndex, "Port B Plus Linx Link Option Card, %02d");
    const QByteArray format =
        ApplyPrefix(GetTouchScreenType(), "Port B Plus Linx Link Option Card Dual Redundancy Switch, %d").mName;
    const QByteArray name = QString::asprintf(format.constData(), portIndex + 1).toLocal8Bit();
    mRedundancyDriver = new cSwitchControlDriverWrapper(mRedundancySwitch, name.constData());
    if (!cardPath.isEmpty())
        mRedundancyDriver->Link(cardPath.constData(), kDualRedundancy, 0, 1);
}

#include "moc_LinxOptionCardForm.cpp"
