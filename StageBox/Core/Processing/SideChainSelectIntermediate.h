#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>

// The link point of a side-chain select: it keeps the selected source for the front ends and
// gives it to the second channel of a stereo input pair or the right leg of a stereo mix.
class cSideChainSelectIntermediate : public cNetObject
{
public:
    static constexpr UWORD kSourceMethod = PARAMETER_BASE + 0;

    // partnerName: nullptr or empty for none.
    cSideChainSelectIntermediate(const char* name, const char* unitName, const char* partnerName);
    ~cSideChainSelectIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSourceType() const { return mSourceType; }
    UBYTE GetSourceNumber() const { return mSourceNumber; }

private:
    std::string mUnitName;
    std::string mPartnerName;
    UBYTE mSourceType = 0;
    UBYTE mSourceNumber = 0;
};
