#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ProcessingGraphs/GraphicEQWidgetDriver.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

const char* const kGEQBandLabels[cGraphicEQWidgetBase::kBands] = {
    "31",  "40",  "50",  "63",   "80",  "100", "125",  "160", "200", "250", "315", "400", "500", "630",
    "800", "1k",  "1k25", "1k6", "2k",  "2k5", "3k15", "4k",  "5k",  "6k3", "8k",  "10k", "12k5", "16k",
};

constexpr int kSmallestLabelPoints = 4;

int WidestBandLabel(const QFont& font)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const char* label : kGEQBandLabels)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(label)));
    return widest;
}

} // namespace

cGraphicEQWidgetBase::~cGraphicEQWidgetBase()
{
    DestroyDriver();
}

void cGraphicEQWidgetBase::DestroyDriver()
{
    if (mDriver == nullptr)
        return;
    cMessagesPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
}

void cGraphicEQWidgetBase::SetBypassed(bool)
{
    DebugErrTrace(TRACE_HERE, "cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::SetGraphData(int, SLONG, SLONG, SLONG, SLONG, SLONG)
{
    DebugErrTrace(TRACE_HERE, "cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::RequestInvalidateGraph()
{
    DebugErrTrace(TRACE_HERE, "cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::CreateDriver(const char* name, UBYTE bands)
{
    if (mDriver != nullptr) {
        DebugErrTrace(TRACE_HERE, "%s: the GEQ driver is made already", mDriver->GetName());
        return;
    }
    cMessagesPollLocker lock;
    mDriver = new cGraphicEQWidgetDriver(name, bands, this);
}

const char* cGraphicEQWidgetBase::BandLabel(int band)
{
    return band >= 0 && band < kBands ? kGEQBandLabels[band] : "";
}

QFont cGraphicEQWidgetBase::BandLabelFont(QFont font, int columnWidth)
{
    int points = font.pointSize();
    // A font sized in pixels keeps its size; so does one that fits already.
    while (points > kSmallestLabelPoints && WidestBandLabel(font) > columnWidth) {
        --points;
        font.setPointSize(points);
    }
    return font;
}
