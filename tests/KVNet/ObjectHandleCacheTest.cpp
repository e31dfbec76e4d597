#include "KVNet/Core/ObjectHandleCache.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// The cache as a ring searched from end to end: what the hash index must answer alike.
class cReferenceCache
{
public:
    explicit cReferenceCache(size_t size) : mEntries(size) {}

    void Add(const std::string& name, UWORD connectionId, UWORD handle)
    {
        for (sEntry& entry : mEntries)
            if (entry.mValid && entry.mName == name)
                entry.mValid = false;
        mEntries[mNext] = {name, connectionId, handle, true};
        mNext = (mNext + 1) % mEntries.size();
    }
    bool Find(const std::string& name, UWORD& connectionId, UWORD& handle) const
    {
        for (const sEntry& entry : mEntries)
            if (entry.mValid && entry.mName == name) {
                connectionId = entry.mConnectionId;
                handle = entry.mHandle;
                return true;
            }
        return false;
    }
    void Remove(const std::string& name)
    {
        for (sEntry& entry : mEntries)
            if (entry.mValid && entry.mName == name)
                entry.mValid = false;
    }
    void Clear() { mEntries.assign(mEntries.size(), sEntry{}); }

private:
    struct sEntry
    {
        std::string mName;
        UWORD mConnectionId = 0;
        UWORD mHandle = 0;
        bool mValid = false;
    };
    std::vector<sEntry> mEntries;
    size_t mNext = 0;
};

// Long runs of adds, re-adds, removals, evictions and clears over more names than the cache holds, so
// every name's probe run is broken and mended many times over.
TEST(ObjectHandleCacheTest, AnswersAsARingSearchedEndToEndWould)
{
    for (UWORD size : {1, 2, 7, 64, 688}) {
        SCOPED_TRACE(size);
        cObjectHandleCache cache(size);
        cReferenceCache reference(size);
        std::mt19937 random(size);
        std::uniform_int_distribution<int> pick(0, size * 3);
        for (int step = 0; step < 20000; ++step) {
            const std::string name = "Rack/Strip " + std::to_string(pick(random)) + "/Level";
            const int action = int(random() % 100);
            if (action < 45) {
                const UWORD handle = UWORD(step);
                cache.AddObjectToCache(name.c_str(), UWORD(step % 7), handle);
                reference.Add(name, UWORD(step % 7), handle);
            } else if (action < 55) {
                cache.RemoveObjectFromCache(name.c_str());
                reference.Remove(name);
            } else if (action == 99) {
                cache.ClearObjectCache();
                reference.Clear();
            } else {
                UWORD connectionId = 0, handle = 0, expectedConnectionId = 0, expectedHandle = 0;
                const bool expected = reference.Find(name, expectedConnectionId, expectedHandle);
                ASSERT_EQ(cache.TryCacheFind(name.c_str(), connectionId, handle), expected)
                    << name << " at step " << step;
                if (expected) {
                    ASSERT_EQ(connectionId, expectedConnectionId) << name;
                    ASSERT_EQ(handle, expectedHandle) << name;
                }
            }
        }
    }
}

TEST(ObjectHandleCacheTest, KeepsNamesUpToItsEntrysLengthAndAnswersNothingWithoutEntries)
{
    cObjectHandleCache cache(4);
    const std::string longest(127, 'a');
    const std::string tooLong(128, 'b');
    cache.AddObjectToCache(longest.c_str(), 1, 10);
    cache.AddObjectToCache(tooLong.c_str(), 2, 20);
    UWORD connectionId = 0, handle = 0;
    EXPECT_TRUE(cache.TryCacheFind(longest.c_str(), connectionId, handle));
    EXPECT_EQ(handle, 10);
    // Stored cut to its first 127 characters, so neither the whole name nor an unrelated name finds it.
    EXPECT_FALSE(cache.TryCacheFind(tooLong.c_str(), connectionId, handle));
    EXPECT_FALSE(cache.TryCacheFind("b", connectionId, handle));

    cObjectHandleCache none(0);
    none.AddObjectToCache("Target", 1, 2);
    EXPECT_FALSE(none.TryCacheFind("Target", connectionId, handle));
}

}
