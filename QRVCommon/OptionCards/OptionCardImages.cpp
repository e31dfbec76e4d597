#include "QRVCommon/OptionCards/OptionCardImages.h"

#include <vector>

namespace {

constexpr ULONG kImageLengths[NUMBER_OF_OPTION_CARD_IMAGES] = {
    149504,  // Vela
    149504,  // MADI
    54272,   // Dante
    54272,   // Waves
    463872,  // port B adapter
    340992,  // AES/XLR
    464896,  // Linx
    340992,  // port B Velox
    2202010, // MADI Mk2
    801792,  // Waves 3
};

constexpr ULONG kLongestImage = 2202010;

} // namespace

sOptionCardImageData OptionCardImageData(eOptionCardImage image)
{
    // One zeroed block as long as the longest image stands in for all of them, made on first
    // use so that a program that never asks carries none of it.
    static const std::vector<UBYTE> blank(kLongestImage, 0);
    if (unsigned(image) >= unsigned(NUMBER_OF_OPTION_CARD_IMAGES))
        return {blank.data(), 0};
    return {blank.data(), kImageLengths[image]};
}
