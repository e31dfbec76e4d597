#pragma once

#include "Surface/Core/ShowManagement/RecordArchiverRestorer.h"

// The parametric EQ attributes of one channel type in a show: the record of the rack's "Input
// Type PEQ Attributes" or "Mix Type PEQ Attributes" (version 1 and the full frequency range flag)
// in "PEQAttributes", in a file named after the target.
class cPEQAttributesArchiverRestorer final : public cRecordArchiverRestorer
{
public:
    static constexpr const char* kInputTargetName = "Input Type PEQ Attributes";
    static constexpr const char* kMixTargetName = "Mix Type PEQ Attributes";

    cPEQAttributesArchiverRestorer(const char* rackPrefix, const char* ownName, const char* targetName);

protected:
    // Every show since these attributes exist holds their file.
    void RestoreWithoutFile() override;
    const char* UnreadableFileTrace() const override { return "Could not read from file"; }
};
