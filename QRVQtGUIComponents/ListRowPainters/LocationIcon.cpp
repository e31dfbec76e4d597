#include "QRVQtGUIComponents/ListRowPainters/internal/LocationIcon.h"

#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QPainter>

void DrawLocationIcon(QPainter& painter, int location, int x, int y, int side)
{
    static const char* const kStyles[] = {"FACTORY", "USER", "USB"};
    if (location < 0 || location > 2 || side <= 0)
        return;
    const QSize size(side, side);
    painter.drawPixmap(QPoint(x, y), cGraphicsFactory::Instance()->GetIcon(size, QString::fromLatin1(kStyles[location])));
}
