#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

class cSwitchWidget;
class cTextDisplay;

// What the touch screen shows once communications are lost: which link went, and Power Down and
// Restart, each behind its question. Its texts and buttons keep fixed pixel offsets from the
// screen's centre at any scale, while the panel grows with it.
class cLostCommsForm : public cFormBase
{
    Q_OBJECT

public:
    cLostCommsForm(bool surfaceReportsLostComms, bool lostCommsToSurface, bool lostCommsToKorvo,
                   const cControlData& controlData, QWidget* parent);
    ~cLostCommsForm() override;

    cSwitchWidget* GetShutDownButton() const { return mShutDownButton; }
    cSwitchWidget* GetRestartButton() const { return mRestartButton; }
    cPopupMessage* GetShutDownPopup() const { return mShutDownPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }

public Q_SLOTS:
    void ShutDownPressed();
    void RestartPressed();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    cSwitchWidget* mShutDownButton;
    bool mShutDownPopupShown = false;
    cSwitchWidget* mRestartButton;
    bool mRestartPopupShown = false;
    QPointer<cPopupMessage> mShutDownPopup;
    QPointer<cPopupMessage> mRestartPopup;
};
