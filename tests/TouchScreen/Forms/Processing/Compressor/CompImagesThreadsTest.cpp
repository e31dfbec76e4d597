#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include <QImage>

#include <array>
#include <thread>

#include <gtest/gtest.h>

namespace {

using tImageGetter = QImage (cCompImages::*)();

// The graph logos are what the processing overview's image provider asks for on its own thread.
const tImageGetter kLogos[] = {
    &cCompImages::GetGraph45LogoBriskOff,   &cCompImages::GetGraph45LogoBriskOn,   &cCompImages::GetGraph65LogoPedaloOff,
    &cCompImages::GetGraph65LogoPedaloOn,   &cCompImages::GetGraph45LogoGlintOn,   &cCompImages::GetGraph130LogoFerrinOn,
    &cCompImages::GetGraph45LogoFerrinVUOff, &cCompImages::GetGraph65LogoPeakOn,   &cCompImages::GetGraph45LogoRMSOff,
    &cCompImages::GetGraph65LogoDuckerOn,
};
constexpr size_t kLogoCount = sizeof(kLogos) / sizeof(kLogos[0]);

// Two threads asking for the same logos at once, each entry's first load racing the other's:
// each logo is read once and both threads get the one shared picture.
TEST(CompImagesThreadsTest, TwoThreadsAskingForTheGraphLogosShareOneLoadOfEach)
{
    cCompImages images;
    std::array<std::array<const uchar*, kLogoCount>, 2> seen{};
    auto ask = [&images](std::array<const uchar*, kLogoCount>& bits) {
        for (int round = 0; round < 20; ++round)
            for (size_t i = 0; i < kLogoCount; ++i) {
                const QImage logo = (images.*kLogos[i])();
                bits[i] = logo.isNull() ? nullptr : logo.constBits();
            }
    };
    std::thread first(ask, std::ref(seen[0]));
    std::thread second(ask, std::ref(seen[1]));
    first.join();
    second.join();

    EXPECT_EQ(images.GetLoadCount(), int(kLogoCount));
    for (size_t i = 0; i < kLogoCount; ++i) {
        EXPECT_NE(seen[0][i], nullptr) << i;
        EXPECT_EQ(seen[0][i], seen[1][i]) << i;
    }
}

} // namespace
