#include "TouchScreen/Forms/Setup/Config/ExternalDeviceBrowserForm.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVCommon/TouchScreen/UIManagers/UIExternalDeviceManager.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBrowserPanel.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceLookup.h"

#include <QCoreApplication>

cExternalDeviceBrowserForm::cExternalDeviceBrowserForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
    setObjectName(QStringLiteral("ExternalDeviceBrowserForm"));
    mHelpTag = QStringLiteral("ExternalDeviceBrowser");
    resize(770, 502);

    mEnableButton = new cSwitchWidget(this);
    mEnableButton->setObjectName(QStringLiteral("ButtonEnableShureSystem"));
    SetSwitchStyleAndFonts(mEnableButton, QStringLiteral("MOMENTARY_RED"));
    // The red family's label font wraps the label onto a second line that the 30 pixels cut.
    const sFontStyle& label = cFontManager::Instance()->mWhite11;
    mEnableButton->SetFonts(label, label);
    mEnableButton->SetLabelText(tr("Enable Shure Detection"));
    mEnableButton->setGeometry(285, 236, 200, 30);
    connect(mEnableButton, &cSwitchWidget::Released, this, &cExternalDeviceBrowserForm::EnableShureSystemButtonPressed);

    // Made after the button, so that it lies above it while detection is on.
    mPanel = new cExternalDeviceBrowserPanel(this, true);
    mPanel->setParent(this);
    mPanel->setGeometry(0, 0, 770, 502);
    mPanel->setVisible(ExternalDeviceManager() != nullptr && ExternalDeviceManager()->GetShureSystemActive());

    cQRVScreenScaling::ScaleWidget(this);
    cQRVScreenScaling::ScaleWidgetUIChildren(this);

    if (cUIExternalDeviceManager* devices = ExternalDeviceManager())
        connect(devices, &cUIExternalDeviceManager::ShureSystemActiveUpdated, this,
                &cExternalDeviceBrowserForm::SetHelp);
    SetHelp();
}

cExternalDeviceBrowserForm::~cExternalDeviceBrowserForm()
{
    // A popup on display belongs to its layer, not to this form.
    delete mConfirmationPopup.data();
}

void cExternalDeviceBrowserForm::EnableShureSystemButtonPressed()
{
    // Only the newest question is answered: an older one on display goes.
    delete mConfirmationPopup.data();
    mConfirmationPopup = new cPopupMessage(
        this, tr("Enable Shure Device Detection"),
        tr("Enable detection of\nShure RF Devices\n\nNote, Korvo must be power-cycled\nto end detection."),
        POPUP_BUTTONS_YES_NO, POPUP_ICON_QUESTION, true, true);
    mConfirmationPopup->setObjectName(QStringLiteral("EnableShureDetectionPopup"));
    mConfirmationPopup->Display(UI_LAYER_13);
}

void cExternalDeviceBrowserForm::ActionPopupResult(cPopupMessage* source, eMessageResult result)
{
    if (source == nullptr || source != mConfirmationPopup) {
        cFormBase::ActionPopupResult(source, result);
        return;
    }
    if (result != POPUP_RESULT_POSITIVE)
        return;
    if (cUIExternalDeviceManager* devices = ExternalDeviceManager())
        devices->PostSetSystemActive(true);
}

void cExternalDeviceBrowserForm::SetHelp()
{
    if (cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(GetTouchScreenType()))
        window->HideHelp();
    cUIExternalDeviceManager* devices = ExternalDeviceManager();
    mHelpTag = devices != nullptr && devices->GetShureSystemActive() ? QStringLiteral("ShureSystemActive")
                                                                      : QStringLiteral("ShureSystemDisabled");
}

#include "moc_ExternalDeviceBrowserForm.cpp"
