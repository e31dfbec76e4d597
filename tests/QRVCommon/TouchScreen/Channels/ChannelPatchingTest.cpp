#include "QRVCommon/TouchScreen/Channels/ChannelSocketContext.h"
#include "QRVCommon/TouchScreen/DynamicsUnitClient.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"
#include "QRVCommon/TouchScreen/Patching/SocketContext.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyLookup.h"
#include "tests/QRVCommon/TouchScreen/Channels/ChannelModelFixture.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

// A Tessa unit that counts the resets an insert asks of it, and notes whether the audio already
// reached its inputs when it was reset.
class cRecordingTessa : public cDynamicsUnitClient
{
public:
    using cDynamicsUnitClient::cDynamicsUnitClient;
    void ResetUnit() override
    {
        ++mResets;
        for (cAudioReceivePoint* input : cAudioReceivePointParent::GetReceivePoints()) {
            const cAudioSendPoint* source = input->GetSendPoint();
            mFedAtReset = mFedAtReset || (source != nullptr && source->GetSourceType() != SOURCE_MUTED_CHANNEL);
        }
    }
    int mResets = 0;
    bool mFedAtReset = false;
};

// The owner of input sockets' sources, as the socket model will be.
class cTestSocket : public cAudioSendPointParent
{
public:
    cTestSocket(ULONG type, int number, cAudioSendReceivePointManager* points)
        : cAudioSendPointParent(AUDIO_POINT_PARENT_SOCKET)
    {
        ClaimChildSource(eAudioSourceType(type), UWORD(number), points, false);
    }
    void SendPointUpdated() override {}
    void ValidateSendPointChanges() override {}
};

// The channel pool over a point manager, as the holder makes them.
class cChannelPatchingTest : public cChannelModelTest
{
protected:
    void SetUp() override
    {
        cChannelModelTest::SetUp();
        mPoints = std::make_unique<cAudioSendReceivePointManager>();
    }
    void TearDown() override
    {
        mSockets.clear();
        mUnits.clear();
        mTessas.clear();
        mManager.reset();
        mPoints.reset();
        cChannelModelTest::TearDown();
    }
    cChannelManager& Channels(const sMixerConfigurationSettings& mixer, const sInputConfigurationSettings& inputs)
    {
        StoreRackConfiguration(mixer, inputs);
        mManager = std::make_unique<cChannelManager>(mPoints.get(), mixer, inputs);
        return *mManager;
    }
    cAudioSendPoint* Source(ULONG type, int number)
    {
        return mPoints->GetSendPoint(eAudioSourceType(type), UWORD(number));
    }
    cAudioReceivePoint* Target(ULONG type, int number)
    {
        return mPoints->GetReceivePoint(eAudioTargetType(type), UWORD(number));
    }
    sAudioSource FeedOf(ULONG type, int number) { return Target(type, number)->GetSendPoint()->GetAudioSource(); }
    void Patch(ULONG targetType, int target, ULONG sourceType, int source)
    {
        mPoints->PerformTaskSetTargetToHaveSource(eAudioTargetType(targetType), UWORD(target),
                                                  eAudioSourceType(sourceType), UWORD(source));
    }
    cRecordingTessa* Tessa(int unit)
    {
        mTessas.push_back(std::make_unique<cRecordingTessa>(UBYTE(unit), mPoints.get()));
        return mTessas.back().get();
    }
    void Socket(ULONG type, int number)
    {
        mSockets.push_back(std::make_unique<cTestSocket>(type, number, mPoints.get()));
    }

    std::unique_ptr<cAudioSendReceivePointManager> mPoints;
    std::vector<std::unique_ptr<cFXUnit>> mUnits;
    std::vector<std::unique_ptr<cRecordingTessa>> mTessas;
    std::vector<std::unique_ptr<cTestSocket>> mSockets;
};

