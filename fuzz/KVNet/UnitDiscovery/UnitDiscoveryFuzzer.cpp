// libFuzzer target for unit discovery: datagrams of any bytes taken as replies by a unit finder
// and checked as requests by a responder. Built only in the fuzzing configuration (VANTOR_FUZZ,
// clang).

#include "fuzz/KVNet/UnitDiscovery/UnitDiscoveryFuzzEntry.h"
#include "fuzz/support/FuzzProcess.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartFuzzApplication("UnitDiscoveryFuzzer");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A unit held under a name the reply did not give is a fault: libFuzzer keeps the input.
    if (!RunUnitDiscoveryFuzzInput(data, size).mUnitsAsReplied)
        std::abort();
    return 0;
}
