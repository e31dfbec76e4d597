#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/CoeffLookup.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorDriver.h"
#include "StageBox/Core/Processing/DynamicsTimeConstants.h"
#include "tests/StageBox/Processing/ProcessingTestRack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// The compressor unit: its models' words, the makeup range, model changes, and scene records of
// every version.

namespace {

using tMethods = std::vector<UWORD>;

constexpr ULONG kWordMask = ~0xFu;

// A status record of the current version, built field by field.
class cCompressorRecord
{
public:
    cCompressorRecord() : mBytes(cCompressor::kStatusRecordLength, 0)
    {
        mBytes[0] = cCompressor::kStatusRecordVersion;
        Byte(1, COMPRESS_MANUAL_RMS);
        Word(3, 0);
        Word(5, UWORD(GAIN_OFF));
        Word(10, 21823);
        Word(12, 33954);
        Word(14, 20);
        Word(25, 31374);
        Word(28, 47661);
        Word(30, 33951);
        Word(40, 27996);
        for (int b = 0; b < 2; ++b) {
            const int o = 42 + 29 * b;
            Long(o, 0x10000008);
            Word(o + 22, b == 0 ? 16791 : 56622);
            Word(o + 24, 2688);
            Byte(o + 26, b == 0 ? 4 : 3);
        }
        Byte(100, 1);
    }
    cCompressorRecord& Byte(int offset, UBYTE value)
    {
        mBytes[size_t(offset)] = value;
        return *this;
    }
    cCompressorRecord& Word(int offset, UWORD value)
    {
        mBytes[size_t(offset)] = UBYTE(value >> 8);
        mBytes[size_t(offset) + 1] = UBYTE(value);
        return *this;
    }
    cCompressorRecord& Long(int offset, ULONG value)
    {
        return Word(offset, UWORD(value >> 16)).Word(offset + 2, UWORD(value));
    }
    std::vector<UBYTE> mBytes;
};

class CompressorTest : public ::testing::Test
{
protected:
    CompressorTest() { Build(); }
    void Build()
    {
        mDriver = std::make_unique<cCompressorDriver>("Compressor, Input Channel 01", mRack.Storage(),
                                                      &mRack.InputProc(), mAddresses,
                                                      cFPGAInputProc::GetCompSideChainPEQAddress(0), 0, false);
        mRack.System().DeliverAll();
    }
    cCompressor& Unit() { return *mDriver->GetCompressor(); }
    ULONG Word(cCompressorDriver::eEntry entry)
    {
        return mRack.InputProc().GetLastCoefficientWord(mAddresses.mAddresses[entry]).value_or(0xDEADBEEF);
    }
    void ListenTo(const tMethods& methods)
    {
        for (UWORD method : methods)
            mRack.Listen(Unit(), method);
        mRack.ClearHeard();
    }
    // The methods the listener heard, in order.
    tMethods HeardMethods()
    {
        tMethods methods;
        for (const cKVNetMessage& message : mRack.Listener().Received())
            methods.push_back(message.mMethod);
        return methods;
    }
    void Send(UWORD method, const std::vector<UBYTE>& payload) { mRack.Post(Unit(), method, payload); }
    // Entries of the address list written since the writes were last cleared, in order.
    std::vector<int> WrittenEntries()
    {
        std::vector<int> entries;
        for (const auto& write : mRack.InputProc().GetCoefficientWrites())
            for (int e = 0; e < sCompressorParamAddressList::kNumberOfAddresses; ++e)
                if (e != cCompressorDriver::CE_FEEDBACK_BIT && mAddresses.mAddresses[size_t(e)] == write.mAddress)
                    entries.push_back(e);
        return entries;
    }
    static ULONG GainWord(GAIN gain) { return ULONG(COEFF_LOOKUP.GetCoeffS3d24(gain, 0, 0)) & kWordMask; }
    static ULONG Fraction(double x) { return ULONG(SLONG(std::trunc(x * 268435456.0))) & kWordMask; }
    std::vector<UBYTE> Record() { return mRack.Request(Unit(), M_ALL_GET_CURRENT_STORE).second; }