TEST_F(cChannelPatchingTest, ChannelsOwnTheirStripsPoints)
{
    const sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
    cChannelManager& channels = Channels(mixer, {});
    const cChannel* input = channels.GetAllInputChannels()[3];
    EXPECT_EQ(input->GetChannelStart(), Target(8, 3));
    EXPECT_EQ(input->GetChannelVirtualStart(), Target(9, 3));
    EXPECT_EQ(input->GetInsertReturnPoint(cChannel::INSERT_B), Target(11, 3));
    EXPECT_EQ(input->GetInsertSendPoint(cChannel::INSERT_A), Source(8, 3));
    EXPECT_EQ(Target(8, 3)->GetParent(), static_cast<const cAudioReceivePointParent*>(input));

    const cChannel* right = channels.GetChannel(CST_STEREO_GROUP, 1)->GetPairedChannel();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->GetChannelStart(), Target(STEREO_GROUP_EXTERNAL_INPUT_RIGHT_TARGET, 1));
    EXPECT_EQ(right->GetInsertSendPoint(cChannel::INSERT_A), Source(22, 3));

    const cChannel* dca = channels.GetDCAChannels()[0];
    EXPECT_TRUE(dca->GetReceivePoints().isEmpty());
    EXPECT_EQ(dca->GetChannelStart(), mPoints->GetNullReceivePoint());
    EXPECT_TRUE(mLog.HasError("no channel start found"));
    EXPECT_FALSE(dca->HasInputAssigned());

    // Stereo group 3's points, patched while no channel owns them.
    Patch(24, 2, SOURCE_LOCAL_INPUT, 40);
    ASSERT_EQ(FeedOf(25, 2), (sAudioSource{SOURCE_MUTED_CHANNEL, 0}));

    // Two more mono groups and a stereo group move the buses: every point has one owner, the new
    // strip's, and the new stereo group's legs are validated.
    StoreRackConfiguration(TestMixer(6, 3, 4, 2), {});
    channels.NewMixerConfiguration(TestMixer(6, 3, 4, 2), {}, false);
    EXPECT_EQ(FeedOf(25, 2), (sAudioSource{SOURCE_LOCAL_INPUT, 41}));
    EXPECT_EQ(Target(MONO_GROUP_EXTERNAL_INPUT_TARGET, 5)->GetParent(),
              static_cast<const cAudioReceivePointParent*>(channels.GetChannel(CST_MONO_GROUP, 5)));
    EXPECT_EQ(Target(STEREO_GROUP_EXTERNAL_INPUT_TARGET, 1)->GetParent(),
              static_cast<const cAudioReceivePointParent*>(channels.GetChannel(CST_STEREO_GROUP, 1)));
}

TEST_F(cChannelPatchingTest, StereoLegsFollowTheLeftLegsSource)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), TestInputs({0}));
    cChannel* left = channels.GetAllInputChannels()[0];
    left->SetInputSource(Source(SOURCE_LOCAL_INPUT, 10), Source(SOURCE_LOCAL_INPUT, 11));
    ASSERT_EQ(FeedOf(8, 1), (sAudioSource{SOURCE_LOCAL_INPUT, 11}));

    QSignalSpy starts(left, &cChannel::ChannelStartReceivePointUpdated);
    QSignalSpy assigned(left, &cChannel::HasInputAssignedChanged);
    Patch(8, 0, SOURCE_LOCAL_INPUT, 20);
    EXPECT_EQ(FeedOf(8, 1), (sAudioSource{SOURCE_LOCAL_INPUT, 21}));
    EXPECT_EQ(starts.count(), 1);
    ASSERT_GE(assigned.count(), 1);
    EXPECT_TRUE(assigned.back()[0].toBool());

    // A mono bus output feeds both legs.
    Patch(8, 0, SOURCE_MONO_GROUP, 2);
    EXPECT_EQ(FeedOf(8, 1), (sAudioSource{SOURCE_MONO_GROUP, 2}));
    // The right leg asked answers its left leg's corrections.
    EXPECT_TRUE(channels.GetAllInputChannels()[1]->StereoInputAndMixValidation().isEmpty());

    // Insert returns follow the left leg too, and a stereo group's validation runs after a
    // reconfiguration.
    Patch(10, 0, SOURCE_FX_RETURN, 4);
    EXPECT_EQ(FeedOf(10, 1), (sAudioSource{SOURCE_FX_RETURN, 5}));
    cChannel* group = channels.GetChannel(CST_STEREO_GROUP, 0);
    Patch(24, 0, SOURCE_LOCAL_INPUT, 30);
    EXPECT_EQ(FeedOf(25, 0), (sAudioSource{SOURCE_LOCAL_INPUT, 31})) << group->GetName().toStdString();
}

