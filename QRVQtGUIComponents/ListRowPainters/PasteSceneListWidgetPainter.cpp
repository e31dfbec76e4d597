#include "QRVQtGUIComponents/ListRowPainters/PasteSceneListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/SceneRowDrawing.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kSourceColour(46, 204, 113, 200);
const QColor kTargetColour(0, 174, 239, 200);

void FillRounded(QPainter& painter, const QRectF& rect, const QColor& colour)
{
    QPainterPath path;
    path.addRoundedRect(rect, 2, 2);
    painter.fillPath(path, colour);
}

} // namespace

cPasteSceneListWidgetPainter::cPasteSceneListWidgetPainter(UWORD sceneIndex, QObject* parent)
    : cSceneListWidgetPainter(sceneIndex, parent, sSceneListWidgetAttributes::AllScenesList())
{
}

void cPasteSceneListWidgetPainter::SetIsSource(bool isSource)
{
    mIsSource = isSource;
    Q_EMIT NeedsRepaint();
}

void cPasteSceneListWidgetPainter::SetSelected(bool selected, bool notify)
{
    if (selected == mSelected)
        return;
    mSelected = selected;
    if (notify)
        Q_EMIT SelectedChanged();
    Q_EMIT NeedsRepaint();
}

void cPasteSceneListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    cSceneListWidgetPainter::CustomPaint(painter, rect);
    if (!mIsSource && !mSelected)
        return;
    const QColor colour = mIsSource ? kSourceColour : kTargetColour;
    const QString icon = mIsSource ? QStringLiteral("COPY_INDICATOR_ICON") : QStringLiteral("PASTE_INDICATOR_ICON");
    const double s = cScreenScaling::GetScalingFactor();
    const double border = 2 * s;

    QImage frame(rect.size(), QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    {
        QPainter framePainter(&frame);
        cDrawingUtility::SetHighQuality(framePainter);
        const QRectF outer(0, 0, rect.width() - border, rect.height());
        QColor solid = colour;
        solid.setAlpha(255);
        FillRounded(framePainter, outer, solid);
        framePainter.setCompositionMode(QPainter::CompositionMode_Source);
        FillRounded(framePainter, outer.adjusted(border, border, -border, -border), colour);
    }
    painter.drawImage(rect.topLeft(), frame);

    QRect square(0, 0, rect.height(), rect.height());
    cDrawingUtility::CentreRectInRect(square, rect);
    SetMarkRect(square);
    DrawSceneRowIcon(painter, square, icon);
}

#include "moc_PasteSceneListWidgetPainter.cpp"
