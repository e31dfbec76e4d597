#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include "KVNet/Core/KVNetMessage.h"
#include "tests/support/KVNetTestSystem.h"

#include <QBuffer>
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using cFilter = cStageBoxSceneSafesOrRecallFilter;

const sMixerConfigurationSettings kFormsConfiguration{2, 1, 1, 1, 2, 1, MAIN_MIX_MODE_LR, true, 1, 1, 0};

// A filter with about a third of its flags set, the same for every seed.
std::unique_ptr<cFilter> ScatteredFilter(unsigned seed)
{
    auto filter = std::make_unique<cFilter>();
    std::mt19937 random(seed);
    auto* bytes = reinterpret_cast<unsigned char*>(filter.get());
    for (std::size_t i = 0; i < sizeof(cFilter); ++i)
        bytes[i] = random() % 3 == 0 ? 1 : 0;
    filter->mMixerConfiguration = kFormsConfiguration;
    return filter;
}

struct sArea
{
    const char* mName;
    UWORD mLength;
    void (cFilter::*mAdd)(cKVNetMessage&) const;
    bool (cFilter::*mGet)(const cKVNetMessage&, int);
};

const sArea kAreas[] = {
    {"input", 63488, &cFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage},
    {"mix", 27456, &cFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX", 32, &cFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX send", 592, &cFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage},
    {"FX return", 15552, &cFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage},
    {"DCA", 96, &cFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage},
    {"other", 787, &cFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
     &cFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage},
    {"mixer configuration", 11, &cFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage,
     &cFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage},
};

class StageBoxSceneSafesFormsTest : public ::testing::Test
{
protected:
    cKVNetTestSystem mSystem{false};
};

TEST_F(StageBoxSceneSafesFormsTest, TheEightAreaMessagesCarryAWholeFilter)
{
    const auto sent = ScatteredFilter(1);
    // Matching control groups on both legs of every FX return, as a console sends them.
    for (int leg = 1; leg < cFilter::kNumberOfFXReturnLegs; leg += 2) {
        std::memcpy(sent->mFXReturn[leg].mDCAMember, sent->mFXReturn[leg - 1].mDCAMember, 24);
        std::memcpy(sent->mFXReturn[leg].mMuteGroupMember, sent->mFXReturn[leg - 1].mMuteGroupMember, 8);
    }
    auto received = std::make_unique<cFilter>();
    for (const sArea& area : kAreas) {
        SCOPED_TRACE(area.mName);
        cKVNetMessage message;
        ((*sent).*area.mAdd)(message);
        EXPECT_EQ(message.GetLength(), area.mLength);
        // Sent again at offset 3, behind other bytes.
        cKVNetMessage shifted(UWORD(area.mLength + 3));
        shifted.SetDataBufferBytes(message.GetDataBufferPointer(), area.mLength, 3);
        EXPECT_TRUE(((*received).*area.mGet)(shifted, 3));
    }
    EXPECT_TRUE(*received == *sent);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);
}

