#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/AudioChannelType.h"

// Where a listen point taps the signal of a PAFL bus: inside a channel's processing (HPF to
// Comp, needing a channel type and channels), inside an effect (Pt 1 to 4) or inside a band of a
// dynamics unit (MBC and DynEQ bands). MSP_NONE is the normal PAFL feed.
enum eMonitorSourcePoint : ULONG {
    MSP_NONE = 0,
    MSP_HPF = 1,
    MSP_LPF = 2,
    MSP_PREAMP = 3,
    MSP_TRIM = 4,
    MSP_GATE_SCF = 5,
    MSP_GATE = 6,
    MSP_INSERT_RET = 7,
    MSP_PEQ = 8,
    MSP_GEQ = 9,
    MSP_COMP_SCF = 10,
    MSP_COMP = 11,
    MSP_PT_1 = 12,
    MSP_PT_4 = 15,
    MSP_MBC_BAND_1 = 16,
    MSP_DYN_EQ_BAND_4 = 23,
};


inline bool IsChannelMonitorSourcePoint(ULONG point)
{
    return point >= MSP_HPF && point <= MSP_COMP;
}

inline bool IsFXMonitorSourcePoint(ULONG point)
{
    return point >= MSP_PT_1 && point <= MSP_PT_4;
}

inline bool IsDynamicsMonitorSourcePoint(ULONG point)
{
    return point >= MSP_MBC_BAND_1 && point <= MSP_DYN_EQ_BAND_4;
}
