#include "IPController/Common/IPCtlrContinuousControllerSetting.h"
#include "IPController/SoftSettings/ChannelSoftSettings.h"
#include "IPController/SoftSettings/ControlSoftSettings.h"
#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/RegistryRouter.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrStatusManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "tests/QRVCommon/TouchScreen/UIManagers/RackConfigurationFixture.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// A controller's manager as far as the mirror sees it: parameters that record what reaches them
// and answer a new link with nothing.
class cRemoteManagerStandIn : public cNetObject
{
public:
    explicit cRemoteManagerStandIn(const char* name)
        : cNetObject(name, 0x200, false, false)
    {
    }
    ~cRemoteManagerStandIn() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (IsOwnParameter(message.mMethod)) {
            std::lock_guard<std::mutex> lock(mMutex);
            mReceived.push_back(message);
            return;
        }
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD, UWORD, UWORD, UWORD) override {}

    // Reports a change of one of its parameters to its links, as the real manager does.
    void Report(UWORD method, const cKVNetMessage& payload)
    {
        cKVNetMessage message(payload);
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mSource = GetHandle();
        message.mMethod = method;
        InformOtherObjects(message);
    }
    std::vector<cKVNetMessage> Received()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mReceived;
    }

private:
    std::mutex mMutex;
    std::vector<cKVNetMessage> mReceived;
};

class cIPCtlrUIManagerTest : public cRackConfigurationFixture
{
protected:
    void SetUp() override
    {
        cRackConfigurationFixture::SetUp();
        mManager = std::make_unique<cIPCtlrUIManager>("IPCtlr UI StageBox Manager", true);
        QObject::connect(mManager.get(), &cIPCtlrUIManager::SelectedUnitChanged, [this] { Record("selected"); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::UILayerChanged,
                         [this](UBYTE layer) { Record("layer " + std::to_string(layer)); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::SwitchSettingChanged,
                         [this](UBYTE layer, UWORD key) { Record("switch " + Pair(layer, key)); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::LEDSettingChanged,
                         [this](UBYTE layer, UWORD key) { Record("led " + Pair(layer, key)); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::CCSettingChanged,
                         [this](UBYTE layer, UWORD cc) { Record("cc " + Pair(layer, cc)); });
        QObject::connect(mManager.get(), &cIPCtlrUIManager::NumberOfLayersUpdated,
                         [this](UBYTE layers) { Record("layers " + std::to_string(layers)); });
        mSystem.DeliverAll();
        // A fresh mirror takes the first Remta on its first idle tick.
        mRemta = &Remote("StageBox Remta Manager 01");
        Tick(1);
    }
    void TearDown() override
    {
        mManager.reset();
        mRemotes.clear();
        mSystem.DeliverAll();
        cRackConfigurationFixture::TearDown();
    }

    static std::string Pair(int a, int b) { return std::to_string(a) + "/" + std::to_string(b); }
    void Record(const std::string& event)
    {
        std::lock_guard<std::mutex> lock(mEventMutex);
        mEvents.push_back(event);
    }
    std::vector<std::string> TakeEvents()
    {
        std::lock_guard<std::mutex> lock(mEventMutex);
        std::vector<std::string> events;
        events.swap(mEvents);
        return events;
    }
    int Count(const std::vector<std::string>& events, const std::string& event)
    {
        return int(std::count(events.begin(), events.end(), event));
    }

    cRemoteManagerStandIn& Remote(const char* name)
    {
        mRemotes.push_back(std::make_unique<cRemoteManagerStandIn>(name));
        mSystem.DeliverAll();
        return *mRemotes.back();
    }
    // Selects a controller and ticks until its layers are built and linked.
    void Select(eIPControllerManagerType type, UWORD slot)
    {
        mManager->SelectedSlotChanged(type, slot);
        mSystem.Tick(1 + cIPCtlrUIManager::kReconfigureTicks);
        mSystem.DeliverAll();
    }
    void Tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            mSystem.Tick();
            mSystem.DeliverAll();
        }
    }

    std::unique_ptr<cIPCtlrUIManager> mManager;
    std::vector<std::unique_ptr<cRemoteManagerStandIn>> mRemotes;
    cRemoteManagerStandIn* mRemta = nullptr;
    std::mutex mEventMutex;
    std::vector<std::string> mEvents;
};

TEST_F(cIPCtlrUIManagerTest, FollowsTheSelectionWithItsLinks)
{
    cRemoteManagerStandIn& remta = *mRemta;
    cRemoteManagerStandIn& remvo = Remote("StageBox Remvo Manager 03");
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"selected", "layer 0"}));
    EXPECT_TRUE(mManager->IsLinked());
    // Both ways: the remote's first and last key setting, the CCs and the two single parameters.
    EXPECT_EQ(remta.GetNumberOfInformListItems(0x1031), 1);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1002), 1);
    EXPECT_EQ(remta.GetNumberOfInformListItems(0x1031 + 6 * 19 - 1), 1);
    EXPECT_EQ(remta.GetNumberOfInformListItems(0x1145 + 6 * 12 - 1), 1);
    EXPECT_EQ(remta.GetNumberOfInformListItems(0x1008), 1);
    EXPECT_EQ(mManager->GetNumberOfInformListItems(0x1001), 1);

    mManager->SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
    Tick(3);
    EXPECT_TRUE(TakeEvents().empty());

    mManager->SelectedSlotChanged(IP_CONTROLLER_REMVO, 2);
    Tick(1);
    EXPECT_EQ(remta.GetNumberOfInformListItems(0x1031), 0);
    EXPECT_EQ(mManager->GetManagerType(), IP_CONTROLLER_REMVO);
    Tick(9);
    EXPECT_EQ(remvo.GetNumberOfInformListItems(0x1039), 0);
    Tick(1);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"selected", "layer 0"}));
    EXPECT_EQ(remvo.GetNumberOfInformListItems(0x1039), 1);
    EXPECT_EQ(remvo.GetNumberOfInformListItems(0x1165 + 6 * 8 - 1), 1);
}

