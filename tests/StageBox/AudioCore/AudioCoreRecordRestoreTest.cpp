#include "tests/StageBox/AudioCore/AudioCoreTestBench.h"

#include "KVNet/Core/KVNetMethods.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/ParametricEqType.h"
#include "StageBox/Core/Processing/Compressor.h"
#include "StageBox/Core/Processing/CompressorIntermediate.h"
#include "StageBox/Core/Processing/Gate.h"
#include "StageBox/Core/Processing/ParametricEQ.h"
#include "StageBox/Core/Processing/ParametricEqIntermediate.h"
#include "tests/support/ParameterMessaging.h"
#include "tests/support/RecordingNetObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A unit's record put back, as a scene recall, a show recall and a sync with a live rack all do:
// the processing screens, which read the intermediate in front of the unit, show the record's
// values again, not the ones they had set since.
namespace {

struct sFrontEndChange
{
    UWORD mMethod;
    // A value of one byte travels as one byte.
    UWORD mValue;
    bool mByte;
};

std::vector<UBYTE> Payload(const sFrontEndChange& change)
{
    if (change.mByte)
        return {UBYTE(change.mValue)};
    return WordBytes(change.mValue);
}

// Every front-end parameter of an EQ intermediate of four or two bands, each with a value other
// than its default.
std::vector<sFrontEndChange> EqChanges(UBYTE n)
{
    using I = cParametricEqIntermediate;
    auto method = [n](I::eBandParameter parameter, UBYTE band) {
        return UWORD(I::kFirstBandMethod + parameter * n + band);
    };
    std::vector<sFrontEndChange> changes;
    // Band frequencies inside each band's normal range.
    const UWORD frequencies[4] = {20000, 30000, 40000, 50000};
    for (UBYTE b = 0; b < n; ++b) {
        changes.push_back({method(I::BP_GAIN, b), GainToUWORD(GAIN(768 + 256 * b)), false});
        changes.push_back({method(I::BP_FREQUENCY, b), frequencies[b], false});
        changes.push_back({method(I::BP_Q, b), UWORD(512 + 256 * b), false});
        changes.push_back({method(I::BP_TYPE, b), UWORD(b % 2 == 0 ? PEQ_LOW_SHELF : PEQ_HIGH_SHELF), true});
        changes.push_back({method(I::BP_CONSTANT_Q, b), 1, true});
        changes.push_back({method(I::BP_BYPASS, b), 1, true});
    }
    // Blocks of two bands or fewer start bypassed.
    changes.push_back({I::kBypassMethod, UWORD(n <= 2 ? 0 : 1), true});
    return changes;
}

// Every front-end parameter of a compressor intermediate the manual RMS model uses, and its
// side-chain filter's.
std::vector<sFrontEndChange> CompressorChanges()
{
    using C = cCompressor;
    using I = cCompressorIntermediate;
    return {
        {C::M_COMPRESSOR_THRESHOLD, GainToUWORD(-5120), false},
        {C::M_COMPRESSOR_KNEE, 1, true},
        {C::M_COMPRESSOR_RATIO, 30, false},
        {C::M_COMPRESSOR_ATTACK, 300, false},
        {C::M_COMPRESSOR_RELEASE, 900, false},
        {C::M_COMPRESSOR_MAKEUP_GAIN, GainToUWORD(1280), false},
        {C::M_COMPRESSOR_ENABLE, 1, true},
        {C::M_COMPRESSOR_WET_GAIN, GainToUWORD(-1536), false},
        {C::M_COMPRESSOR_UNPROCESSED_GAIN, GainToUWORD(-2048), false},
        {C::M_COMPRESSOR_PARALLEL, 1, true},
        {I::M_COMPRESSOR_SIDE_CHAIN_FREQ, 20000, false},
        {UWORD(I::M_COMPRESSOR_SIDE_CHAIN_FREQ + 1), 40000, false},
        {I::M_COMPRESSOR_SIDE_CHAIN_BAND_TYPE, PEQ_LOW_SHELF_MINUS_9, true},
        {UWORD(I::M_COMPRESSOR_SIDE_CHAIN_BAND_TYPE + 1), PEQ_HIGH_SHELF_MINUS_9, true},
        {UWORD(I::M_COMPRESSOR_SIDE_CHAIN_BAND_BYPASS + 1), 1, true},
        // On by default.
        {I::M_COMPRESSOR_SIDE_CHAIN_BYPASS_FRONT_END, 0, true},
    };
}

std::vector<sFrontEndChange> GateChanges()
{
    return {
        {cGate::kTypeMethod, 1, true},
        {cGate::kThresholdMethod, GainToUWORD(-3072), false},
        {cGate::kAttackMethod, 100, false},
        {cGate::kHoldMethod, 200, false},
        {cGate::kDepthMethod, GainToUWORD(-2048), false},
        {cGate::kReleaseMethod, 300, false},
        {cGate::kInMethod, 1, true},
    };
}

// The whole side-chain set a compressor unit sends: its two bands and the side-chain bypass.
std::vector<sFrontEndChange> SideChainChanges()
{
    std::vector<sFrontEndChange> changes = CompressorChanges();
    changes.erase(changes.begin(), changes.begin() + 10);
    return changes;
}

// How the unit's settings are put back.
enum eRestore {
    // The unit's record, as a scene recall, a show recall and a sync of current settings send it.
    RESTORE_RECORD,
    // The unit's whole set of bands on its own parameter, as a live unit or a second editor
    // sends it over a connection's link.
    RESTORE_WHOLE_SET,
};

class AudioCoreRecordRestoreTest : public ::testing::Test
{
protected:
    // The unit's settings taken, every change made on a screen, the settings put back: a screen
    // shows what it showed when they were taken. setMethod: the unit's whole set, for
    // RESTORE_WHOLE_SET.
    void ExpectTheScreenFollowsTheRestoredUnit(const std::string& unitName, const std::string& intermediateName,
                                               const std::vector<sFrontEndChange>& changes, eRestore restore,
                                               UWORD setMethod = 0)
    {
        SCOPED_TRACE(intermediateName);
        cNetObject* unit = cAudioCoreTestBench::Find(unitName);
        cNetObject* intermediate = cAudioCoreTestBench::Find(intermediateName);
        ASSERT_NE(unit, nullptr) << unitName;
        ASSERT_NE(intermediate, nullptr) << intermediateName;
        // As a screen's driver links: it takes the present value, then every change.
        cRecordingNetObject screen("Processing Screen", 0x40);
        for (const sFrontEndChange& change : changes)
            AddListener(mBench.System(), *intermediate, change.mMethod, screen, change.mMethod, true);
        std::vector<UWORD> shown;
        for (const sFrontEndChange& change : changes)
            shown.push_back(screen.Value(UWORD(change.mMethod - PARAMETER_BASE)));

        cRecordingNetObject other("Other Side", 0x40);
        std::vector<UBYTE> settings;
        if (restore == RESTORE_RECORD) {
            const auto [answer, record] =
                LastReplyOf(RequestFromObject(mBench.System(), *unit, M_ALL_GET_CURRENT_STORE, {}, other));
            ASSERT_EQ(answer, M_REPLY_OK);
            settings = record;
        } else {
            AddListener(mBench.System(), *unit, setMethod, other, setMethod, true);
            ASSERT_FALSE(other.ReceivedWithMethod(setMethod).empty());
            settings = PayloadOf(other.ReceivedWithMethod(setMethod).front());
        }

        // From another screen, so that this one is told.
        for (const sFrontEndChange& change : changes)
            PostToObject(mBench.System(), *intermediate, change.mMethod, Payload(change));
        for (size_t i = 0; i < changes.size(); ++i) {
            const UWORD method = changes[i].mMethod;
            ASSERT_NE(shown[i], changes[i].mValue) << "method 0x" << std::hex << method << " is no change";
            ASSERT_EQ(screen.Value(UWORD(method - PARAMETER_BASE)), changes[i].mValue)
                << "method 0x" << std::hex << method << " not changed by the screen";
        }

        PostToObject(mBench.System(), *unit, restore == RESTORE_RECORD ? UWORD(M_ALL_SET_CURRENT_STORE) : setMethod,
                     settings, other.GetHandle());
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_EQ(screen.Value(UWORD(changes[i].mMethod - PARAMETER_BASE)), shown[i])
                << "method 0x" << std::hex << changes[i].mMethod;
        }
    }

