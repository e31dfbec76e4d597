#include "Common/Qt/NonVolatileStorageManager.h"
#include "QRVCommon/StageBox/QSnakeStatusManager.h"
#include "QRVCommon/USBManager.h"
#include "QRVCommon/Expanders/QSnakeDeviceManager.h"
#include "QRVCommon/Expanders/QSnakeDriver.h"
#include "StageBox/Core/Hardware/RKIdentification.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/RecordingNetObject.h"
#include "tests/support/TemporaryStorageFile.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class cCountingAudioCore : public cRKIdentificationListener
{
public:
    void NewMixerConfiguration(const sMixerConfigurationSettings& previous) override
    {
        ++mMixerChanges;
        mPreviousMixer = previous;
    }
    void NewInputStereoConfiguration(const sIPStereoConfigurationData&) override { ++mStereoChanges; }

    int mMixerChanges = 0;
    int mStereoChanges = 0;
    sMixerConfigurationSettings mPreviousMixer{};
};

class cRecordingSceneManager : public cRKIdentificationSceneListener
{
public:
    void NewMixerConfiguration(bool skipSceneUpdate) override
    {
        mCalls.push_back(skipSceneUpdate ? "mixer, marks kept" : "mixer, marks again");
    }
    void NewInputStereoConfiguration() override { mCalls.push_back("stereo"); }

    std::vector<std::string> mCalls;
};

std::vector<UBYTE> PackedMixer(const sMixerConfigurationSettings& settings, UBYTE flag)
{
    cKVNetMessage message(UWORD(sMixerConfigurationSettings::GetKVNetMessageLength() + 1));
    settings.PackKVNetMessage(message, 0);
    message.SetDataBufferUBYTE(flag, sMixerConfigurationSettings::GetKVNetMessageLength());
    return PayloadOf(message);
}

class RKIdentificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove("Setup/KorvoID");
        mIdentity = std::make_unique<cRKIdentification>();
        mSurface = std::make_unique<cRecordingNetObject>("Surface", 5);
        mSystem.DeliverAll();
        mIdentity->SetACDM(&mCore);
        AddListener(mSystem, *mIdentity, cRKIdentification::kMixerConfiguration, *mSurface, PARAMETER_BASE + 2, false);
        AddListener(mSystem, *mIdentity, cRKIdentification::kInputStereoConfiguration, *mSurface, PARAMETER_BASE + 3,
                    false);
        mSurface->ClearReceived();
    }

    cKVNetTestSystem mSystem;
    cCountingAudioCore mCore;
    std::unique_ptr<cRKIdentification> mIdentity;
    std::unique_ptr<cRecordingNetObject> mSurface;
};

TEST_F(RKIdentificationTest, StartsWithTheRackDefaultsAndAnswersWhoItIs)
{
    const sMixerConfigurationSettings& mixer = mIdentity->GetMixerConfiguration();
    EXPECT_EQ(mixer.mNumberOfMonoGroups, 10);
    EXPECT_EQ(mixer.mNumberOfMonoAuxes, 10);
    EXPECT_EQ(int(mixer.mMainMixMode), 1);
    EXPECT_TRUE(mixer.mMainLRStereo);
    EXPECT_EQ(mixer.mNumberOfPAFLs, 1);
    for (UBYTE pair = 0; pair < NUMBER_OF_INPUT_PAIRS; ++pair)
        EXPECT_FALSE(mIdentity->IsInputPairStereo(pair));

    auto reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetBoxType, {}, *mSurface));
    EXPECT_EQ(reply.first, M_REPLY_OK);
    const std::string model = "QRVRakoCStagebox V1.71 - Rev. 41944";
    ASSERT_EQ(reply.second.size(), model.size() + 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.second.data())), model);

    reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetNetworkSettings, {}, *mSurface));
    ASSERT_EQ(reply.second.size(), 49u);
    EXPECT_EQ(reply.second[0], 0);
    EXPECT_EQ(std::string(reply.second.begin() + 1, reply.second.begin() + 17), "192.168.1.70    ");
    EXPECT_EQ(std::string(reply.second.begin() + 17, reply.second.begin() + 33), "255.255.255.0   ");
    EXPECT_EQ(std::string(reply.second.begin() + 33, reply.second.end()), "192.168.1.254   ");

    mIdentity->SetDSPVersion("DSP 2.3 build 19");
    mIdentity->SetBootStatus(13);
    reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetDSPVersion, {}, *mSurface));
    ASSERT_EQ(reply.second.size(), 13u);
    EXPECT_STREQ(reinterpret_cast<const char*>(reply.second.data()), "DSP 2.3 buil");
    reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetBootStatus, {}, *mSurface));
    EXPECT_EQ(reply.second, std::vector<UBYTE>{13});
    reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetJumperSettings, {}, *mSurface));
    EXPECT_EQ(reply.second, std::vector<UBYTE>(4, 0));
    mIdentity->SetJumperFlags({2, 0, 1, 0});
    reply = LastReplyOf(RequestFromObject(mSystem, *mIdentity, cRKIdentification::kGetJumperSettings, {}, *mSurface));
    EXPECT_EQ(reply.second, (std::vector<UBYTE>{1, 0, 1, 0}));
}