TEST_F(cIPCtlrUIManagerTest, AnEditIsStoredSentToTheControllerAndAnnouncedTwice)
{
    cRemoteManagerStandIn& remta = *mRemta;
    TakeEvents();

    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Key(CST_INPUT, 2));
    mManager->SetSoftSwitchSetting(1, 4, &mute);
    EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(1, 4), SF_MUTE);
    mSystem.DeliverAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"switch 1/4", "switch 1/4"}));
    const std::vector<cKVNetMessage> received = remta.Received();
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].mMethod, 0x1031 + 19 + 4);
    EXPECT_EQ(received[0].GetDataBufferUBYTE(0), SF_MUTE);

    // The same setting again sends nothing but is still announced once; an equal CC is silent.
    mManager->SetSoftSwitchSetting(1, 4, &mute);
    const cIPCtlrContinuousControllerSetting empty;
    mManager->SetContinuousControllerSetting(0, 3, &empty);
    mSystem.DeliverAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"switch 1/4"}));
    EXPECT_EQ(remta.Received().size(), 1U);

    // A setting the controller reports is stored and announced.
    cKVNetMessage report;
    cLevelSoftSetting(SF_LEVEL_UP, RGB_LED_GREEN, Key(CST_INPUT, 0), 0, 0x8A00).SetLengthAndPackMessage(report);
    remta.Report(0x10A3 + 2 * 19 + 7, report);
    mSystem.DeliverAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"led 2/7"}));
    const std::unique_ptr<cSoftSetting> led = mManager->GetSoftLEDSettingCopy(2, 7);
    EXPECT_EQ(led->GetFunction(), SF_LEVEL_UP);

    // Indexes past the model's are traced and change nothing.
    mManager->SetSoftSwitchSetting(0, 19, &mute);
    EXPECT_TRUE(mSystem.Log().HasError("Soft switch index 19 greater than total number of soft switches 19"));
    mManager->SetContinuousControllerSetting(0, 12, &empty);
    EXPECT_TRUE(mSystem.Log().HasError("ContinuousCtlr index 12 greater than total number of ContinuousCtlrs 12"));
    mSystem.DeliverAll();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(remta.Received().size(), 1U);
}

