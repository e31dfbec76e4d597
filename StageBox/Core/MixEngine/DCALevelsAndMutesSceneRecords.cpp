#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "StageBox/Core/MixEngine/DCALevelsAndMutes.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/AudioObjects/SceneUpdates.h"

// The control groups' scene record: a version byte, then per group its mute, its force to 0 dB
// and its current level (as a GAIN, not in message form). Listens, the add modes and the AFL
// modes are not part of a scene.

namespace {

constexpr int kDCARecordMute = 0;
constexpr int kDCARecordForce = 1;
constexpr int kDCARecordGain = 2;

int DCARecordOffset(int recordOffset, UBYTE group, int field)
{
    return recordOffset + 1 + cDCALevelsAndMutes::kStatusRecordGroupLength * group + field;
}

} // namespace

const sDCASceneSafeRecallFilter& cDCALevelsAndMutes::GetDCASceneSafeRecallFilter(bool forUpdate, UBYTE group) const
{
    static const sDCASceneSafeRecallFilter kDCANoFilter;
    if (!IsGroupValid(group))
        return kDCANoFilter;
    if (!forUpdate)
        return mRecallFilter.mDCA[group];
    return mTrackingChanges ? mTrackedChanges[group] : mUpdateFilter.mDCA[group];
}

bool cDCALevelsAndMutes::GetDirty() const
{
    for (const sDCASceneSafeRecallFilter& marks : mTrackedChanges) {
        if (marks.AreAnyFiltersSet())
            return true;
    }
    return false;
}

void cDCALevelsAndMutes::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (sDCASceneSafeRecallFilter& marks : mTrackedChanges)
        marks.Reset();
}

// --- Writing -----------------------------------------------------------------------------------

void cDCALevelsAndMutes::PackStatusRecord(const sDCAAttributes* attributes, cKVNetMessage& message) const
{
    message.SetLength(kStatusRecordLength);
    message.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        const sDCAAttributes& a = attributes[group];
        message.SetDataBufferUBYTE(BoolToUBYTE(a.mMute), DCARecordOffset(0, group, kDCARecordMute));
        message.SetDataBufferUBYTE(BoolToUBYTE(a.mForceToZerodB), DCARecordOffset(0, group, kDCARecordForce));
        message.SetDataBufferSWORD(a.mGain.current, DCARecordOffset(0, group, kDCARecordGain));
    }
}

void cDCALevelsAndMutes::GetStatus(const sDCAAttributes* attributes, const cKVNetMessage& request)
{
    if (attributes == nullptr) {
        ReplyFail(request);
        return;
    }
    PackStatusRecord(attributes, mMessage);
    ReplyOK(request);
}

// --- Applying ----------------------------------------------------------------------------------

bool cDCALevelsAndMutes::ReadStatusRecordHeader(const cKVNetMessage& message, int offset) const
{
    if (offset < 0 || !message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "No control group status record at offset %d of a %d-byte message", offset,
                      int(message.GetLength()));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Version number mismatch, Version  = %d", int(version));
        return false;
    }
    if (!message.IsInPayload(offset, kStatusRecordLength)) {
        DebugErrTrace(TRACE_HERE, "Control group status record refused: %d bytes from offset %d, expected %d",
                      int(message.GetLength()) - offset, offset, kStatusRecordLength);
        return false;
    }
    return true;
}

int cDCALevelsAndMutes::SetStatus(sDCAAttributes* attributes, const cKVNetMessage& message, bool scratch,
                                  bool ignoreSafes, int offset)
{
    if (attributes == nullptr || !ReadStatusRecordHeader(message, offset))
        return 0;
    if (scratch)
        gCrossFadeTimeInFrames = 0;
    const bool live = !scratch && attributes == mGroups;
    const UWORD frames = gCrossFadeTimeInFrames;

    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        sDCAAttributes& a = attributes[group];
        const sDCASceneSafeRecallFilter& filter = GetDCASceneSafeRecallFilter(scratch, group);
        const bool takeMute = ignoreSafes || !filter.mMute;
        const bool takeLevel = ignoreSafes || !filter.mGain;

        const bool mute = message.GetDataBufferUBYTE(DCARecordOffset(offset, group, kDCARecordMute)) != 0;
        if (takeMute && a.mMute != mute) {
            a.mMute = mute;
            if (live) {
                GiveMuteToMixers(group, mute);
                SendUBYTE(UWORD(kMuteBaseMethod + group), BoolToUBYTE(mute));
            }
        }
        const bool force = message.GetDataBufferUBYTE(DCARecordOffset(offset, group, kDCARecordForce)) != 0;
        if (takeLevel && a.mForceToZerodB != force) {
            a.mForceToZerodB = force;
            if (live)
                SendUBYTE(UWORD(kForceToZerodBBaseMethod + group), BoolToUBYTE(force));
        }
        const GAIN gain = message.GetDataBufferSWORD(DCARecordOffset(offset, group, kDCARecordGain));
        if (takeLevel && a.mGain.target != gain) {
            a.mGain.SetGain(gain, frames);
            if (frames != 0)
                StartCrossFade();
            else if (live)
                GiveGainToMixers(group, gain);
            if (live)
                SendGainAndFrames(UWORD(kGainBaseMethod + group), gain, frames);
        }
    }
    return offset + kStatusRecordLength;
}

// --- Scene updates -----------------------------------------------------------------------------

void cDCALevelsAndMutes::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    if ((mTrackingChanges && !GetDirty())
        || !AnswerAbsoluteSceneUpdate<sDCAAttributes, kNumberOfGroups>(*this, mGroups, message))
        ReplyFail(message);
}

void cDCALevelsAndMutes::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if ((mTrackingChanges && !GetDirty())
        || !AnswerRelativeSceneUpdate<sDCAAttributes, kNumberOfGroups>(*this, mGroups, message))
        ReplyFail(message);
}

void cDCALevelsAndMutes::PerformRelativeSceneUpdate(const sDCAAttributes* reference, const sDCAAttributes* stored,
                                                    sDCAAttributes* current) const
{
    if (reference == nullptr || stored == nullptr || current == nullptr)
        return;
    for (UBYTE group = 0; group < kNumberOfGroups; ++group) {
        if (!GetDCASceneSafeRecallFilter(true, group).mGain)
            continue;
        const GAIN gain = AddRelativeGain(reference[group].mGain.current, stored[group].mGain.current,
                                          current[group].mGain.current);
        current[group].mGain.SetGain(gain, 0);
    }
}

GAIN cDCALevelsAndMutes::AddRelativeGain(GAIN reference, GAIN stored, GAIN current)
{
    return cMixer::AddRelativeGain(reference, stored, current);
}
