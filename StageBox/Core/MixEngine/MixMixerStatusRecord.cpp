#include "StageBox/Core/MixEngine/MixMixerStatusRecord.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "StageBox/Core/MixEngine/MixMixer.h"

#include <iterator>

namespace {

constexpr UBYTE kMixRecordsVersion = 2;
constexpr UBYTE kMixRecordsOldVersion = 1;
constexpr UWORD kMixRecordsHeaderLength = 11;
constexpr UWORD kMixRecordsOldHeaderLength = 9;
constexpr ULONG kMixRecordsChannelLength = 48;
constexpr ULONG kMixRecordsOldChannelLength = 41;
constexpr ULONG kMixRecordsBlockLength = 5;
constexpr ULONG kMixRecordsLongestMessage = 0xFFFF;
// What an old record leaves out takes these values.
constexpr UBYTE kMixRecordsOldLCRMode = LCR_MODE_LCR;
constexpr UBYTE kMixRecordsOldDivergence = 74;
// Relative updates count an off level as -99 dB and keep results within -100 dB to +10 dB.
constexpr SLONG kMixRecordsRelativeOff = -25344;
constexpr SLONG kMixRecordsRelativeHighest = 2560;
constexpr SLONG kMixRecordsRelativeLowest = -25600;

// Main record k of a record on the current main channels, by (current paired, record paired).
constexpr int kMixRecordsMainsBothPaired[] = {0, 2, 3, 4};
constexpr int kMixRecordsMainsCurrentPaired[] = {0, -1, 2, 3, 4, -1};
constexpr int kMixRecordsMainsRecordPaired[] = {0, 2, 3, 4};
constexpr int kMixRecordsMainsNonePaired = 6;

GAIN MixRecordsGain(SWORD value)
{
    return value < GAIN_OFF ? GAIN_OFF : GAIN(value);
}

void MixRecordsPutBlock(cKVNetMessage& message, int& offset, bool on, bool pre, GAIN gain, UWORD pan)
{
    message.SetDataBufferUBYTE(BoolToUBYTE(on), offset);
    message.SetDataBufferUBYTE(BoolToUBYTE(pre), offset + 1);
    message.SetDataBufferSWORD(gain, offset + 2);
    message.SetDataBufferUBYTE(PanIndexOf(pan), offset + 4);
    offset += int(kMixRecordsBlockLength);
}

} // namespace

cMixMixerStatusRecord::cMixMixerStatusRecord(cMixMixer& mixer)
    : mMixer(mixer)
    , mRecordLayout{}
    , mRecordAttributes(nullptr)
{
}

bool cMixMixerStatusRecord::IsMixTypeStoredOrRecalled(UBYTE mix) const
{
    switch (mMixer.mAttributes[mix].mMixType) {
    case MT_MONO_FX_SEND:
    case MT_STEREO_FX_SEND_LEFT:
    case MT_STEREO_FX_SEND_RIGHT:
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT:
    case MT_UNUSED: return false;
    default: return true;
    }
}

