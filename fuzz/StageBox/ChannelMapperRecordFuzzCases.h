#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <vector>

class cChannelMapper;
class cKVNetTestSystem;
class cRecordingNetObject;
class cStageBoxSceneSafesOrRecallFilter;

// Scene records for the channel mapper from untrusted bytes: recalls with and without the safes
// and updates with change tracking on and off, as the scene manager sends them.
//
// An input is a run of cases, each a control byte, the payload length (16 bits, high byte
// first) and the payload, cut short where the input ends. The control byte: bits 0-1 the method
// (0 M_ALL_SET_CURRENT_STORE, 1 M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, 2 and 3
// M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE), bit 2 change tracking on, bits 3-6 the four patch bay
// safes in their order (used as the recall filter and as the update scope).
struct sChannelMapperRecordFuzzOutcome
{
    ULONG mCasesPosted = 0;
    // After every case each routing entry is what the stored tables give.
    bool mRoutesMatchStored = true;
    // The first channel map index that did not, when one did not.
    UWORD mFirstMismatch = 0xFFFF;
    // Updates are only answered: the record stayed as it was.
    bool mUpdatesLeftRecordAlone = true;
    bool mQueueDrained = true;
};

// updateFilter: the filter the mapper was built with, whose patch bay part becomes the update
// scope; may be null. The remote object sends every case and takes the answers.
sChannelMapperRecordFuzzOutcome RunChannelMapperRecordFuzzInput(cKVNetTestSystem& system, cChannelMapper& mapper,
                                                                 cRecordingNetObject& remote,
                                                                 cStageBoxSceneSafesOrRecallFilter* updateFilter,
                                                                 const UBYTE* data, size_t size);

// Routes every patch bay again from the stored tables and tells whether any routing entry
// changed; the mix external inputs only while no talkback or signal generator assign holds
// one. Clears the mapper's changed flags first.
bool ChannelMapperRoutesMatchStored(cChannelMapper& mapper, UWORD* firstMismatch = nullptr);

// The bytes of one case, for seeds and tests.
std::vector<UBYTE> ChannelMapperRecordFuzzCaseBytes(UBYTE control, const std::vector<UBYTE>& payload);
// Seed inputs made from a current record: every method with tracking on and off, versions 1 to
// 3, and the safes one at a time.
std::vector<std::vector<UBYTE>> ChannelMapperRecordFuzzSeeds(const std::vector<UBYTE>& currentRecord);
