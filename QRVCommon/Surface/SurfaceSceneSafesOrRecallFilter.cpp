#include "QRVCommon/Surface/SurfaceSceneSafesOrRecallFilter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QIODevice>


namespace {

using cSurfaceSafes = cSurfaceSceneSafesOrRecallFilter;

template <typename tRecord, std::size_t tCount>
bool SurfaceSafesEqual(const tRecord (&records)[tCount], const tRecord (&others)[tCount])
{
    for (std::size_t i = 0; i < tCount; ++i) {
        if (records[i] != others[i])
            return false;
    }
    return true;
}

template <typename tRecord, std::size_t tCount>
bool SurfaceSafesAnySet(const tRecord (&records)[tCount])
{
    for (const tRecord& record : records) {
        if (SceneSafeAnyFlagSet(record))
            return true;
    }
    return false;
}

// Runs of flags go through whole.
struct sSurfacePutFlag
{
    cSceneSafeByteWriter& mOut;
    void operator()(const bool& flag) { mOut.Put(flag); }
    template <std::size_t tCount>
    void Run(const bool (&flags)[tCount])
    {
        mOut.Put(flags);
    }
};

struct sSurfaceGetFlag
{
    cSceneSafeByteReader& mIn;
    void operator()(bool& flag) { flag = mIn.Get(); }
    template <std::size_t tCount>
    void Run(bool (&flags)[tCount])
    {
        mIn.Get(flags);
    }
};

template <typename tFlag, typename tArray>
void SurfaceFlags(tFlag& flag, tArray& flags)
{
    flag.Run(flags);
}

template <typename tFlag, typename tFilter>
void SurfacePreamps(tFlag& flag, tFilter& f, int first, int count)
{
    for (int p = first; p < first + count; ++p)
        flag(f.mPreamp[p].mSafe);
}

template <typename tFlag, typename tFilter>
void SurfaceStrips(tFlag& flag, tFilter& f)
{
    for (auto& softkey : f.mSoftkey)
        flag(softkey.mSoftkey);
    for (auto& strip : f.mMIDIStrip) {
        flag(strip.mMIDI);
        flag(strip.mNameColour);
    }
}

template <typename tFlag, typename tFilter>
void SurfaceGPIO(tFlag& flag, tFilter& f)
{
    for (auto& gpio : f.mGPIOController) {
        SurfaceFlags(flag, gpio.mInput);
        SurfaceFlags(flag, gpio.mOutput);
    }
}

// The message form puts each page's right soft rotary before its left one.
template <typename tFlag, typename tFilter>
void SurfaceMessageLayout(tFlag& flag, tFilter& f)
{
    SurfaceFlags(flag, f.mOther.mIOPortSetup);
    SurfaceFlags(flag, f.mOther.mStripAssigns);
    flag(f.mOther.mSurfaceIllumination);
    flag(f.mOther.mOutputPolarity);
    flag(f.mOther.mLinxOutputSampleRate);
    SurfaceStrips(flag, f);
    SurfacePreamps(flag, f, 0, cSurfaceSafes::kNumberOfPreamps);
    SurfaceFlags(flag, f.mIPControllers.mController);
    for (int page = 0; page < kSurfaceSceneSafeNumberOfSoftRotaryPages; ++page) {
        flag(f.mSoftRotary.mRight[page]);
        flag(f.mSoftRotary.mLeft[page]);
    }
    SurfaceGPIO(flag, f);
}

} // namespace

void cSurfaceSafes::Reset()
{
    *this = cSurfaceSceneSafesOrRecallFilter();
}

void cSurfaceSafes::Or(const cSurfaceSceneSafesOrRecallFilter& other)
{
    // Every member is a plain run of flags, so the whole filter combines as one.
    SceneSafeOrFlags(*this, other);
}

bool cSurfaceSafes::operator==(const cSurfaceSceneSafesOrRecallFilter& other) const
{
    return mOther == other.mOther && SurfaceSafesEqual(mSoftkey, other.mSoftkey)
        && SurfaceSafesEqual(mMIDIStrip, other.mMIDIStrip) && SurfaceSafesEqual(mPreamp, other.mPreamp)
        && mIPControllers == other.mIPControllers && mSoftRotary == other.mSoftRotary
        && SurfaceSafesEqual(mGPIOController, other.mGPIOController);
}

bool cSurfaceSafes::AreAnyFiltersSet() const
{
    return mOther.AreAnyFiltersSet() || SurfaceSafesAnySet(mSoftkey) || SurfaceSafesAnySet(mMIDIStrip)
        || SurfaceSafesAnySet(mPreamp) || mIPControllers.AreAnyFiltersSet() || mSoftRotary.AreAnyFiltersSet()
        || SurfaceSafesAnySet(mGPIOController);
}

bool cSurfaceSafes::AddSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message, int& offset) const
{
    if (!message.IsInPayload(offset, GetMessageLength())) {
        DebugErrTrace(TRACE_HERE, "Surface Scene Safes do not fit at offset %d of a %d-byte message", offset,
                      int(message.GetLength()));
        return false;
    }
    cSceneSafeByteWriter out{std::size_t(GetMessageLength())};
    sSurfacePutFlag put{out};
    SurfaceMessageLayout(put, *this);
    message.SetDataBufferBytes(out.Data(), int(out.Size()), offset);
    offset += GetMessageLength();
    return true;
}

