#include "TouchScreen/Forms/Setup/Audio/MADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/PortBPlusMADIMk2UIStatus.h"

#include "KVNet/Core/Syscall.h"
#include "tests/support/KVNetTestSystem.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tBytes = std::vector<UBYTE>;
using tStatus = cMADIOptionCardStatusNetObject;

constexpr const char* kCardName = "MADI Set-up Option Card, 01";
constexpr const char* kMk2CardName = "Port B MADI Mk2 Status - Port 5";

tBytes LastPayload(const cRecordingNetObject& object, UWORD method)
{
    const std::vector<cKVNetMessage> received = object.ReceivedWithMethod(method);
    return received.empty() ? tBytes() : PayloadOf(received.back());
}

// A status message with every flag of both links set and the channel counts 64 and 56.
tBytes AllGoodStatus()
{
    tBytes status(tStatus::kStatusLength, 1);
    status[1] = 64;
    status[13] = 56;
    return status;
}

// The card object stand-in, the status object linked to it as the MADI form makes it, and a page's
// stand-in linked to the per-link parameters it shows.
class MADIOptionCardStatusTest : public ::testing::Test
{
protected:
    MADIOptionCardStatusTest()
    {
        mSystem.DeliverAll();
        mStatus = std::make_unique<tStatus>("MADI Option Card Status Net Object, Port 1", kCardName);
        mSystem.DeliverAll();
        for (int link = 0; link < tStatus::kLinks; ++link) {
            AddListener(mSystem, *mStatus, tStatus::ChannelCountParam(link), mPage, tStatus::ChannelCountParam(link),
                        false);
            for (int flag = 0; flag < tStatus::kStatusFlags; ++flag)
                AddListener(mSystem, *mStatus, tStatus::FlagParam(flag, link), mPage, tStatus::FlagParam(flag, link),
                            false);
        }
        mPage.ClearReceived();
        mCard.ClearReceived();
    }
    ~MADIOptionCardStatusTest() override
    {
        cMessagesPollLocker lock;
        mStatus.reset();
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mCard{kCardName, 7};
    cRecordingNetObject mPage{"MADI Status Page", 36};
    std::unique_ptr<tStatus> mStatus;
};

TEST_F(MADIOptionCardStatusTest, StatusSplitsPerLinkAndLeavesTheOtherLink)
{
    PostToObject(mSystem, *mStatus, tStatus::kStatusParam, AllGoodStatus());
    tBytes lockLost = AllGoodStatus();
    lockLost[5] = 0; // link 1, stream lock
    mPage.ClearReceived();
    PostToObject(mSystem, *mStatus, tStatus::kStatusParam, lockLost);

    EXPECT_FALSE(mStatus->GetStatusFlag(0, tStatus::STREAM_LOCK));
    EXPECT_TRUE(mStatus->GetStatusFlag(1, tStatus::STREAM_LOCK));
    EXPECT_TRUE(mStatus->GetStatusFlag(0, tStatus::STREAM_OK));
    EXPECT_EQ(LastPayload(mPage, tStatus::FlagParam(tStatus::STREAM_LOCK, 0)), tBytes{0});
    EXPECT_EQ(LastPayload(mPage, tStatus::FlagParam(tStatus::STREAM_LOCK, 1)), tBytes{1});
    // The channel count goes out as a word.
    EXPECT_EQ(LastPayload(mPage, tStatus::ChannelCountParam(1)), WordBytes(56));
}

TEST_F(MADIOptionCardStatusTest, MessagesOfTheWrongLengthChangeNothing)
{
    PostToObject(mSystem, *mStatus, tStatus::kStatusParam, AllGoodStatus());
    mPage.ClearReceived();
    tBytes shortStatus(tStatus::kStatusLength - 1, 0);
    PostToObject(mSystem, *mStatus, tStatus::kStatusParam, shortStatus);
    PostToObject(mSystem, *mStatus, tStatus::kConfigParam, tBytes(9, 1));
    PostToObject(mSystem, *mStatus, tStatus::kConfigParam, tBytes(11, 1));

    EXPECT_TRUE(mPage.Received().empty());
    EXPECT_EQ(mStatus->GetChannelCount(0), 64);
    EXPECT_EQ(mStatus->GetConfigItem(0, tStatus::IGNORE_PARITY), 0);
    // Indexes out of range answer the neutral value.
    EXPECT_EQ(mStatus->GetChannelCount(2), 0);
    EXPECT_FALSE(mStatus->GetStatusFlag(0, tStatus::kStatusFlags));
}

TEST_F(MADIOptionCardStatusTest, OneIgnoreSwitchSendsTheWholeConfigurationAsStored)
{
    const tBytes fromCard{0, 1, 0, 0, 0x7F, 0, 0, 1, 0, 0x33};
    PostToObject(mSystem, *mStatus, tStatus::kConfigParam, fromCard);
    mCard.ClearReceived();

    // "Ignore" parity on the "Link 2" page.
    PostToObject(mSystem, *mStatus, tStatus::ItemParam(tStatus::IGNORE_PARITY, 1), {1});

    const std::vector<cKVNetMessage> sent = mCard.ReceivedWithMethod(tStatus::kCardConfigParam);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(PayloadOf(sent[0]), (tBytes{0, 1, 0, 0, 0x7F, 1, 0, 1, 0, 0x33}));
}

TEST_F(MADIOptionCardStatusTest, ALaterLinkGetsTheStoredValues)
{
    PostToObject(mSystem, *mStatus, tStatus::kStatusParam, AllGoodStatus());
    PostToObject(mSystem, *mStatus, tStatus::kConfigParam, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0});
    cRecordingNetObject later("Later Page", 36);
    mSystem.DeliverAll();
    AddListener(mSystem, *mStatus, tStatus::ChannelCountParam(1), later, 0x1000, true);
    AddListener(mSystem, *mStatus, tStatus::ItemParam(tStatus::IGNORE_SYMBOL_ERROR, 0), later, 0x1001, true);
    AddListener(mSystem, *mStatus, tStatus::FlagParam(tStatus::SIGNAL_OK, 1), later, 0x1002, true);

