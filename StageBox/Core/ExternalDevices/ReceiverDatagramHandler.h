#pragma once

#include "StageBox/Core/ExternalDevices/Acn/AcnDatagram.h"

class cReceiverManager;

// Hands what a received datagram says to the receiver manager: advertisements as discoveries,
// session answers as session events, DMP properties as they are.
class cReceiverDatagramHandler : public cAcnDatagramHandler
{
public:
    explicit cReceiverDatagramHandler(cReceiverManager& receivers)
        : mReceivers(receivers)
    {
    }

    void OnAdvertise(const CCid& sender, const CCid& deviceClass) override;
    void OnSessionMessage(const CCid& sender, eAcnVector vector, UWORD session) override;
    void OnDmpProperty(const CCid& sender, UWORD session, UBYTE command, ULONG address, const UBYTE* value,
                       UWORD size) override;
    UWORD GetDataSize(ULONG address) override;

private:
    cReceiverManager& mReceivers;
};
