#include "StageBox/Core/ExternalDevices/ReceiverPropertyTables.h"

#include "KVNet/Core/DebugTrace.h"

#include <initializer_list>

// Device class ids of every supported model, grouped by the record they take.
namespace {

const char* const kUlxd1Classes[] = {
    "CCCD012C-E139-11DF-8DF8-0015C5F3F612",
    "CCCD28F0-E139-11DF-8A5A-0015C5F3F612",
    "CCDF5764-E139-11DF-80C6-0015C5F3F612",
    "040688F8-FD5A-11E3-81EF-0015C5F3F612",
    "CCF3A1E2-E139-11DF-8DD2-0015C5F3F612",
    "CCCD505A-E139-11DF-9100-0015C5F3F612",
    "CCDF7E74-E139-11DF-9D28-0015C5F3F612",
    "CCCD7788-E139-11DF-9651-0015C5F3F612",
    "042692D8-FD5A-11E3-BC6F-0015C5F3F612",
    "CCF4D06C-E139-11DF-920D-0015C5F3F612",
    "CCCD9E66-E139-11DF-9E6B-0015C5F3F612",
    "CCCDC544-E139-11DF-9E70-0015C5F3F612",
    "04262A5A-FD5A-11E3-842A-0015C5F3F612",
    "CCCDEC2C-E139-11DF-9C8E-0015C5F3F612",
    "CCF5A0C8-E139-11DF-8F15-0015C5F3F612",
    "CCCE197C-E139-11DF-88DE-0015C5F3F612",
    "CCCE4884-E139-11DF-9B35-0015C5F3F612",
    "CCCE73EA-E139-11DF-96B6-0015C5F3F612",
    "CCCEA2A2-E139-11DF-8260-0015C5F3F612",
    "CCCED3F8-E139-11DF-9A61-0015C5F3F612",
    "CCE4D158-E139-11DF-9FE4-0015C5F3F612",
    "CD07271C-E139-11DF-8F57-0015C5F3F612",
    "CD074CEC-E139-11DF-8C70-0015C5F3F612",
    "CD0774B0-E139-11DF-8760-0015C5F3F612",
    "CD0D4DF4-E139-11DF-8245-0015C5F3F612",
    "CD0D7446-E139-11DF-98CE-0015C5F3F612",
    "CD0D9A48-E139-11DF-8D44-0015C5F3F612",
    "CD0DC1C6-E139-11DF-8CEA-0015C5F3F612",
    "03F600D2-FD5A-11E3-A00E-0015C5F3F612",
    "CD0DE8FE-E139-11DF-9AB5-0015C5F3F612",
    "CD0E0F64-E139-11DF-8AA9-0015C5F3F612",
};

const char* const kUlxd2Classes[] = {
    "CCCF5206-E139-11DF-87FD-0015C5F3F612",
    "CCCF7CD6-E139-11DF-8870-0015C5F3F612",
    "CCDFCAB4-E139-11DF-94CE-0015C5F3F612",
    "0406C584-FD5A-11E3-AD62-0015C5F3F612",
    "CCF3C7DA-E139-11DF-873D-0015C5F3F612",
    "CCCFAB70-E139-11DF-8794-0015C5F3F612",
    "CCDFF098-E139-11DF-98F5-0015C5F3F612",
    "CCCFDA6E-E139-11DF-889B-0015C5F3F612",
    "04275D26-FD5A-11E3-9B39-0015C5F3F612",
    "CCF4F754-E139-11DF-86A4-0015C5F3F612",
    "CCD00976-E139-11DF-8D04-0015C5F3F612",
    "CCD033F6-E139-11DF-86BB-0015C5F3F612",
    "042799E4-FD5A-11E3-A4AA-0015C5F3F612",
    "CCD060BA-E139-11DF-9DB3-0015C5F3F612",
    "CCF5CEC2-E139-11DF-8665-0015C5F3F612",
    "CCD08E78-E139-11DF-9CCD-0015C5F3F612",
    "CCD0BDD0-E139-11DF-98EC-0015C5F3F612",
    "CCD0E922-E139-11DF-969E-0015C5F3F612",
    "CCD11820-E139-11DF-9512-0015C5F3F612",
    "CCD145AC-E139-11DF-851D-0015C5F3F612",
    "CCE4F778-E139-11DF-9C2F-0015C5F3F612",
    "CD079BDE-E139-11DF-9162-0015C5F3F612",
    "CD07C244-E139-11DF-8EB4-0015C5F3F612",
    "CD07E864-E139-11DF-9F2B-0015C5F3F612",
    "CD0E367E-E139-11DF-8502-0015C5F3F612",
    "CD0E5D34-E139-11DF-8E60-0015C5F3F612",
    "CD0E82FA-E139-11DF-8449-0015C5F3F612",
    "CD0EA94C-E139-11DF-9697-0015C5F3F612",
    "03F63D2C-FD5A-11E3-80C5-0015C5F3F612",
    "CD0ECF76-E139-11DF-86A6-0015C5F3F612",
    "CD0EF622-E139-11DF-9DB6-0015C5F3F612",
};

const char* const kUlxd4Classes[] = {
    "CCD1CAF4-E139-11DF-9F98-0015C5F3F612",
    "CCD1FBDC-E139-11DF-8CE6-0015C5F3F612",
    "CCE03CA6-E139-11DF-9128-0015C5F3F612",
    "0407257E-FD5A-11E3-A21F-0015C5F3F612",
    "CCF3ED82-E139-11DF-8E29-0015C5F3F612",
    "CCD229A4-E139-11DF-81AD-0015C5F3F612",
    "CCE0626C-E139-11DF-9733-0015C5F3F612",
    "CCD25320-E139-11DF-9539-0015C5F3F612",
    "04270C86-FD5A-11E3-92A2-0015C5F3F612",
    "CCF51D1A-E139-11DF-8E02-0015C5F3F612",
    "CCD27AA8-E139-11DF-9BF7-0015C5F3F612",
    "CCD2A898-E139-11DF-84DA-0015C5F3F612",
    "0426C91A-FD5A-11E3-BD08-0015C5F3F612",
    "CCD2D7AA-E139-11DF-8ABA-0015C5F3F612",
    "CCF5FD66-E139-11DF-9BED-0015C5F3F612",
    "CCD3048C-E139-11DF-9C13-0015C5F3F612",
    "CCD331C8-E139-11DF-9598-0015C5F3F612",
    "CCD3596E-E139-11DF-9DD5-0015C5F3F612",
    "CCD38150-E139-11DF-8679-0015C5F3F612",
    "CCD3A842-E139-11DF-8DA7-0015C5F3F612",
    "CCE52004-E139-11DF-8A06-0015C5F3F612",
    "CD080DC6-E139-11DF-9947-0015C5F3F612",
    "CD0833AA-E139-11DF-9052-0015C5F3F612",
    "CD0858EE-E139-11DF-9037-0015C5F3F612",
    "CD0F1C4C-E139-11DF-893C-0015C5F3F612",
    "CD0F4294-E139-11DF-9183-0015C5F3F612",
    "CD0F6968-E139-11DF-9268-0015C5F3F612",
    "CD0F900A-E139-11DF-9481-0015C5F3F612",
    "03F7A572-FD5A-11E3-B6ED-0015C5F3F612",
    "CD0FB5D0-E139-11DF-8CC5-0015C5F3F612",
    "CD0FDD94-E139-11DF-8900-0015C5F3F612",
};

const char* const kQlxdClasses[] = {
    "CCE8D7E4-E139-11DF-86E4-0015C5F3F612",
    "CCE90598-E139-11DF-9338-0015C5F3F612",
    "CCE930CC-E139-11DF-81B8-0015C5F3F612",
    "0405BFCC-FD5A-11E3-BEEE-0015C5F3F612",
    "CCE96056-E139-11DF-934B-0015C5F3F612",
    "CCE98EE6-E139-11DF-968A-0015C5F3F612",
    "CCE9B664-E139-11DF-9961-0015C5F3F612",
    "CCE9DF86-E139-11DF-8EAA-0015C5F3F612",
    "CCEA3C10-E139-11DF-83A9-0015C5F3F612",
    "0427D274-FD5A-11E3-8777-0015C5F3F612",
    "CCEA6B2C-E139-11DF-8F4D-0015C5F3F612",
    "CCEA95B6-E139-11DF-80DF-0015C5F3F612",
    "CCEAC054-E139-11DF-84BA-0015C5F3F612",
    "CCEAEB7E-E139-11DF-9331-0015C5F3F612",
    "CCEB13C4-E139-11DF-9218-0015C5F3F612",
    "04280BFE-FD5A-11E3-A759-0015C5F3F612",
    "CCEB3AC0-E139-11DF-9CD8-0015C5F3F612",
    "CCEB6928-E139-11DF-94E3-0015C5F3F612",
    "CCF46000-E139-11DF-9975-0015C5F3F612",
    "CCEB98C6-E139-11DF-91B5-0015C5F3F612",
    "CCEBC30A-E139-11DF-9F93-0015C5F3F612",
    "CCEBE9B6-E139-11DF-8016-0015C5F3F612",
    "CCEC104E-E139-11DF-9C04-0015C5F3F612",
    "CCEC3722-E139-11DF-9804-0015C5F3F612",
    "CD0A162A-E139-11DF-8C52-0015C5F3F612",
    "CD0A44B0-E139-11DF-8F40-0015C5F3F612",
    "CD0A7494-E139-11DF-8EB5-0015C5F3F612",
    "CD11DFD6-E139-11DF-822B-0015C5F3F612",
    "CD120DB2-E139-11DF-9C97-0015C5F3F612",
    "CD125AB0-E139-11DF-8A38-0015C5F3F612",
    "CD1293B8-E139-11DF-8D73-0015C5F3F612",
    "03F4A02A-FD5A-11E3-B1FF-0015C5F3F612",
    "CD12C32E-E139-11DF-86DD-0015C5F3F612",
    "CD130C1C-E139-11DF-8230-0015C5F3F612",
};

const char* const kAxtClasses[] = {
    "CCB90E10-E139-11DF-8E92-0015C5F3F612",
    "CCB93E94-E139-11DF-850C-0015C5F3F612",
    "CCB96C16-E139-11DF-88C7-0015C5F3F612",
    "CCF34F3A-E139-11DF-95A3-0015C5F3F612",
    "CCF379EC-E139-11DF-91F0-0015C5F3F612",
    "CCE5DA76-E139-11DF-87B6-0015C5F3F612",
};

const char* const kP10TClasses[] = {
    "CCC665EC-E139-11DF-86B9-0015C5F3F612",
    "CCC68C52-E139-11DF-8742-0015C5F3F612",
    "CCC6B772-E139-11DF-855C-0015C5F3F612",
    "CCC6E562-E139-11DF-9006-0015C5F3F612",
    "CCC713E8-E139-11DF-8462-0015C5F3F612",
    "CCC740B6-E139-11DF-8554-0015C5F3F612",
    "CCC76DF2-E139-11DF-860C-0015C5F3F612",
    "CCC79CC8-E139-11DF-9E05-0015C5F3F612",
    "CCC7CC66-E139-11DF-8E06-0015C5F3F612",
    "CCC7F9FC-E139-11DF-9E4A-0015C5F3F612",
    "CCC827D8-E139-11DF-863F-0015C5F3F612",
    "CCC85654-E139-11DF-8F82-0015C5F3F612",
    "CCC8AF46-E139-11DF-86CE-0015C5F3F612",
    "CCC8DB92-E139-11DF-83CC-0015C5F3F612",
    "CCC909FA-E139-11DF-8FFB-0015C5F3F612",
    "CCC93646-E139-11DF-81B4-0015C5F3F612",
    "CCC95F5E-E139-11DF-9591-0015C5F3F612",
    "CCC98740-E139-11DF-810A-0015C5F3F612",
    "CCE48608-E139-11DF-8B4E-0015C5F3F612",
    "CD00A7F2-E139-11DF-82BC-0015C5F3F612",
    "CD00CE58-E139-11DF-9CC1-0015C5F3F612",
    "CD00F572-E139-11DF-8DE1-0015C5F3F612",
    "CD011B92-E139-11DF-9F26-0015C5F3F612",
};

const char* const kAd2Classes[] = {
    "CD282D40-E139-11DF-8481-0015C5F3F612",
    "CD285B30-E139-11DF-8923-0015C5F3F612",
    "CD2886E6-E139-11DF-8A35-0015C5F3F612",
    "CD28B486-E139-11DF-8E0F-0015C5F3F612",
};

const char* const kAd4Classes[] = {
    "CD28E12C-E139-11DF-8153-0015C5F3F612",
    "CD290B70-E139-11DF-8374-0015C5F3F612",
    "CD293640-E139-11DF-9DC0-0015C5F3F612",
    "CD296318-E139-11DF-8044-0015C5F3F612",
};

} // namespace