TEST_F(cChannelPatchingTest, MonoInsertIntoAnFXUnitFeedsBothInputsAndFreesItsReturns)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), {});
    mUnits.push_back(std::make_unique<cFXUnit>(3, mPoints.get()));
    Patch(10, 5, SOURCE_FX_RETURN, 6); // input 5's insert A return, from the unit before

    cChannel* input = channels.GetAllInputChannels()[2];
    input->SetInserts({Target(33, 6), Target(33, 7), Source(SOURCE_FX_RETURN, 6), Source(SOURCE_FX_RETURN, 7)},
                      cChannel::INSERT_A);
    EXPECT_EQ(FeedOf(10, 5), (sAudioSource{SOURCE_MUTED_CHANNEL, 0}));
    EXPECT_EQ(FeedOf(33, 6), (sAudioSource{SOURCE_INSERT_A_SEND, 2}));
    EXPECT_EQ(FeedOf(33, 7), (sAudioSource{SOURCE_INSERT_A_SEND, 2}));
    EXPECT_EQ(FeedOf(10, 2), (sAudioSource{SOURCE_FX_RETURN, 6}));
}

TEST_F(cChannelPatchingTest, TessaInsertsNeedMatchingUnits)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), TestInputs({0}));
    std::vector<cRecordingTessa*> units;
    for (int unit = 4; unit <= 7; ++unit)
        units.push_back(Tessa(unit));
    // Paired as the rack pairs them: a stereo insert takes a whole even/odd pair.
    for (int pair = 0; pair < 4; pair += 2) {
        units[pair]->SetPairedUnit(units[pair + 1]);
        units[pair + 1]->SetPairedUnit(units[pair]);
    }
    cChannel* stereo = channels.GetAllInputChannels()[0];
    cChannel* mono = channels.GetAllInputChannels()[4];
    struct sCase
    {
        cChannel* channel;
        int left;
        int right;
        bool valid;
    };
    const sCase cases[] = {
        {stereo, 4, 5, true},
        {stereo, 5, 6, false}, // the pair starts on an even unit
        {mono, 7, 7, true},
    };
    for (const sCase& c : cases) {
        c.channel->SetInserts({Target(37, c.left), Target(37, c.right), Source(SOURCE_DYNAMICS_UNIT, c.left),
                               Source(SOURCE_DYNAMICS_UNIT, c.right)},
                              cChannel::INSERT_A);
        EXPECT_EQ(c.channel->HasValidDynamicsInsertA(), c.valid) << c.left << "/" << c.right;
        EXPECT_FALSE(c.channel->HasValidDynamicsInsertB());
    }
    EXPECT_EQ(channels.GetAllInputChannels()[1]->HasValidDynamicsInsertA(), false) << "units 5 and 6 now";
    // Only the unit on the left leg is reset, once for each insert made on it.
    EXPECT_EQ(units[0]->mResets, 1);
    EXPECT_EQ(units[1]->mResets, 1);
    EXPECT_EQ(units[2]->mResets, 0);
    EXPECT_EQ(units[3]->mResets, 1);
    // The reset comes before the channel's audio is patched into the unit.
    EXPECT_FALSE(units[0]->mFedAtReset);
    EXPECT_FALSE(units[3]->mFedAtReset);
}

// The socket proxies as a channel asks them: the proxy the test names answers for any socket,
// with a preamp as the test sets it.
class cStandInProxy : public QObject
{
    Q_OBJECT

public:
    void SetHasPreamp(bool hasPreamp)
    {
        mHasPreamp = hasPreamp;
        Q_EMIT HasPreampChanged();
    }
    bool mHasPreamp = true;
    bool mInRange = true;

Q_SIGNALS:
    void HasPreampChanged();
};

class cStandInProxyLookup : public cSocketProxyLookup
{
public:
    QObject* ProxyForSocket(const cSocket*) const override
    {
        ++mAsked;
        return mProxy;
    }
    bool ProxyHasPreamp(const QObject* proxy) const override
    {
        return static_cast<const cStandInProxy*>(proxy)->mHasPreamp;
    }
    const char* ProxyPreampName(const QObject*) const override { return "Mic Pre 4"; }
    bool ProxyVirtualInputActive(const QObject* proxy) const override
    {
        return static_cast<const cStandInProxy*>(proxy)->mInRange;
    }
    QMetaObject::Connection ForwardHasPreampChanged(QObject* proxy, cChannel* channel) const override
    {
        return QObject::connect(static_cast<cStandInProxy*>(proxy), &cStandInProxy::HasPreampChanged, channel,
                                &cChannel::HasPreampChanged);
    }
    cStandInProxy* mProxy = nullptr;
    mutable int mAsked = 0;
};

