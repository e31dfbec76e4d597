#include "TouchScreen/Forms/Metering/MeterStripRows.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Channels/ChannelManager.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripWithMeters.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "QRVQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "TouchScreen/Forms/Metering/MeterStripStyle.h"

#include <algorithm>

namespace {

cChannelStripWidget* Gap(int width)
{
    auto* gap = new cChannelStripWidget(static_cast<cChannel*>(nullptr), sChannelStripWidgetStyle());
    gap->SetIsFixedWidthSpacer(UWORD(cQRVScreenScaling::GetScaledGeometry(0, 0, width, 0).width()));
    return gap;
}

void FixSize(cStripLayoutManager* layout, int slots)
{
    const QRect size = cQRVScreenScaling::GetScaledGeometry(0, 0, MeterStripRows::kLayoutWidth,
                                                            MeterStripRows::LayoutHeight(slots));
    layout->setFixedSize(size.width(), size.height());
}

// The strip after those before it, and the gap after each 12th strip that is not a 24th.
void AppendInputStrip(cStripLayoutManager* layout, cChannelStripWidget* strip, int index)
{
    layout->AddStrip(strip);
    if (index > 0 && (index + 1) % 12 == 0 && (index + 1) % MeterStripRows::kStripsPerRow != 0)
        layout->AddStrip(Gap(MeterStripRows::kInputGap));
}

// The rows of the strips still to come stand empty meanwhile: the layout shares its height among
// the rows it has, and the rows made keep theirs.
void StandInputRows(cStripLayoutManager* layout, int count)
{
    const int rows = (count + MeterStripRows::kStripsPerRow - 1) / MeterStripRows::kStripsPerRow;
    for (int row = int(layout->GetRows().size()); row < rows; ++row)
        layout->AddNextRow();
}

} // namespace

namespace MeterStripRows {

int LayoutHeight(int slots)
{
    const int rows = (slots + kStripsPerRow - 1) / kStripsPerRow;
    return std::max(kMinimumHeight, rows * kRowHeight);
}

int AddInputStrips(cStripLayoutManager* layout, const QList<cChannel*>& inputs, const cControlData& controlData,
                   cMeteringSourcesSlaveQObject* sources, int first, int last)
{
    const int count = inputs.size();
    if (first == 0)
        FixSize(layout, count);
    const int end = last < 0 ? count : std::min(last, count);
    const sChannelStripWidgetStyle& style = MeterStripStyle();
    for (int i = std::max(first, 0); i < end; ++i)
        AppendInputStrip(layout, MakeInputStrip(inputs[i], i, controlData, sources, style), i);
    StandInputRows(layout, count);
    return std::max(0, end - std::max(first, 0));
}

cChannelStripWithMeters* MakeInputStrip(cChannel* input, int index, const cControlData& controlData,
                                        cMeteringSourcesSlaveQObject* sources, const sChannelStripWidgetStyle& style)
{
    auto* strip =
        new cChannelStripWithMeters(input, QStringLiteral("Input"), controlData, sources, style, kMainMeterWidth);
    strip->SetDynamicName(QStringLiteral("ChannelStrip"), UBYTE(index));
    strip->setMinimumWidth(cQRVScreenScaling::GetScaledGeometry(0, 0, 27, 0).width());
    return strip;
}

void PlaceInputStrips(cStripLayoutManager* layout, const QVector<cChannelStripWidget*>& strips, int count)
{
    FixSize(layout, count);
    for (int i = 0; i < strips.size(); ++i) {
        strips[i]->SetDynamicName(QStringLiteral("ChannelStrip"), UBYTE(i));
        AppendInputStrip(layout, strips[i], i);
    }
    StandInputRows(layout, count);
    const int rows = std::max(1, (count + kStripsPerRow - 1) / kStripsPerRow);
    while (int(layout->GetRows().size()) > rows && layout->GetRows().last()->IsEmpty())
        layout->DeleteLastRow();
}

QList<cChannel*> MixMeterChannels(const cChannelManager& channels)
{
    QList<cChannel*> mixes = channels.GetVisibleMixOutputChannels();
    cChannelManager::FilterChannelsByType(mixes, CST_MONO_FX_SEND);
    cChannelManager::FilterChannelsByType(mixes, CST_STEREO_FX_SEND);
    return mixes;
}

int AddMixStrips(cStripLayoutManager* layout, const QList<cChannel*>& mixes, const cControlData& controlData,
                 cMeteringSourcesSlaveQObject* sources)
{
    if (mixes.isEmpty())
        return 0;
    const sChannelStripWidgetStyle& style = MeterStripStyle();
    int slots = mixes.size();
    eChannelStripType previous = CST_NONE;
    for (int i = 0; i < mixes.size(); ++i) {
        const eChannelStripType type = mixes[i]->GetChannelStripKey().mChannelStripType;
        if (i > 0 && type != previous) {
            layout->AddStrip(Gap(kStripTypeGap));
            ++slots;
        }
        previous = type;
        auto* strip = new cChannelStripWithMeters(mixes[i], QStringLiteral("Mix"), controlData, sources, style,
                                                  kMainMeterWidth);
        strip->SetDynamicName(QStringLiteral("ChannelStrip"), UBYTE(i));
        layout->AddStrip(strip);
    }
    FixSize(layout, slots);
    return slots;
}

} // namespace MeterStripRows
