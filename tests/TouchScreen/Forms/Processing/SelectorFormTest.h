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
#include "tests/support/UI/OfflineFormTest.h"

#include <string>
#include <vector>

// A processing form of the test's own on the offline rack and surface, bound to the surface's
// channel selector: the channel is selected as the surface's select key does it, and the rack's
// selector of this surface stands for every change made on the rack.
class cSelectorFormTest : public cOfflineFormTest
{
protected:
    static constexpr const char* kSelector = "Control Surface Channel Selector Lite";
    static constexpr const char* kRackSelector = "Control Surface Channel Selector 01";

    cSelectorFormTest()
        : cOfflineFormTest(QSize(790, 560))
        , mRotaryRecord(new cControlData::cControlDataInternal(
              new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
              QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
              nullptr))
    {
        // The lists the program builds at start-up: the PEQ widths among them.
        cProjectUIUtility::Init();
    }
    // Forms made on the rotary's record are deleted by the test before it.
    ~cSelectorFormTest() override { cControlData(mRotaryRecord).DestroyControlData(); }

    cExternalControllerManagerBase* Rotary() const { return cControlData(mRotaryRecord).GetExternalControllerManager(); }

    void SelectChannel(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = mSurface->GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        Settle();
    }
    // A value set on the rack's selector, as an edit on the rack or a recall makes it.
    void RackSets(UWORD parameter, UWORD value) { RackSetsBytes(parameter, {UBYTE(value >> 8), UBYTE(value)}); }
    void RackSetsByte(UWORD parameter, UBYTE value) { RackSetsBytes(parameter, {value}); }
    void RackSetsBytes(UWORD parameter, const std::vector<UBYTE>& bytes) { SendTo(kRackSelector, parameter, bytes); }
    // A value arriving at a local object from the network.
    void SendTo(const char* object, UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* target = RackObject(object);
        ASSERT_NE(target, nullptr);
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = target->GetHandle();
        message.mSource = INVALID_HANDLE;
        message.mMethod = parameter;
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(bytes[i], UWORD(i));
        SyscallSendMessage(message);
        Settle();
    }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = RackParameter(kSelector, parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    // The current user without one permission.
    void TakePermission(int permission)
    {
        cUIUserProfileManager::tPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        Holder().GetUserProfileManager()->SetCurrentUserPermissions(permissions);
        Settle();
    }

    // The screen's record with its rotary, as the window gives it to the processing forms.
    cControlData::cControlDataInternal* mRotaryRecord;
};