// Without socket proxies no channel has a preamp; with them, a channel fed by a socket has the
// preamp that socket's proxy has, follows its flag while fed by it and asks again on a new
// topology.
TEST_F(cChannelPatchingTest, PreampFollowsTheProxyOfTheSocketFeedingTheChannel)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), {});
    Socket(SOURCE_LOCAL_INPUT, 3);
    cChannel* input = channels.GetAllInputChannels()[2];
    Patch(8, 2, SOURCE_LOCAL_INPUT, 3);
    EXPECT_FALSE(input->HasPreamp()) << "no proxies yet";

    cStandInProxy first;
    cStandInProxy second;
    cStandInProxyLookup lookup;
    lookup.mProxy = &first;
    cSocketContext::Installed()->SetProxyLookup(&lookup);
    QSignalSpy preamp(input, &cChannel::HasPreampChanged);
    QSignalSpy points(input, qOverload<cChannel*>(&cChannel::ReceivePointUpdated));
    input->TopologyChanged(VELOX_CONNECTION_NONE);
    EXPECT_TRUE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampSocket(), &first);
    EXPECT_STREQ(input->GetPreampName(), "Mic Pre 4");
    EXPECT_EQ(preamp.count(), 1);
    EXPECT_EQ(points.count(), 1);

    first.SetHasPreamp(false);
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampName(), nullptr);
    EXPECT_EQ(preamp.count(), 2);

    // A new topology shows the socket through another proxy; the first is no longer followed.
    lookup.mProxy = &second;
    input->TopologyChanged(VELOX_CONNECTION_KORVO_MAIN);
    EXPECT_EQ(input->GetPreampSocket(), &second);
    EXPECT_EQ(preamp.count(), 3);
    first.SetHasPreamp(true);
    EXPECT_EQ(preamp.count(), 3) << "the old proxy is not followed";

    const int asked = lookup.mAsked;
    Patch(8, 2, SOURCE_LOCAL_INPUT, 4); // no socket owns it
    EXPECT_FALSE(input->HasPreamp());
    EXPECT_EQ(input->GetPreampSocket(), nullptr);
    EXPECT_EQ(lookup.mAsked, asked) << "only a socket's proxy is asked for";
    EXPECT_EQ(preamp.count(), 4);
    cSocketContext::Installed()->SetProxyLookup(nullptr);
}

TEST_F(cChannelPatchingTest, VirtualInputIsActiveOnlyWhenOnAndFedByASocket)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), {});
    Socket(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 6);
    cChannel* input = channels.GetAllInputChannels()[6];
    QSignalSpy active(input, &cChannel::virtualInputActiveChanged);

    input->setVirtualInputActive(true);
    EXPECT_EQ(active.count(), 1);
    EXPECT_FALSE(input->virtualInputActive()) << "fed by no socket";

    input->SetVirtualInputSource(Source(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 6), nullptr);
    EXPECT_FALSE(input->virtualInputActive()) << "no proxy maps the socket";
    EXPECT_GE(active.count(), 2);

    // Only while the socket's proxy says its socket lies in the rack's range.
    cStandInProxy proxy;
    cStandInProxyLookup lookup;
    lookup.mProxy = &proxy;
    cSocketContext::Installed()->SetProxyLookup(&lookup);
    EXPECT_TRUE(input->virtualInputActive());
    proxy.mInRange = false;
    EXPECT_FALSE(input->virtualInputActive());
    cSocketContext::Installed()->SetProxyLookup(nullptr);

    channels.GetAllMixOutputChannels()[0]->setVirtualInputActive(true);
    EXPECT_FALSE(channels.GetAllMixOutputChannels()[0]->virtualInputActive());
}

TEST_F(cChannelPatchingTest, InsertBOnAMixAddsNothing)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), {});
    Tessa(2);
    Patch(13, 1, SOURCE_DYNAMICS_UNIT, 2); // mono group 2's insert return from the unit
    cChannel* group = channels.GetChannel(CST_MONO_GROUP, 0);
    group->SetInserts({Target(37, 2), nullptr, Source(SOURCE_DYNAMICS_UNIT, 2), nullptr}, cChannel::INSERT_B);
    EXPECT_TRUE(mLog.HasError("Insert Send target not set."));
    EXPECT_TRUE(mLog.HasError("Insert Return source not set."));
    EXPECT_EQ(FeedOf(13, 1), (sAudioSource{SOURCE_MUTED_CHANNEL, 0})) << "only the unit's unassign tasks ran";
    EXPECT_EQ(FeedOf(37, 2), (sAudioSource{SOURCE_MUTED_CHANNEL, 0}));
}

