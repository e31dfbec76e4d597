#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/QT/NetworkConnection.h"
#include "QRVCommon/RKBoxIdentificationBase.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/SurfaceClientsFixture.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The editor's rack, surface and touch-screen managers on the offline system, settled.
class ManagersAtRestTest : public ::testing::Test, protected cSurfaceClientsFixture
{
protected:
    ~ManagersAtRestTest() override
    {
        cMessagesPollLocker lock;
        mCopyPasteReset.reset();
        mAutoMicMixers.reset();
        mIPController.reset();
    }
    static bool IsResting(const cNetObject& object)
    {
        cMessagesPollLocker lock;
        return object.IsRestingFromTicks();
    }

    std::unique_ptr<cUICopyPasteResetManager> mCopyPasteReset;
    std::unique_ptr<cUIAutoMicMixerManager> mAutoMicMixers;
    std::unique_ptr<cIPCtlrUIManager> mIPController;
    cRecordingNetObject mListener{"Managers At Rest Listener", 4};
};

// Each of these was called on every tick with nothing to do; settled, none is.
TEST_F(ManagersAtRestTest, WithNothingToDoTheManagersRest)
{
    Tick(3);
    for (const char* name :
         {"Surface Velox Status", "Korvo Velox Status", "Surface Scene Manager Intermediate Data",
          "Client Surface Scene Manager Intermediate Data", "Surface Scene Manager", "StageBox Scene Manager",
          "Scene Manager Intermediate", "Scene Manager Intermediate Client", "Surface MIDI Manager", "MIDI Manager",
          "Surface Identification", "RK Box Identification", "Show Recall Activation Manager", "Show File Manager",
          "Show Manager Client", "Library Manager Client", "AutoMicMixer"}) {
        cMessagesPollLocker lock;
        const cNetObject* object = gRegistryRouter->FindObjectByName(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(object->IsTickScanned()) << name;
        EXPECT_TRUE(object->IsRestingFromTicks()) << name;
    }
}

// Work that arrives while a manager rests, from the GUI thread or from the connection table's
// thread, is done within the ticks it always took, and the manager rests again after it.
TEST_F(ManagersAtRestTest, WorkArrivingWakesTheRestingManagerForItsTicks)
{
    {
        cMessagesPollLocker lock;
        mCopyPasteReset = std::make_unique<cUICopyPasteResetManager>("Test Copy Paste Reset Status");
        mAutoMicMixers = std::make_unique<cUIAutoMicMixerManager>();
        mIPController = std::make_unique<cIPCtlrUIManager>("Test IPCtlr UI Manager", false);
    }
    cNetObject* identity = nullptr;
    {
        cMessagesPollLocker lock;
        identity = gRegistryRouter->FindObjectByName("RK Box Identification");
    }
    ASSERT_NE(identity, nullptr);
    Tick(3);
    AddListener(mRack.System(), *mAutoMicMixers, cUIAutoMicMixerManager::kNumberOfAMMs, mListener, PARAMETER_BASE,
                false);
    AddListener(mRack.System(), *identity, cRKBoxIdentificationBase::kNumberOfConnections, mListener,
                PARAMETER_BASE + 1, false);
    QSignalSpy touched(mCopyPasteReset.get(), &cUICopyPasteResetManager::CurrentActiveTarget);
    QSignalSpy configured(mIPController.get(), &cIPCtlrUIManager::SelectedUnitChanged);
    cNetworkConnection& table = *mRack.System().RunTime().ConnectionTable();
    UWORD connection = INVALID_CONNECTION_ID;
    // What the listener had heard on a parameter when the work arrived.
    size_t heard = 0;
    const auto heardSince = [&](UWORD method, UBYTE value) {
        const std::vector<cKVNetMessage> sent = mListener.ReceivedWithMethod(method);
        return sent.size() > heard && PayloadOf(sent.back()) == std::vector<UBYTE>{value};
    };

    struct sCase
    {
        const char* mWhat;
        cNetObject* mManager;
        std::function<void()> mWork;
        int mTicks;
        std::function<bool()> mDone;
    };
    const sCase cases[] = {
        {"a touched frame is sent", mCopyPasteReset.get(),
         [&] { mCopyPasteReset->PerformCommand({COPY_TASK, GATE_TARGET, {CST_INPUT, 2}}); }, 1,
         [&] { return touched.count() != 0; }},
        {"a local number of mixers goes out", mAutoMicMixers.get(),
         [&] {
             heard = mListener.ReceivedWithMethod(PARAMETER_BASE).size();
             ASSERT_NE(mAutoMicMixers->GetNumberOfAMMs(), 4);
             mAutoMicMixers->SetNumberOfAMMs(4);
         },
         1, [&] { return heardSince(PARAMETER_BASE, 4); }},
        {"another controller is set up once its countdown ends", mIPController.get(),
         [&] {
             configured.clear();
             mIPController->SelectedSlotChanged(IP_CONTROLLER_REMKO, 1);
         },
         1 + cIPCtlrUIManager::kReconfigureTicks, [&] { return configured.count() == 1; }},
        {"a new connection is told", identity,
         [&] {
             heard = mListener.ReceivedWithMethod(PARAMETER_BASE + 1).size();
             connection = table.AcquireNextAvaiableConnectionID();
         },
         1, [&] { return heardSince(PARAMETER_BASE + 1, 1); }},
    };
    for (const sCase& test : cases) {
        SCOPED_TRACE(test.mWhat);
        Tick(2);
        ASSERT_TRUE(IsResting(*test.mManager));
        test.mWork();
        Tick(test.mTicks - 1);
        EXPECT_FALSE(test.mDone()) << "done a tick early";
        Tick();
        EXPECT_TRUE(test.mDone());
        Tick();
        EXPECT_TRUE(IsResting(*test.mManager));
    }
    table.ReleaseConnectionID(connection);
}

} // namespace