    const sCompressorParamAddressList mAddresses = cFPGAInputProc::GetCompParameterList(0);
    cProcessingTestRack mRack;
    std::unique_ptr<cCompressorDriver> mDriver;
};

TEST_F(CompressorTest, DefaultsProgramAManualRMSCompressorThatIsOff)
{
    EXPECT_EQ(Unit().GetCompressType(), COMPRESS_MANUAL_RMS);
    // Ratio 3 : 1 and the default attack and release.
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), ULONG(-178956970) & kWordMask);
    EXPECT_EQ(Unit().GetLastAttackCoefficient(), 607192u);
    EXPECT_EQ(Word(cCompressorDriver::CE_EXP_ATTACK), 607192u & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_EXP_RELEASE), DynamicsTimeConstants::ExpCoefficient(33954) & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_LIN_RELEASE), 0u);
    EXPECT_EQ(Word(cCompressorDriver::CE_DETECTOR_A), 0xA0000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_DUCK_HOLD), 96000u * 16);
    // Off: the dry path at unity, the wet path shut.
    EXPECT_EQ(Word(cCompressorDriver::CE_DRY), GainWord(0));
    EXPECT_EQ(Word(cCompressorDriver::CE_WET), 0u);
    // The side-chain bands are flat bells: b0 of one and the numerator equal to the denominator.
    const cCompressor::sSideChainBand band = Unit().GetSideChainBand(0);
    EXPECT_NEAR(double(SLONG(band.mWords[0])), 268435456.0, 2.0);
    EXPECT_NEAR(double(SLONG(band.mWords[1])), -double(SLONG(band.mWords[3])), 2.0);
    EXPECT_NEAR(double(SLONG(band.mWords[2])), -double(SLONG(band.mWords[4])), 2.0);
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorTest, EachModelWritesItsTimingWordsInItsOrder)
{
    using E = cCompressorDriver::eEntry;
    // The ratio (where the model has one), feedback off with its three words, then the model's
    // detector, timing and ducking words.
    const std::vector<int> ratio = {E::CE_RATIO_SLOPE, E::CE_RATIO_LEVEL};
    const std::vector<int> feedbackOff = {E::CE_FEEDBACK_FACTOR, E::CE_FEEDBACK_CONSTANT, E::CE_FEEDBACK_LEVEL};
    const struct
    {
        UBYTE mModel;
        std::vector<int> mEntries;
    } cases[] = {
        {COMPRESS_MANUAL_PEAK,
         {E::CE_DETECTOR_A, E::CE_DETECTOR_B, E::CE_PEAK_HOLD_DECAY, E::CE_HOLD, E::CE_RELEASE_BURN, E::CE_EXP_RELEASE,
          E::CE_TRANSIENT_RELEASE, E::CE_LIN_RELEASE, E::CE_EXP_ATTACK, E::CE_DUCK_HOLD, E::CE_DUCK_DEPTH}},
        {COMPRESS_FERRIN,
         {E::CE_DETECTOR_A, E::CE_DETECTOR_B, E::CE_PEAK_HOLD_DECAY, E::CE_HOLD, E::CE_RELEASE_BURN, E::CE_EXP_RELEASE,
          E::CE_TRANSIENT_RELEASE, E::CE_EXP_ATTACK, E::CE_LIN_RELEASE, E::CE_DUCK_HOLD, E::CE_DUCK_DEPTH}},
        {COMPRESS_GLINT,
         {E::CE_PEAK_HOLD_DECAY, E::CE_HOLD, E::CE_LIN_RELEASE, E::CE_RELEASE_BURN, E::CE_TRANSIENT_RELEASE,
          E::CE_DETECTOR_A, E::CE_DETECTOR_B, E::CE_EXP_ATTACK, E::CE_TRANSIENT_RELEASE, E::CE_RELEASE_BURN,
          E::CE_LIN_RELEASE, E::CE_EXP_RELEASE, E::CE_DUCK_HOLD, E::CE_DUCK_DEPTH}},
        {COMPRESS_EVENOR,
         {E::CE_PEAK_HOLD_DECAY, E::CE_HOLD, E::CE_LIN_RELEASE, E::CE_RATIO_SLOPE, E::CE_RATIO_LEVEL, E::CE_THRESHOLD,
          E::CE_RELEASE_BURN, E::CE_TRANSIENT_RELEASE, E::CE_DETECTOR_A, E::CE_DETECTOR_B, E::CE_EXP_ATTACK,
          E::CE_LIN_RELEASE, E::CE_EXP_RELEASE, E::CE_DUCK_HOLD, E::CE_DUCK_DEPTH}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.mModel));
        Send(cCompressor::M_COMPRESSOR_TYPE, {c.mModel, 1});
        mRack.InputProc().ClearCoefficientWrites();
        // The same model again, as a record's report sends it: the ratio, then the model's words.
        Send(cCompressor::M_COMPRESSOR_TYPE, {c.mModel, 1});
        std::vector<int> expected = c.mModel == COMPRESS_EVENOR ? std::vector<int>{} : ratio;
        expected.insert(expected.end(), feedbackOff.begin(), feedbackOff.end());
        expected.insert(expected.end(), c.mEntries.begin(), c.mEntries.end());
        if (c.mModel == COMPRESS_EVENOR) {
            expected.push_back(E::CE_MAKEUP_A);
            expected.push_back(E::CE_MAKEUP_B);
        }
        EXPECT_EQ(WrittenEntries(), expected);
    }
    // Pedalo: the detector switch reprograms the model, the threshold among its words.
    Send(cCompressor::M_COMPRESSOR_TYPE, {COMPRESS_VIGROM});
    mRack.InputProc().ClearCoefficientWrites();
    Send(cCompressor::M_COMPRESSOR_PEDALO_DETECTOR, {1});
    std::vector<int> pedalo = feedbackOff;
    pedalo.insert(pedalo.end(), {E::CE_DETECTOR_A, E::CE_DETECTOR_B, E::CE_THRESHOLD, E::CE_PEAK_HOLD_DECAY,
                                 E::CE_HOLD, E::CE_RELEASE_BURN, E::CE_EXP_RELEASE, E::CE_TRANSIENT_RELEASE,
                                 E::CE_LIN_RELEASE, E::CE_EXP_ATTACK, E::CE_DUCK_HOLD, E::CE_DUCK_DEPTH});
    EXPECT_EQ(WrittenEntries(), pedalo);

    // A manual peak release is linear: the default 0.49992 s recovers 10 dB in that time.
    Send(cCompressor::M_COMPRESSOR_TYPE, {COMPRESS_MANUAL_PEAK});
    Send(cCompressor::M_COMPRESSOR_RELEASE, UWORDBytes(33954));
    EXPECT_EQ(Unit().GetLastReleaseCoefficient(), 402u);
    EXPECT_EQ(Word(cCompressorDriver::CE_LIN_RELEASE), 402u & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_EXP_RELEASE), 0u);
}

