#include "QRVCommon/StageBox/SceneSafeFlags.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"

#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#include <immintrin.h>
#endif

bool SceneSafeIsControlGroupSet(const bool (&dcas)[kSceneSafeNumberOfDCAs],
                                const bool (&muteGroups)[kSceneSafeNumberOfMuteGroups], UBYTE group)
{
    if (group < kSceneSafeNumberOfDCAs)
        return dcas[group];
    if (group < kSceneSafeNumberOfControlGroups)
        return muteGroups[group - kSceneSafeNumberOfDCAs];
    DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
    return false;
}

void SceneSafeSetControlGroup(bool (&dcas)[kSceneSafeNumberOfDCAs], bool (&muteGroups)[kSceneSafeNumberOfMuteGroups],
                              UBYTE group, bool set)
{
    if (group < kSceneSafeNumberOfDCAs)
        dcas[group] = set;
    else if (group < kSceneSafeNumberOfControlGroups)
        muteGroups[group - kSceneSafeNumberOfDCAs] = set;
    else
        DebugErrTrace(TRACE_HERE, "Control group out of range: %d", int(group));
}

UBYTE cSceneSafeByteReader::GetByte()
{
    if (mPosition >= mSize) {
        if (!mOverran)
            DebugErrTrace(TRACE_HERE, "Scene safes read past the end of %d bytes", int(mSize));
        mOverran = true;
        ++mPosition;
        return 0;
    }
    return mBytes[mPosition++];
}

bool SceneSafeBytesAreFlags(const UBYTE* bytes, std::size_t size)
{
    // Eight bytes a step and no early way out: a full filter's block is scanned on every read.
    constexpr std::uint64_t kHighBits = 0xFEFEFEFEFEFEFEFEull;
    std::uint64_t bits[4] = {};
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        for (int k = 0; k < 4; ++k) {
            std::uint64_t word;
            std::memcpy(&word, bytes + i + 8 * k, 8);
            bits[k] |= word;
        }
    }
    std::uint64_t rest = 0;
    for (; i < size; ++i)
        rest |= bytes[i];
    return ((bits[0] | bits[1] | bits[2] | bits[3] | rest) & kHighBits) == 0;
}

namespace {

void SplitTriplesOneByOne(const UBYTE* in, bool* a, bool* b, bool* c, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        // The bytes are 0 or 1, which is how a bool is held.
        std::memcpy(&a[i], &in[3 * i], 1);
        std::memcpy(&b[i], &in[3 * i + 1], 1);
        std::memcpy(&c[i], &in[3 * i + 2], 1);
    }
}

void JoinTriplesOneByOne(const bool* a, const bool* b, const bool* c, UBYTE* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        out[3 * i] = a[i] ? 1 : 0;
        out[3 * i + 1] = b[i] ? 1 : 0;
        out[3 * i + 2] = c[i] ? 1 : 0;
    }
}

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define SCENE_SAFE_BYTE_SHUFFLE 1

// Byte shuffles move sixteen triples (48 bytes, three vectors) a step; a lane of 0x80 picks
// nothing. mSplit[s][v] takes run s's bytes out of vector v, mJoin[v][s] puts run s's bytes
// into vector v.
struct sTripleShuffles
{
    alignas(16) UBYTE mSplit[3][3][16] = {};
    alignas(16) UBYTE mJoin[3][3][16] = {};

    constexpr sTripleShuffles()
    {
        for (int s = 0; s < 3; ++s) {
            for (int v = 0; v < 3; ++v) {
                for (int j = 0; j < 16; ++j) {
                    const int from = 3 * j + s;
                    mSplit[s][v][j] = UBYTE(from / 16 == v ? from % 16 : 0x80);
                    const int to = 16 * v + j;
                    mJoin[v][s][j] = UBYTE(to % 3 == s ? to / 3 : 0x80);
                }
            }
        }
    }
};

constexpr sTripleShuffles kTripleShuffles;

bool HaveByteShuffle()
{
    static const bool have = __builtin_cpu_supports("ssse3");
    return have;
}

// One output vector: the picks of three masks from three input vectors, put together.
struct sPick3
{
    __m128i m0, m1, m2;
};

__attribute__((target("ssse3"))) inline sPick3 LoadPick3(const UBYTE (&masks)[3][16])
{
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(masks[0])),
            _mm_load_si128(reinterpret_cast<const __m128i*>(masks[1])),
            _mm_load_si128(reinterpret_cast<const __m128i*>(masks[2]))};
}

__attribute__((target("ssse3"))) inline __m128i Pick3(__m128i v0, __m128i v1, __m128i v2, const sPick3& pick)
{
    return _mm_or_si128(_mm_or_si128(_mm_shuffle_epi8(v0, pick.m0), _mm_shuffle_epi8(v1, pick.m1)),
                        _mm_shuffle_epi8(v2, pick.m2));
}

__attribute__((target("ssse3"))) inline __m128i Load(const void* at)
{
    return _mm_loadu_si128(static_cast<const __m128i*>(at));
}

