#pragma once

#include "KVNet/Core/NetObject.h"

class cDSPM5637x;

// "DSP Diagnostic Manager": reads and writes the memory of any DSP core on request, for the
// diagnostic tools of any peer. A reply must fit one message and a range must stay inside the
// 16-bit address space; anything else is refused.
class cDspDiagnosticManager : public cNetObject
{
public:
    static constexpr const char* kObjectName = "DSP Diagnostic Manager";
    // Payload: UBYTE core (0, 1 monitor, 2 to 9 FX 0 to 7), UBYTE memory (0 P, 1 X, 2 Y),
    // UWORD start, UWORD count. Reply: start, count, then count ULONG words.
    static constexpr UWORD kGetDSPInfoMethod = 0x100;
    // Payload: the same six bytes, then the ULONG written to every address of the range.
    static constexpr UWORD kSetDSPValueMethod = 0x101;
    static constexpr UWORD kRequestLength = 6;
    static constexpr UWORD kSetRequestLength = 10;
    static constexpr UBYTE kNumberOfCores = 10;
    // The most words one reply carries: 4 + 4 x count bytes in a 16-bit length.
    static constexpr UWORD kMaximumReadCount = (0xFFFF - 4) / 4;

    cDspDiagnosticManager(cDSPM5637x* const monitorCores[2], cDSPM5637x* const fxCores[8]);
    ~cDspDiagnosticManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    // The core of a request, null (traced) when the request is refused.
    cDSPM5637x* RequestedCore(const cKVNetMessage& message, UWORD length);
    void GetDSPInfo(const cKVNetMessage& message);
    void SetDSPValue(const cKVNetMessage& message);

    cDSPM5637x* mCores[kNumberOfCores];
};
