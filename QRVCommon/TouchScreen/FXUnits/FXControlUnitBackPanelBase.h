#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QImage>
#include <QPointer>
#include <QString>

class QPaintEvent;
class QWidget;
class cAudioSendReceivePointManager;
class cColouredWidget;
class cFXUnit;
class cImageWidget;
class cListSelectionWidget;
class cListboxControlDriverWrapper;
class cPopupMessage;
class cScrollArea;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cUINameColourManager;
class cUserControlDataRepresenter;
class cValueWidget;

// The rear view of one FX unit: what feeds its two inputs (nothing, a channel's insert, or a mix
// or direct output for a system FX), what its outputs feed, and the controls to choose another
// input patching, applied only on Apply, and to unassign every output after a question. It keeps
// no patching of its own: it reads the unit's points, builds the tasks through the unit, hands
// them to the point manager, and reads everything again whenever the unit's points change.
//
// The class that dresses a unit type gives the backgrounds and the texts' fonts, and calls
// SetFxUnitBackPaneStyle once it is built. GUI thread only; the unit's signals arrive queued when
// they are raised on the syscall thread.
class cFXControlUnitBackPanelBase : public cFormBase, public cNameChangeListener
{
    Q_OBJECT

public:
    enum ePatchingType : int
    {
        PATCHING_UNASSIGNED = 0,
        PATCHING_INSERT = 1,
        PATCHING_SYSTEM_FX = 2,
    };

    cFXControlUnitBackPanelBase(cFormBase* parentForm, cFXUnit* fxUnit);
    ~cFXControlUnitBackPanelBase() override;

    void NameChanged(sChannelStripKey key, QString name) override;

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    // The sources Apply would patch from, as the controls now show them.
    sAudioSource GetSelectedInsertFXAudioSource(bool dualMono, bool left) const;
    sAudioSource GetSelectedSystemFXAudioSource() const;
    bool IsUpdatingControls() const { return mUpdatingControls; }

public Q_SLOTS:
    void LayoutControls();
    void EFXUnitTypeChanged();
    void SyncState();
    void PatchingTypeChanged(int Index);
    void SystemFXChannelTypeChanged(int Index);
    void SystemFXChannelNumberChanged(UWORD SelectedData);
    void InsertFXChannelTypeChanged(int Index);
    void InsertFXChannelNumberChanged(UWORD SelectedData);
    void DualMonoStateChangedSignal(UBYTE NewState);
    void InsertFXDualMonoLeftChannelNumberChanged(UWORD SelectedData);
    void InsertFXDualMonoRightChannelNumberChanged(UWORD SelectedData);
    void ApplyPressed();
    void CancelPressed();
    void ViewOutputsStateChangedSignal(UBYTE NewState);
    void UnassignOutputsPressed();
    void MixerConfigurationChanged(bool ShowRestore);
    void InputConfigurationChanged();
    void Resize();

protected:
    void paintEvent(QPaintEvent* event) override;
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

    // Sets the three backgrounds and the fonts of the input source name and of the description
    // and label texts for the unit's type.
    virtual void SetFxUnitBackPaneStyle() = 0;

    void CreateControls();
    void PopulateSystemFXChannelTypeList();
    void ShowInsertFXControls();
    void HideInsertFXControls();
    void ShowSystemFXControls();
    void HideSystemFXControls();
    void UpdateInsertFXControls(sAudioSource source);
    void UpdateSystemFXControls(sAudioSource source);
    void CheckDirtyStatus();
    void CheckDirtyUnassigned();
    void CheckDirtyInsert();
    void CheckDirtySystemFX();
    // Nothing calls it: a unit with expanded I/O keeps its buttons and marks as they are, so it
    // has no check of its own. It stays the named place for one.
    void CheckDirtyExpandedIO();
    void UpdateChannelStripKeys(sChannelStripKey systemFX, sChannelStripKey insertLeft, sChannelStripKey insertRight);
    bool SetInsertFXInputLeftDescription();
    bool SetInsertFXInputRightDescription();
    bool SetSystemFXInputDescription(sAudioSource source);
    void ApplyNewInsertFXSendAndReturn();
    void ApplyNewSystemFX();

    cFXUnit* mFXUnit;
    QImage mSystemFXBackground;
    QImage mInsertFXBackground;
    QImage mExpandedIOBackground;

    cTextDisplay* mReceivePointNameText = nullptr;
    cTextDisplay* mPatchFromText = nullptr;
    cTextDisplay* mSystemFXChannelNumberLabel = nullptr;
    cTextDisplay* mSystemFXInputDescription = nullptr;
    cTextDisplay* mInsertFXChannelNumberLabel = nullptr;
    cTextDisplay* mInsertFXInputLeftDescription = nullptr;
    cTextDisplay* mInsertFXInputRightDescription = nullptr;
    cListSelectionWidget* mPatchingTypeList = nullptr;
    cListboxControlDriverWrapper* mPatchingTypeListDriver = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mCancelButton = nullptr;
    cImageWidget* mApplyCross = nullptr;
    cImageWidget* mCancelCross = nullptr;
    cListSelectionWidget* mSystemFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mSystemFXChannelTypeListDriver = nullptr;
    cValueWidget* mSystemFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mSystemFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mViewOutputsButton = nullptr;
    cSwitchWidget* mUnassignOutputsButton = nullptr;
    // Guarded: the popup is a child of the panel but spends its shown life on the form's layer.
    QPointer<cPopupMessage> mUnassignOutputsPopup;
    cTextDisplay* mConfigurationChangedText = nullptr;
    cColouredWidget* mOutputsOverlay = nullptr;
    cStyledPanel* mOutputsPanel = nullptr;
    QWidget* mOutputsScrollContent = nullptr;
    cScrollArea* mOutputsScrollArea = nullptr;
    cTextDisplay* mOutputTargetsTitle = nullptr;
    cTextDisplay* mOutputLabels[2] = {};
    cTextDisplay* mOutputDescriptions[2] = {};
    cListSelectionWidget* mInsertFXChannelTypeList = nullptr;
    cListboxControlDriverWrapper* mInsertFXChannelTypeListDriver = nullptr;
    cValueWidget* mInsertFXChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXChannelNumberRepresenter = nullptr;
    cSwitchWidget* mDualMonoButton = nullptr;
    cValueWidget* mInsertFXDualMonoLeftChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoLeftChannelNumberRepresenter = nullptr;
    cValueWidget* mInsertFXDualMonoRightChannelNumber = nullptr;
    cUserControlDataRepresenter* mInsertFXDualMonoRightChannelNumberRepresenter = nullptr;
    sChannelStripKey mSystemFXChannelStripKey;
    sChannelStripKey mInsertFXLeftChannelStripKey;
    sChannelStripKey mInsertFXRightChannelStripKey;
    bool mUpdatingControls = false;
    cAudioSendReceivePointManager* mAudioSendReceivePointManager;
    cUINameColourManager* mNameColourManager;

private:
    // The insert visibility rule of the selected insert channel type.
    void ApplyInsertVisibility();
    // Whether the unit's current patching is one the panel cannot show as a whole: the two
    // inputs disagree on stereo, or a stereo pair is not left then right.
    bool IsCurrentPatchingInconsistent() const;
    sAudioSource SourceOfInput(UBYTE input) const;
    // Sets the guard if clear; true when this call set it, so only the outermost clears it.
    bool RaiseGuard();
    void DropGuard(bool raised);
};
