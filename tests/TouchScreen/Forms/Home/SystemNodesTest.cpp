#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/TouchScreenQSnakeStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "TouchScreen/Forms/Home/IOPortSystemNode.h"
#include "TouchScreen/Forms/Home/LinxSystemNode.h"
#include "TouchScreen/Forms/Home/SubsystemNodes.h"
#include "TouchScreen/Forms/Home/UnitSystemNodes.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QCoreApplication>
#include <QStringList>

#include <memory>

#include <gtest/gtest.h>

namespace {

QStringList NodeLines(const cSystemNode* node)
{
    QStringList names;
    for (cStatus* line : node->statuses()->toList())
        names << line->name();
    return names;
}

QStringList NodeMessages(const cSystemNode* node)
{
    QStringList texts;
    for (cStatus* message : node->messages()->toList())
        texts << message->name();
    return texts;
}

// The unit and expander nodes of the status tree on the offline system, fed as the units and
// expander links report. The status manager and nodes are each case's own, so one offline system
// serves the suite.
class SystemNodesTest : public cOfflineSuiteTest
{
protected:
    SystemNodesTest()
    {
        cMessagesPollLocker lock;
        mManager = std::make_unique<cTouchScreenQSnakeStatusManager>(nullptr, QSNAKE_LOCATION_RACK,
                                                                     "Test Linx Status", QList<cSocket::eSocketLocation>(),
                                                                     nullptr);
    }
    ~SystemNodesTest() override
    {
        mGroup.reset();
        cMessagesPollLocker lock;
        mManager.reset();
    }

    // The expander at that position comes or goes, as its link reports it.
    void SetPresent(UBYTE device, bool present)
    {
        mManager->SetDeviceConnected(device, present);
        mManager->InformPresentChanged(device);
    }

    void MakeGroup() { mGroup = std::make_unique<cLinxSubsystemNode>(mManager.get(), QList<eQSnakeDevice>{QSNAKE_DEVICE_0}, nullptr); }
    cLinxSystemNode* Primary() const { return static_cast<cLinxSystemNode*>(mGroup->children()->at(0)); }
    cLinxSystemNode* Secondary() const { return Primary()->chainedChild(); }

    static void Deliver(cNetObject& node, UWORD method, UBYTE value)
    {
        cKVNetMessage message;
        message.mMethod = method;
        message.SetLength(1);
        message.SetDataBufferUBYTE(value, 0);
        node.EntrypointMessage(message);
        // The reports reach their lines queued, on the GUI thread.
        QCoreApplication::processEvents();
    }