__attribute__((target("ssse3"))) inline void Store(void* at, __m128i value)
{
    _mm_storeu_si128(static_cast<__m128i*>(at), value);
}

__attribute__((target("ssse3"))) std::size_t SplitTriplesShuffled(const UBYTE* in, bool* a, bool* b, bool* c,
                                                                  std::size_t count)
{
    // Held in locals: the byte stores below could alias a table, and it would be reloaded.
    const sPick3 toA = LoadPick3(kTripleShuffles.mSplit[0]);
    const sPick3 toB = LoadPick3(kTripleShuffles.mSplit[1]);
    const sPick3 toC = LoadPick3(kTripleShuffles.mSplit[2]);
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i v0 = Load(in + 3 * i);
        const __m128i v1 = Load(in + 3 * i + 16);
        const __m128i v2 = Load(in + 3 * i + 32);
        Store(a + i, Pick3(v0, v1, v2, toA));
        Store(b + i, Pick3(v0, v1, v2, toB));
        Store(c + i, Pick3(v0, v1, v2, toC));
    }
    return i;
}

__attribute__((target("ssse3"))) std::size_t JoinTriplesShuffled(const bool* a, const bool* b, const bool* c,
                                                                 UBYTE* out, std::size_t count)
{
    const sPick3 to0 = LoadPick3(kTripleShuffles.mJoin[0]);
    const sPick3 to1 = LoadPick3(kTripleShuffles.mJoin[1]);
    const sPick3 to2 = LoadPick3(kTripleShuffles.mJoin[2]);
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i ra = Load(a + i);
        const __m128i rb = Load(b + i);
        const __m128i rc = Load(c + i);
        Store(out + 3 * i, Pick3(ra, rb, rc, to0));
        Store(out + 3 * i + 16, Pick3(ra, rb, rc, to1));
        Store(out + 3 * i + 32, Pick3(ra, rb, rc, to2));
    }
    return i;
}
#endif

} // namespace

void SceneSafeSplitTriples(const UBYTE* in, bool* a, bool* b, bool* c, std::size_t count)
{
    std::size_t done = 0;
#ifdef SCENE_SAFE_BYTE_SHUFFLE
    if (HaveByteShuffle())
        done = SplitTriplesShuffled(in, a, b, c, count);
#endif
    SplitTriplesOneByOne(in + 3 * done, a + done, b + done, c + done, count - done);
}

void SceneSafeJoinTriples(const bool* a, const bool* b, const bool* c, UBYTE* out, std::size_t count)
{
    std::size_t done = 0;
#ifdef SCENE_SAFE_BYTE_SHUFFLE
    if (HaveByteShuffle())
        done = JoinTriplesShuffled(a, b, c, out, count);
#endif
    JoinTriplesOneByOne(a + done, b + done, c + done, out + 3 * done, count - done);
}

void cSceneSafeByteWriter::Reserve(std::size_t size)
{
    const std::size_t capacity = size > 2 * mCapacity ? size : 2 * mCapacity;
    std::unique_ptr<UBYTE[]> bytes(new UBYTE[capacity]);
    if (mSize > 0)
        std::memcpy(bytes.get(), mBytes.get(), mSize);
    mBytes = std::move(bytes);
    mCapacity = capacity;
}

bool cSceneSafeByteReader::GetOdd()
{
    const std::size_t before = mPosition;
    const UBYTE value = GetByte();
    return before < mSize ? UBYTEToBool(value) : false;
}

void cSceneSafeByteReader::Skip(std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        GetByte();
}

bool SceneSafeIsGroup(eChannelStripType type)
{
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
}

bool SceneSafeIsSendBus(eChannelStripType type)
{
    return type == CST_MONO_AUX || type == CST_STEREO_AUX || type == CST_MONO_FX_SEND || type == CST_STEREO_FX_SEND;
}

bool SceneSafeIsMatrix(eChannelStripType type)
{
    return type == CST_MONO_MATRIX || type == CST_STEREO_MATRIX;
}

bool SceneSafeIsPerBusType(eChannelStripType type)
{
    return SceneSafeIsGroup(type) || SceneSafeIsSendBus(type) || SceneSafeIsMatrix(type);
}

bool SceneSafeIsStereoBus(eChannelStripType type)
{
    return type == CST_STEREO_GROUP || type == CST_STEREO_AUX || type == CST_STEREO_FX_SEND || type == CST_STEREO_MATRIX;
}

bool SceneSafeIsFirstNumberOfBus(const sMixerConfigurationSettings& configuration, UBYTE mix)
{
    if (configuration.GetChannelStripTypeFromMixNumber(mix) == CST_NONE)
        return false;
    return !configuration.IsMixChannelStereo(mix) || configuration.IsMixChannelStereoLHS(mix);
}

UBYTE SceneSafeOwnMixNumber(const sMixerConfigurationSettings& configuration, const sChannelStripKey& key)
{
    if (!configuration.DoesMixChannelExist(key))
        return kSceneSafeNoMix;
    const UBYTE mix = configuration.GetNumberOfMixChannel(key);
    return mix < kSceneSafeNumberOfMixes ? mix : kSceneSafeNoMix;
}
