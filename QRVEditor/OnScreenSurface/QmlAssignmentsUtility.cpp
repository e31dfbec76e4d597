#include "QRVEditor/OnScreenSurface/QmlAssignmentsUtility.h"

#include "KVNet/Core/Syscall.h"

#include <QList>

namespace {

struct sDelayedAssignments
{
    bool mDelaying = true;
    QList<cQmlAssignmentsUtility::tAssignment> mQueue;
};

sDelayedAssignments& Delayed()
{
    static sDelayedAssignments delayed;
    return delayed;
}

} // namespace

cQmlAssignmentsUtility::cQmlAssignmentsUtility(QObject* parent)
    : QObject(parent)
{
}

QObject* cQmlAssignmentsUtility::GetQmlAssignmentUtility(QQmlEngine*, QJSEngine*)
{
    return new cQmlAssignmentsUtility;
}

void cQmlAssignmentsUtility::AddAssignment(tAssignment assignment)
{
    if (Delayed().mDelaying) {
        Delayed().mQueue.append(std::move(assignment));
        return;
    }
    cMessagesPollLocker locker;
    assignment();
}

void cQmlAssignmentsUtility::ProcessDelayedAssignments()
{
    sDelayedAssignments& delayed = Delayed();
    delayed.mDelaying = false;
    const QList<tAssignment> queue = std::move(delayed.mQueue);
    delayed.mQueue.clear();
    cMessagesPollLocker locker;
    for (const tAssignment& assignment : queue)
        assignment();
}

void cQmlAssignmentsUtility::ResetDelayedAssignments()
{
    Delayed().mDelaying = true;
    Delayed().mQueue.clear();
}

bool cQmlAssignmentsUtility::IsDelaying()
{
    return Delayed().mDelaying;
}

int cQmlAssignmentsUtility::GetDelayedAssignmentCount()
{
    return Delayed().mQueue.size();
}
