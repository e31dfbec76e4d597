#include "KVNet/Core/DebugTrace.h"
#include "StageBox/Core/MixEngine/MixMixer.h"
#include "StageBox/Core/MixEngine/MixMixerDriver.h"

namespace {

// A stereo source feeding a mono bus: each leg 6 dB down.
constexpr GAIN kMixGainsStereoIntoMono = -1536;
// The last 8.8 position left of the centre; L C R spreads each side over the whole pan law.
constexpr UWORD kMixGainsCentreEdge = 0x24FF;
constexpr SLONG kMixGainsPartialFloor = -32766;
constexpr SLONG kMixGainsHighest = 32767;

GAIN MixGainsClamp(SLONG sum)
{
    if (sum <= GAIN_OFF)
        return GAIN_OFF;
    if (sum > kMixGainsHighest)
        return GAIN(kMixGainsHighest);
    return GAIN(sum);
}

// Any off term gives off.
GAIN MixGainsAdd(GAIN a, GAIN b)
{
    if (a == GAIN_OFF || b == GAIN_OFF)
        return GAIN_OFF;
    return MixGainsClamp(SLONG(a) + b);
}

GAIN MixGainsAdd(GAIN a, GAIN b, GAIN c)
{
    if (a == GAIN_OFF || b == GAIN_OFF || c == GAIN_OFF)
        return GAIN_OFF;
    return MixGainsClamp(SLONG(a) + b + c);
}

// One 5.1 main gain: the pan terms, then the non-LFE level; off when a term is off or the pan
// terms alone fall below the floor.
GAIN MixGainsSurroundSum(GAIN a, GAIN b, GAIN c, GAIN level)
{
    if (a == GAIN_OFF || b == GAIN_OFF || c == GAIN_OFF || level == GAIN_OFF)
        return GAIN_OFF;
    const SLONG partial = SLONG(a) + b + c;
    if (partial < kMixGainsPartialFloor)
        return GAIN_OFF;
    return MixGainsClamp(partial + level);
}

UBYTE MixGainsIndex(UWORD position)
{
    const UBYTE index = PanIndexOf(position);
    return index > cPanLookup::kMaximumIndex ? cPanLookup::kMaximumIndex : index;
}

bool MixGainsIsGroupType(eMixType type)
{
    return type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT || type == MT_STEREO_GROUP_RIGHT;
}

bool MixGainsIsMainType(eMixType type)
{
    return type >= MT_MAIN_LEFT && type <= MT_MAIN_SURROUND_RIGHT;
}

} // namespace

GAIN cMixMixer::CalculateTotalMainGain(UBYTE mix) const
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return GAIN_OFF;
    }
    const sMixAttributes& attributes = mAttributes[mix];
    if (attributes.mMixGain.current == GAIN_OFF)
        return GAIN_OFF;
    SLONG total = attributes.mMixGain.current;
    for (UBYTE g = 0; g < kNumberOfControlGroups; ++g) {
        if (!attributes.mDCAAssign[g])
            continue;
        if (mControlGroupLevel[g] == GAIN_OFF || mControlGroupMute[g])
            return GAIN_OFF;
        total += mControlGroupLevel[g];
    }
    return MixGainsClamp(total);
}

void cMixMixer::SetMixGain(UBYTE mix)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    const sMixAttributes& attributes = mAttributes[mix];
    GAIN gain = attributes.mMute ? GAIN_OFF : CalculateTotalMainGain(mix);
    if (gain != GAIN_OFF)
        gain = MixGainsAdd(gain, IsLeftHalf(mix) ? attributes.mBalanceGainLeft : attributes.mBalanceGainRight);
    mDriver.SetMixGain(mix, gain);
}

GAIN cMixMixer::SendIntoBus(const sMixAttributes& source, bool on, bool pre, GAIN send, GAIN total) const
{
    if (!on || source.mMute)
        return GAIN_OFF;
    return pre ? send : MixGainsAdd(total, send);
}

