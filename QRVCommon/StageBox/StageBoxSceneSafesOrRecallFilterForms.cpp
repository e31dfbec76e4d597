// The byte forms of the rack's safes: one message per area, and the file form with the reading
// of every older version of it.

#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"

#include <QIODevice>

#include <cstddef>
#include <memory>

namespace {

using cFilter = cStageBoxSceneSafesOrRecallFilter;

// Lets one layout function both write a record (with a writer and a const record) and read it
// (with a reader and a record to fill). Runs of flags go through whole.
struct sPutFlag
{
    cSceneSafeByteWriter& mOut;
    void operator()(const bool& flag) { mOut.Put(flag); }
    template <std::size_t tCount>
    void Run(const bool (&flags)[tCount])
    {
        mOut.Put(flags);
    }
    void Run(const bool* flags, std::size_t count) { mOut.Put(flags, count); }
    template <std::size_t tCount>
    void Triples(const bool (&a)[tCount], const bool (&b)[tCount], const bool (&c)[tCount])
    {
        mOut.PutTriples(a, b, c);
    }
};

struct sGetFlag
{
    cSceneSafeByteReader& mIn;
    void operator()(bool& flag) { flag = mIn.Get(); }
    template <std::size_t tCount>
    void Run(bool (&flags)[tCount])
    {
        mIn.Get(flags);
    }
    void Run(bool* flags, std::size_t count) { mIn.Get(flags, count); }
    template <std::size_t tCount>
    void Triples(bool (&a)[tCount], bool (&b)[tCount], bool (&c)[tCount])
    {
        mIn.GetTriples(a, b, c);
    }
};

template <typename tFlag, typename tArray>
void Flags(tFlag& flag, tArray& flags)
{
    flag.Run(flags);
}

// The channel part of an input or an FX return leg: the send and matrix triples go on, level
// and pre, pan for each mix number in turn. The flags before and after the triples are the
// record's own order, so each side goes as one run (some 160 records a filter).
using cChannelBase = sInputSceneSafeRecallFilterBase;
static_assert(offsetof(cChannelBase, mMute) == offsetof(cChannelBase, mGain) + 1
                  && offsetof(cChannelBase, mImageControls) == offsetof(cChannelBase, mGain) + 2
                  && offsetof(cChannelBase, mGroupOn) == offsetof(cChannelBase, mGain) + 3,
              "level, mute and image controls lie before the group routing");
static_assert(offsetof(cChannelBase, mWedgeIEM) == offsetof(cChannelBase, mMainOn) + 1
                  && offsetof(cChannelBase, mDCAMember) == offsetof(cChannelBase, mMainOn) + 2
                  && offsetof(cChannelBase, mMuteGroupMember) == offsetof(cChannelBase, mMainOn) + 2 + kSceneSafeNumberOfDCAs
                  && offsetof(cChannelBase, mNameColour)
                         == offsetof(cChannelBase, mMainOn) + 2 + kSceneSafeNumberOfControlGroups,
              "main, wedge, control groups and name lie side by side");
constexpr std::size_t kChannelFrontFlags = 3 + kSceneSafeNumberOfMixes;
constexpr std::size_t kChannelBackFlags = 3 + kSceneSafeNumberOfControlGroups;

template <typename tFlag, typename tRecord>
void ChannelLayout(tFlag& flag, tRecord& r, bool withMatrix)
{
    flag.Run(&r.mGain, kChannelFrontFlags);
    flag.Triples(r.mSendOn, r.mSendGain, r.mSendPan);
    if (withMatrix)
        flag.Triples(r.mMatrixOn, r.mMatrixGain, r.mMatrixPan);
    flag.Run(&r.mMainOn, kChannelBackFlags);
}

// An input's processing flags go in the record's own order (trim, stereo image, preamp model,
// filters, insert, PEQ, gate, compressor, delay, direct out): ten flags packed behind the
// channel part, so one run.
constexpr std::size_t kInputProcessingFlags = 10;
static_assert(sizeof(sInputSceneSafeRecallFilter) == sizeof(cChannelBase) + kInputProcessingFlags,
              "an input's processing flags lie side by side");

template <typename tFlag, typename tRecord>
void InputProcessingLayout(tFlag& flag, tRecord& r)
{
    flag.Run(&r.mTrim, kInputProcessingFlags);
}

template <typename tFlag, typename tRecord>
void MixTriplesLayout(tFlag& flag, tRecord& r)
{
    flag.Triples(r.mSendOn, r.mSendGain, r.mSendPan);
    flag.Triples(r.mMatrixOn, r.mMatrixGain, r.mMatrixPan);
}

template <typename tFlag, typename tRecord>
void MixMessageLayout(tFlag& flag, tRecord& r)
{
    flag(r.mExternalInputTrim);
    flag(r.mInsert);
    flag(r.mPEQ);
    flag(r.mComp);
    flag(r.mGEQ);
    flag(r.mGain);
    flag(r.mMute);
    flag(r.mImageControls);
    MixTriplesLayout(flag, r);
    flag(r.mMainOn);
    flag(r.mWedgeIEM);
    Flags(flag, r.mDCAMember);
    Flags(flag, r.mMuteGroupMember);
    flag(r.mDelay);
    flag(r.mNameColour);
    flag(r.mSendSourceSelect);
}

template <typename tFlag, typename tRecord>
void MixFileLayout(tFlag& flag, tRecord& r)
{
    flag(r.mGain);
    flag(r.mMute);
    flag(r.mImageControls);
    MixTriplesLayout(flag, r);
    flag(r.mMainOn);
    flag(r.mWedgeIEM);
    Flags(flag, r.mDCAMember);
    Flags(flag, r.mMuteGroupMember);
    flag(r.mNameColour);
    flag(r.mExternalInputTrim);
    flag(r.mInsert);
    flag(r.mPEQ);
    flag(r.mComp);
    flag(r.mDelay);
    flag(r.mGEQ);
    flag(r.mSendSourceSelect);
}

template <typename tFlag, typename tRecord>
void FXLayout(tFlag& flag, tRecord& r)
{
    flag(r.mUnit);
    flag(r.mPEQ);
}

template <typename tFlag, typename tRecord>
void FXSendLayout(tFlag& flag, tRecord& r)
{
    flag(r.mGain);
    flag(r.mMute);
    flag(r.mWedgeIEM);
    Flags(flag, r.mDCAMember);
    Flags(flag, r.mMuteGroupMember);
    flag(r.mNameColour);
    flag(r.mSendSourceSelect);
}

template <typename tFlag, typename tRecord>
void DCALayout(tFlag& flag, tRecord& r)
{
    flag(r.mGain);
    flag(r.mMute);
    flag(r.mNameColour);
}

template <typename tFlag, typename tRecord>
void OtherLayout(tFlag& flag, tRecord& r)
{
    flag(r.mChannelMapper.mInputPatchbay);
    flag(r.mChannelMapper.mInsertPatchbay);
    flag(r.mChannelMapper.mOutputPatchbay);
    flag(r.mChannelMapper.mVirtualSoundcheck);
    Flags(flag, r.mIOPortSetup);
    flag(r.mOutputPolarity);
    flag(r.mTalkbackHPF);
    flag(r.mGanging);
    flag(r.mAuvoStereo);
    flag(r.mGlobalDirectOutputSource);
    flag(r.mFXGlobalTapTempo);
    flag(r.mLinxOutputSampleRate);
    flag(r.mAMM);
    Flags(flag, r.mSourceSelector);
}

template <typename tFlag, typename tRecord>
void GPIOLayout(tFlag& flag, tRecord& r)
{
    Flags(flag, r.mInput);
    Flags(flag, r.mOutput);
}

template <typename tFlag, typename tFilter>
void PreampsLayout(tFlag& flag, tFilter& f, int first, int count)
{
    for (int p = first; p < first + count; ++p)
        flag(f.mPreamp[p].mSafe);
}

void WriteMessage(cKVNetMessage& message, const cSceneSafeByteWriter& out)
{
    message.SetLength(UWORD(out.Size()));
    message.SetDataBufferBytes(out.Data(), int(out.Size()), 0);
}

// The area's bytes when they lie inside the payload, else a traced refusal (null).
const UBYTE* AreaBytes(const cKVNetMessage& message, int offset, UWORD length, const char* area)
{
    if (!message.IsInPayload(offset, length) || message.GetDataBufferPointer() == nullptr) {
        DebugErrTrace(TRACE_HERE, "Short %s Scene Safes message: %d bytes from offset %d, %d needed", area,
                      int(message.GetLength()), offset, int(length));
        return nullptr;
    }
    return message.GetDataBufferPointer() + offset;
}

} // namespace

void cFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetInputMessageLength());
    sPutFlag put{out};
    for (const sInputSceneSafeRecallFilter& input : mInput) {
        InputProcessingLayout(put, input);
        ChannelLayout(put, input, true);
    }
    WriteMessage(message, out);
}

bool cFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetInputMessageLength(), "Input");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetInputMessageLength());
    sGetFlag get{in};
    for (sInputSceneSafeRecallFilter& input : mInput) {
        InputProcessingLayout(get, input);
        ChannelLayout(get, input, true);
    }
    return true;
}

void cFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetMixMessageLength());
    sPutFlag put{out};
    for (const sMixSceneSafeRecallFilter& mix : mMix)
        MixMessageLayout(put, mix);
    WriteMessage(message, out);
}

bool cFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetMixMessageLength(), "Mix");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetMixMessageLength());
    sGetFlag get{in};
    for (sMixSceneSafeRecallFilter& mix : mMix)
        MixMessageLayout(get, mix);
    return true;
}

void cFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetFXMessageLength());
    sPutFlag put{out};
    for (const sFXSceneSafeRecallFilter& fx : mFX)
        FXLayout(put, fx);
    WriteMessage(message, out);
}

bool cFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetFXMessageLength(), "FX");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetFXMessageLength());
    sGetFlag get{in};
    for (sFXSceneSafeRecallFilter& fx : mFX)
        FXLayout(get, fx);
    return true;
}

void cFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetFXSendMessageLength());
    sPutFlag put{out};
    for (const sFXSendSceneSafeRecallFilter& send : mFXSend)
        FXSendLayout(put, send);
    WriteMessage(message, out);
}

bool cFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetFXSendMessageLength(), "FX Send");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetFXSendMessageLength());
    sGetFlag get{in};
    for (sFXSendSceneSafeRecallFilter& send : mFXSend)
        FXSendLayout(get, send);
    return true;
}

void cFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetFXReturnMessageLength());
    sPutFlag put{out};
    for (const sFXReturnSceneSafeRecallFilter& leg : mFXReturn)
        ChannelLayout(put, leg, true);
    WriteMessage(message, out);
}

bool cFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetFXReturnMessageLength(), "FX Return");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetFXReturnMessageLength());
    sGetFlag get{in};
    for (UBYTE leg = 0; leg < kNumberOfFXReturnLegs; ++leg) {
        ChannelLayout(get, mFXReturn[leg], true);
        // Both legs of a return are members of the same control groups; a difference is a
        // sender's fault, reported but kept as sent.
        if (leg % 2 == 1) {
            for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
                if (mFXReturn[leg].IsControlGroupMember(g) != mFXReturn[leg - 1].IsControlGroupMember(g))
                    DebugErrTrace(TRACE_HERE, "L/R Off");
            }
        }
    }
    return true;
}

void cFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetDCAMessageLength());
    sPutFlag put{out};
    for (const sDCASceneSafeRecallFilter& dca : mDCA)
        DCALayout(put, dca);
    WriteMessage(message, out);
}

bool cFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetDCAMessageLength(), "DCA");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetDCAMessageLength());
    sGetFlag get{in};
    for (sDCASceneSafeRecallFilter& dca : mDCA)
        DCALayout(get, dca);
    return true;
}

void cFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const
{
    cSceneSafeByteWriter out(GetOtherMessageLength());
    sPutFlag put{out};
    OtherLayout(put, mOther);
    PreampsLayout(put, *this, 0, kNumberOfPreamps);
    Flags(put, mIPControllers.mController);
    Flags(put, mDynamicsProcessors.mUnit);
    for (const sGPIOControllerSceneSafeRecallFilter& gpio : mGPIOController)
        GPIOLayout(put, gpio);
    WriteMessage(message, out);
}

bool cFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset)
{
    const UBYTE* bytes = AreaBytes(message, offset, GetOtherMessageLength(), "Other");
    if (bytes == nullptr)
        return false;
    cSceneSafeByteReader in(bytes, GetOtherMessageLength());
    sGetFlag get{in};
    OtherLayout(get, mOther);
    PreampsLayout(get, *this, 0, kNumberOfPreamps);
    Flags(get, mIPControllers.mController);
    Flags(get, mDynamicsProcessors.mUnit);
    for (sGPIOControllerSceneSafeRecallFilter& gpio : mGPIOController)
        GPIOLayout(get, gpio);
    return true;
}