TEST_F(CompressorTest, MakeupIsHeldWithinTheModelsRangeAndEveryoneIsToldTheClamp)
{
    const struct
    {
        UBYTE mModel;
        GAIN mSent;
        GAIN mHeld;
    } cases[] = {
        {COMPRESS_MANUAL_RMS, 5120, 4608},  {COMPRESS_MANUAL_RMS, -2560, 0}, {COMPRESS_FERRIN, -2560, -2560},
        {COMPRESS_FERRIN, -6000, -4608},    {COMPRESS_DUCKER, 1024, 0},       {COMPRESS_MANUAL_PEAK, 1024, 1024},
    };
    ListenTo({cCompressor::M_COMPRESSOR_MAKEUP_GAIN});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mSent);
        Send(cCompressor::M_COMPRESSOR_TYPE, {c.mModel, 1});
        mRack.ClearHeard();
        // Sent by the listener itself: it hears back only a changed value.
        PostToObject(mRack.System(), Unit(), cCompressor::M_COMPRESSOR_MAKEUP_GAIN, GainBytes(c.mSent),
                     mRack.Listener().GetHandle());
        EXPECT_EQ(Unit().GetMakeupGain(), c.mHeld);
        EXPECT_EQ(Word(cCompressorDriver::CE_MAKEUP_A), GainWord(c.mHeld));
        if (c.mHeld != c.mSent)
            EXPECT_EQ(mRack.Heard(cCompressor::M_COMPRESSOR_MAKEUP_GAIN),
                      std::vector<std::vector<UBYTE>>{GainBytes(c.mHeld)});
        else
            EXPECT_TRUE(mRack.Heard(cCompressor::M_COMPRESSOR_MAKEUP_GAIN).empty());
    }
}

