#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input does to a fresh receiver manager: the input is a run of datagrams, each led by
// its length as a big-endian UWORD, parsed and handed to the manager as the receive thread does,
// with one reconnection pass after every datagram. A length that passes the input's end hands
// over what is left.
struct sAcnLayerFuzzOutcome
{
    std::size_t mDatagrams = 0;
    std::size_t mDevices = 0;
};

sAcnLayerFuzzOutcome RunAcnLayerFuzzInput(const UBYTE* data, std::size_t size);
