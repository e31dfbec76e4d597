#pragma once

#include "KVNet/Core/KVTypes.h"

#include <functional>
#include <vector>

class cQtSignalSlotSwitchDriver;

// The links a socket popup's back end made to one real socket, kept so that exactly those are
// removed again, whatever the proxy shows by then.
class cSocketLinks
{
public:
    static constexpr UBYTE kRemove = 255;
    static constexpr UBYTE kSynchronised = 1;

    using tLink = std::function<void(UBYTE Remove)>;

    // A synchronised link both ways from the path's parameter to the switch driver's value.
    static tLink SwitchLink(cQtSignalSlotSwitchDriver* driver, const char* path, UWORD parameter);

    // Makes the link now and remembers it.
    void Make(tLink link);
    // Removes every link made, in the order made; then none is remembered.
    void RemoveAll();
    bool IsEmpty() const { return mLinks.empty(); }

private:
    std::vector<tLink> mLinks;
};
