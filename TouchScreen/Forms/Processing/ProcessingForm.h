#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/UserInterfaceDialogBase.h"
#include "TouchScreen/Forms/Processing/Overview/OverviewTabRequests.h"

#include <memory>

class QHBoxLayout;
class QSpacerItem;
class cBindingTable;
class cFormContextMenu;
class cInsertsInPopup;
class cProcessingOrderingNetObject;
class cRadioButtonContainer;
class cSwitchWidget;
class cTab;
class cTabBar;
class cTabGroup;
class cTabWidget;
class cTextDisplay;

// The processing screen of a touch screen: a bar of tabs fitting the selected channel's kind over
// one block form at a time. A block form is built the first time its tab shows and kept; the
// preamp form serves both "Preamp" and "Ext In". Its "Channel Options" set-up menu sets whether
// an input's parametric EQ runs before or after its compressor, for the selected input or for
// every input, and the input bar shows "PEQ" and "Comp" in that order. GUI thread.
class cProcessingForm : public cFormBase, public cOverviewTabRequests
{
    Q_OBJECT

public:
    static constexpr int kNumberOfInputs = 128;
    static constexpr const char* kHelpTag = "Processing";

    // The form's slots for its block forms, and its tabs; "Preamp" and "Ext In" share a slot.
    enum eFormSlot : int
    {
        FORM_BANK,
        FORM_INPUT_OVERVIEW,
        FORM_MIX_OVERVIEW,
        FORM_PREAMP,
        FORM_FILTERS,
        FORM_GATE,
        FORM_INSERT_A,
        FORM_INSERT_B,
        FORM_PEQ,
        FORM_GEQ,
        FORM_COMP,
        FORM_INPUT_DELAY,
        FORM_MIX_DELAY,
        FORM_FX_UNIT,
        FORM_FX_RETURN_PEQ,
        FORM_MIDI_STRIP,
        FORM_SLOT_COUNT
    };
    enum eTabKind : int
    {
        TAB_INPUT_OVERVIEW,
        TAB_MIX_OVERVIEW,
        TAB_PREAMP,
        TAB_EXT_IN,
        TAB_INSERT_A,
        TAB_INSERT_B,
        TAB_FX_UNIT,
        TAB_FX_RETURN_PEQ,
        TAB_GATE,
        TAB_PEQ,
        TAB_GEQ,
        TAB_COMP,
        TAB_INPUT_DELAY,
        TAB_MIX_DELAY,
        TAB_MIDI_STRIP,
        TAB_BANK,
        TAB_FILTER,
        TAB_COUNT
    };
    enum eTabGroupKind : int
    {
        GROUP_INPUT,
        GROUP_MIX,
        GROUP_BANK_ONLY,
        GROUP_FX_SEND,
        GROUP_FX_RETURN,
        GROUP_MIDI_STRIP,
        GROUP_COUNT
    };

    explicit cProcessingForm(const cControlData& controlData = cControlData(), QWidget* parent = nullptr);
    ~cProcessingForm() override;

    // Tab requests by block: each asks for its tab only when the current channel has the block.
    void ChangeProccessingTab(eProcessingState state);
    // Puts the low-pass (true) or high-pass filter box of an input's filter form on the rotary.
    void TryToTFTConnectFilter(bool lpf);
    void ShowPreampTab() override;
    void ShowFiltersTab() override;
    void ShowExtInTab() override;
    void ShowInsertATab() override;
    void ShowGateTab() override;
    void ShowPEQTab() override;
    void ShowGEQTab() override;
    void ShowCompTab() override;
    void ShowInsertBTab() override;
    void ShowDelayTab() override;
    void ShowMIDIStripTab() {}
    // The processing screen has no pages: every state is traced.
    void SetScreenState(eScreenState state);

    // The tab row, where the set-up strip shows.
    QRect GetContextMenuSetupGeometry() override;

