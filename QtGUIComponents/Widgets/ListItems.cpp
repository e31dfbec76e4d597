#include "QtGUIComponents/Widgets/ListItems.h"

#include <QPainter>

void cAbstractListItem::CustomPaint(QPainter& painter, QRect& rect)
{
    painter.drawText(rect, Qt::AlignCenter, GetDescription());
}

bool cAbstractListItem::MousePressed(int)
{
    return false;
}

int cAbstractListItem::RowHeight(const QFont&, const QRect& usualRow)
{
    return usualRow.height();
}

#include "moc_ListItems.cpp"