TEST_F(RKIdentificationTest, TheStoredUnitTypeNamesTheModelAndAnyOtherNumberIsTheUnknownRack)
{
    mIdentity.reset();
    // The stored values go to a settings folder of this test's own: written where every test
    // process reads its settings, they reached a rack another test built at the same moment.
    QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    const struct
    {
        const char* mStored; // null: nothing stored
        const char* mAnswer;
        const char* mUnknownTrace;
    } cases[] = {
        {nullptr, "QRVRakoCStagebox V1.71 - Rev. 41944", nullptr},
        {"5", "QRVTeloBStagebox V1.71 - Rev. 41944", nullptr},
        {"7", "QRVRakoZStagebox V1.71 - Rev. 41944", nullptr},
        {"8", "QRVUnknownStagebox V1.71 - Rev. 41944", "Unknown UnitType: 8"},
        {"9", "QRVUnknownStagebox V1.71 - Rev. 41944", "Unknown UnitType: 9"},
        {"-1", "QRVUnknownStagebox V1.71 - Rev. 41944", "Unknown UnitType: -1"},
        {"zz", "QRVUnknownStagebox V1.71 - Rev. 41944", "Unknown UnitType: 0"},
    };
    for (const auto& c : cases) {
        const std::string stored = c.mStored != nullptr ? c.mStored : "(none)";
        cRecordingEventLogger logger;
        if (c.mStored != nullptr)
            QSettings().setValue("Setup/KorvoID", c.mStored);
        cRKIdentification identity;
        QSettings().remove("Setup/KorvoID");
        mSystem.DeliverAll();
        const auto reply =
            LastReplyOf(RequestFromObject(mSystem, identity, cRKIdentification::kGetBoxType, {}, *mSurface));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(reply.second.data())), c.mAnswer) << stored;
        if (c.mUnknownTrace != nullptr)
            EXPECT_EQ(logger.CountErrors(c.mUnknownTrace), 1) << stored;
        else
            EXPECT_EQ(logger.CountErrors("Unknown UnitType"), 0) << stored;
    }
}

