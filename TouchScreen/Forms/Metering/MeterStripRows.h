#pragma once

#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QVector>

class cChannel;
class cChannelManager;
class cChannelStripWithMeters;
class cMeteringSourcesSlaveQObject;
class cStripLayoutManager;

// The rows of channel strips with meters that the input and mix meter pages show, built from a
// list of channels into an empty strip layout, which they then fix to its height (255 design
// pixels per row of 24 strips, at least 400) and to the pages' width. Spacers count as slots.
namespace MeterStripRows {

// Rows are 24 strips wide, the strips of a row sitting in two blocks of 12.
constexpr int kStripsPerRow = 24;
constexpr int kInputSlotsPerRow = kStripsPerRow + 1;
constexpr int kRowHeight = 255;
constexpr int kMinimumHeight = 400;
constexpr int kLayoutWidth = 747;
constexpr int kMainMeterWidth = 11;
constexpr int kInputGap = 4;
constexpr int kStripTypeGap = 27;

// The height, in design pixels, of a layout of that many slots.
int LayoutHeight(int slots);

// One strip per input, a 4-pixel gap after each 12th strip that is not a 24th: the strips of the
// inputs from the first'th up to the last'th (-1: to the end), after those before them. Starting
// at the first input sizes the layout for all of them; the rows of strips not yet made stand
// empty. Returns the number of strips appended.
int AddInputStrips(cStripLayoutManager* layout, const QList<cChannel*>& inputs, const cControlData& controlData,
                   cMeteringSourcesSlaveQObject* sources, int first = 0, int last = -1);
// The strip with meters of the index'th input, named after its place.
cChannelStripWithMeters* MakeInputStrip(cChannel* input, int index, const cControlData& controlData,
                                        cMeteringSourcesSlaveQObject* sources, const sChannelStripWidgetStyle& style);
// Lays strips already made, out of every row, in again from the first input, named after their new
// places, with the gaps AddInputStrips puts among them; the layout sized and its rows standing for
// that many inputs in all.
void PlaceInputStrips(cStripLayoutManager* layout, const QVector<cChannelStripWidget*>& strips, int count);
// The visible mix outputs but the FX sends, which the FX page shows, in mix order.
QList<cChannel*> MixMeterChannels(const cChannelManager& channels);
// One strip per mix, a 27-pixel gap wherever the strip type changes. Returns the number of slots,
// gaps included; an empty list sizes nothing.
int AddMixStrips(cStripLayoutManager* layout, const QList<cChannel*>& mixes, const cControlData& controlData,
                 cMeteringSourcesSlaveQObject* sources);

} // namespace MeterStripRows
