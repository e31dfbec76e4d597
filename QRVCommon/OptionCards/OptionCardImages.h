#pragma once

#include "KVNet/Core/KVTypes.h"

// The configuration images of the option cards' FPGAs, one per card type. Nothing loads them:
// the cards arrive configured. The editor carries none of their contents, only their sizes, and
// each reads as zeros.
enum eOptionCardImage {
    OPTION_CARD_IMAGE_VELA,
    OPTION_CARD_IMAGE_MADI,
    OPTION_CARD_IMAGE_DANTE,
    OPTION_CARD_IMAGE_WAVES,
    OPTION_CARD_IMAGE_PORT_B_ADAPTER,
    OPTION_CARD_IMAGE_AES_XLR,
    OPTION_CARD_IMAGE_LINX,
    OPTION_CARD_IMAGE_PORT_B_VELOX,
    OPTION_CARD_IMAGE_MADI_MK2,
    OPTION_CARD_IMAGE_WAVES_3,
    NUMBER_OF_OPTION_CARD_IMAGES
};

struct sOptionCardImageData
{
    const UBYTE* mBytes;
    ULONG mLength;
};

// The image of that card type; an unknown type has an empty one.
sOptionCardImageData OptionCardImageData(eOptionCardImage image);
