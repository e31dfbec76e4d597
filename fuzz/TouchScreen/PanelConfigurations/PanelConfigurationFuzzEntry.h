#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <memory>

class cSoftRotaryControlPageNetObject;

// The touch screen's objects that take the pages and panel configurations the surface sends:
// an east page object and the south panel's reading of its view list. Needs the messaging run time (the registry) for its whole life.
class cPanelConfigurationFuzzUnit
{
public:
    cPanelConfigurationFuzzUnit();
    ~cPanelConfigurationFuzzUnit();

    cPanelConfigurationFuzzUnit(const cPanelConfigurationFuzzUnit&) = delete;
    cPanelConfigurationFuzzUnit& operator=(const cPanelConfigurationFuzzUnit&) = delete;

    cSoftRotaryControlPageNetObject& PageObject() { return *mPageObject; }

private:
    std::unique_ptr<cSoftRotaryControlPageNetObject> mPageObject;
};

// Input: records of a feed byte, a length byte and that many payload bytes (cut to what is left).
// - Feed 0: a soft rotary page message to the page object.
// - Feed 1: the same payload handed to the page object as a page to send, read back as the
//   surface would.
// - Feed 2: a south configuration message (the version byte first), read as the south panel's
//   client reads every list the surface sends.
// - Any other feed: skipped with its payload.
// False when a page the east panel can show was not stored as sent, a refused one changed the
// stored page, a page sent did not come back the same, or the views read from a configuration
// took bytes beyond it, differ from its bytes in their types, or read back differently.
bool RunPanelConfigurationFuzzInput(cPanelConfigurationFuzzUnit& unit, const UBYTE* data, size_t size);
