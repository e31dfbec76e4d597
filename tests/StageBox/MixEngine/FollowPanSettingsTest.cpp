#include "StageBox/Core/MixEngine/FollowPanSettings.h"

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/Syscall.h"
#include "StageBox/Core/MixEngine/FollowPanSettingsListener.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr qint64 kFollowPanTestStorageSize = 4096;

class cCountingFollowPanListener : public cFollowPanSettingsListener
{
public:
    void SyncFollowPans(UWORD frames) override { mCalls.push_back(frames); }
    std::vector<UWORD> mCalls;
};

sMixerConfigurationSettings FollowPanTestConfiguration(UBYTE stereoAuxes, UBYTE stereoFXSends, UBYTE stereoMatrices)
{
    sMixerConfigurationSettings configuration{};
    configuration.mNumberOfStereoAuxes = stereoAuxes;
    configuration.mNumberOfStereoFXSends = stereoFXSends;
    configuration.mNumberOfStereoMatrices = stereoMatrices;
    configuration.mMainMixMode = MAIN_MIX_MODE_LR;
    return configuration;
}

// The list as it travels: strip type, number, follow, invert per entry.
std::vector<UBYTE> Packed(const cFollowPanSettings& settings)
{
    std::vector<UBYTE> bytes;
    for (const sFollowPanSetting& setting : settings.GetSettings()) {
        bytes.insert(bytes.end(), {UBYTE(setting.mChannelStripKey.mChannelStripType),
                                   setting.mChannelStripKey.mChannelStripTypeNumber, UBYTE(setting.mFollow ? 1 : 0),
                                   UBYTE(setting.mInvert ? 1 : 0)});
    }
    return bytes;
}

class FollowPanSettingsTest : public ::testing::Test
{
protected:
    FollowPanSettingsTest() { Build(FollowPanTestConfiguration(2, 1, 0)); }

    void Build(const sMixerConfigurationSettings& configuration)
    {
        mSettings.reset();
        mStorage.reset();
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFile.Path(), kFollowPanTestStorageSize, false, true);
        mSettings = std::make_unique<cFollowPanSettings>(*mStorage, configuration);
        mSettings->RegisterListener(&mMixer);
        for (UWORD method : {cFollowPanSettings::kSettingsMethod, cFollowPanSettings::kSettingsCopyMethod})
            AddListener(mSystem, *mSettings, method, mLink, method, false);
        mLink.ClearReceived();
    }

    void Send(const std::vector<UBYTE>& bytes, UWORD source = INVALID_HANDLE)
    {
        cKVNetMessage message(UWORD(bytes.size()));
        message.mConnectionId = LOCAL_CONNECTION_ID;
        message.mDestination = mSettings->GetHandle();
        message.mSource = source;
        message.mMethod = cFollowPanSettings::kSettingsMethod;
        if (!bytes.empty())
            message.SetDataBufferBytes(bytes.data(), int(bytes.size()), 0);
        SyscallSendMessage(message);
        mSystem.DeliverAll();
    }

    std::vector<std::vector<UBYTE>> SentOn(const cRecordingNetObject& object, UWORD method) const
    {
        std::vector<std::vector<UBYTE>> sent;
        for (const cKVNetMessage& message : object.ReceivedWithMethod(method))
            sent.push_back(PayloadOf(message));
        return sent;
    }

    cKVNetTestSystem mSystem;
    cTemporaryStorageFile mFile;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cRecordingNetObject mLink{"Follow Pan Link", 2};
    cCountingFollowPanListener mMixer;
    std::unique_ptr<cFollowPanSettings> mSettings;
};

TEST_F(FollowPanSettingsTest, ListFollowsTheConfigurationKeepingTheFlagsOfKindsThatStay)
{
    EXPECT_EQ(Packed(*mSettings), (std::vector<UBYTE>{5, 0, 0, 0, 5, 1, 0, 0, 7, 0, 0, 0}));

    Send({5, 0, 1, 0, 5, 1, 1, 1, 7, 0, 0, 1});
    mSettings->RepopulateUsingMixerConfig(FollowPanTestConfiguration(3, 1, 1));
    EXPECT_EQ(Packed(*mSettings), (std::vector<UBYTE>{5, 0, 1, 0, 5, 1, 1, 1, 5, 2, 0, 0, 7, 0, 0, 1, 11, 0, 0, 0}));

    // A kind that shrinks loses its last entries.
    mSettings->RepopulateUsingMixerConfig(FollowPanTestConfiguration(1, 0, 1));
    EXPECT_EQ(Packed(*mSettings), (std::vector<UBYTE>{5, 0, 1, 0, 11, 0, 0, 0}));
}

