#include "QRVCommon/OptionCards/OptionCardImages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(OptionCardImages, EveryCardTypeHasAnImageReadableToItsEndAndAnUnknownTypeNone)
{
    ULONG longest = 0;
    for (int image = 0; image < NUMBER_OF_OPTION_CARD_IMAGES; ++image) {
        const sOptionCardImageData data = OptionCardImageData(eOptionCardImage(image));
        ASSERT_NE(data.mBytes, nullptr) << image;
        EXPECT_GT(data.mLength, 50000u) << image;
        EXPECT_TRUE(std::all_of(data.mBytes, data.mBytes + data.mLength, [](UBYTE b) { return b == 0; })) << image;
        longest = std::max(longest, data.mLength);
    }
    EXPECT_EQ(longest, OptionCardImageData(OPTION_CARD_IMAGE_MADI_MK2).mLength) << "the MADI Mk2 card's is the longest";
    EXPECT_EQ(OptionCardImageData(NUMBER_OF_OPTION_CARD_IMAGES).mLength, 0u);
}

} // namespace
