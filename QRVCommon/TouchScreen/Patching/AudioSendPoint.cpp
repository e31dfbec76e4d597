#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/InputConfigurationSettings.h"
#include "QRVCommon/MixerConfigurationSettings.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"
#include "QRVCommon/TouchScreen/Patching/PointTextSource.h"

#include <algorithm>

namespace {

const cStageBoxDiscoveryObject* Rack()
{
    cDiscovery* discovery = cDiscovery::Instance();
    return discovery != nullptr ? discovery->GetStageBoxDiscoveryObject() : nullptr;
}

} // namespace

cAudioSendPoint::cAudioSendPoint(unsigned char type, unsigned short number, cAudioSendReceivePointManager* manager)
    : mManager(manager)
{
    mSource.mSourceType = eAudioSourceType(type);
    mSource.mSourceNumber = number;
    mChannelStripKey = cAudioSendReceivePointManager::StripKeyFor(mSource);
    cPointTextSource::MoveNameListener(this, sChannelStripKey{}, mChannelStripKey);
    mTexts.Store(cAudioPointTexts::DESCRIPTION, CreateDescription());
    mTexts.Store(cAudioPointTexts::SHORT_DESCRIPTION, CreateShortDescription());
    mTexts.Store(cAudioPointTexts::PARENT_BASED_NAME, CreateParentBasedName());
}

cAudioSendPoint::~cAudioSendPoint()
{
    cPointTextSource::MoveNameListener(this, mChannelStripKey, sChannelStripKey{});
}

void cAudioSendPoint::SetChannelStripKey()
{
    if (!cPointTextSource::FollowStripKey(this, mChannelStripKey, cAudioSendReceivePointManager::StripKeyFor(mSource)))
        return;
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioSendPoint::AddReceivePoint(cAudioReceivePoint* receivePoint)
{
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        cAudioReceivePoint* const null = mManager->GetNullReceivePoint();
        // Every target starts on the default source: a scan of its whole list for each would
        // make building the manager quadratic in its targets.
        if (mNullEntries > 0 && mReceivePoints.removeOne(null))
            --mNullEntries;
        connect(receivePoint, &cAudioReceivePoint::DescriptionChanged, this,
                &cAudioSendPoint::ReceivePointDescriptionChanged);
        mReceivePoints.append(receivePoint);
        if (receivePoint == null)
            ++mNullEntries;
    }
    TellManagerOfListChange();
}

void cAudioSendPoint::RemoveReceivePoint(cAudioReceivePoint* receivePoint)
{
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        if (!mReceivePoints.isEmpty()) {
            if (mReceivePoints.first() == receivePoint)
                disconnect(receivePoint, &cAudioReceivePoint::ParentBasedNameChanged, this,
                           &cAudioSendPoint::UpdateFirstReceivePointsParentBasedName);
            disconnect(receivePoint, &cAudioReceivePoint::DescriptionChanged, this,
                       &cAudioSendPoint::ReceivePointDescriptionChanged);
        }
        if (mReceivePoints.removeOne(receivePoint) && receivePoint == mManager->GetNullReceivePoint())
            --mNullEntries;
        if (mReceivePoints.isEmpty()) {
            mReceivePoints.append(mManager->GetNullReceivePoint());
            ++mNullEntries;
        }
    }
    TellManagerOfListChange();
}

void cAudioSendPoint::TellManagerOfListChange()
{
    mManager->ChangedSendPoint(this);
    mOwner.TellManager(*mManager);
}

void cAudioSendPoint::ValidateList()
{
    std::lock_guard<std::mutex> lock(mListMutex);
    if (mReceivePoints.isEmpty()) {
        mReceivePoints.append(mManager->GetNullReceivePoint());
        ++mNullEntries;
    }
}

