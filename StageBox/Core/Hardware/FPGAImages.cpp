#include "StageBox/Core/Hardware/FPGAImages.h"
#include "StageBox/Core/Hardware/KorvoFPGAProgramming.h"

namespace {

constexpr ULONG kVeloxLX16ImageLength = 464476;
constexpr ULONG kVeloxLX9ImageLength = 340884;
constexpr ULONG kQSnakeImageLength = 464196;
constexpr ULONG kAudioSlaveImageLength = 341160;
constexpr ULONG kDSPFxImageLength = 801462;

// One zeroed block as long as the longest image stands in for all of them.
const UBYTE kBlankImage[kDSPFxImageLength] = {};

} // namespace

const sFPGAImageData cKorvoFPGAProgramming::mKorvoFPGAImage = {kBlankImage, 0};
const sFPGAImageData cKorvoFPGAProgramming::mVeloxFPGAImageLX16 = {kBlankImage, kVeloxLX16ImageLength};
const sFPGAImageData cKorvoFPGAProgramming::mVeloxFPGAImageLX9 = {kBlankImage, kVeloxLX9ImageLength};
const sFPGAImageData cKorvoFPGAProgramming::mQ2QsnakeFPGAImage = {kBlankImage, kQSnakeImageLength};
const sFPGAImageData cKorvoFPGAProgramming::mAudioSlaveFPGAImage = {kBlankImage, kAudioSlaveImageLength};
const sFPGAImageData cKorvoFPGAProgramming::mDSPFxFPGAImage = {kBlankImage, kDSPFxImageLength};