UBYTE cMixMixerStatusRecord::GetNumberOfGetSetStatusMainsChannels(bool asIndexBound) const
{
    const bool paired = mMixer.mConfiguration.mMainLRStereo;
    switch (mMixer.mConfiguration.mMainMixMode) {
    case MAIN_MIX_MODE_NONE: return 0;
    case MAIN_MIX_MODE_LR: return paired ? 1 : 2;
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR: return asIndexBound ? (paired ? 3 : 4) : (paired ? 2 : 3);
    case MAIN_MIX_MODE_5_1: return asIndexBound ? 6 : (paired ? 4 : 6);
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Main Mix Mode");
    return 0;
}

int cMixMixerStatusRecord::TranslateMainMixTypeNumber(UBYTE recordMain) const
{
    const bool currentPaired = mMixer.mConfiguration.mMainLRStereo;
    const bool recordPaired = mRecordLayout.mMainStereo;
    const int* table = nullptr;
    int size = 0;
    if (currentPaired && recordPaired) {
        table = kMixRecordsMainsBothPaired;
        size = int(std::size(kMixRecordsMainsBothPaired));
    } else if (currentPaired) {
        table = kMixRecordsMainsCurrentPaired;
        size = int(std::size(kMixRecordsMainsCurrentPaired));
    } else if (recordPaired) {
        table = kMixRecordsMainsRecordPaired;
        size = int(std::size(kMixRecordsMainsRecordPaired));
    } else {
        size = kMixRecordsMainsNonePaired;
    }
    if (recordMain >= size) {
        DebugErrTrace(TRACE_HERE, "Unhandled Main Number");
        return -1;
    }
    return table != nullptr ? table[recordMain] : recordMain;
}

bool cMixMixerStatusRecord::MapChannelRecord(int record, sRecordTarget& target, bool& group, bool& matrix) const
{
    const sRecordLayout& r = mRecordLayout;
    const cMixMixer::sLayout& c = mMixer.mLayout;
    target = {0, false, false};
    group = false;
    matrix = false;
    int k = record;
    auto single = [&](bool exists, int mix) {
        if (!exists)
            return false;
        target = {UBYTE(mix), false, false};
        return true;
    };
    auto pair = [&](bool exists, int mix) {
        if (!exists)
            return false;
        target = {UBYTE(mix), true, false};
        return true;
    };

    if (k < r.mMonoGroups) {
        group = true;
        return single(k < c.mMonoGroups, k);
    }
    k -= r.mMonoGroups;
    if (k < r.mStereoGroups) {
        group = true;
        return pair(k < c.mStereoGroups, c.mMonoGroups + 2 * k);
    }
    k -= r.mStereoGroups;
    if (k < r.mMonoAuxes)
        return single(k < c.mMonoAuxes, c.mFirstMonoAux + k);
    k -= r.mMonoAuxes;
    if (k < r.mStereoAuxes)
        return pair(k < c.mStereoAuxes, c.mFirstStereoAux + 2 * k);
    k -= r.mStereoAuxes;
    if (k < r.mMainRecords) {
        const int main = TranslateMainMixTypeNumber(UBYTE(k));
        if (main < 0 || main >= GetNumberOfGetSetStatusMainsChannels(true) || main >= c.mMains)
            return false;
        const UBYTE mix = UBYTE(c.mFirstMain + main);
        if (!IsMixTypeStoredOrRecalled(mix))
            return false;
        const bool hasNext = main + 1 < c.mMains;
        if ((main == 0 || main == 4) && hasNext) {
            if (mMixer.mConfiguration.mMainLRStereo)
                target = {mix, true, false};
            else
                target = {mix, false, r.mMainStereo};
            return true;
        }
        target = {mix, false, false};
        return true;
    }
    k -= r.mMainRecords;
    matrix = true;
    if (k < r.mMonoMatrices)
        return single(k < c.mMonoMatrices, c.mFirstMonoMatrix + k);
    k -= r.mMonoMatrices;
    if (k < r.mStereoMatrices)
        return pair(k < c.mStereoMatrices, c.mFirstStereoMatrix + 2 * k);
    return false;
}

bool cMixMixerStatusRecord::MapSendIndex(int send, UBYTE& destination, bool& stereo) const
{
    const sRecordLayout& r = mRecordLayout;
    const cMixMixer::sLayout& c = mMixer.mLayout;
    int t = send;
    stereo = false;
    if (t < r.mMonoFXSends) {
        destination = UBYTE(c.mFirstMonoFXSend + t);
        return t < c.mMonoFXSends;
    }
    t -= r.mMonoFXSends;
    if (t < r.mMonoAuxes) {
        destination = UBYTE(c.mFirstMonoAux + t);
        return t < c.mMonoAuxes;
    }
    t -= r.mMonoAuxes;
    stereo = true;
    if (t < r.mStereoFXSends) {
        destination = UBYTE(c.mFirstStereoFXSend + 2 * t);
        return t < c.mStereoFXSends;
    }
    t -= r.mStereoFXSends;
    destination = UBYTE(c.mFirstStereoAux + 2 * t);
    return t < r.mStereoAuxes && t < c.mStereoAuxes;
}

bool cMixMixerStatusRecord::MapMatrixIndex(int matrix, UBYTE& destination, bool& stereo) const
{
    const sRecordLayout& r = mRecordLayout;
    const cMixMixer::sLayout& c = mMixer.mLayout;
    stereo = false;
    if (matrix < r.mMonoMatrices) {
        destination = UBYTE(c.mFirstMonoMatrix + matrix);
        return matrix < c.mMonoMatrices;
    }
    const int k = matrix - r.mMonoMatrices;
    stereo = true;
    destination = UBYTE(c.mFirstStereoMatrix + 2 * k);
    return k < r.mStereoMatrices && k < c.mStereoMatrices;
}

bool cMixMixerStatusRecord::ReadRecordHeader(const cKVNetMessage& message, UWORD offset, sRecordLayout& layout,
                                 UWORD& headerLength) const
{
    if (!message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "Mix status record refused: no record at offset %d of a %d-byte message", int(offset),
                      int(message.GetLength()));
        return false;
    }
    layout = {};
    layout.mVersion = message.GetDataBufferUBYTE(offset);
    if (layout.mVersion != kMixRecordsVersion && layout.mVersion != kMixRecordsOldVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return false;
    }
    headerLength = layout.mVersion == kMixRecordsVersion ? kMixRecordsHeaderLength : kMixRecordsOldHeaderLength;
    if (!message.IsInPayload(offset, headerLength)) {
        DebugErrTrace(TRACE_HERE, "Mix status record refused: header of %d bytes at offset %d of a %d-byte message",
                      int(headerLength), int(offset), int(message.GetLength()));
        return false;
    }
    UBYTE bytes[kMixRecordsHeaderLength] = {};
    message.GetDataBufferBytes(bytes, headerLength, offset);
    if (layout.mVersion == kMixRecordsVersion) {
        layout.mMonoGroups = bytes[1];
        layout.mStereoGroups = bytes[2];
        layout.mMonoFXSends = bytes[3];
        layout.mStereoFXSends = bytes[4];
        layout.mMonoAuxes = bytes[5];
        layout.mStereoAuxes = bytes[6];
        layout.mMonoMatrices = bytes[7];
        layout.mStereoMatrices = bytes[8];
        layout.mMainRecords = bytes[9];
        layout.mMainStereo = bytes[10] != 0;
    } else {
        layout.mMonoGroups = bytes[1];
        layout.mStereoGroups = bytes[2];
        layout.mMonoAuxes = bytes[3];
        layout.mStereoAuxes = bytes[4];
        layout.mMonoMatrices = bytes[5];
        layout.mStereoMatrices = bytes[6];
        layout.mMainRecords = bytes[7];
        layout.mMainStereo = bytes[8] != 0;
    }
    return true;
}

