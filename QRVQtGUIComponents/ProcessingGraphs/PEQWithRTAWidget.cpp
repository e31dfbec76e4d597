#include "QRVQtGUIComponents/ProcessingGraphs/PEQWithRTAWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/ProcessingGraphs/RTAMeter.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

#include <cmath>

namespace {

// 10240 level steps span the graph's height: 40 dB in 1/256 dB.
constexpr float kLevelSteps = 10240.0f;

} // namespace

const double cPEQWithRTAWidget::kBandFrequencies[cPEQWithRTAWidget::kBands] = {
    20,   24.8, 31.25, 39.37, 49.6, 62.5, 78.75, 99.2, 125,  157.49, 198.4, 250,   314.98, 396.85, 500, 629.963,
    793.702, 1000, 1260, 1587, 1999, 2519, 3174, 3999, 5038, 6347, 7997, 10080, 12699, 16000, 20159.1,
};

cPEQWithRTAWidget::cPEQWithRTAWidget(const cControlData& controlData, QWidget* parent)
    : cPEQBandsView(controlData, parent)
    , cRTAWidgetBase(controlData)
{
    for (int band = 0; band < kBands; ++band)
        mMeters.push_back(std::make_unique<cRTAMeter>());
    // The meter list's owner connects its own redraw request: no other part of the system would.
    connect(this, &cPEQWithRTAWidget::RequestRTARedraw, this, &cPEQWithRTAWidget::SetRTADirty,
            Qt::QueuedConnection);
}

// The analyser's driver is deleted only by the base's destructor, after the meters: emptied under
// the messages-poll lock, which the driver's calls hold, the list leaves it nothing to index.
cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    cMessagesPollLocker lock;
    mMeters.clear();
}

void cPEQWithRTAWidget::InitWithRTA(const char* name, UBYTE, ePEQModes mode)
{
    if (!InitView(name, mode))
        return;
    CreateDriver(QString::fromLatin1(name != nullptr ? name : ""), UBYTE(kBands));
    PlaceMeters();
}

const cRTAMeter* cPEQWithRTAWidget::Meter(int band) const
{
    return band >= 0 && band < int(mMeters.size()) ? mMeters[size_t(band)].get() : nullptr;
}

void cPEQWithRTAWidget::NewMeterValue(UBYTE band, GAIN level)
{
    if (band >= mMeters.size()) {
        DebugErrTrace(TRACE_HERE, "%s: no analyser bar for band %d", qPrintable(objectName()), int(band));
        return;
    }
    if (mMeters[band]->SetValue(level))
        Q_EMIT RequestRTARedraw();
}

void cPEQWithRTAWidget::SetRTADirty()
{
    if (mRTADirty.exchange(true))
        return;
    cDrawingUtility::Update(this);
}

void cPEQWithRTAWidget::PlaceMeters()
{
    const UWORD height = Graph()->Height();
    mUnitsPerPixel = height / kLevelSteps;
    mRTAPixmap = QPixmap(std::max(1, width()), std::max(1, this->height()));
    mRTAPixmap.fill(Qt::transparent);
    for (int band = 0; band < kBands; ++band) {
        const double centre = std::floor(GetGraphPosFromFreq(FreqToUWORD(kBandFrequencies[band] + 0.5)));
        mMeters[size_t(band)]->SetHOffset(centre, height);
        mMeters[size_t(band)]->MarkDirty();
    }
    mRTADirty.store(true);
}

void cPEQWithRTAWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidget::resizeEvent(event);
    PlaceMeters();
}

void cPEQWithRTAWidget::PaintRTA(QPainter& painter)
{
    if (mRTADirty.exchange(false)) {
        QPainter layer(&mRTAPixmap);
        layer.setCompositionMode(QPainter::CompositionMode_Source);
        cDrawingUtility::SetHighQuality(layer);
        for (const std::unique_ptr<cRTAMeter>& meter : mMeters)
            meter->Paint(layer, mUnitsPerPixel, Graph()->Height());
    }
    painter.drawPixmap(QRect(0, 0, width(), height()), mRTAPixmap);
}

#include "moc_PEQWithRTAWidget.cpp"
