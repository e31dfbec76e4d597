#pragma once

#include "KVNet/Core/KVTypes.h"

// A DSP's information record: two bytes and three words, all zero until filled. The console keeps
// it beside its DSP drivers; no unit of this program fills or reads it.
struct cDspInfo
{
    static constexpr int kNumberOfWords = 3;

    UBYTE mBytes[2] = {};
    ULONG mWords[kNumberOfWords] = {};
};
