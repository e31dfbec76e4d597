#include "QRVEditor/RemoteConnection/RemoteConnectionServicesAdapter.h"

#include "KVNet/Core/SystemBuilder.h"
#include "QRVCommon/Encryption.h"
#include "QRVCommon/TouchScreen/UIManagers/UIUserProfileManager.h"
#include "QRVEditor/RemoteConnection/ParameterLink/RemoteParameterLinkAreas.h"
#include "QRVEditor/RemoteConnection/RemoteConnectionManager.h"
#include "QRVEditor/RemoteConnection/RemoteOptionCardManager.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using tAdapter = cRemoteConnectionServicesAdapter;

class RemoteConnectionServicesAdapter : public ::testing::Test
{
protected:
    // Runs the event loop until nothing more is queued for a while.
    void Settle() { mSystem.RunUntil([] { return false; }, 30); }

    cKVNetTestSystem mSystem;
    cRemoteConnectionManager mManager;
};

// A surface and its rack (this unit's own prefixes here, so that the links fail at once): the
// cards are complete only once all five slots are known, and the option card links read the
// same table.
TEST_F(RemoteConnectionServicesAdapter, ReadsTheLiveCardsForTheOptionCardLinks)
{
    std::optional<tAdapter> adapter(std::in_place, tAdapter::sProgramSides());
    std::unique_ptr<cRemoteOptionCardManager> cards = adapter->MakeOptionCardManager(false);
    ASSERT_NE(cards, nullptr);
    QSignalSpy reports(cards.get(), &cRemoteOptionCardManager::OptionCardsReceived);
    adapter->ReadOptionCards(*cards, {"", ""});

    PostToObject(mSystem, *cards, cRemoteOptionCardManager::kOptionCardsParameter, {2, 3, 17, 4, 24});
    Settle();
    EXPECT_EQ(reports.count(), 0) << "the rack's slots are still missing";
    PostToObject(mSystem, *cards, cRemoteOptionCardManager::kOptionCardsParameter, {3, 0, 28, 1, 4, 2, 63});
    Settle();
    EXPECT_EQ(reports.count(), 1);
    const std::vector<UBYTE> expected{28, 4, 63, 17, 24};
    for (UBYTE slot = 0; slot < 5; ++slot)
        EXPECT_EQ(cards->OptionCardId(slot), expected[slot]) << "slot " << int(slot);

    sRemoteParameterLinkContext context;
    context.mOptionCardManager = cards.get();
    MakeOptionCardRemoteParameterLink(context);
    EXPECT_EQ(mSystem.Log().CountErrors("No reader of the option card ids"), 0);
    mSystem.Log().Clear();

    // Without the adapter nothing reads them.
    adapter.reset();
    MakeOptionCardRemoteParameterLink(context);
    EXPECT_EQ(mSystem.Log().CountErrors("No reader of the option card ids"), 1);
}

// What the program's pass does not supply is refused, not pretended: no set-up is written
// without a way to write it, and the show steps report failure so that the reconfiguration
// stops before the restart.
TEST_F(RemoteConnectionServicesAdapter, StepsThePassCannotCarryOutFail)
{
    tAdapter adapter{tAdapter::sProgramSides()};
    EXPECT_FALSE(adapter.WriteOfflineSetupAndRestart(nullptr, UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {0, 0, 0, 0, 0}));
    EXPECT_FALSE(adapter.IsSystemBusy(false));
    EXPECT_EQ(adapter.ScenesRemainingToSync(), 0);

    tAdapter::sProgramSides sides;
    std::vector<QList<UBYTE>> written;
    sides.mWriteOfflineSetupAndRestart = [&written](QObject*, eUnitType, eUnitType, const QList<UBYTE>& cards) {
        written.push_back(cards);
        return true;
    };
    tAdapter writing{sides};
    EXPECT_TRUE(writing.WriteOfflineSetupAndRestart(nullptr, UNIT_TYPE_RAKO_C, UNIT_TYPE_VARO_A, {1, 2, 3, 4, 5}));
    EXPECT_EQ(written, (std::vector<QList<UBYTE>>{{1, 2, 3, 4, 5}}));
}

