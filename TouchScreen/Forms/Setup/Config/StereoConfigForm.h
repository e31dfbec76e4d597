#pragma once

#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QList>
#include <QPointer>
#include <QTimer>

#include <optional>

class cFlickableScrollAreaPermissionBlocking;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cSystemBusyStatusClient;
class cSceneManagerIntermediateClient;

// The rack's input pairs, each two mono inputs or one stereo input. The form edits a pending copy
// of the rack's configuration; Apply sends it, after a question, and the rack's report of the new
// configuration brings the form back in step.
class cStereoConfigForm : public cFormBase
{
    Q_OBJECT

public:
    // How long the form waits for the rack to report the configuration it was sent.
    static constexpr int kReportTimeoutMs = 10000;

    cStereoConfigForm(const cControlData& controlData, cFormBase* parent);
    ~cStereoConfigForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    const QList<cSwitchWidget*>& StereoSwitches() const { return mSwitches; }
    const QList<cTextDisplay*>& PairLabels() const { return mLabels; }
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mResetButton; }
    cFlickableScrollAreaPermissionBlocking* ScrollArea() const { return mScrollArea; }
    cPopupMessage* ConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* ChangePopup() const { return mChangePopup; }
    cPopupMessage* TimeoutPopup() const { return mTimeoutPopup; }
    const sInputConfigurationSettings& PendingConfiguration() const { return mPending; }
    bool HasPendingChanges() const { return mPendingChanges; }
    bool IsWaitingForReport() const { return mReportTimer.isActive(); }

public Q_SLOTS:
    void StateChanged(UBYTE NewState);
    void InputConfigurationChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void SystemBusyNotification(bool SystemBusy);
    void SceneAutoUpdateStatusChangedSlot(bool AutoUpdateActive);
    void ScenePreviewModeStatusChangedSlot(bool PreviewMode);
    void ReportTimeout();
    int GetGlobalX() const;
    int GetGlobalY() const;
    int GetSwitchGlobalX(int index) const;
    int GetSwitchGlobalY(int index) const;

private:
    void CreateUI();
    void CreatePopups();
    void InitialiseComponents();
    void UpdateButtons();
    void UpdateApplyEnabled(bool busy);
    bool IsSystemBusy() const;
    // The rack's configuration as last reported, or null without a rack.
    std::optional<sInputConfigurationSettings> CurrentConfiguration() const;
    void ShowPopup(cPopupMessage* popup);

    sInputConfigurationSettings mPending;
    QList<cSwitchWidget*> mSwitches;
    QList<cTextDisplay*> mLabels;
    bool mPendingChanges = false;
    bool mAutoUpdateActive = false;
    bool mPreviewMode = false;
    cStyledPanel* mPanel = nullptr;
    cFlickableScrollAreaPermissionBlocking* mScrollArea = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    QPointer<cPopupMessage> mConfirmationPopup;
    QPointer<cPopupMessage> mChangePopup;
    QPointer<cPopupMessage> mTimeoutPopup;
    QPointer<cSystemBusyStatusClient> mBusyClient;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    QTimer mReportTimer;
};
