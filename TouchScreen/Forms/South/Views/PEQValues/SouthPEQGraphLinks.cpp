#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQGraphLinks.h"

#include "KVNet/Core/UnitConversions.h"
#include "TouchScreen/Forms/South/Views/PEQValues/SouthPEQBands.h"

void LinkSouthPEQGraph(const sSouthPEQGraphLink& link, int band, const QByteArray& source, const QByteArray& graph,
                       UBYTE remove)
{
    if (link.mOnlyBand >= 0 && link.mOnlyBand != band)
        return;
    const UWORD from = link.mSourcePerBand ? SouthPEQBands::BandParameter(link.mSource, band) : link.mSource;
    const UWORD to = link.mGraphPerBand ? UWORD(link.mGraph + band) : link.mGraph;
    CreateAssignmentsUtility(source.constData(), from, graph.constData(), to, link.mBothWays, remove, 1);
}
