#include "Surface/Core/ShowManagement/BankSwitcherManagerArchiverRestorer.h"

#include "KVNet/Core/Syscall.h"

cBankSwitcherManagerArchiverRestorer::cBankSwitcherManagerArchiverRestorer()
    : cRecordArchiverRestorer(kObjectName, kTargetName,
                              {"cBankSwitcherManagerArchiverRestorer", kDirectory, kFile, kRecordLength, true})
{
}

void cBankSwitcherManagerArchiverRestorer::ResetFreezeInLayers()
{
    if (!IsTargetFound())
        return;
    AddressTarget(kResetFreezeInLayersParameter, 0);
    SyscallSendMessage(mMessage);
}
