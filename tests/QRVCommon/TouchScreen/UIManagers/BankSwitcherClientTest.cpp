#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/TouchScreen/UIManagers/UIBankSwitcherManager.h"
#include "Surface/Core/BankSwitching/BankSwitcher.h"
#include "Surface/Core/BankSwitching/BankSwitcherManager.h"
#include "Surface/Core/Surface.h"
#include "tests/Surface/Core/BankSwitching/OfflineRackAndSurface.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QMetaType>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>


namespace {

using tEvent = cUIBankSwitcherManager::sUIStripAssignmentEvent;

class cRecordingBankListener : public cBankConfigurationChangeListener
{
public:
    void BankConfigurationChanged(QList<tEvent> events) override { mCalls.push_back(events); }
    std::vector<QList<tEvent>> mCalls;
};

// The offline rack and surface of the editor, and the touch screen's client linked to the
// surface's bank switchers; a recorder hears what the client sends.
class BankSwitcherClientTest : public ::testing::Test, protected cOfflineRackAndSurface
{
protected:
    BankSwitcherClientTest()
    {
        mHardware.SetUnitType(UNIT_TYPE_VARO_A);
        mClient = std::make_unique<cUIBankSwitcherManager>(&mHardware);
        mRack.DeliverAll();
        mClient->ListenToBankConfigurationChanges(&mCaller);
        mClient->ListenToBankConfigurationChanges(&mOther);
        mClient->ListenToBankConfigurationChanges(&mOther);
    }
    ~BankSwitcherClientTest() override { mClient.reset(); }
    cBankSwitcher& Left() const { return *mSurface->GetBankSwitcherManager()->GetBankSwitcher(BANK_LEFT); }
    cBankSwitcher& Right() const { return *mSurface->GetBankSwitcherManager()->GetBankSwitcher(BANK_RIGHT); }
    void Hear(UWORD method)
    {
        AddListener(mRack.System(), *mClient, method, mSent, method, false);
        mSent.ClearReceived();
    }
    void Tick()
    {
        mRack.System().Tick();
        mRack.DeliverAll();
    }
    static tEvent Event(eBank bank, UBYTE layer, UBYTE strip, eChannelStripType type, UBYTE number)
    {
        return {bank, layer, strip, {type, number}};
    }

    cSurfaceHardwareDiscoveryBase mHardware;
    std::unique_ptr<cUIBankSwitcherManager> mClient;
    cRecordingNetObject mSent{"Sent Banks", 0x20};
    cRecordingBankListener mCaller;
    cRecordingBankListener mOther;
};

TEST_F(BankSwitcherClientTest, AnAssignmentIsToldToOthersAndReachesTheSurfacesBankOnTheNextTick)
{
    const sChannelStripKey before = Left().GetAssignment(0, 3);
    Hear(0x1000);
    Tick();
    Tick();
    ASSERT_TRUE(mClient->IsRestingFromTicks()) << "the client rests until a change waits";
    const QList<tEvent> undo = mClient->PerformStripAssignTask(Event(BANK_LEFT, 0, 3, CST_INPUT, 5), &mCaller);
    ASSERT_EQ(undo.size(), 1);
    EXPECT_EQ(undo[0].mKey, before) << "the caller gets the old key";
    EXPECT_TRUE(mCaller.mCalls.empty());
    ASSERT_EQ(mOther.mCalls.size(), 1u) << "registered once";
    EXPECT_EQ(mOther.mCalls[0][0].mKey, (sChannelStripKey{CST_INPUT, 5}));

    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    const std::vector<UBYTE> payload = PayloadOf(sent[0]);
    ASSERT_EQ(payload.size(), 12u * 12u);
    EXPECT_EQ(payload[6], CST_INPUT);
    EXPECT_EQ(payload[7], 5);
    EXPECT_EQ(Left().GetAssignment(0, 3), (sChannelStripKey{CST_INPUT, 5}));
    Tick();
    EXPECT_TRUE(mClient->IsRestingFromTicks());

    // The same key again, and tasks out of range: nothing told, nothing sent.
    mClient->PerformStripAssignTasks({Event(BANK_LEFT, 0, 3, CST_INPUT, 5), Event(BANK_LEFT, 6, 0, CST_INPUT, 1),
                                      Event(BANK_RIGHT, 0, 8, CST_INPUT, 1)},
                                     &mCaller);
    Tick();
    EXPECT_EQ(mOther.mCalls.size(), 1u);
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u);
    EXPECT_EQ(mRack.System().Log().CountErrors("Invalid Layer and Strip parameters passed into PerformStripAssignTasks"),
              2);
}

