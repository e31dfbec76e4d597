#include "tests/StageBox/MixEngineTestRack.h"

cMixEngineTestRack::cMixEngineTestRack(const sMixerConfigurationSettings& configuration,
                                       std::initializer_list<UBYTE> stereoPairs)
    : cCoreMixerTestSystem(configuration, stereoPairs)
{
}

void cMixEngineTestRack::SendGang(UBYTE gang, eChannelStripType type, std::initializer_list<UBYTE> members,
                                  std::initializer_list<int> attributes, bool fromSender)
{
    Send(Ganging(), UWORD(cChannelGangingBase::kGangMethodBase + gang), MixEngineTestGangRecord(type, members, attributes),
         fromSender);
}

std::vector<UBYTE> MixEngineTestGangRecord(eChannelStripType type, std::initializer_list<UBYTE> members,
                                           std::initializer_list<int> attributes)
{
    std::vector<UBYTE> record(cChannelGangingBase::kGangRecordLength, 0);
    record[0] = UBYTE(type);
    for (int slot = 0; slot < sChannelGang::kNumberOfMembers; ++slot)
        record[size_t(1 + slot)] = sChannelGang::kEmptyMember;
    int slot = 0;
    for (UBYTE member : members)
        record[size_t(1 + slot++)] = member;
    for (int attribute : attributes)
        record[size_t(17 + attribute)] = 1;
    return record;
}
