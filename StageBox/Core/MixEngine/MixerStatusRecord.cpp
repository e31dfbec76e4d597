#include "StageBox/Core/MixEngine/MixerStatusRecord.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "StageBox/Core/MixEngine/Mixer.h"

#include <algorithm>
#include <vector>

namespace {

constexpr UBYTE kMixerRecordVersion1 = 1;
constexpr int kMixerRecordVersion1HeaderLength = 7;
constexpr int kMixerRecordVersion2HeaderLength = 12;
constexpr int kMixerRecordMonoSendLength = 4;
constexpr int kMixerRecordStereoSendLength = 5;
// Relative updates count an off level as -99 dB and clamp their result to +10 dB; below
// -100 dB it is off.
constexpr SLONG kMixerRecordRelativeOff = -25344;
constexpr SLONG kMixerRecordRelativeMaximum = 2560;
constexpr SLONG kMixerRecordRelativeMinimum = -25600;

SWORD MixerRecordReadSWORD(const UBYTE* bytes)
{
    return SWORD(UWORD((bytes[0] << 8) | bytes[1]));
}

void MixerRecordWriteSWORD(UBYTE* bytes, SWORD value)
{
    bytes[0] = UBYTE(UWORD(value) >> 8);
    bytes[1] = UBYTE(UWORD(value) & 0xFF);
}

UBYTE MixerRecordPanIndex(UWORD position)
{
    return UBYTE(position >> 8);
}

bool MixerRecordIsIndexValid(UBYTE index)
{
    if (index <= cPanLookup::kMaximumIndex)
        return true;
    DebugErrTrace(TRACE_HERE, "Pan index %d in a mixer status record is out of range; the item is skipped", int(index));
    return false;
}

} // namespace

cMixerStatusRecord::cMixerStatusRecord(cMixer& mixer)
    : mMixer(mixer)
{
    static_assert(kMainBlockLength == 15 + cMixer::kNumberOfControlGroups,
                  "the main block ends with one byte per control group");
}

int cMixerStatusRecord::sCounts::InputBlockLength() const
{
    return mCount[MS_MONO_GROUPS] + mCount[MS_STEREO_GROUPS] + kMixerRecordMonoSendLength * mCount[MS_MONO_SENDS]
        + kMixerRecordStereoSendLength * mCount[MS_STEREO_SENDS] + kMixerRecordMonoSendLength * mCount[MS_MONO_MATRICES]
        + kMixerRecordStereoSendLength * mCount[MS_STEREO_MATRICES] + kMainBlockLength;
}

// Only a configuration the rack could run has a record: at most 16 FX sends and 64 buses, a
// known main mix mode and at most 10 listen buses.
bool cMixerStatusRecord::CountsFromConfiguration(const sMixerConfigurationSettings& configuration, sCounts& counts)
{
    if (UBYTE(configuration.mMainMixMode) > MAIN_MIX_MODE_5_1
        || configuration.mNumberOfPAFLs > cMixer::kMaximumNumberOfPAFLBuses
        || !configuration.IsValid())
        return false;
    counts.mCount[MS_MONO_GROUPS] = configuration.mNumberOfMonoGroups;
    counts.mCount[MS_STEREO_GROUPS] = configuration.mNumberOfStereoGroups;
    counts.mCount[MS_MONO_SENDS] = configuration.mNumberOfMonoFXSends + configuration.mNumberOfMonoAuxes;
    counts.mCount[MS_STEREO_SENDS] = configuration.mNumberOfStereoFXSends + configuration.mNumberOfStereoAuxes;
    counts.mCount[MS_MONO_MATRICES] = configuration.mNumberOfMonoMatrices;
    counts.mCount[MS_STEREO_MATRICES] = configuration.mNumberOfStereoMatrices;
    return true;
}

int cMixerStatusRecord::GetLength(const sMixerConfigurationSettings& mixerConfiguration, UBYTE numberOfInputs)
{
    sCounts counts;
    if (!CountsFromConfiguration(mixerConfiguration, counts))
        return 0;
    return kMixerRecordVersion2HeaderLength + numberOfInputs * counts.InputBlockLength();
}