TEST_F(RKIdentificationTest, NewMixerConfigurationIsPassedOnAndRebuildsOnlyWhenItChanges)
{
    sMixerConfigurationSettings next = mIdentity->GetMixerConfiguration();
    next.mNumberOfMonoGroups = 8;
    ASSERT_TRUE(next.IsValid());

    PostToObject(mSystem, *mIdentity, cRKIdentification::kSetMixerConfiguration, PackedMixer(next, 0));
    EXPECT_EQ(mIdentity->GetMixerConfiguration().mNumberOfMonoGroups, 8);
    EXPECT_EQ(mCore.mMixerChanges, 1);
    EXPECT_EQ(mCore.mPreviousMixer.mNumberOfMonoGroups, 10);
    auto informed = mSurface->ReceivedWithMethod(PARAMETER_BASE + 2);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(PayloadOf(informed[0]), PackedMixer(next, 0));
    using eLevel = cRecordingEventLogger::eLevel;
    EXPECT_EQ(mSystem.Log().CountEntries(eLevel::Event, "Old Mixer Configuration: MG = 10, SG = 0, MFx = 0, SFx = 0, "
                                                        "MA = 10, SA = 0, MC = 1, MSt = true, P = 1, MM = 0, SM = 0"),
              1);
    EXPECT_EQ(mSystem.Log().CountEntries(eLevel::Event, "New Mixer Configuration: MG = 8, "), 1);

    // The stored record again, as the parameter: links hear it, nothing is rebuilt.
    mSurface->ClearReceived();
    PostToObject(mSystem, *mIdentity, cRKIdentification::kMixerConfiguration, PackedMixer(next, 1));
    EXPECT_EQ(mSurface->ReceivedWithMethod(PARAMETER_BASE + 2).size(), 1u);
    EXPECT_EQ(mCore.mMixerChanges, 1);
}

// The scene manager hears of a change only when the stored record changed, and its flag byte
// says whether the scenes' filter marks are worked out again.
TEST_F(RKIdentificationTest, ConfigurationChangesTellTheSceneManagerWhetherToMarkTheScenesAgain)
{
    cRecordingSceneManager scenes;
    mIdentity->SetSceneListener(&scenes);
    sMixerConfigurationSettings eight = mIdentity->GetMixerConfiguration();
    eight.mNumberOfMonoGroups = 8;
    sMixerConfigurationSettings six = eight;
    six.mNumberOfMonoGroups = 6;
    sMixerConfigurationSettings invalid = eight;
    invalid.mNumberOfMonoGroups = 200;
    std::vector<UBYTE> pairs(65, 0);
    pairs[7] = 1;
    std::vector<UBYTE> pairsKeepMarks = pairs;
    pairsKeepMarks[64] = 1;
    std::vector<UBYTE> pairsFromNewLink = pairs;
    pairsFromNewLink[64] = 0xFF;

    struct sCase
    {
        const char* mWhat;
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        std::vector<std::string> mCalls;
    };
    const sCase cases[] = {
        {"a new record", cRKIdentification::kSetMixerConfiguration, PackedMixer(eight, 0), {"mixer, marks again"}},
        {"the same record again", cRKIdentification::kMixerConfiguration, PackedMixer(eight, 0), {}},
        {"a new record, marks kept", cRKIdentification::kMixerConfiguration, PackedMixer(six, 1), {"mixer, marks kept"}},
        {"a refused record", cRKIdentification::kSetMixerConfiguration, PackedMixer(invalid, 0), {}},
        {"new stereo pairs", cRKIdentification::kSetInputStereoConfiguration, pairs, {"stereo"}},
        {"the same stereo pairs again", cRKIdentification::kInputStereoConfiguration, pairs, {}},
        {"stereo pairs, marks kept", cRKIdentification::kInputStereoConfiguration, pairsKeepMarks, {}},
        {"stereo pairs of a new link", cRKIdentification::kInputStereoConfiguration, pairsFromNewLink, {}},
    };
    for (const sCase& c : cases) {
        scenes.mCalls.clear();
        PostToObject(mSystem, *mIdentity, c.mMethod, c.mPayload);
        EXPECT_EQ(scenes.mCalls, c.mCalls) << c.mWhat;
    }
    EXPECT_EQ(mIdentity->GetMixerConfiguration().mNumberOfMonoGroups, 6);
}

