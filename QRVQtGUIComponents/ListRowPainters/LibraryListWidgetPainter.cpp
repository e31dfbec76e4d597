#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/LocationIcon.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

constexpr int kSmallestNameSize = 6;

// A name is never cut: one too wide for its row is written smaller until it fits, a pixel or a
// point at a time, whichever the list's font is set in.
QFont FontToFit(QFont font, const QString& text, int width)
{
    const bool pixels = font.pointSize() <= 0;
    int size = pixels ? font.pixelSize() : font.pointSize();
    while (size > kSmallestNameSize && QFontMetrics(font).horizontalAdvance(text) > width) {
        --size;
        if (pixels)
            font.setPixelSize(size);
        else
            font.setPointSize(size);
    }
    return font;
}

} // namespace

cLibraryListWidgetPainter::cLibraryListWidgetPainter(sLibraryKey key, bool showType)
    : mKey(std::move(key))
    , mShowType(showType)
{
}

void cLibraryListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int x = static_cast<int>(rect.left() + 30 * s);
    const double typeWidth = mShowType ? 76 * s : 0;
    const int width = static_cast<int>(rect.width() - 10 * s - 30 * s - typeWidth);
    const QFont font = painter.font();
    painter.setFont(FontToFit(font, mKey.mName, width));
    painter.drawText(QRect(x, rect.top(), width, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, mKey.mName);
    painter.setFont(font);

    if (mShowType) {
        QFont italic = font;
        italic.setItalic(true);
        painter.setFont(italic);
        const int typeX = static_cast<int>(rect.right() - 76 * s);
        painter.drawText(QRect(typeX, rect.top(), static_cast<int>(72 * s), rect.height()),
                         Qt::AlignRight | Qt::AlignVCenter, mKey.GetTypeAlias(true));
        painter.setFont(font);
    }

    const int inset = static_cast<int>(std::lround(7 * s));
    DrawLocationIcon(painter, mKey.mLocation, rect.left() + inset, rect.top() + inset, static_cast<int>(20 * s));
}

bool cLibraryListWidgetPainter::CaseInsensitiveLibraryCompare(const cLibraryListWidgetPainter* first,
                                                              const cLibraryListWidgetPainter* second)
{
    return sLibraryKey::CaseInsensitiveLibraryCompare(first->mKey, second->mKey);
}

#include "moc_LibraryListWidgetPainter.cpp"
