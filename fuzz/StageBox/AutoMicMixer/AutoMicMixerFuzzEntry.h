#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <cstddef>
#include <memory>

// The automatic mic mixer on the recording input processor and a storage file, with inputs 2
// and 3 a stereo pair. Needs the messaging run time (the registry; no system builder, so its
// links are dropped) for its whole life.
class cAutoMicMixerFuzzRack
{
public:
    explicit cAutoMicMixerFuzzRack(const QString& storagePath);
    ~cAutoMicMixerFuzzRack();

    cAutoMicMixerFuzzRack(const cAutoMicMixerFuzzRack&) = delete;
    cAutoMicMixerFuzzRack& operator=(const cAutoMicMixerFuzzRack&) = delete;

    struct sParts;
    sParts& Parts() { return *mParts; }

private:
    std::unique_ptr<sParts> mParts;
};

// Input, by byte 0 (modulo 4):
// 0: the rest is two meter replies, the first 770 bytes and what follows (each parsed at the
//    length it has); the replies that parse are read by one USB cycle.
// 1: bytes 1 and 2 pick a parameter (modulo the count), the rest is its payload.
// 2: the rest is a record sent with the store protocol; 3: the same record as the record
//    parameter.
// After a message one USB cycle runs on the last meter replies. False when the mixer's state
// breaks a rule it keeps (an input in two slots, wrong counts, a number of AMMs that does not
// divide the slots, a chair threshold outside its table).
bool RunAutoMicMixerFuzzInput(cAutoMicMixerFuzzRack& rack, const UBYTE* data, size_t size);