GAIN cMixMixer::CalculateGain(UBYTE source, UBYTE destination, GAIN total) const
{
    if (!IsMix(source) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d into %d", int(source), int(destination));
        return GAIN_OFF;
    }
    const sMixAttributes& s = mAttributes[source];
    const eMixType from = s.mMixType;
    const bool group = MixGainsIsGroupType(from);
    // The mains take a source that is routed, unmuted and has a level.
    auto intoMain = [&](bool allowed, GAIN pan) {
        if (!allowed || !s.mMainOn || s.mMute || total == GAIN_OFF)
            return GAIN_OFF;
        return MixGainsAdd(total, pan);
    };

    switch (mAttributes[destination].mMixType) {
    case MT_MONO_AUX:
    case MT_MONO_FX_SEND: {
        if (!group)
            return GAIN_OFF;
        const GAIN gain =
            SendIntoBus(s, s.mAuxOn[destination], s.mAuxPre[destination], s.mAuxGain[destination].current, total);
        return from == MT_MONO_GROUP ? gain : MixGainsAdd(gain, kMixGainsStereoIntoMono);
    }
    case MT_STEREO_AUX_LEFT:
    case MT_STEREO_FX_SEND_LEFT:
        if (!group || from == MT_STEREO_GROUP_RIGHT)
            return GAIN_OFF;
        return MixGainsAdd(
            SendIntoBus(s, s.mAuxOn[destination], s.mAuxPre[destination], s.mAuxGain[destination].current, total),
            s.mAuxPanGainLeft[destination]);
    case MT_STEREO_AUX_RIGHT:
    case MT_STEREO_FX_SEND_RIGHT:
        if (!group || from == MT_STEREO_GROUP_LEFT)
            return GAIN_OFF;
        return MixGainsAdd(
            SendIntoBus(s, s.mAuxOn[destination], s.mAuxPre[destination], s.mAuxGain[destination].current, total),
            s.mAuxPanGainRight[destination]);
    case MT_MAIN_LEFT: return intoMain(from == MT_MONO_GROUP || from == MT_STEREO_GROUP_LEFT, s.mGainToLeft);
    case MT_MAIN_RIGHT: return intoMain(from == MT_MONO_GROUP || from == MT_STEREO_GROUP_RIGHT, s.mGainToRight);
    case MT_MAIN_CENTRE: return intoMain(group, s.mGainToCentre);
    case MT_MAIN_SURROUND_LEFT:
        return intoMain(from == MT_MONO_GROUP || from == MT_STEREO_GROUP_LEFT, s.mGainToLeftSurround);
    case MT_MAIN_SURROUND_RIGHT:
        return intoMain(from == MT_MONO_GROUP || from == MT_STEREO_GROUP_RIGHT, s.mGainToRightSurround);
    case MT_MAIN_MONO:
    case MT_MAIN_MONO_SUM: {
        const bool routed = mAttributes[destination].mMixType == MT_MAIN_MONO ? s.mMainMonoOn : s.mMainOn;
        if (from == MT_STEREO_GROUP_LEFT || from == MT_STEREO_GROUP_RIGHT) {
            if (s.mMute || total == GAIN_OFF || !routed)
                return GAIN_OFF;
            return MixGainsAdd(total, kMixGainsStereoIntoMono);
        }
        if (from == MT_MONO_GROUP)
            return s.mMute || !routed ? GAIN_OFF : total;
        return GAIN_OFF;
    }
    case MT_MAIN_LFE:
        if (from == MT_STEREO_GROUP_LEFT || from == MT_STEREO_GROUP_RIGHT) {
            if (!s.mMainOn || s.mMute)
                return GAIN_OFF;
            return MixGainsAdd(total, s.mLFESend, kMixGainsStereoIntoMono);
        }
        if (from == MT_MONO_GROUP)
            return intoMain(true, s.mLFESend);
        return GAIN_OFF;
    case MT_PAFL_LEFT:
    case MT_PAFL_RIGHT: return GainIntoPAFL(source, destination, total);
    case MT_MONO_MATRIX:
    case MT_STEREO_MATRIX_LEFT:
    case MT_STEREO_MATRIX_RIGHT: return GainIntoMatrix(source, destination, total);
    default: return GAIN_OFF;
    }
}

