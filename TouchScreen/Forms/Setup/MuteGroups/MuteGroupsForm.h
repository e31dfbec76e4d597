#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

class cMuteGroupsQuickWidget;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;

// One of the eight mute groups (DCAs 24 to 31 of the rack's "DCA Levels and Mutes"): its title,
// its Mute and PAFL switches, a jump to the soft key set-up and below them the view of its
// members. The Korvo set-up page shows the one form under each of its mute group tabs. The PAFL
// switch listens on the PAFL the surface listens on, followed through a driver of its own.
class cMuteGroupsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kDCAObject = "DCA Levels and Mutes";
    static constexpr const char* kBankSwitcherObject = "Bank Switcher Manager";
    static constexpr UBYTE kFirstMuteGroupDCA = 24;
    static constexpr UBYTE kHighestMuteGroup = 7;
    static constexpr UWORD kMuteBase = 0x1020;
    static constexpr UWORD kPAFLBase = 0x1040;
    static constexpr UWORD kPAFLsPerDCA = 10;
    static constexpr UWORD kSurfacePAFLParameter = 0x1015;

    static UWORD MuteParameter(UBYTE group) { return UWORD(kMuteBase + kFirstMuteGroupDCA + group); }
    static UWORD PAFLParameter(UBYTE group, UBYTE pafl)
    {
        return UWORD(kPAFLBase + kPAFLsPerDCA * (kFirstMuteGroupDCA + group) + pafl);
    }

    cMuteGroupsForm(const cControlData& controlData, QWidget* parent);
    ~cMuteGroupsForm() override;

    // 0 to 7; a higher number is traced and ignored.
    void SetMuteGroupNumber(UBYTE group);
    UBYTE GetMuteGroupNumber() const { return mMuteGroup; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

    // Make (0) or remove (1) one switch's link.
    void LinkMuteSwitch(UBYTE group, UBYTE remove);
    void LinkPAFLSwitch(UBYTE pafl, UBYTE group, UBYTE remove);

    cTextDisplay* GetTitleLabel() const { return mTitleLabel; }
    cSwitchWidget* GetMuteSwitch() const { return mMuteSwitch; }
    cSwitchWidget* GetPAFLSwitch() const { return mPAFLSwitch; }
    cSwitchWidget* GetJumpToSoftKeyButton() const { return mJumpToSoftKeyButton; }
    cMuteGroupsQuickWidget* GetQuickWidget() const { return mQuickWidget; }
    cSwitchControlDriverWrapper* GetMuteDriver() const { return mMuteDriver; }
    cSwitchControlDriverWrapper* GetPAFLDriver() const { return mPAFLDriver; }
    cSwitchWidgetDriver* GetSurfacePAFLDriver() const { return mSurfacePAFLDriver; }

public Q_SLOTS:
    void JumpToSoftKeysPressed();
    void PAFLChannelChanged(UBYTE PAFLNumber);

private:
    void CreateUI();
    void CreateSurfacePAFLDriver();
    void UpdateTitle();

    cStyledPanel* mMainPanel = nullptr;
    cTextDisplay* mTitleLabel = nullptr;
    cSwitchWidget* mMuteSwitch = nullptr;
    cSwitchWidget* mPAFLSwitch = nullptr;
    cSwitchWidget* mJumpToSoftKeyButton = nullptr;
    cMuteGroupsQuickWidget* mQuickWidget = nullptr;
    // Qt children of their switches.
    cSwitchControlDriverWrapper* mMuteDriver = nullptr;
    cSwitchControlDriverWrapper* mPAFLDriver = nullptr;
    bool mMuteLinked = false;
    bool mPAFLLinked = false;
    // Owned; made and deleted under the messages-poll lock.
    cSwitchWidgetDriver* mSurfacePAFLDriver = nullptr;
    UBYTE mMuteGroup = 0;
    UBYTE mPAFLNumber = 0;
};
