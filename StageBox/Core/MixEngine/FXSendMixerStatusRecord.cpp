#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/ParameterPayloadCheck.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVCommon/StageBox/StageBoxSceneSafesOrRecallFilter.h"
#include "StageBox/Core/AudioObjects/CrossFadeTime.h"
#include "StageBox/Core/MixEngine/FXSendMixer.h"
#include "StageBox/Core/MixEngine/Mixer.h"
#include "StageBox/Core/AudioObjects/SceneUpdates.h"

// The FX send mixer's scene record: a version byte, then per send its current level (as a GAIN,
// not in message form), mute, wedge and IEM switches and 32 group memberships. Listens are not
// part of a scene.

namespace {

constexpr int kFXSendRecordGain = 0;
constexpr int kFXSendRecordMute = 2;
constexpr int kFXSendRecordWedgeOn = 3;
constexpr int kFXSendRecordIEMOn = 4;
constexpr int kFXSendRecordDCAs = 5;

int FXSendRecordOffset(int recordOffset, UBYTE send, int field)
{
    return recordOffset + 1 + cFXSendMixer::kStatusRecordSendLength * send + field;
}

} // namespace

const sFXSendSceneSafeRecallFilter& cFXSendMixer::GetFXSendSceneSafeRecallFilter(bool forUpdate, UBYTE send) const
{
    static const sFXSendSceneSafeRecallFilter kFXSendMixerNoFilter;
    if (!IsSendValid(send))
        return kFXSendMixerNoFilter;
    if (!forUpdate)
        return mRecallFilter.mFXSend[send];
    return mTrackingChanges ? mTrackedChanges[send] : mUpdateFilter.mFXSend[send];
}

bool cFXSendMixer::AnyChangesTracked() const
{
    for (const sFXSendSceneSafeRecallFilter& marks : mTrackedChanges) {
        if (marks.AreAnyFiltersSet())
            return true;
    }
    return false;
}

void cFXSendMixer::SetTrackingChanges(const cKVNetMessage& message)
{
    if (!CheckParameterPayloadLength(*this, message, 1))
        return;
    mTrackingChanges = message.GetDataBufferUBYTE(0) != 0;
    for (sFXSendSceneSafeRecallFilter& marks : mTrackedChanges)
        marks.Reset();
}

// --- Writing -----------------------------------------------------------------------------------

void cFXSendMixer::PackStatusRecord(const sFXSendAttributes* attributes, cKVNetMessage& message) const
{
    message.SetLength(kStatusRecordLength);
    message.SetDataBufferUBYTE(kStatusRecordVersion, 0);
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        const sFXSendAttributes& a = attributes[send];
        message.SetDataBufferSWORD(a.mGain.current, FXSendRecordOffset(0, send, kFXSendRecordGain));
        message.SetDataBufferUBYTE(BoolToUBYTE(a.mMute), FXSendRecordOffset(0, send, kFXSendRecordMute));
        message.SetDataBufferUBYTE(BoolToUBYTE(a.mWedgeOn), FXSendRecordOffset(0, send, kFXSendRecordWedgeOn));
        message.SetDataBufferUBYTE(BoolToUBYTE(a.mIEMOn), FXSendRecordOffset(0, send, kFXSendRecordIEMOn));
        for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
            message.SetDataBufferUBYTE(BoolToUBYTE(a.mInDCAGroup[dca]),
                                       FXSendRecordOffset(0, send, kFXSendRecordDCAs + dca));
        }
    }
}

void cFXSendMixer::GetStatus(const sFXSendAttributes* attributes, const cKVNetMessage& request)
{
    if (attributes == nullptr) {
        ReplyFail(request);
        return;
    }
    PackStatusRecord(attributes, mMessage);
    ReplyOK(request);
}

// --- Applying ----------------------------------------------------------------------------------

bool cFXSendMixer::ReadStatusRecordHeader(const cKVNetMessage& message, int offset) const
{
    if (!message.IsInPayload(offset, 1)) {
        DebugErrTrace(TRACE_HERE, "No FX send mixer status record at offset %d of a %d-byte message", offset,
                      int(message.GetLength()));
        return false;
    }
    const UBYTE version = message.GetDataBufferUBYTE(offset);
    if (version != kStatusRecordVersion) {
        DebugErrTrace(TRACE_HERE, "Mismatched version numbers");
        return false;
    }
    if (!message.IsInPayload(offset, kStatusRecordLength)) {
        DebugErrTrace(TRACE_HERE, "FX send mixer status record refused: %d bytes from offset %d, expected %d",
                      int(message.GetLength()) - offset, offset, kStatusRecordLength);
        return false;
    }
    return true;
}

