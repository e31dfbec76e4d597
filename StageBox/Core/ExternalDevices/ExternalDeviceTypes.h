#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>

// The kind of an external wireless device. Only receivers of categories 3 to 5 are kept in the
// registry; AXT receivers and P10T transmitters are followed but never registered.
enum DevCategory_t : ULONG {
    DevCategoryNone = 0,
    DevCategoryAXT = 1,
    DevCategoryPSM1000 = 2,
    DevCategoryULXD = 3,
    DevCategoryQLXD = 4,
    DevCategoryAD = 5,
};

constexpr int kNumberOfExternalDevices = 50;
constexpr int kExternalDeviceChannels = 4;
// A device is named by the first four bytes of its component id in hexadecimal.
constexpr std::size_t kNodeNameLength = 8;
constexpr std::size_t kNodeNameFieldSize = kNodeNameLength + 1;

inline bool IsRegistrableCategory(ULONG category)
{
    return category >= DevCategoryULXD && category <= DevCategoryAD;
}

// Copies at most maximumCharacters of text into field and always ends it with a NUL; field
// holds maximumCharacters + 1 bytes.
void CopyBoundedText(char* field, const char* text, std::size_t maximumCharacters);