bool cMixerStatusRecord::ReadHeader(const cKVNetMessage& message, int offset, sCounts& counts, int& headerLength) const
{
    if (!message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "No mixer status record at offset %d of a %d-byte message for \"%s\"", offset,
                      int(message.GetLength()), mMixer.GetName());
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    sMixerConfigurationSettings configuration{};
    if (version == kMixerRecordVersion1) {
        headerLength = kMixerRecordVersion1HeaderLength;
        if (!message.IsInPayload(offset, headerLength)) {
            DebugErrTrace(TRACE_HERE, "Mixer status record for \"%s\" ends inside its header", mMixer.GetName());
            return false;
        }
        configuration.mNumberOfMonoGroups = message.GetDataBufferUBYTE(offset + 1);
        configuration.mNumberOfStereoGroups = message.GetDataBufferUBYTE(offset + 2);
        configuration.mNumberOfMonoFXSends = message.GetDataBufferUBYTE(offset + 3);
        configuration.mNumberOfStereoFXSends = message.GetDataBufferUBYTE(offset + 4);
        configuration.mNumberOfMonoAuxes = message.GetDataBufferUBYTE(offset + 5);
        configuration.mNumberOfStereoAuxes = message.GetDataBufferUBYTE(offset + 6);
        configuration.mMainMixMode = MAIN_MIX_MODE_NONE;
    } else if (version == kVersion) {
        headerLength = kMixerRecordVersion2HeaderLength;
        if (!message.IsInPayload(offset + 1, sMixerConfigurationSettings::GetKVNetMessageLength())) {
            DebugErrTrace(TRACE_HERE, "Unexpected change in mixer configuration settings message length");
            return false;
        }
        configuration.UnpackKVNetMessage(message, UWORD(offset + 1));
    } else {
        DebugErrTrace(TRACE_HERE, "Version number mismatch");
        return false;
    }
    if (!CountsFromConfiguration(configuration, counts)) {
        DebugErrTrace(TRACE_HERE, "Mixer status record for \"%s\" carries a mixer configuration that cannot exist",
                      mMixer.GetName());
        return false;
    }
    const int length = headerLength + mMixer.mNumberOfInputs * counts.InputBlockLength();
    if (!message.IsInPayload(offset, length)) {
        DebugErrTrace(TRACE_HERE, "Mixer status record for \"%s\" refused: %d bytes from offset %d, expected %d",
                      mMixer.GetName(), int(message.GetLength()) - offset, offset, length);
        return false;
    }
    return true;
}

// --- Writing -----------------------------------------------------------------------------------

