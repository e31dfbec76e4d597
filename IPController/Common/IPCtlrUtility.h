#pragma once

#include "QRVCommon/ChannelStripKey.h"

#include <string>

// The short strip labels a remote controller's small screens have room for.
class cIPCtlrUtility
{
public:
    // "Ip", "Grp", "stGrp", ...; empty for no strip and, with a trace, for a type without one.
    static std::string ChannelStripTypeString(sChannelStripKey key);
    // The abbreviation, a blank and the strip's number counted from 1: "Grp 3".
    static std::string ChannelStripTypeAndNumberString(sChannelStripKey key);
};
