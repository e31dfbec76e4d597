#include "KVNet/Core/NetObject.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/DateTime/DateTimeNTPClient.h"
#include "QRVCommon/TouchScreen/CopyPasteReset/UICopyPasteResetManager.h"
#include "QRVCommon/TouchScreen/DynamicsRack.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/Listen/UIListenManager.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenExpanderStatusManagers.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/HolderOnOfflineSystem.h"

#include <QHostAddress>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Whether some thread holds the messages-poll lock, asked from a thread of its own (the lock is
// recursive, so the holder's own thread would always get it).
bool PollLockHeld()
{
    bool held = false;
    std::thread probe([&held] {
        held = !SyscallMessagesPollTryLock();
        if (!held)
            SyscallMessagesPollUnLock();
    });
    probe.join();
    return held;
}

int RegisteredObjectCount()
{
    cMessagesPollLocker lock;
    int count = 0;
    for (UWORD handle = 0; handle <= cRegistryRouter::kMaximumHandle; ++handle)
        count += gRegistryRouter->GetObject(handle) != nullptr ? 1 : 0;
    return count;
}

// What an installed maker makes for its row: a registered net object named after it.
class cRowStandIn : public QObject, public cNetObject
{
public:
    explicit cRowStandIn(const std::string& name)
        : cNetObject(name.c_str(), 1, false, false)
    {
    }
    ~cRowStandIn() override { Unregister(); }
};

constexpr cUIManagerHolder::eStartUpRow kMadeRows[] = {
    cUIManagerHolder::START_UP_ROW_CUSTOM_ROTARY,       cUIManagerHolder::START_UP_ROW_SOFT_CONTROL,
    cUIManagerHolder::START_UP_ROW_EXTERNAL_DEVICE,
    cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE, cUIManagerHolder::START_UP_ROW_AUTO_MIC_MIXER,
    cUIManagerHolder::START_UP_ROW_EXPANDER_STATUS,
};

class HolderStartUpTest : public ::testing::Test, protected cHolderOnOfflineSystem
{
protected:
    ~HolderStartUpTest() override
    {
        cUIManagerHolder::SetStartUpObserver(nullptr);
        cUIManagerHolder::SetTearDownObserver(nullptr);
        cUIManagerHolder::SetRemoteConnectionHookUp(nullptr);
        cUIManagerHolder::SetRemoteUnitObjectsMaker(nullptr);
        for (cUIManagerHolder::eStartUpRow row : kMadeRows)
            cUIManagerHolder::SetRowMaker(row, nullptr);
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_COPY_PASTE_RESET, nullptr);
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_LISTEN, nullptr);
    }
};