TEST_F(CompressorTest, AModelChosenOnAFrontEndIsAnnouncedAndOneFromARecordIsNot)
{
    using C = cCompressor;
    Send(C::M_COMPRESSOR_KNEE, {1});
    ListenTo({C::M_COMPRESSOR_THRESHOLD, C::M_COMPRESSOR_KNEE, C::M_COMPRESSOR_ATTACK, C::M_COMPRESSOR_RELEASE,
              C::M_COMPRESSOR_MAKEUP_GAIN_RANGE, C::M_COMPRESSOR_MAKEUP_GAIN, C::M_COMPRESSOR_TYPE});
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_FERRIN_VU});
    EXPECT_EQ(HeardMethods(), (tMethods{C::M_COMPRESSOR_MAKEUP_GAIN_RANGE, C::M_COMPRESSOR_KNEE,
                                        C::M_COMPRESSOR_ATTACK, C::M_COMPRESSOR_RELEASE, C::M_COMPRESSOR_TYPE}));
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_MAKEUP_GAIN_RANGE),
              (std::vector<std::vector<UBYTE>>{{0x6E, 0x00, 0x92, 0x00, 0}}));
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_KNEE), std::vector<std::vector<UBYTE>>{{0}});
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_ATTACK), std::vector<std::vector<UBYTE>>{UWORDBytes(TimeToUWORD(0.0005))});
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_RELEASE), std::vector<std::vector<UBYTE>>{UWORDBytes(TimeToUWORD(0.080))});
    EXPECT_FALSE(Unit().GetKnee());
    EXPECT_EQ(Word(cCompressorDriver::CE_KNEE_A), 0x10000000u);

    mRack.ClearHeard();
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_FERRIN, 1});
    EXPECT_EQ(HeardMethods(), (tMethods{C::M_COMPRESSOR_ATTACK, C::M_COMPRESSOR_RELEASE, C::M_COMPRESSOR_TYPE}));

    // Back to a model whose makeup starts at 0 dB: the makeup follows and is announced.
    Send(C::M_COMPRESSOR_MAKEUP_GAIN, GainBytes(-2560));
    mRack.ClearHeard();
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_MANUAL_RMS});
    EXPECT_EQ(HeardMethods(), (tMethods{C::M_COMPRESSOR_MAKEUP_GAIN_RANGE, C::M_COMPRESSOR_MAKEUP_GAIN,
                                        C::M_COMPRESSOR_TYPE}));
    EXPECT_EQ(Unit().GetMakeupGain(), 0);
}

