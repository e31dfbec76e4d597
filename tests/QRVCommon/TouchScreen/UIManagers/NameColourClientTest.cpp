#include "KVNet/Core/RegistryRouter.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/NameColourManager.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"
#include "tests/QRVCommon/Surface/Discovery/RecordingApplication.h"
#include "tests/StageBox/Root/RKBoxTestRack.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

sChannelStripKey Key(eChannelStripType type, int number)
{
    return {type, UBYTE(number)};
}

// Writes down what it is told, as "type/number=value".
class cRecordingListener : public cNameChangeListener, public cColourChangeListener
{
public:
    void NameChanged(sChannelStripKey key, QString name) override
    {
        mEvents.push_back(Text(key) + "=" + name.toStdString());
    }
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override
    {
        mEvents.push_back(Text(key) + "=" + std::to_string(int(colour)));
    }
    static std::string Text(const sChannelStripKey& key)
    {
        return std::to_string(int(key.mChannelStripType)) + "/" + std::to_string(int(key.mChannelStripTypeNumber));
    }
    std::vector<std::string> mEvents;
};

// The offline rack with its name and colour managers, found by this process's rack discovery,
// and the touch screen's client linked to them; a recorder hears what the client sends.
class NameColourClientTest : public ::testing::Test
{
protected:
    NameColourClientTest()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mSettings.path());
        mRack.Build();
        cDiscovery::Instance()->Connect("", &mApplication, true);
        mRack.DeliverAll();
        // The surface's MIDI strip names, which the offline rack does not have.
        mMIDIStrips = std::make_unique<cRecordingNetObject>("MIDI Strip Name Colour Manager", 0x40);
        mClient = std::make_unique<cUINameColourManager>();
        mRack.DeliverAll();
    }
    ~NameColourClientTest() override
    {
        mClient.reset();
        mMIDIStrips.reset();
        cDiscovery::DeleteInstance();
        mRack.TearDown();
    }

    cNameColourManager& RackManager(const char* name) const
    {
        return dynamic_cast<cNameColourManager&>(*gRegistryRouter->FindObjectByName(name));
    }
    void StereoInputPairs(std::initializer_list<int> pairs)
    {
        sInputConfigurationSettings inputs;
        for (int pair : pairs)
            inputs.mIsStereo[pair] = 1;
        cKVNetMessage message(sInputConfigurationSettings::GetKVNetMessageLength());
        inputs.PackKVNetMessage(message, 0);
        cDiscovery::Instance()->GetStageBoxDiscoveryObject()->StoreInputStereoConfiguration(message);
    }
    // Puts the recorder on the client's parameter and forgets the sync-up reply.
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

    QTemporaryDir mSettings;
    cRKBoxTestRack mRack;
    cRecordingApplication mApplication;
    std::unique_ptr<cRecordingNetObject> mMIDIStrips;
    std::unique_ptr<cUINameColourManager> mClient;
    cRecordingNetObject mSent{"Sent Names", 0x420};
    cRecordingListener mListener;
};

TEST_F(NameColourClientTest, ARenameTellsBothLegsOfAPairAndReachesTheRackOnTheNextTick)
{
    StereoInputPairs({0});
    cRecordingListener right;
    mClient->ListenToNameChanges(&mListener, Key(CST_INPUT, 0));
    mClient->ListenToNameChanges(&mListener, Key(CST_INPUT, 0));
    mClient->ListenToNameChanges(&right, Key(CST_INPUT, 1));
    Hear(0x1000);
    Tick();
    ASSERT_TRUE(mClient->IsRestingFromTicks()) << "nothing queued, no ticks";

    mClient->SetName(Key(CST_INPUT, 0), "Kick");
    EXPECT_EQ(mListener.mEvents, std::vector<std::string>{"1/0=Kick"}) << "registered once";
    EXPECT_EQ(right.mEvents, std::vector<std::string>{"1/1=Kick"});
    EXPECT_EQ(mClient->GetName(Key(CST_INPUT, 1)), "Kick") << "the right leg reads its left";
    EXPECT_TRUE(mSent.ReceivedWithMethod(0x1000).empty()) << "nothing before the tick";

    Tick();
    const std::vector<cKVNetMessage> sent = mSent.ReceivedWithMethod(0x1000);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (std::vector<UBYTE>{'K', 'i', 'c', 'k', 0, 0, 0, 0, 0}));
    EXPECT_STREQ(RackManager("Input Channel Name Colour Manager").GetChannelName(0), "Kick");
    EXPECT_TRUE(mClient->IsRestingFromTicks());

    mClient->SetName(Key(CST_INPUT, 0), "Kick");
    Tick();
    EXPECT_EQ(mListener.mEvents.size(), 1u) << "the same name again";
    EXPECT_EQ(mSent.ReceivedWithMethod(0x1000).size(), 1u);
}