    cChannel* GetCurrentChannel() const { return mCurrentChannel; }
    cTabWidget* GetTabWidget() const { return mTabWidget; }
    cTabBar* GetTabBar() const { return mTabBar; }
    cTab* GetTab(eTabKind kind) const { return mTabs[kind]; }
    cTabGroup* GetTabGroup(eTabGroupKind kind) const { return mGroups[kind]; }
    cFormBase* GetBlockForm(eFormSlot slot) const { return mForms[slot]; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cTextDisplay* GetChannelHeading() const { return mChannelHeading; }
    cSwitchWidget* GetChannelOrderSwitch(bool peqComp) const { return peqComp ? mChannelPEQComp : mChannelCompPEQ; }
    cSwitchWidget* GetGlobalOrderSwitch(bool peqComp) const { return peqComp ? mGlobalPEQComp : mGlobalCompPEQ; }
    cPopupMessage* GetConfirmation() const { return mConfirmation; }
    cProcessingOrderingNetObject* GetOrderingObject() const { return mOrdering; }
    cInsertsInPopup* GetInsertsInPopup() const { return mInsertsInPopup; }
    // The help sub-tag of the selected channel's kind, as the window's help path reads it.
    const QString& GetHelpSubTag() const { return mHelpSubTag; }
    // How many block forms were built: each once, on its tab's first showing.
    int BuiltFormCount() const { return mBuiltForms; }

Q_SIGNALS:
    void CloseContextMenuSignal();

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void ShowActiveTab();
    // Nothing in the program calls this: the screen makes each tab form on its tab's first showing,
    // which keeps start-up and memory down. It creates every missing tab form at once, for a caller
    // that wants every tab ready (a picture of each tab, a warm-up before a show).
    void CreateAllForms();
    void PermissionChanged(bool active, eUserPermissions permission);
    void PEQCompOrderingChangedBackend(bool peqComp);
    void PEQCompOrderingChangedFrontEnd(cSwitchWidget* selected);
    void PEQCompGlobalSwitchStateChanged();
    void CompPEQGlobalSwitchStateChanged();
    void CloseContextMenuSlot();

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    // Building (ProcessingForm.cpp).
    void CreateTabs();
    void CreateTabGroups();
    cFormBase* CreateForm(eFormSlot slot);
    // Makes a slot's block form, adds it as a child form and puts it on its tabs, once.
    cFormBase* BuildForm(eFormSlot slot);
    eFormSlot SlotOf(const cTab* tab) const;
    void RequestTab(eTabKind kind);
    void ShowChannelKind(cChannel* channel);

    // The set-up menu (ProcessingFormOrdering.cpp).
    void CreateSetupMenuPopup();
    void CreateSetupMenuGlobalAssignments();
    void CreateSetupMenuChannelAssignments(unsigned char remove, cChannel* channel);
    void SetChannelHeading(cChannel* channel);
    void UpdateTabOrderingForPEQCompChange(bool peqFirst);
    void ShowConfirmation(bool peqComp);

    cChannel* mCurrentChannel = nullptr;
    cTabWidget* mTabWidget = nullptr;
    QWidget* mLayoutWidget = nullptr;
    QHBoxLayout* mHorizontalLayout = nullptr;
    cTabBar* mTabBar = nullptr;
    QSpacerItem* mSpacer = nullptr;
    cInsertsInPopup* mInsertsInPopup = nullptr;
    cFormBase* mForms[FORM_SLOT_COUNT] = {};
    cTab* mTabs[TAB_COUNT] = {};
    cTabGroup* mGroups[GROUP_COUNT] = {};
    int mBuiltForms = 0;

    cFormContextMenu* mSetupMenu = nullptr;
    cTextDisplay* mChannelHeading = nullptr;
    cSwitchWidget* mChannelPEQComp = nullptr;
    cSwitchWidget* mChannelCompPEQ = nullptr;
    cRadioButtonContainer* mChannelOrder = nullptr;
    cTextDisplay* mGlobalHeading = nullptr;
    cSwitchWidget* mGlobalPEQComp = nullptr;
    cSwitchWidget* mGlobalCompPEQ = nullptr;
    cProcessingOrderingNetObject* mOrdering = nullptr;
    cPopupMessage* mConfirmation = nullptr;
    bool mPendingGlobalPEQComp = true;
    // The order object's link to the selected input's select object, moved with the selection.
    std::unique_ptr<cBindingTable> mSelectedInputLink;
};