    cAudioCoreTestBench mBench;
};

// Input 1 mono, inputs 3 and 4 a stereo pair; a mono group on bus 1, a stereo group on buses 3
// and 4; the first FX return.
TEST_F(AudioCoreRecordRestoreTest, EveryProcessingScreenShowsTheRestoredRecord)
{
    sIPStereoConfigurationData stereo;
    stereo.mIsStereo[1] = 1;
    mBench.Build(StandardTestConfiguration(), stereo);
    const struct
    {
        const char* mUnit;
        const char* mIntermediate;
        std::vector<sFrontEndChange> mChanges;
    } cases[] = {
        {"Parametric EQ, Input Channel 01", "Parametric EQ, Input Channel 01 - Intermediate", EqChanges(4)},
        {"Compressor, Input Channel 01", "Compressor, Input Channel 01 - Intermediate", CompressorChanges()},
        {"Gate, Input Channel 01", "Gate, Input Channel 01 - Intermediate", GateChanges()},
        {"SCF Gate, Input Channel 01", "SCF Gate, Input Channel 01 - Intermediate", EqChanges(2)},
        {"Parametric EQ, Input Channel 03", "Parametric EQ, Input Channel 03 - Intermediate", EqChanges(4)},
        {"Compressor, Input Channel 03", "Compressor, Input Channel 03 - Intermediate", CompressorChanges()},
        {"Parametric EQ, Mono Group Channel 01 ", "Parametric EQ, Mix Channel 01 - Intermediate", EqChanges(4)},
        {"Compressor, Mono Group Channel 01 ", "Compressor, Mix Channel 01 - Intermediate", CompressorChanges()},
        {"Parametric EQ, Stereo Group Channel 01 Left", "Parametric EQ, Mix Channel 03 - Intermediate",
         EqChanges(4)},
        {"Compressor, Stereo Group Channel 01 Left", "Compressor, Mix Channel 03 - Intermediate",
         CompressorChanges()},
        {"Parametric EQ, FX Return Left 01", "Parametric EQ, FX Return 01 - Intermediate", EqChanges(4)},
    };
    for (const auto& test : cases)
        ExpectTheScreenFollowsTheRestoredUnit(test.mUnit, test.mIntermediate, test.mChanges, RESTORE_RECORD);
}

// The whole set carries the block's bypass (the EQ's, the side chain's) with the bands, and no
// bypass message comes with it: the bypass screens follow it all the same.
TEST_F(AudioCoreRecordRestoreTest, TheScreensFollowAWholeSetALiveUnitSends)
{
    mBench.Build(StandardTestConfiguration());
    ExpectTheScreenFollowsTheRestoredUnit("Parametric EQ, Input Channel 01",
                                          "Parametric EQ, Input Channel 01 - Intermediate", EqChanges(4),
                                          RESTORE_WHOLE_SET, cParametricEQ::kParametricSetMethod);
    ExpectTheScreenFollowsTheRestoredUnit("Compressor, Input Channel 01", "Compressor, Input Channel 01 - Intermediate",
                                          SideChainChanges(), RESTORE_WHOLE_SET,
                                          cCompressor::M_COMPRESSOR_SIDE_CHAIN_ALL_SET);
}

} // namespace