GAIN cMixMixer::GainIntoPAFL(UBYTE source, UBYTE destination, GAIN total) const
{
    if (destination < mLayout.mFirstPAFL)
        return GAIN_OFF;
    const UBYTE bus = UBYTE((destination - mLayout.mFirstPAFL) / 2);
    if (bus >= mLayout.mPAFLBuses)
        return GAIN_OFF;
    const sMixAttributes& s = mAttributes[source];
    const bool right = mAttributes[destination].mMixType == MT_PAFL_RIGHT;
    const GAIN balance = right ? s.mBalanceGainRight : s.mBalanceGainLeft;
    if (mPAFLBusMuted[bus])
        return GAIN_OFF;
    if (mDefaultMainPAFL[bus]) {
        if (source < mLayout.mFirstMain || source >= mLayout.mFirstMain + mLayout.mMains)
            return GAIN_OFF;
        const UBYTE main = UBYTE(source - mLayout.mFirstMain);
        if (s.mMute || total == GAIN_OFF)
            return GAIN_OFF;
        return MixGainsAdd(total, right ? mMainPAFLGainRight[main][bus] : mMainPAFLGainLeft[main][bus], balance);
    }
    if (right ? s.IsLeftHalf() : s.IsRightHalf())
        return GAIN_OFF;
    if (!IsPAFLActive(source, bus))
        return GAIN_OFF;
    const bool afl = IsInputSide(source) ? mInputAFLMode[bus] : mOutputAFLMode[bus];
    if (!afl)
        return 0;
    if (s.mMute)
        return GAIN_OFF;
    GAIN gain = total;
    if (!right && (s.mMixType == MT_MONO_GROUP || s.mMixType == MT_STEREO_GROUP_LEFT))
        gain = MixGainsAdd(gain, s.mPAFLPanGainLeft);
    else if (right && (s.mMixType == MT_MONO_GROUP || s.mMixType == MT_STEREO_GROUP_RIGHT))
        gain = MixGainsAdd(gain, s.mPAFLPanGainRight);
    return MixGainsAdd(gain, balance);
}

GAIN cMixMixer::GainIntoMatrix(UBYTE source, UBYTE destination, GAIN total) const
{
    const sMixAttributes& s = mAttributes[source];
    const eMixType from = s.mMixType;
    const eMixType to = mAttributes[destination].mMixType;
    const bool on = s.mMatrixOn[destination];
    const bool pre = s.mMatrixPre[destination];
    const GAIN send = s.mMatrixGain[destination].current;
    if (to == MT_MONO_MATRIX) {
        if (!on)
            return GAIN_OFF;
        GAIN gain = send;
        if (!pre)
            gain = s.mMute ? GAIN_OFF : MixGainsAdd(total, send);
        return s.mStereo ? MixGainsAdd(gain, kMixGainsStereoIntoMono) : gain;
    }

    const bool left = to == MT_STEREO_MATRIX_LEFT;
    const bool allowed = from == MT_MONO_GROUP || from == MT_MONO_AUX || MixGainsIsMainType(from)
        || (left ? (from == MT_STEREO_GROUP_LEFT || from == MT_STEREO_AUX_LEFT)
                 : (from == MT_STEREO_GROUP_RIGHT || from == MT_STEREO_AUX_RIGHT));
    if (!allowed || !on)
        return GAIN_OFF;
    const GAIN pan = left ? s.mMatrixPanGainLeft[destination] : s.mMatrixPanGainRight[destination];
    GAIN gain = GAIN_OFF;
    if (pre)
        gain = MixGainsAdd(send, pan);
    else if (!s.mMute)
        gain = MixGainsAdd(total, send, pan);
    // With the main L/R paired, each main leg only reaches its own side of a stereo matrix.
    if (mConfiguration.mMainLRStereo) {
        if (left && (from == MT_MAIN_RIGHT || from == MT_MAIN_SURROUND_RIGHT))
            return GAIN_OFF;
        if (!left && (from == MT_MAIN_LEFT || from == MT_MAIN_SURROUND_LEFT))
            return GAIN_OFF;
    }
    return gain;
}

