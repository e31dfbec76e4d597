#include "bench/QtGUIComponents/GraphicsGallery.h"

#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <functional>

namespace {

const QColor kSheetBackground(40, 44, 48);

int IconLookIndex()
{
    int index = 0;
    int found = -1;
#define VANTOR_FIND_ICON_LOOK(name)                      \
    if (QLatin1String(#name) == QLatin1String("GetIcon")) \
        found = index;                                   \
    ++index;
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_FIND_ICON_LOOK)
#undef VANTOR_FIND_ICON_LOOK
    return found;
}

// One row per entry: its name, then the pictures the painters give for it.
bool WriteSheet(const QDir& folder, const char* name, const QStringList& entries, QSize cell,
                const QList<std::function<QPixmap(const QString&)>>& columns)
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

} // namespace

bool WriteGraphicsGallery(const QString& folderPath)
{
    const QDir folder(folderPath);
    cProjectGraphicsFactory factory;
    const QSize iconSize(44, 44);
    const QStringList icons = {"POWER", "WHITE_LOCK", "WHITE_USER", "TYPE_SWITCH_LF_SHELF", "TYPE_SWITCH_LF_BELL",
        "TYPE_SWITCH_LF_LPASS", "TYPE_SWITCH_HF_SHELF", "TYPE_SWITCH_HF_BELL", "TYPE_SWITCH_HF_HPASS", "BELL",
        "LF_SHELF", "LPASS", "HF_SHELF", "HPASS", "HELP_EDIT_NEW", "HELP_EDIT_SAVE", "HELP_EDIT_RELOAD", "EDIT",
        "DOT_SCENE_SAFE", "DOT_FILTER", "DELETE_BUTTON", "YELLOW_LOCK_BUTTON", "LOCK_BUTTON", "FILTER_BUTTON",
        "EMBEDDED_RECALL_BUTTON", "RECALL_BUTTON", "PASTE_BUTTON", "LOCK_LIST", "TICK_LIST", "FILTER_LIST",
        "EMBEDDED_RECALL_LIST", "DELETE_LIST", "SWAP", "DELETE", "LOCK", "FILTER", "CROSSFADE", "EMBEDDED_RECALL",
        "STORE", "LAST_RECALLED", "RECALL", "SCENE", "TICK", "CROSS", "USER", "INFORMATION", "WARNING", "ERROR",
        "UPDATING", "IP_CONNECTING", "IP_CONNECTED", "IP_NOT_CONNECTED", "QUESTION", "LANGUAGES", "FACTORY", "USB",
        "SOCKET_IN", "SOCKET_OUT", "OPTIONS_INDICATOR_ICON", "COPY_INDICATOR_ICON", "PASTE_INDICATOR_ICON",
        "RESET_INDICATOR_ICON", "LISTEN_INDICATOR_ICON", "DROP_HERE", "BACKSPACE", "PLUS", "MINUS", "RETURN",
        "ORVEX_LOGO"};
    // Split in two sheets so each stays readable.
    const QStringList firstHalf = icons.mid(0, icons.size() / 2);
    const QStringList secondHalf = icons.mid(icons.size() / 2);
    const QList<std::function<QPixmap(const QString&)>> iconColumns = {
        [&](const QString& key) { return factory.GetIcon(iconSize, "ICON_" + key); },
        [&](const QString& key) { return cProjectGraphicsFactory::DrawFlat(IconLookIndex(), iconSize, key); },
        [&](const QString& key) {
            return cProjectUIUtility::CreateDownFromUp(factory.GetIcon(iconSize, "ICON_" + key), 0.95f);
        },
        [&](const QString& key) {
            return cProjectUIUtility::CreateDisabledFromUp(factory.GetIcon(iconSize, "ICON_" + key));
        },
    };
    return WriteSheet(folder, "icons-1", firstHalf, iconSize, iconColumns)
        && WriteSheet(folder, "icons-2", secondHalf, iconSize, iconColumns);
}