TEST_F(cIPCtlrUIManagerTest, EachModelsParametersMapOntoItsKeysAndControllers)
{
    cRemoteManagerStandIn& remko = Remote("StageBox Remko Manager 01");
    cRemoteManagerStandIn& remgo = Remote("StageBox IP GPIO Manager 01");
    Select(IP_CONTROLLER_REMKO, 0);
    TakeEvents();
    cKVNetMessage cc;
    cIPCtlrContinuousControllerSetting(CCF_PAN, Key(CST_INPUT, 1), sChannelStripKey{}, 0, 74, false, 0, false)
        .SetLengthAndPackMessage(cc);
    remko.Report(0x1013, cc);
    remko.Report(0x1014, cc);
    mSystem.DeliverAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"cc 0/0", "cc 0/1"}));
    EXPECT_EQ(mManager->GetSoftContinuousControllerSettingCopy(0, 1)->GetFunction(), CCF_PAN);

    Select(IP_CONTROLLER_GPIO_UNIT, 0);
    TakeEvents();
    cKVNetMessage key;
    cChannelBasedSoftSetting(SF_MUTE, RGB_LED_RED, Key(CST_INPUT, 0)).SetLengthAndPackMessage(key);
    cKVNetMessage message(key);
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mManager->GetHandle();
    message.mSource = remgo.GetHandle();
    for (UWORD method : {0x1002, 0x1009, 0x100A, 0x1011, 0x1012}) {
        message.mMethod = method;
        SyscallSendMessage(message);
    }
    mSystem.DeliverAll();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"switch 0/0", "switch 0/7", "led 0/0", "led 0/7"}));
    EXPECT_EQ(mManager->GetSoftContinuousControllerSettingCopy(0, 0), nullptr);
}

TEST_F(cIPCtlrUIManagerTest, TheNumberOfLayersGivesTheLayerKeysTheirLayers)
{
    cRemoteManagerStandIn& remvo = Remote("StageBox Remvo Manager 01");
    Select(IP_CONTROLLER_REMVO, 0);
    // A layer key holding another function keeps it; a stray layer key is cleared.
    const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Key(CST_INPUT, 0));
    mManager->SetSoftSwitchSetting(0, 20, &mute);
    const cIPCtlrLayerSoftSetting stray(RGB_LED_GREEN, 4);
    mManager->SetSoftSwitchSetting(5, 21, &stray);
    // A key already selecting its layer is cleared and given its layer again, so the unit hears both.
    const cIPCtlrLayerSoftSetting already(RGB_LED_GREEN, 1);
    mManager->SetSoftSwitchSetting(0, 17, &already);
    mSystem.DeliverAll();
    const size_t before = remvo.Received().size();
    mManager->SetNumberOfLayers(3);
    mSystem.DeliverAll();
    std::vector<UBYTE> key17;
    const std::vector<cKVNetMessage> received = remvo.Received();
    for (size_t i = before; i < received.size(); ++i)
        if (received[i].mMethod == 0x1039 + 17)
            key17.push_back(received[i].GetDataBufferUBYTE(0));
    EXPECT_EQ(key17, (std::vector<UBYTE>{UBYTE(SF_UNUSED), UBYTE(SF_LAYER_CHANGE)}));
    for (UBYTE layer = 0; layer < 6; ++layer) {
        for (UWORD d = 0; d < 6; ++d) {
            SCOPED_TRACE(Pair(layer, d));
            const std::unique_ptr<cSoftSetting> key = mManager->GetSoftSwitchSettingCopy(layer, UWORD(16 + d));
            const std::unique_ptr<cSoftSetting> led = mManager->GetSoftLEDSettingCopy(layer, UWORD(16 + d));
            if (layer < 3 && d < 3) {
                ASSERT_EQ(key->GetFunction(), SF_LAYER_CHANGE);
                EXPECT_EQ(static_cast<const cIPCtlrLayerSoftSetting&>(*key).GetLayer(), d);
                EXPECT_EQ(led->GetColour(), RGB_LED_GREEN);
            } else {
                EXPECT_EQ(key->GetFunction(), layer == 0 && d == 4 ? SF_MUTE : SF_UNUSED);
            }
        }
    }
    mManager->SetNumberOfLayers(1);
    mSystem.DeliverAll();
    for (UBYTE layer = 0; layer < 3; ++layer)
        for (UWORD d = 0; d < 3; ++d)
            EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(layer, UWORD(16 + d)), SF_UNUSED);
    EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(0, 20), SF_MUTE);
}

