#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/StageBoxScene.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr UWORD kOneMinute = 60 * 256;

} // namespace

bool cEmbeddedRecallRecords::ReadEntry(const UBYTE* status, UWORD length, sEmbeddedRecallEntry& entry,
                                       bool searching)
{
    if (length < 1) {
        DebugErrTrace(TRACE_HERE, "Embedded recall record without a version");
        return false;
    }
    if (status[0] != kVersion) {
        if (searching)
            DebugErrTrace(TRACE_HERE, "Unknown Embedded Patch Recall Get/Set Version %d", int(status[0]));
        else
            DebugErrTrace(TRACE_HERE, "Unknown Embedded Patch Recall Version");
        return false;
    }
    if (length < kFixedLength) {
        DebugErrTrace(TRACE_HERE, "Embedded recall record of %d bytes too short", int(length));
        return false;
    }
    entry.mScene = UWORD((status[1] << 8) | status[2]);
    entry.mDelay = UWORD((status[3] << 8) | status[4]);
    const int room = std::min<int>(length - kFixedLength, kMaxUnitNameLength);
    const UBYTE* name = status + kFixedLength;
    const void* nul = std::memchr(name, '\0', size_t(room));
    const int nameLength = nul != nullptr ? int(static_cast<const UBYTE*>(nul) - name) : room;
    entry.mUnitName = QByteArray(reinterpret_cast<const char*>(name), nameLength);
    return true;
}

cEmbeddedRecallRecords::eWalkResult cEmbeddedRecallRecords::Walk(const cSceneData& data, const tVisitor& visit,
                                                                 bool stopAtUnreadable)
{
    ULONG offset = 0;
    sSceneObjectStatus record;
    while (offset < data.GetLength()) {
        if (!data.GetNextObjectStatus(offset, record))
            return WALK_DAMAGED_DATA;
        if (std::strcmp(record.mName, kObjectName) != 0)
            continue;
        sEmbeddedRecallEntry entry;
        if (!ReadEntry(record.mStatus, record.mStatusLength, entry, stopAtUnreadable)) {
            if (stopAtUnreadable)
                return WALK_UNREADABLE_RECORD;
            continue;
        }
        if (!visit(entry))
            return WALK_STOPPED;
    }
    return WALK_COMPLETE;
}

QString cEmbeddedRecallRecords::DelayText(UWORD delay)
{
    QString text;
    if (delay >= kOneMinute)
        text = QString::number((delay / 256) / 60) + cValueInterpreterUnitsTr::tr("m", "Units: minutes")
            + QLatin1Char(' ');
    return text + QString::number(double(delay % kOneMinute) / 256.0, 'f', 1)
        + cValueInterpreterUnitsTr::tr("s", "Units: seconds");
}

QString cEmbeddedRecallRecords::RowText(const sEmbeddedRecallEntry& entry)
{
    return QString::fromLocal8Bit(entry.mUnitName) + QStringLiteral(" - Scene ") + QString::number(entry.mScene + 1)
           + QStringLiteral(" - Delay ") + DelayText(entry.mDelay);
}

void cSceneDownloadReceiver::Start()
{
    mReplies = 0;
    mBytesReceived = 0;
}

cSceneDownloadReceiver::eStep cSceneDownloadReceiver::Refuse(cStageBoxScene& scene, const char* what)
{
    DebugErrTrace(TRACE_HERE, "Scene answer refused: bad %s", what);
    scene.Reset();
    mReplies = 0;
    mBytesReceived = 0;
    return STEP_REFUSED;
}

void cSceneDownloadReceiver::Pass()
{
    if (mReplies < kFirstDataReply - 1)
        ++mReplies;
}

cSceneDownloadReceiver::eStep cSceneDownloadReceiver::Take(const cKVNetMessage& message, cStageBoxScene& scene)
{
    const int reply = mReplies;
    if (mReplies < kFirstDataReply)
        ++mReplies;
    if (reply == 0) {
        scene.Reset();
        mBytesReceived = 0;
        if (!scene.mHeader.UnpackKVNetMessage(message))
            return Refuse(scene, "header");
        return STEP_MORE;
    }
    if (reply <= cStageBoxSceneSafesOrRecallFilter::kNumberOfMessageAreas) {
        if (!scene.mRecallFilter.GetAreaFromKVNetMessage(reply - 1, message))
            return Refuse(scene, "recall filter");
        return STEP_MORE;
    }
    if (reply == kFirstDataReply - 1) {
        ULONG length = 0;
        if (!cSceneData::UnpackKVNetLengthMessage(message, length) || !scene.mData.SetLength(length))
            return Refuse(scene, "data length");
        return length == 0 ? STEP_DONE : STEP_MORE;
    }
    // Bytes past the announced length would be read as records the scene does not hold.
    if (ULONG(message.GetLength()) > scene.mData.GetLength() - mBytesReceived)
        return Refuse(scene, "data beyond its length");
    if (!scene.mData.UnpackKVNetMessage(message, mBytesReceived))
        return Refuse(scene, "data");
    return mBytesReceived == scene.mData.GetLength() ? STEP_DONE : STEP_MORE;
}
