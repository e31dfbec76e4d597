#pragma once

#include "KVNet/Core/KVTypes.h"

// The one unit of communication between net objects: four 16-bit header fields and a payload
// of big-endian values. Payload accessors check every offset against the payload length: a
// message may come from another unit, so an access outside the payload is refused with an
// error trace (the getter returns 0, or an empty string) instead of touching other memory.
class cKVNetMessage
{
public:
    cKVNetMessage();
    explicit cKVNetMessage(UWORD length);
    cKVNetMessage(const cKVNetMessage& other);
    cKVNetMessage& operator=(const cKVNetMessage& other);
    ~cKVNetMessage();

    // Sets the payload length. A larger length than the buffer holds replaces the buffer, so
    // the previous payload is lost; the buffer never shrinks.
    void SetLength(UWORD length);
    UWORD GetLength() const { return mLength; }
    UWORD GetBufferSize() const { return mBufferSize; }

    void SetDataBufferUBYTE(UBYTE value, int offset);
    void SetDataBufferSBYTE(SBYTE value, int offset);
    void SetDataBufferUWORD(UWORD value, int offset);
    void SetDataBufferSWORD(SWORD value, int offset);
    void SetDataBufferULONG(ULONG value, int offset);
    void SetDataBufferSLONG(SLONG value, int offset);
    // Writes the string and its NUL; nothing is written when they do not fit.
    void SetDataBufferString(const char* text, int offset);
    // Copies raw bytes into the payload; nothing is written when they do not fit.
    void SetDataBufferBytes(const UBYTE* bytes, int count, int offset);

    UBYTE GetDataBufferUBYTE(int offset) const;
    SBYTE GetDataBufferSBYTE(int offset) const;
    UWORD GetDataBufferUWORD(int offset) const;
    SWORD GetDataBufferSWORD(int offset) const;
    ULONG GetDataBufferULONG(int offset) const;
    SLONG GetDataBufferSLONG(int offset) const;
    // A pointer into the payload, or "" when no NUL ends the string inside the payload.
    const char* GetDataBufferString(int offset) const;
    // Copies raw bytes out of the payload; false (and nothing copied) when they do not lie in it.
    bool GetDataBufferBytes(UBYTE* bytes, int count, int offset) const;

    // The payload bytes, mLength of them; null when there is no buffer.
    const UBYTE* GetDataBufferPointer() const { return mDataBuffer; }

    // True when count bytes from offset lie inside the payload.
    bool IsInPayload(int offset, int count) const
    {
        return offset >= 0 && count >= 0 && offset <= int(mLength) - count;
    }

    // Whether the message was queued by a thread handling outside input (cOutsideInputTraceScope):
    // what a peer's message makes a handler post locally is the peer's doing too, so its delivery
    // handles outside input again. The queue marks each of its copies as it takes them; a copy
    // made elsewhere starts unmarked and an assignment keeps the mark it had, since whoever posts
    // a copy is that copy's poster.
    bool IsQueuedForOutsideInput() const { return mQueuedForOutsideInput; }
    void SetQueuedForOutsideInput(bool outsideInput) { mQueuedForOutsideInput = outsideInput; }

private:
    bool CheckAccess(int offset, int width, bool write) const;
    void ReplaceBuffer(UWORD size);

    UWORD mLength;
    UWORD mBufferSize;
    // In the padding before the pointer, so a message is no larger for it.
    bool mQueuedForOutsideInput = false;
    UBYTE* mDataBuffer;

public:
    // Header fields, in wire order.
    UWORD mConnectionId;
    UWORD mDestination;
    UWORD mSource;
    UWORD mMethod;
};
