#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// One channel of an I/O driver (a preamp, a digital input or output) as the editor carries it:
// it keeps the last value of each parameter, passes changes on to its links and answers a newly
// linked object with the value it holds. No hardware is written.
class cIOChannelNetObject : public cNetObject
{
public:
    cIOChannelNetObject(const char* name, UWORD numberOfParameters);
    ~cIOChannelNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The value of parameter n as it last travelled; 0 before any change.
    UWORD GetValue(UWORD parameter) const { return parameter < mValues.size() ? mValues[parameter] : 0; }

private:
    std::vector<UWORD> mValues;
    // Every value travels as a word until a message shows it is a byte.
    std::vector<UBYTE> mLengths;
};