TEST_F(StageBoxSceneSafesFormsTest, FlagsSitWhereTheOtherSideLooksForThem)
{
    struct sCase
    {
        const char* mName;
        std::function<void(cFilter&)> mSet;
        int mArea;
        int mOffset;
    };
    const std::vector<sCase> cases = {
        {"input 1 trim", [](cFilter& f) { f.mInput[1].mTrim = true; }, 0, 496},
        {"input 1 level", [](cFilter& f) { f.mInput[1].mGain = true; }, 0, 506},
        {"input 0 send on to mix 2", [](cFilter& f) { f.mInput[0].mSendOn[2] = true; }, 0, 83},
        {"input 0 send level to mix 2", [](cFilter& f) { f.mInput[0].mSendGain[2] = true; }, 0, 84},
        {"input 0 matrix pan of mix 63", [](cFilter& f) { f.mInput[0].mMatrixPan[63] = true; }, 0, 460},
        {"input 0 name", [](cFilter& f) { f.mInput[0].mNameColour = true; }, 0, 495},
        {"mix 1 GEQ", [](cFilter& f) { f.mMix[1].mGEQ = true; }, 1, 433},
        {"mix 0 delay", [](cFilter& f) { f.mMix[0].mDelay = true; }, 1, 426},
        {"FX send 1 source", [](cFilter& f) { f.mFXSend[1].mSendSourceSelect = true; }, 3, 73},
        {"FX return 1 level", [](cFilter& f) { f.mFXReturn[1].mGain = true; }, 4, 486},
        {"FX return 0 matrix on of mix 0", [](cFilter& f) { f.mFXReturn[0].mMatrixOn[0] = true; }, 4, 259},
        {"mute group 8 name", [](cFilter& f) { f.mDCA[31].mNameColour = true; }, 5, 95},
        {"AMM", [](cFilter& f) { f.mOther.mAMM = true; }, 6, 14},
        {"socket 511", [](cFilter& f) { f.mPreamp[511].mSafe = true; }, 6, 546},
        {"Remko 16", [](cFilter& f) { f.mIPControllers.mController[47] = true; }, 6, 594},
        {"GPIO 8 output 8", [](cFilter& f) { f.mGPIOController[7].mOutput[7] = true; }, 6, 786},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        cFilter filter;
        c.mSet(filter);
        cKVNetMessage message;
        (filter.*kAreas[c.mArea].mAdd)(message);
        const UBYTE* bytes = message.GetDataBufferPointer();
        int set = 0;
        for (int i = 0; i < message.GetLength(); ++i)
            set += bytes[i];
        EXPECT_EQ(set, 1);
        EXPECT_EQ(bytes[c.mOffset], 1);
    }
}

TEST_F(StageBoxSceneSafesFormsTest, AShortAreaMessageIsRefusedAndChangesNothing)
{
    const auto before = ScatteredFilter(2);
    auto filter = std::make_unique<cFilter>(*before);
    for (const sArea& area : kAreas) {
        SCOPED_TRACE(area.mName);
        // One byte short, and whole but beyond an offset.
        cKVNetMessage shortMessage(UWORD(area.mLength - 1));
        EXPECT_FALSE(((*filter).*area.mGet)(shortMessage, 0));
        cKVNetMessage whole(area.mLength);
        EXPECT_FALSE(((*filter).*area.mGet)(whole, 1));
        EXPECT_FALSE(((*filter).*area.mGet)(whole, -1));
    }
    EXPECT_TRUE(*filter == *before);
    EXPECT_EQ(mSystem.Log().ErrorCount(), 3 * 8);
}

TEST_F(StageBoxSceneSafesFormsTest, LegsOfOneFXReturnInDifferentControlGroupsAreReportedAndKept)
{
    cFilter sent;
    sent.mFXReturn[5].mDCAMember[2] = true;
    cKVNetMessage message;
    sent.AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(message);

    cFilter received;
    EXPECT_TRUE(received.GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(message));
    EXPECT_TRUE(received.mFXReturn[5].mDCAMember[2]);
    EXPECT_EQ(mSystem.Log().CountErrors("L/R Off"), 1);
}

// ---- The file form ----

QByteArray Written(const cFilter& filter)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    buffer << filter;
    return bytes;
}

struct sRead
{
    bool mResult;
    qint64 mConsumed;
};

sRead Read(const QByteArray& bytes, cFilter& filter)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    const bool result = ReadStageBoxSceneSafesOrRecallFilter(buffer, filter);
    return {result, buffer.pos()};
}

constexpr int kHeader = 14;
constexpr int kInputs = 128 * 496;
constexpr int kLegsStart = 63488 + 27456 + 32 + 592;

