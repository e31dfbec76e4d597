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

void Ui_cPAFLChannelSelectForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cPAFLChannelSelectForm"));
    form->resize(250, 90);
    mFollowSurfaceComponent = new cLabeledComponent(form);
    mFollowSurfaceComponent->setObjectName(QStringLiteral("mFollowSurfaceComponent"));
    mFollowSurfaceComponent->setGeometry(0, 0, 120, 90);
    mFollowSurfaceSwitch = new cSwitchWidget(mFollowSurfaceComponent);
    mFollowSurfaceSwitch->setObjectName(QStringLiteral("mFollowSurfaceSwitch"));
    mChannelNumberCompenent = new cLabeledComponent(form);
    mChannelNumberCompenent->setObjectName(QStringLiteral("mChannelNumberCompenent"));
    mChannelNumberCompenent->setGeometry(130, 0, 120, 90);
    mChannelNumberEdit = new cValueWidget(GetControlFlags(), mChannelNumberCompenent);
    mChannelNumberEdit->setObjectName(QStringLiteral("mChannelNumberEdit"));
    mValidImage = new cImageWidget(form);
    mValidImage->setObjectName(QStringLiteral("mValidImage"));
    mValidImage->setGeometry(232, 30, 18, 18);
}

cPAFLChannelSelectForm::cPAFLChannelSelectForm(const QString& driverName, const cControlData& controlData,
                                               QWidget* parent)
    : QWidget(parent)
    , cControlData(controlData)
    , mUi(std::make_unique<Ui_cPAFLChannelSelectForm>(controlData))
{
    mUi->setupUi(this);
    CreateUI();
    CreateDrivers(driverName);
    connect(mUi->mFollowSurfaceSwitch, &cSwitchWidget::StateChangedSignal, this,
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
    SetSwitchStyleAndFonts(mUi->mFollowSurfaceSwitch, QStringLiteral("LATCHING_GREY_GREEN"));
    mUi->mFollowSurfaceSwitch->SetLabelText(QCoreApplication::translate("cUICommonTr", "Off", "Button label"),
                                            QCoreApplication::translate("cUICommonTr", "On", "Button label"));
    mUi->mFollowSurfaceSwitch->setFixedSize(100, 30);
    mUi->mFollowSurfaceComponent->Init(QCoreApplication::translate("cUICommonTr", "Follow Surface\nPAFL Number"),
                                       fonts->White10(), mUi->mFollowSurfaceSwitch, 2, LABEL_ABOVE);
    mUi->mFollowSurfaceComponent->hide();

    mUi->mChannelNumberEdit->Init(fonts->White10(), cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    mUi->mChannelNumberEdit->setFixedSize(80, 40);
    mUi->mChannelNumberCompenent->Init(QCoreApplication::translate("cUICommonTr", "PAFL Number"), fonts->White10(),
                                       mUi->mChannelNumberEdit, 2, LABEL_ABOVE);

    mUi->mValidImage->SetIcon(QStringLiteral("CROSS"));
}

void cPAFLChannelSelectForm::CreateDrivers(const QString& driverName)
{
    const QByteArray name = (driverName + QStringLiteral(" Channel Number Driver")).toLocal8Bit();
    mNumberDriver = new cUserControlDriverWrapper(&kBusNumberFormat, mUi->mChannelNumberEdit,
                                                  ApplyPrefix(GetTouchScreenType(), name.constData()).mName, 1,
                                                  kHighestBus, false, GetExternalControllerManager(),
                                                  cUserControl::DELTA);
    mUi->mChannelNumberEdit->ConnectToValueInterpreter(mNumberDriver->GetValueInterpreter());
}

void cPAFLChannelSelectForm::Reset()
{
    mUi->mFollowSurfaceSwitch->SetState(0);
    mNumberDriver->PostContinuousControllerValue(1);
}

void cPAFLChannelSelectForm::SetSelectedPAFLNumber(UBYTE number)
{
    mNumberDriver->PostContinuousControllerValue(UWORD(number + 1));
}

// Following the surface's bus is not offered: a key always names its own bus.
void cPAFLChannelSelectForm::SetFollowSurfacePAFL(bool)
{
    mUi->mFollowSurfaceSwitch->SetState(0);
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
    mUi->mValidImage->setVisible(!valid);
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
    mFollowSurfacePAFL = mUi->mFollowSurfaceSwitch->GetStateProperty() != 0 ? 1 : 0;
    mUi->mChannelNumberCompenent->setVisible(mFollowSurfacePAFL == 0);
    Q_EMIT FormControlsChanged();
}

#include "moc_PAFLChannelSelectForm.cpp"
