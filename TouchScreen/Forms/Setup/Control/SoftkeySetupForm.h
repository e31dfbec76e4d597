#pragma once

#include "IPController/SoftSettings/SoftFunction.h"
#include "IPController/SoftSettings/SoftSetting.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>

#include <memory>

class QWidget;
class cAMMSoftkeyForm;
class cChannelSelectForm;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cInvertLEDForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMinMaxGainForm;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPermissionBlockingWidget;
class cPopupMessage;
class cSceneControlForm;
class cSelMixPAFLComboForm;
class cSquishableWidget;
class cUISoftControlManager;
struct Ui_cSoftkeySetupForm;

// The surface's soft key editor: one of the 26 keys is picked in the list on the right, one of
// twenty functions in the function list, the function's parameters in the sub-forms it needs,
// and Apply stores the setting as the key's switch and LED setting in the UI soft control
// manager, which sends it to the surface. The form keeps no setting of its own: it compares its
// controls with the stored setting (Apply and Cancel only while they differ), asks before it
// leaves an edited key, refuses Apply while a chosen channel or PAFL bus is missing from the
// mixer configuration, and reloads whenever the stored setting of the shown key changes.
// GUI thread; the manager's changes arrive queued.
class cSoftkeySetupForm : public cFormBase, public cRadioButtonChangeListener
{
    Q_OBJECT

public:
    static constexpr UWORD kNumberOfSoftKeys = 26;

    cSoftkeySetupForm(const cControlData& controlData, QWidget* parent);
    ~cSoftkeySetupForm() override;

    bool CanChangeRadioButton() override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // A new setting built from the controls; an unknown function gives an unused setting.
    std::unique_ptr<cSoftSetting> BuildNewSoftkeySettingFromUI() const;
    void SetUIFromSoftkeySetting(const cSoftSetting& setting);
    // The list row of a function; a function without a row leaves the list as it is.
    void SelectFunctionInList(eSoftFunction function);
    void InitialiseUI();
    void ResetForm();
    void ApplyUISoftkeySetting();
    void UpdateApplyCancelEnabled();

    // The function list row of a stored function, -1 for a function the form does not show.
    static int FunctionRow(eSoftFunction function);
    static eSoftFunction RowFunction(int row);

    UWORD GetCurrentSoftKey() const { return mCurrentSoftKey; }
    bool IsDirty() const { return mIsDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsStoredSettingValid() const { return mStoredSettingValid; }
    cListSelectionWidget* GetFunctionList() const { return mFunctionList; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetInvalidUnsavedChangesPopup() const { return mInvalidUnsavedChangesPopup; }
    const QList<cSquishableWidget*>& GetFrames() const { return mFrames; }
    cPermissionBlockingWidget* GetPermissionBlocker() const { return mPermissionBlocker; }
    const Ui_cSoftkeySetupForm& GetUi() const { return *mUi; }

    cChannelSelectForm* GetChannelSelectForm() const { return mChannelSelectForm; }
    cChannelSelectForm* GetSendChannelSelectForm() const { return mSendChannelSelectForm; }
    cChannelSelectForm* GetReceiveChannelSelectForm() const { return mReceiveChannelSelectForm; }
    cChannelSelectWithMuteGroupsForm* GetChannelSelectWithMuteGroupsForm() const { return mChannelSelectWithMutesForm; }
    cInvertLEDForm* GetInvertLEDForm() const { return mInvertLEDForm; }
    cPAFLChannelSelectForm* GetPAFLChannelSelectForm() const { return mPAFLChannelSelectForm; }
    cSelMixPAFLComboForm* GetSelMixPAFLComboForm() const { return mSelMixPAFLComboForm; }
    cMinMaxGainForm* GetMinMaxGainForm() const { return mMinMaxGainForm; }
    cFXUnitSelectForm* GetFXUnitSelectForm() const { return mFXUnitSelectForm; }
    cCustomMIDISoftkeyForm* GetCustomMIDIForm() const { return mCustomMIDIForm; }
    cSceneControlForm* GetSceneControlForm() const { return mSceneControlForm; }
    cMuteGroupSelectForm* GetMuteGroupSelectForm() const { return mMuteGroupSelectForm; }
    cAMMSoftkeyForm* GetAMMSoftkeyForm() const { return mAMMSoftkeyForm; }

public Q_SLOTS:
    void FunctionSelectionChanged(int Index);
    void SoftKeySelectionChanged();
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void FormControlsChanged();
    void SelectionValidityChanged();
    void SwitchSettingChanged(UWORD SwitchIndex);
    void LEDSettingChanged(UWORD LEDIndex);

private:
    void CreateUI();
    void CreateFunctionList();
    void CreateSoftKeyList();
    void CreatePopups();
    void ConnectSignals();
    void UpdateIsDirtyState();
    void UpdateHelpTags(eSoftFunction function);
    void ShowHideFrames(const QList<cSquishableWidget*>& shown);
    void ResetAllForms();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    void ShowStoredSetting(UWORD index);
    int SelectedSoftKey() const;
    UBYTE SurfaceSoftKeyCount() const;
    cSquishableWidget* MakeFrame(const char* name, QRect geometry);
    QList<QWidget*> SubForms() const;

    void CreateChannelSelectFrame();
    void CreateChannelSelectWithMuteGroupsFrame();
    void CreateInvertLEDFrame();
    void CreatePAFLChannelSelectFrame();
    void CreateSelMixPAFLComboSelectFrame();
    void CreateGainFrame();
    void CreateReceiveChannelSelectFrame();
    void CreateFXUnitSelectFrame();
    void CreateCustomMIDIFrame();
    void CreateSceneControlFrame();
    void CreateMuteGroupSelectFrame();
    void CreateAMMSoftKeyFrame();

    std::unique_ptr<Ui_cSoftkeySetupForm> mUi;
    cListSelectionWidget* mFunctionList = nullptr;
    cListboxControlDriverWrapper* mFunctionListDriver = nullptr;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mInvalidUnsavedChangesPopup = nullptr;
    QList<cSquishableWidget*> mFrames;
    QList<QWidget*> mValidityForms;

    cChannelSelectForm* mChannelSelectForm = nullptr;
    cChannelSelectForm* mSendChannelSelectForm = nullptr;
    cChannelSelectForm* mReceiveChannelSelectForm = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelSelectWithMutesForm = nullptr;
    cInvertLEDForm* mInvertLEDForm = nullptr;
    cPAFLChannelSelectForm* mPAFLChannelSelectForm = nullptr;
    cSelMixPAFLComboForm* mSelMixPAFLComboForm = nullptr;
    cMinMaxGainForm* mMinMaxGainForm = nullptr;
    cFXUnitSelectForm* mFXUnitSelectForm = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDIForm = nullptr;
    cSceneControlForm* mSceneControlForm = nullptr;
    cMuteGroupSelectForm* mMuteGroupSelectForm = nullptr;
    cAMMSoftkeyForm* mAMMSoftkeyForm = nullptr;

    bool mIsDirty = false;
    bool mSelectionValid = false;
    bool mStoredSettingValid = false;
    cPermissionBlockingWidget* mPermissionBlocker = nullptr;
    UWORD mCurrentSoftKey = 0;
    // A show recall rebuilds the UI managers.
    QPointer<cUISoftControlManager> mSoftControls;
};