TEST_F(StageBoxSceneSafesFormsTest, ADefaultFilterIsVersionConfigurationZerosAndTheEndMarker)
{
    const QByteArray bytes = Written(cFilter());
    ASSERT_EQ(bytes.size(), 108018);
    EXPECT_EQ(bytes[0], 14);
    EXPECT_EQ(bytes[1], 1) << "the mixer configuration's own version";
    EXPECT_EQ(bytes[13], 23) << "and its sentinel";
    EXPECT_EQ(bytes.count('\0'), 11 + 108003);
    EXPECT_EQ(UBYTE(bytes[108017]), 0x86);
}

TEST_F(StageBoxSceneSafesFormsTest, AWrittenFilterReadsBackEqualAndAtItsOwnLayout)
{
    for (unsigned seed : {3u, 4u}) {
        const auto sent = ScatteredFilter(seed);
        auto read = std::make_unique<cFilter>();
        const sRead result = Read(Written(*sent), *read);
        EXPECT_TRUE(result.mResult);
        EXPECT_EQ(result.mConsumed, 108018);
        EXPECT_TRUE(*read == *sent);
    }
    EXPECT_EQ(mSystem.Log().ErrorCount(), 0);

    // The mix record keeps its processing flags behind its name in the file.
    cFilter one;
    one.mMix[0].mSendSourceSelect = true;
    one.mMix[1].mNameColour = true;
    const QByteArray bytes = Written(one);
    EXPECT_EQ(bytes[kHeader + kInputs + 428], 1);
    EXPECT_EQ(bytes[kHeader + kInputs + 429 + 421], 1);
}

// Today's stream cut down to version 13: no matrix sends of inputs and FX returns.
QByteArray Version13(const QByteArray& today)
{
    QByteArray old;
    old.append(char(13));
    old.append(today.mid(1, kHeader - 1));
    for (int i = 0; i < 128; ++i) {
        const int at = kHeader + 496 * i;
        old.append(today.mid(at, 259));
        old.append(today.mid(at + 451, 496 - 451));
    }
    old.append(today.mid(kHeader + kInputs, kLegsStart - kInputs));
    for (int leg = 0; leg < 32; ++leg) {
        const int at = kHeader + kLegsStart + 486 * leg;
        old.append(today.mid(at, 259));
        old.append(today.mid(at + 451, 486 - 451));
    }
    old.append(today.mid(kHeader + kLegsStart + 32 * 486));
    return old;
}

TEST_F(StageBoxSceneSafesFormsTest, AVersion13FilterReadsWithoutMatrixSends)
{
    auto sent = std::make_unique<cFilter>();
    std::memset(static_cast<void*>(sent.get()), 1, sizeof(cFilter));
    sent->mMixerConfiguration = kFormsConfiguration;
    const QByteArray old = Version13(Written(*sent));
    ASSERT_EQ(old.size(), 1 + 13 + 77284);

    auto read = std::make_unique<cFilter>();
    ASSERT_TRUE(Read(old, *read).mResult);
    for (sInputSceneSafeRecallFilter& input : sent->mInput) {
        std::memset(input.mMatrixGain, 0, 64);
        std::memset(input.mMatrixOn, 0, 64);
        std::memset(input.mMatrixPan, 0, 64);
    }
    for (sFXReturnSceneSafeRecallFilter& leg : sent->mFXReturn) {
        std::memset(leg.mMatrixGain, 0, 64);
        std::memset(leg.mMatrixOn, 0, 64);
        std::memset(leg.mMatrixPan, 0, 64);
    }
    EXPECT_TRUE(*read == *sent);
}

// A version 7 or version 1 body, all clear, with the end marker in place.
QByteArray OldStream(int version, int bodyLength)
{
    QByteArray bytes(1 + 13 + bodyLength, '\0');
    bytes[0] = char(version);
    bytes[1] = 1;
    bytes[2] = 2;  // two mono groups
    bytes[4] = 1;  // one mono FX send, mix number 2
    bytes[6] = 1;  // one mono aux
    bytes[13] = 23;
    bytes[bytes.size() - 1] = char(0x86);
    return bytes;
}