ULONG cMixMixerStatusRecord::GetRecordBodyLength(const sRecordLayout& layout)
{
    const ULONG groups = ULONG(layout.mMonoGroups) + layout.mStereoGroups;
    const ULONG nonMatrix = groups + layout.mMonoAuxes + layout.mStereoAuxes + layout.mMainRecords;
    const ULONG records = nonMatrix + layout.mMonoMatrices + layout.mStereoMatrices;
    const ULONG sends = ULONG(layout.mMonoFXSends) + layout.mStereoFXSends + layout.mMonoAuxes + layout.mStereoAuxes;
    const ULONG matrices = ULONG(layout.mMonoMatrices) + layout.mStereoMatrices;
    const ULONG channel = layout.mVersion == kMixRecordsVersion ? kMixRecordsChannelLength : kMixRecordsOldChannelLength;
    return channel * records + kMixRecordsBlockLength * (groups * sends + nonMatrix * matrices);
}

UWORD cMixMixerStatusRecord::Apply(sMixAttributes* attributes, const cKVNetMessage& message, bool ignoreSafes,
                                   UWORD offset)
{
    sRecordLayout layout{};
    UWORD headerLength = 0;
    if (attributes == nullptr || !ReadRecordHeader(message, offset, layout, headerLength))
        return 0;
    // The whole record must be there before anything of it is applied.
    const ULONG needed = ULONG(offset) + headerLength + GetRecordBodyLength(layout);
    if (needed > message.GetLength()) {
        DebugErrTrace(TRACE_HERE, "Mix status record refused: its counts need %lu bytes, the message has %d",
                      static_cast<unsigned long>(needed), int(message.GetLength()));
        return 0;
    }
    mRecordLayout = layout;
    mRecordAttributes = attributes;
    if (mMixer.mScratch)
        gCrossFadeTimeInFrames = 0;
    const sRecordApply apply{attributes, ignoreSafes, gCrossFadeTimeInFrames};

    const int groups = layout.mMonoGroups + layout.mStereoGroups;
    const int records = groups + layout.mMonoAuxes + layout.mStereoAuxes + layout.mMainRecords + layout.mMonoMatrices
        + layout.mStereoMatrices;
    const int sends = layout.mMonoFXSends + layout.mMonoAuxes + layout.mStereoFXSends + layout.mStereoAuxes;
    const int matrices = layout.mMonoMatrices + layout.mStereoMatrices;
    const bool old = layout.mVersion == kMixRecordsOldVersion;
    int position = offset + headerLength;
    auto readBlock = [&]() {
        sSendBlock block{};
        block.mOn = UBYTEToBool(message.GetDataBufferUBYTE(position));
        block.mPre = UBYTEToBool(message.GetDataBufferUBYTE(position + 1));
        block.mGain = MixRecordsGain(message.GetDataBufferSWORD(position + 2));
        block.mPan = message.GetDataBufferUBYTE(position + 4);
        position += int(kMixRecordsBlockLength);
        return block;
    };

    for (int i = 0; i < records; ++i) {
        sRecordTarget target{};
        bool group = false;
        bool matrix = false;
        const bool mapped = MapChannelRecord(i, target, group, matrix);
        for (int t = 0; group && t < sends; ++t) {
            const sSendBlock block = readBlock();
            if (mapped)
                StoreAuxInformation(apply, target, t, block);
        }
        for (int k = 0; !matrix && k < matrices; ++k) {
            const sSendBlock block = readBlock();
            if (mapped)
                StoreMatrixInformation(apply, target, k, block);
        }

        sChannelBlock channel{};
        channel.mMainOn = UBYTEToBool(message.GetDataBufferUBYTE(position));
        channel.mMainMonoOn = UBYTEToBool(message.GetDataBufferUBYTE(position + 1));
        channel.mMute = UBYTEToBool(message.GetDataBufferUBYTE(position + 2));
        channel.mMixGain = MixRecordsGain(message.GetDataBufferSWORD(position + 3));
        channel.mImageControl1 = message.GetDataBufferUBYTE(position + 5);
        int assignments = position + 16;
        if (old) {
            channel.mImageControl2 = 0;
            channel.mLCRMode = kMixRecordsOldLCRMode;
            channel.mDivergence = kMixRecordsOldDivergence;
            channel.mLFESend = GAIN_OFF;
            channel.mNonLFELevel = 0;
            channel.mOutputBalance = message.GetDataBufferUBYTE(position + 6);
            channel.mWedge = UBYTEToBool(message.GetDataBufferUBYTE(position + 7));
            channel.mIEM = UBYTEToBool(message.GetDataBufferUBYTE(position + 8));
            assignments = position + 9;
        } else {
            channel.mImageControl2 = message.GetDataBufferUBYTE(position + 6);
            channel.mLCRMode = message.GetDataBufferUBYTE(position + 7);
            channel.mDivergence = message.GetDataBufferUBYTE(position + 8);
            channel.mLFESend = MixRecordsGain(message.GetDataBufferSWORD(position + 9));
            channel.mNonLFELevel = MixRecordsGain(message.GetDataBufferSWORD(position + 11));
            channel.mOutputBalance = message.GetDataBufferUBYTE(position + 13);
            channel.mWedge = UBYTEToBool(message.GetDataBufferUBYTE(position + 14));
            channel.mIEM = UBYTEToBool(message.GetDataBufferUBYTE(position + 15));
        }
        for (UBYTE g = 0; g < cMixMixer::kNumberOfControlGroups; ++g)
            channel.mDCAAssign[g] = UBYTEToBool(message.GetDataBufferUBYTE(assignments + g));
        position += int(old ? kMixRecordsOldChannelLength : kMixRecordsChannelLength);
        if (!mapped)
            continue;
        StoreChannelInformation(apply, target, channel);
    }

    if (!mMixer.mScratch && mMixer.IsLive(attributes)) {
        for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m)
            mMixer.SetThisMixsGains(m);
        for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
            if (mMixer.mAttributes[m].mMixType != MT_PAFL_LEFT && mMixer.mAttributes[m].mMixType != MT_PAFL_RIGHT)
                mMixer.SetMixGain(m);
        }
        if (mMixer.mPendingDefaultMainPAFL) {
            for (UBYTE b = 0; b < mMixer.mLayout.mPAFLBuses; ++b)
                mMixer.SetDefaultMainPAFL(b, true);
            mMixer.mPendingDefaultMainPAFL = false;
        }
    }
    // An update works on a copy; following pans there would move the live sends.
    if (!mMixer.mScratch)
        mMixer.SyncFollowPans(gCrossFadeTimeInFrames);
    mRecordAttributes = nullptr;
    return UWORD(position);
}

