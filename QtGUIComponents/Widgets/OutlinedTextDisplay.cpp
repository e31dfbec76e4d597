#include "QtGUIComponents/Widgets/OutlinedTextDisplay.h"

#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {
const qreal kOutlineWidth = 3.0;
// The text's bottom stands this far above the document's foot, and its rectangle grows by the
// margin on every side before it is placed.
const int kBaselineLift = 6;
const int kPathMargin = 2;
const int kLeftInset = 3;
} // namespace

QPixmap cOutlinedTextDisplay::CreatePixmap()
{
    if (width() == 0 || height() == 0)
        return QPixmap();
    QPixmap pixmap(size());
    pixmap.fill(QColor(0, 0, 0, 0));
    if (mText.isEmpty())
        return pixmap;

    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    QFont font = mFontStyle.mFont != nullptr ? mFontStyle.mFont->mFont : this->font();
    QRect document = DocumentRect();
    int x1 = document.left();
    int y1 = document.top();
    int x2 = document.right();
    int y2 = document.bottom();
    if (mOrientation == Qt::Vertical) {
        painter.translate(width(), 0);
        painter.rotate(90);
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
        const int documentWidth = document.width();
        const int documentHeight = document.height();
        x1 = 0;
        y1 = 0;
        x2 = documentHeight - 1;
        y2 = documentWidth - 1;
    }

    const int descent = QFontMetrics(font).descent();
    QPainterPath path;
    path.addText(QPointF(x1, y2 - descent - kBaselineLift), font, mText);
    // The outline's bounds, grown by the stroke, are centred in the document; a left-aligned
    // text moves by its bounds' left + 3 - x1 instead.
    const QRect bounds = path.boundingRect().toRect().adjusted(-kPathMargin, -kPathMargin, kPathMargin, kPathMargin);
    QRect placed = bounds;
    cDrawingUtility::CentreRectInRect(placed, QRect(x1, y1, x2 - x1 + 1, y2 - y1 + 1));
    const int dx = (Alignment() & Qt::AlignLeft) ? bounds.x() + kLeftInset - x1 : placed.x() - x1;
    // Vertically the text is centred from where it stands: moved by the centred bounds' top - y1,
    // as it is across, a text built at the document's foot would stand below it, cut off or
    // gone in any display taller than one line.
    const int dy = placed.y() - bounds.y();
    path.translate(dx, dy);

    painter.strokePath(path, QPen(QBrush(QColor(0, 0, 0, 255)), kOutlineWidth, Qt::SolidLine, Qt::SquareCap,
                                  Qt::MiterJoin));
    painter.fillPath(path, QBrush(mFontStyle.mColour != nullptr ? *mFontStyle.mColour : QColor(Qt::white)));
    return pixmap;
}

#include "moc_OutlinedTextDisplay.cpp"