TEST_F(StageBoxSceneSafesFormsTest, AVersion7FilterSpreadsItsRoutingAndMembershipBytes)
{
    QByteArray bytes = OldStream(7, 3357);
    const int inputs = 14;
    const int mixes = inputs + 128 * 15;
    const int sends = mixes + 64 * 12 + 32;
    const int legs = sends + 16 * 5;
    const int dcas = legs + 32 * 6;
    bytes[inputs + 15 + 3] = 1;    // input 1's routing
    bytes[inputs + 15 + 4] = 1;    // and membership
    bytes[inputs + 15 + 12] = 1;   // and its one dynamics byte
    bytes[mixes + 5 * 12 + 3] = 1; // mix 5's routing
    bytes[sends + 0 * 5 + 2] = 1;  // FX send 0's routing
    bytes[legs + 2 * 6 + 3] = 1;   // FX return leg 2's routing
    bytes[dcas + 4 * 4] = 1;       // DCA 5's members

    cFilter filter;
    ASSERT_TRUE(Read(bytes, filter).mResult);
    const sInputSceneSafeRecallFilter& input1 = filter.mInput[1];
    EXPECT_TRUE(input1.mGroupOn[63] && input1.mSendGain[0] && input1.mMatrixPan[40] && input1.mMainOn
                && input1.mWedgeIEM && input1.mMuteGroupMember[7]);
    EXPECT_FALSE(input1.mGain || input1.mNameColour);
    EXPECT_TRUE(input1.mGate && input1.mComp);
    const sInputSceneSafeRecallFilter& input0 = filter.mInput[0];
    EXPECT_TRUE(input0.mGroupOn[5] && input0.mSendPan[5] && input0.mMatrixOn[5]) << "mix 5's column";
    EXPECT_TRUE(input0.mSendGain[2] && input0.mMatrixGain[2]) << "the FX send's column";
    EXPECT_FALSE(input0.mGroupOn[2] || input0.mGroupOn[4] || input0.mMainOn);
    EXPECT_TRUE(input0.mDCAMember[4] && !input0.mDCAMember[3]);
    EXPECT_TRUE(filter.mMix[4].mSendOn[5] && filter.mMix[4].mMatrixOn[5]) << "mixes before mix 5";
    EXPECT_FALSE(filter.mMix[6].mSendOn[5]) << "mixes after it";
    EXPECT_TRUE(filter.mMix[5].mSendOn[40] && filter.mMix[5].mMainOn && filter.mMix[5].mSendSourceSelect);
    EXPECT_TRUE(filter.mMix[0].mSendGain[2] && !filter.mMix[0].mMatrixGain[2]);
    EXPECT_TRUE(filter.mFXSend[0].mWedgeIEM && filter.mFXSend[0].mDCAMember[4]);
    EXPECT_TRUE(filter.mFXReturn[0].mSendOn[5] && !filter.mFXReturn[0].mSendOn[6]);
    EXPECT_TRUE(filter.mFXReturn[2].mGroupOn[33] && filter.mFXReturn[2].mMainOn);
}

TEST_F(StageBoxSceneSafesFormsTest, Version1SkipsTheByteAfterThePatchBays)
{
    QByteArray bytes = OldStream(1, 3065);
    const int other = 14 + 128 * 14 + 64 * 12 + 32 + 16 * 5 + 32 * 6 + 32 * 4;
    bytes[other + 1] = 1; // the skipped byte
    bytes[other + 2] = 1; // output polarity
    bytes[other + 8] = 1; // the rack's first preamp

    cFilter filter;
    ASSERT_TRUE(Read(bytes, filter).mResult);
    EXPECT_FALSE(filter.mOther.mChannelMapper.mInputPatchbay || filter.mOther.mIOPortSetup[0]);
    EXPECT_TRUE(filter.mOther.mOutputPolarity);
    EXPECT_FALSE(filter.mOther.mTalkbackHPF);
    EXPECT_TRUE(filter.mPreamp[0].mSafe);
}