void cFilter::AddAreaToKVNetMessage(int area, cKVNetMessage& message) const
{
    switch (area) {
    case 0:
        AddInputSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 1:
        AddMixSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 2:
        AddFXSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 3:
        AddFXSendSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 4:
        AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 5:
        AddDCASceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    case 6:
        AddOtherSceneSafesOrRecallFilterToKVNetMessage(message);
        return;
    default:
        AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(message);
        return;
    }
}

bool cFilter::GetAreaFromKVNetMessage(int area, const cKVNetMessage& message)
{
    switch (area) {
    case 0:
        return GetInputSceneSafesOrRecallFilterFromKVNetMessage(message);
    case 1:
        return GetMixSceneSafesOrRecallFilterFromKVNetMessage(message);
    case 2:
        return GetFXSceneSafesOrRecallFilterFromKVNetMessage(message);
    case 3:
        return GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(message);
    case 4:
        return GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(message);
    case 5:
        return GetDCASceneSafesOrRecallFilterFromKVNetMessage(message);
    case 6:
        return GetOtherSceneSafesOrRecallFilterFromKVNetMessage(message);
    default:
        return GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(message);
    }
}

void cFilter::AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(cKVNetMessage& message) const
{
    message.SetLength(GetMixerConfigurationMessageLength());
    mMixerConfiguration.PackKVNetMessage(message, 0);
}

bool cFilter::GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(const cKVNetMessage& message,
                                                                                    int offset)
{
    if (AreaBytes(message, offset, GetMixerConfigurationMessageLength(), "Mixer Configuration") == nullptr)
        return false;
    mMixerConfiguration.UnpackKVNetMessage(message, UWORD(offset));
    return true;
}

// ---- The file form ----

namespace {

constexpr UBYTE kRackFileVersion = 14;
constexpr UBYTE kRackFileEndMarker = 0x86;

// The body's length, end marker included, of every version that was ever written.
constexpr int kRackFileBodyLength[kRackFileVersion + 1] = {
    0, 3065, 3067, 3132, 3260, 3292, 3293, 3357, 76735, 76751, 77135, 77136, 77264, 77284, 108004};

void SetAllPerBus(sInputSceneSafeRecallFilterBase& r, bool value)
{
    for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k) {
        r.mGroupOn[k] = value;
        r.mSendGain[k] = value;
        r.mSendOn[k] = value;
        r.mSendPan[k] = value;
        r.mMatrixGain[k] = value;
        r.mMatrixOn[k] = value;
        r.mMatrixPan[k] = value;
    }
}

template <typename tRecord>
void SetAllControlGroups(tRecord& r, bool value)
{
    for (UBYTE g = 0; g < kSceneSafeNumberOfControlGroups; ++g)
        r.SetControlGroupMember(g, value);
}

void OrSendColumn(sInputSceneSafeRecallFilterBase& r, UBYTE k, bool value, bool withGroup)
{
    if (withGroup)
        r.mGroupOn[k] = r.mGroupOn[k] || value;
    r.mSendGain[k] = r.mSendGain[k] || value;
    r.mSendOn[k] = r.mSendOn[k] || value;
    r.mSendPan[k] = r.mSendPan[k] || value;
    r.mMatrixGain[k] = r.mMatrixGain[k] || value;
    r.mMatrixOn[k] = r.mMatrixOn[k] || value;
    r.mMatrixPan[k] = r.mMatrixPan[k] || value;
}

void SetSendColumn(sInputSceneSafeRecallFilterBase& r, UBYTE k, bool value, bool withGroup)
{
    if (withGroup)
        r.mGroupOn[k] = value;
    r.mSendGain[k] = value;
    r.mSendOn[k] = value;
    r.mSendPan[k] = value;
    r.mMatrixGain[k] = value;
    r.mMatrixOn[k] = value;
    r.mMatrixPan[k] = value;
}

// Versions up to 7 kept one routing byte R and one membership byte D per channel and bus
// instead of per-bus flags; these spread them over today's records as the console did.
class cRackFileParser
{
public:
    cRackFileParser(cFilter& filter, cSceneSafeByteReader& in, UBYTE version)
        : f(filter)
        , mIn(in)
        , mVersion(version)
        , mGet{in}
    {
    }