bool cMixerStatusRecord::Pack(const sInputAttributes* attributes, cKVNetMessage& message) const
{
    sCounts counts;
    if (!CountsFromConfiguration(mMixer.mMixerConfiguration, counts)) {
        DebugErrTrace(TRACE_HERE, "No status record for \"%s\": its mixer configuration cannot exist",
                      mMixer.GetName());
        return false;
    }
    const int blockLength = counts.InputBlockLength();
    const int length = kMixerRecordVersion2HeaderLength + mMixer.mNumberOfInputs * blockLength;
    if (length > 0xFFFF) {
        DebugErrTrace(TRACE_HERE, "Status record of \"%s\" (%d bytes) does not fit in a message", mMixer.GetName(),
                      length);
        return false;
    }
    message.SetLength(UWORD(length));
    message.SetDataBufferUBYTE(kVersion, 0);
    mMixer.mMixerConfiguration.PackKVNetMessage(message, 1);

    std::vector<UBYTE> block(size_t(blockLength), 0);
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input) {
        const sInputAttributes& a = attributes[input];
        std::fill(block.begin(), block.end(), UBYTE(0));
        UBYTE* out = block.data();
        // Entries for buses the layout could not hold stay zero.
        auto sectionBus = [&](eMixerSection section, int entry, int width, int& bus) {
            if (entry >= mMixer.mSections[section].mCount)
                return false;
            bus = mMixer.mSections[section].mStartBus + width * entry;
            return true;
        };
        int bus = 0;
        for (int k = 0; k < counts.mCount[MS_MONO_GROUPS]; ++k, ++out) {
            if (sectionBus(MS_MONO_GROUPS, k, 1, bus))
                out[0] = BoolToUBYTE(a.mGroupOn[bus]);
        }
        for (int k = 0; k < counts.mCount[MS_STEREO_GROUPS]; ++k, ++out) {
            if (sectionBus(MS_STEREO_GROUPS, k, 2, bus))
                out[0] = BoolToUBYTE(a.mGroupOn[bus]);
        }
        auto writeSends = [&](eMixerSection section, bool stereo, const bool(&on)[64], const bool(&pre)[64],
                              const sGainXFade(&gain)[64], const sPanXFade(&pan)[64]) {
            const int entryLength = stereo ? kMixerRecordStereoSendLength : kMixerRecordMonoSendLength;
            for (int k = 0; k < counts.mCount[section]; ++k, out += entryLength) {
                if (!sectionBus(section, k, stereo ? 2 : 1, bus))
                    continue;
                out[0] = BoolToUBYTE(on[bus]);
                out[1] = BoolToUBYTE(pre[bus]);
                MixerRecordWriteSWORD(out + 2, gain[bus].current);
                if (stereo)
                    out[4] = MixerRecordPanIndex(pan[bus].current);
            }
        };
        writeSends(MS_MONO_SENDS, false, a.mAuxOn, a.mAuxPre, a.mAuxGain, a.mAuxPan);
        writeSends(MS_STEREO_SENDS, true, a.mAuxOn, a.mAuxPre, a.mAuxGain, a.mAuxPan);
        writeSends(MS_MONO_MATRICES, false, a.mMatrixOn, a.mMatrixPre, a.mMatrixGain, a.mMatrixPan);
        writeSends(MS_STEREO_MATRICES, true, a.mMatrixOn, a.mMatrixPre, a.mMatrixGain, a.mMatrixPan);

        out[0] = BoolToUBYTE(a.mMainOn);
        out[1] = BoolToUBYTE(a.mMainMonoOn);
        out[2] = BoolToUBYTE(a.mMute);
        MixerRecordWriteSWORD(out + 3, a.mMainGain.current);
        out[5] = MixerRecordPanIndex(a.mImageControl1.current);
        out[6] = MixerRecordPanIndex(a.mImageControl2.current);
        out[7] = UBYTE(a.mLCRMode);
        out[8] = MixerRecordPanIndex(a.mDivergence);
        MixerRecordWriteSWORD(out + 9, a.mLFESend);
        MixerRecordWriteSWORD(out + 11, a.mNonLFELevel);
        out[13] = BoolToUBYTE(a.mWedgeOn);
        out[14] = BoolToUBYTE(a.mIEMOn);
        for (UBYTE dca = 0; dca < cMixer::kNumberOfControlGroups; ++dca)
            out[15 + dca] = BoolToUBYTE(a.mInDCAGroup[dca]);

        message.SetDataBufferBytes(block.data(), blockLength, kMixerRecordVersion2HeaderLength + input * blockLength);
    }
    return true;
}

// --- Applying ----------------------------------------------------------------------------------

int cMixerStatusRecord::Apply(sInputAttributes* attributes, const cKVNetMessage& message, bool updateMode,
                              bool ignoreFilter, int offset)
{
    if (attributes == nullptr)
        return 0;
    sCounts counts;
    int headerLength = 0;
    if (!ReadHeader(message, offset, counts, headerLength))
        return 0;
    if (updateMode)
        gCrossFadeTimeInFrames = 0;

    const int blockLength = counts.InputBlockLength();
    const UBYTE* blocks = message.GetDataBufferPointer() + offset + headerLength;
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input)
        ApplyInputBlock(attributes, input, blocks + input * blockLength, counts, updateMode, ignoreFilter);
    // A scene update works on a copy; following pans there would change the live sends.
    if (!updateMode)
        mMixer.SyncFollowPans(gCrossFadeTimeInFrames);
    return offset + headerLength + mMixer.mNumberOfInputs * blockLength;
}

