#include "Surface/Core/ShowManagement/PreAmpOptionArchiverRestorer.h"

namespace {

// The manager's parameter 0x1000 + i is input i's option.
std::vector<std::string> PreAmpOptionHolders(const char* rackPrefix)
{
    return std::vector<std::string>(cPreAmpOptionArchiverRestorer::kInputs,
                                    std::string(rackPrefix) + cPreAmpOptionArchiverRestorer::kHolderName);
}

std::vector<UWORD> PreAmpOptionParameters()
{
    std::vector<UWORD> parameters;
    for (int input = 0; input < cPreAmpOptionArchiverRestorer::kInputs; ++input)
        parameters.push_back(UWORD(PARAMETER_BASE + input));
    return parameters;
}

} // namespace

cPreAmpOptionArchiverRestorer::cPreAmpOptionArchiverRestorer(const char* rackPrefix)
    : cFlagMirrorArchiverRestorer(kObjectName, {"PreAmpOption", "PreAmpOption.dat", "Invalid PreampOption Version"},
                                  PreAmpOptionHolders(rackPrefix), PreAmpOptionParameters())
{
}
