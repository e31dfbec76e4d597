#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>

// Passes a metering source object's meters on to whoever links to the repeater, so that many
// clients read one source. The editor has no meters to pass on: the repeater remembers what it
// was asked to repeat.
class cMeteringRepeaterBase : public cNetObject
{
public:
    cMeteringRepeaterBase(const char* name, bool tickScan, UWORD numberOfParameters);
    ~cMeteringRepeaterBase() override;

    void CreateAssignments(const char* sourceName, UBYTE firstSource, bool remove);
    // Scanned when asked for, but it repeats no meters yet: a tick has nothing to do.
    void ActionTick() override {}

    const std::string& GetSourceName() const { return mSourceName; }

private:
    std::string mSourceName;
};