void cMixerStatusRecord::ApplyInputBlock(sInputAttributes* attributes, UBYTE input, const UBYTE* block,
                                         const sCounts& counts, bool updateMode, bool ignoreFilter)
{
    sInputAttributes& a = attributes[input];
    if (a.IsRightLeg())
        return;
    sInputAttributes* rightLeg = mMixer.IsLeftLeg(attributes, input) ? &attributes[input + 1] : nullptr;
    const sInputSceneSafeRecallFilterBase& mask = mMixer.GetInputSceneSafeRecallFilterBase(updateMode, input);
    const bool inform = !updateMode && mMixer.IsLive(attributes);
    const UWORD frames = gCrossFadeTimeInFrames;
    auto apply = [&](bool safe) { return ignoreFilter || !safe; };
    const UBYTE* in = block;

    // Entry k of a section is read while the record has it, and applied while the layout has a
    // bus for it too.
    auto walk = [&](eMixerSection section, int entryLength, bool stereo, auto applyEntry) {
        for (int k = 0; k < counts.mCount[section]; ++k, in += entryLength) {
            if (k < mMixer.mSections[section].mCount)
                applyEntry(UBYTE(mMixer.mSections[section].mStartBus + (stereo ? 2 : 1) * k), stereo, in);
        }
    };

    auto applyGroup = [&](UBYTE bus, bool stereo, const UBYTE* entry) {
        const bool on = entry[0] != 0;
        if (!apply(mask.mGroupOn[bus]) || a.mGroupOn[bus] == on)
            return;
        for (sInputAttributes* record : {&a, rightLeg}) {
            if (record == nullptr)
                continue;
            record->mGroupOn[bus] = on;
            if (stereo)
                record->mGroupOn[bus + 1] = on;
        }
        if (inform)
            mMixer.InformObjectsOfNewGroupOnSetting(input, bus, on);
    };
    walk(MS_MONO_GROUPS, 1, false, applyGroup);
    walk(MS_STEREO_GROUPS, 1, true, applyGroup);

    auto applySend = [&](bool matrix, UBYTE bus, bool stereo, const UBYTE* entry) {
        bool(&on)[64] = matrix ? a.mMatrixOn : a.mAuxOn;
        bool(&pre)[64] = matrix ? a.mMatrixPre : a.mAuxPre;
        sGainXFade(&gain)[64] = matrix ? a.mMatrixGain : a.mAuxGain;
        const bool onSafe = matrix ? mask.mMatrixOn[bus] : mask.mSendOn[bus];
        const bool levelSafe = matrix ? mask.mMatrixGain[bus] : mask.mSendGain[bus];
        const bool panSafe = matrix ? mask.mMatrixPan[bus] : mask.mSendPan[bus];
        const bool newOn = entry[0] != 0;
        const bool newPre = entry[1] != 0;
        const GAIN newGain = MixerRecordReadSWORD(entry + 2);

        auto copyOut = [&](auto field) {
            if (stereo)
                (a.*field)[bus + 1] = (a.*field)[bus];
            if (rightLeg != nullptr) {
                (rightLeg->*field)[bus] = (a.*field)[bus];
                if (stereo)
                    (rightLeg->*field)[bus + 1] = (a.*field)[bus];
            }
        };
        if (apply(onSafe) && on[bus] != newOn) {
            on[bus] = newOn;
            copyOut(matrix ? &sInputAttributes::mMatrixOn : &sInputAttributes::mAuxOn);
            if (inform) {
                if (matrix)
                    mMixer.InformObjectsOfNewMatrixOnSetting(input, bus, newOn);
                else
                    mMixer.InformObjectsOfNewAuxOnSetting(input, bus, newOn);
            }
        }
        if (apply(levelSafe)) {
            if (pre[bus] != newPre) {
                pre[bus] = newPre;
                copyOut(matrix ? &sInputAttributes::mMatrixPre : &sInputAttributes::mAuxPre);
                if (inform) {
                    if (matrix)
                        mMixer.InformObjectsOfNewMatrixPreSetting(input, bus, newPre);
                    else
                        mMixer.InformObjectsOfNewAuxPreSetting(input, bus, newPre);
                }
            }
            if (gain[bus].target != newGain) {
                gain[bus].SetGain(newGain, frames);
                copyOut(matrix ? &sInputAttributes::mMatrixGain : &sInputAttributes::mAuxGain);
                if (frames != 0)
                    mMixer.StartCrossFade();
                if (inform) {
                    if (matrix)
                        mMixer.InformObjectsOfNewMatrixGainSetting(input, bus, newGain, frames);
                    else
                        mMixer.InformObjectsOfNewAuxGainSetting(input, bus, newGain, frames);
                }
            }
        }
        if (!stereo || !apply(panSafe) || mMixer.IsMixNumberFollowPanOn(bus) || !MixerRecordIsIndexValid(entry[4]))
            return;
        const UWORD position = UWORD(entry[4] << 8);
        sPanXFade& pan = matrix ? a.mMatrixPan[bus] : a.mAuxPan[bus];
        if (pan.target == position)
            return;
        if (matrix)
            mMixer.SetMatrixPan(attributes, input, bus, position, frames, updateMode);
        else
            mMixer.SetAuxPan(attributes, input, bus, position, frames, updateMode);
        if (inform) {
            if (matrix)
                mMixer.InformObjectsOfNewMatrixPanSetting(input, bus, pan, frames);
            else
                mMixer.InformObjectsOfNewAuxPanSetting(input, bus, pan, frames);
        }
    };
    auto applyAuxSend = [&](UBYTE bus, bool stereo, const UBYTE* entry) { applySend(false, bus, stereo, entry); };
    auto applyMatrixSend = [&](UBYTE bus, bool stereo, const UBYTE* entry) { applySend(true, bus, stereo, entry); };
    walk(MS_MONO_SENDS, kMixerRecordMonoSendLength, false, applyAuxSend);
    walk(MS_STEREO_SENDS, kMixerRecordStereoSendLength, true, applyAuxSend);
    walk(MS_MONO_MATRICES, kMixerRecordMonoSendLength, false, applyMatrixSend);
    walk(MS_STEREO_MATRICES, kMixerRecordStereoSendLength, true, applyMatrixSend);

    ApplyMainBlock(attributes, input, in, mask, updateMode, ignoreFilter);

    if (inform)
        mMixer.SetThisInputsGains(input);
}

