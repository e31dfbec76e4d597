#pragma once

#include "KVNet/Core/KVTypes.h"

#include <array>
#include <string>

// A 16-byte component id: the identity of one component (CID) or the class of a device model
// (DCID). Ordered by its bytes as unsigned values from the first.
class CCid
{
public:
    static constexpr std::size_t kSize = 16;
    // "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" and its NUL.
    static constexpr std::size_t kTextSize = 37;

    CCid() = default;
    explicit CCid(const std::array<UBYTE, kSize>& bytes)
        : mBytes(bytes)
    {
    }
    virtual ~CCid() = default;
    CCid(const CCid&) = default;
    CCid& operator=(const CCid&) = default;

    const std::array<UBYTE, kSize>& Bytes() const { return mBytes; }
    std::array<UBYTE, kSize>& Bytes() { return mBytes; }

    bool operator<(const CCid& other) const { return mBytes < other.mBytes; }
    bool operator==(const CCid& other) const { return mBytes == other.mBytes; }
    bool operator!=(const CCid& other) const { return mBytes != other.mBytes; }

private:
    std::array<UBYTE, kSize> mBytes{};
};

// Reads the 32 hexadecimal digits of a UUID text (hyphens skipped, either case) into 16 bytes
// in the order written; false, and id untouched, for anything else.
bool textToCid(const char* text, CCid& id);
// Writes the id as upper-case 8-4-4-4-12 hexadecimal and a NUL into text (kTextSize bytes).
void cidToText(const CCid& id, char* text);
// The name a device goes by: the first four bytes as 8 upper-case hexadecimal digits.
std::string NodeNameFromCID(const CCid& id);
