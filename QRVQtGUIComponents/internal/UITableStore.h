#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDataRepresenter.h"

#include <QString>

#include <array>
#include <memory>

// The lists behind the utility's represented-data tables, made by Init and freed by CleanUp.
// Records point into the lists, so neither moves while the store lives.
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
    // Records over the two kinds of names; the lists they point at are rewritten in place.
    sRepresentedData mInputRecord{};
    sRepresentedData mMonoInputRecord{};
    sRepresentedData mMainRecord{};
    sRepresentedData mExpandedMainRecord{};
    sRepresentedData mMonoMainRecord{};
};

// Null outside Init and CleanUp. GUI thread.
sStore* Store();

// What a first Init shows before the rack has answered.
sInputNames DefaultInputNames();
sMainNames DefaultMainNames();

} // namespace UITableStore
