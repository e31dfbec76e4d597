#include "QRVQtGUIComponents/ListRowPainters/ShowListWidgetPainter.h"

#include "QRVQtGUIComponents/ListRowPainters/internal/LocationIcon.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QPainter>

#include <cmath>
#include <utility>

cShowListWidgetPainter::cShowListWidgetPainter(sShowKey key)
    : mKey(std::move(key))
{
}

void cShowListWidgetPainter::CustomPaint(QPainter& painter, QRect& rect)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int x = static_cast<int>(rect.left() + 30 * s);
    const int width = static_cast<int>(rect.width() - 40 * s);
    painter.drawText(QRect(x, rect.top(), width, rect.height()), Qt::AlignLeft | Qt::AlignVCenter, mKey.mName);

    const int inset = static_cast<int>(std::lround(7 * s));
    DrawLocationIcon(painter, mKey.mLocation, rect.left() + inset, rect.top() + inset,
                     static_cast<int>(std::lround(20 * s)));
}

bool cShowListWidgetPainter::CaseInsensitiveShowCompare(const cShowListWidgetPainter* first,
                                                        const cShowListWidgetPainter* second)
{
    return sShowKey::CaseInsensitiveShowCompare(first->mKey, second->mKey);
}

#include "moc_ShowListWidgetPainter.cpp"