TEST_F(cIPCtlrUIManagerTest, AStripTakesTheDefaultsOfADroppedChannel)
{
    mManager->ChannelStripAssigned(0, 2, Key(CST_INPUT, 5), sChannelStripKey{});
    mSystem.DeliverAll();
    const auto level = mManager->GetSoftContinuousControllerSettingCopy(0, 2);
    EXPECT_EQ(level->GetFunction(), CCF_INPUT_LEVEL);
    EXPECT_EQ(level->GetMinimum(), 0x4500);
    EXPECT_EQ(level->GetMaximum(), 0x8A00);
    EXPECT_TRUE(level->GetUseAudioTaper());
    const auto pan = mManager->GetSoftContinuousControllerSettingCopy(0, 8);
    EXPECT_EQ(pan->GetFunction(), CCF_PAN);
    EXPECT_EQ(pan->GetMinimum(), 0);
    EXPECT_EQ(pan->GetMaximum(), 74);
    EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(0, 2), SF_MUTE);
    EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(0, 8), SF_PAFL);
    EXPECT_EQ(mManager->GetSoftLEDSettingCopy(0, 8)->GetColour(), RGB_LED_YELLOW);

    mManager->SetDefaultCCShiftFunction(IPCTLR_CC_SHIFT_UNUSED);
    mManager->ChannelStripAssigned(0, 3, Key(CST_INPUT, 6), sChannelStripKey{});
    mSystem.DeliverAll();
    EXPECT_EQ(*mManager->GetSoftContinuousControllerSettingCopy(0, 9), cIPCtlrContinuousControllerSetting());

    mManager->ChannelStripAssigned(6, 0, Key(CST_INPUT, 6), sChannelStripKey{});
    EXPECT_TRUE(mSystem.Log().HasError("LayerIndex: 6 >= mMaxNumOfLayers: 6,  mNumberOfLayers: 1"));
}

TEST_F(cIPCtlrUIManagerTest, SwappingStripsExchangesTheirControllersAndBothKeys)
{
    Remote("StageBox Remvo Manager 01");
    Select(IP_CONTROLLER_REMVO, 0);
    mManager->ChannelStripAssigned(1, 0, Key(CST_INPUT, 0), sChannelStripKey{});
    mManager->ChannelStripAssigned(1, 5, Key(CST_DCA, 2), sChannelStripKey{});
    mSystem.DeliverAll();
    mManager->ChannelStripsSwapped(1, 0, 5);
    mSystem.DeliverAll();
    EXPECT_EQ(mManager->GetSoftContinuousControllerSettingCopy(1, 0)->GetFunction(), CCF_DCA_LEVEL);
    EXPECT_EQ(mManager->GetSoftContinuousControllerSettingCopy(1, 5)->GetFunction(), CCF_INPUT_LEVEL);
    const auto upper = mManager->GetSoftSwitchSettingCopy(1, 5);
    EXPECT_EQ(static_cast<const cChannelBasedSoftSetting&>(*upper).GetChannelStripKey(), Key(CST_INPUT, 0));
    const auto lower = mManager->GetSoftLEDSettingCopy(1, 8);
    EXPECT_EQ(static_cast<const cChannelBasedSoftSetting&>(*lower).GetChannelStripKey(), Key(CST_DCA, 2));
}

