// Wireless receivers for the tests that run the rack's receiver network in a network namespace;
// the commands it takes and the lines it writes are in SimulatedReceivers.h.

#include "tests/StageBox/ExternalDevices/receiver/SimulatedReceivers.h"

int main()
{
    cSimulatedReceivers receivers;
    return receivers.Run();
}