TEST_F(CompressorTest, MessagesForAnotherModelAreDroppedQuietly)
{
    Send(cCompressor::M_COMPRESSOR_TYPE, {COMPRESS_BRISK_LIMITER});
    ListenTo({cCompressor::M_COMPRESSOR_ATTACK, cCompressor::M_COMPRESSOR_HOLD});
    const UWORD attack = Unit().GetAttack();
    Send(cCompressor::M_COMPRESSOR_ATTACK, UWORDBytes(20000));
    Send(cCompressor::M_COMPRESSOR_HOLD, UWORDBytes(20000));
    EXPECT_EQ(Unit().GetAttack(), attack);
    EXPECT_EQ(Unit().GetHold(), 31374);
    EXPECT_TRUE(HeardMethods().empty());
    // The BriskAmp takes no side chain.
    Send(cCompressor::M_COMPRESSOR_SIDE_CHAIN_BYPASS, {0});
    EXPECT_EQ(Unit().GetSideChainBypass(), 1);
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorTest, IndicesBeyondTheirTablesAndShortMessagesAreRefused)
{
    using C = cCompressor;
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_EVENOR});
    Send(C::M_COMPRESSOR_EVENOR_PEAK, UWORDBytes(40));
    Send(C::M_COMPRESSOR_EVENOR_GAIN, UWORDBytes(30));
    ListenTo({C::M_COMPRESSOR_RATIO, C::M_COMPRESSOR_EVENOR_PEAK, C::M_COMPRESSOR_EVENOR_GAIN, C::M_COMPRESSOR_TYPE,
              C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET});
    const std::vector<UBYTE> before = Record();
    mRack.InputProc().ClearCoefficientWrites();

    std::vector<UBYTE> bandSet(C::kBandSetLength, 0x11);
    bandSet[0] = 2;
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
        const char* mTrace;
    } cases[] = {
        {C::M_COMPRESSOR_RATIO, UWORDBytes(41), "Compressor ratio out of range = 41"},
        {C::M_COMPRESSOR_EVENOR_PEAK, UWORDBytes(101), "Evenor index out of range = 101"},
        {C::M_COMPRESSOR_EVENOR_GAIN, UWORDBytes(0xFFFF), "Evenor index out of range = 65535"},
        {C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, bandSet, "Compressor SC Band number out-of-range = 2"},
        {C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, std::vector<UBYTE>(29, 0), "refused"},
        {C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, std::vector<UBYTE>(58, 0), "refused"},
        {C::M_COMPRESSOR_RATIO, {1}, "refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mTrace);
        const int errors = mRack.System().Log().CountErrors(c.mTrace);
        Send(c.mMethod, c.mPayload);
        EXPECT_EQ(mRack.System().Log().CountErrors(c.mTrace), errors + 1);
    }
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Unit().GetEvenorPeak(), 40);
    EXPECT_EQ(Unit().GetEvenorGain(), 30);
    EXPECT_TRUE(HeardMethods().empty());
    EXPECT_TRUE(mRack.InputProc().GetCoefficientWrites().empty());
}

TEST_F(CompressorTest, AModelBeyondTheKnownOnesIsKeptAndEveryModelWriteSaysSo)
{
    using C = cCompressor;
    Send(C::M_COMPRESSOR_KNEE, {1});
    ListenTo({C::M_COMPRESSOR_TYPE, C::M_COMPRESSOR_KNEE});
    Send(C::M_COMPRESSOR_TYPE, {9});
    EXPECT_EQ(Unit().GetCompressType(), 9u);
    EXPECT_TRUE(Unit().GetKnee());
    EXPECT_GE(mRack.System().Log().CountErrorsExactly("mCompressType out of range = 9"), 2);
    EXPECT_EQ(HeardMethods(), tMethods{C::M_COMPRESSOR_TYPE});
    // A message of any model-gated setting is reported too, and changes nothing.
    const int errors = mRack.System().Log().CountErrorsExactly("mCompressType out of range = 9");
    Send(C::M_COMPRESSOR_ATTACK, UWORDBytes(20000));
    EXPECT_EQ(mRack.System().Log().CountErrorsExactly("mCompressType out of range = 9"), errors + 1);
    EXPECT_NE(Unit().GetAttack(), 20000);
}

