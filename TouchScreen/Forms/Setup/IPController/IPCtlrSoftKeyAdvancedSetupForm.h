#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/SoftSettings/SoftFunction.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cAMMSoftkeyForm;
class cChannelSelectForm;
class cChannelSelectWithMuteGroupsForm;
class cCustomMIDISoftkeyForm;
class cFXUnitSelectForm;
class cFormBase;
class cIPCtlrUIManager;
class cInvertLEDForm;
class cLEDOnOffForm;
class cLayerSelectSubForm;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cMuteGroupSelectForm;
class cPAFLChannelSelectForm;
class cPermissionBlockingWidget;
class cSceneControlForm;
class cSoftSetting;
struct Ui_cIPCtlrSoftKeyAdvancedSetupForm;

// The popup editor of one key of a remote controller on one layer, opened from the controller's
// picture: a Remta or Remvo key, or an input (keys 0 to 7) or output (8 to 15) of a Remgo GPIO
// unit. The key's kind picks the function list, the function the frames of its parameters, and
// Apply hands the new setting to the side's IP controller UI manager, which keeps a copy and sends
// it to the unit. The popup edits a copy: Apply works only while the controls differ from the
// stored setting and every chosen channel exists, Cancel only while the stored setting is valid,
// and closing with an edit asks first (a user without the set-up permission loses the edit).
// It lives on its owner form's local layer. GUI thread only.
class cIPCtlrSoftKeyAdvancedSetupForm : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kBaseWidth = 518;
    static constexpr int kBaseHeight = 500;
    // A Remgo's outputs follow its eight inputs.
    static constexpr UWORD kFirstGPOKey = 8;
    static constexpr UWORD kGPIOKeys = 16;

    cIPCtlrSoftKeyAdvancedSetupForm(cFormBase* ownerForm, bool rackSide, QWidget* parent);
    ~cIPCtlrSoftKeyAdvancedSetupForm() override;

    // Makes the key the edited one and loads its stored setting; a pending edit is dropped.
    void SwitchWidgetPressed(UBYTE layerIndex, UWORD keyIndex);
    // Centred in the set-up area on the owner's local layer 2, over a blocking backdrop.
    void Display();
    // Stores the edit and closes.
    void Apply();
    // Shows the stored setting again; the popup stays open.
    void Cancel();
    // Takes the popup off its layer, edit or not.
    void Close();
    // The answers of the two questions, passed on by the owner form.
    void ActionPopupResult(cPopupMessage* source, eMessageResult result);

    QString GetSelectedSwitchLabelString() const;
    // The title of a key of a model: "Layer 1 - Upper Strip Key 1", "GPO Out 1".
    static QString LabelFor(eIPControllerManagerType type, UBYTE layerIndex, UWORD keyIndex);
    bool GPISwitchSelected() const;
    bool GPOLEDSelected() const;
    // "IP Ctlr StageBox " or "IP Ctlr Surface ", before the sub-forms' names.
    QString GetNamePrefix() const;

    // The function mapping (IPCtlrSoftKeyFunctionMapping.cpp).
    void SelectFunctionInList(eSoftFunction function);
    void FunctionComboSoftFunctionSet(eSoftFunction function);
    void SetUIFromSoftkeySetting(const cSoftSetting* setting);
    // A new setting owned by the caller; none for a function without one.
    std::unique_ptr<cSoftSetting> BuildNewSoftkeySettingFromUI() const;
    // Whether a stored setting names only what the current mixer configuration has.
    static bool IsStoredSettingValid(const cSoftSetting& setting);

    void ResetAllForms();
    void ShowHideFrames(const QList<cSquishableWidget*>& shown);
    void UpdateIsDirtyState();
    void UpdateApplyCancelEnabled();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();

    bool IsDisplayed() const { return mIsDisplayed; }
    bool IsDirty() const { return mIsDirty; }
    bool IsSelectionValid() const { return mSelectionValid; }
    bool IsStoredValid() const { return mStoredValid; }
    UBYTE GetLayerIndex() const { return mLayerIndex; }
    UWORD GetKeyIndex() const { return mKeyIndex; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    eIPControllerManagerType GetManagerType() const;
    // The function lists of the side, in list order.
    const QList<eSoftFunction>& GetSwitchFunctions() const { return mSwitchFunctions; }
    const QList<eSoftFunction>& GetGPIFunctions() const { return mGPIFunctions; }
    const QList<eSoftFunction>& GetGPOFunctions() const { return mGPOFunctions; }
    // The function chosen in the list of the edited key's kind.
    eSoftFunction GetSelectedFunction() const;
    const QList<cSquishableWidget*>& GetAllFrames() const { return mAllFrames; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetInvalidUnsavedChangesPopup() const { return mInvalidUnsavedChangesPopup; }
    cPermissionBlockingWidget* GetApplyBlocker() const { return mApplyBlocker; }
    const Ui_cIPCtlrSoftKeyAdvancedSetupForm& GetUi() const { return *mUi; }
    cChannelSelectForm* GetChannelSelectForm() const { return mChannelSelectForm; }
    cChannelSelectWithMuteGroupsForm* GetChannelSelectWithMutesForm() const { return mChannelSelectWithMutesForm; }
    cInvertLEDForm* GetInvertLEDForm() const { return mInvertLEDForm; }
    cLEDOnOffForm* GetLEDOnOffForm() const { return mLEDOnOffForm; }
    cPAFLChannelSelectForm* GetPAFLChannelSelectForm() const { return mPAFLChannelSelectForm; }
    cChannelSelectForm* GetSendChannelSelectForm() const { return mSendChannelSelectForm; }
    cChannelSelectForm* GetReceiveChannelSelectForm() const { return mReceiveChannelSelectForm; }
    cFXUnitSelectForm* GetFXUnitSelectForm() const { return mFXUnitSelectForm; }
    cCustomMIDISoftkeyForm* GetCustomMIDIForm() const { return mCustomMIDIForm; }
    cSceneControlForm* GetSceneControlForm() const { return mSceneControlForm; }
    cMuteGroupSelectForm* GetMuteGroupSelectForm() const { return mMuteGroupSelectForm; }
    cLayerSelectSubForm* GetLayerSelectForm() const { return mLayerSelectForm; }
    cAMMSoftkeyForm* GetAMMSoftkeyForm() const { return mAMMSoftkeyForm; }

public Q_SLOTS:
    void ReceiveChannelTypeChanged(eChannelStripType Type);
    void SelectionValidityChanged();
    void FormControlsChanged();
    void ExternalCloseRequest(QPoint Point);
    void FunctionComboSelectionChanged(int Index);
    void GPIFunctionComboSelectionChanged(int Index);
    void GPOFunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();

private:
    void CreateUI();
    void CreateFunctionLists();
    void CreateSubForms();
    void CreatePopups();
    void ConnectSignals();
    QList<QWidget*> SubForms() const;
    // The stored setting of the edited key, or none.
    std::unique_ptr<cSoftSetting> StoredSetting() const;
    void ShowStoredSetting();
    // The list of the edited key's kind, and its functions.
    cListSelectionWidget* CurrentList() const;
    const QList<eSoftFunction>& CurrentFunctions() const;
    bool HasPermissionToApply() const;

    std::unique_ptr<Ui_cIPCtlrSoftKeyAdvancedSetupForm> mUi;
    cFormBase* mOwnerForm;
    const bool mRackSide;
    // A show recall rebuilds the UI managers.
    QPointer<cIPCtlrUIManager> mUIManager;
    QList<eSoftFunction> mSwitchFunctions;
    QList<eSoftFunction> mGPIFunctions;
    QList<eSoftFunction> mGPOFunctions;
    UBYTE mLayerIndex = 0;
    UWORD mKeyIndex = 0;
    QRect mDisplayRect;
    QList<cSquishableWidget*> mAllFrames;
    QList<QWidget*> mValidityForms;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mInvalidUnsavedChangesPopup = nullptr;
    cPermissionBlockingWidget* mApplyBlocker = nullptr;
    cListboxControlDriverWrapper* mSwitchListDriver = nullptr;
    cListboxControlDriverWrapper* mGPIListDriver = nullptr;
    cListboxControlDriverWrapper* mGPOListDriver = nullptr;
    bool mIsDirty = false;
    bool mSelectionValid = false;
    bool mStoredValid = false;
    bool mIsDisplayed = false;

    cChannelSelectForm* mChannelSelectForm = nullptr;
    cChannelSelectWithMuteGroupsForm* mChannelSelectWithMutesForm = nullptr;
    cInvertLEDForm* mInvertLEDForm = nullptr;
    cLEDOnOffForm* mLEDOnOffForm = nullptr;
    cPAFLChannelSelectForm* mPAFLChannelSelectForm = nullptr;
    cChannelSelectForm* mSendChannelSelectForm = nullptr;
    cChannelSelectForm* mReceiveChannelSelectForm = nullptr;
    cFXUnitSelectForm* mFXUnitSelectForm = nullptr;
    cCustomMIDISoftkeyForm* mCustomMIDIForm = nullptr;
    cSceneControlForm* mSceneControlForm = nullptr;
    cMuteGroupSelectForm* mMuteGroupSelectForm = nullptr;
    cLayerSelectSubForm* mLayerSelectForm = nullptr;
    cAMMSoftkeyForm* mAMMSoftkeyForm = nullptr;
};