void cMixMixerStatusRecord::StoreAuxInformation(const sRecordApply& apply, const sRecordTarget& target, int send,
                                                const sSendBlock& block)
{
    if (target.mPair)
        StoreStereoMixOutputAuxInformation(apply, target.mMix, send, block);
    else
        StoreMonoMixOutputAuxInformation(apply, target.mMix, send, block);
    if (target.mAlsoNext)
        StoreMonoMixOutputAuxInformation(apply, UBYTE(target.mMix + 1), send, block);
}

void cMixMixerStatusRecord::StoreMatrixInformation(const sRecordApply& apply, const sRecordTarget& target, int matrix,
                                                   const sSendBlock& block)
{
    if (target.mPair)
        StoreStereoMixOutputMatrixInformation(apply, target.mMix, matrix, block);
    else
        StoreMonoMixOutputMatrixInformation(apply, target.mMix, matrix, block);
    if (target.mAlsoNext)
        StoreMonoMixOutputMatrixInformation(apply, UBYTE(target.mMix + 1), matrix, block);
}

void cMixMixerStatusRecord::StoreChannelInformation(const sRecordApply& apply, const sRecordTarget& target,
                                                    const sChannelBlock& block)
{
    if (target.mPair)
        StoreStereoMixOutputChannelInformation(apply, target.mMix, block);
    else
        StoreMonoMixOutputChannelInformation(apply, target.mMix, block);
    if (target.mAlsoNext)
        StoreMonoMixOutputChannelInformation(apply, UBYTE(target.mMix + 1), block);
}

void cMixMixerStatusRecord::StoreMonoMixOutputAuxInformation(const sRecordApply& apply, UBYTE mix, int send,
                                                             const sSendBlock& block)
{
    UBYTE destination = 0;
    bool stereo = false;
    if (MapSendIndex(send, destination, stereo))
        StoreMonoMixOutputAuxInformation2(apply, mix, destination, stereo, block);
}

void cMixMixerStatusRecord::StoreStereoMixOutputAuxInformation(const sRecordApply& apply, UBYTE mix, int send,
                                                               const sSendBlock& block)
{
    UBYTE destination = 0;
    bool stereo = false;
    if (MapSendIndex(send, destination, stereo))
        StoreStereoMixOutputAuxInformation2(apply, mix, destination, stereo, block);
}

void cMixMixerStatusRecord::StoreMonoMixOutputAuxInformation2(const sRecordApply& apply, UBYTE mix,
                                                              UBYTE destination, bool stereo, const sSendBlock& block)
{
    StoreSendInformation(apply, mix, 1, destination, stereo, false, block);
}

void cMixMixerStatusRecord::StoreStereoMixOutputAuxInformation2(const sRecordApply& apply, UBYTE mix,
                                                                UBYTE destination, bool stereo,
                                                                const sSendBlock& block)
{
    StoreSendInformation(apply, mix, 2, destination, stereo, false, block);
}

void cMixMixerStatusRecord::StoreMonoMixOutputMatrixInformation(const sRecordApply& apply, UBYTE mix, int matrix,
                                                                const sSendBlock& block)
{
    UBYTE destination = 0;
    bool stereo = false;
    if (MapMatrixIndex(matrix, destination, stereo))
        StoreSendInformation(apply, mix, 1, destination, stereo, true, block);
}

void cMixMixerStatusRecord::StoreStereoMixOutputMatrixInformation(const sRecordApply& apply, UBYTE mix, int matrix,
                                                                  const sSendBlock& block)
{
    UBYTE destination = 0;
    bool stereo = false;
    if (MapMatrixIndex(matrix, destination, stereo))
        StoreSendInformation(apply, mix, 2, destination, stereo, true, block);
}

void cMixMixerStatusRecord::StoreMonoMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix,
                                                                 const sChannelBlock& block)
{
    StoreMixOutputChannelInformation(apply, mix, false, block);
}

void cMixMixerStatusRecord::StoreStereoMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix,
                                                                   const sChannelBlock& block)
{
    StoreMixOutputChannelInformation(apply, mix, true, block);
}