    EXPECT_EQ(LastPayload(later, 0x1000), WordBytes(56));
    EXPECT_EQ(LastPayload(later, 0x1001), tBytes{1});
    EXPECT_EQ(LastPayload(later, 0x1002), tBytes{1});
}

// ---- The MADI Mk2 card's status and configuration object.

// The configuration message's fields.
struct sMk2Config
{
    UBYTE mRedundant[4] = {1, 1, 1, 1};
    UBYTE mSource[4] = {0, 0, 0, 0};
    UBYTE mStart[8] = {};
    UBYTE mIgnore[8][4] = {};
    UBYTE mRate[8] = {};

    tBytes Bytes() const
    {
        tBytes bytes(cPortBPlusMADIMk2UIStatus::kConfigLength, 0);
        for (int pair = 0; pair < 4; ++pair)
            bytes[size_t(pair)] = mRedundant[pair];
        for (int block = 0; block < 4; ++block)
            bytes[size_t(4 + block)] = mSource[block];
        for (int link = 0; link < 8; ++link) {
            bytes[size_t(8 + link)] = mStart[link];
            for (int flag = 0; flag < 4; ++flag)
                bytes[size_t(16 + 5 * link + flag)] = mIgnore[link][flag];
            bytes[size_t(20 + 5 * link)] = mRate[link];
        }
        return bytes;
    }
    void SetPairRate(int pair, UBYTE rate)
    {
        mRate[2 * pair] = rate;
        mRate[2 * pair + 1] = rate;
    }
};

class PortBPlusMADIMk2UIStatusTest : public ::testing::Test
{
protected:
    PortBPlusMADIMk2UIStatusTest()
    {
        mSystem.DeliverAll();
        mStatus = std::make_unique<cPortBPlusMADIMk2UIStatus>("MADI Mk2 Option Card Status Net Object, Port 5",
                                                              kMk2CardName);
        mSystem.DeliverAll();
    }
    ~PortBPlusMADIMk2UIStatusTest() override { mStatus.reset(); }

    // The card reports a configuration; nothing it causes is sent back.
    void FromCard(const sMk2Config& config)
    {
        PostToObject(mSystem, *mStatus, cPortBPlusMADIMk2UIStatus::kConfigParam, config.Bytes());
    }
    std::vector<cKVNetMessage> Sent()
    {
        mSystem.DeliverAll();
        return mCard.ReceivedWithMethod(cPortBPlusMADIMk2UIStatus::kConfigParam);
    }

