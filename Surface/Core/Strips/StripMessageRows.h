#pragma once

#include "KVNet/Core/KVNetMessage.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterPayloadCheck.h"

// One row of a strip's table of the values the rack sends it: the methods mFirst to
// mFirst + mCount - 1, the payload bytes each must carry, and the strip's handler of them, which
// takes its entry (a mix, for a range of sends) from the method.
template <class tStrip>
struct sStripMessageRow
{
    UWORD mFirst;
    UWORD mCount;
    UWORD mLength;
    void (tStrip::*mHandler)(const cKVNetMessage& message);
};

// The strip's handler of the row that holds the message's method, when the payload is long enough
// (a short one is refused with a trace); false when no row holds the method.
template <class tStrip, class tRows>
bool DispatchStripMessage(tStrip& strip, const tRows& rows, const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    for (const sStripMessageRow<tStrip>& row : rows) {
        if (method < row.mFirst || method >= row.mFirst + row.mCount)
            continue;
        if (CheckParameterPayloadLength(strip, message, row.mLength))
            (strip.*row.mHandler)(message);
        return true;
    }
    return false;
}