namespace {

using namespace ReceiverProperty;

enum eLists : unsigned { G = 1, S = 2, L = 4 };

struct sEntry
{
    ULONG mAddress;
    unsigned mLists;
};

void Add(DeviceReqInfo_t& info, ULONG address, unsigned lists)
{
    if (lists & G)
        info.mGetProperties.insert(address);
    if (lists & S)
        info.mSubscribeProperties.insert(address);
    if (lists & L)
        info.mLateSubscribeProperties.insert(address);
}

void AddDevice(DeviceReqInfo_t& info, std::initializer_list<sEntry> entries)
{
    for (const sEntry& entry : entries)
        Add(info, entry.mAddress, entry.mLists);
}

void AddChannels(DeviceReqInfo_t& info, int from, int to, std::initializer_list<sEntry> entries)
{
    for (int ch = from; ch < to; ++ch) {
        for (const sEntry& entry : entries)
            Add(info, entry.mAddress + ULONG(ch) * kChannelStride, entry.mLists);
    }
}

// A class id already present keeps the record it has.
template <std::size_t N>
void InsertClasses(cDcidInfoList& list, const char* const (&classes)[N], const DeviceReqInfo_t& info)
{
    for (const char* text : classes) {
        CCid id;
        if (!textToCid(text, id)) {
            DebugErrTrace(TRACE_HERE, "Bad device class id %s", text);
            continue;
        }
        list.emplace(id, info);
    }
}

const std::initializer_list<sEntry> kLateEntries = {
    {kAudioSettings, L}, {kRMSAudioLevel, L}, {kPeakAudioLevel, L},
    {kRFLevelA, L},      {kRFLevelB, L},      {kAntennaMask, L},
};

} // namespace

