#pragma once

#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>

class cExternalDeviceBrowserPanel;
class cSwitchWidget;

// The wireless receivers the rack has found, as a setup tab: the browser panel that associates
// their channels with input sockets covers the tab while detection is on; while it is off the tab
// offers only the button that switches detection on, after a question. Detection ends only when
// the Korvo is power-cycled, or from the panel's own button.
class cExternalDeviceBrowserForm : public cFormBase
{
    Q_OBJECT

public:
    cExternalDeviceBrowserForm(const cControlData& controlData, QWidget* parent);
    ~cExternalDeviceBrowserForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    cSwitchWidget* EnableButton() const { return mEnableButton; }
    cExternalDeviceBrowserPanel* Panel() const { return mPanel; }
    cPopupMessage* ConfirmationPopup() const { return mConfirmationPopup; }

public Q_SLOTS:
    void EnableShureSystemButtonPressed();
    void SetHelp();

private:
    cSwitchWidget* mEnableButton = nullptr;
    cExternalDeviceBrowserPanel* mPanel = nullptr;
    QPointer<cPopupMessage> mConfirmationPopup;
};