TEST_F(StageBoxSceneSafesFormsTest, OlderVersionsKeepThePatchBaysInFewerBytes)
{
    struct sCase
    {
        int mVersion;
        int mBody;
        int mOther;
        int mSet;
        bool mInput, mInsert, mOutput, mVirtualSoundcheck;
        int mTalkback;
    };
    const sCase cases[] = {
        {5, 3292, 3120, 0, true, true, true, true, 5},
        {6, 3293, 3120, 0, true, true, true, false, 6},
        {6, 3293, 3120, 1, false, false, false, true, 6},
        {8, 76735, 76496, 2, false, false, true, false, 8},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mVersion);
        QByteArray bytes = OldStream(c.mVersion, c.mBody);
        bytes[14 + c.mOther + c.mSet] = 1;
        bytes[14 + c.mOther + c.mTalkback] = 1;
        cFilter filter;
        ASSERT_TRUE(Read(bytes, filter).mResult);
        const sChannelMapperSceneSafeRecallFilter& bays = filter.mOther.mChannelMapper;
        EXPECT_EQ(bays.mInputPatchbay, c.mInput);
        EXPECT_EQ(bays.mInsertPatchbay, c.mInsert);
        EXPECT_EQ(bays.mOutputPatchbay, c.mOutput);
        EXPECT_EQ(bays.mVirtualSoundcheck, c.mVirtualSoundcheck);
        EXPECT_TRUE(filter.mOther.mTalkbackHPF);
        EXPECT_FALSE(filter.mOther.mOutputPolarity || filter.mOther.mIOPortSetup[2]);
    }
}

TEST_F(StageBoxSceneSafesFormsTest, ABadStreamIsRefusedAndLeavesTheFlags)
{
    const auto before = ScatteredFilter(5);
    const QByteArray good = Written(*before);
    struct sCase
    {
        const char* mName;
        QByteArray mBytes;
        qint64 mConsumed;
        const char* mTrace;
    };
    QByteArray unknown = good;
    unknown[0] = 15;
    QByteArray zero = good;
    zero[0] = 0;
    QByteArray badConfiguration = good;
    badConfiguration[1] = 2;
    const sCase cases[] = {
        {"unknown version", unknown, 1, "Invalid StageBox Scene Safes Or Recall Filter Version: 15"},
        {"version 0", zero, 1, "Invalid StageBox Scene Safes Or Recall Filter Version: 0"},
        {"empty", QByteArray(), 0, "Truncated SceneSafesOrRecallFilter"},
        {"unreadable configuration", badConfiguration, 2, "Invalid Mixer Configuration Settings Version: 2"},
        {"cut short", good.left(good.size() - 1), good.size() - 1, "Truncated SceneSafesOrRecallFilter"},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.mName);
        mSystem.Log().Clear();
        auto filter = ScatteredFilter(5);
        filter->mMixerConfiguration = sMixerConfigurationSettings{};
        const sRead result = Read(c.mBytes, *filter);
        EXPECT_FALSE(result.mResult);
        EXPECT_EQ(result.mConsumed, c.mConsumed);
        EXPECT_EQ(mSystem.Log().CountErrors(c.mTrace), 1);
        filter->mMixerConfiguration = before->mMixerConfiguration;
        EXPECT_TRUE(*filter == *before);
    }

    // A wrong end marker is reported, but what was read stays.
    QByteArray unmarked = good;
    unmarked[unmarked.size() - 1] = 0;
    mSystem.Log().Clear();
    auto filter = std::make_unique<cFilter>();
    EXPECT_FALSE(Read(unmarked, *filter).mResult);
    EXPECT_EQ(mSystem.Log().CountErrors("Unexpected StageBox Scene Safes Data length: 0"), 1);
    EXPECT_TRUE(*filter == *before);
}

} // namespace
