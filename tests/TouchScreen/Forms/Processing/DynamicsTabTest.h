#pragma once

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/TouchScreen/UIManagers/ExternalControllerManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "Surface/Core/SurfaceChannels.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/TestUserLogin.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"
#include "tests/support/UI/ProgramImageCaches.h"

#include <QCoreApplication>

#include <vector>

// A dynamics tab of the test's own on the suite's offline rack and surface, bound to the surface's
// channel selector: channels are selected as the surface's select key does it, and the rack's
// selector of this surface stands for every change made on the rack. Every case leaves input 1
// selected and every permission granted.
class cDynamicsTabTest : public cOfflineFormSuiteTest
{
protected:
    static constexpr const char* kSelector = "Control Surface Channel Selector Lite";
    static constexpr const char* kRackSelector = "Control Surface Channel Selector 01";

    cDynamicsTabTest()
        : cOfflineFormSuiteTest(QSize(790, 560))
        , mRotaryRecord(new cControlData::cControlDataInternal(
              new cExternalControllerManager(TOUCH_SCREEN_UNIFIED),
              QFlags<cControlData::ControlFlags>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL), TOUCH_SCREEN_UNIFIED,
              nullptr))
    {
        InitLists();
        InstallProgramImageCaches();
    }
    ~cDynamicsTabTest() override
    {
        SelectChannel(CST_INPUT, 0);
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), AllPermissions());
        cControlData(mRotaryRecord).DestroyControlData();
        RemoveProgramImageCaches();
    }

    // The lists the program builds at start-up: the compressor ratios among them.
    static void InitLists();

    cExternalControllerManagerBase* Rotary() const { return cControlData(mRotaryRecord).GetExternalControllerManager(); }

    static void SettleAll()
    {
        for (int round = 0; round < 3; ++round) {
            Settle();
            QCoreApplication::processEvents();
        }
    }
    static void SelectChannel(eChannelStripType type, UBYTE number)
    {
        {
            cMessagesPollLocker lock;
            cBankSwitcherManager* manager = System().Surface().GetBankSwitcherManager();
            manager->SelectChannel(manager->GetSurfaceChannels()->GetChannel(type, number));
        }
        Select(Channel(type, number));
        SettleAll();
    }
    // A value set on the rack's selector, as an edit on the rack or a recall makes it.
    static void RackSets(UWORD parameter, UWORD value)
    {
        RackSetsBytes(parameter, {UBYTE(value >> 8), UBYTE(value)});
    }
    static void RackSetsByte(UWORD parameter, UBYTE value) { RackSetsBytes(parameter, {value}); }
    static void RackSetsBytes(UWORD parameter, const std::vector<UBYTE>& bytes)
    {
        const cNetObject* selector = RackObject(kRackSelector);
        ASSERT_NE(selector, nullptr);
        PostToObject(System().Rack().System(), *selector, parameter, bytes);
        SettleAll();
    }
    std::vector<UBYTE> Selector(UWORD parameter) { return RackParameter(kSelector, parameter); }
    UWORD SelectorWord(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = Selector(parameter);
        return bytes.size() >= 2 ? UWORD(bytes[0] << 8 | bytes[1]) : UWORD(0);
    }
    int SelectorByte(UWORD parameter)
    {
        const std::vector<UBYTE> bytes = Selector(parameter);
        return bytes.empty() ? -1 : bytes[0];
    }
    static void TakePermission(int permission)
    {
        tUserPermissions permissions = AllPermissions();
        permissions[size_t(permission)] = false;
        SetCurrentUserPermissions(*Holder().GetUserProfileManager(), permissions);
        SettleAll();
    }
    // A tab of the test's own, built as the processing screen builds it: hidden until shown.
    template <class tForm>
    tForm* Make()
    {
        auto* form = new tForm(cControlData(mRotaryRecord), mForm);
        mForm->AddChildForm(form);
        form->show();
        form->AboutToShowForm();
        SettleAll();
        return form;
    }

    // The screen's record with its rotary, as the window gives it to the processing forms.
    cControlData::cControlDataInternal* mRotaryRecord;
};
