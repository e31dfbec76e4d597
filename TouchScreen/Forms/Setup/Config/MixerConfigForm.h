#pragma once

#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class cBindingTable;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cRadioButtonContainer;
class cSceneManagerIntermediateClient;
class cStyledPanel;
class cSwitchWidget;
class cSystemBusyStatusClient;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

// The designer record of the mixer configuration form: the form's base size and text style and its
// two panels, the settings on the left and the remaining mixes on the right.
struct Ui_cMixerConfigForm
{
    cStyledPanel* mSetConfigPanel = nullptr;
    cStyledPanel* mDisplayConfigPanel = nullptr;

    void setupUi(QWidget* form);
};

// The rack's mix engine: the numbers of groups, FX sends, auxes, matrices and PAFL buses, the main
// mix mode and the ganging of the left and right mains. Applying a configuration rebuilds every
// channel object of the system, so the form wraps it: the current settings are stored, the new
// configuration is sent, the rack's report is awaited and the stored settings are recalled into
// the new configuration, with the system busy and a progress popup on screen. Every wait has a
// bound: a step that is not answered in time ends the sequence with a message.
class cMixerConfigForm : public cFormBase
{
    Q_OBJECT

public:
    // The count controls, in the order of the configuration record.
    enum eCountControl
    {
        GROUP_MONO,
        GROUP_STEREO,
        FX_MONO,
        FX_STEREO,
        AUX_MONO,
        AUX_STEREO,
        MATRIX_STEREO,
        MATRIX_MONO,
        PAFL_STEREO,
        NUMBER_OF_COUNT_CONTROLS
    };
    // The steps of an apply; 1, 3 and 5 wait for an answer.
    enum eTaskState
    {
        TASK_IDLE = 0,
        TASK_STORING = 1,
        TASK_SEND = 2,
        TASK_WAITING_FOR_RACK = 3,
        TASK_RECALL = 4,
        TASK_RECALLING = 5,
        TASK_DONE = 6,
    };
    static constexpr int kMaximumMixes = 64;
    static constexpr int kMaximumFXSends = 16;
    // How long each waiting step of an apply waits for its answer.
    static constexpr int kStepTimeoutMs = 15000;

    cMixerConfigForm(const cControlData& controlData, QWidget* parent);
    ~cMixerConfigForm() override;

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    void SetMainsSelectSelectedItem(eMainMixMode mode);
    eMainMixMode GetMainsSelectSelectedItem() const;
    // The record the controls show now.
    const sMixerConfigurationSettings& EditedConfiguration() const { return mEdited; }
    int TaskState() const { return mTaskState; }
    bool IsApplyPending() const { return mApplyPending; }
    bool IsWaitingForAnswer() const { return mStepTimer.isActive(); }

    // For tests and galleries.
    cValueWidget* CountWidget(eCountControl control) const { return mCountWidgets[size_t(control)]; }
    cUserControlDriverWrapper* CountDriver(eCountControl control) const { return mDrivers[size_t(control)]; }
    cListSelectionWidget* MainsSelect() const { return mMainsSelect; }
    cSwitchWidget* GangedSwitch() const { return mLRChannelsGanged; }
    cSwitchWidget* IndividualSwitch() const { return mLRChannelsIndividual; }
    cTextDisplay* MainChannelStripsLabel() const { return mMainChannelStripsLabel; }
    cSwitchWidget* ApplyButton() const { return mApplyButton; }
    cSwitchWidget* CancelButton() const { return mResetButton; }
    cTextDisplay* MixesRemaining() const { return mMixesRemaining; }
    cTextDisplay* FXRemaining() const { return mFXRemaining; }
    cImageWidget* MixesCross() const { return mMixesCross; }
    cImageWidget* FXCross() const { return mFXCross; }
    cPopupMessage* ConfirmationPopup() const { return mConfirmationPopup; }
    cPopupMessage* ProgressPopup() const { return mProgressPopup; }
    cPopupMessage* TimeoutPopup() const { return mTimeoutPopup; }
    cPermissionBlockingWidget* PermissionBlock() const { return mPermissionBlock; }

public Q_SLOTS:
    void FieldChanged();
    void ApplyButtonClicked();
    void CancelButtonClicked();
    void CurrentSettingsStored();
    void SceneCurrentSettingsRecalled();
    void MixerConfigurationChanged();
    void SystemBusyNotification(bool SystemBusy);
    void SceneAutoUpdateStatusChangedSlot(bool AutoUpdate);
    void ScenePreviewModeStatusChangedSlot(bool PreviewMode);
    void StepTimedOut();

private:
    void CreateUI();
    void CreateCountControls();
    void CreatePopups();
    void InitialiseComponents();
    void ValidateConfiguration();
    void SetNumberOfRemainingMixes(cTextDisplay* display, short remaining, QWidget* cross);
    void DoMixerConfigTask();
    void ResetMainMixNamesIfNecessary();
    void UpdateApplyEnabled();
    bool IsSystemBusy() const;
    // The rack's configuration as last reported; null without a rack.
    const sMixerConfigurationSettings* CurrentConfiguration() const;

    sMixerConfigurationSettings mEdited{};
    sMixerConfigurationSettings mPrevious{};
    int mTaskState = TASK_IDLE;
    bool mApplyPending = false;
    bool mApplyAllowed = false;
    bool mCancelAllowed = false;
    bool mAutoUpdate = false;
    bool mPreviewMode = false;
    bool mLoading = false;

    std::unique_ptr<Ui_cMixerConfigForm> mUi;
    std::array<cValueWidget*, NUMBER_OF_COUNT_CONTROLS> mCountWidgets{};
    // The count fields' drivers, the table's.
    std::unique_ptr<cBindingTable> mCountBindings;
    std::array<cUserControlDriverWrapper*, NUMBER_OF_COUNT_CONTROLS> mDrivers{};
    cListSelectionWidget* mMainsSelect = nullptr;
    cListboxControlDriverWrapper* mMainsDriver = nullptr;
    cTextDisplay* mMainChannelStripsLabel = nullptr;
    cSwitchWidget* mLRChannelsGanged = nullptr;
    cSwitchWidget* mLRChannelsIndividual = nullptr;
    cRadioButtonContainer* mLRContainer = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cTextDisplay* mMixesRemaining = nullptr;
    cTextDisplay* mFXRemaining = nullptr;
    cImageWidget* mMixesCross = nullptr;
    cImageWidget* mFXCross = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    QPointer<cPopupMessage> mConfirmationPopup;
    QPointer<cPopupMessage> mProgressPopup;
    QPointer<cPopupMessage> mTimeoutPopup;
    QPointer<cSystemBusyStatusClient> mBusyClient;
    QPointer<cSceneManagerIntermediateClient> mSceneClient;
    QTimer mStepTimer;
};
