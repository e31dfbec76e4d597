#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QString>

// A table of entries a control chooses from: the data value the form works with and the text
// shown for it, entry by entry. Owned by whoever built it; at least one entry.
struct sRepresentedData
{
    const UWORD* mValues;
    const QString* mTexts;
    UWORD mCount;
};
