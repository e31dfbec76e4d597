#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QList>
#include <QPointer>

#include <array>
#include <memory>

class cBlockingWidget;
class cGangAttributeAssignmentForm;
class cGangDriverQObject;
class cGangMemberAssignmentForm;
class cPopupMessage;
class cTabBar;
struct Ui_cGangingForm;

// The ganging screen: the rack's 16 gangs as numbered tabs, one edited at a time in the member
// and attribute forms. Edits stay on the screen until Apply hands them to the gang's settings
// object, which sends the whole gang on its next tick; Cancel reloads the applied gang. A tab
// change with edits waits for the "Unsaved Changes" answer; a strip of another gang is refused
// with a popup; the attributes are blocked for a user without the ganging right of the gang's
// strip type. Changes from the rack show at once.
class cGangingForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfGangs = 16;
    static constexpr UBYTE kNoBlockedTab = 255;
    static constexpr eUserPermissions kInputGanging = eUserPermissions(15);
    static constexpr eUserPermissions kMixGanging = eUserPermissions(22);

    cGangingForm(const cControlData& controlData, QWidget* parent);
    ~cGangingForm() override;

    QList<sChannelStripKey> GetGangMembers(UBYTE gang) const;
    bool PotentialMemberIsPartOfRivalGang(sChannelStripKey key);
    void ValidateState();
    void LoadGang(UBYTE gang);
    void PerformBlockedTabChange();
    void ResetBlockedTab() { mBlockedTab = kNoBlockedTab; }
    void UpdatePermissionBlocking();
    bool StateIsDirty() const;
    bool StateIsUnsaved() const;

    UBYTE GetCurrentGang() const { return mCurrentGang; }
    UBYTE GetBlockedTab() const { return mBlockedTab; }
    cGangDriverQObject* GangObject(UBYTE gang) const;
    cGangMemberAssignmentForm* MemberForm() const;
    cGangAttributeAssignmentForm* AttributeForm() const;
    cTabBar* GangTabBar() const;
    QWidget* ApplyButton() const;
    QWidget* ResetButton() const;
    QWidget* GangFullFrame() const;
    QWidget* GangHasHiddenMembersFrame() const;
    cPopupMessage* UnsavedChangesPopup() const { return mUnsavedChangesPopup; }
    cPopupMessage* RivalGangPopup() const { return mRivalGangPopup; }
    cBlockingWidget* AttributeBlock() const { return mAttributeBlock; }

public Q_SLOTS:
    void GangTabSelected(UBYTE TabIndex);
    void ApplyButtonPressed();
    void ResetButtonPressed();
    void InternalStateChange();
    void ExternalStateChange();
    void PermissionChanged(bool Granted, eUserPermissions Permission);

protected:
    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

private:
    void CreateUI();
    void Init();
    bool AttributeAreaBlocked() const;
    void HighlightGangTab(UBYTE gang);

    std::unique_ptr<Ui_cGangingForm> mUi;
    std::array<cGangDriverQObject*, kNumberOfGangs> mGangObjects = {};
    UBYTE mCurrentGang = 0;
    QPointer<cPopupMessage> mUnsavedChangesPopup;
    QPointer<cPopupMessage> mRivalGangPopup;
    UBYTE mBlockedTab = kNoBlockedTab;
    cBlockingWidget* mAttributeBlock = nullptr;
    bool mMayGangInputs = false;
    bool mMayGangMixes = false;
};
