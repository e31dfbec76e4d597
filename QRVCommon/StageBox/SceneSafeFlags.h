#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/MixerConfigurationSettings.h"

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

// Every scene safe record is a plain run of one-byte flags without padding: a set flag means
// the item is safe (a recall leaves it unchanged; in an update scope, it takes part). These
// operate on a record's flags as bytes, so a byte that arrived as any non-zero value counts as
// set and combining always writes 0 or 1.

constexpr UBYTE kSceneSafeNumberOfMixes = 64;
constexpr UBYTE kSceneSafeNumberOfDCAs = 24;
constexpr UBYTE kSceneSafeNumberOfMuteGroups = 8;
constexpr UBYTE kSceneSafeNumberOfControlGroups = kSceneSafeNumberOfDCAs + kSceneSafeNumberOfMuteGroups;

template <typename tRecord>
bool SceneSafeAnyFlagSet(const tRecord& record)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if (bytes[i] != 0)
            return true;
    }
    return false;
}

// Sets every flag of record that is set in other.
template <typename tRecord>
void SceneSafeOrFlags(tRecord& record, const tRecord& other)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    const auto* otherBytes = reinterpret_cast<const unsigned char*>(&other);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if (otherBytes[i] != 0)
            bytes[i] = 1;
    }
}

template <typename tRecord>
bool SceneSafeAllFlagsSet(const tRecord& record)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if (bytes[i] == 0)
            return false;
    }
    return true;
}

// Flags compare as set or clear, whatever non-zero byte a set one arrived as.
template <typename tRecord>
bool SceneSafeFlagsEqual(const tRecord& record, const tRecord& other)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    const auto* otherBytes = reinterpret_cast<const unsigned char*>(&other);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if ((bytes[i] != 0) != (otherBytes[i] != 0))
            return false;
    }
    return true;
}

// The 32 control groups of a record, DCAs 0 to 23 then mute groups 24 to 31, as one range. A
// group beyond the last is reported; it reads as clear and is not written.
bool SceneSafeIsControlGroupSet(const bool (&dcas)[kSceneSafeNumberOfDCAs],
                                const bool (&muteGroups)[kSceneSafeNumberOfMuteGroups], UBYTE group);
void SceneSafeSetControlGroup(bool (&dcas)[kSceneSafeNumberOfDCAs], bool (&muteGroups)[kSceneSafeNumberOfMuteGroups],
                              UBYTE group, bool set);

// The buses whose safes a channel keeps per mix number: groups (routing), auxes and FX sends
// (the send triple) and matrices (the matrix send triple).
bool SceneSafeIsGroup(eChannelStripType type);
bool SceneSafeIsSendBus(eChannelStripType type);
bool SceneSafeIsMatrix(eChannelStripType type);
bool SceneSafeIsPerBusType(eChannelStripType type);
bool SceneSafeIsStereoBus(eChannelStripType type);
// A stereo bus is kept at its left number; the right number and the numbers beyond the
// configuration's buses are no bus of their own.
bool SceneSafeIsFirstNumberOfBus(const sMixerConfigurationSettings& configuration, UBYTE mix);
// The key's mix number in configuration, or 255 when it has none that indexes a record.
UBYTE SceneSafeOwnMixNumber(const sMixerConfigurationSettings& configuration, const sChannelStripKey& key);
constexpr UBYTE kSceneSafeNoMix = 255;

// True when every byte of the block is 0 or 1.
bool SceneSafeBytesAreFlags(const UBYTE* bytes, std::size_t size);
// Splits count interleaved triples of 0 or 1 bytes (a[0], b[0], c[0], a[1], ...) into three
// runs, and joins them back. A filter holds some thirty thousand such triples.
void SceneSafeSplitTriples(const UBYTE* in, bool* a, bool* b, bool* c, std::size_t count);
void SceneSafeJoinTriples(const bool* a, const bool* b, const bool* c, UBYTE* out, std::size_t count);

