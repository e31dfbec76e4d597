#include "StageBox/Core/Hardware/KorvoFPGAProgramming.h"

#include "QRVCommon/USBManager.h"
#include "QRVCommon/FPGALoader.h"

namespace {

struct sFPGAStage
{
    UBYTE mUSBId;
    const sFPGAImageData* mImage;
    std::array<UWORD, cFPGALoader::kNumberOfOptions> mOptions;
    const char* mFailure;
    SLONG mCode;
};

const sFPGAStage kMixStage = {14, &cKorvoFPGAProgramming::mKorvoFPGAImage,
    {0, 0, 1, 34, 15, 1, 2, 1, 1, 2, 0, 1024, 5120, 255}, "Mix FPGA Programming failed", 7};
const sFPGAStage kExpanderStage = {12, &cKorvoFPGAProgramming::mQ2QsnakeFPGAImage,
    {0, 0, 1, 34, 15, 1, 2, 4, 16, 32, 0, 2048, 5120, 255}, "QSnake FPGA Programming failed", 9};
const sFPGAStage kAudioSlaveStage = {58, &cKorvoFPGAProgramming::mAudioSlaveFPGAImage,
    {0, 0, 1, 36, 36, 1, 1, 1, 128, 64, 0, 2048, 5120, 255}, "Audio Slave FPGA Programming failed", 10};
const sFPGAStage kDSPFxStage = {23, &cKorvoFPGAProgramming::mDSPFxFPGAImage,
    {0, 0, 1, 21, 21, 1, 1, 1, 64, 128, 0, 3072, 5120, 255}, "DSP Fx FPGA Programming failed", 11};

bool ProgramStage(cUSBManager& manager, const sFPGAStage& stage, SLONG& resultCode)
{
    const sFPGAImageData& image = *stage.mImage;
    if (cFPGALoader::LoadImage(manager, stage.mUSBId, image.mBytes, image.mLength, stage.mOptions, stage.mFailure))
        return true;
    resultCode = stage.mCode;
    return false;
}

} // namespace

cKorvoFPGAProgramming::cKorvoFPGAProgramming(cUSBManager& manager, bool lx9)
    : cUSBDriverBase(manager)
{
    AddDriver(kUSBId, 0);
    USBStart();
    RemoveDriver();
    mResultCode = 0;

    manager.USBSetPortPin(kMasterResetPin, true);
    manager.USBSetPortPin(kPowerOffPin, false);
    manager.USBSetPortPin(kDSPFxEnablePin, false);

    const sFPGAStage veloxStage = {9, lx9 ? &mVeloxFPGAImageLX9 : &mVeloxFPGAImageLX16,
                                   {0, 0, 1, 34, 15, 1, 2, 2, 4, 8, 0, 2048, 5120, 255},
                                   "Velox FPGA Programming failed", 8};
    if (!ProgramStage(manager, kMixStage, mResultCode) || !ProgramStage(manager, veloxStage, mResultCode) ||
        !ProgramStage(manager, kExpanderStage, mResultCode) || !ProgramStage(manager, kAudioSlaveStage, mResultCode))
        return;
    manager.USBSetPortPin(kDSPFxEnablePin, true);
    ProgramStage(manager, kDSPFxStage, mResultCode);
}

cKorvoFPGAProgramming::~cKorvoFPGAProgramming() = default;
