#pragma once

#include "KVNet/Core/KVTypes.h"

class cAudioReceivePoint;
class cAudioSendPoint;

// One step of a patch change, run by the point manager's PerformTasks.
struct sASRPMTask
{
    enum eTaskKind : ULONG {
        // The receive point is fed by the send point.
        SET_TARGET_TO_HAVE_SOURCE = 0,
        // The receive point is fed by nothing (the muted source).
        UNASSIGN_RECEIVE_POINT = 1,
        // Every target the send point feeds is fed by nothing.
        UNASSIGN_SEND_POINT = 2,
    };

    eTaskKind mTaskKind = SET_TARGET_TO_HAVE_SOURCE;
    cAudioReceivePoint* mReceivePoint = nullptr;
    cAudioSendPoint* mSendPoint = nullptr;
};
