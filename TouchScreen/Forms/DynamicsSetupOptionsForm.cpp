#include "TouchScreen/Forms/DynamicsSetupOptionsForm.h"

#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

namespace {

const sFontStyle& LabelFont()
{
    return cFontManager::StyleOrNone(&cFontManager::mWhite10);
}

} // namespace

cDynamicsSetupOptionsForm::cDynamicsSetupOptionsForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DynamicsSetupOptionsForm"));
    setFixedSize(cQRVScreenScaling::Truncated(150), cQRVScreenScaling::Truncated(200));

    mTitle = new cTextDisplay(QString(), LabelFont(), this);
    mTitle->setObjectName(QStringLiteral("TessaOptionsTitle"));
    mTitle->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTitle->setGeometry(cQRVScreenScaling::Truncated(25), cQRVScreenScaling::Truncated(40),
                        cQRVScreenScaling::Truncated(100), cQRVScreenScaling::Truncated(30));

    auto* layout = new cLabeledComponent(this);
    layout->setObjectName(QStringLiteral("TessaMBCTypeSwitchLayout"));
    layout->setFixedWidth(cQRVScreenScaling::Truncated(150));
    mTypeSwitch = new cSwitchWidget(layout);
    mTypeSwitch->setFixedSize(cQRVScreenScaling::Truncated(55), cQRVScreenScaling::Truncated(30));
    SetSwitchStyleAndFonts(mTypeSwitch, QStringLiteral("LATCHING_GREY_GREEN"));

    // The switch never toggles itself: presses stop here and become a request to the unit.
    mPressCatcher = new cColouredWidget(mTypeSwitch, QColor(0, 0, 0, 0));
    mPressCatcher->setObjectName(QStringLiteral("TessaMBCTypeSwitchPressCatcher"));
    mPressCatcher->setGeometry(mTypeSwitch->rect());
    mPressCatcher->SetMouseReportingEnabled(true);
    connect(mPressCatcher, &cColouredWidget::Pressed, this, &cDynamicsSetupOptionsForm::TessaMBCTypeSwitchPressed);

    layout->Init(tr("Enable\nMulti BD 3"), LabelFont(), mTypeSwitch, 2, LABEL_ABOVE);
    layout->adjustSize();
    layout->move((width() - layout->width()) / 2, (height() - layout->height()) / 2);
}

void cDynamicsSetupOptionsForm::SetDynamicsUnitClient(cDynamicsUnitClient* unit, bool stereo)
{
    if (unit == mUnit)
        return;
    if (mUnit != nullptr)
        disconnect(mUnit.data(), &cDynamicsUnitClient::DynamicsTypeChanged, this,
                   &cDynamicsSetupOptionsForm::DynamicsTypeChanged);
    mUnit = unit;
    if (unit == nullptr)
        return;
    connect(unit, &cDynamicsUnitClient::DynamicsTypeChanged, this, &cDynamicsSetupOptionsForm::DynamicsTypeChanged);
    ShowUnitType();
    const int number = unit->GetUnitNumber();
    // An even unit with the next one forms a stereo pair.
    if (number % 2 != 0 || !stereo)
        mTitle->SetText(tr("Tessa: %1").arg(number + 1));
    else
        mTitle->SetText(tr("Tessa: %1/%2").arg(number + 1).arg(number + 2));
}

void cDynamicsSetupOptionsForm::ShowUnitType()
{
    mTypeSwitch->SetState(mUnit->GetDynamicsType() != 0 ? 1 : 0);
}

void cDynamicsSetupOptionsForm::TessaMBCTypeSwitchPressed()
{
    if (mUnit == nullptr)
        return;
    mUnit->UISetDynamicsType(mTypeSwitch->GetStateProperty() != 0 ? DYNAMICS_TYPE_MBC_4_BAND : DYNAMICS_TYPE_MBC_3_BAND);
}

void cDynamicsSetupOptionsForm::DynamicsTypeChanged()
{
    if (mUnit != nullptr)
        ShowUnitType();
}

#include "moc_DynamicsSetupOptionsForm.cpp"