TEST_F(RKIdentificationTest, RefusesShortAndInvalidConfigurationsWithoutPassingThemOn)
{
    sMixerConfigurationSettings invalid = mIdentity->GetMixerConfiguration();
    invalid.mNumberOfMonoGroups = 200;
    ASSERT_FALSE(invalid.IsValid());
    std::vector<UBYTE> shortMixer = PackedMixer(mIdentity->GetMixerConfiguration(), 0);
    shortMixer.pop_back();

    const std::vector<std::pair<UWORD, std::vector<UBYTE>>> refused = {
        {cRKIdentification::kSetMixerConfiguration, PackedMixer(invalid, 0)},
        {cRKIdentification::kMixerConfiguration, PackedMixer(invalid, 0)},
        {cRKIdentification::kSetMixerConfiguration, shortMixer},
        {cRKIdentification::kSetMixerConfiguration, {}},
        {cRKIdentification::kSetInputStereoConfiguration, std::vector<UBYTE>(64, 1)},
        {cRKIdentification::kInputStereoConfiguration, {}},
    };
    for (const auto& entry : refused) {
        PostToObject(mSystem, *mIdentity, entry.first, entry.second);
        EXPECT_TRUE(mSurface->Received().empty()) << std::hex << entry.first << " " << entry.second.size();
    }
    EXPECT_EQ(mIdentity->GetMixerConfiguration().mNumberOfMonoGroups, 10);
    EXPECT_EQ(mCore.mMixerChanges + mCore.mStereoChanges, 0);
    EXPECT_FALSE(mIdentity->IsInputPairStereo(0));

    // An expander load with no link to hand it to is traced, not followed.
    PostToObject(mSystem, *mIdentity, cRKIdentification::kLoadOfflineExpander, {1});
    PostToObject(mSystem, *mIdentity, cRKIdentification::kLoadOfflineExpander, {});
}

TEST_F(RKIdentificationTest, InputStereoConfigurationReachesLinksAndTheAudioCore)
{
    std::vector<UBYTE> pairs(65, 0);
    pairs[3] = 1;
    PostToObject(mSystem, *mIdentity, cRKIdentification::kSetInputStereoConfiguration, pairs);
    EXPECT_TRUE(mIdentity->IsInputPairStereo(3));
    EXPECT_FALSE(mIdentity->IsInputPairStereo(2));
    EXPECT_EQ(mCore.mStereoChanges, 1);
    const auto informed = mSurface->ReceivedWithMethod(PARAMETER_BASE + 3);
    ASSERT_EQ(informed.size(), 1u);
    EXPECT_EQ(PayloadOf(informed[0]), pairs);

    // The same pairing again, as a connection's sync sends it, asked for or from a link: nothing
    // is rebuilt, but the links still hear it (a show recall waits for that report).
    for (UWORD method : {cRKIdentification::kInputStereoConfiguration, cRKIdentification::kSetInputStereoConfiguration})
        PostToObject(mSystem, *mIdentity, method, pairs);
    EXPECT_EQ(mCore.mStereoChanges, 1);
    EXPECT_EQ(mSurface->ReceivedWithMethod(PARAMETER_BASE + 3).size(), 3u);
    EXPECT_TRUE(mIdentity->IsInputPairStereo(3));
}

TEST_F(RKIdentificationTest, NewLinksGetTheCurrentValuesMarkedAsFromALink)
{
    cRecordingNetObject page("Page", 5);
    mSystem.DeliverAll();
    AddListener(mSystem, *mIdentity, cRKIdentification::kMixerConfiguration, page, PARAMETER_BASE + 2, true);
    AddListener(mSystem, *mIdentity, cRKIdentification::kInputStereoConfiguration, page, PARAMETER_BASE + 3, true);
    AddListener(mSystem, *mIdentity, cRKIdentification::kAudioCoreExists, page, PARAMETER_BASE + 4, true);

    auto mixer = page.ReceivedWithMethod(PARAMETER_BASE + 2);
    ASSERT_EQ(mixer.size(), 1u);
    EXPECT_EQ(PayloadOf(mixer[0]), PackedMixer(mIdentity->GetMixerConfiguration(), 0xFF));
    auto stereo = page.ReceivedWithMethod(PARAMETER_BASE + 3);
    ASSERT_EQ(stereo.size(), 1u);
    ASSERT_EQ(PayloadOf(stereo[0]).size(), 65u);
    EXPECT_EQ(PayloadOf(stereo[0]).back(), 0xFF);
    auto core = page.ReceivedWithMethod(PARAMETER_BASE + 4);
    ASSERT_EQ(core.size(), 1u);
    EXPECT_EQ(PayloadOf(core[0]), std::vector<UBYTE>{1});

    mIdentity->SetACDM(nullptr);
    mSystem.DeliverAll();
    core = page.ReceivedWithMethod(PARAMETER_BASE + 4);
    ASSERT_EQ(core.size(), 2u);
    EXPECT_EQ(PayloadOf(core[1]), std::vector<UBYTE>{0});
}

