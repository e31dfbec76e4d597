#include "TouchScreen/Forms/IO/VirtualSoundCheckBackend.h"
#include "TouchScreen/Forms/IO/VirtualSoundCheckRangeNetObject.h"

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyList.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIOptionCardManager.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/UI/OfflineSystemTest.h"

#include <QSignalSpy>

#include <map>
#include <memory>
#include <utility>

namespace {

constexpr UBYTE kSixtyFourChannelCard = 4; // MADI
constexpr UBYTE kAESCardWithoutInputs = 28;

// The virtual soundcheck's back end and range object on the suite's offline system, where the
// range object and the option card manager are made in their rows of the holder's start, as the
// program installs them. Every case gets back the channel mapper's virtual soundcheck settings
// (kept before it starts), the range object's own values, the option cards it fits and the link
// topology it sets.
class VirtualSoundCheckTest : public cOfflineSuiteTest
{
protected:
    static constexpr const char* kChannelMapper = "Channel Mapper";

    static void SetUpTestSuite()
    {
        cVirtualSoundCheckRangeNetObject::InstallInUIManagerHolder();
        cUIManagerHolder::SetOptionCardManagerMaker([] { return std::make_shared<cUIOptionCardManager>(); });
        cOfflineSuiteTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        cOfflineSuiteTest::TearDownTestSuite();
        cUIManagerHolder::SetRowMaker(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE, nullptr);
        cUIManagerHolder::SetOptionCardManagerMaker(nullptr);
    }

    VirtualSoundCheckTest()
        : mRecord(new cControlData::cControlDataInternal(nullptr, QFlags<cControlData::ControlFlags>(),
                                                         TOUCH_SCREEN_UNIFIED, nullptr))
        , mRangeBefore{Range()->start(), Range()->end()}
        , mTopologyBefore(Holder().GetSocketProxyManager()->GetTopologyDriver().GetIntegerValue())
    {
        for (UWORD parameter :
             {cVirtualSoundCheckBackend::kModeParameter, cVirtualSoundCheckBackend::kPortParameter,
              cVirtualSoundCheckBackend::kRangeStartParameter, cVirtualSoundCheckBackend::kRangeEndParameter})
            KeepRackParameter(kChannelMapper, parameter);
    }
    ~VirtualSoundCheckTest() override
    {
        mBackend.reset();
        cControlData(mRecord).DestroyControlData();
        Settle();
        if (Holder().GetSocketProxyManager()->GetTopologyDriver().GetIntegerValue() != mTopologyBefore)
            SetTopology(mTopologyBefore);
        for (const auto& [port, card] : mCardsBefore)
            Holder().GetUIOptionCardManager()->OptionCardIDReceived(port, card);
        GiveBackRackParameters();
        // A value posted to the range object itself, which the rack's own values do not put back.
        const std::pair<int, int> range{Range()->start(), Range()->end()};
        if (range != mRangeBefore) {
            PostToObject(Rack().System(), *Range(), cVirtualSoundCheckRangeNetObject::kStartParameter,
                         {UBYTE(mRangeBefore.first >> 8), UBYTE(mRangeBefore.first)});
            PostToObject(Rack().System(), *Range(), cVirtualSoundCheckRangeNetObject::kEndParameter,
                         {UBYTE(mRangeBefore.second >> 8), UBYTE(mRangeBefore.second)});
            Settle();
        }
        EXPECT_EQ(std::make_pair(Range()->start(), Range()->end()), mRangeBefore) << "the range object's values are back";
    }

