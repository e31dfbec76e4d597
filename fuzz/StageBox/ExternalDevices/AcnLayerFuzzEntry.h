#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input does to the ACN layer and a fresh receiver manager on it: the input is a run of
// datagrams, each led by its length as a big-endian UWORD whose top bit sends it to the
// discovery socket instead of the session socket; all come from one address and port. A
// session number in a datagram counts from the session the layer made (0 is that session), so
// that an input means the same in every run. After every datagram the layer's timing runs, the
// devices age by one discovery period and the receiver manager makes its reconnection pass. A
// length that passes the input's end hands over what is left.
struct sAcnLayerFuzzOutcome
{
    std::size_t mDatagrams = 0;
    std::size_t mDevices = 0;
};

sAcnLayerFuzzOutcome RunAcnLayerFuzzInput(const UBYTE* data, std::size_t size);
