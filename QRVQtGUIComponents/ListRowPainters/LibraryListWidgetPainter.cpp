#include "QRVQtGUIComponents/ListRowPainters/LibraryListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/LocationIcon.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <cmath>
#include <utility>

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
    painter.drawText(QRect(x, rect.top(), width, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, mKey.mName);

    if (mShowType) {
        const QFont font = painter.font();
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
