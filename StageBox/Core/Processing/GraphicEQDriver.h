#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAMixProc;
class cGraphicEQUnit;
class cNonVolatileStorageManager;

// The hardware end of a mix channel's graphic EQ: 28 biquad sections of the mix processor and the
// dry and wet gain words around them. Creates and owns its cGraphicEQUnit.
class cGraphicEQDriver : public cAudioDriver
{
public:
    cGraphicEQDriver(const char* name, cFPGAMixProc* processor, UWORD coefficientBase, UWORD dryAddress,
                     UWORD wetAddress, cNonVolatileStorageManager& storage, bool loadDefaults);
    ~cGraphicEQDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);
    void SetOffline(bool offline);
    // The words b0, b1, b2, -a1, -a2 of one band.
    void UpdateCoeff(UBYTE band, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);
    void SetBypass(bool on);
    void SetTempBypass(bool on);

    cGraphicEQUnit* GetGraphicEQ() const;

private:
    cFPGAMixProc* mProcessor;
    UWORD mCoefficientBase;
    UWORD mDryAddress;
    UWORD mWetAddress;
};
