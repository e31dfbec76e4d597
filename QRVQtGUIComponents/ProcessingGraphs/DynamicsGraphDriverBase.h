#pragma once

#include "KVNet/Core/NetObject.h"

class QWidget;

// What the compressor's and the gate's graph drivers share: the graph takes the driver's object
// name, a payload is checked before it is read, and a dragged gain goes out only when the user
// touched it and it differs from the copy last received or sent, so a value that came from the
// network is never echoed. A driver's tick sends what was dragged, then rests until its graph
// wakes it with the next drag. Created and deleted by its graph under the messages-poll lock; runs
// on the syscall thread.
class cDynamicsGraphDriverBase : public cNetObject
{
public:
    cDynamicsGraphDriverBase(const char* name, UWORD numberOfParameters, QWidget* graph);

    // Gives the graph every cached value again (after a resize).
    virtual void FlushGraphDataToDisplayWin() = 0;

protected:
    bool ReadByte(const cKVNetMessage& message, UBYTE& value) const;
    bool ReadGain(const cKVNetMessage& message, float& dB) const;
    void SendGainIfChanged(bool untouched, float value, float& cache, UWORD method);
};