void cMixerStatusRecord::ApplyMainBlock(sInputAttributes* attributes, UBYTE input, const UBYTE* block,
                            const sInputSceneSafeRecallFilterBase& mask, bool updateMode, bool ignoreFilter)
{
    sInputAttributes& a = attributes[input];
    sInputAttributes* rightLeg = mMixer.IsLeftLeg(attributes, input) ? &attributes[input + 1] : nullptr;
    const bool inform = !updateMode && mMixer.IsLive(attributes);
    const UWORD frames = gCrossFadeTimeInFrames;
    auto apply = [&](bool safe) { return ignoreFilter || !safe; };
    auto both = [&](auto field, auto value) {
        a.*field = value;
        if (rightLeg != nullptr)
            rightLeg->*field = value;
    };

    const bool mainOn = block[0] != 0;
    const bool mainMonoOn = block[1] != 0;
    const bool mute = block[2] != 0;
    const GAIN mainGain = MixerRecordReadSWORD(block + 3);
    const UBYTE imageControl1 = block[5];
    const UBYTE imageControl2 = block[6];
    const eLCRMode lcrMode = eLCRMode(block[7]);
    const UBYTE divergence = block[8];
    const GAIN lfeSend = MixerRecordReadSWORD(block + 9);
    const GAIN nonLFELevel = MixerRecordReadSWORD(block + 11);
    const bool wedgeOn = block[13] != 0;
    const bool iemOn = block[14] != 0;
    const UBYTE* dcas = block + 15;

    if (apply(mask.mMainOn)) {
        if (a.mMainOn != mainOn) {
            both(&sInputAttributes::mMainOn, mainOn);
            if (inform)
                mMixer.InformObjectsOfNewMainOnSetting(input, mainOn);
        }
        if (a.mMainMonoOn != mainMonoOn) {
            both(&sInputAttributes::mMainMonoOn, mainMonoOn);
            if (inform)
                mMixer.InformObjectsOfNewMainMonoOnSetting(input, mainMonoOn);
        }
    }
    if (apply(mask.mMute) && a.mMute != mute) {
        both(&sInputAttributes::mMute, mute);
        if (inform)
            mMixer.InformObjectsOfNewMuteSetting(input, mute);
    }
    if (apply(mask.mGain)) {
        if (a.mMainGain.target != mainGain) {
            a.mMainGain.SetGain(mainGain, frames);
            if (rightLeg != nullptr)
                rightLeg->mMainGain = a.mMainGain;
            if (frames != 0)
                mMixer.StartCrossFade();
            if (inform)
                mMixer.InformObjectsOfNewMainGainSetting(input, mainGain, frames);
        }
        if (a.mLFESend != lfeSend) {
            both(&sInputAttributes::mLFESend, lfeSend);
            if (inform)
                mMixer.InformObjectsOfNewLFESendSetting(input, lfeSend);
        }
        if (a.mNonLFELevel != nonLFELevel) {
            both(&sInputAttributes::mNonLFELevel, nonLFELevel);
            mMixer.Calculate5P1Surround(attributes, input);
            if (inform)
                mMixer.InformObjectsOfNewNonLFELevelSetting(input, nonLFELevel);
        }
    }
    bool lcrModeChanged = false;
    if (apply(mask.mImageControls) && a.mLCRMode != lcrMode) {
        both(&sInputAttributes::mLCRMode, lcrMode);
        lcrModeChanged = true;
        if (inform)
            mMixer.InformObjectsOfNewLCRModeSetting(input, lcrMode);
    }
    if (apply(mask.mWedgeIEM)) {
        if (a.mWedgeOn != wedgeOn) {
            a.mWedgeOn = wedgeOn;
            if (inform)
                mMixer.InformObjectsOfNewWedgeSetting(input, wedgeOn);
        }
        if (a.mIEMOn != iemOn) {
            a.mIEMOn = iemOn;
            if (inform)
                mMixer.InformObjectsOfNewIEMSetting(input, iemOn);
        }
    }
    if (apply(mask.mImageControls)) {
        if (MixerRecordIsIndexValid(imageControl1) && a.mImageControl1.target != UWORD(imageControl1 << 8)) {
            mMixer.SetImageControl1(attributes, input, UWORD(imageControl1 << 8), frames);
            if (inform)
                mMixer.InformObjectsOfNewImageControl1Setting(input, a.mImageControl1, frames);
        }
        if (MixerRecordIsIndexValid(imageControl2) && a.mImageControl2.target != UWORD(imageControl2 << 8)) {
            mMixer.SetImageControl2(attributes, input, UWORD(imageControl2 << 8), frames);
            if (inform)
                mMixer.InformObjectsOfNewImageControl2Setting(input, a.mImageControl2, frames);
        }
        if (MixerRecordIsIndexValid(divergence) && (a.mDivergence != UWORD(divergence << 8) || lcrModeChanged)) {
            mMixer.SetMainDivergence(attributes, input, UWORD(divergence << 8), true);
            if (inform)
                mMixer.InformObjectsOfNewDivergenceSetting(input, divergence);
        }
    }
    for (UBYTE dca = 0; dca < cMixer::kNumberOfControlGroups; ++dca) {
        const bool assigned = dcas[dca] != 0;
        if (!apply(mask.IsControlGroupMember(dca)) || a.mInDCAGroup[dca] == assigned)
            continue;
        a.mInDCAGroup[dca] = assigned;
        if (inform) {
            mMixer.InformObjectsOfNewInDCAGroupSetting(input, dca, assigned);
            mMixer.MutedByDCAChanged(input, mMixer.IsChannelMutedByDCA(input));
        }
        if (rightLeg != nullptr) {
            rightLeg->mInDCAGroup[dca] = assigned;
            if (inform)
                mMixer.MutedByDCAChanged(UBYTE(input + 1), mMixer.IsChannelMutedByDCA(UBYTE(input + 1)));
        }
    }
}