// The FX sends and returns show whether their unit's send or return is shorted, found through
// the unit's patch points; a send strip that moves to another unit follows only the new one.
TEST_F(cChannelPatchingTest, FXStripsFollowTheirUnitsShortFlags)
{
    for (UBYTE unit = 0; unit < cFXUnit::kNumberOfFXUnits; ++unit)
        mUnits.push_back(std::make_unique<cFXUnit>(unit, mPoints.get()));
    const sMixerConfigurationSettings mixer = TestMixer(4, 2, 4, 2);
    cChannelManager& channels = Channels(mixer, {});
    cChannel* returnLeg = channels.GetAllFXReturnChannels()[7];
    cChannel* send = channels.GetChannel(CST_MONO_FX_SEND, 1);
    ASSERT_NE(send, nullptr);
    // A unit whose outputs feed nothing else feeds its own FX return: its return is short.
    EXPECT_TRUE(returnLeg->IsShortFXReturn());
    EXPECT_FALSE(returnLeg->isHiddenFX());
    EXPECT_TRUE(send->isHiddenFX());

    QSignalSpy hidden(returnLeg, &cChannel::isHiddenFXChanged);
    Q_EMIT mUnits[3]->FXReturnIsShort(false);
    EXPECT_FALSE(returnLeg->IsShortFXReturn());
    EXPECT_EQ(hidden.count(), 1);
    Q_EMIT mUnits[2]->FXReturnIsShort(true);
    Q_EMIT mUnits[3]->FXSendIsShort(true);
    EXPECT_FALSE(returnLeg->IsShortFXReturn()) << "only its own unit's return flag";

    Q_EMIT mUnits[1]->FXSendIsShort(true);
    EXPECT_TRUE(send->IsShortFXSend());

    // Two more mono FX sends move the stereo sends to other units: the channel now standing for
    // one follows its new unit and none it followed before.
    const sMixerConfigurationSettings moved = TestMixer(4, 2, 6, 2);
    StoreRackConfiguration(moved, {});
    channels.NewMixerConfiguration(moved, {}, false);
    cChannel* stereoSend = channels.GetChannel(CST_STEREO_FX_SEND, 0);
    ASSERT_NE(stereoSend, nullptr);
    const UBYTE unit = stereoSend->GetFXUnitNumber();
    EXPECT_EQ(unit, 6);
    for (const std::unique_ptr<cFXUnit>& other : mUnits) {
        if (other->GetFXUnitNumber() != unit)
            Q_EMIT other->FXSendIsShort(true);
    }
    EXPECT_FALSE(stereoSend->IsShortFXSend());
    Q_EMIT mUnits[unit]->FXSendIsShort(true);
    EXPECT_TRUE(stereoSend->IsShortFXSend());
}

TEST_F(cChannelPatchingTest, SocketsFindTheChannelTheyFeed)
{
    cChannelManager& channels = Channels(TestMixer(4, 2, 4, 2), {});
    cChannelSocketContext context;
    context.SetPointManager(mPoints.get());
    cSocketContext::Install(&context);
    cSocket local(SOURCE_LOCAL_INPUT, 3, cSocket::LOC_KORVO_LOCAL, 3, cSocket::SOCKET_XLR);
    cSocket virtualInput(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 6, cSocket::LOC_VIRTUAL_SOUND_CHECK, 6, cSocket::SOCKET_XLR);
    cChannel* input = channels.GetAllInputChannels()[2];

    Patch(8, 2, SOURCE_LOCAL_INPUT, 3);
    EXPECT_EQ(local.GetChannel(), input);
    EXPECT_EQ(local.GetFXUnit(), nullptr);
    Patch(10, 2, SOURCE_LOCAL_INPUT, 3);
    Patch(8, 2, SOURCE_LOCAL_INPUT, 0);
    EXPECT_EQ(local.GetChannel(), nullptr) << "an insert return is not the channel's source";

    cChannel* soundchecked = channels.GetAllInputChannels()[6];
    soundchecked->SetVirtualInputSource(Source(SOURCE_VIRTUAL_SOUNDCHECK_INPUT, 6), nullptr);
    EXPECT_EQ(virtualInput.VirtualAssignmentDescription(),
              soundchecked->GetChannelTypeName() + " " + soundchecked->GetChannelNumberString());
    EXPECT_EQ(virtualInput.VirtualOutputSource(), soundchecked->GetInputSource()->GetDescription());
    cSocketContext::Install(nullptr);
}

} // namespace

#include "ChannelPatchingTest.moc"