TEST_F(FollowPanSettingsTest, ReceivedListIsStoredAppliedAndSentOnBothParametersExceptToItsSender)
{
    cRecordingNetObject sender("Follow Pan Sender", 2);
    AddListener(mSystem, *mSettings, cFollowPanSettings::kSettingsMethod, sender, cFollowPanSettings::kSettingsMethod,
                false);

    const std::vector<UBYTE> list = {5, 0, 0, 0, 5, 1, 1, 1, 7, 0, 0, 0};
    Send(list, sender.GetHandle());

    EXPECT_EQ(Packed(*mSettings), list);
    EXPECT_EQ(mMixer.mCalls, (std::vector<UWORD>{0}));
    EXPECT_EQ(SentOn(mLink, 0x1000), (std::vector<std::vector<UBYTE>>{list}));
    EXPECT_EQ(SentOn(mLink, 0x1001), (std::vector<std::vector<UBYTE>>{list}));
    EXPECT_TRUE(sender.ReceivedWithMethod(0x1000).empty());

    // The stored list is what the next start finds.
    Build(FollowPanTestConfiguration(2, 1, 0));
    EXPECT_EQ(Packed(*mSettings), list);
}

TEST_F(FollowPanSettingsTest, RefusedListChangesNothingButIsStillAnswered)
{
    const std::vector<UBYTE> before = Packed(*mSettings);

    Send({5, 0, 1, 1, 7, 0});

    EXPECT_EQ(mSystem.Log().CountErrors("Unexpected message length\t("), 1);
    EXPECT_EQ(Packed(*mSettings), before);
    EXPECT_TRUE(mMixer.mCalls.empty());
    EXPECT_EQ(SentOn(mLink, 0x1000), (std::vector<std::vector<UBYTE>>{before}));
    EXPECT_EQ(SentOn(mLink, 0x1001), (std::vector<std::vector<UBYTE>>{before}));

    Send({5, 0, 1, 0, 20, 0, 1, 1, 7, 0, 1, 1});
    EXPECT_EQ(mSystem.Log().CountErrors("Invalid channel type\t("), 1);
    EXPECT_EQ(Packed(*mSettings), (std::vector<UBYTE>{5, 0, 1, 0, 7, 0, 1, 1}));
}

TEST_F(FollowPanSettingsTest, NewMixerConfigurationSendsTheListOnTheFirstParameterOnly)
{
    cRKIdentification identity;
    gRKIdentification = &identity;
    sMixerConfigurationSettings configuration = FollowPanTestConfiguration(1, 2, 0);
    identity.SetMixerConfiguration(configuration);

    mSettings->NewMixerConfiguration();
    mSystem.DeliverAll();
    gRKIdentification = nullptr;

    EXPECT_EQ(SentOn(mLink, 0x1000), (std::vector<std::vector<UBYTE>>{{5, 0, 0, 0, 7, 0, 0, 0, 7, 1, 0, 0}}));
    EXPECT_TRUE(SentOn(mLink, 0x1001).empty());
    EXPECT_TRUE(mMixer.mCalls.empty());
}

TEST_F(FollowPanSettingsTest, LongListIsKeptButNotStoredAndNewLinksGetTheList)
{
    std::vector<UBYTE> bytes;
    for (UBYTE i = 0; i < 33; ++i)
        bytes.insert(bytes.end(), {5, i, 1, 0});
    Send(bytes);
    // The system's text, then where it was traced.
    EXPECT_EQ(mSystem.Log().CountErrors("Too many settings, not syncing to nv\t("), 1);
    EXPECT_EQ(mSettings->GetSettings().size(), 33u);

    cRecordingNetObject late("Follow Pan Late Link", 2);
    AddListener(mSystem, *mSettings, 0x1001, late, 0x1000, true);
    EXPECT_EQ(SentOn(late, 0x1000), (std::vector<std::vector<UBYTE>>{bytes}));

    mSettings->RegisterListener(nullptr);
    EXPECT_EQ(mSystem.Log().CountErrors("Listener should not be null"), 1);

    // The storage still holds the list from before.
    Build(FollowPanTestConfiguration(2, 1, 0));
    EXPECT_EQ(Packed(*mSettings), (std::vector<UBYTE>{5, 0, 0, 0, 5, 1, 0, 0, 7, 0, 0, 0}));
}

} // namespace
