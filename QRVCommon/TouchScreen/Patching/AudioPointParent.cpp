#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendReceivePointManager.h"

namespace {

bool IsChannelInsertReturn(eAudioTargetType type)
{
    return type == INPUT_INSERT_RETURN_A_TARGET || type == INPUT_INSERT_RETURN_B_TARGET ||
           (type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET);
}

} // namespace

cAudioReceivePointParent::cAudioReceivePointParent(eAudioPointParent kind)
    : mParentType(kind)
{
}

cAudioReceivePointParent::~cAudioReceivePointParent()
{
    cAudioReceivePointParent::ReleaseAllReceivePoints();
}

void cAudioReceivePointParent::ClaimChildTarget(eAudioTargetType type, unsigned short number,
                                                cAudioSendReceivePointManager* manager, bool validate)
{
    cAudioReceivePoint* point = manager->GetReceivePoint(type, number);
    point->SetParent(this, validate);
    mReceivePoints.append(point);
}

void cAudioReceivePointParent::ReleaseAllReceivePoints()
{
    while (!mReceivePoints.isEmpty())
        mReceivePoints.takeFirst()->SetParent(nullptr, false);
}

QList<sASRPMTask> cAudioReceivePointParent::CreateUnassignReceivePointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioReceivePoint* point : mReceivePoints)
        tasks.append({sASRPMTask::UNASSIGN_RECEIVE_POINT, point, nullptr});
    return tasks;
}

void cAudioReceivePointParent::PrintReceivePoints() const
{
    DebugErrTrace(TRACE_HERE, "Number of Receive Points: %d", int(mReceivePoints.size()));
    int index = 1;
    for (const cAudioReceivePoint* point : mReceivePoints) {
        DebugErrTrace(TRACE_HERE, "ReceivePoint %d, Desc: %s", index++, qPrintable(point->GetDescription()));
        point->PrintSendPoint();
    }
}

cAudioSendPointParent::cAudioSendPointParent(eAudioPointParent kind)
    : mParentType(kind)
{
}

cAudioSendPointParent::~cAudioSendPointParent()
{
    cAudioSendPointParent::ReleaseAllSendPoints();
}

void cAudioSendPointParent::ClaimChildSource(eAudioSourceType type, unsigned short number,
                                             cAudioSendReceivePointManager* manager, bool validate)
{
    cAudioSendPoint* point = manager->GetSendPoint(type, number);
    point->SetParent(this, validate);
    mSendPoints.append(point);
}

void cAudioSendPointParent::ReleaseAllSendPoints()
{
    while (!mSendPoints.isEmpty())
        mSendPoints.takeFirst()->SetParent(nullptr, false);
}

QList<sASRPMTask> cAudioSendPointParent::CreateUnassignSendPointTasks() const
{
    QList<sASRPMTask> tasks;
    for (cAudioSendPoint* point : mSendPoints)
        tasks.append({sASRPMTask::UNASSIGN_SEND_POINT, nullptr, point});
    return tasks;
}

QList<sASRPMTask> cAudioSendPointParent::CreateUnassignInsertReturnTasks() const
{
    QList<sASRPMTask> tasks;
    for (const cAudioSendPoint* point : mSendPoints)
        for (cAudioReceivePoint* target : point->GetReceivePoints())
            if (IsChannelInsertReturn(target->GetTargetType()))
                tasks.append({sASRPMTask::UNASSIGN_RECEIVE_POINT, target, nullptr});
    return tasks;
}

void cAudioSendPointParent::PrintSendPoints() const
{
    DebugErrTrace(TRACE_HERE, "Number of Send Points: %d", int(mSendPoints.size()));
    int index = 1;
    for (const cAudioSendPoint* point : mSendPoints) {
        DebugErrTrace(TRACE_HERE, "SendPoint %d, Desc: %s", index++, qPrintable(point->GetDescription()));
        point->PrintReceivePoints();
    }
}
