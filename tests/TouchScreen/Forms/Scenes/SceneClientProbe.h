#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <vector>

class cRecordingNetObject;

// A probe on the inform list of one parameter of a net object (found by name, or by handle): it
// hears every value the object informs its links of, in order.
class cParameterProbe
{
public:
    cParameterProbe(const char* objectName, UWORD parameter);
    ~cParameterProbe();

    bool Found() const;
    // The first payload byte of every value heard, oldest first.
    std::vector<int> Bytes() const;
    void Clear();

private:
    void Request(UWORD method);

    std::unique_ptr<cRecordingNetObject> mProbe;
    UWORD mTarget;
    UWORD mParameter;
};
