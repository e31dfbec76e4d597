#pragma once

#include "KVNet/Core/AudioDriver.h"
#include "KVNet/Core/KVTypes.h"
#include "StageBox/Core/Hardware/FPGAInputProc.h"

class cPreampModel;
class cNonVolatileStorageManager;

// The hardware end of an input's preamp model: sixteen coefficients of the FPGA input
// processor at the channel's address list. Creates and owns its cPreampModel.
class cPreampModelDriver : public cAudioDriver
{
public:
    cPreampModelDriver(const char* name, cFPGAAudioProc* fpga, const sPreAmpModelAddressList& addresses,
                       cNonVolatileStorageManager& storage);
    ~cPreampModelDriver() override;

    void Reset();
    void SetRecallFilter(bool safe);

    void ChangeStg1PolyCoeff(const SLONG coefficients[4]);
    void ChangeStg2PolyCoeff(const SLONG coefficients[4]);
    void ChangeHiGainStg1Coeff(SLONG coefficient);
    void ChangeHiGainStg2Coeff(SLONG coefficient);
    void ChangeHarmonicGainCoeff(SLONG coefficient);
    void ChangeHFTrimCoeff(SLONG coefficient);
    void ChangeInTrimCoeff(SLONG coefficient);
    void ChangeOutTrimCoeff(SLONG coefficient);
    void ChangeStg1Clip(SLONG positive, SLONG negative);

    cPreampModel* GetPreampModel() const;

    // Indexes into the address list.
    enum eAddress {
        PMA_HARMONIC_GAIN = 0,
        PMA_STAGE1 = 1,
        PMA_STAGE1_HI_GAIN = 5,
        PMA_CLIP_POSITIVE = 6,
        PMA_CLIP_NEGATIVE = 7,
        PMA_STAGE2 = 8,
        PMA_STAGE2_HI_GAIN = 12,
        PMA_HF_TRIM = 13,
        PMA_IN_TRIM = 14,
        PMA_OUT_TRIM = 15,
    };

private:
    void Write(int index, SLONG coefficient);

    cFPGAAudioProc* mFPGA;
    sPreAmpModelAddressList mAddresses;
};
