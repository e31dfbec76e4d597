#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The bank switcher manager's stored settings (its 34-byte status record, version 3 first) in
// "BankSwitcher/BankSwitcher.dat". A recall of a show that holds the file always ends with the
// freeze in the layers reset, after the record when that was accepted.
class cBankSwitcherManagerArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kObjectName = "Bank Switcher Manager Archiver Restorer";
    static constexpr const char* kTargetName = "Bank Switcher Manager";
    static constexpr const char* kDirectory = "BankSwitcher";
    static constexpr const char* kFile = "BankSwitcher.dat";
    static constexpr int kRecordLength = 34;
    static constexpr UWORD kResetFreezeInLayersParameter = 0x1007;

    cBankSwitcherManagerArchiverRestorer();

    // Has the target clear the freeze in the layers of its bank switchers.
    void ResetFreezeInLayers();

protected:
    void FileRead() override { ResetFreezeInLayers(); }
};
