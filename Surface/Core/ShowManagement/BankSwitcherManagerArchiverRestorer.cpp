#include "Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"

#include "KVNet/Core/Syscall.h"

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cStoredRecordArchiverRestorer(kObjectName, kTargetName,
                                    {"cBankSwitcherManagerArchiverRestorer", kDirectory, kFile, kRecordLength})
{
}

void cBankSwitcherManagerArchiverRestorer::ResetFreezeInLayers()
{
    if (!IsTargetFound())
        return;
    AddressTarget(kResetFreezeInLayersParameter, 0);
    SyscallSendMessage(mMessage);
}