    static cRKBoxTestRack& Rack() { return System().Rack(); }
    static cVirtualSoundCheckRangeNetObject* Range()
    {
        return qobject_cast<cVirtualSoundCheckRangeNetObject*>(
            Holder().GetRowObject(cUIManagerHolder::START_UP_ROW_VIRTUAL_SOUND_CHECK_RANGE));
    }
    void MakeBackend()
    {
        mBackend = std::make_unique<cVirtualSoundCheckBackend>(cControlData(mRecord));
        Settle();
    }
    // What the rack's channel mapper is told, as the page's drivers would tell it.
    void SetOnRack(UWORD parameter, std::vector<UBYTE> payload)
    {
        PostToObject(Rack().System(), *RackObject(kChannelMapper), parameter, payload);
        Settle();
    }
    void SetRackRange(int start, int end)
    {
        SetOnRack(cVirtualSoundCheckBackend::kRangeEndParameter, {0, UBYTE(end)});
        SetOnRack(cVirtualSoundCheckBackend::kRangeStartParameter, {0, UBYTE(start)});
        SetOnRack(cVirtualSoundCheckBackend::kRangeEndParameter, {0, UBYTE(end)});
    }
    // A card reported in a port, as the rack reports it; the port's card before the case's first
    // report is reported again when the case ends.
    void FitCard(UBYTE port, UBYTE cardID)
    {
        cUIOptionCardManager* cards = Holder().GetUIOptionCardManager();
        mCardsBefore.emplace(port, cards->GetOptionCardID(port));
        cards->OptionCardIDReceived(port, cardID);
        Settle();
    }
    static void SetTopology(UBYTE connection)
    {
        Holder().GetSocketProxyManager()->GetTopologyDriver().WriteSwitch(connection);
        Settle();
    }
    static cSocketProxy* Proxy(cSocket::eDirection direction, cSocket::eSocketLocation location, int index)
    {
        return Holder().GetSocketProxyManager()->GetSockets(direction, location)->At(index);
    }
    static cSocketProxyList& VirtualInputs()
    {
        return *Holder().GetSocketProxyManager()->GetInputSockets(cSocket::LOC_VIRTUAL_SOUND_CHECK);
    }
    static int ExistingVirtualInputs(int* first)
    {
        int count = 0;
        *first = -1;
        for (const auto& proxy : VirtualInputs()) {
            if (!proxy->Exists())
                continue;
            if (*first < 0)
                *first = proxy->SocketIndex();
            ++count;
        }
        return count;
    }
    void SelectPort(int port)
    {
        mBackend->portSelectBackend()->setValue(UBYTE(port));
        Settle();
    }

    cControlData::cControlDataInternal* mRecord;
    std::unique_ptr<cVirtualSoundCheckBackend> mBackend;

private:
    const std::pair<int, int> mRangeBefore;
    const UBYTE mTopologyBefore;
    std::map<UBYTE, UBYTE> mCardsBefore;
};

TEST_F(VirtualSoundCheckTest, TheRangeObjectFollowsTheRacksChannelMapper)
{
    cVirtualSoundCheckRangeNetObject* range = Range();
    ASSERT_NE(range, nullptr);
    EXPECT_STREQ(range->GetName(), "Revavir AzaviVezuz Range");
    EXPECT_TRUE(range->inRange(0));
    EXPECT_TRUE(range->inRange(127));

    QSignalSpy changed(range, &cVirtualSoundCheckRangeNetObject::rangeChanged);
    SetRackRange(1, 16);
    EXPECT_EQ(range->start(), 1);
    EXPECT_EQ(range->end(), 16);
    EXPECT_TRUE(range->inRange(15));
    EXPECT_FALSE(range->inRange(16));
    EXPECT_GE(changed.count(), 1);

    SetRackRange(17, 32);
    EXPECT_FALSE(range->inRange(15));
    EXPECT_TRUE(range->inRange(16));
    EXPECT_TRUE(range->inRange(31));
    EXPECT_FALSE(range->inRange(32));
    EXPECT_FALSE(range->inRange(-1));
}

// The virtual soundcheck sockets ask the range object through their context.
TEST_F(VirtualSoundCheckTest, AVirtualSoundCheckSocketIsActiveInsideTheRange)
{
    cSocket* fourth = VirtualInputs().At(3)->GetOwnSocket();
    cSocket* fifth = VirtualInputs().At(4)->GetOwnSocket();
    ASSERT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth->virtualInputActive()) << "every socket is in range until the rack tells";
    QSignalSpy told(fourth, &cSocket::virtualInputActiveChanged);
    SetRackRange(5, 16);
    EXPECT_GE(told.count(), 1);
    EXPECT_FALSE(fourth->virtualInputActive());
    EXPECT_TRUE(fifth->virtualInputActive());
    EXPECT_FALSE(Proxy(cSocket::Input, cSocket::LOC_KORVO_LOCAL, 4)->GetOwnSocket()->virtualInputActive())
        << "only virtual soundcheck sockets";
}

