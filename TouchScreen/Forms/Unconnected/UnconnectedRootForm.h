#pragma once

#include "QRVCommon/HardwareFailure.h"
#include "QRVCommon/TouchScreen/UIManagers/ApplicationStates.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <QString>

#include <memory>

class cEventLogForm;
class cNetworkConnectionCounter;
class cSwitchWidget;
class cTextDisplay;
class cUIFirmwareVersions;
class cUINetworkSettingsManager;
class cUnconnectedSubForm;

// The screen after a failed connection: why it failed, the state and firmware of the surface and
// of the Korvo, and the buttons to the target selection, network settings, firmware, diagnostics,
// power-down and restart screens. Each child screen is made on first use and kept.
class cUnconnectedRootForm : public cFormBase
{
    Q_OBJECT

public:
    // The subtypes of a failed connection, and one more: the connection was cancelled.
    static constexpr int kConnectionCancelled = 13;

    cUnconnectedRootForm(eTouchScreenConnectionFailedSubTypes subType, const cControlData& controlData,
                         QWidget* parent);
    ~cUnconnectedRootForm() override;

    // A unit's boot status as a person reads it; a status outside the table is traced and reads
    // "Unhandled boot failure".
    static QString GetErrorString(eHardwareFailure failure);
    // The failure's title; "Unknown error" for any subtype outside the table.
    static QString GetTitle(int subType);

    eTouchScreenConnectionFailedSubTypes GetSubType() const { return mSubType; }
    cTextDisplay* GetTitleDisplay() const { return mTitle; }
    cTextDisplay* GetSurfaceStateDisplay() const { return mSurfaceState; }
    cTextDisplay* GetKorvoStateDisplay() const { return mKorvoState; }
    cTextDisplay* GetHelpHint() const { return mHelpHint; }
    enum eButton
    {
        BUTTON_CHOOSE_SURFACE,
        BUTTON_CHOOSE_KORVO,
        BUTTON_NETWORK_SETTINGS,
        BUTTON_FIRMWARE,
        BUTTON_CHANGE_USER,
        BUTTON_DIAGNOSTICS,
        BUTTON_HELP,
        BUTTON_POWER_DOWN,
        BUTTON_RESTART,
        BUTTON_COUNT
    };
    cSwitchWidget* GetButton(eButton button) const;
    cPopupMessage* GetShutDownPopup() const { return mShutDownPopup; }
    cPopupMessage* GetRestartPopup() const { return mRestartPopup; }
    enum eChildScreen
    {
        CHILD_SURFACE_TARGET,
        CHILD_KORVO_TARGET,
        CHILD_NETWORK,
        CHILD_FIRMWARE,
        CHILD_EVENT_LOGS,
        CHILD_COUNT
    };
    cUnconnectedSubForm* GetChildScreen(eChildScreen screen) const { return mChildScreens[screen]; }
    cEventLogForm* GetEventLogForm() const { return mEventLogForm; }

public Q_SLOTS:
    void ChooseSurfacePressed();
    void ChooseKorvoPressed();
    void NetworkSettingsPressed();
    void FirmwareVersionsPressed();
    void ChangeUserPressed();
    void EventLogsPressed();
    void HelpPressed();
    void ShutDownPressed();
    void RestartPressed();
    // A child screen has hidden: the help path names this screen again.
    void SetHelpTag();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void CreateStates();
    void CreateButtons();
    void CreateNetworkManagers(bool surface, bool korvo);
    void DisablePowerButtons();
    // Makes the child screen around its content on first use, then shows it.
    void ShowChildScreen(eChildScreen screen, cFormBase* (cUnconnectedRootForm::*makeContent)(), const QString& title,
                         const char* helpName);
    cFormBase* MakeSurfaceTarget();
    cFormBase* MakeKorvoTarget();
    cFormBase* MakeNetworkForm();
    cFormBase* MakeFirmwareForm();
    cFormBase* MakeEventLogForm();

    eTouchScreenConnectionFailedSubTypes mSubType;
    std::unique_ptr<cUIFirmwareVersions> mFirmwareVersions;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mHelpHint = nullptr;
    cTextDisplay* mSurfaceState = nullptr;
    cTextDisplay* mKorvoState = nullptr;
    bool mOfferSurfaceSettings = false;
    bool mOfferKorvoSettings = false;
    cSwitchWidget* mButtons[BUTTON_COUNT] = {};
    bool mShutDownPopupShown = false;
    bool mRestartPopupShown = false;
    cUnconnectedSubForm* mChildScreens[CHILD_COUNT] = {};
    cEventLogForm* mEventLogForm = nullptr;
    QPointer<cPopupMessage> mShutDownPopup;
    QPointer<cPopupMessage> mRestartPopup;
    cNetworkConnectionCounter* mKorvoUnitNameManager = nullptr;
    cNetworkConnectionCounter* mSurfaceUnitNameManager = nullptr;
    cUINetworkSettingsManager* mKorvoSettingsManager = nullptr;
    cUINetworkSettingsManager* mSurfaceSettingsManager = nullptr;
};