void cMixMixerStatusRecord::StoreSendInformation(const sRecordApply& apply, UBYTE mix, int sources,
                                                 UBYTE destination, bool stereo, bool matrix, const sSendBlock& block)
{
    sMixAttributes* attributes = apply.mAttributes;
    const bool live = mMixer.IsLive(attributes) && !mMixer.mScratch;
    const int destinations = stereo && destination + 1 < cMixMixer::kNumberOfMixes ? 2 : 1;
    const UWORD index = UWORD(destination);
    const sMixSceneSafeRecallFilter& filter = mMixer.GetMixSceneSafeRecallFilter(mix);
    sMixAttributes& a = attributes[mix];
    const UWORD parameter = UWORD(64 * mix + index);
    // Writes one item into every half of the source and the destination.
    auto each = [&](auto write) {
        for (int s = 0; s < sources; ++s) {
            for (int d = 0; d < destinations; ++d)
                write(attributes[mix + s], UBYTE(mix + s), UBYTE(destination + d));
        }
    };

    const bool on = matrix ? a.mMatrixOn[destination] : a.mAuxOn[destination];
    if (Takes(apply, matrix ? filter.mMatrixOn[destination] : filter.mSendOn[destination]) && on != block.mOn) {
        each([&](sMixAttributes& half, UBYTE source, UBYTE to) {
            (matrix ? half.mMatrixOn : half.mAuxOn)[to] = block.mOn;
            if (live)
                (matrix ? mMixer.Track(source).mMatrixOn : mMixer.Track(source).mSendOn)[to] = true;
        });
        if (live)
            mMixer.SendUBYTE(UWORD((matrix ? cMixMixer::kMatrixOn : cMixMixer::kAuxOn) + parameter),
                             BoolToUBYTE(block.mOn));
    }

    if (Takes(apply, matrix ? filter.mMatrixGain[destination] : filter.mSendGain[destination])) {
        const bool pre = matrix ? a.mMatrixPre[destination] : a.mAuxPre[destination];
        if (pre != block.mPre) {
            each([&](sMixAttributes& half, UBYTE source, UBYTE to) {
                (matrix ? half.mMatrixPre : half.mAuxPre)[to] = block.mPre;
                if (live)
                    (matrix ? mMixer.Track(source).mMatrixGain : mMixer.Track(source).mSendGain)[to] = true;
            });
            if (live)
                mMixer.SendUBYTE(UWORD((matrix ? cMixMixer::kMatrixPre : cMixMixer::kAuxPre) + parameter),
                                 BoolToUBYTE(block.mPre));
        }
        const GAIN target = (matrix ? a.mMatrixGain[destination] : a.mAuxGain[destination]).target;
        if (target != block.mGain) {
            each([&](sMixAttributes& half, UBYTE source, UBYTE to) {
                (matrix ? half.mMatrixGain : half.mAuxGain)[to].SetGain(block.mGain, apply.mFrames);
                if (live)
                    (matrix ? mMixer.Track(source).mMatrixGain : mMixer.Track(source).mSendGain)[to] = true;
            });
            if (live) {
                if (apply.mFrames != 0)
                    mMixer.StartCrossfade();
                mMixer.SendGainAndFrames(UWORD((matrix ? cMixMixer::kMatrixGain : cMixMixer::kAuxGain) + parameter),
                                         block.mGain, apply.mFrames);
            }
        }
    }

    if (block.mPan > cPanLookup::kMaximumIndex) {
        DebugErrTrace(TRACE_HERE, "Send pan %d of mix %d into %d is beyond %d; left as it is", int(block.mPan),
                      int(mix), int(destination), int(cPanLookup::kMaximumIndex));
        return;
    }
    const UWORD pan = PositionOfPanIndex(block.mPan);
    const sPanXFade& current = matrix ? a.mMatrixPan[destination] : a.mAuxPan[destination];
    if (mMixer.IsMixNumberFollowPanOn(mix, destination)
        || !Takes(apply, matrix ? filter.mMatrixPan[destination] : filter.mSendPan[destination])
        || current.target == pan)
        return;
    // Only a stereo destination's pan ramps: a faded pan into a mono bus would never reach its
    // target, and the record stored next (which holds the current pan) would keep the old one. So
    // a mono destination takes the position at once.
    if (!matrix) {
        mMixer.SetAuxPan(attributes, mix, destination, pan, stereo ? apply.mFrames : 0);
    } else if (stereo) {
        mMixer.SetMatrixPan(attributes, mix, destination, pan, apply.mFrames);
    } else {
        for (int s = 0; s < sources; ++s) {
            sPanXFade& kept = attributes[mix + s].mMatrixPan[destination];
            kept.target = pan;
            kept.current = pan;
            if (live)
                mMixer.Track(UBYTE(mix + s)).mMatrixPan[destination] = true;
        }
    }
    if (live)
        mMixer.SendPosition(UWORD((matrix ? cMixMixer::kMatrixPan : cMixMixer::kAuxPan) + parameter), current,
                            stereo ? apply.mFrames : 0);
}

