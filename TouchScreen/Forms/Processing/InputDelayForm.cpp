#include "TouchScreen/Forms/Processing/InputDelayForm.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"
#include "TouchScreen/Forms/DelayUnitsForm.h"
#include "TouchScreen/Forms/Processing/ChannelDelayForm.h"

#include <QColor>

cInputDelayForm::cInputDelayForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mSetupMenuSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 300, 300).size())
{
    mHelpTag = QStringLiteral("Delay");
    setObjectName(QStringLiteral("InputDelayForm"));
    setFixedSize(cQRVScreenScaling::GetScaledGeometry(0, 0, 790, 560).size());

    mDelayForm = new cChannelDelayForm(rect(), {CST_INPUT}, *this, this);
    mDelayForm->setObjectName(QStringLiteral("DelayForm"));
    AddChildForm(mDelayForm);
    UpdateActiveChildAndInform(mDelayForm);

    // An input configuration change rebuilds at once: the inputs' delay objects do not move.
    connect(cUIManagerHolder::Instance(), SIGNAL(InputConfigurationChanged()), mDelayForm,
            SLOT(ConfigurationChanged()));
    CreateSetupMenuPopup();
}

void cInputDelayForm::CreateSetupMenuPopup()
{
    const QColor blue = QColor(0, 0, 255, 190).darker(200);
    mSetupMenu = new cFormContextMenu(mSetupMenuSize, this, tr("Input Delay Options"), Qt::Vertical, blue, false);
    mSetupMenu->mHelpTag = QStringLiteral("InputDelayOptions");
    SetContextMenu(mSetupMenu);
    mUnitsForm = new cDelayUnitsForm(cDelayUnitsForm::DELAY_UNITS_INPUT, *this, mSetupMenu->mMenuPanel);
    mDelayForm->AddChildForm(mUnitsForm);
    mSetupMenu->SetMenuPanelTitle(tr("Delay Units"));
    connect(mUnitsForm, SIGNAL(DelayUnitsChanged(UBYTE)), this, SLOT(DelayUnitsChanged(UBYTE)));
    connect(mUnitsForm, SIGNAL(TemperatureChanged(float)), this, SLOT(SetTemperature(float)));
}

void cInputDelayForm::DelayUnitsChanged(UBYTE Index)
{
    if (mDelayForm != nullptr)
        mDelayForm->DelayUnitsChanged(Index);
}

void cInputDelayForm::SetTemperature(float Temperature)
{
    if (mDelayForm != nullptr)
        mDelayForm->SetTemperature(Temperature);
}

#include "moc_InputDelayForm.cpp"