TEST_F(HolderStartUpTest, MakesTheRowsInOrderWithTwoLockedSpansAndTearsDownInFourGroups)
{
    // Rows begin in order; the made rows are built inside their own row, under its lock.
    std::vector<std::pair<int, bool>> rows;
    std::vector<std::pair<int, bool>> made;
    cUIManagerHolder::SetStartUpObserver([&](int row) { rows.emplace_back(row, PollLockHeld()); });
    for (cUIManagerHolder::eStartUpRow row : kMadeRows) {
        cUIManagerHolder::SetRowMaker(row, [&made, row](cUIManagerHolder*) {
            made.emplace_back(int(row), PollLockHeld());
            cMessagesPollLocker lock;
            return std::make_shared<cRowStandIn>("Start-up row " + std::to_string(int(row)));
        });
    }
    // Already connected to a live rack: row 19 hands in its counter, settings manager and clock
    // address before the point manager of row 20 is made.
    bool connectedBeforePoints = false;
    cUIManagerHolder::SetRemoteUnitObjectsMaker([](bool rack, const char* counterName) {
        cUIManagerHolder::sRemoteUnitObjects unit;
        if (rack) {
            unit.mCounter = new cRowStandIn(counterName);
            unit.mSettingsManager = new QObject;
            unit.mAddress = QStringLiteral("10.0.0.7");
        }
        return unit;
    });
    cUIManagerHolder::SetRemoteConnectionHookUp([&](cUIManagerHolder* holder) {
        holder->EditorRemoteKorvoConnected();
        connectedBeforePoints = holder->GetAudioSendReceivePointManager() == nullptr;
    });
    // The copy/paste/reset and listen clients as the program makes them.
    cUICopyPasteResetManager::InstallInUIManagerHolder();
    cUIListenManager::InstallInUIManagerHolder();
    const int registeredBefore = RegisteredObjectCount();
    EXPECT_NE(Holder().GetRoutingManager(), nullptr) << "made with the holder";

    Holder().InitialEnquiryComplete();
    ASSERT_EQ(rows.size(), size_t(cUIManagerHolder::kStartUpRows));
    for (size_t i = 0; i < rows.size(); ++i) {
        const int row = int(i) + 1;
        SCOPED_TRACE(row);
        EXPECT_EQ(rows[i].first, row);
        EXPECT_EQ(rows[i].second, (row >= 4 && row <= 31) || row == 37);
    }
    ASSERT_EQ(made.size(), sizeof(kMadeRows) / sizeof(kMadeRows[0]));
    for (const auto& row : made) {
        SCOPED_TRACE(row.first);
        EXPECT_EQ(row.second, row.first <= 31) << "rows 9 to 31 inside the span, 40 outside it";
        EXPECT_NE(Holder().GetRowObject(cUIManagerHolder::eStartUpRow(row.first)), nullptr);
    }
    EXPECT_TRUE(connectedBeforePoints);
    EXPECT_NE(Holder().GetFXRack(), nullptr);
    EXPECT_NE(Holder().GetUserProfileManager(), nullptr);
    EXPECT_NE(Holder().GetRoleManager(), nullptr);
    EXPECT_NE(Holder().GetPreferencesManagerClient(), nullptr);
    ASSERT_NE(Holder().GetCopyPasteResetManager(), nullptr);
    EXPECT_STREQ(Holder().GetCopyPasteResetManager()->GetName(), "UI Copy Paste Reset Status");
    ASSERT_NE(Holder().GetListenManager(), nullptr);
    EXPECT_STREQ(Holder().GetListenManager()->GetName(), "TouchScreen Listen Manager");
    ASSERT_NE(Holder().GetDynamicsRack(), nullptr);
    ASSERT_NE(Holder().GetDynamicsRack()->GetDynamicsUnitClient(0), nullptr);
    EXPECT_FALSE(Holder().GetDynamicsRack()->GetDynamicsUnitClient(0)->IsTargetHostNameSet())
        << "the offline rack is in this process";
    ASSERT_NE(Holder().GetDateTimeClient(), nullptr);
    EXPECT_EQ(Holder().GetDateTimeClient()->GetHostAddress(), QHostAddress(QStringLiteral("10.0.0.7")));
    ASSERT_NE(Holder().GetKorvoNetworkConnectionCounter(), nullptr);
    EXPECT_STREQ(dynamic_cast<cNetObject*>(Holder().GetKorvoNetworkConnectionCounter())->GetName(),
                 "Korvo UI Unit Name Manager");
    EXPECT_NE(Holder().GetKorvoNetworkSettingsManager(), nullptr);
    EXPECT_GT(RegisteredObjectCount(), registeredBefore);

    // A second pass makes nothing again.
    rows.clear();
    made.clear();
    Holder().InitialEnquiryComplete();
    EXPECT_TRUE(made.empty());

    std::vector<std::pair<int, bool>> groups;
    cUIManagerHolder::SetTearDownObserver([&](int group) { groups.emplace_back(group, PollLockHeld()); });
    cUIManagerHolder::DeleteInstance();
    EXPECT_EQ(groups, (std::vector<std::pair<int, bool>>{{1, false}, {2, true}, {3, false}, {4, false}}));
    EXPECT_EQ(RegisteredObjectCount(), registeredBefore) << "everything the start-up registered is gone";
}