TEST_F(cIPCtlrUIManagerTest, MalformedMessagesAreRefusedAndChangeNothing)
{
    TakeEvents();
    cKVNetMessage message;
    message.mConnectionId = LOCAL_CONNECTION_ID;
    message.mDestination = mManager->GetHandle();
    message.mSource = INVALID_HANDLE;
    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> cases = {
        {0x1001, {3}},            // half a mix key
        {0x1000, {}},             // no number of layers
        {0x1000, {9}},            // more layers than the model has
        {0x1002, {SF_MUTE, 1}},   // a cut key setting
        {0x10E6, {1, 4, 1}},      // a cut controller setting
    };
    for (const auto& c : cases) {
        message.SetLength(UWORD(c.second.size()));
        message.mMethod = c.first;
        for (size_t i = 0; i < c.second.size(); ++i)
            message.SetDataBufferUBYTE(c.second[i], int(i));
        SyscallSendMessage(message);
    }
    mSystem.DeliverAll();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(mManager->GetMixChannelKey(), sChannelStripKey{});
    EXPECT_EQ(mManager->GetNumberOfLayers(), 1);
    EXPECT_EQ(mManager->GetSoftSwitchSettingFunction(0, 0), SF_UNUSED);
}

// The forms edit on their thread while the controller's reports and the ticks arrive on the
// syscall thread: the mirror stays whole.
TEST_F(cIPCtlrUIManagerTest, FormsAndTheSyscallThreadShareTheMirror)
{
    cRemoteManagerStandIn& remta = *mRemta;
    mSystem.StartSyscallThread();
    mSystem.StartActionTicks();
    std::atomic<bool> done{false};
    std::thread reports([&] {
        cKVNetMessage report;
        cChannelBasedSoftSetting(SF_SEL, RGB_LED_GREEN, Key(CST_INPUT, 1)).SetLengthAndPackMessage(report);
        for (int i = 0; i < 200; ++i) {
            cMessagesPollLocker lock;
            remta.Report(UWORD(0x1031 + (i % 19)), report);
        }
        done = true;
    });
    for (int i = 0; i < 200; ++i) {
        const cChannelBasedSoftSetting mute(SF_MUTE, RGB_LED_RED, Key(CST_INPUT, UBYTE(i % 7)));
        mManager->SetSoftSwitchSetting(0, UWORD(i % 19), &mute);
        mManager->GetSoftSwitchSettingCopy(0, UWORD((i + 3) % 19));
        mManager->SelectedSlotChanged(IP_CONTROLLER_REMTA, 0);
    }
    reports.join();
    EXPECT_TRUE(mSystem.WaitUntilIdle());
    mSystem.StopThreads();
    EXPECT_TRUE(done);
    EXPECT_NE(mManager->GetSoftSwitchSettingCopy(0, 0), nullptr);
}

} // namespace

namespace {

class cIPCtlrUISetupTest : public cRackConfigurationFixture
{
};

TEST_F(cIPCtlrUISetupTest, TheHolderMakesBothSidesOnceTheInitialEnquiryCompletes)
{
    cIPCtlrUISetup::InstallInUIManagerHolder();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    EXPECT_EQ(holder->GetIPCtlrUISetup(), nullptr);
    holder->InitialEnquiryComplete();
    cIPCtlrUISetup* setup = holder->GetIPCtlrUISetup();
    ASSERT_NE(setup, nullptr);
    EXPECT_STREQ(setup->GetUIManager(true).GetName(), "IPCtlr UI StageBox Manager");
    EXPECT_TRUE(setup->GetUIManager(true).IsRackSide());
    EXPECT_STREQ(setup->GetUIManager(false).GetName(), "IPCtlr UI Surface Manager");
    EXPECT_STREQ(setup->GetStatusManager(false).GetName(), "IPCtlr Surface Status Manager");
    holder->InitialEnquiryComplete();
    EXPECT_EQ(holder->GetIPCtlrUISetup(), setup);

    // The tear-down takes both mirrors long before the status managers.
    const auto registered = [](const char* name) {
        cMessagesPollLocker lock;
        return gRegistryRouter->FindObjectByName(name) != nullptr;
    };
    setup->DeleteUIManagers();
    EXPECT_FALSE(registered("IPCtlr UI Surface Manager"));
    EXPECT_FALSE(registered("IPCtlr UI StageBox Manager"));
    EXPECT_TRUE(registered("IPCtlr StageBox Status Manager"));
    EXPECT_TRUE(registered("IPCtlr Surface Status Manager"));
    cUIManagerHolder::SetIPCtlrUISetupMaker(nullptr);
    mSystem.DeliverAll(1000);
}

} // namespace