void cMixMixerStatusRecord::StoreMixOutputChannelInformation(const sRecordApply& apply, UBYTE mix, bool pair,
                                                             const sChannelBlock& block)
{
    sMixAttributes* attributes = apply.mAttributes;
    const bool live = mMixer.IsLive(attributes) && !mMixer.mScratch;
    const int halves = pair && mix + 1 < cMixMixer::kNumberOfMixes ? 2 : 1;
    const sMixSceneSafeRecallFilter& filter = mMixer.GetMixSceneSafeRecallFilter(mix);
    sMixAttributes& a = attributes[mix];
    auto each = [&](auto write) {
        for (int i = 0; i < halves; ++i)
            write(attributes[mix + i], mMixer.Track(UBYTE(mix + i)));
    };
    // Change marks are kept for the live settings only; a scratch copy is marked nowhere.
    sMixSceneSafeRecallFilter unused;
    auto marks = [&](sMixSceneSafeRecallFilter& tracked) -> sMixSceneSafeRecallFilter& { return live ? tracked : unused; };

    if (Takes(apply, filter.mMainOn)) {
        if (a.mMainOn != block.mMainOn) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mMainOn = block.mMainOn;
                marks(tracked).mMainOn = true;
            });
            mMixer.SendUBYTE(UWORD(cMixMixer::kMainOn + mix), BoolToUBYTE(block.mMainOn));
        }
        if (a.mMainMonoOn != block.mMainMonoOn) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mMainMonoOn = block.mMainMonoOn;
                marks(tracked).mMainOn = true;
            });
            mMixer.SendUBYTE(UWORD(cMixMixer::kMainMonoOn + mix), BoolToUBYTE(block.mMainMonoOn));
        }
    }
    if (Takes(apply, filter.mMute) && a.mMute != block.mMute) {
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            half.mMute = block.mMute;
            marks(tracked).mMute = true;
        });
        mMixer.SendUBYTE(UWORD(cMixMixer::kMixMute + mix), BoolToUBYTE(block.mMute));
    }
    if (Takes(apply, filter.mGain) && a.mMixGain.target != block.mMixGain) {
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            half.mMixGain.SetGain(block.mMixGain, apply.mFrames);
            marks(tracked).mGain = true;
        });
        if (live && apply.mFrames != 0)
            mMixer.StartCrossfade();
        mMixer.SendGainAndFrames(UWORD(cMixMixer::kMixGain + mix), block.mMixGain, apply.mFrames);
    }
    for (UBYTE g = 0; g < cMixMixer::kNumberOfControlGroups; ++g) {
        if (!Takes(apply, filter.IsControlGroupMember(g)) || a.mDCAAssign[g] == block.mDCAAssign[g])
            continue;
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            half.mDCAAssign[g] = block.mDCAAssign[g];
            marks(tracked).SetControlGroupMember(g, true);
        });
        mMixer.SendUBYTE(UWORD(cMixMixer::kDCAAssign + 64 * g + mix), BoolToUBYTE(block.mDCAAssign[g]));
        if (live) {
            for (int i = 0; i < halves; ++i)
                mMixer.SendMutedByDCA(UBYTE(mix + i));
        }
    }

    const bool image = Takes(apply, filter.mImageControls);
    for (int control = 0; control < 2 && image; ++control) {
        const UBYTE position = control == 0 ? block.mImageControl1 : block.mImageControl2;
        if (position > cPanLookup::kMaximumIndex) {
            DebugErrTrace(TRACE_HERE, "Image position %d of mix %d is beyond %d; left as it is", int(position), int(mix),
                          int(cPanLookup::kMaximumIndex));
            continue;
        }
        const UWORD target = PositionOfPanIndex(position);
        sPanXFade& own = control == 0 ? a.mImageControl1 : a.mImageControl2;
        if (own.target == target)
            continue;
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            (control == 0 ? half.mImageControl1 : half.mImageControl2).target = target;
            marks(tracked).mImageControls = true;
        });
        if (apply.mFrames != 0) {
            own.CalculateFrameDelta(apply.mFrames);
            if (live)
                mMixer.StartCrossfade();
        } else {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter&) {
                sPanXFade& written = control == 0 ? half.mImageControl1 : half.mImageControl2;
                written.current = written.target;
            });
            mMixer.SetImageControlGains(attributes, mix);
        }
        mMixer.SendPosition(UWORD((control == 0 ? cMixMixer::kImageControl1 : cMixMixer::kImageControl2) + mix), own,
                            apply.mFrames);
    }

    bool lcrChanged = false;
    if (image && block.mLCRMode > LCR_MODE_LCR_PLUS) {
        DebugErrTrace(TRACE_HERE, "Unknown LCR mode %d of mix %d; left as it is", int(block.mLCRMode), int(mix));
    } else if (image && a.mLCRMode != block.mLCRMode) {
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            half.mLCRMode = eLCRMode(block.mLCRMode);
            marks(tracked).mImageControls = true;
        });
        lcrChanged = true;
        mMixer.SendUBYTE(UWORD(cMixMixer::kLCRMode + mix), block.mLCRMode);
    }
    if (image && block.mDivergence <= cPanLookup::kMaximumIndex
        && (lcrChanged || PanIndexOf(a.mDivergence) != block.mDivergence)) {
        each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
            half.mDivergence = PositionOfPanIndex(block.mDivergence);
            marks(tracked).mImageControls = true;
        });
        mMixer.SetImageControlGains(attributes, mix);
        mMixer.SendUWORD(UWORD(cMixMixer::kDivergence + mix), block.mDivergence);
    }

    if (Takes(apply, filter.mGain)) {
        if (a.mLFESend != block.mLFESend) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mLFESend = block.mLFESend;
                marks(tracked).mGain = true;
            });
            mMixer.SendGain(UWORD(cMixMixer::kLFESend + mix), block.mLFESend);
        }
        if (a.mNonLFELevel != block.mNonLFELevel) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mNonLFELevel = block.mNonLFELevel;
                marks(tracked).mGain = true;
            });
            mMixer.SetImageControlGains(attributes, mix);
            mMixer.SendGain(UWORD(cMixMixer::kNonLFELevel + mix), block.mNonLFELevel);
        }
    }

    if (image && pair && block.mOutputBalance <= cPanLookup::kMaximumIndex && a.mOutputBalance != block.mOutputBalance) {
        mMixer.ApplyOutputBalance(attributes, mix, block.mOutputBalance);
        mMixer.InformObjectsOfNewOutputBalanceSetting(mix, block.mOutputBalance);
    }

    if (Takes(apply, filter.mWedgeIEM)) {
        if (a.mWedgeSwitch != block.mWedge) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mWedgeSwitch = block.mWedge;
                marks(tracked).mWedgeIEM = true;
            });
            mMixer.InformObjectsOfNewWedgeMemberSetting(mix, block.mWedge);
        }
        if (a.mIEMSwitch != block.mIEM) {
            each([&](sMixAttributes& half, sMixSceneSafeRecallFilter& tracked) {
                half.mIEMSwitch = block.mIEM;
                marks(tracked).mWedgeIEM = true;
            });
            mMixer.InformObjectsOfNewIEMMemberSetting(mix, block.mIEM);
        }
    }
}

