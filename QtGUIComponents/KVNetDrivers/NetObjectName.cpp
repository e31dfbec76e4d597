#include "QtGUIComponents/KVNetDrivers/NetObjectName.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/RegistryRouter.h"

QByteArray DriverNetObjectName(const char* name)
{
    QByteArray bytes(name != nullptr ? name : "");
    if (bytes.size() <= cRegistryRouter::kMaximumNameLength)
        return bytes;
    int cut = cRegistryRouter::kMaximumNameLength;
    // No UTF-8 sequence is split: the cut falls where a character begins.
    while (cut > 0 && (UBYTE(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    DebugErrTrace(TRACE_HERE, "Net object name \"%s\" is longer than %d bytes and is cut", bytes.constData(),
                  cRegistryRouter::kMaximumNameLength);
    bytes.truncate(cut);
    return bytes;
}
