#pragma once

#include "KVNet/Core/NetObject.h"

// The scene side every option card object shares: a status record applied on a recall (unless
// the slot is safe and the recall respects safes), answered on request, and a changed flag for
// the scene update while changes are tracked.
class cOptionCardStoreObject : public cNetObject
{
public:
    cOptionCardStoreObject(const char* name, UWORD numberOfParameters, bool tickScan);

    void EntrypointMessage(cKVNetMessage& message) override;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool GetRecallFilter() const { return mRecallFilter; }
    bool IsTracking() const { return mTracking; }
    bool HasChanged() const { return mChanged; }

protected:
    // Applies a received record; the length is checked by the caller against RecordLength.
    virtual void ApplyRecord(const cKVNetMessage& record) = 0;
    // Writes the record into mMessage.
    virtual void WriteRecord() = 0;
    // The version and length the object's record has.
    virtual UBYTE RecordVersion() const { return 1; }
    virtual UWORD RecordLength() const = 0;
    // Objects that still read an older record widen these two.
    virtual bool AcceptsVersion(UBYTE version) const { return version == RecordVersion(); }
    virtual UWORD RecordLengthOf(UBYTE) const { return RecordLength(); }
    // A parameter message of the object; false hands it to the net object base.
    virtual bool ParameterMessage(cKVNetMessage& message) = 0;
    void MarkChanged() { mChanged = true; }
    // Whether the trace of a record of another version names that version.
    virtual bool TracesRefusedVersion() const { return false; }

private:
    void SetStatus(const cKVNetMessage& message);
    void ReplyRecord(const cKVNetMessage& request);

    bool mRecallFilter = false;
    bool mTracking = false;
    bool mChanged = false;
};