TEST_F(HolderStartUpTest, ReplacesALiveUnitsObjectsOnEachConnectionAndDropsThemWhenItGoes)
{
    Holder().InitialEnquiryComplete();
    // Each connection makes fresh objects, under the lock, after the old counter has gone.
    std::vector<std::string> made;
    bool madeUnderLock = true;
    cUIManagerHolder::SetRemoteUnitObjectsMaker([&](bool rack, const char* counterName) {
        madeUnderLock = madeUnderLock && PollLockHeld();
        made.emplace_back(counterName);
        cUIManagerHolder::sRemoteUnitObjects unit;
        unit.mCounter = new cRowStandIn(counterName);
        unit.mSettingsManager = new QObject;
        unit.mAddress = rack ? QStringLiteral("192.168.1.20") : QStringLiteral("192.168.1.30");
        return unit;
    });
    std::vector<bool> rackCounters;
    QObject::connect(&Holder(), &cUIManagerHolder::KorvoNetworkConnectionCounterChanged, [&] {
        rackCounters.push_back(Holder().GetKorvoNetworkConnectionCounter() != nullptr);
    });
    int surfaceSettingsChanges = 0;
    QObject::connect(&Holder(), &cUIManagerHolder::SurfaceNetworkSettingsManagerChanged,
                     [&] { ++surfaceSettingsChanges; });
    const int registeredBefore = RegisteredObjectCount();

    Holder().EditorRemoteKorvoConnected();
    Holder().EditorRemoteKorvoConnected();
    EXPECT_EQ(rackCounters, (std::vector<bool>{false, true, false, true})) << "told with none, then the new one";
    EXPECT_EQ(RegisteredObjectCount(), registeredBefore + 1) << "the first counter went before the second";
    EXPECT_EQ(Holder().GetDateTimeClient()->GetHostAddress(), QHostAddress(QStringLiteral("192.168.1.20")));

    Holder().EditorRemoteSurfaceConnected();
    EXPECT_EQ(made, (std::vector<std::string>{"Korvo UI Unit Name Manager", "Korvo UI Unit Name Manager",
                                              "Surface UI Unit Name Manager"}));
    EXPECT_TRUE(madeUnderLock);
    EXPECT_NE(Holder().GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(surfaceSettingsChanges, 1);
    EXPECT_EQ(Holder().GetDateTimeClient()->GetHostAddress(), QHostAddress(QStringLiteral("192.168.1.20")))
        << "the surface leaves the clock alone";

    Holder().EditorRemoteSurfaceDisconnected();
    Holder().EditorRemoteKorvoDisconnected();
    EXPECT_EQ(Holder().GetSurfaceNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(Holder().GetKorvoNetworkSettingsManager(), nullptr);
    EXPECT_TRUE(Holder().GetDateTimeClient()->GetHostAddress().isNull());
    EXPECT_EQ(RegisteredObjectCount(), registeredBefore) << "both counters unregistered";
}

TEST_F(HolderStartUpTest, MakesEveryExpanderLocationsStatusManagerAndTheSoundCheckRange)
{
    cTouchScreenExpanderStatusManagers::InstallInUIManagerHolder(nullptr);
    cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
    Holder().InitialEnquiryComplete();
    auto* range = dynamic_cast<cVirtualSoundCheckRangeNetObject*>(
        Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE));
    ASSERT_NE(range, nullptr);
    EXPECT_STREQ(range->GetName(), "Revavir AzaviVezuz Range");
    int changes = 0;
    QObject::connect(range, &cVirtualSoundCheckRangeNetObject::rangeChanged, [&changes] { ++changes; });
    range->SetRange(10, 20);
    range->SetRange(10, 20);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(range->inRange(9));
    EXPECT_TRUE(range->inRange(10));
    EXPECT_FALSE(range->inRange(20));

    auto* managers = dynamic_cast<cTouchScreenExpanderStatusManagers*>(
        Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_EXPANDER_STATUS));
    ASSERT_NE(managers, nullptr);

    using tLocations = QList<cSocket::eSocketLocation>;
    EXPECT_STREQ(managers->GetSurfaceManager()->GetName(), "TouchScreen Surface QSnake Status Manager");
    EXPECT_EQ(managers->GetSurfaceManager()->GetSocketLocations(), tLocations{cSocket::LOC_SURFACE_Q_SNAKE});
    EXPECT_STREQ(managers->GetRackManager()->GetName(), "TouchScreen StageBox QSnake Status Manager");
    EXPECT_EQ(managers->GetRackManager()->GetSocketLocations(),
              (tLocations{cSocket::LOC_KORVO_Q_SNAKE_12, cSocket::LOC_KORVO_Q_SNAKE_34, cSocket::LOC_KORVO_Q_SNAKE_34}))
        << "three entries, the second location twice";
    ASSERT_EQ(managers->GetSurfacePortBManagers().size(), 2u);
    EXPECT_STREQ(managers->GetSurfacePortBManagers()[1]->GetName(),
                 "TouchScreen Surface Port B QSnake Status Manager, 2");
    EXPECT_EQ(managers->GetSurfacePortBManagers()[1]->GetSocketLocations(), tLocations{cSocket::LOC_SURFACE_IO_PORT_B});
    ASSERT_EQ(managers->GetRackPortBManagers().size(), 3u);
    EXPECT_STREQ(managers->GetRackPortBManagers()[0]->GetName(), "TouchScreen StageBox Port B QSnake Status Manager, 1");
    EXPECT_EQ(managers->GetRackPortBManagers()[2]->GetSocketLocations(), tLocations{cSocket::LOC_KORVO_IO_PORT_C});
}

} // namespace
