#pragma once

#include "KVNet/Core/NetObject.h"

#include <memory>
#include <vector>

// A net object of the rack or the surface that the touch screen's forms link to: it takes every
// link and every message and sends no values, so that a benchmark's links are made and cost what
// they cost in the program, without the traffic of the real object's replies.
class cBenchStandIn : public cNetObject
{
public:
    cBenchStandIn(const char* name, UWORD numberOfParameters);
    ~cBenchStandIn() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
};

// The stand-ins of every object of the rack and the surface the touch screen's world (the UI
// manager holder through its enquiry, and the forms the benchmarks open) links to on the bench's
// messaging run, which has neither: with them no link waits for an object that never comes, and an
// error a benchmark traces is one of its own. A name already registered is left to stand for
// itself; the objects a benchmark makes for itself (the screen keys' and LEDs', the event log
// server, the gang master, the external devices' slots) are not among them.
class cTouchScreenStandIns
{
public:
    cTouchScreenStandIns();
    ~cTouchScreenStandIns();

private:
    void Add(const char* name, UWORD numberOfParameters);

    std::vector<std::unique_ptr<cBenchStandIn>> mObjects;
};
