#pragma once

#include "KVNet/Core/NetObject.h"

// A mic pre that is always at 0 dB: the reference whose values a preamp takes when a channel
// needs unity gain with no preamp of its own. Its five parameters hold constants: 0x1000 gain
// 0x9400 (UWORD), 0x1001 phantom power off, 0x1002 pad on, 0x1003 0x8000 (UWORD), 0x1004 0
// (UWORD). A newly linked object gets the constant at once; a value sent to it that differs is
// answered by sending the constant to the other links of that parameter.
class cZerodBInput : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 5;
    static constexpr UWORD kGain = PARAMETER_BASE + 0;
    static constexpr UWORD kPhantomPower = PARAMETER_BASE + 1;
    static constexpr UWORD kPad = PARAMETER_BASE + 2;

    explicit cZerodBInput(const char* name);
    ~cZerodBInput() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

private:
    // The constant of a parameter into the message; false for a method that is none.
    bool WriteConstant(UWORD method, cKVNetMessage& message) const;
};