void cAudioSendPoint::ReceivePointChangesComplete()
{
    QString firstName;
    bool sorted = false;
    {
        std::unique_lock<std::mutex> lock(mListMutex);
        if (!mReceivePoints.isEmpty()) {
            disconnect(mReceivePoints.first(), &cAudioReceivePoint::ParentBasedNameChanged, this,
                       &cAudioSendPoint::UpdateFirstReceivePointsParentBasedName);
            std::sort(mReceivePoints.begin(), mReceivePoints.end(), &cAudioReceivePoint::AudioTargetCompare);
            cAudioReceivePoint* first = mReceivePoints.first();
            connect(first, &cAudioReceivePoint::ParentBasedNameChanged, this,
                    &cAudioSendPoint::UpdateFirstReceivePointsParentBasedName);
            firstName = first->GetParentBasedName();
            sorted = true;
        }
    }
    mOwner.MarkUpdated();
    if (sorted)
        Q_EMIT FirstReceivePointsParentBasedNameChanged(firstName, this);
    Q_EMIT ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
    Q_EMIT ReceivePointHasChanged(this);
}

void cAudioSendPoint::UnassignAll()
{
    const QList<cAudioReceivePoint*> targets = GetReceivePoints();
    if (targets.contains(mManager->GetNullReceivePoint()))
        return;
    for (cAudioReceivePoint* target : targets)
        target->Unassign();
}

cAudioReceivePoint* cAudioSendPoint::GetFirstReceivePoint() const
{
    std::lock_guard<std::mutex> lock(mListMutex);
    return mReceivePoints.isEmpty() ? nullptr : mReceivePoints.first();
}

QList<cAudioReceivePoint*> cAudioSendPoint::GetReceivePoints() const
{
    std::lock_guard<std::mutex> lock(mListMutex);
    return mReceivePoints;
}

void cAudioSendPoint::SetParent(cAudioSendPointParent* parent, bool validate)
{
    if (mOwner.Set(parent, validate))
        UpdateParentBasedName();
}

bool cAudioSendPoint::Equals(const cAudioSendPoint* other) const
{
    return other != nullptr && other->mSource == mSource;
}

bool cAudioSendPoint::IsStereoRightHandSide() const
{
    const bool odd = (mSource.mSourceNumber & 1) != 0;
    switch (mSource.mSourceType) {
    case SOURCE_INPUT_DIRECT_OUTPUT:
    case SOURCE_INPUT_INSERT_SEND_A:
    case SOURCE_INPUT_INSERT_SEND_B: {
        const cStageBoxDiscoveryObject* rack = Rack();
        if (rack == nullptr || !odd)
            return false;
        const UBYTE pair = UBYTE(mChannelStripKey.mChannelStripTypeNumber / 2);
        return pair < NUMBER_OF_INPUT_PAIRS && rack->GetInputConfiguration().mIsStereo[pair] != 0;
    }
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND: {
        const cStageBoxDiscoveryObject* rack = Rack();
        if (rack == nullptr || !odd)
            return false;
        const sMixerConfigurationSettings configuration = rack->GetMixerConfiguration();
        return configuration.IsMixChannelStereo(configuration.GetNumberOfMixChannel(mChannelStripKey));
    }
    case SOURCE_FX_SEND_OUTPUT:
        return mChannelStripKey.mChannelStripType == CST_STEREO_FX_SEND && odd;
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_RESERVED_31:
    case SOURCE_IEM_OUTPUT:
        return odd;
    default:
        return false;
    }
}

void cAudioSendPoint::PrintReceivePoints() const
{
    const QList<cAudioReceivePoint*> targets = GetReceivePoints();
    DebugErrTrace(TRACE_HERE, "-- Number of Receive Points: %d", int(targets.size()));
    int index = 1;
    for (const cAudioReceivePoint* target : targets)
        DebugErrTrace(TRACE_HERE, "-- ReceivePoint %d, Type: %d,  Num: %d,  Desc: %s", index++,
                      int(target->GetTargetType()), int(target->GetTargetNumber()),
                      qPrintable(target->GetDescription()));
}

void cAudioSendPoint::UpdateFirstReceivePointsParentBasedName(QString Text, cAudioReceivePoint* ReceivePoint)
{
    if (ReceivePoint == GetFirstReceivePoint())
        Q_EMIT FirstReceivePointsParentBasedNameChanged(Text, this);
}

void cAudioSendPoint::ReceivePointDescriptionChanged(QString, cAudioReceivePoint*)
{
    Q_EMIT ConcatenatedReceivePointDescriptionsChanged(GetConcatenatedReceivePointDescriptions(), this);
}

#include "moc_AudioSendPoint.cpp"