// Builds the byte form of safe records: every flag one byte, 0 or 1, in the order they are put.
// Runs of flags go in as one block: a full filter is some hundred thousand of them. The buffer
// is left unset until written, so a writer sized to its form fills it once.
class cSceneSafeByteWriter
{
public:
    explicit cSceneSafeByteWriter(std::size_t expectedSize = 0)
        : mBytes(new UBYTE[expectedSize])
        , mCapacity(expectedSize)
    {
    }

    void Put(bool flag) { *Grow(1) = flag ? 1 : 0; }
    void PutByte(UBYTE value) { *Grow(1) = value; }
    template <std::size_t tCount>
    void Put(const bool (&flags)[tCount])
    {
        Put(flags, tCount);
    }
    void Put(const bool* flags, std::size_t count)
    {
        UBYTE* out = Grow(count);
        for (std::size_t i = 0; i < count; ++i)
            out[i] = flags[i] ? 1 : 0;
    }
    // Interleaves three runs: a[0], b[0], c[0], a[1], ...
    template <std::size_t tCount>
    void PutTriples(const bool (&a)[tCount], const bool (&b)[tCount], const bool (&c)[tCount])
    {
        SceneSafeJoinTriples(a, b, c, Grow(3 * tCount), tCount);
    }

    const UBYTE* Data() const { return mBytes.get(); }
    std::size_t Size() const { return mSize; }

private:
    UBYTE* Grow(std::size_t count)
    {
        if (count > mCapacity - mSize)
            Reserve(mSize + count);
        UBYTE* at = mBytes.get() + mSize;
        mSize += count;
        return at;
    }
    void Reserve(std::size_t size);

    std::unique_ptr<UBYTE[]> mBytes;
    std::size_t mCapacity;
    std::size_t mSize = 0;
};

// Reads the byte form of safe records from a block whose length the caller has checked. A read
// beyond the block is still refused: it is traced once, reads as clear and the position stays
// past the end, so a caller can tell that the layout did not fit.
//
// A block of only 0 and 1 bytes (every block this system writes) is taken in runs as it is; any
// other block is read flag by flag, so that each odd byte is traced where it is taken.
class cSceneSafeByteReader
{
public:
    cSceneSafeByteReader(const UBYTE* bytes, std::size_t size)
        : mBytes(bytes)
        , mSize(size)
        , mClean(SceneSafeBytesAreFlags(bytes, size))
    {
    }

    // Any non-zero byte is a set flag; a byte other than 0 and 1 is traced.
    bool Get()
    {
        if (mClean && mPosition < mSize)
            return mBytes[mPosition++] != 0;
        return GetOdd();
    }
    UBYTE GetByte();
    template <std::size_t tCount>
    void Get(bool (&flags)[tCount])
    {
        Get(flags, tCount);
    }
    void Get(bool* flags, std::size_t count)
    {
        if (mClean && Fits(count)) {
            // The bytes are 0 or 1, which is how a bool is held.
            std::memcpy(flags, mBytes + mPosition, count);
            mPosition += count;
            return;
        }
        for (std::size_t i = 0; i < count; ++i)
            flags[i] = GetOdd();
    }
    // Takes three interleaved runs: a[0], b[0], c[0], a[1], ...
    template <std::size_t tCount>
    void GetTriples(bool (&a)[tCount], bool (&b)[tCount], bool (&c)[tCount])
    {
        if (mClean && Fits(3 * tCount)) {
            SceneSafeSplitTriples(mBytes + mPosition, a, b, c, tCount);
            mPosition += 3 * tCount;
            return;
        }
        for (std::size_t i = 0; i < tCount; ++i) {
            a[i] = GetOdd();
            b[i] = GetOdd();
            c[i] = GetOdd();
        }
    }
    void Skip(std::size_t count);

    std::size_t Position() const { return mPosition; }
    bool Overran() const { return mOverran; }

private:
    bool Fits(std::size_t count) const { return mPosition <= mSize && count <= mSize - mPosition; }
    // The flag by flag reading, with its traces.
    bool GetOdd();

    const UBYTE* mBytes;
    std::size_t mSize;
    std::size_t mPosition = 0;
    bool mOverran = false;
    bool mClean;
};
