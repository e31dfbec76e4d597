#pragma once

#include "KVNet/Core/NetObject.h"

class cPortBPlusVelox;

// A port B Velox card's MAC address for the card form: a write stores it on the card.
class cPortBVeloxMACAddressNetObject : public cNetObject
{
public:
    static constexpr const char* kNameFormat = "Port B Plus Velox MAC Address Setup. Option Card, %02d";

    cPortBVeloxMACAddressNetObject(const char* name, cPortBPlusVelox& driver);
    ~cPortBVeloxMACAddressNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    cPortBPlusVelox& mDriver;
};