    std::unique_ptr<cTouchScreenQSnakeStatusManager> mManager;
    std::unique_ptr<cLinxSubsystemNode> mGroup;
};

TEST_F(SystemNodesTest, ADeviceNeverPresentStaysHiddenWithItsGroup)
{
    MakeGroup();
    EXPECT_FALSE(Primary()->visible());
    EXPECT_FALSE(Secondary()->visible());
    EXPECT_FALSE(mGroup->visible());
    EXPECT_EQ(mGroup->displayStatus(), cStatus::DEVICE_OK);
    EXPECT_EQ(Secondary()->depth(), 1);
    EXPECT_EQ(Secondary()->tabPosition(), cSystemNode::LastTab);
    EXPECT_EQ(mGroup->flattenedChildren()->size(), 2) << "each primary followed by its secondary";

    SetPresent(0, true);
    EXPECT_TRUE(Primary()->visible());
    EXPECT_TRUE(mGroup->visible());
    EXPECT_EQ(Primary()->existance(), cSystemNode::Exists);
    EXPECT_TRUE(Primary()->messages()->isEmpty()) << "the first sight is no news";
    EXPECT_EQ(NodeLines(Primary()), (QStringList{"Link", "Power", "Audio Sync Lock"})) << "the modular model";
    EXPECT_TRUE(Primary()->GetLinkStatus()->hasRedundant());
    EXPECT_FALSE(Secondary()->GetLinkStatus()->hasRedundant()) << "a cascaded device has one link";
    EXPECT_TRUE(Primary()->description().startsWith(QLatin1String("Slot 1: ")));
    EXPECT_EQ(Primary()->description().count(QLatin1String("Slot ")), 4);
    EXPECT_TRUE(Primary()->description().endsWith(QLatin1Char('\n')));
}

TEST_F(SystemNodesTest, ADisconnectedSecondaryIsAnErrorUntilDismissedWhichClearsItsPrimarysSideB)
{
    MakeGroup();
    SetPresent(0, true);
    SetPresent(1, true);
    cStatus* primaryLink = Primary()->GetLinkStatus();
    primaryLink->setStatusAFromBool(true);
    primaryLink->setStatusBFromBool(true);
    Primary()->GetSyncStatus()->setStatusAFromBool(true);

    SetPresent(1, false);
    EXPECT_EQ(Secondary()->existance(), cSystemNode::Existed);
    EXPECT_TRUE(Secondary()->visible());
    EXPECT_EQ(Secondary()->displayStatus(), cStatus::DEVICE_ERROR);
    EXPECT_EQ(NodeMessages(Secondary()), QStringList{QStringLiteral("Device disconnected")});
    EXPECT_EQ(Primary()->combinedStatus(), cStatus::DEVICE_ERROR) << "the cascade's error shows on its primary";
    EXPECT_EQ(Primary()->displayStatus(), cStatus::DEVICE_OK);

    Secondary()->dismissDisconnectedNode();
    EXPECT_EQ(Secondary()->existance(), cSystemNode::DoesntExist);
    EXPECT_FALSE(Secondary()->visible());
    EXPECT_TRUE(Secondary()->messages()->isEmpty());
    EXPECT_EQ(primaryLink->statusB(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_EQ(primaryLink->statusA(), cStatus::DEVICE_OK);

    // Dismissing a gone primary whose secondary is gone too drops both; a present one stays.
    SetPresent(1, true);
    SetPresent(0, false);
    Primary()->dismissDisconnectedNode();
    EXPECT_EQ(Primary()->existance(), cSystemNode::DoesntExist);
    EXPECT_EQ(Secondary()->existance(), cSystemNode::Exists);
    SetPresent(0, true);
    SetPresent(0, false);
    SetPresent(1, false);
    Primary()->dismissDisconnectedNode();
    EXPECT_EQ(Primary()->existance(), cSystemNode::DoesntExist);
    EXPECT_EQ(Secondary()->existance(), cSystemNode::DoesntExist);
}

TEST_F(SystemNodesTest, ADeviceThatLeavesDuringAnUpdateHasTimeToComeBack)
{
    MakeGroup();
    SetPresent(0, true);
    Primary()->UpdateStateChanged(eUpdateState(1));
    EXPECT_EQ(NodeLines(Primary()), QStringList{QStringLiteral("Updating...  ")});
    EXPECT_EQ(Primary()->displayStatus(), cStatus::DEVICE_UPDATING);

    SetPresent(0, false);
    EXPECT_TRUE(Primary()->IsReconnectTimerRunning());
    EXPECT_EQ(Primary()->existance(), cSystemNode::Exists);
    SetPresent(0, true);
    EXPECT_FALSE(Primary()->IsReconnectTimerRunning());
    EXPECT_TRUE(Primary()->messages()->isEmpty()) << "a return within the time is no error";

    // Complete: the news arrives, the spinning line stays until the update state clears.
    Primary()->UpdateStateChanged(eUpdateState(3));
    EXPECT_EQ(NodeMessages(Primary()), QStringList{QStringLiteral("Firmware Updated")});
    EXPECT_EQ(Primary()->displayStatus(), cStatus::DEVICE_UPDATING);
    Primary()->UpdateStateChanged(eUpdateState(0));
    EXPECT_EQ(NodeLines(Primary()), (QStringList{"Link", "Power", "Audio Sync Lock"}));
    Primary()->acknowledgeMessage(Primary()->messages()->at(0));
    EXPECT_TRUE(Primary()->messages()->isEmpty());
    Primary()->UpdateStateChanged(eUpdateState(5));
    EXPECT_EQ(NodeLines(Primary()), (QStringList{"Link", "Power", "Audio Sync Lock"})) << "past the table: ignored";

    // Not back in time: the node is dropped rather than left as an error.
    Primary()->UpdateStateChanged(eUpdateState(2));
    SetPresent(0, false);
    Primary()->DidntReconnectAfterUpdate();
    EXPECT_FALSE(Primary()->IsUpdating());
    EXPECT_EQ(Primary()->existance(), cSystemNode::DoesntExist);
    EXPECT_FALSE(Primary()->visible());
}

TEST_F(SystemNodesTest, TheRackNodeShowsItsLiveLinesOnlyWhileConnectedAndFollowsItsReports)
{
    std::unique_ptr<cKorvoSystemNode> rack;
    {
        cMessagesPollLocker lock;
        rack = std::make_unique<cKorvoSystemNode>(UNIT_TYPE_RAKO_C, nullptr);
    }
    EXPECT_EQ(rack->name(), QLatin1String("Korvo"));
    EXPECT_EQ(rack->subtitle(), UnitTypeStrings::GetUnitTypeString(UNIT_TYPE_RAKO_C));

    rack->SetEditorOffline(true);
    EXPECT_EQ(NodeLines(rack.get()), QStringList{QStringLiteral("Audio Sync Lock")});
    rack->SetEditorOffline(false);
    EXPECT_EQ(NodeLines(rack.get()), (QStringList{"Audio Sync Lock", "Velox", "Power"}));

    // The clock lock is yet to sync: an unlocked report is ignored, the first lock is no news.
    Deliver(*rack, cNonLinxSystemNode::P_SYNC, 0);
    EXPECT_EQ(rack->GetSyncStatus()->statusA(), cStatus::DEVICE_YET_TO_SYNC);
    Deliver(*rack, cNonLinxSystemNode::P_SYNC, 1);
    EXPECT_EQ(rack->GetSyncStatus()->statusA(), cStatus::DEVICE_OK);
    EXPECT_TRUE(rack->messages()->isEmpty());
    Deliver(*rack, cNonLinxSystemNode::P_SYNC, 0);
    EXPECT_EQ(NodeMessages(rack.get()), QStringList{QStringLiteral("Audio Sync Lock lost")});

    Deliver(*rack, cNonLinxSystemNode::P_LINK_A, 1);
    Deliver(*rack, cNonLinxSystemNode::P_LINK_A, 0);
    Deliver(*rack, cNonLinxSystemNode::P_POWER_B, 1);
    Deliver(*rack, cNonLinxSystemNode::P_POWER_B, 0);
    EXPECT_EQ(NodeMessages(rack.get()),
              (QStringList{"Audio Sync Lock lost", "Velox A down", "Power 2 offline"}));
    EXPECT_EQ(rack->displayStatus(), cStatus::DEVICE_ERROR);

    // Online again: the link sides start unknown and the messages go.
    rack->SetEditorOffline(true);
    rack->SetEditorOffline(false);
    EXPECT_EQ(rack->GetLinkStatus()->statusA(), cStatus::DEVICE_UNKNOWN_REDUNDANT);
    EXPECT_TRUE(rack->messages()->isEmpty());

    cMessagesPollLocker lock;
    rack.reset();
}

void ExpectLiveLinesUnknown(const cNonLinxSystemNode& node)
{
    for (const cStatus* line : {node.GetLinkStatus(), node.GetPowerStatus()}) {
        EXPECT_EQ(line->statusA(), cStatus::DEVICE_UNKNOWN_REDUNDANT) << line->name().toStdString();
        EXPECT_EQ(line->statusB(), cStatus::DEVICE_UNKNOWN_REDUNDANT) << line->name().toStdString();
    }
}

// When the live connection ends, the live unit's link and power reports are stale: the hidden
// lines forget them, and the editor's own statuses returning to the idle hardware's "not good"
// (or anything else they report while hidden) are no news and raise nothing.
TEST_F(SystemNodesTest, HiddenLiveLinesForgetTheLiveUnitAndSayNothingOffline)
{
    std::unique_ptr<cKorvoSystemNode> rack;
    {
        cMessagesPollLocker lock;
        rack = std::make_unique<cKorvoSystemNode>(UNIT_TYPE_RAKO_C, nullptr);
    }
    rack->SetEditorOffline(false);
    Deliver(*rack, cNonLinxSystemNode::P_SYNC, 1);
    for (UWORD parameter : {cNonLinxSystemNode::P_LINK_A, cNonLinxSystemNode::P_LINK_B,
                            cNonLinxSystemNode::P_POWER_A, cNonLinxSystemNode::P_POWER_B})
        Deliver(*rack, parameter, 1);
    Deliver(*rack, cNonLinxSystemNode::P_POWER_B, 0);
    EXPECT_EQ(NodeMessages(rack.get()), QStringList{QStringLiteral("Power 2 offline")});

    rack->SetEditorOffline(true);
    ExpectLiveLinesUnknown(*rack);
    EXPECT_TRUE(rack->messages()->isEmpty());
    const cStatus::eDeviceStatus offlineStatus = rack->displayStatus();
    EXPECT_LT(offlineStatus, cStatus::DEVICE_WARNING);

    // The idle hardware's reports, and a good one then a bad one, reach only hidden lines.
    for (UWORD parameter : {cNonLinxSystemNode::P_LINK_A, cNonLinxSystemNode::P_LINK_B,
                            cNonLinxSystemNode::P_POWER_A, cNonLinxSystemNode::P_POWER_B}) {
        Deliver(*rack, parameter, 0);
        Deliver(*rack, parameter, 1);
        Deliver(*rack, parameter, 0);
    }
    EXPECT_TRUE(rack->messages()->isEmpty()) << NodeMessages(rack.get()).join(", ").toStdString();
    EXPECT_EQ(rack->displayStatus(), offlineStatus);
    EXPECT_EQ(NodeLines(rack.get()), QStringList{QStringLiteral("Audio Sync Lock")});

    // The next connection starts from unknown sides, with no message of the last one.
    rack->SetEditorOffline(false);
    ExpectLiveLinesUnknown(*rack);
    EXPECT_TRUE(rack->messages()->isEmpty());

    cMessagesPollLocker lock;
    rack.reset();
}

TEST_F(SystemNodesTest, AnIOPortShowsItsCardAndALumvelConverterHidesItsLink)
{
    std::unique_ptr<cUIOptionCardManager> cardManager;
    std::unique_ptr<cIOPortSubsystemNode> ports;
    {
        cMessagesPollLocker lock;
        cardManager = std::make_unique<cUIOptionCardManager>();
    }
    cUIOptionCardManager* cards = cardManager.get();
    // The suite's holder gets its own back at the end.
    cUIOptionCardManager* const holdersCards = cUIManagerHolder::Instance()->GetUIOptionCardManager();
    cUIManagerHolder::Instance()->SetUIOptionCardManager(cards);
    {
        cMessagesPollLocker lock;
        ports = std::make_unique<cIOPortSubsystemNode>(0, 3, QList<cTouchScreenQSnakeStatusManager*>{mManager.get()},
                                                       nullptr);
    }
    auto* port = static_cast<cIOPortSystemNode*>(ports->children()->at(0));
    EXPECT_EQ(port->name(), QLatin1String("I/O Port 1"));
    EXPECT_FALSE(port->visible()) << "an empty port is hidden";
    EXPECT_FALSE(ports->visible());

    UBYTE lumvel = 0;
    while (lumvel < 255 && cUIOptionCardManager::GetOptionCardTypeFromID(lumvel) != OPTION_CARD_LUMVEL)
        ++lumvel;
    ASSERT_LT(lumvel, 255);
    {
        cMessagesPollLocker lock;
        cards->OptionCardIDReceived(0, lumvel);
    }
    ASSERT_EQ(cards->GetOptionCardType(0), OPTION_CARD_LUMVEL);
    port->UpdateIOPortType(0);
    EXPECT_TRUE(port->visible());
    EXPECT_TRUE(ports->visible());
    EXPECT_EQ(port->subtitle(), cOptionCard::GetOptionCardName(OPTION_CARD_LUMVEL));
    EXPECT_EQ(port->children()->size(), 4) << "four expander pairs behind a link card";
    EXPECT_TRUE(port->statuses()->contains(port->GetLinkStatus()));

    Deliver(*port, cNonLinxSystemNode::P_MODE, cIOPortSystemNode::LUMVEL_MODE_CONVERT);
    EXPECT_EQ(port->description(), QLatin1String("Lumvel convert"));
    EXPECT_FALSE(port->statuses()->contains(port->GetLinkStatus()));
    Deliver(*port, cNonLinxSystemNode::P_MODE, cIOPortSystemNode::LUMVEL_MODE_LUMVEL);
    EXPECT_TRUE(port->description().isEmpty());
    EXPECT_EQ(port->GetLinkStatus()->name(), QLatin1String("Lumvel"));
    Deliver(*port, cNonLinxSystemNode::P_MODE, 9);
    EXPECT_EQ(port->GetLinkStatus()->name(), QLatin1String("Lumvel")) << "an unknown mode changes nothing";

    cMessagesPollLocker lock;
    ports.reset();
    cUIManagerHolder::Instance()->SetUIOptionCardManager(holdersCards);
    cardManager.reset();
}

} // namespace
