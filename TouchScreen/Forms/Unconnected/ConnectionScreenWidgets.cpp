#include "TouchScreen/Forms/Unconnected/ConnectionScreenWidgets.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>

namespace ConnectionScreenWidgets {

namespace {

// Yes and No as the power questions show them, copied on first use, never before the shared
// details are made.
const sButtonDetail* YesNoButtons()
{
    static const sButtonDetail buttons[3] = {BUTTON_YES, BUTTON_NO, BUTTON_END_MARKER};
    return buttons;
}

cPopupMessage* MakePowerPopup(cFormBase* form, const QString& title, const char* text)
{
    return new cPopupMessage(form, title, QCoreApplication::translate("Common Popup Messages", text), YesNoButtons(),
                             POPUP_ICON_POWER, false, true, nullptr, false);
}

cUserInterfaceDialogBase* WindowOf(const cFormBase& form, const char* request)
{
    cUserInterfaceDialogBase* window = cUserInterfaceDialogBase::ForScreen(form.GetTouchScreenType());
    if (window == nullptr)
        DebugErrTrace(TRACE_HERE, "No touch-screen window to %s", request);
    return window;
}

} // namespace

cSwitchWidget* MakeButton(QWidget* parent, const char* style, const QString& label, const QRect& geometry)
{
    auto* button = new cSwitchWidget(parent);
    SetSwitchStyleAndFonts(button, QString::fromLatin1(style));
    button->SetLabelText(label);
    button->setGeometry(geometry);
    return button;
}

cTextDisplay* MakeText(QWidget* parent, const QString& text, const sFontStyle& style, Qt::Alignment alignment,
                       const QRect& geometry)
{
    auto* display = new cTextDisplay(QString(), style, parent);
    display->SetAlignment(alignment);
    display->setGeometry(geometry);
    display->SetText(text);
    return display;
}

cStyledPanel* MakeFullScreenPanel(QWidget* parent)
{
    auto* panel = new cStyledPanel(parent);
    panel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"));
    panel->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, 1024, 768));
    return panel;
}

cPopupMessage* MakePowerDownPopup(cFormBase* form)
{
    return MakePowerPopup(form, CommonText("Power Down?"), "Shut down the desk.\nContinue?");
}

cPopupMessage* MakeRestartPopup(cFormBase* form)
{
    return MakePowerPopup(form, CommonText("Restart?"), "This will restart the desk.\nContinue?");
}

void DeletePopup(QPointer<cPopupMessage>& popup)
{
    if (popup.isNull())
        return;
    popup->Close();
    delete popup.data();
}

QString CommonText(const char* text, const char* disambiguation)
{
    return QCoreApplication::translate("cUICommonTr", text, disambiguation);
}

void ShutDownScreen(const cFormBase& form)
{
    if (cUserInterfaceDialogBase* window = WindowOf(form, "shut down"))
        window->ShutDown();
}

void RestartApplication(const cFormBase& form)
{
    if (cUserInterfaceDialogBase* window = WindowOf(form, "restart"))
        window->RestartApplication();
}

void RestartComputer(const cFormBase& form)
{
    if (cUserInterfaceDialogBase* window = WindowOf(form, "restart the computer"))
        window->RestartSBC();
}

} // namespace ConnectionScreenWidgets