    cKVNetTestSystem mSystem;
    cRecordingNetObject mCard{kMk2CardName, 3};
    std::unique_ptr<cPortBPlusMADIMk2UIStatus> mStatus;
};

struct sEditCase
{
    const char* mName;
    std::function<void(sMk2Config&)> mBefore;
    std::function<void(cPortBPlusMADIMk2UIStatus&)> mEdit;
    // What the card is sent; null: nothing.
    std::function<void(sMk2Config&)> mAfter;
    // Signals the edit must raise for the form (redundancy of a pair).
    int mRedundancySignalsOnPair0;
};

void AllPairsAt(sMk2Config& config, UBYTE rate)
{
    for (int pair = 0; pair < 4; ++pair)
        config.SetPairRate(pair, rate);
}

const sEditCase kEditCases[] = {
    {"48k on a pair with redundancy off makes it redundant and even",
     [](sMk2Config& c) {
         AllPairsAt(c, RATE_MODE_96K_HIS);
         c.mRedundant[0] = 0;
         c.mSource[1] = 1;
         c.mStart[0] = 1;
         c.mStart[1] = 3;
     },
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetRateMode(0, RATE_MODE_48K); },
     [](sMk2Config& c) {
         c.SetPairRate(0, RATE_MODE_48K);
         c.mRedundant[0] = 1;
         c.mSource[1] = 0; // from the second link to the first
         c.mStart[0] = 0;  // copied to the second link, then made even
         c.mStart[1] = 0;
     },
     1},
    {"redundancy off at 48k is refused, and the card is sent the configuration it has",
     [](sMk2Config&) {},
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetEnableRedundant(0, false); },
     [](sMk2Config&) {},
     1},
    {"redundancy off at 96k",
     [](sMk2Config& c) { AllPairsAt(c, RATE_MODE_96K_SMUX); },
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetEnableRedundant(0, false); },
     [](sMk2Config& c) { c.mRedundant[0] = 0; },
     0},
    {"the second link of a redundant pair as a source sets the first",
     [](sMk2Config& c) { AllPairsAt(c, RATE_MODE_96K_HIS); },
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetInputBlockSourceLink(2, 3); },
     [](sMk2Config& c) { c.mSource[2] = 2; },
     0},
    {"a source at 48k sets both blocks of the pair",
     [](sMk2Config&) {},
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetInputBlockSourceLink(3, 4); },
     [](sMk2Config& c) {
         c.mSource[2] = 4;
         c.mSource[3] = 4;
     },
     0},
    {"a start block of a redundant pair sets both links",
     [](sMk2Config&) {},
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetLinkOutputStartBlock(1, 2); },
     [](sMk2Config& c) {
         c.mStart[0] = 2;
         c.mStart[1] = 2;
     },
     0},
    {"an ignore flag",
     [](sMk2Config&) {},
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetIgnoreValid(6, true); },
     [](sMk2Config& c) { c.mIgnore[6][1] = 1; },
     0},
    {"a source its block already has sends nothing, though the card left the partner block apart",
     [](sMk2Config& c) { c.mSource[1] = 2; },
     [](cPortBPlusMADIMk2UIStatus& s) { s.SetInputBlockSourceLink(0, 0); },
     nullptr,
     0},
    {"values already held send nothing",
     [](sMk2Config& c) { c.mIgnore[2][0] = 1; },
     [](cPortBPlusMADIMk2UIStatus& s) {
         s.SetRateMode(1, RATE_MODE_48K);
         s.SetEnableRedundant(1, true);
         s.SetInputBlockSourceLink(0, 0);
         s.SetLinkOutputStartBlock(0, 0);
         s.SetIgnoreParity(2, true);
     },
     nullptr,
     0},
    {"indexes out of range change nothing",
     [](sMk2Config&) {},
     [](cPortBPlusMADIMk2UIStatus& s) {
         s.SetRateMode(4, RATE_MODE_48K);
         s.SetRateMode(0, 3);
         s.SetEnableRedundant(4, false);
         s.SetInputBlockSourceLink(4, 0);
         s.SetInputBlockSourceLink(0, 8);
         s.SetLinkOutputStartBlock(8, 0);
         s.SetLinkOutputStartBlock(0, 4);
         s.SetIgnoreActive(8, true);
     },
     nullptr,
     0},
};

