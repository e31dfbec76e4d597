#pragma once

#include "KVNet/Core/KVTypes.h"

class cChannelMapper;
class cKVNetMessage;

// The channel mapper's part in scenes: its whole patching as one record, read back under the
// four patch bay safes, with the stereo rules enforced and the changed tables announced after
// a recall, per-entry change tracking, and updates merged entry by entry.
class cChannelMapperSceneRecord
{
public:
    explicit cChannelMapperSceneRecord(cChannelMapper& mapper);
    ~cChannelMapperSceneRecord();

    cChannelMapperSceneRecord(const cChannelMapperSceneRecord&) = delete;
    cChannelMapperSceneRecord& operator=(const cChannelMapperSceneRecord&) = delete;

    // forced: the record is applied whatever the safes.
    void SetStatus(const cKVNetMessage& message, bool forced);
    void GetStatus(const cKVNetMessage& request);
    void UpdateCurrentStore(const cKVNetMessage& message);

private:
    cChannelMapper& mMapper;
};
