#pragma once

#include "KVNet/Core/NetObject.h"

// A net object whose scene record is one block under a single recall safe. It answers the store
// requests: the record set (method 14 only while not safed), got, an absolute scene update
// answered with the current record (refused while change tracking has seen no change) and the
// change tracking switched. The derived object reads and writes its record and marks its changes.
class cSingleRecordObject : public cNetObject
{
public:
    cSingleRecordObject(const char* name, UWORD numberOfParameters, bool tickScan, bool tockScan, bool changedAtStart);

    // The safe of the recall filter: while set, method 14 is ignored.
    void SetRecallFilter(bool safe) { mSafe = safe; }

protected:
    // True when the message is one of the store requests; then it is handled.
    bool HandleStoreRequest(const cKVNetMessage& message);
    virtual void SetStatus(const cKVNetMessage& message) = 0;
    // Replies M_REPLY_OK with the record to the request's sender.
    virtual void GetStatus(const cKVNetMessage& request) = 0;

    bool mSafe;
    bool mTrackingChanges;
    bool mChanged;
};
