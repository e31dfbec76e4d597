#include "QRVCommon/TouchScreen/FXUnits/MultiBCompCrossOverWidget.h"

#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphCurves.h"
#include "QRVCommon/TouchScreen/DynamicsGraphCommon/GraphGridLines.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompBand.h"
#include "QRVCommon/TouchScreen/FXUnits/MultiBCompWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>

namespace {

const QColor kCrossOverGreyFill(140, 140, 140, 120);
const QColor kCrossOverGreyLine(140, 140, 140);

} // namespace

cMultiBCompCrossOverWidget::cMultiBCompCrossOverWidget(cMultiBCompWidget* owner, const sGraphStyleData* style,
                                                       const sGainFreqGraphLineData* lines)
    : cMultiBCompView(owner)
    , mOwner(owner)
    , mStyle(*style)
    , mLines(*lines)
{
}

cMultiBCompCrossOverWidget::~cMultiBCompCrossOverWidget() = default;

void cMultiBCompCrossOverWidget::CreateScale()
{
    mScaleDirty = false;
    mScale = QPixmap(size());
    mScale.fill(mStyle.mBackgroundColour);
    QPainter painter(&mScale);
    const int n = mOwner->GetPointCount();
    const double bottom = height() - 1;
    const auto column = [this, n](UWORD frequency) { return mOwner->GetGraphPosFromFreq(frequency, n); };
    const auto row = [this](int gain) { return mOwner->GetCrossOverGraphPosFromGain(gain); };
    // The ordinary lines in the first colour, then the emphasised ones (decades, 0 dB) over them in
    // the second, as every graph of the system draws its grid.
    sGraphGridLines{mLines.mFrequencyLines, mLines.mNumFrequencyLines, mLines.mGainLines, mLines.mNumGainLines}.Paint(
        painter, QPen(mStyle.mGridColour, 0), column, row, 0.0, n - 1, bottom);
    sGraphGridLines{mLines.mMajorFrequencyLines, mLines.mNumMajorFrequencyLines, mLines.mMajorGainLines,
                    mLines.mNumMajorGainLines}
        .Paint(painter, QPen(mStyle.mMajorGridColour, 0), column, row, 0.0, n - 1, bottom);
}

void cMultiBCompCrossOverWidget::PaintBandCurve(cMultiBCompBand* band, QPainter& painter)
{
    const int n = band->GetPointCount();
    if (n == 0)
        return;
    const double* y = band->GetCrossOverY();
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.moveTo(0.0, y[0]);
    for (int i = 1; i < n; ++i)
        path.lineTo(i, y[i]);
    path.lineTo(n - 1, height() + 1);
    path.lineTo(0.0, height() + 1);
    path.closeSubpath();
    const bool grey = mBypass || !band->IsIn();
    FillAndOutlinePath(painter, path, grey ? kCrossOverGreyFill : band->GetFillColour(),
                       grey ? kCrossOverGreyLine : band->GetLineColour());
}

void cMultiBCompCrossOverWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    if (mScaleDirty)
        CreateScale();
    painter.drawPixmap(0, 0, mScale);
    mOwner->UpdatePEQBBands();
    mOwner->UpdateMBCBandsForCrossOver();
    for (int i = 0; i < mOwner->GetBandCount(); ++i)
        PaintBandCurve(mOwner->GetBand(i), painter);
}

#include "moc_MultiBCompCrossOverWidget.cpp"