    void Parse()
    {
        ParseInputs();
        ParseMixes();
        for (sFXSceneSafeRecallFilter& fx : f.mFX)
            FXLayout(mGet, fx);
        ParseFXSends();
        ParseFXReturns();
        ParseDCAs();
        ParseOther();
        PreampsLayout(mGet, f, 0, 64);
        if (mVersion >= 3)
            PreampsLayout(mGet, f, 64, 64);
        if (mVersion >= 5) {
            for (int c = 0; c < 32; ++c)
                mGet(f.mIPControllers.mController[c]);
        }
        if (mVersion >= 9) {
            for (int c = 32; c < kSceneSafeNumberOfIPControllers; ++c)
                mGet(f.mIPControllers.mController[c]);
        }
        if (mVersion >= 7)
            Flags(mGet, f.mDynamicsProcessors.mUnit);
        if (mVersion >= 10)
            PreampsLayout(mGet, f, 128, 384);
        if (mVersion >= 12) {
            for (sGPIOControllerSceneSafeRecallFilter& gpio : f.mGPIOController)
                GPIOLayout(mGet, gpio);
        }
    }

private:
    bool Old() const { return mVersion <= 7; }

    void ParseInputs()
    {
        for (sInputSceneSafeRecallFilter& r : f.mInput) {
            if (!Old()) {
                ChannelLayout(mGet, r, mVersion >= 14);
                InputProcessingLayout(mGet, r);
                continue;
            }
            mGet(r.mGain);
            mGet(r.mMute);
            mGet(r.mImageControls);
            const bool routing = mIn.Get();
            const bool membership = mIn.Get();
            SetAllPerBus(r, routing);
            r.mMainOn = routing;
            r.mWedgeIEM = routing;
            SetAllControlGroups(r, membership);
            mGet(r.mNameColour);
            mGet(r.mTrim);
            mGet(r.mStereoImage);
            if (mVersion >= 4)
                mGet(r.mPreampModel);
            mGet(r.mFilters);
            mGet(r.mInsert);
            mGet(r.mPEQ);
            const bool dynamics = mIn.Get();
            r.mGate = dynamics;
            r.mComp = dynamics;
            mGet(r.mDelay);
            mGet(r.mDirectOut);
        }
    }

    void ParseMixes()
    {
        for (UBYTE m = 0; m < cFilter::kNumberOfMixes; ++m) {
            sMixSceneSafeRecallFilter& r = f.mMix[m];
            if (!Old()) {
                MixFileLayout(mGet, r);
                continue;
            }
            mGet(r.mGain);
            mGet(r.mMute);
            mGet(r.mImageControls);
            const bool routing = mIn.Get();
            const bool membership = mIn.Get();
            mGet(r.mNameColour);
            mGet(r.mExternalInputTrim);
            mGet(r.mInsert);
            mGet(r.mPEQ);
            mGet(r.mComp);
            mGet(r.mDelay);
            mGet(r.mGEQ);

            for (sInputSceneSafeRecallFilter& input : f.mInput)
                OrSendColumn(input, m, routing, true);
            for (sFXReturnSceneSafeRecallFilter& leg : f.mFXReturn)
                SetSendColumn(leg, m, routing, true);
            for (UBYTE before = 0; before < m; ++before)
                OrMixColumn(f.mMix[before], m, routing, true);
            for (UBYTE k = 0; k < cFilter::kNumberOfMixes; ++k) {
                r.mSendGain[k] = routing;
                r.mSendOn[k] = routing;
                r.mSendPan[k] = routing;
                r.mMatrixGain[k] = routing;
                r.mMatrixOn[k] = routing;
                r.mMatrixPan[k] = routing;
            }
            r.mMainOn = routing;
            r.mWedgeIEM = routing;
            r.mSendSourceSelect = routing;
            SetAllControlGroups(r, membership);
        }
    }

    static void OrMixColumn(sMixSceneSafeRecallFilter& r, UBYTE k, bool value, bool withMatrix)
    {
        r.mSendGain[k] = r.mSendGain[k] || value;
        r.mSendOn[k] = r.mSendOn[k] || value;
        r.mSendPan[k] = r.mSendPan[k] || value;
        if (withMatrix) {
            r.mMatrixGain[k] = r.mMatrixGain[k] || value;
            r.mMatrixOn[k] = r.mMatrixOn[k] || value;
            r.mMatrixPan[k] = r.mMatrixPan[k] || value;
        }
    }

