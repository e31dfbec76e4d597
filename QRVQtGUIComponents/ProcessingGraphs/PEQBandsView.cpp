#include "QRVQtGUIComponents/ProcessingGraphs/PEQBandsView.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>

cPEQBandsView::cPEQBandsView(const cControlData& controlData, QWidget* parent)
    : cParametricWidget(controlData, parent)
{
    SetFillSeparateCurves(true);
    DimMinorGridLines(true);
}

bool cPEQBandsView::InitView(const char* name, ePEQModes mode)
{
    const bool again = IsInitialised();
    Init(name, mode);
    return !again;
}

void cPEQBandsView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawScale(painter);
    PaintRTA(painter);
    if (!IsInitialised())
        return;
    cDrawingUtility::SetHighQuality(painter);
    RecalculateCurves(false);
    for (int band = 0; band < NumberOfBands(); ++band)
        PaintPEQBandCurve(painter, Band(band));
    if (NumberOfBands() >= 2)
        PaintOverview(painter, false);
}

#include "moc_PEQBandsView.cpp"
