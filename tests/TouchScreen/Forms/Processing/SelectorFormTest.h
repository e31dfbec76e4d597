#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/OfflineFormTest.h"

#include <string>
#include <type_traits>
#include <vector>

// A processing form of the test's own on the offline rack and surface, bound to the surface's
// channel selector: the channel is selected as the surface's select key does it, and the rack's
// selector of this surface stands for every change made on the rack. On a system of the case's
// own (cOfflineFormTest) or the suite's (cOfflineFormSuiteTest, through cSelectorFormSuiteTest).
template <class tFormTest>
class cSelectorFormFixture : public tFormTest
{
protected:
    static constexpr const char* kSelector = "Control Surface Channel Selector Lite";
    static constexpr const char* kRackSelector = "Control Surface Channel Selector 01";
    static constexpr bool kSharedSystem = std::is_base_of_v<cOfflineSuiteTest, tFormTest>;

    cSelectorFormFixture()
        : tFormTest(QSize(790, 560))
        , mRotaryRecord(new cControlData::cControlDataInternal(
              new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
              QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
              nullptr))
    {
        // The lists the program builds at start-up: the PEQ widths among them.
        cProjectUIUtility::Init();
    }
    // Forms made on the rotary's record are deleted by the test before it.
    ~cSelectorFormFixture() override { cControlData(mRotaryRecord).DestroyControlData(); }

    cExternalControllerManagerBase* Rotary() const { return cControlData(mRotaryRecord).GetExternalControllerManager(); }

    cSurface& SelectorSurface()
    {
        if constexpr (kSharedSystem)
            return tFormTest::System().Surface();
        else
            return *this->mSurface;
    }
    void SelectChannel(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = SelectorSurface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        this->Select(this->Channel(type, number));
        this->Settle();
    }
    // A value set on the rack's selector, as an edit on the rack or a recall makes it; on the
    // suite's system, the selected channel's value before the case's first change is kept.
    void RackSets(UWORD parameter, UWORD value) { RackSetsBytes(parameter, {UBYTE(value >> 8), UBYTE(value)}); }
    void RackSetsByte(UWORD parameter, UBYTE value) { RackSetsBytes(parameter, {value}); }
    void RackSetsBytes(UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        if constexpr (kSharedSystem)
            this->KeepRackParameter(kSelector, parameter);
        SendTo(kRackSelector, parameter, bytes);
    }
    // A value arriving at a local object from the network.
    void SendTo(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = this->RackObject(object);
        ASSERT_NE(target, nullptr);
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        this->Settle();
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = this->RackParameter(kSelector, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = this->RackParameter(kSelector, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    // The current user without one permission.
    void TakePermission(int permission)
    {
        tUserPermissions permissions = this->AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*this->Holder().GetUserProfileManager(), permissions);
        this->Settle();
    }

    // The screen's record with its rotary, as the window gives it to the processing forms.
    cControlData::cControlDataInternal* mRotaryRecord;
};

using cSelectorFormTest = cSelectorFormFixture<cOfflineFormTest>;

// The same on the suite's system and dialog: every case gets back the selector's values it changed
// on the channel it changed them on (RackSetsBytes keeps them; a case keeps what a form's control
// changes, with KeepRackParameter on kSelector, before the control does), then the channel the UI
// and the surface had selected.
class cSelectorFormSuiteTest : public cSelectorFormFixture<cOfflineFormSuiteTest>
{
protected:
    cSelectorFormSuiteTest()
        : mSelectedBefore(Holder().GetCurrentlySelectedChannel())
        , mSurfaceSelectedBefore(SelectorSurface().GetBankSwitcherManager()->GetSelectedChannel())
    {
    }
    ~cSelectorFormSuiteTest() override
    {
        GiveBackRackParameters();
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = SelectorSurface().GetBankSwitcherManager();
            if (mSurfaceSelectedBefore != nullptr)
                manager->SelectChannel(mSurfaceSelectedBefore);
            else
                manager->ClearChannelSelect();
        }
        Select(mSelectedBefore);
        Settle();
    }

private:
    cChannel* const mSelectedBefore;
    cChannelStripControl* const mSurfaceSelectedBefore;
};