TEST_F(CompressorTest, SpecialModelsTurnTheirSettingsIntoWords)
{
    using C = cCompressor;
    // Pedalo: the detector switch moves the threshold from in gain - 9 dB to - 7 dB.
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_VIGROM});
    Send(C::M_COMPRESSOR_PEDALO_IN_GAIN, GainBytes(-2560));
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), cCompressorDriver::LogLevel(-2560 - 2304 - 7690) & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_DETECTOR_A), 0x23000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_IN_GAIN), GainWord(1280));
    Send(C::M_COMPRESSOR_PEDALO_DETECTOR, {1});
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), cCompressorDriver::LogLevel(-2560 - 1792 - 7690) & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_DETECTOR_A), 0x700000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_DETECTOR_B), 0x700000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), Fraction(1.0 / 30.0 - 1.0));

    // Glint: the slowest recovery with burn and transient on.
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_GLINT});
    Send(C::M_COMPRESSOR_BURN_STATE, {1});
    Send(C::M_COMPRESSOR_TRANSIENT_STATE, {1});
    Send(C::M_COMPRESSOR_RECOVERY_STATE, {2});
    EXPECT_EQ(Word(cCompressorDriver::CE_TRANSIENT_RELEASE), 0x11000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_RELEASE_BURN), 2224u & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_EXP_RELEASE),
              DynamicsTimeConstants::ExpCoefficient(TimeToUWORD(1.0)) & kWordMask);

    // BriskAmp: a 1 ms attack knob in ratio state 0 with AB off attacks in 4 ms.
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_BRISK_LIMITER});
    Send(C::M_COMPRESSOR_BRK_ATTACK, UWORDBytes(47661));
    EXPECT_EQ(UWORD(~47661), 17874);
    EXPECT_EQ(Unit().GetLastAttackCoefficient(), DynamicsTimeConstants::ExpCoefficient(21460));
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), cCompressorDriver::LogLevel(-2944 - 7690) & kWordMask);
    EXPECT_EQ(Word(cCompressorDriver::CE_FEEDBACK_FACTOR), Fraction(0.9));

    // Evenor: gain index 23 is 0 dB, 100 is +18 dB, in both stages; the limit takes ratio 40.
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_EVENOR});
    const struct
    {
        UWORD mIndex;
        GAIN mGain;
    } gains[] = {{23, 0}, {100, 4608}, {0, -5120}};
    for (const auto& g : gains) {
        Send(C::M_COMPRESSOR_EVENOR_GAIN, UWORDBytes(g.mIndex));
        EXPECT_EQ(Word(cCompressorDriver::CE_MAKEUP_A), GainWord(g.mGain));
        EXPECT_EQ(Word(cCompressorDriver::CE_MAKEUP_B), GainWord(g.mGain));
    }
    Send(C::M_COMPRESSOR_EVENOR_PEAK, UWORDBytes(35));
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), Fraction(1.0 / 5.4 - 1.0));
    EXPECT_EQ(Word(cCompressorDriver::CE_DETECTOR_A), 0x210000u);
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), cCompressorDriver::LogLevel(-1715 - 7690) & kWordMask);
    Send(C::M_COMPRESSOR_EVENOR_LIMIT, {1});
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), Fraction(1.0 / 40.0 - 1.0));
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorTest, DefaultsOfTheCurrentModelKeepTheModel)
{
    Send(cCompressor::M_COMPRESSOR_TYPE, {COMPRESS_DUCKER});
    Send(cCompressor::M_COMPRESSOR_ENABLE, {1});
    mRack.Request(Unit(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE);
    EXPECT_EQ(Unit().GetCompressType(), COMPRESS_DUCKER);
    EXPECT_FALSE(Unit().GetEnable());
    EXPECT_EQ(Unit().GetThreshold(), -1792);
    EXPECT_EQ(Unit().GetDepth(), 5120);
    EXPECT_EQ(Unit().GetHold(), 31367);
    EXPECT_EQ(Word(cCompressorDriver::CE_DUCK_HOLD),
              (DynamicsTimeConstants::HoldSamples(31367) * 16) & kWordMask);
    mDriver->SetRecallFilter(true);
    mDriver->Reset();
    EXPECT_EQ(Unit().GetCompressType(), COMPRESS_MANUAL_RMS);
    EXPECT_TRUE(Unit().IsSafe()) << "a reset leaves the recall filter alone";
}

class CompressorRecordTest : public CompressorTest
{
};

TEST_F(CompressorRecordTest, ARecordOfTheCurrentVersionReadsBackAndSurvivesARestart)
{
    cCompressorRecord record;
    record.Byte(1, COMPRESS_MANUAL_PEAK).Byte(2, 1).Word(8, UWORD(-2048)).Word(10, 17000).Word(12, 30000).Word(14, 33);
    record.Word(16, 1024).Byte(18, 1).Long(42, 0x0F000008).Word(42 + 22, 20000).Byte(100, 0);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record.mBytes);
    EXPECT_EQ(Record(), record.mBytes);
    EXPECT_EQ(Word(cCompressorDriver::CE_LIN_RELEASE), DynamicsTimeConstants::LinearReleaseCoefficient(30000) & kWordMask);
    // Side-chain band 0 at its base, in the processor's order b2, b1, b0, -a2, -a1.
    EXPECT_EQ(mRack.InputProc().GetLastCoefficientWord(UWORD(cFPGAInputProc::GetCompSideChainPEQAddress(0) + 2)),
              0x0F000000u);

    mDriver.reset();
    mRack.ReopenStorage();
    Build();
    EXPECT_EQ(Record(), record.mBytes);
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), Fraction(1.0 / 7.0 - 1.0));

    mDriver.reset();
    mRack.SpoilStorage();
    Build();
    EXPECT_EQ(Unit().GetCompressType(), COMPRESS_MANUAL_RMS);
    EXPECT_EQ(Unit().GetRatio(), 20);
}