TEST_F(NameColourClientTest, ALongNameIsKeptWholeAndSentAsItsFirstEightBytes)
{
    mClient->ListenToNameChanges(&mListener, Key(CST_INPUT, 2));
    mClient->SetName(Key(CST_INPUT, 2), "Overheads");
    mClient->SetName(Key(CST_INPUT, 2), "Overhead L");
    Tick();
    EXPECT_EQ(mClient->GetName(Key(CST_INPUT, 2)), "Overhead L");
    EXPECT_EQ(mListener.mEvents.back(), "1/2=Overhead L");
    EXPECT_STREQ(RackManager("Input Channel Name Colour Manager").GetChannelName(2), "Overhead");
}

TEST_F(NameColourClientTest, AColourTaskOfAKeyAloneCarriesItsStripTypesDefault)
{
    using tTask = cUINameColourManager::sUINCMColourTask;
    EXPECT_EQ(tTask(Key(CST_DCA, 2)).mColour, LCD_BACKLIGHT_UNLIT) << "no lookup installed";
    cUINameColourManager::SetDefaultColourLookup([](eChannelStripType type) {
        return type == CST_DCA ? LCD_BACKLIGHT_RED : LCD_BACKLIGHT_UNLIT;
    });
    const tTask task(Key(CST_DCA, 2));
    cUINameColourManager::SetDefaultColourLookup(nullptr);
    EXPECT_EQ(task.mKey, Key(CST_DCA, 2));
    EXPECT_EQ(task.mColour, LCD_BACKLIGHT_RED);
}

TEST_F(NameColourClientTest, DefaultsUnusedStripsAndMonitors)
{
    mClient->ResetName(Key(CST_MONO_GROUP, 4));
    EXPECT_EQ(mClient->GetName(Key(CST_MONO_GROUP, 4)), "5");
    EXPECT_EQ(cUINameColourManager::sUINCMNameTask(Key(CST_NONE, 0)).mName, "NoName");
    EXPECT_EQ(mClient->GetName(Key(CST_NONE, 3)), "Unused");
    EXPECT_EQ(mClient->GetName(Key(CST_UNUSED, 3)), "NoName");
    EXPECT_EQ(mRack.System().Log().CountErrors("Unhandled channel strip type, 9, 3"), 1);

    // The monitors' names are the rack's; their colours go out on their own parameters.
    const QString wedge = mClient->GetName(Key(CST_MONO_WEDGE, 0));
    mClient->SetName(Key(CST_MONO_WEDGE, 0), "Wedge");
    EXPECT_EQ(mClient->GetName(Key(CST_MONO_WEDGE, 0)), wedge);
    Hear(0x13DE);
    Hear(0x13DF);
    // Colours other than the rack's, so that both change.
    const auto other = [this](eChannelStripType type) {
        return mClient->GetLCDBacklightColour(Key(type, 0)) == LCD_BACKLIGHT_BLUE ? LCD_BACKLIGHT_GREEN
                                                                                  : LCD_BACKLIGHT_BLUE;
    };
    const eLCDBacklightColours wedgeColour = other(CST_MONO_WEDGE);
    const eLCDBacklightColours iemColour = other(CST_STEREO_IEM);
    mClient->PerformColourTasks({{Key(CST_MONO_WEDGE, 0), wedgeColour}, {Key(CST_STEREO_IEM, 0), iemColour}});
    Tick();
    ASSERT_EQ(mSent.ReceivedWithMethod(0x13DE).size(), 1u);
    ASSERT_EQ(mSent.ReceivedWithMethod(0x13DF).size(), 1u);
    EXPECT_EQ(PayloadOf(mSent.ReceivedWithMethod(0x13DE)[0]), std::vector<UBYTE>{UBYTE(wedgeColour)});
    EXPECT_EQ(PayloadOf(mSent.ReceivedWithMethod(0x13DF)[0]), std::vector<UBYTE>{UBYTE(iemColour)});
}