// --- Scene updates -----------------------------------------------------------------------------

void cMixerStatusRecord::UpdateAbsolute(const cKVNetMessage& message)
{
    if (mMixer.mTrackingChanges && !mMixer.GetDirty()) {
        mMixer.ReplyFail(message);
        return;
    }
    std::vector<sInputAttributes> current(mMixer.mInputAttributes, mMixer.mInputAttributes + mMixer.mNumberOfInputs);
    if (Apply(current.data(), message, true, false, 0) == 0) {
        mMixer.ReplyFail(message);
        return;
    }
    mMixer.GetStatus(current.data(), message);
}

void cMixerStatusRecord::UpdateRelative(const cKVNetMessage& message)
{
    if (mMixer.mTrackingChanges && !mMixer.GetDirty()) {
        mMixer.ReplyFail(message);
        return;
    }
    std::vector<sInputAttributes> reference(mMixer.mNumberOfInputs);
    std::vector<sInputAttributes> stored(mMixer.mNumberOfInputs);
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input) {
        reference[input].Reset(mMixer.mMixerConfiguration.mMainMixMode);
        stored[input].Reset(mMixer.mMixerConfiguration.mMainMixMode);
    }
    const int second = Apply(reference.data(), message, true, true, 0);
    if (second == 0 || Apply(stored.data(), message, true, true, second) == 0) {
        mMixer.ReplyFail(message);
        return;
    }
    std::vector<sInputAttributes> current(mMixer.mInputAttributes, mMixer.mInputAttributes + mMixer.mNumberOfInputs);
    if (Apply(current.data(), message, true, false, second) == 0) {
        mMixer.ReplyFail(message);
        return;
    }
    PerformRelativeSceneUpdate(reference.data(), stored.data(), current.data());
    mMixer.GetStatus(current.data(), message);
}