bool cMixMixerStatusRecord::Build(const sMixAttributes* attributes, cKVNetMessage& message) const
{
    if (attributes == nullptr)
        return false;
    const cMixMixer::sLayout& c = mMixer.mLayout;
    ULONG records = 0;
    ULONG groupRecords = 0;
    ULONG nonMatrixRecords = 0;
    UBYTE mainRecords = 0;
    for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
        if (!IsMixTypeStoredOrRecalled(m) || mMixer.mAttributes[m].IsRightHalf())
            continue;
        const eMixType type = mMixer.mAttributes[m].mMixType;
        ++records;
        if (type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT)
            ++groupRecords;
        if (type != MT_MONO_MATRIX && type != MT_STEREO_MATRIX_LEFT)
            ++nonMatrixRecords;
        if (type >= MT_MAIN_LEFT && type <= MT_MAIN_SURROUND_RIGHT)
            ++mainRecords;
    }
    const ULONG sends = ULONG(c.mMonoFXSends) + c.mMonoAuxes + c.mStereoFXSends + c.mStereoAuxes;
    const ULONG matrices = ULONG(c.mMonoMatrices) + c.mStereoMatrices;
    const ULONG length = kMixRecordsHeaderLength + kMixRecordsChannelLength * records
        + kMixRecordsBlockLength * (groupRecords * sends + nonMatrixRecords * matrices);
    if (length > kMixRecordsLongestMessage) {
        DebugErrTrace(TRACE_HERE, "Mix status record of %lu bytes does not fit a message",
                      static_cast<unsigned long>(length));
        return false;
    }
    message.SetLength(UWORD(length));
    const UBYTE header[kMixRecordsHeaderLength] = {kMixRecordsVersion, c.mMonoGroups,     c.mStereoGroups,
                                                   c.mMonoFXSends,      c.mStereoFXSends,  c.mMonoAuxes,
                                                   c.mStereoAuxes,      c.mMonoMatrices,   c.mStereoMatrices,
                                                   mainRecords,         BoolToUBYTE(mMixer.mConfiguration.mMainLRStereo)};
    message.SetDataBufferBytes(header, kMixRecordsHeaderLength, 0);
    int offset = kMixRecordsHeaderLength;
    for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
        if (!IsMixTypeStoredOrRecalled(m) || mMixer.mAttributes[m].IsRightHalf())
            continue;
        const sMixAttributes& a = attributes[m];
        const eMixType type = mMixer.mAttributes[m].mMixType;
        if (type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT) {
            for (UBYTE d = c.mFirstMonoFXSend; d < c.mFirstStereoFXSend; ++d)
                PackAuxInformation(message, offset, a, d);
            for (UBYTE k = 0; k < c.mStereoFXSends + c.mStereoAuxes; ++k)
                PackAuxInformation(message, offset, a, UBYTE(c.mFirstStereoFXSend + 2 * k));
        }
        if (type != MT_MONO_MATRIX && type != MT_STEREO_MATRIX_LEFT) {
            for (UBYTE k = 0; k < c.mMonoMatrices + c.mStereoMatrices; ++k) {
                const UBYTE d = UBYTE(k < c.mMonoMatrices ? c.mFirstMonoMatrix + k
                                                          : c.mFirstStereoMatrix + 2 * (k - c.mMonoMatrices));
                PackMatrixInformation(message, offset, a, d);
            }
        }
        const UBYTE common[16] = {BoolToUBYTE(a.mMainOn),
                                  BoolToUBYTE(a.mMainMonoOn),
                                  BoolToUBYTE(a.mMute),
                                  UBYTE(UWORD(a.mMixGain.current) >> 8),
                                  UBYTE(UWORD(a.mMixGain.current) & 0xFF),
                                  PanIndexOf(a.mImageControl1.current),
                                  PanIndexOf(a.mImageControl2.current),
                                  UBYTE(a.mLCRMode),
                                  PanIndexOf(a.mDivergence),
                                  UBYTE(UWORD(a.mLFESend) >> 8),
                                  UBYTE(UWORD(a.mLFESend) & 0xFF),
                                  UBYTE(UWORD(a.mNonLFELevel) >> 8),
                                  UBYTE(UWORD(a.mNonLFELevel) & 0xFF),
                                  a.mOutputBalance,
                                  BoolToUBYTE(a.mWedgeSwitch),
                                  BoolToUBYTE(a.mIEMSwitch)};
        message.SetDataBufferBytes(common, int(sizeof(common)), offset);
        for (UBYTE g = 0; g < cMixMixer::kNumberOfControlGroups; ++g)
            message.SetDataBufferUBYTE(BoolToUBYTE(a.mDCAAssign[g]), offset + 16 + g);
        offset += int(kMixRecordsChannelLength);
    }
    return true;
}

