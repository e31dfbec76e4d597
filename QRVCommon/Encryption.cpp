#include "QRVCommon/Encryption.h"

namespace {

constexpr ULONG kFNVOffsetBasis = 2166136261u;
constexpr ULONG kFNVPrime = 16777619u;

} // namespace

ULONG cEncryption::EncryptPassword(const char* password)
{
    ULONG value = kFNVOffsetBasis;
    bool ended = password == nullptr;
    for (int i = 0; i < kPasswordLength; ++i) {
        if (!ended && password[i] == 0)
            ended = true;
        const UBYTE byte = ended ? UBYTE(' ') : UBYTE(password[i]);
        value = (value ^ byte) * kFNVPrime;
    }
    return value;
}
