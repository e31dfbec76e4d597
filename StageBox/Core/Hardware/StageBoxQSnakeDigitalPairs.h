#pragma once

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"

#include <cstdio>
#include <memory>
#include <vector>

class cNonVolatileStorageManager;

// The pair objects of an expander link's digital inputs or outputs, one per pair, named from a
// printf form with the pair number counting from 1.
template <class tPair>
class cStageBoxQSnakeDigitalPairs
{
public:
    explicit cStageBoxQSnakeDigitalPairs(UWORD numberOfChannels) : mNumberOfPairs(UWORD(numberOfChannels / 2)) {}

    // The pairs go in reverse, as they were made.
    ~cStageBoxQSnakeDigitalPairs()
    {
        while (!mPairs.empty())
            mPairs.pop_back();
    }

    // Each pair applies its stored value through the driver as it is made, so the driver makes
    // its pairs once it can take their values.
    template <class tDriver>
    void Create(cNonVolatileStorageManager& storage, tDriver* driver, const char* nameFormat)
    {
        mPairs.reserve(mNumberOfPairs);
        for (UWORD pair = 0; pair < mNumberOfPairs; ++pair) {
            char name[80];
            std::snprintf(name, sizeof(name), nameFormat, pair + 1);
            mPairs.push_back(std::make_unique<tPair>(storage, driver, pair, name));
        }
    }

    UWORD Count() const { return mNumberOfPairs; }
    bool Contains(UWORD pair) const { return pair < mNumberOfPairs; }

    // A pair not made (yet) is traced.
    tPair* Get(UWORD pair) const
    {
        if (pair >= mPairs.size()) {
            DebugErrTrace(TRACE_HERE, "Invalid Port Number %d", int(pair));
            return nullptr;
        }
        return mPairs[pair].get();
    }

private:
    UWORD mNumberOfPairs;
    std::vector<std::unique_ptr<tPair>> mPairs;
};
