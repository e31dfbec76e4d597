#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/KVTypes.h"

#include <cstring>

// One stored value of a unit in its own block of the rack's storage, placed in the order the
// unit's constructor asks: that order is the storage layout. Booleans take one byte,
// enumerations four.
template <typename T>
class tStoredValue
{
public:
    // Storage that cannot be had keeps the value in memory only.
    void Place(cNonVolatileStorageManager& storage)
    {
        mBytes = storage.AllocateBBSRAM(sizeof(T));
        if (mBytes == nullptr)
            mBytes = mFallback;
    }
    T Get() const
    {
        T value{};
        std::memcpy(&value, mBytes, sizeof(T));
        return value;
    }
    void Set(T value) { std::memcpy(mBytes, &value, sizeof(T)); }

private:
    UBYTE mFallback[sizeof(T)] = {};
    UBYTE* mBytes = mFallback;
};

// The two sentinel words around a unit's stored values.
class cStoredSentinels
{
public:
    cStoredSentinels(UWORD firstValue, UWORD secondValue)
        : mFirstValue(firstValue)
        , mSecondValue(secondValue)
    {
    }
    void PlaceFirst(cNonVolatileStorageManager& storage) { mFirst = Place(storage); }
    void PlaceSecond(cNonVolatileStorageManager& storage) { mSecond = Place(storage); }
    // True when both words hold their values; otherwise the storage clears the values between
    // them.
    bool AreCorrect(cNonVolatileStorageManager& storage) const
    {
        return storage.AreSentinelsCorrect(mFirst, mFirstValue, mSecond, mSecondValue, nullptr);
    }
    void Write() const
    {
        if (mFirst != nullptr && mSecond != nullptr) {
            *mFirst = mFirstValue;
            *mSecond = mSecondValue;
        }
    }

private:
    static UWORD* Place(cNonVolatileStorageManager& storage)
    {
        return reinterpret_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    }

    UWORD mFirstValue;
    UWORD mSecondValue;
    UWORD* mFirst = nullptr;
    UWORD* mSecond = nullptr;
};