// While unconnected the editor's administrator keeps the password it had before the connection,
// not the live system's and not a blank one it never had; the program's start changes nothing.
TEST_F(RemoteConnectionServicesAdapter, GivesTheAdministratorItsOwnPasswordBackWhenUnconnected)
{
    const ULONG blank = cEncryption::EncryptPassword("                ");
    const ULONG own = cEncryption::EncryptPassword("front of house  ");
    const ULONG live = cEncryption::EncryptPassword("monitor world   ");
    cUIUserProfileManager profiles;
    // No surface or rack here answers the profiles' links: the builder stops waiting for them.
    gSystemBuilder.Load()->AbortAllLinksAndExitbusy();
    tAdapter::sProgramSides sides;
    sides.mUserProfileManager = [&profiles] { return &profiles; };
    tAdapter adapter{sides};
    mManager.SetServices(&adapter);
    const auto administratorPassword = [&profiles] { return profiles.GetUserProfile(0).GetPasswordValue(); };
    const auto setAdministratorPassword = [&profiles](ULONG value) {
        cUserProfile administrator = profiles.GetUserProfile(0);
        administrator.SetPasswordValue(value);
        profiles.SetUserProfile(0, administrator);
    };
    ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() == QLatin1String("Unconnected"); }));

    setAdministratorPassword(own);
    QSignalSpy changed(&profiles, &cUIUserProfileManager::UserProfileChanged);
    adapter.RestoreLocalAdministratorPassword();
    EXPECT_EQ(administratorPassword(), own) << "nothing was kept: the start leaves the password alone";
    EXPECT_EQ(changed.count(), 0);

    for (const ULONG before : {own, blank}) {
        SCOPED_TRACE(before == own ? "with a password" : "without a password");
        setAdministratorPassword(before);
        mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, cRemoteConnectionManager::CT_STAGEBOX_ONLY);
        ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() != QLatin1String("Unconnected"); }));
        // The profiles' links bring the live system's.
        setAdministratorPassword(live);
        Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
        ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() == QLatin1String("Unconnected"); }));
        EXPECT_EQ(administratorPassword(), before);
    }
    mManager.SetServices(nullptr);

    // Without the touch screen's profiles there is nothing to keep or give back.
    tAdapter withoutProfiles{tAdapter::sProgramSides()};
    withoutProfiles.KeepLocalAdministratorPassword();
    withoutProfiles.RestoreLocalAdministratorPassword();
    EXPECT_EQ(mSystem.Log().CountErrors("UIUserProfileManager null"), 0) << "nothing to keep is no fault";
}

// The clean-up gives the rack's hardware statuses back to the editor's own rack once no live unit
// is connected, and only after a connection that linked them: an attempt that failed before its
// links leaves them alone, and a second clean-up has nothing more to give back.
TEST_F(RemoteConnectionServicesAdapter, TheCleanUpAfterLinksGivesTheHardwareStatusesBackOnce)
{
    int restores = 0;
    tAdapter::sProgramSides sides;
    sides.mRestoreHardwareStatuses = [&restores] { ++restores; };
    tAdapter adapter{sides};
    mManager.SetServices(&adapter);
    const auto cancelledAttempt = [this] {
        mManager.ConnectToUnit("Stage Rack", "10.0.0.7", false, cRemoteConnectionManager::CT_STAGEBOX_ONLY);
        ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() != QLatin1String("Unconnected"); }));
        Q_EMIT mManager.UserCancelledConnectionAttemptSignal();
        ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() == QLatin1String("Unconnected"); }));
    };
    ASSERT_TRUE(mSystem.RunUntil([this] { return mManager.GetCurrentStateName() == QLatin1String("Unconnected"); }));
    ASSERT_NO_FATAL_FAILURE(cancelledAttempt());
    EXPECT_EQ(restores, 0) << "nothing was linked";

    // This unit's own prefixes: no live unit answers, the builder stops waiting for them.
    const std::unique_ptr<cRemoteParameterLinkManager> links = adapter.MakeParameterLinkManager(nullptr);
    adapter.CreateParameterLinks(*links, "", "", false, false);
    gSystemBuilder.Load()->AbortAllLinksAndExitbusy();
    ASSERT_NO_FATAL_FAILURE(cancelledAttempt());
    EXPECT_EQ(restores, 1);
    ASSERT_NO_FATAL_FAILURE(cancelledAttempt());
    EXPECT_EQ(restores, 1);
    mManager.SetServices(nullptr);
}

// The login at the end of a connection needs no password entry: it gives the profile's own
// stored value, which the live profile brought. A disabled user or one out of range stays out.
TEST_F(RemoteConnectionServicesAdapter, LogsTheUserInWithItsProfilesOwnPasswordValue)
{
    cUIUserProfileManager profiles;
    cUserProfile engineer;
    engineer.SetEnabled(true);
    engineer.SetPasswordValue(cEncryption::EncryptPassword("monitor world   "));
    engineer.SetPermission(eUserPermissions(40), true);
    profiles.SetUserProfile(3, engineer);
    cUserProfile disabled = engineer;
    disabled.SetEnabled(false);
    profiles.SetUserProfile(4, disabled);
    profiles.SetUserProfile(10, engineer);
    tAdapter::sProgramSides sides;
    sides.mUserProfileManager = [&profiles] { return &profiles; };
    tAdapter adapter{sides};
    QSignalSpy logins(&profiles, &cUIUserProfileManager::UserLogin);

    adapter.LogUserIn(3);
    EXPECT_EQ(profiles.GetCurrentUser(), 3);
    EXPECT_TRUE(profiles.GetCurrentUserPermission(eUserPermissions(40))) << "with the user's permissions";
    for (const UWORD refused : {UWORD(4), UWORD(10)}) {
        adapter.LogUserIn(refused);
        EXPECT_EQ(profiles.GetCurrentUser(), 3) << "user " << refused;
    }
    EXPECT_EQ(logins.count(), 1);
    // Refused when stored, when its profile is read and when logged in.
    EXPECT_EQ(mSystem.Log().CountErrors("Unknown User ID 10"), 3);

    tAdapter(tAdapter::sProgramSides()).LogUserIn(0);
    EXPECT_EQ(mSystem.Log().CountErrors("UIUserProfileManager null"), 1);
}

} // namespace
