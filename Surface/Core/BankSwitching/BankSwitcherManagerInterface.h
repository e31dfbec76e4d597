#pragma once

#include "QRVCommon/ChannelStripKey.h"

// The view of the bank switcher manager that the spill holds.
class cBankSwitcherManagerInterface
{
public:
    virtual void SelectDefaultMixChannel() = 0;
    virtual eChannelStripType GetCurrentMixChannelType() const = 0;
    // Sends the spill source on 0x101E.
    virtual void SendSpillChannelMessage() = 0;

protected:
    ~cBankSwitcherManagerInterface() = default;
};
