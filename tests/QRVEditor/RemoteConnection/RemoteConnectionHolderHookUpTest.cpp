#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QObject>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The connection's unit signals reach the UI manager holder once it is hooked up: a completed
// rack or surface gets fresh objects, a lost one drops them.
TEST(RemoteConnectionHolderHookUp, TheUnitSignalsReachTheHolder)
{
    cRemoteConnectionManager manager;
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    std::vector<std::string> made;
    cUIManagerHolder::SetRemoteUnitObjectsMaker([&made](bool, const char* counterName) {
        made.emplace_back(counterName);
        cUIManagerHolder::sRemoteUnitObjects unit;
        unit.mCounter = new QObject;
        unit.mSettingsManager = new QObject;
        return unit;
    });

    manager.HookUpUIManagerHolder(holder);
    EXPECT_TRUE(made.empty()) << "no unit is connected yet";
    manager.HookUpUIManagerHolder(holder);
    Q_EMIT manager.StageBoxConnectionCompleteSignal();
    Q_EMIT manager.SurfaceConnectionCompleteSignal();
    EXPECT_EQ(made, (std::vector<std::string>{"Korvo UI Unit Name Manager", "Surface UI Unit Name Manager"}))
        << "hooked up twice, told once";
    EXPECT_NE(holder->GetKorvoNetworkConnectionCounter(), nullptr);
    EXPECT_NE(holder->GetSurfaceNetworkSettingsManager(), nullptr);

    Q_EMIT manager.StageBoxDisconnected();
    EXPECT_EQ(holder->GetKorvoNetworkConnectionCounter(), nullptr);
    EXPECT_EQ(holder->GetKorvoNetworkSettingsManager(), nullptr);
    EXPECT_NE(holder->GetSurfaceNetworkConnectionCounter(), nullptr) << "the surface stays";
    Q_EMIT manager.SurfaceDisconnected();
    EXPECT_EQ(holder->GetSurfaceNetworkConnectionCounter(), nullptr);

    // Without a connection the manager makes nothing for the holder.
    const cUIManagerHolder::sRemoteUnitObjects none = manager.MakeRemoteUnitObjects(true, "Korvo UI Unit Name Manager");
    EXPECT_EQ(none.mCounter, nullptr);
    EXPECT_EQ(none.mSettingsManager, nullptr);

    cUIManagerHolder::SetRemoteUnitObjectsMaker(nullptr);
    cUIManagerHolder::DeleteInstance();
}

} // namespace
