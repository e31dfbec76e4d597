#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/PAFLChannelSelectForm.h"

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"

#include <QCoreApplication>

namespace {

// The bus number as a plain integer.
const cKVCCFormat kBusNumberFormat;

constexpr UWORD kHighestBus = 10;

} // namespace

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const QString& driverName, const cControlData& controlData,
                                               QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cPAFLChannelSelectForm"));
    resize(250, 90);
    CreateUI();
    CreateDrivers(driverName);
    connect(mFollowSurfaceSwitch, &cSwitchWidget::StateChangedSignal, this,
            &cPAFLChannelSelectForm::FollowSurfaceChanged);
    connect(mNumberDriver->GetValueInterpreter(), &cKVCCValueInterpreterQObject::ValueChanged, this,
            &cPAFLChannelSelectForm::PAFLNumberChanged);
    connect(cUIManagerHolder::Instance(), &cUIManagerHolder::MixerConfigurationChanged, this,
            &cPAFLChannelSelectForm::MixerConfigurationChanged);
    // A bus posted that the driver already holds never comes back: the shown bus is checked now,
    // or a new form would refuse bus 1 until the rack's configuration changed.
    ReadShownBus();
    UpdateValidity();
}

cPAFLChannelSelectForm::~cPAFLChannelSelectForm() = default;

void cPAFLChannelSelectForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mFollowSurfaceComponent = new cLabeledComponent(this);
    mFollowSurfaceComponent->setObjectName(QStringLiteral("mFollowSurfaceComponent"));
    mFollowSurfaceComponent->setGeometry(0, 0, 120, 90);
    mFollowSurfaceSwitch = new cSwitchWidget(mFollowSurfaceComponent);
    mFollowSurfaceSwitch->setObjectName(QStringLiteral("mFollowSurfaceSwitch"));
    SetSwitchStyleAndFonts(mFollowSurfaceSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mFollowSurfaceSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Off", "Button label"),
                                       QCoreApplication::translate("cUICommonTr", "On", "Button label"));
    mFollowSurfaceSwitch->setFixedSize(100, 30);
    mFollowSurfaceComponent->Init(QCoreApplication::translate("cUICommonTr", "Follow Surface\nPAFL Number"),
                                  fonts->White10(), mFollowSurfaceSwitch, 2, LABEL_ABOVE);
    mFollowSurfaceComponent->hide();

    mChannelNumberCompenent = new cLabeledComponent(this);
    mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mChannelNumberCompenent->setGeometry(130, 0, 120, 90);
    mChannelNumberEdit = new cValueWidget(GetControlFlags(), mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mChannelNumberEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mChannelNumberEdit->setFixedSize(80, 40);
    mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "PAFL Number"), fonts->White10(),
                                  mChannelNumberEdit, 2, LABEL_ABOVE);

    mValidImage = new cImageWidget(this);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(232, 30, 18, 18);
    mValidImage->SetIcon(QStringLiteral("CROSS"));
}

void cPAFLChannelSelectForm::CreateDrivers(const QString& driverName)
{
    const QByteArray name = (driverName + QStringLiteral(" Channel Number Driver")).toLocal8Bit();
    mNumberDriver = new cUserControlDriverWrapper(&kBusNumberFormat, mChannelNumberEdit,
                                                  ApplyPrefix(GetTouchScreenType(), name.constData()).mName, 1,
                                                  kHighestBus, false, GetExternalControllerManager(),
                                                  cUserControl::DELTA);
    mChannelNumberEdit->ConnectToValueInterpreter(mNumberDriver->GetValueInterpreter());
}

void cPAFLChannelSelectForm::Reset()
{
    mFollowSurfaceSwitch->SetState(0);
    mNumberDriver->PostContinuousControllerValue(1);
}

void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE number)
{
    mNumberDriver->PostContinuousControllerValue(UWORD(number + 1));
}

// Following the surface's bus is not offered: a key always names its own bus.
void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool)
{
    mFollowSurfaceSwitch->SetState(0);
}

void cPAFLChannelSelectForm::CheckValidity()
{
    UpdateValidity();
}

void cPAFLChannelSelectForm::UpdateValidity()
{
    const bool valid = mPAFLNumber < cProjectUIUtility::CurrentMixerConfiguration().mNumberOfPAFLs;
    if (valid == mSelectionValid)
        return;
    mSelectionValid = valid;
    mValidImage->setVisible(!valid);
    Q_EMIT SelectionValidityChanged(valid);
}

void cPAFLChannelSelectForm::ReadShownBus()
{
    const UWORD value = mNumberDriver->GetValueInterpreter()->GetCurrentValue();
    mPAFLNumber = value >= 1 && value <= kHighestBus ? UBYTE(value - 1) : 0;
}

void cPAFLChannelSelectForm::PAFLNumberChanged()
{
    ReadShownBus();
    UpdateValidity();
    Q_EMIT FormControlsChanged();
}

void cPAFLChannelSelectForm::MixerConfigurationChanged()
{
    UpdateValidity();
}

void cPAFLChannelSelectForm::FollowSurfaceChanged()
{
    mFollowSurfacePAFL = mFollowSurfaceSwitch->GetStateProperty() != 0 ? 1 : 0;
    mChannelNumberCompenent->setVisible(mFollowSurfacePAFL == 0);
    Q_EMIT FormControlsChanged();
}

#include "moc_PAFLChannelSelectForm.cpp"