void cMixMixer::RecomputeSourceInto(UBYTE source, UBYTE firstDestination, UBYTE endDestination, GAIN total)
{
    for (UBYTE d = firstDestination; d < endDestination && d < kNumberOfMixes; ++d)
        SetRawGain(source, d, CalculateGain(source, d, total));
}

void cMixMixer::RecomputePAFLBus(UBYTE mix, UBYTE paflBus, GAIN total)
{
    const UBYTE left = GetPAFLMix(paflBus);
    SetRawGain(mix, left, CalculateGain(mix, left, total));
    SetRawGain(mix, UBYTE(left + 1), CalculateGain(mix, UBYTE(left + 1), total));
}

void cMixMixer::SetThisMixsGains(UBYTE mix)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    const GAIN total = CalculateTotalMainGain(mix);
    const eMixType type = mAttributes[mix].mMixType;
    const bool leftHalf = IsLeftHalf(mix);

    if (type == MT_MONO_GROUP || type == MT_STEREO_GROUP_LEFT) {
        const int sources = type == MT_STEREO_GROUP_LEFT && leftHalf ? 2 : 1;
        for (int i = 0; i < sources; ++i) {
            const UBYTE source = UBYTE(mix + i);
            RecomputeSourceInto(source, mLayout.mFirstMain, UBYTE(mLayout.mFirstMain + mLayout.mActiveMains), total);
            RecomputeSourceInto(source, mLayout.mFirstMonoFXSend, mLayout.mFirstMain, total);
        }
    }

    int matrixSources = 0;
    switch (type) {
    case MT_MONO_GROUP:
    case MT_MONO_AUX:
    case MT_MAIN_CENTRE:
    case MT_MAIN_MONO:
    case MT_MAIN_MONO_SUM:
    case MT_MAIN_LFE: matrixSources = 1; break;
    // Only the left leg of a paired main carries its partner: the mix after a right leg is another
    // channel (the centre, a PAFL bus, a matrix), and recomputing it with this leg's level would
    // give it a wrong gain into every matrix.
    case MT_MAIN_LEFT:
    case MT_MAIN_RIGHT:
    case MT_MAIN_SURROUND_LEFT:
    case MT_MAIN_SURROUND_RIGHT: matrixSources = mConfiguration.mMainLRStereo && leftHalf ? 2 : 1; break;
    case MT_STEREO_GROUP_LEFT:
    case MT_STEREO_AUX_LEFT: matrixSources = leftHalf ? 2 : 1; break;
    default: break;
    }
    for (int i = 0; i < matrixSources; ++i)
        RecomputeSourceInto(UBYTE(mix + i), mLayout.mFirstMonoMatrix, kNumberOfMixes, total);

    for (UBYTE bus = 0; bus < mLayout.mPAFLBuses; ++bus) {
        const bool afl = IsInputSide(mix) ? mInputAFLMode[bus] : mOutputAFLMode[bus];
        const bool main = mix >= mLayout.mFirstMain && mix < mLayout.mFirstMain + mLayout.mMains;
        if ((afl && IsPAFLActive(mix, bus)) || (mDefaultMainPAFL[bus] && main)) {
            RecomputePAFLBus(mix, bus, total);
            if (leftHalf)
                RecomputePAFLBus(UBYTE(mix + 1), bus, total);
        }
    }
}

void cMixMixer::SetRawGain(UBYTE source, UBYTE destination, GAIN gain)
{
    if (!IsMix(source) || !IsMix(destination)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d into %d", int(source), int(destination));
        return;
    }
    if (mRawGain[source][destination] != gain)
        SetRawGainAlways(source, destination, gain);
}

