#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstring>

// A value kept in the surface's non-volatile storage, in the machine's byte order; read and
// written whole, so its block need not be aligned.
template <typename T>
class cStoredValue
{
public:
    cStoredValue() = default;
    explicit cStoredValue(UBYTE* bytes)
        : mBytes(bytes)
    {
    }

    T Get() const
    {
        T value{};
        if (mBytes != nullptr)
            std::memcpy(&value, mBytes, sizeof(T));
        return value;
    }
    void Set(T value)
    {
        if (mBytes != nullptr)
            std::memcpy(mBytes, &value, sizeof(T));
    }

private:
    UBYTE* mBytes = nullptr;
};
