#pragma once

#include "KVNet/Core/NetObject.h"

// A mic pre that is always at 0 dB: the source the rack patches where a channel needs unity
// gain with no preamp of its own. It holds the mic pre's parameters and changes none of them.
class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 8;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    cZerodBInput(const cZerodBInput&) = delete;
    cZerodBInput& operator=(const cZerodBInput&) = delete;
};
