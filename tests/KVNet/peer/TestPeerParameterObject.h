#pragma once

#include "KVNet/Core/NetObject.h"

#include <vector>

// A net object with plain 16-bit parameters, as the parameter holders of the system have: it
// stores a value that arrives, prints it as "VALUE <object> <parameter> <value>" (parameter in
// hex, "0x1000") and passes the message on to that parameter's links; a synchronised link gets
// the stored value. Prints "TERMINATED <object> <id> <lost comms>" when a connection ends.
class cTestPeerParameterObject : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;

    explicit cTestPeerParameterObject(const char* name);
    ~cTestPeerParameterObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ConnectionTerminated(UWORD connectionId, bool lostComms) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Changes a parameter as its owner would and informs the links. Under the messages-poll
    // lock; false when the object has no such parameter.
    bool SetParameter(UWORD method, UWORD value);

private:
    std::vector<UWORD> mValues;
    cKVNetMessage mChange;
};
