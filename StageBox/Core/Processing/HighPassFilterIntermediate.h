#pragma once

#include "KVNet/Core/NetObject.h"

#include <string>

// The link point of an input's (or a stereo pair's) high-pass filter: frequency, type and
// bypass as separate parameters for the front ends; it designs both sections and sends them
// with the settings to the unit (and the pair's second unit) as one HPF set.
class cHighPassFilterIntermediate : public cNetObject
{
public:
    static constexpr UWORD kNumberOfParameters = 4;
    static constexpr UWORD kHPFSetMethod = PARAMETER_BASE + 0;
    static constexpr UWORD kBypassMethod = PARAMETER_BASE + 1;
    static constexpr UWORD kFrequencyMethod = PARAMETER_BASE + 2;
    static constexpr UWORD kTypeMethod = PARAMETER_BASE + 3;
    static constexpr UBYTE kHighestType = 3;

    cHighPassFilterIntermediate(const char* name, const char* unitName, const char* secondUnitName, double divisor);
    ~cHighPassFilterIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // The ten words of the two sections of a filter type at a frequency, each section in the
    // processor's order (b2, b1, b0, -a2, -a1); false, with a trace, for an unknown type.
    static bool CalculateWords(UBYTE type, double frequency, double divisor, ULONG words[10]);

    UWORD GetFrequency() const { return mFrequency; }
    UBYTE GetType() const { return mType; }
    bool GetBypass() const { return mBypass; }

private:
    void CreateAssignments();
    void NewSetHPF(cKVNetMessage& message);
    // The front ends' settings: each designs both sections again and sends the HPF set.
    void NewBypass(cKVNetMessage& message);
    void NewFrequency(cKVNetMessage& message);
    void NewHPFType(cKVNetMessage& message);
    void RefreshHPF();
    void InformUBYTE(UWORD method, UBYTE value);

    std::string mUnitName;
    std::string mSecondUnitName;
    double mDivisor;
    UWORD mFrequency = 0;
    UBYTE mType = 0;
    bool mBypass = true;
};