// An input switched to its virtual input plays it only while the socket feeding it lies in the
// range, and hears when the range moves.
TEST_F(VirtualSoundCheckTest, AnInputsVirtualInputIsActiveOnlyInsideTheRange)
{
    cChannel* input = Channel(CST_INPUT, 0);
    ASSERT_NE(input, nullptr);
    cSocket* fourth = VirtualInputs().At(3)->GetOwnSocket();
    ASSERT_NE(fourth, nullptr);
    cAudioSendPoint* before = input->GetVirtualInputSource();
    const bool wasOn = input->virtualInputActive();
    input->SetVirtualInputSource(fourth->GetSendPoint(), nullptr);
    input->setVirtualInputActive(true);
    Settle();
    EXPECT_TRUE(input->virtualInputActive());

    QSignalSpy told(input, &cChannel::virtualInputActiveChanged);
    SetRackRange(5, 16);
    EXPECT_GE(told.count(), 1);
    EXPECT_FALSE(input->virtualInputActive()) << "socket 4 is outside 5 to 16";
    SetRackRange(1, 16);
    EXPECT_TRUE(input->virtualInputActive());

    input->setVirtualInputActive(wasOn);
    input->SetVirtualInputSource(before, nullptr);
    Settle();
}

TEST_F(VirtualSoundCheckTest, TheRangeObjectTellsAChangeOnceButPassesEveryValueOn)
{
    cVirtualSoundCheckRangeNetObject* range = Range();
    ASSERT_NE(range, nullptr);
    cRecordingNetObject linked("Range Listener", 2);
    CreateAssignmentsUtility(range->GetName(), cVirtualSoundCheckRangeNetObject::kStartParameter, linked.GetName(),
                             PARAMETER_BASE, false, 0, 0);
    Settle();
    linked.ClearReceived();
    QSignalSpy start(range, &cVirtualSoundCheckRangeNetObject::startChanged);
    QSignalSpy changed(range, &cVirtualSoundCheckRangeNetObject::rangeChanged);
    for (int i = 0; i < 2; ++i)
        PostToObject(Rack().System(), *range, cVirtualSoundCheckRangeNetObject::kStartParameter, {0, 5});
    ASSERT_EQ(start.count(), 1);
    EXPECT_EQ(start.at(0).at(0).toInt(), 5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(range->start(), 5);
    EXPECT_FALSE(range->inRange(3));
    EXPECT_TRUE(range->inRange(4));
    EXPECT_EQ(linked.ReceivedWithMethod(PARAMETER_BASE).size(), 2u);

    // A value too short to read changes nothing.
    PostToObject(Rack().System(), *range, cVirtualSoundCheckRangeNetObject::kEndParameter, {7});
    EXPECT_EQ(range->end(), 128);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(VirtualSoundCheckTest, ThePagesDriversEditTheRacksSettings)
{
    SetOnRack(cVirtualSoundCheckBackend::kModeParameter, {1});
    SetOnRack(cVirtualSoundCheckBackend::kPortParameter, {2});
    SetRackRange(3, 40);
    MakeBackend();
    EXPECT_EQ(mBackend->modeDriver()->GetIntegerValue(), 1);
    EXPECT_EQ(mBackend->portSelectBackend()->value(), 2);
    EXPECT_EQ(mBackend->startSocketBackend()->NetworkValue(), 3);
    EXPECT_EQ(mBackend->endSocketBackend()->NetworkValue(), 40);
    EXPECT_STREQ(mBackend->modeDriver()->GetObjectName(), "Un Revavir AzaviVezuz Mode Switch");
    EXPECT_EQ(mBackend->portSelectBackend()->currentDescription(), "Korvo I/O Port 3");

    mBackend->modeDriver()->SetValue(cVirtualSoundCheckBackend::VirtualSoundCheckOn);
    mBackend->portSelectBackend()->setValue(4);
    mBackend->startSocketBackend()->SetNetworkValue(9);
    mBackend->endSocketBackend()->SetNetworkValue(20);
    for (int i = 0; i < 3; ++i)
        Settle();
    EXPECT_EQ(RackParameter("Channel Mapper", cVirtualSoundCheckBackend::kModeParameter), std::vector<UBYTE>{2});
    EXPECT_EQ(RackParameter("Channel Mapper", cVirtualSoundCheckBackend::kPortParameter), std::vector<UBYTE>{4});
    EXPECT_EQ(RackParameter("Channel Mapper", cVirtualSoundCheckBackend::kRangeStartParameter),
              (std::vector<UBYTE>{0, 9}));
    EXPECT_EQ(RackParameter("Channel Mapper", cVirtualSoundCheckBackend::kRangeEndParameter),
              (std::vector<UBYTE>{0, 20}));
}

TEST_F(VirtualSoundCheckTest, SizesTheVirtualSocketsToTheCardAndTheRange)
{
    FitCard(0, kSixtyFourChannelCard);
    SetOnRack(cVirtualSoundCheckBackend::kPortParameter, {0});
    SetRackRange(1, 16);
    MakeBackend();
    int first = 0;
    EXPECT_EQ(ExistingVirtualInputs(&first), 16);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(mBackend->currentPortValid());
    EXPECT_TRUE(Range()->inRange(15));
    EXPECT_FALSE(Range()->inRange(16));
    EXPECT_EQ(mBackend->socketUnavailableReason(3), "");

    SetRackRange(17, 32);
    EXPECT_EQ(ExistingVirtualInputs(&first), 16);
    EXPECT_EQ(first, 16);
    EXPECT_EQ(mBackend->socketUnavailableReason(3), "it is outside the range selected for Revavir AzaviVezuz.");

    SetRackRange(1, 128);
    EXPECT_EQ(ExistingVirtualInputs(&first), 64);
    EXPECT_EQ(mBackend->socketUnavailableReason(100),
              "the card fitted in the I/O Port selected for Revavir AzaviVezuz does not support this many channels.");

    // A range that starts past the card's last channel leaves no socket, rather than a count below
    // zero.
    SetRackRange(100, 128);
    EXPECT_EQ(ExistingVirtualInputs(&first), 0);
}

TEST_F(VirtualSoundCheckTest, APortWithoutAUsableCardServesNothing)
{
    FitCard(0, kSixtyFourChannelCard);
    FitCard(1, kAESCardWithoutInputs);
    SetOnRack(cVirtualSoundCheckBackend::kPortParameter, {0});
    SetRackRange(1, 16);
    MakeBackend();
    ASSERT_TRUE(mBackend->currentPortValid());
    QSignalSpy valid(mBackend.get(), &cVirtualSoundCheckBackend::currentPortValidChanged);

    SelectPort(1);
    int first = 0;
    EXPECT_EQ(ExistingVirtualInputs(&first), 0);
    EXPECT_FALSE(mBackend->currentPortValid());
    ASSERT_EQ(valid.count(), 1);
    EXPECT_EQ(mBackend->socketUnavailableReason(0),
              "the card fitted in the I/O Port selected for Revavir AzaviVezuz does not support this many channels.");

    SelectPort(2);
    EXPECT_EQ(mBackend->socketUnavailableReason(0),
              "there is no card fitted in the I/O Port selected for Revavir AzaviVezuz.");
    EXPECT_FALSE(mBackend->currentPortValid());
}

TEST_F(VirtualSoundCheckTest, APortCarryingTheLinkIsInvalidButStillSized)
{
    FitCard(1, kSixtyFourChannelCard);
    SetOnRack(cVirtualSoundCheckBackend::kPortParameter, {1});
    SetRackRange(1, 16);
    MakeBackend();
    ASSERT_TRUE(mBackend->currentPortValid());

    SetTopology(VELOX_CONNECTION_KORVO_IO_PORT_B);
    ASSERT_EQ(Holder().GetSocketProxyManager()->GetVeloxConnection(), VELOX_CONNECTION_KORVO_IO_PORT_B);
    EXPECT_FALSE(mBackend->currentPortValid());
    EXPECT_FALSE(mBackend->IsValidPort());
    int first = 0;
    EXPECT_EQ(ExistingVirtualInputs(&first), 16);
}

TEST_F(VirtualSoundCheckTest, RecordingMarksThePortsOutputsInTheRange)
{
    FitCard(0, kSixtyFourChannelCard);
    SetOnRack(cVirtualSoundCheckBackend::kPortParameter, {0});
    SetRackRange(3, 6);
    MakeBackend();
    const cSocketProxyList& outputs = *Holder().GetSocketProxyManager()->GetOutputSockets(cSocket::LOC_KORVO_IO_PORT_A);
    auto recording = [&] {
        std::vector<int> marked;
        for (const auto& proxy : outputs)
            if (proxy->virtualRecordSendActive())
                marked.push_back(proxy->SocketIndex());
        return marked;
    };
    mBackend->modeDriver()->SetValue(cVirtualSoundCheckBackend::VirtualSoundCheckRecord);
    EXPECT_EQ(recording(), (std::vector<int>{2, 3, 4, 5}));
    mBackend->modeDriver()->SetValue(cVirtualSoundCheckBackend::VirtualSoundCheckOn);
    EXPECT_EQ(recording(), std::vector<int>{});
    EXPECT_EQ(mBackend->willOverrideActive(cVirtualSoundCheckBackend::VirtualSoundCheckOff), "");
}

} // namespace