TEST_F(RKIdentificationTest, ConfigurationsOutliveARestartInTheStorage)
{
    mIdentity.reset();
    cTemporaryStorageFile file;
    {
        cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
        cRKIdentification identity;
        identity.LoadMixerConfiguration(storage);
        EXPECT_EQ(identity.GetMixerConfiguration().mNumberOfMonoGroups, 10);
        sMixerConfigurationSettings next = identity.GetMixerConfiguration();
        next.mNumberOfMonoGroups = 8;
        EXPECT_TRUE(identity.SetMixerConfiguration(next));
        sIPStereoConfigurationData pairs;
        pairs.mIsStereo[5] = 1;
        identity.SetInputStereoConfiguration(pairs);
    }
    cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
    cRKIdentification identity;
    identity.LoadMixerConfiguration(storage);
    EXPECT_EQ(identity.GetMixerConfiguration().mNumberOfMonoGroups, 8);
    EXPECT_TRUE(identity.IsInputPairStereo(5));
    EXPECT_FALSE(identity.IsInputPairStereo(4));
}

class cSilentStatusParent : public cQSnakeStatusManagerParent
{
public:
    void QSnakeDeviceStatusChanging(eQSnakeLocation, eQSnakeDevice, eQSnakeUnitType) override {}
    void QSnakeDeviceStatusChanged(eQSnakeLocation, eQSnakeDevice, eQSnakeUnitType) override {}
};

TEST(RKIdentificationExpanders, AnExpanderTheOfflineSetUpChangesIsLoadedWithoutARestart)
{
    QTemporaryDir settingsFolder;
    QCoreApplication::setOrganizationName("VantorRKIdentificationTest");
    QCoreApplication::setApplicationName("RKIdentificationTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    {
        QSettings settings;
        settings.clear();
        settings.setValue("Linxa 0 Connected", true);
        for (int slot = 0; slot < 4; ++slot)
            settings.setValue(QString("Linxa 0/Slot %1 CardId").arg(slot), slot == 0 ? 1 : 0);
    }
    cKVNetTestSystem system;
    cTemporaryStorageFile file;
    cNonVolatileStorageManager storage(file.Path(), 0x1000, false, true);
    cUSBManager usb;
    cQSnakeDriver link(usb, "Stagebox QSnake NetObject", storage, 0, 33, false, false);
    cQSnakeDeviceManager manager(link, false, 0, nullptr, false);
    link.SetDeviceManager(&manager);
    cSilentStatusParent parent;
    cQSnakeStatusManager status(&parent, QSNAKE_LOCATION_RACK, "Stagebox QSnake Status Manager", 10);
    cRKIdentification identity;
    identity.SetExpanderDeviceManager(&manager);
    system.DeliverAll();
    status.CreateAssignments("Stagebox QSnake NetObject");
    system.DeliverAll();
    ASSERT_TRUE(status.IsDeviceConnected(0));

    QSettings().setValue("Linxa 0 Connected", false);
    PostToObject(system, identity, cRKIdentification::kLoadOfflineExpander, {0});
    system.Tick();
    EXPECT_FALSE(status.IsDeviceConnected(0));
}

} // namespace
