#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// What one input did, for the fuzzer's property check and for the replay test.
struct sReceiveFuzzOutcome
{
    // Frames the framing rebuilt from the input fed in one piece.
    ULONG mMessageFrames = 0;
    ULONG mUtilityFrames = 0;
    // The input cut into chunks (one byte at a time, and at cut points its last bytes choose)
    // gave exactly the same frames: what a receiver rebuilds must not depend on how reads cut
    // the stream.
    bool mSameFramesWhenSplit = true;
    // Messages the TCP connection handed to the registry, and those the UDP connection handed
    // on from the input sent as one datagram.
    ULONG mTCPMessagesQueued = 0;
    ULONG mDatagramMessagesQueued = 0;
};

// Feeds one input of untrusted bytes to every receiving path of a KVNet connection: the framing
// state machine, whole and cut into chunks; a TCP connection on a socket that never connects
// (delivery to the registry, HELLO, HELLO ACK, BYE, close); a UDP connection's datagram path,
// whole and cut into datagrams; the utility payload readers and the connection table's utility
// handling. Nothing is sent anywhere. Needs a QCoreApplication and InitialiseSyscall on the
// main thread (registry and connection table); leaves the registry's queue empty.
sReceiveFuzzOutcome RunReceiveStateMachineFuzzInput(const UBYTE* data, size_t size);
