#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

namespace {

// The console's order of target kinds under a source: Tessa units, FX units, inputs and their
// inserts, then the mixes by class, outputs last. Kinds listed nowhere come last together.
constexpr int kLastRank = 38;
constexpr int kTargetRank[cAudioSendReceivePointManager::NUMBER_OF_AUDIO_TARGET_TYPES] = {
    kLastRank, // 0
    25,        // 1 Korvo outputs
    26, 26, 26, 26, 26, 26, // 2 to 7 link and port outputs
    2,         // 8 input channels
    kLastRank, // 9 virtual soundcheck
    3, 3,      // 10, 11 input inserts
    10,        // 12 FX returns
    4, 6, 7,   // 13 to 15 group external inputs
    11, 13, 14, // 16 to 18 aux external inputs
    17,        // 19 main external inputs
    19, 21, 22, // 20 to 22 matrix external inputs
    5, 8, 9,   // 23 to 25 group insert returns
    12, 15, 16, // 26 to 28 aux insert returns
    18,        // 29 main insert returns
    20, 23, 24, // 30 to 32 matrix insert returns
    1,         // 33 FX unit inputs
    27,        // 34 talkback
    28,        // 35 PAFL inputs
    kLastRank, // 36 Auvo outputs
    0,         // 37 Tessa inputs
};

int RankOf(eAudioTargetType type)
{
    return type < cAudioSendReceivePointManager::NUMBER_OF_AUDIO_TARGET_TYPES ? kTargetRank[type] : kLastRank;
}

} // namespace

cAudioReceivePoint::cAudioReceivePoint(unsigned char type, unsigned short number,
                                       cAudioSendReceivePointManager* manager)
    : mManager(manager)
{
    mTarget.mTargetType = eAudioTargetType(type);
    mTarget.mTargetNumber = number;
    mChannelStripKey = cAudioSendReceivePointManager::StripKeyFor(mTarget);
    cPointTextSource::MoveNameListener(this, sChannelStripKey{}, mChannelStripKey);
    mTexts.Store(cAudioPointTexts::DESCRIPTION, CreateDescription());
    mTexts.Store(cAudioPointTexts::SHORT_DESCRIPTION, CreateShortDescription());
    mTexts.Store(cAudioPointTexts::PARENT_BASED_NAME, CreateParentBasedName());
}

cAudioReceivePoint::~cAudioReceivePoint()
{
    cPointTextSource::MoveNameListener(this, mChannelStripKey, sChannelStripKey{});
}

void cAudioReceivePoint::SetChannelStripKey()
{
    if (!cPointTextSource::FollowStripKey(this, mChannelStripKey, cAudioSendReceivePointManager::StripKeyFor(mTarget)))
        return;
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioReceivePoint::SetSendPoint(cAudioSendPoint* sendPoint)
{
    // A target is never fed by nothing: no source is the muted one.
    if (sendPoint == nullptr)
        sendPoint = mManager->GetDefaultSendPoint();
    cAudioSendPoint* previous = mSendPoint.load(std::memory_order_relaxed);
    if (previous != nullptr && previous->Equals(sendPoint))
        return;
    if (previous != nullptr) {
        previous->RemoveReceivePoint(this);
        disconnect(previous, &cAudioSendPoint::ParentBasedNameChanged, this,
                   &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    }
    mSendPoint.store(sendPoint, std::memory_order_release);
    sendPoint->AddReceivePoint(this);
    connect(sendPoint, &cAudioSendPoint::ParentBasedNameChanged, this,
            &cAudioReceivePoint::UpdateSendPointsParentBasedName);
    mManager->ChangedReceivePoint(this);
    mOwner.TellManager(*mManager);
}

void cAudioReceivePoint::Unassign()
{
    SetSendPoint(mManager->GetDefaultSendPoint());
}

void cAudioReceivePoint::SendPointChangesComplete()
{
    mOwner.MarkUpdated();
    if (const cAudioSendPoint* sendPoint = GetSendPoint())
        Q_EMIT SendPointsParentBasedNameChanged(sendPoint->GetParentBasedName(), this);
    Q_EMIT SendPointHasChanged(this);
}

void cAudioReceivePoint::SetParent(cAudioReceivePointParent* parent, bool validate)
{
    if (mOwner.Set(parent, validate))
        UpdateParentBasedName();
}

bool cAudioReceivePoint::Equals(const cAudioReceivePoint* other) const
{
    return other != nullptr && other->mTarget == mTarget;
}

void cAudioReceivePoint::PrintSendPoint() const
{
    const cAudioSendPoint* sendPoint = GetSendPoint();
    if (sendPoint == nullptr)
        return;
    DebugErrTrace(TRACE_HERE, "-- SendPoint, Type: %d,  Num: %d,  Desc: %s", int(sendPoint->GetSourceType()),
                  int(sendPoint->GetSourceNumber()), qPrintable(sendPoint->GetDescription()));
}

bool cAudioReceivePoint::AudioTargetCompare(const cAudioReceivePoint* a, const cAudioReceivePoint* b)
{
    if (a->GetTargetType() == b->GetTargetType())
        return a->GetTargetNumber() < b->GetTargetNumber();
    return RankOf(a->GetTargetType()) < RankOf(b->GetTargetType());
}

void cAudioReceivePoint::UpdateSendPointsParentBasedName(QString Text, cAudioSendPoint* AudioSendPoint)
{
    if (AudioSendPoint == GetSendPoint())
        Q_EMIT SendPointsParentBasedNameChanged(Text, this);
}

#include "moc_AudioReceivePoint.cpp"