bool cSurfaceSafes::GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int& offset)
{
    if (!message.IsInPayload(offset, GetMessageLength()) || message.GetDataBufferPointer() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Short Surface Scene Safes message: %d bytes from offset %d, %d needed",
                      int(message.GetLength()), offset, GetMessageLength());
        return false;
    }
    cSceneSafeByteReader in(message.GetDataBufferPointer() + offset, std::size_t(GetMessageLength()));
    sSurfaceGetFlag get{in};
    SurfaceMessageLayout(get, *this);
    offset += GetMessageLength();
    return true;
}

// ---- The file form ----

namespace {

constexpr UBYTE kSurfaceFileVersion = 9;
constexpr UBYTE kSurfaceFileEndMarker = 0x92;
constexpr int kSurfaceFileBodyLength[kSurfaceFileVersion + 1] = {0, 96, 104, 106, 140, 172, 177, 433, 449, 577};

void SurfaceReadOldSoftRotaries(const cSurfaceSceneSafesOrRecallFilter&, cSceneSafeByteReader*)
{
}

void SurfaceReadOldSoftRotaries(cSurfaceSceneSafesOrRecallFilter& f, cSceneSafeByteReader* in)
{
    const bool pages = in != nullptr && in->Get();
    for (int page = 0; page < kSurfaceSceneSafeNumberOfSoftRotaryPages; ++page) {
        f.mSoftRotary.mLeft[page] = pages;
        f.mSoftRotary.mRight[page] = pages;
    }
}

// Up to version 5 one byte kept every soft rotary page; the file form puts each page's left
// soft rotary before its right one.
template <typename tFlag, typename tFilter>
void SurfaceFileLayout(tFlag& flag, tFilter& f, UBYTE version, cSceneSafeByteReader* in)
{
    if (version >= 3)
        SurfaceFlags(flag, f.mOther.mIOPortSetup);
    SurfaceFlags(flag, f.mOther.mStripAssigns);
    flag(f.mOther.mSurfaceIllumination);
    if (version <= 5)
        SurfaceReadOldSoftRotaries(f, in);
    if (version >= 4) {
        flag(f.mOther.mOutputPolarity);
        flag(f.mOther.mLinxOutputSampleRate);
    }
    SurfaceStrips(flag, f);
    if (version >= 2)
        SurfacePreamps(flag, f, 0, 8);
    if (version >= 4)
        SurfacePreamps(flag, f, 8, 32);
    if (version >= 5) {
        for (int c = 0; c < 32; ++c)
            flag(f.mIPControllers.mController[c]);
    }
    if (version >= 8) {
        for (int c = 32; c < kSceneSafeNumberOfIPControllers; ++c)
            flag(f.mIPControllers.mController[c]);
    }
    if (version >= 6) {
        for (int page = 0; page < kSurfaceSceneSafeNumberOfSoftRotaryPages; ++page) {
            flag(f.mSoftRotary.mLeft[page]);
            flag(f.mSoftRotary.mRight[page]);
        }
    }
    if (version >= 7)
        SurfacePreamps(flag, f, 40, 256);
    if (version >= 9)
        SurfaceGPIO(flag, f);
}

} // namespace

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter)
{
    const char version = char(kSurfaceFileVersion);
    device.write(&version, 1);
    cSceneSafeByteWriter out{std::size_t(kSurfaceFileBodyLength[kSurfaceFileVersion])};
    sSurfacePutFlag put{out};
    SurfaceFileLayout(put, filter, kSurfaceFileVersion, nullptr);
    out.PutByte(kSurfaceFileEndMarker);
    device.write(reinterpret_cast<const char*>(out.Data()), qint64(out.Size()));
    return device;
}

bool ReadSurfaceSceneSafesOrRecallFilter(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    char versionByte = 0;
    if (device.read(&versionByte, 1) != 1) {
        DebugErrTrace(TRACE_HERE, "Truncated SceneSafesOrRecallFilter");
        return false;
    }
    const UBYTE version = UBYTE(versionByte);
    if (version == 0 || version > kSurfaceFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid Surface Scene Safes Or Recall Filter Version: %d", int(version));
        return false;
    }
    const int length = kSurfaceFileBodyLength[version];
    UBYTE body[kSurfaceFileBodyLength[kSurfaceFileVersion]];
    if (device.read(reinterpret_cast<char*>(body), length) != length) {
        DebugErrTrace(TRACE_HERE, "Truncated SceneSafesOrRecallFilter");
        return false;
    }

    // What a version does not carry reads as clear. The reader covers the flags alone, so that
    // the end marker does not count as an odd flag byte.
    filter.Reset();
    cSceneSafeByteReader in(body, std::size_t(length) - 1);
    sSurfaceGetFlag get{in};
    SurfaceFileLayout(get, filter, version, &in);
    const std::size_t end = in.Position();
    if (end >= std::size_t(length) || body[end] != kSurfaceFileEndMarker) {
        DebugErrTrace(TRACE_HERE, "Unexpected Surface Scene Safes Data length: %d", int(end) + 1 - length);
        return false;
    }
    return true;
}

QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter)
{
    ReadSurfaceSceneSafesOrRecallFilter(device, filter);
    return device;
}