void SetupUlxdProperties(cDcidInfoList& list)
{
    DeviceReqInfo_t info;
    info.mCategory = DevCategoryULXD;
    const std::initializer_list<sEntry> channel = {
        {kChannelName, G | S},     {kGain, G | S},            {kMute, G | S},
        {kFrequency, G | S},       {kBatteryBars, G | S | L}, {kBatteryType, G | S | L},
        {kBatteryMins, G | S | L}, {kPowerSource, G | S | L},
    };
    AddDevice(info, {{kModelName, G}, {kDeviceName, G | S}, {kChannelCount, G}});
    AddChannels(info, 0, 1, channel);
    AddChannels(info, 0, 1, kLateEntries);
    InsertClasses(list, kUlxd1Classes, info);

    AddDevice(info, {{kNetworkSettings, G | S}});
    AddChannels(info, 1, 2, channel);
    AddChannels(info, 1, 2, kLateEntries);
    InsertClasses(list, kUlxd2Classes, info);

    AddChannels(info, 2, 4, channel);
    AddChannels(info, 2, 4, kLateEntries);
    InsertClasses(list, kUlxd4Classes, info);
}

void SetupQlxdProperties(cDcidInfoList& list)
{
    DeviceReqInfo_t info;
    info.mCategory = DevCategoryQLXD;
    AddDevice(info, {{kModelName, G}, {kDeviceName, G | S}, {kChannelCount, G}});
    AddChannels(info, 0, 1,
                {{kChannelName, G | S},
                 {kGain, G | S},
                 {kFrequency, G | S},
                 {kBatteryBars, G | S | L},
                 {kBatteryType, G | S | L},
                 {kBatteryMins, G | S | L},
                 {kPowerSource, G | S | L}});
    AddChannels(info, 0, 1, kLateEntries);
    InsertClasses(list, kQlxdClasses, info);
}