void cMixMixer::SetRawGainAlways(UBYTE source, UBYTE destination, GAIN gain)
{
    mRawGain[source][destination] = gain;
    mDriver.SetMatrixGain(source, destination, gain);
    InformObjectsOfNewRawGain(source, destination);
}

void cMixMixer::InformObjectsOfNewRawGain(UBYTE source, UBYTE destination)
{
    SendGain(UWORD(kRawGain + source + 64 * destination), mRawGain[source][destination]);
}

// Either half of a stereo mix takes the balance law, also a right half addressed by itself: with
// the pan law it would sit 4 dB below its left half at the centre.
void cMixMixer::GetLawGains(const sMixAttributes& attributes, UBYTE index, GAIN& left, GAIN& right) const
{
    if (attributes.mStereo)
        mPanLookup.GetBalanceGains(left, right, index);
    else
        mPanLookup.GetPanGains(left, right, index);
}

// Each side of the pan range spreads over the whole pan law at double resolution: left of the
// centre between left and centre, from the centre on between centre and right.
void cMixMixer::GetLCRFrontGains(UWORD position, GAIN& left, GAIN& centre, GAIN& right) const
{
    if (position > kMixGainsCentreEdge) {
        int index = position / 128 - cPanLookup::kMaximumIndex;
        if (index > cPanLookup::kMaximumIndex)
            index = cPanLookup::kMaximumIndex;
        mPanLookup.GetPanGains(centre, right, UBYTE(index));
        left = GAIN_OFF;
    } else {
        mPanLookup.GetPanGains(left, centre, UBYTE(position / 128));
        right = GAIN_OFF;
    }
}

void cMixMixer::SetImageControlGains(sMixAttributes* attributes, UBYTE mix)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    sMixAttributes& a = attributes[mix];
    const int halves = a.IsLeftHalf() && mix + 1 < kNumberOfMixes ? 2 : 1;
    switch (mConfiguration.mMainMixMode) {
    case MAIN_MIX_MODE_NONE: return;
    case MAIN_MIX_MODE_LR:
    case MAIN_MIX_MODE_LR_MSUM:
    case MAIN_MIX_MODE_LR_M:
    case MAIN_MIX_MODE_LCR:
        if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR && !a.mStereo) {
            GetLCRFrontGains(a.mImageControl1.current, a.mGainToLeft, a.mGainToCentre, a.mGainToRight);
            mPanLookup.GetPanGains(a.mPAFLPanGainLeft, a.mPAFLPanGainRight, MixGainsIndex(a.mImageControl1.current));
            return;
        }
        for (int i = 0; i < halves; ++i) {
            sMixAttributes& half = attributes[mix + i];
            GetLawGains(a, MixGainsIndex(half.mImageControl1.current), half.mGainToLeft, half.mGainToRight);
            half.mPAFLPanGainLeft = half.mGainToLeft;
            half.mPAFLPanGainRight = half.mGainToRight;
            if (mConfiguration.mMainMixMode == MAIN_MIX_MODE_LCR)
                half.mGainToCentre = GAIN_OFF;
        }
        return;
    case MAIN_MIX_MODE_5_1: Calculate5P1Surround(attributes, mix); return;
    }
    DebugErrTrace(TRACE_HERE, "Unknown Main Mix Mode");
}