int cFXSendMixer::SetStatus(sFXSendAttributes* attributes, const cKVNetMessage& message, bool scratch, bool ignoreSafes,
                            int offset)
{
    if (attributes == nullptr || !ReadStatusRecordHeader(message, offset))
        return 0;
    if (scratch)
        gCrossFadeTimeInFrames = 0;
    const bool live = !scratch && attributes == mAttributes;
    const UWORD frames = gCrossFadeTimeInFrames;

    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        sFXSendAttributes& a = attributes[send];
        const sFXSendSceneSafeRecallFilter& filter = GetFXSendSceneSafeRecallFilter(scratch, send);
        auto take = [&](bool safe) { return ignoreSafes || !safe; };
        auto readFlag = [&](int field) { return message.GetDataBufferUBYTE(FXSendRecordOffset(offset, send, field)) != 0; };

        const GAIN gain = message.GetDataBufferSWORD(FXSendRecordOffset(offset, send, kFXSendRecordGain));
        if (take(filter.mGain) && a.mGain.target != gain) {
            a.mGain.SetGain(gain, frames);
            if (frames != 0)
                StartCrossFade();
            if (live)
                SendGainAndFrames(UWORD(kGainBaseMethod + send), gain, frames);
        }
        const bool mute = readFlag(kFXSendRecordMute);
        if (take(filter.mMute) && a.mMute != mute) {
            a.mMute = mute;
            if (live)
                SendParameterUBYTE(UWORD(kMuteBaseMethod + send), BoolToUBYTE(mute));
        }
        if (take(filter.mWedgeIEM)) {
            const bool wedgeOn = readFlag(kFXSendRecordWedgeOn);
            if (a.mWedgeOn != wedgeOn) {
                a.mWedgeOn = wedgeOn;
                if (live)
                    SendParameterUBYTE(UWORD(kWedgeOnBaseMethod + send), BoolToUBYTE(wedgeOn));
            }
            const bool iemOn = readFlag(kFXSendRecordIEMOn);
            if (a.mIEMOn != iemOn) {
                a.mIEMOn = iemOn;
                if (live)
                    SendParameterUBYTE(UWORD(kIEMOnBaseMethod + send), BoolToUBYTE(iemOn));
            }
        }
        for (UBYTE dca = 0; dca < kNumberOfControlGroups; ++dca) {
            const bool assigned = readFlag(kFXSendRecordDCAs + dca);
            if (!take(filter.IsControlGroupMember(dca)) || a.mInDCAGroup[dca] == assigned)
                continue;
            a.mInDCAGroup[dca] = assigned;
            if (live) {
                SendParameterUBYTE(UWORD(kDCAGroupAssignBaseMethod + kNumberOfFXSends * dca + send), BoolToUBYTE(assigned));
                MutedByDCAChanged(send, IsChannelMutedByDCA(send));
            }
        }
        if (live)
            WriteSendAndFeeds(send);
    }
    return offset + kStatusRecordLength;
}

// --- Scene updates -----------------------------------------------------------------------------

void cFXSendMixer::UpdateAbsoluteStatus(const cKVNetMessage& message)
{
    if ((mTrackingChanges && !AnyChangesTracked())
        || !AnswerAbsoluteSceneUpdate<sFXSendAttributes, kNumberOfFXSends>(*this, mAttributes, message))
        ReplyFail(message);
}

void cFXSendMixer::UpdateRelativeStatus(const cKVNetMessage& message)
{
    if ((mTrackingChanges && !AnyChangesTracked())
        || !AnswerRelativeSceneUpdate<sFXSendAttributes, kNumberOfFXSends>(*this, mAttributes, message))
        ReplyFail(message);
}

void cFXSendMixer::PerformRelativeSceneUpdate(const sFXSendAttributes* reference, const sFXSendAttributes* stored,
                                              sFXSendAttributes* current) const
{
    if (reference == nullptr || stored == nullptr || current == nullptr)
        return;
    for (UBYTE send = 0; send < kNumberOfFXSends; ++send) {
        if (!GetFXSendSceneSafeRecallFilter(true, send).mGain)
            continue;
        const GAIN gain = AddRelativeGain(reference[send].mGain.current, stored[send].mGain.current, current[send].mGain.current);
        current[send].mGain.SetGain(gain, 0);
    }
}

GAIN cFXSendMixer::AddRelativeGain(GAIN reference, GAIN stored, GAIN current)
{
    return cMixer::AddRelativeGain(reference, stored, current);
}