void SetupAxtProperties(cDcidInfoList& list)
{
    DeviceReqInfo_t info;
    info.mCategory = DevCategoryAXT;
    AddDevice(info, {{kModelName, G}, {kDeviceName, G | S}});
    AddChannels(info, 0, 2,
                {{kChannelName, G | S},
                 {kGain, G | S},
                 {kMute, G | S},
                 {kFrequency, G | S},
                 {kBatteryBars, G | S | L},
                 {kBatteryType, G | S | L},
                 {kBatteryMins, G | S | L}});
    AddChannels(info, 0, 2, kLateEntries);
    InsertClasses(list, kAxtClasses, info);
}

void SetupP10TProperties(cDcidInfoList& list)
{
    DeviceReqInfo_t info;
    info.mCategory = DevCategoryPSM1000;
    InsertClasses(list, kP10TClasses, info);
}

void SetupADProperties(cDcidInfoList& list)
{
    DeviceReqInfo_t info;
    info.mCategory = DevCategoryAD;
    const std::initializer_list<sEntry> channel = {
        {kChannelName, G | S},     {kGain, G | S},            {kMute, G | S},  {kFrequency, G | S},
        {kBatteryBars, G | S | L}, {kBatteryType, G | S | L}, {kBatteryMins, G | S | L},
        {kRFLevelC, L},            {kRFLevelD, L},
    };
    AddDevice(info, {{kModelName, G},
                     {kDeviceName, G | S},
                     {kChannelCount, G},
                     {kQuadversityMode, G | S},
                     {kNetworkSettings, G | S}});
    AddChannels(info, 0, 2, channel);
    AddChannels(info, 0, 2, kLateEntries);
    InsertClasses(list, kAd2Classes, info);

    AddChannels(info, 2, 4, channel);
    AddChannels(info, 2, 4, kLateEntries);
    InsertClasses(list, kAd4Classes, info);
}

void SetupReceiverPropertyTables(cDcidInfoList& list)
{
    SetupUlxdProperties(list);
    SetupQlxdProperties(list);
    SetupAxtProperties(list);
    SetupP10TProperties(list);
    SetupADProperties(list);
}
