#pragma once

#include "KVNet/Core/KVTypes.h"

#include <memory>
#include <vector>

// The graphic EQ, analyser and sonogram drivers of the processing graphs as a unit's links reach
// them, each feeding a stand-in widget that checks what it is handed: the GEQ driver's bands, the
// analyser driver's bands and peak band rules, and the sonogram frames' points.
class cGEQAndAnalyserFuzzParts
{
public:
    cGEQAndAnalyserFuzzParts();
    ~cGEQAndAnalyserFuzzParts();

    cGEQAndAnalyserFuzzParts(const cGEQAndAnalyserFuzzParts&) = delete;
    cGEQAndAnalyserFuzzParts& operator=(const cGEQAndAnalyserFuzzParts&) = delete;

    // The driver objects' handles, after whatever the list holds already.
    void AppendHandles(std::vector<UWORD>& handles) const;
    // False once a widget was handed a band it does not have, a peak band while hidden, or a
    // frame whose odd points do not lie between their bands.
    bool InRange() const;

    struct sWidgets;

private:
    std::unique_ptr<sWidgets> mWidgets;
};