void cMixMixerStatusRecord::PackAuxInformation(cKVNetMessage& message, int& offset, const sMixAttributes& a,
                                               UBYTE destination)
{
    MixRecordsPutBlock(message, offset, a.mAuxOn[destination], a.mAuxPre[destination],
                       a.mAuxGain[destination].current, a.mAuxPan[destination].current);
}

void cMixMixerStatusRecord::PackMatrixInformation(cKVNetMessage& message, int& offset, const sMixAttributes& a,
                                                  UBYTE destination)
{
    MixRecordsPutBlock(message, offset, a.mMatrixOn[destination], a.mMatrixPre[destination],
                       a.mMatrixGain[destination].current, a.mMatrixPan[destination].current);
}

std::unique_ptr<sMixAttributes[]> cMixMixerStatusRecord::MakeAttributeSet(bool copyLive) const
{
    auto set = std::make_unique<sMixAttributes[]>(cMixMixer::kNumberOfMixes);
    const bool lcr = mMixer.mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR;
    for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
        set[m] = mMixer.mAttributes[m];
        if (!copyLive)
            set[m].Reset(lcr);
    }
    return set;
}

void cMixMixerStatusRecord::UpdateAbsolute(const cKVNetMessage& message)
{
    if (mMixer.mTrackingOn && !mMixer.GetDirty()) {
        mMixer.ReplyFail(message);
        return;
    }
    mMixer.mScratch = true;
    std::unique_ptr<sMixAttributes[]> copy = MakeAttributeSet(true);
    if (Apply(copy.get(), message, false, 0) == 0)
        mMixer.ReplyFail(message);
    else
        mMixer.GetStatus(copy.get(), message);
    mMixer.mScratch = false;
}

void cMixMixerStatusRecord::UpdateRelative(const cKVNetMessage& message)
{
    if (mMixer.mTrackingOn && !mMixer.GetDirty()) {
        mMixer.ReplyFail(message);
        return;
    }
    mMixer.mScratch = true;
    std::unique_ptr<sMixAttributes[]> reference = MakeAttributeSet(false);
    std::unique_ptr<sMixAttributes[]> stored = MakeAttributeSet(false);
    std::unique_ptr<sMixAttributes[]> result = MakeAttributeSet(true);
    const UWORD second = Apply(reference.get(), message, true, 0);
    if (second == 0 || Apply(stored.get(), message, true, second) == 0
        || Apply(result.get(), message, false, second) == 0) {
        mMixer.ReplyFail(message);
        mMixer.mScratch = false;
        return;
    }
    PerformRelativeSceneUpdate(reference.get(), stored.get(), result.get());
    mMixer.GetStatus(result.get(), message);
    mMixer.mScratch = false;
}

void cMixMixerStatusRecord::PerformRelativeSceneUpdate(const sMixAttributes* reference, const sMixAttributes* stored,
                                                       sMixAttributes* result) const
{
    auto relative = [](sGainXFade& into, const sGainXFade& a, const sGainXFade& b, const sGainXFade& live) {
        into.current = AddRelativeGain(a.current, b.current, live.current);
        into.target = into.current;
    };
    for (UBYTE m = 0; m < cMixMixer::kNumberOfMixes; ++m) {
        const sMixSceneSafeRecallFilter& filter = mMixer.GetMixSceneSafeRecallFilter(m);
        for (UBYTE d = 0; d < cMixMixer::kNumberOfMixes; ++d) {
            if (filter.mSendGain[d])
                relative(result[m].mAuxGain[d], reference[m].mAuxGain[d], stored[m].mAuxGain[d], mMixer.mAttributes[m].mAuxGain[d]);
            if (filter.mMatrixGain[d])
                relative(result[m].mMatrixGain[d], reference[m].mMatrixGain[d], stored[m].mMatrixGain[d],
                         mMixer.mAttributes[m].mMatrixGain[d]);
        }
        if (filter.mGain)
            relative(result[m].mMixGain, reference[m].mMixGain, stored[m].mMixGain, mMixer.mAttributes[m].mMixGain);
    }
}

GAIN cMixMixerStatusRecord::AddRelativeGain(GAIN reference, GAIN stored, GAIN current)
{
    auto level = [](GAIN gain) { return gain == GAIN_OFF ? kMixRecordsRelativeOff : SLONG(gain); };
    const SLONG sum = level(stored) + level(current) - level(reference);
    if (sum > kMixRecordsRelativeHighest)
        return GAIN(kMixRecordsRelativeHighest);
    if (sum < kMixRecordsRelativeLowest)
        return GAIN_OFF;
    return GAIN(sum);
}