TEST_F(CompressorRecordTest, OlderVersionsTakeDefaultsForWhatTheyLack)
{
    cCompressorRecord current;
    current.Byte(1, COMPRESS_DUCKER).Word(23, 2560).Word(25, 30000).Word(42 + 22, 20000).Word(71 + 22, 50000);
    current.Byte(42 + 26, 7).Byte(71 + 26, 6);
    std::vector<UBYTE> version1(current.mBytes.begin(), current.mBytes.begin() + 23);
    version1[0] = 1;
    version1.insert(version1.end(), current.mBytes.begin() + 42, current.mBytes.end());
    ASSERT_EQ(version1.size(), 82u);
    std::vector<UBYTE> version2(current.mBytes.begin(), current.mBytes.begin() + 37);
    version2[0] = 2;
    version2.insert(version2.end(), current.mBytes.begin() + 42, current.mBytes.end());
    ASSERT_EQ(version2.size(), 96u);

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, version1);
    EXPECT_EQ(Unit().GetCompressType(), COMPRESS_DUCKER);
    EXPECT_EQ(Unit().GetDepth(), 0);
    EXPECT_EQ(Unit().GetHold(), 31374);
    EXPECT_EQ(Unit().GetSideChainBand(0).mFrequency, 20000);
    EXPECT_EQ(Unit().GetSideChainBand(1).mFrequency, 50000);
    // The band types of older versions are not read.
    EXPECT_EQ(Unit().GetSideChainBand(0).mType, 4);
    EXPECT_EQ(Unit().GetSideChainBand(1).mType, 3);

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, version2);
    EXPECT_EQ(Unit().GetDepth(), 2560);
    EXPECT_EQ(Unit().GetHold(), 30000);

    std::vector<UBYTE> version5 = current.mBytes;
    version5[0] = 5;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, version5);
    EXPECT_TRUE(mRack.HasError("Mismatched version numbers: 5"));
    version2.pop_back();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, version2);
    std::vector<UBYTE> model9 = current.mBytes;
    model9[1] = 9;
    model9[27] = 3;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, model9);
    EXPECT_TRUE(mRack.HasError("Unhandled Type: 9"));
    // Taken as recorded: nothing is normalised to a model it does not know.
    EXPECT_EQ(Unit().GetCompressType(), 9u);
    EXPECT_EQ(Unit().GetHold(), 30000);
    EXPECT_EQ(Record()[27], 3);
}

TEST_F(CompressorRecordTest, ARecordIsNormalisedToItsModel)
{
    cCompressorRecord briskAmp;
    briskAmp.Byte(1, COMPRESS_BRISK_LIMITER).Word(8, UWORD(-4000)).Word(14, 35).Word(16, 2000).Byte(27, 2).Byte(18, 1);
    briskAmp.Byte(100, 0);
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, briskAmp.mBytes);
    EXPECT_EQ(Unit().GetThreshold(), -1536);
    EXPECT_EQ(Unit().GetRatio(), 20);
    EXPECT_EQ(Unit().GetMakeupGain(), 0);
    EXPECT_FALSE(Unit().GetKnee());
    EXPECT_EQ(Unit().GetSideChainBypass(), 1);

    // Leaving the BriskAmp writes the threshold again even when it is the same.
    cCompressorRecord manual;
    manual.Word(8, UWORD(-1536)).Word(14, 41);
    mRack.InputProc().ClearCoefficientWrites();
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, manual.mBytes);
    EXPECT_EQ(Word(cCompressorDriver::CE_THRESHOLD), cCompressorDriver::LogLevel(-1536 - 7690) & kWordMask);
    EXPECT_EQ(Unit().GetRatio(), 20) << "a ratio beyond the tables";
    EXPECT_EQ(Word(cCompressorDriver::CE_RATIO_SLOPE), Fraction(1.0 / 3.0 - 1.0));
    EXPECT_EQ(mRack.Errors(), 0);
}