void cMixerStatusRecord::PerformRelativeSceneUpdate(const sInputAttributes* reference, const sInputAttributes* stored,
                                                    sInputAttributes* current) const
{
    if (reference == nullptr || stored == nullptr || current == nullptr)
        return;
    auto relative = [](const sGainXFade& referenceGain, const sGainXFade& storedGain, sGainXFade& currentGain) {
        currentGain.SetGain(AddRelativeGain(referenceGain.current, storedGain.current, currentGain.current), 0);
    };
    for (UBYTE input = 0; input < mMixer.mNumberOfInputs; ++input) {
        const sInputSceneSafeRecallFilterBase& mask = mMixer.GetInputSceneSafeRecallFilterBase(true, input);
        for (UBYTE bus = 0; bus < cMixer::kNumberOfMixes; ++bus) {
            if (mask.mSendGain[bus])
                relative(reference[input].mAuxGain[bus], stored[input].mAuxGain[bus], current[input].mAuxGain[bus]);
            if (mask.mMatrixGain[bus])
                relative(reference[input].mMatrixGain[bus], stored[input].mMatrixGain[bus],
                         current[input].mMatrixGain[bus]);
        }
        if (mask.mGain)
            relative(reference[input].mMainGain, stored[input].mMainGain, current[input].mMainGain);
    }
}

GAIN cMixerStatusRecord::AddRelativeGain(GAIN reference, GAIN stored, GAIN current)
{
    auto level = [](GAIN gain) { return gain == GAIN_OFF ? kMixerRecordRelativeOff : SLONG(gain); };
    const SLONG result = level(stored) + (level(current) - level(reference));
    if (result > kMixerRecordRelativeMaximum)
        return GAIN(kMixerRecordRelativeMaximum);
    if (result < kMixerRecordRelativeMinimum)
        return GAIN_OFF;
    return GAIN(result);
}