    void ParseFXSends()
    {
        const sMixerConfigurationSettings& configuration = f.mMixerConfiguration;
        const int sends = configuration.mNumberOfMonoFXSends + configuration.mNumberOfStereoFXSends;
        for (UBYTE n = 0; n < cFilter::kNumberOfFXSends; ++n) {
            sFXSendSceneSafeRecallFilter& r = f.mFXSend[n];
            if (!Old()) {
                FXSendLayout(mGet, r);
                continue;
            }
            mGet(r.mGain);
            mGet(r.mMute);
            const bool routing = mIn.Get();
            const bool membership = mIn.Get();
            mGet(r.mNameColour);
            const UBYTE b = n < sends ? SceneSafeOwnMixNumber(configuration, configuration.GetChannelStripKeyFromFXNumber(n))
                                      : kSceneSafeNoMix;
            if (b != kSceneSafeNoMix) {
                for (sInputSceneSafeRecallFilter& input : f.mInput)
                    OrSendColumn(input, b, routing, false);
                for (sFXReturnSceneSafeRecallFilter& leg : f.mFXReturn)
                    SetSendColumn(leg, b, routing, false);
                for (sMixSceneSafeRecallFilter& mix : f.mMix)
                    OrMixColumn(mix, b, routing, false);
            }
            r.mWedgeIEM = routing;
            r.mSendSourceSelect = routing;
            SetAllControlGroups(r, membership);
        }
    }

    void ParseFXReturns()
    {
        for (sFXReturnSceneSafeRecallFilter& r : f.mFXReturn) {
            if (!Old()) {
                ChannelLayout(mGet, r, mVersion >= 14);
                continue;
            }
            mGet(r.mGain);
            mGet(r.mMute);
            mGet(r.mImageControls);
            const bool routing = mIn.Get();
            const bool membership = mIn.Get();
            mGet(r.mNameColour);
            for (UBYTE k = 0; k < kSceneSafeNumberOfMixes; ++k)
                OrSendColumn(r, k, routing, true);
            r.mMainOn = routing;
            r.mWedgeIEM = routing;
            SetAllControlGroups(r, membership);
        }
    }

    void ParseDCAs()
    {
        for (UBYTE d = 0; d < cFilter::kNumberOfControlGroups; ++d) {
            if (Old() && mIn.Get()) {
                for (sInputSceneSafeRecallFilter& input : f.mInput)
                    input.SetControlGroupMember(d, true);
                for (sFXReturnSceneSafeRecallFilter& leg : f.mFXReturn)
                    leg.SetControlGroupMember(d, true);
                for (sFXSendSceneSafeRecallFilter& send : f.mFXSend)
                    send.SetControlGroupMember(d, true);
                for (sMixSceneSafeRecallFilter& mix : f.mMix)
                    mix.SetControlGroupMember(d, true);
            }
            DCALayout(mGet, f.mDCA[d]);
        }
    }

    void ParseOther()
    {
        sStageBoxOtherSceneSafeRecallFilter& r = f.mOther;
        sChannelMapperSceneSafeRecallFilter& bays = r.mChannelMapper;
        if (mVersion <= 5) {
            const bool all = mIn.Get();
            bays.mInputPatchbay = all;
            bays.mInsertPatchbay = all;
            bays.mOutputPatchbay = all;
            bays.mVirtualSoundcheck = all;
        } else if (mVersion <= 7) {
            const bool patchbays = mIn.Get();
            bays.mInputPatchbay = patchbays;
            bays.mInsertPatchbay = patchbays;
            bays.mOutputPatchbay = patchbays;
            mGet(bays.mVirtualSoundcheck);
        } else {
            mGet(bays.mInputPatchbay);
            mGet(bays.mInsertPatchbay);
            mGet(bays.mOutputPatchbay);
            mGet(bays.mVirtualSoundcheck);
        }
        if (mVersion >= 2)
            Flags(mGet, r.mIOPortSetup);
        else
            mIn.Skip(1);
        mGet(r.mOutputPolarity);
        mGet(r.mTalkbackHPF);
        mGet(r.mGanging);
        mGet(r.mAuvoStereo);
        mGet(r.mGlobalDirectOutputSource);
        mGet(r.mFXGlobalTapTempo);
        if (mVersion >= 3)
            mGet(r.mLinxOutputSampleRate);
        if (mVersion >= 11)
            mGet(r.mAMM);
        if (mVersion >= 13)
            Flags(mGet, r.mSourceSelector);
    }

