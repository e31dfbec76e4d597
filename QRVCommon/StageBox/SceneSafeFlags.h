#pragma once

#include "KVNet/Core/KVTypes.h"

#include <cstddef>
#include <type_traits>

// Every scene safe record is a plain run of one-byte flags without padding: a set flag means
// the item is safe (a recall leaves it unchanged; in an update scope, it takes part). These
// operate on a record's flags as bytes, so a byte that arrived as any non-zero value counts as
// set and combining always writes 0 or 1.

constexpr UBYTE kSceneSafeNumberOfMixes = 64;
constexpr UBYTE kSceneSafeNumberOfDCAs = 24;
constexpr UBYTE kSceneSafeNumberOfMuteGroups = 8;
constexpr UBYTE kSceneSafeNumberOfControlGroups = kSceneSafeNumberOfDCAs + kSceneSafeNumberOfMuteGroups;

template <typename tRecord>
bool SceneSafeAnyFlagSet(const tRecord& record)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if (bytes[i] != 0)
            return true;
    }
    return false;
}

// Sets every flag of record that is set in other.
template <typename tRecord>
void SceneSafeOrFlags(tRecord& record, const tRecord& other)
{
    static_assert(std::is_trivially_copyable<tRecord>::value, "scene safe records are plain flag images");
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    const auto* otherBytes = reinterpret_cast<const unsigned char*>(&other);
    for (std::size_t i = 0; i < sizeof(tRecord); ++i) {
        if (otherBytes[i] != 0)
            bytes[i] = 1;
    }
}

// The 32 control groups of a record, DCAs 0 to 23 then mute groups 24 to 31, as one range. A
// group beyond the last is reported; it reads as clear and is not written.
bool SceneSafeIsControlGroupSet(const bool (&dcas)[kSceneSafeNumberOfDCAs],
                                const bool (&muteGroups)[kSceneSafeNumberOfMuteGroups], UBYTE group);
void SceneSafeSetControlGroup(bool (&dcas)[kSceneSafeNumberOfDCAs], bool (&muteGroups)[kSceneSafeNumberOfMuteGroups],
                              UBYTE group, bool set);
