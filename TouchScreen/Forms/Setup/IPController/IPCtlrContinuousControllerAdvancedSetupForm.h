#pragma once

#include "IPController/Common/IPControllerManagerType.h"
#include "IPController/Common/IPCtlrContinuousControllerFunction.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cBindingTable;
class cChannelSelectForm;
class cFormBase;
class cIPCtlrContinuousControllerSetting;
class cIPCtlrUIManager;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPermissionBlockingWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUserControlDataRepresenter;
class cUserControlDriverWrapper;
class cValueWidget;
struct Ui_cIPCtlrContinuousControllerAdvancedSetupForm;

// The popup editor of one rotary or fader of a remote controller on one layer, opened from the
// controller's picture: a function from the model's list, the frames that function needs (a
// channel, a send and its mix, a source selector, a scene range, a gain range and its taper),
// and Apply hands the setting to the side's IP controller UI manager. The form edits a copy:
// Apply and Cancel work only while the controls differ from the stored setting, and closing
// with edits asks first. A source selector is always set on both halves of a rotary: the level
// on the main rotary, the source on its shifted partner. GUI thread only.
class cIPCtlrContinuousControllerAdvancedSetupForm : public cSquishableWidget,
                                                     public cControlData,
                                                     public cHelpLinkedObject
{
    Q_OBJECT

public:
    static constexpr int kBaseWidth = 518;
    static constexpr int kBaseHeight = 500;
    static constexpr UWORD kRangeMinimum = 0x4500;
    static constexpr UWORD kRangeMaximum = 0x8A00;
    static constexpr UWORD kPanMaximum = 74;
    static constexpr UWORD kGainMinimum = 0x8500;
    static constexpr UWORD kGainMaximum = 0xBC00;
    static constexpr UWORD kNumberOfScenes = 500;
    static constexpr UWORD kSourceSelectors = 20;
    // A scene range spans at most this many scenes after its first.
    static constexpr UWORD kSceneSpan = 19;
    static constexpr UWORD kSceneStep = 100;

    cIPCtlrContinuousControllerAdvancedSetupForm(cFormBase* parentForm, bool rackSide, cIPCtlrUIManager* uiManager);
    ~cIPCtlrContinuousControllerAdvancedSetupForm() override;

    // Loads the controller; Display follows.
    void ContinuousControllerWidgetPressed(UBYTE layerIndex, UWORD ccIndex, int pairedIndex);
    void Display();
    void ActionPopupResult(cPopupMessage* source, eMessageResult result);

    // The panel's title: "Layer 2 - Rotary 3"; the Remko's has no layer part.
    static QString TitleFor(eIPControllerManagerType type, UBYTE layerIndex, UWORD ccIndex);
    // The functions offered for one controller of a model, in list order; empty for another model.
    static QList<eIPCtlrContinuousControllerFunction> FunctionsFor(eIPControllerManagerType type, UWORD ccIndex);

    // The setting the controls stand for; the caller owns it.
    std::unique_ptr<cIPCtlrContinuousControllerSetting> BuildNewSettingFromUI() const;
    // The other half of a source selector rotary; none for another function.
    static std::unique_ptr<cIPCtlrContinuousControllerSetting> BuildNewPairedSetting(
        const cIPCtlrContinuousControllerSetting& setting);
    void SetUIFromSetting(const cIPCtlrContinuousControllerSetting& setting);
    void SelectFunctionInList(eIPCtlrContinuousControllerFunction function);
    void Cancel();
    QString GetNamePrefix() const;

    bool IsDisplayed() const { return mIsDisplayed; }
    bool IsDirty() const { return mIsDirty; }
    bool IsChannelSelectionValid() const { return mChannelSelectionValid; }
    UBYTE GetLayerIndex() const { return mLayerIndex; }
    UWORD GetCCIndex() const { return mCCIndex; }
    int GetPairedCCIndex() const { return mPairedCCIndex; }
    QRect GetDisplayRect() const { return mDisplayRect; }
    const QList<eIPCtlrContinuousControllerFunction>& GetFunctionList() const { return mFunctionList; }
    const QList<cSquishableWidget*>& GetAllFrames() const { return mAllFrames; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* GetInvalidUnsavedChangesPopup() const { return mInvalidUnsavedChangesPopup; }
    const Ui_cIPCtlrContinuousControllerAdvancedSetupForm& GetUi() const { return *mUi; }
    cStyledPanel* GetMainPanel() const;
    cListSelectionWidget* GetFunctionSelector() const;
    cSwitchWidget* GetApplySwitch() const;
    cSwitchWidget* GetCancelSwitch() const;
    cSwitchWidget* GetCloseButton() const;
    cSwitchWidget* GetAudioTaperSwitch() const;
    cSwitchWidget* GetMinusInfSwitch() const;
    cValueWidget* GetRangeMinimumControl() const;
    cChannelSelectForm* GetChannelSelectForm() const;
    cChannelSelectForm* GetSendChannelSelectForm() const;
    cChannelSelectForm* GetReceiveChannelSelectForm() const;
    cUserControlDataRepresenter* GetSourceSelectorDriver() const { return mSourceSelectorDriver; }
    cUserControlDataRepresenter* GetSceneStartDriver() const { return mSceneStartDriver; }
    cUserControlDataRepresenter* GetSceneEndDriver() const { return mSceneEndDriver; }
    cUserControlDriverWrapper* GetRangeMinimumDriver() const { return mRangeMinimumDriver; }
    cUserControlDriverWrapper* GetRangeMaximumDriver() const { return mRangeMaximumDriver; }
    UWORD GetSceneStart() const { return mSceneStart; }
    UWORD GetSceneEnd() const { return mSceneEnd; }
    UWORD GetRangeMin() const { return mRangeMin; }
    UWORD GetRangeMax() const { return mRangeMax; }

Q_SIGNALS:
    void SettingChanged(UBYTE LayerIndex, UWORD CCIndex);

public Q_SLOTS:
    void SelectedUnitChangedSlot();
    void ChannelSelectionValidityChanged();
    void FormControlsChanged();
    void UpdateIsDirtyState();
    void ExternalCloseRequest(QPoint Point);
    void FunctionComboSelectionChanged(int Index);
    void ApplySwitchPressed();
    void CancelSwitchPressed();
    void CloseButtonPressed();
    void SceneRangeUpdated();
    void CCUseAudioTaperPressed(UBYTE State);
    void CCUseAudioLevelTypePressed(UBYTE State);
    void CCRangeUpdated();
    void HideHelp();
    void ShowHelp();

private:
    void CreateUI();
    void CreateDrivers();
    void CreatePopups();
    void ConnectSignals();
    void ConnectAllFormStateChanges();
    void DisconnectAllFormStateChanges();
    void ResetAllForms();
    void SetCCRangeFrameDefaults();
    void ShowHideFrames(const QList<cSquishableWidget*>& shown);
    void UpdateApplyCancelEnabled();
    void ShowStoredSetting();
    void SetHelpTag(bool show);
    void ApplyHelpTag();
    void Close();
    void HideWindowHelp();
    std::unique_ptr<cIPCtlrContinuousControllerSetting> StoredSetting(UWORD index) const;
    eIPCtlrContinuousControllerFunction CurrentFunction() const;
    void PostRange(UWORD minimum, UWORD maximum);
    void PostScenes(UWORD start, UWORD end);
    void ShowSceneNames();
    void SourceSelectorChanged(UWORD SelectedData);

    std::unique_ptr<Ui_cIPCtlrContinuousControllerAdvancedSetupForm> mUi;
    cFormBase* mParentForm;
    const bool mIsKorvoSide;
    QPointer<cIPCtlrUIManager> mUIManager;
    eIPControllerManagerType mManagerType = IP_CONTROLLER_REMTA;
    UBYTE mLayerIndex = 0;
    UWORD mCCIndex = 0;
    int mPairedCCIndex = -1;
    QList<eIPCtlrContinuousControllerFunction> mFunctionList;
    QList<cSquishableWidget*> mAllFrames;
    QList<cChannelSelectForm*> mValidityForms;
    bool mIsDirty = false;
    bool mChannelSelectionValid = true;
    bool mCancelAllowed = false;
    std::unique_ptr<cIPCtlrContinuousControllerSetting> mDefaultSetting;
    bool mIsDisplayed = false;
    bool mShowHelp = false;
    QRect mDisplayRect;
    cPopupMessage* mUnsavedChangesPopup = nullptr;
    cPopupMessage* mInvalidUnsavedChangesPopup = nullptr;
    cPermissionBlockingWidget* mApplyBlocker = nullptr;

    // The drivers below are the table's.
    std::unique_ptr<cBindingTable> mBindings;
    cListboxControlDriverWrapper* mFunctionDriver = nullptr;
    cUserControlDataRepresenter* mSourceSelectorDriver = nullptr;
    cUserControlDataRepresenter* mSceneStartDriver = nullptr;
    cUserControlDataRepresenter* mSceneEndDriver = nullptr;
    cUserControlDriverWrapper* mRangeMinimumDriver = nullptr;
    cUserControlDriverWrapper* mRangeMaximumDriver = nullptr;

    // What the controls stand for. Their drivers report a change only once it has gone round
    // their net objects, so the form keeps what it set and what they last reported.
    UWORD mRangeMin = kRangeMinimum;
    UWORD mRangeMax = kRangeMaximum;
    UWORD mSceneStart = 0;
    UWORD mSceneEnd = 0;
    UBYTE mSourceSelector = 0;
};
