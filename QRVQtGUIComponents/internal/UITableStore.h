#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

#include <array>

// The lists behind the utility's represented-data tables. They live for the whole program and
// are written in place, so the records Init makes over them keep their pointers.
namespace UITableStore {

constexpr int kInputs = 128;
constexpr int kMains = 6;

template <int N>
struct sList
{
    std::array<UWORD, N> mValues{};
    std::array<QString, N> mTexts;
};

// The names that follow the rack's input pairs.
struct sInputNames
{
    sList<kInputs> mInputs;
    sList<kInputs> mMonoInputs;
};

// The names that follow the main mix mode: the main strips (A), the mains expanded to single
// channels (E), the mono mains, and the two description lists.
struct sMainNames
{
    sList<kMains> mMains;
    sList<kMains> mExpanded;
    sList<kMains> mMonoMains;
    std::array<QString, kMains> mAudioDescriptions;
    std::array<QString, kMains> mTypeDescriptions;
};

struct sStore
{
    sInputNames mInputNames;
    sMainNames mMainNames;
};

// Null outside Init and CleanUp, when no record is there to show the lists. GUI thread.
sStore* Store();

// What a first Init shows before the rack has answered.
sInputNames DefaultInputNames();
sMainNames DefaultMainNames();

} // namespace UITableStore