void cMixMixer::Calculate5P1Surround(sMixAttributes* attributes, UBYTE mix)
{
    if (!IsMix(mix)) {
        DebugErrTrace(TRACE_HERE, "Mix out of range: %d", int(mix));
        return;
    }
    sMixAttributes& a = attributes[mix];
    const UBYTE position = MixGainsIndex(a.mImageControl1.current);
    GAIN left = GAIN_OFF;
    GAIN centre = GAIN_OFF;
    GAIN right = GAIN_OFF;
    // The divergence share, added to left and right in LCR+ only; 0 dB adds nothing.
    GAIN divergence = 0;
    switch (a.mLCRMode) {
    case LCR_MODE_LCR: GetLCRFrontGains(a.mImageControl1.current, left, centre, right); break;
    case LCR_MODE_LCR_PLUS:
        mPanLookup.GetPanGains(centre, divergence, MixGainsIndex(a.mDivergence));
        GetLawGains(a, position, left, right);
        break;
    default:
        GetLawGains(a, position, left, right);
        centre = GAIN_OFF;
        break;
    }
    GAIN front = GAIN_OFF;
    GAIN back = GAIN_OFF;
    mPanLookup.GetPanGains(front, back, MixGainsIndex(a.mImageControl2.current));
    const GAIN level = a.mNonLFELevel;
    a.mGainToLeft = MixGainsSurroundSum(left, divergence, front, level);
    a.mGainToRight = MixGainsSurroundSum(right, divergence, front, level);
    a.mGainToCentre = MixGainsSurroundSum(centre, 0, front, level);

    GetLawGains(a, position, left, right);
    a.mGainToLeftSurround = MixGainsSurroundSum(left, 0, back, level);
    a.mGainToRightSurround = MixGainsSurroundSum(right, 0, back, level);
    a.mPAFLPanGainLeft = left;
    a.mPAFLPanGainRight = right;

    if (a.IsLeftHalf() && mix + 1 < kNumberOfMixes) {
        sMixAttributes& other = attributes[mix + 1];
        other.mGainToLeft = a.mGainToLeft;
        other.mGainToRight = a.mGainToRight;
        other.mGainToCentre = a.mGainToCentre;
        other.mGainToLeftSurround = a.mGainToLeftSurround;
        other.mGainToRightSurround = a.mGainToRightSurround;
        other.mPAFLPanGainLeft = left;
        other.mPAFLPanGainRight = right;
    }
}

bool cMixMixer::IsStereoDestinationLeft(UBYTE destination) const
{
    if (!IsMix(destination) || destination + 1 >= kNumberOfMixes)
        return false;
    const eMixType type = mAttributes[destination].mMixType;
    return type == MT_STEREO_AUX_LEFT || type == MT_STEREO_FX_SEND_LEFT || type == MT_STEREO_MATRIX_LEFT;
}

// Only the left half of a stereo destination carries the send's pan; its two gains go into the
// left destination's left gain and the right destination's right gain.
void cMixMixer::SetAuxPanGains(sMixAttributes* attributes, UBYTE mix, UBYTE destination)
{
    if (!IsMix(mix) || !IsStereoDestinationLeft(destination))
        return;
    sMixAttributes& a = attributes[mix];
    GAIN left = GAIN_OFF;
    GAIN right = GAIN_OFF;
    GetLawGains(a, MixGainsIndex(a.mAuxPan[destination].current), left, right);
    const int halves = a.IsLeftHalf() && mix + 1 < kNumberOfMixes ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        attributes[mix + i].mAuxPanGainLeft[destination] = left;
        attributes[mix + i].mAuxPanGainRight[destination + 1] = right;
    }
    if (IsLive(attributes))
        SetThisMixsGains(mix);
}

void cMixMixer::SetMatrixPanGains(sMixAttributes* attributes, UBYTE mix, UBYTE destination)
{
    if (!IsMix(mix) || !IsStereoDestinationLeft(destination))
        return;
    sMixAttributes& a = attributes[mix];
    GAIN left = GAIN_OFF;
    GAIN right = GAIN_OFF;
    GetLawGains(a, MixGainsIndex(a.mMatrixPan[destination].current), left, right);
    const int halves = WritesSourceRightHalf(mix, true) ? 2 : 1;
    for (int i = 0; i < halves; ++i) {
        attributes[mix + i].mMatrixPanGainLeft[destination] = left;
        attributes[mix + i].mMatrixPanGainRight[destination + 1] = right;
    }
    if (IsLive(attributes))
        SetThisMixsGains(mix);
}