TEST_F(PortBPlusMADIMk2UIStatusTest, EditsKeepTheConfigurationConsistentAndSendItOnce)
{
    for (const sEditCase& edit : kEditCases) {
        SCOPED_TRACE(edit.mName);
        sMk2Config before;
        edit.mBefore(before);
        FromCard(before);
        ASSERT_TRUE(Sent().empty());
        mCard.ClearReceived();
        QSignalSpy redundancy(mStatus.get(), &cPortBPlusMADIMk2UIStatus::EnableRedundantChanged);

        edit.mEdit(*mStatus);

        const std::vector<cKVNetMessage> sent = Sent();
        if (edit.mAfter) {
            sMk2Config after = before;
            edit.mAfter(after);
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(PayloadOf(sent[0]), after.Bytes());
        } else {
            EXPECT_TRUE(sent.empty());
        }
        int onPair0 = 0;
        for (const QList<QVariant>& arguments : redundancy)
            onPair0 += arguments.at(0).value<UBYTE>() == 0 ? 1 : 0;
        EXPECT_EQ(onPair0, edit.mRedundancySignalsOnPair0);
        EXPECT_TRUE(mStatus->GetEnableRedundant(0) || before.mRate[0] != RATE_MODE_48K);
        mCard.ClearReceived();
    }
}

TEST_F(PortBPlusMADIMk2UIStatusTest, AReceivedConfigurationSignalsOnlyWhatChangedAndIsNotEchoed)
{
    sMk2Config config;
    FromCard(config);
    mCard.ClearReceived();
    QSignalSpy valid(mStatus.get(), &cPortBPlusMADIMk2UIStatus::IgnoreValidChanged);
    QSignalSpy rate(mStatus.get(), &cPortBPlusMADIMk2UIStatus::RateModeChanged);
    QSignalSpy sources(mStatus.get(), &cPortBPlusMADIMk2UIStatus::InputBlockSourceLinkChanged);
    // The form's reactions to the signals edit the object, which must not answer the card.
    QObject::connect(mStatus.get(), &cPortBPlusMADIMk2UIStatus::RateModeChanged, mStatus.get(),
            [this](UBYTE link) { mStatus->SetIgnoreParity(link, true); });

    config.mIgnore[4][1] = 1;
    config.SetPairRate(3, RATE_MODE_96K_SMUX);
    FromCard(config);

    ASSERT_EQ(valid.count(), 1);
    EXPECT_EQ(valid.at(0).at(0).value<UBYTE>(), 4);
    EXPECT_EQ(rate.count(), 2);
    EXPECT_EQ(sources.count(), 0);
    EXPECT_TRUE(mStatus->GetIgnoreValid(4));
    EXPECT_EQ(mStatus->GetRateMode(7), RATE_MODE_96K_SMUX);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PortBPlusMADIMk2UIStatusTest, StatusOfTheWrongLengthIsDroppedAndChangesSignalPerField)
{
    QSignalSpy lock(mStatus.get(), &cPortBPlusMADIMk2UIStatus::StatusStreamLockChanged);
    QSignalSpy count(mStatus.get(), &cPortBPlusMADIMk2UIStatus::StatusChannelCountChanged);
    tBytes status(cPortBPlusMADIMk2UIStatus::kStatusLength, 0);
    status[5 + 12 * 6] = 1; // link 7 stream lock
    status[1 + 12 * 2] = 64;
    for (size_t length : {size_t(96), size_t(98)}) {
        tBytes wrong = status;
        wrong.resize(length, 1);
        PostToObject(mSystem, *mStatus, cPortBPlusMADIMk2UIStatus::kStatusParam, wrong);
    }
    EXPECT_EQ(lock.count() + count.count(), 0);

    PostToObject(mSystem, *mStatus, cPortBPlusMADIMk2UIStatus::kStatusParam, status);
    PostToObject(mSystem, *mStatus, cPortBPlusMADIMk2UIStatus::kStatusParam, status);
    ASSERT_EQ(lock.count(), 1);
    EXPECT_EQ(lock.at(0).at(0).value<UBYTE>(), 6);
    EXPECT_EQ(count.count(), 1);
    EXPECT_TRUE(mStatus->GetStatusStreamLock(6));
    EXPECT_EQ(mStatus->GetStatusChannelCount(2), 64);
    EXPECT_FALSE(mStatus->GetStatusStreamLock(8));
    EXPECT_TRUE(Sent().empty());
}

} // namespace
