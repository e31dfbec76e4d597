#include "bench/QtGUIComponents/GallerySheet.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
const QColor kSheetBackground(40, 44, 48);
} // namespace

bool WriteGallerySheet(const QDir& folder, const char* name, const QStringList& entries, QSize cell,
                       const QList<tGalleryColumn>& columns)
{
    const int labelWidth = 260;
    const int rowHeight = cell.height() + 8;
    QImage sheet(labelWidth + columns.size() * (cell.width() + 12), entries.size() * rowHeight + 8,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kSheetBackground);
    QPainter painter(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    painter.setFont(font);
    for (int row = 0; row < entries.size(); ++row) {
        const int y = 4 + row * rowHeight;
        painter.setPen(QColor(220, 220, 220));
        painter.drawText(QRect(6, y, labelWidth - 12, cell.height()), Qt::AlignVCenter | Qt::AlignLeft, entries[row]);
        for (int column = 0; column < columns.size(); ++column)
            painter.drawPixmap(labelWidth + column * (cell.width() + 12), y, columns[column](entries[row]));
    }
    painter.end();
    return sheet.save(folder.filePath(QString::fromLatin1(name) + ".png"));
}