// Its signals are emitted on the delivering thread and reach the window queued, which Qt
// refuses for an argument type it does not know.
TEST_F(BankSwitcherClientTest, TheManagerMakesItsSignalsArgumentTypesKnownForQueuedDelivery)
{
    EXPECT_NE(QMetaType::type("eBank"), int(QMetaType::UnknownType));
    EXPECT_NE(QMetaType::type("UBYTE"), int(QMetaType::UnknownType));
}

TEST_F(BankSwitcherClientTest, LayerLinksAreToldAtOnceAndSentOnTheTick)
{
    QSignalSpy linked(mClient.get(), &cUIBankSwitcherManager::LayerLinkChanged);
    Hear(cUIBankSwitcherManager::P_LAYER_LINKS);
    mClient->SetBankLayerLinked(1, true);
    ASSERT_EQ(linked.count(), 1);
    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(cUIBankSwitcherManager::P_LAYER_LINKS);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{0, 1, 0}));

    mClient->SetBankLayerLinked(3, true);
    EXPECT_EQ(mRack.System().Log().CountErrors("Invalid bank 3"), 1);
    EXPECT_EQ(linked.count(), 1);

    // From the surface: only the bank that changed is told.
    SendParameterBytes(mRack.System(), *mClient, cUIBankSwitcherManager::P_LAYER_LINKS, {0, 1, 1},
                       *mSurface->GetBankSwitcherManager());
    ASSERT_EQ(linked.count(), 2);
    EXPECT_EQ(linked.at(1).at(0).value<UBYTE>(), 2);
}

TEST_F(BankSwitcherClientTest, TheSurfacesMessagesOfTheWrongLengthAreRefused)
{
    QSignalSpy spill(mClient.get(), &cUIBankSwitcherManager::BankSpillConfigurationChanged);
    // The right bank has 8 strips: 96 bytes a table.
    std::vector<UBYTE> table(96, 0);
    table[0] = CST_DCA;
    table[1] = 2;
    table[2] = 40; // no such strip type: the key stays
    const UWORD spillSettings = cUIBankSwitcherManager::GetBankStripSpillSettingsParameter(BANK_RIGHT);
    PostToObject(mRack.System(), *mClient, spillSettings, table, Right().GetHandle());
    EXPECT_EQ(spill.count(), 1);
    EXPECT_EQ(mClient->GetSpillChannelStripKeys(BANK_RIGHT, 0)[0], (sChannelStripKey{CST_DCA, 2}));
    EXPECT_EQ(mClient->GetSpillChannelStripKeys(BANK_RIGHT, 0)[1], sChannelStripKey());

    SendParameterBytes(mRack.System(), *mClient, spillSettings, {CST_INPUT, 1}, Right());
    EXPECT_EQ(mRack.System().Log().CountErrorsExactly("Unexpected message length"), 1);
    // A short table of assigned strips is refused; a longer one is read as far as the bank goes.
    const UWORD settings = cUIBankSwitcherManager::GetBankStripSettingsParameter(BANK_RIGHT);
    SendParameterBytes(mRack.System(), *mClient, settings, {CST_INPUT, 1}, Right());
    EXPECT_EQ(mRack.System().Log().CountErrors("Short strip settings message 2 for bank"), 1);
    EXPECT_TRUE(mOther.mCalls.empty());
    std::vector<UBYTE> longer(97, 0);
    longer[0] = CST_INPUT;
    longer[1] = 5;
    PostToObject(mRack.System(), *mClient, settings, longer, Right().GetHandle());
    EXPECT_EQ(mClient->GetAssignedChannelStripKey(BANK_RIGHT, 0, 0), (sChannelStripKey{CST_INPUT, 5}));

    // An empty spill clears the bank's spill keys.
    SendParameterBytes(mRack.System(), *mClient, spillSettings, {}, Right());
    EXPECT_EQ(spill.count(), 2);
    EXPECT_EQ(mClient->GetSpillChannelStripKeys(BANK_RIGHT, 0)[0], sChannelStripKey());
}

} // namespace
