#pragma once

#include "Common/Qt/NonVolatileStorageManager.h"
#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVTypes.h"

#include <cstdint>
#include <memory>

// Places a settings block of type T (a struct bracketed by UWORD mStartSentinel and
// mEndSentinel) in the rack's non-volatile storage. A block the storage cannot give, or gives
// unaligned, lives in fallback instead, in memory only, with the trace given. kept tells whether
// the storage holds a block whose sentinels are right; otherwise the caller loads its defaults
// and writes the sentinels.
template <typename T>
T* PlaceStoredSettingsBlock(cNonVolatileStorageManager& storage, std::unique_ptr<T>& fallback, UWORD startSentinel,
                            UWORD endSentinel, const char* name, const char* noStorageTrace, bool& kept)
{
    kept = false;
    UBYTE* block = storage.AllocateBBSRAM(sizeof(T));
    if (block == nullptr || reinterpret_cast<std::uintptr_t>(block) % alignof(T) != 0) {
        DebugErrTrace(TRACE_HERE, "%s", noStorageTrace);
        fallback = std::make_unique<T>();
        return fallback.get();
    }
    T* stored = reinterpret_cast<T*>(block);
    kept = storage.AreSentinelsCorrect(&stored->mStartSentinel, startSentinel, &stored->mEndSentinel, endSentinel, name);
    return stored;
}
