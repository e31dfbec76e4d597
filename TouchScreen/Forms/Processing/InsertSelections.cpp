#include "TouchScreen/Forms/Processing/InsertSelections.h"

#include "KVNet/Core/DebugTrace.h"

#include <iterator>

namespace InsertSelections {

namespace {

struct sSocketKind
{
    eSourceSelection mKind;
    cSocket::eSocketLocation mLocation;
};

constexpr sSocketKind kSocketKinds[] = {
    {eSourceSelection(1), cSocket::LOC_SURFACE_LOCAL},     {eSourceSelection(2), cSocket::LOC_SURFACE_Q_SNAKE},
    {eSourceSelection(3), cSocket::LOC_SURFACE_IO_PORT_A}, {eSourceSelection(4), cSocket::LOC_SURFACE_IO_PORT_B},
    {eSourceSelection(5), cSocket::LOC_KORVO_LOCAL},       {eSourceSelection(6), cSocket::LOC_KORVO_Q_SNAKE_12},
    {eSourceSelection(7), cSocket::LOC_KORVO_Q_SNAKE_34},  {eSourceSelection(8), cSocket::LOC_KORVO_IO_PORT_A},
    {eSourceSelection(9), cSocket::LOC_KORVO_IO_PORT_B},   {eSourceSelection(10), cSocket::LOC_KORVO_IO_PORT_C},
    {SOURCE_SELECTION_MAIN_VELOX, cSocket::LOC_KORVO_VLX_MAIN},
};

} // namespace

cSocket::eSocketLocation SocketLocationFromSelection(eSourceSelection kind)
{
    for (const sSocketKind& entry : kSocketKinds)
        if (entry.mKind == kind)
            return entry.mLocation;
    DebugErrTrace(TRACE_HERE, "Selection is not a socket type");
    return kNoLocation;
}

eSourceSelection SelectionFromSocketLocation(cSocket::eSocketLocation location)
{
    for (const sSocketKind& entry : kSocketKinds)
        if (entry.mLocation == location)
            return entry.mKind;
    DebugErrTrace(TRACE_HERE, "Invalid socket for insert");
    return SOURCE_SELECTION_UNASSIGNED;
}

// Under a link on Korvo I/O port n the link takes that port and the surface's own ports; the
// main link is offered only once the surface is chained.
bool IsKindInactive(eSourceSelection kind, eVeloxConnection topology)
{
    const int value = int(topology);
    if (value >= 5)
        return false;
    if (kind == SOURCE_SELECTION_MAIN_VELOX)
        return true;
    if (value < 2)
        return false;
    if (kind == eSourceSelection(3) || kind == eSourceSelection(4))
        return true;
    // Topologies 2, 3 and 4 occupy Korvo I/O ports 1, 2 and 3: kinds 8, 9 and 10.
    return int(kind) == value + 6;
}

} // namespace InsertSelections