TEST_F(NameColourClientTest, AChangeFromTheRackIsToldAndPassedOnButNotSentBack)
{
    mClient->ListenToColourChanged(&mListener, Key(CST_DCA, 3));
    Hear(0x13C7);
    const cNameColourManager& dcas = RackManager("DCA Channel Name Colour Manager");
    SendParameterBytes(mRack.System(), *mClient, 0x13C7, {UBYTE(LCD_BACKLIGHT_YELLOW)}, dcas);
    EXPECT_EQ(mClient->GetLCDBacklightColour(Key(CST_DCA, 3)), LCD_BACKLIGHT_YELLOW);
    EXPECT_EQ(mListener.mEvents, std::vector<std::string>{"13/3=3"});
    EXPECT_EQ(mSent.ReceivedWithMethod(0x13C7).size(), 1u) << "passed on";
    Tick();
    EXPECT_EQ(mSent.ReceivedWithMethod(0x13C7).size(), 1u) << "not sent back";

    // A name without its terminating zero ends at eight characters.
    const cNameColourManager& inputs = RackManager("Input Channel Name Colour Manager");
    SendParameterBytes(mRack.System(), *mClient, 0x1003, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, inputs);
    EXPECT_EQ(mClient->GetName(Key(CST_INPUT, 3)), "ABCDEFGH");
    // A terminated name is read whole, however long.
    SendParameterBytes(mRack.System(), *mClient, 0x1004, {'V', 'o', 'c', 'a', 'l', ' ', 'L', 'e', 'a', 'd', 0},
                       inputs);
    EXPECT_EQ(mClient->GetName(Key(CST_INPUT, 4)), "Vocal Lead");
}

TEST_F(NameColourClientTest, MuteGroupsHaveNoListeners)
{
    mClient->ListenToNameChanges(&mListener, Key(CST_DCA, 24));
    mClient->ListenToColourChanged(&mListener, Key(CST_DCA, 24));
    mClient->StopListeningToNameChanges(&mListener, Key(CST_DCA, 24));
    const cRecordingEventLogger& log = mRack.System().Log();
    EXPECT_EQ(log.CountErrors("Cannot Listen to name changes for Mute Groups"), 1);
    EXPECT_EQ(log.CountErrors("Cannot Listen to colour changes for Mute Groups"), 1);
    EXPECT_EQ(log.CountErrors("Cannot stop listening to name changes for Mute Groups"), 1);

    // A listener that stops while it is told is safe: the events were taken before the call.
    struct cStopping : cNameChangeListener
    {
        cUINameColourManager* mClient;
        int mCalls = 0;
        void NameChanged(sChannelStripKey key, QString) override
        {
            ++mCalls;
            mClient->StopListeningToNameChanges(this, key);
        }
    } stopping;
    stopping.mClient = mClient.get();
    mClient->ListenToNameChanges(&stopping, Key(CST_DCA, 2));
    mClient->SetName(Key(CST_DCA, 2), "Drums");
    mClient->SetName(Key(CST_DCA, 2), "Band");
    EXPECT_EQ(stopping.mCalls, 1);
}

// The channels read their names from the client and hear their key's changes through it.
TEST_F(NameColourClientTest, AChannelReadsItsNameFromTheClientAndHearsItsChanges)
{
    cChannel::SetNameSource(mClient.get());
    cChannel channel(Key(CST_MONO_AUX, 1), cChannel::CT_MIX, false, true, QStringLiteral("own"));
    mClient->ListenToNameChanges(&channel, Key(CST_MONO_AUX, 1));
    mClient->ListenToColourChanged(&channel, Key(CST_MONO_AUX, 1));
    qRegisterMetaType<eLCDBacklightColours>("eLCDBacklightColours");
    QSignalSpy names(&channel, &cChannel::ChannelNameChanged);
    QSignalSpy colours(&channel, &cChannel::ChannelColourChanged);
    mClient->SetName(Key(CST_MONO_AUX, 1), "Wedges");
    mClient->SetColour(Key(CST_MONO_AUX, 1), LCD_BACKLIGHT_RED);
    EXPECT_EQ(channel.GetName(), "Wedges");
    ASSERT_EQ(names.count(), 1);
    EXPECT_EQ(names.at(0).at(0).toString(), "Wedges");
    EXPECT_EQ(colours.count(), 1);
    EXPECT_EQ(channel.GetColour(), LCD_BACKLIGHT_RED);
    mClient->StopListeningToNameChanges(&channel, Key(CST_MONO_AUX, 1));
    mClient->StopListeningToColourChanged(&channel, Key(CST_MONO_AUX, 1));
    mClient->SetName(Key(CST_MONO_AUX, 1), "Sides");
    mClient->SetColour(Key(CST_MONO_AUX, 1), LCD_BACKLIGHT_BLUE);
    EXPECT_EQ(names.count(), 1);
    EXPECT_EQ(colours.count(), 1);
    cChannel::SetNameSource(nullptr);
}

} // namespace
