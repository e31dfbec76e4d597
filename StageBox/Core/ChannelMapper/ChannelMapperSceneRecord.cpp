#include "StageBox/Core/ChannelMapper/ChannelMapperSceneRecord.h"

#include "StageBox/Core/ChannelMapper/ChannelMapper.h"

cChannelMapperSceneRecord::cChannelMapperSceneRecord(cChannelMapper& mapper)
    : mMapper(mapper)
{
}

cChannelMapperSceneRecord::~cChannelMapperSceneRecord() = default;

void cChannelMapperSceneRecord::SetStatus(const cKVNetMessage& message, bool forced)
{
    (void)message;
    (void)forced;
}

void cChannelMapperSceneRecord::GetStatus(const cKVNetMessage& request)
{
    (void)request;
}

void cChannelMapperSceneRecord::UpdateCurrentStore(const cKVNetMessage& message)
{
    (void)message;
    (void)mMapper;
}
