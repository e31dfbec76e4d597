#include "StageBox/Core/ExternalDevices/Acn/AcnComponentId.h"

#include <cstdio>

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

bool textToCid(const char* text, CCid& id)
{
    if (text == nullptr)
        return false;
    std::array<UBYTE, CCid::kSize> bytes{};
    std::size_t digits = 0;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '-')
            continue;
        const int value = HexValue(*c);
        if (value < 0 || digits >= 2 * CCid::kSize)
            return false;
        bytes[digits / 2] = UBYTE(bytes[digits / 2] | (digits % 2 == 0 ? value << 4 : value));
        ++digits;
    }
    if (digits != 2 * CCid::kSize)
        return false;
    id.Bytes() = bytes;
    return true;
}

void cidToText(const CCid& id, char* text)
{
    const auto& b = id.Bytes();
    std::snprintf(text, CCid::kTextSize, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
}

std::string NodeNameFromCID(const CCid& id)
{
    char text[CCid::kTextSize];
    cidToText(id, text);
    return std::string(text, 8);
}
