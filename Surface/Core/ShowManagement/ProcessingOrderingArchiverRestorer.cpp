#include "Surface/Core/ShowManagement/ProcessingOrderingArchiverRestorer.h"

#include <cstdio>

namespace {

std::vector<std::string> ProcessingOrderingHolders(const char* rackPrefix)
{
    std::vector<std::string> holders;
    for (int input = 1; input <= cProcessingOrderingArchiverRestorer::kInputs; ++input) {
        char name[64];
        std::snprintf(name, sizeof(name), "Processing Ordering Select, Input Channel %02d", input);
        holders.push_back(std::string(rackPrefix) + name);
    }
    return holders;
}

} // namespace

cProcessingOrderingArchiverRestorer::cProcessingOrderingArchiverRestorer(const char* rackPrefix)
    : cFlagMirrorArchiverRestorer(kObjectName,
                                  {"ProcessingOrdering", "InputProcessingOrdering.dat", "Invalid Processing Ordering Version"},
                                  ProcessingOrderingHolders(rackPrefix), std::vector<UWORD>(kInputs, PARAMETER_BASE))
{
}
