#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <vector>

// The parametric EQ graphs' drivers as a unit's links reach them: an input channel's graph with
// its band, high-pass and low-pass drivers, and a single-band graph with its driver, each on the
// real widget it serves. Needs the program's looks (made here when none are up).
class cPEQGraphFuzzParts
{
public:
    cPEQGraphFuzzParts();
    ~cPEQGraphFuzzParts();

    cPEQGraphFuzzParts(const cPEQGraphFuzzParts&) = delete;
    cPEQGraphFuzzParts& operator=(const cPEQGraphFuzzParts&) = delete;

    // The driver objects' handles, after whatever the list holds already.
    void AppendHandles(std::vector<UWORD>& handles) const;
    // How many parameters the object of the handle has, when it is one of these; else 0.
    int ParameterCount(UWORD handle) const;
    // False once a curve computed from what the drivers were handed holds a value that is not a
    // number or infinite, or a graph lost or gained a band.
    bool InRange() const;

    struct sGraphs;

private:
    std::unique_ptr<sGraphs> mGraphs;
};
