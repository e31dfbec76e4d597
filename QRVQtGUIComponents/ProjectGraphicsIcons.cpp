#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

struct sIcon
{
    const char* mKey;
    const char* mResource;
};

// Searched in order and the first key the name contains wins, so every key stands before the
// shorter keys it contains ("TICK_LIST" before "TICK", "CROSSFADE" before "CROSS").
const sIcon kIcons[] = {
    {"POWER", ":/Icons/Power.svg"},
    {"WHITE_LOCK", ":/Icons/Padlock.svg"},
    {"WHITE_USER", ":/Icons/User_white.svg"},
    {"TYPE_SWITCH_LF_SHELF", ":/Switches/EQ_LF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_LF_BELL", ":/Switches/EQ_LF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_LF_LPASS", ":/Switches/EQ_LF_Type_Switch_State_2_Up.svg"},
    {"TYPE_SWITCH_HF_SHELF", ":/Switches/EQ_HF_Type_Switch_State_0_Up.svg"},
    {"TYPE_SWITCH_HF_BELL", ":/Switches/EQ_HF_Type_Switch_State_1_Up.svg"},
    {"TYPE_SWITCH_HF_HPASS", ":/Switches/EQ_HF_Type_Switch_State_2_Up.svg"},
    {"BELL", ":/Icons/Bell.svg"},
    {"LF_SHELF", ":/Icons/LF_shelf.svg"},
    {"LPASS", ":/Icons/LPass.svg"},
    {"HF_SHELF", ":/Icons/HF_shelf.svg"},
    {"HPASS", ":/Icons/HPass.svg"},
    {"HELP_EDIT_NEW", ":/Icons/HelpEditNew.svg"},
    {"HELP_EDIT_SAVE", ":/Icons/HelpEditSave.svg"},
    {"HELP_EDIT_RELOAD", ":/Icons/HelpEditReload.svg"},
    {"EDIT", ":/Icons/Edit.svg"},
    {"DOT_SCENE_SAFE", ":/Icons/Scene_safe.svg"},
    {"DOT_FILTER", ":/Icons/Dot_filter.svg"},
    {"DELETE_BUTTON", ":/Icons/Delete_button.svg"},
    {"YELLOW_LOCK_BUTTON", ":/Icons/Padlock_button_yellow.svg"},
    {"LOCK_BUTTON", ":/Icons/Padlock_button.svg"},
    {"FILTER_BUTTON", ":/Icons/Filter_button.svg"},
    {"EMBEDDED_RECALL_BUTTON", ":/Icons/Embedded_recall_button.svg"},
    {"RECALL_BUTTON", ":/Icons/Recall_button.svg"},
    {"PASTE_BUTTON", ":/Icons/Banana.svg"},
    {"LOCK_LIST", ":/Icons/Padlock_list.svg"},
    {"TICK_LIST", ":/Icons/Tick_list.svg"},
    {"FILTER_LIST", ":/Icons/Filter_list.svg"},
    {"EMBEDDED_RECALL_LIST", ":/Icons/Embedded_recall_list.svg"},
    {"DELETE_LIST", ":/Icons/Delete_list.svg"},
    {"SWAP", ":/Icons/Swap_list.svg"},
    {"DELETE", ":/Icons/Delete.svg"},
    {"LOCK", ":/Icons/Padlock.svg"},
    {"FILTER", ":/Icons/Filter.svg"},
    {"CROSSFADE", ":/Icons/Stopwatch.svg"},
    {"EMBEDDED_RECALL", ":/Icons/Embedded_recall.svg"},
    {"STORE", ":/Icons/Store_button.svg"},
    {"LAST_RECALLED", ":/Icons/Small_play_list.svg"},
    {"RECALL", ":/Icons/Recall.svg"},
    {"SCENE", ":/Icons/Scene.svg"},
    {"TICK", ":/Icons/Green_tick.svg"},
    {"CROSS", ":/Icons/Red_cross.svg"},
    {"USER", ":/Icons/User.svg"},
    {"INFORMATION", ":/Icons/Information.svg"},
    {"WARNING", ":/Icons/Warning.svg"},
    {"ERROR", ":/Icons/Error.svg"},
    {"UPDATING", ":/Icons/Blue_arrow.svg"},
    {"IP_CONNECTING", ":/Icons/IP_Connecting.svg"},
    {"IP_CONNECTED", ":/Icons/IP_Connected.svg"},
    {"IP_NOT_CONNECTED", ":/Icons/IP_Not_Connected.svg"},
    {"QUESTION", ":/Icons/Question.svg"},
    {"LANGUAGES", ":/Icons/Languages.svg"},
    {"FACTORY", ":/Icons/Factory.svg"},
    {"USB", ":/Icons/USB.svg"},
    {"SOCKET_IN", ":/Icons/Socket_in.svg"},
    {"SOCKET_OUT", ":/Icons/Socket_out.svg"},
    {"OPTIONS_INDICATOR_ICON", ":/Icons/Options_Indicator.svg"},
    {"COPY_INDICATOR_ICON", ":/Icons/Copy_Indicator.svg"},
    {"PASTE_INDICATOR_ICON", ":/Icons/Paste_Indicator.svg"},
    {"RESET_INDICATOR_ICON", ":/Icons/Reset_Indicator.svg"},
    {"LISTEN_INDICATOR_ICON", ":/Icons/Listen_Indicator.svg"},
    {"DROP_HERE", ":/Icons/Drag_drop.svg"},
    {"BACKSPACE", ":/Icons/Backspace.svg"},
    {"PLUS", ":/Icons/Plus.svg"},
    {"MINUS", ":/Icons/Minus.svg"},
    {"RETURN", ":/Icons/KeyB_Return.svg"},
    {"ORVEX_LOGO", ":/Logos/OrvexLogo.svg"},
};

} // namespace

QString cProjectGraphicsFactory::IconResource(const QString& name)
{
    for (const sIcon& icon : kIcons) {
        if (name.indexOf(QLatin1String(icon.mKey)) != -1)
            return QString::fromLatin1(icon.mResource);
    }
    return QString();
}

QRectF cProjectGraphicsFactory::IconRect(const QSizeF& pictureSize, const QSize& size)
{
    QRectF rect(QPointF(0, 0), pictureSize.scaled(QSizeF(size), Qt::KeepAspectRatio));
    cDrawingUtility::CentreRectInRect(rect, QRectF(QPointF(0, 0), QSizeF(size)));
    return rect;
}

QPixmap cProjectGraphicsFactory::GetIcon(QSize size, QString style)
{
    if (size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    if (size.width() > kLargestSide || size.height() > kLargestSide) {
        DebugErrTrace(TRACE_HERE, "Cannot draw the icon %s at %d x %d", style.toLocal8Bit().constData(), size.width(),
                      size.height());
        return QPixmap();
    }
    RegisterResources();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const QString resource = IconResource(style);
    if (resource.isEmpty())
        return QPixmap::fromImage(image);

    QSvgRenderer renderer(resource);
    const QSize pictureSize = renderer.defaultSize();
    if (!renderer.isValid() || pictureSize.isEmpty())
        return QPixmap::fromImage(image);
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        renderer.render(&painter, IconRect(QSizeF(pictureSize), size));
    }
    return QPixmap::fromImage(image);
}
