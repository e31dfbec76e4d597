#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QByteArray>

// Links from the surface's channel selector to an EQ graph's driver object. A row names the
// selector's parameter of band 0 (stepped five per band unless it is a whole-EQ parameter), the
// graph's parameter (stepped one per band where the graph has one per band), the direction, and
// the one band the row is for (-1: every band).
struct sSouthPEQGraphLink
{
    UWORD mSource;
    bool mSourcePerBand;
    UWORD mGraph;
    bool mGraphPerBand;
    bool mBothWays;
    int mOnlyBand;
};

// Queues one row's link for a band; synchronised.
void LinkSouthPEQGraph(const sSouthPEQGraphLink& link, int band, const QByteArray& source, const QByteArray& graph,
                       UBYTE remove);