    cFilter& f;
    cSceneSafeByteReader& mIn;
    UBYTE mVersion;
    sGetFlag mGet;
};

} // namespace

QIODevice& operator<<(QIODevice& device, const cStageBoxSceneSafesOrRecallFilter& filter)
{
    const char version = char(kRackFileVersion);
    device.write(&version, 1);
    device << filter.mMixerConfiguration;

    cSceneSafeByteWriter out{std::size_t(kRackFileBodyLength[kRackFileVersion])};
    sPutFlag put{out};
    for (const sInputSceneSafeRecallFilter& input : filter.mInput) {
        ChannelLayout(put, input, true);
        InputProcessingLayout(put, input);
    }
    for (const sMixSceneSafeRecallFilter& mix : filter.mMix)
        MixFileLayout(put, mix);
    for (const sFXSceneSafeRecallFilter& fx : filter.mFX)
        FXLayout(put, fx);
    for (const sFXSendSceneSafeRecallFilter& send : filter.mFXSend)
        FXSendLayout(put, send);
    for (const sFXReturnSceneSafeRecallFilter& leg : filter.mFXReturn)
        ChannelLayout(put, leg, true);
    for (const sDCASceneSafeRecallFilter& dca : filter.mDCA)
        DCALayout(put, dca);
    OtherLayout(put, filter.mOther);
    PreampsLayout(put, filter, 0, 128);
    Flags(put, filter.mIPControllers.mController);
    Flags(put, filter.mDynamicsProcessors.mUnit);
    PreampsLayout(put, filter, 128, 384);
    for (const sGPIOControllerSceneSafeRecallFilter& gpio : filter.mGPIOController)
        GPIOLayout(put, gpio);
    out.PutByte(kRackFileEndMarker);
    device.write(reinterpret_cast<const char*>(out.Data()), qint64(out.Size()));
    return device;
}

bool ReadStageBoxSceneSafesOrRecallFilter(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter)
{
    char versionByte = 0;
    if (device.read(&versionByte, 1) != 1) {
        DebugErrTrace(TRACE_HERE, "Truncated SceneSafesOrRecallFilter");
        return false;
    }
    const UBYTE version = UBYTE(versionByte);
    if (version == 0 || version > kRackFileVersion) {
        DebugErrTrace(TRACE_HERE, "Invalid StageBox Scene Safes Or Recall Filter Version: %d", int(version));
        return false;
    }
    // A configuration that failed, whether cut short or of a wrong version (whose reader stops
    // after the version byte), leaves the body's start unknown: reading on would take its bytes
    // for safe flags and corrupt the filter, so the stream is refused and the flags kept.
    if (!ReadMixerConfigurationSettings(device, filter.mMixerConfiguration))
        return false;

    const int length = kRackFileBodyLength[version];
    // Left unset: the read fills it or the stream is refused.
    const std::unique_ptr<UBYTE[]> body(new UBYTE[std::size_t(length)]);
    if (device.read(reinterpret_cast<char*>(body.get()), length) != length) {
        DebugErrTrace(TRACE_HERE, "Truncated SceneSafesOrRecallFilter");
        return false;
    }

    // What a version does not carry reads as clear. The reader covers the flags alone, so that
    // the end marker does not count as an odd flag byte.
    filter.Reset();
    cSceneSafeByteReader in(body.get(), std::size_t(length) - 1);
    cRackFileParser(filter, in, version).Parse();
    const std::size_t end = in.Position();
    if (end >= std::size_t(length) || body[end] != kRackFileEndMarker) {
        DebugErrTrace(TRACE_HERE, "Unexpected StageBox Scene Safes Data length: %d", int(end) + 1 - length);
        return false;
    }
    return true;
}

QIODevice& operator>>(QIODevice& device, cStageBoxSceneSafesOrRecallFilter& filter)
{
    ReadStageBoxSceneSafesOrRecallFilter(device, filter);
    return device;
}
