#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>

// The link point of an insert: it keeps the unit's assignment, bypass and level mode for the
// front ends, and gives the second channel of a stereo pair (or the right leg of a stereo mix) the
// same bypass and level mode. The assignment stays each channel's own, from the channel mapper.
class cInsertIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 3;
    static constexpr UWORD kAssignedMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kLevelModeMethod = PARAMETER_BASE + 2;

    // partnerName: nullptr or empty for none.
    cInsertIntermediate(const char* name, const char* unitName, const char* partnerName);
    ~cInsertIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetValue(UWORD method) const { return IsOwnParameter(method) ? mValues[method - PARAMETER_BASE] : 0; }

private:
    void CreateAssignments();
    bool IsFromUnit(const cKVNetMessage& message) const;

    std::string mUnitName;
    std::string mPartnerName;
    UBYTE mValues[kNumberOfParameters] = {};
};