TEST_F(CompressorRecordTest, AnUnchangedRecordInformsOnlyTheMakeupRangeAndKeepsEvenor)
{
    using C = cCompressor;
    Send(C::M_COMPRESSOR_TYPE, {COMPRESS_EVENOR});
    Send(C::M_COMPRESSOR_EVENOR_GAIN, UWORDBytes(40));
    Send(C::M_COMPRESSOR_EVENOR_PEAK, UWORDBytes(60));
    // The first record normalises what the model does not use (its ratio).
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, Record());
    const std::vector<UBYTE> record = Record();
    const ULONG makeup = Word(cCompressorDriver::CE_MAKEUP_A);
    ASSERT_NE(makeup, GainWord(-5120));
    mRack.Request(Unit(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    ListenTo({C::M_COMPRESSOR_THRESHOLD, C::M_COMPRESSOR_TYPE, C::M_COMPRESSOR_MAKEUP_GAIN_RANGE,
              C::M_COMPRESSOR_MAKEUP_GAIN, C::M_COMPRESSOR_ENABLE, C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET,
              C::M_COMPRESSOR_EVENOR_GAIN});

    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, record);
    EXPECT_EQ(HeardMethods(), tMethods{C::M_COMPRESSOR_MAKEUP_GAIN_RANGE});
    EXPECT_EQ(mRack.Request(Unit(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).first, M_REPLY_OK);

    // A recalled Evenor keeps its gain rather than dropping to -40 dB.
    std::vector<UBYTE> other = record;
    other[2] = 1;
    other[8] = 0xF0;
    mRack.Request(Unit(), M_ALL_SET_CURRENT_STORE, other);
    EXPECT_EQ(Unit().GetEvenorGain(), 40);
    EXPECT_EQ(Unit().GetEvenorPeak(), 60);
    EXPECT_EQ(Word(cCompressorDriver::CE_MAKEUP_A), makeup);
}

TEST_F(CompressorRecordTest, NewlyLinkedObjectsGetEveryValueInItsWireForm)
{
    using C = cCompressor;
    const struct
    {
        UWORD mMethod;
        std::vector<UBYTE> mPayload;
    } cases[] = {
        {C::M_COMPRESSOR_TYPE, {COMPRESS_MANUAL_RMS}},
        {C::M_COMPRESSOR_RATIO, UWORDBytes(20)},
        {C::M_COMPRESSOR_UNPROCESSED_GAIN, {0x00, 0x00}},
        {C::M_COMPRESSOR_MAKEUP_GAIN_RANGE, {0x80, 0x00, 0x92, 0x00, 0}},
        {C::M_COMPRESSOR_SIDE_CHAIN_BAND_PASS_FREQ, UWORDBytes(26007)},
    };
    for (const auto& c : cases) {
        mRack.Listen(Unit(), c.mMethod, true);
        EXPECT_EQ(mRack.Heard(c.mMethod), std::vector<std::vector<UBYTE>>{c.mPayload});
    }
    mRack.Listen(Unit(), C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET, true);
    ASSERT_EQ(mRack.Heard(C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET).size(), 1u);
    EXPECT_EQ(mRack.Heard(C::M_COMPRESSOR_SIDE_CHAIN_ALL_SET)[0].size(), 62u);
    mRack.Listen(Unit(), C::M_COMPRESSOR_SIDE_CHAIN_BAND_SET, true);
    EXPECT_TRUE(mRack.HasError("M_COMPRESSOR_SIDE_CHAIN_BAND_SET - Cannot by read"));
}

} // namespace
