#include "StageBox/Core/Hardware/FPGAImages.h"

namespace {

constexpr ULONG kVeloxLX16ImageLength = 464476;
constexpr ULONG kVeloxLX9ImageLength = 340884;
constexpr ULONG kQSnakeImageLength = 464196;
constexpr ULONG kAudioSlaveImageLength = 341160;
constexpr ULONG kDSPFxImageLength = 801462;

// One zeroed block as long as the longest image stands in for all of them.
const UBYTE kBlankImage[kDSPFxImageLength] = {};

} // namespace

sFPGAImageData FPGAImageData(eFPGAImage image)
{
    switch (image) {
    case FPGA_IMAGE_VELOX_LX16:
        return {kBlankImage, kVeloxLX16ImageLength};
    case FPGA_IMAGE_VELOX_LX9:
        return {kBlankImage, kVeloxLX9ImageLength};
    case FPGA_IMAGE_QSNAKE:
        return {kBlankImage, kQSnakeImageLength};
    case FPGA_IMAGE_AUDIO_SLAVE:
        return {kBlankImage, kAudioSlaveImageLength};
    case FPGA_IMAGE_DSP_FX:
        return {kBlankImage, kDSPFxImageLength};
    case FPGA_IMAGE_KORVO:
    default:
        return {kBlankImage, 0};
    }
}
