#include "QRVQtGUIComponents/ListRowPainters/internal/CachedRowText.h"

#include <QPainter>
#include <QRect>

void cCachedRowText::Draw(QPainter& painter, const QRect& rect, const QString& text)
{
    if (!mLaidOut || text != mText || painter.font() != mFont) {
        mText = text;
        mFont = painter.font();
        mLayout.setText(text);
        mLayout.setTextFormat(Qt::PlainText);
        mLayout.prepare(QTransform(), mFont);
        mLaidOut = true;
    }
    const int height = int(mLayout.size().height());
    painter.drawStaticText(QPoint(rect.left(), rect.top() + (rect.height() - height) / 2), mLayout);
}
