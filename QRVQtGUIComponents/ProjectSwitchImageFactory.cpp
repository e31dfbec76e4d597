#include "QRVQtGUIComponents/ProjectSwitchImageFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {
const char* const kThreeStateStyles[] = {"LF_EQ_TYPE_SWITCH", "HF_EQ_TYPE_SWITCH", "LF_EQ_TYPE_SMALL_SWITCH",
                                         "HF_EQ_TYPE_SMALL_SWITCH"};
const char* const kOneStateStyles[] = {"TRANSPORT_SKIP_FORWARD_BUTTON", "TRANSPORT_SKIP_BACKWARD_BUTTON"};
// Two-state families, by the start of their style.
const char* const kTwoStatePrefixes[] = {"MOMENTARY", "LATCHING", "ROUND_ICON", "RECTANGULAR", "OVAL",
                                         "PULL_OUT_MENU", "TRANSPORT", "BUTTON", "DEFAULT", "TAB", "KEYBOARD",
                                         "SOFT_KEY", "SCENE", "TOGGLE"};
const int kLargestSwitchSide = 4096;
const double kDownShrink = 0.98;
} // namespace

UBYTE cProjectSwitchImageFactory::GetDefaultNumberOfSwitchStates(QString style) const
{
    for (const char* known : kThreeStateStyles) {
        if (style == QLatin1String(known))
            return 3;
    }
    for (const char* known : kOneStateStyles) {
        if (style == QLatin1String(known))
            return 1;
    }
    for (const char* prefix : kTwoStatePrefixes) {
        if (style.startsWith(QLatin1String(prefix)))
            return 2;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled Style: %s", style.toLocal8Bit().constData());
    return 1;
}

QPixmap cProjectSwitchImageFactory::DrawUp(QSize size, const QString& style, int state, int states)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    cDrawingUtility::SetHighQuality(painter);
    QColor fill;
    if (state == 0)
        fill = QColor(52, 56, 60);
    else if (states <= 2)
        fill = style.contains(QLatin1String("RED")) ? QColor(210, 40, 40) : QColor(60, 190, 80);
    else
        fill = QColor::fromHsv((120 + state * 360 / states) % 360, 170, 210);
    const QRectF body(1, 1, size.width() - 2, size.height() - 2);
    const double radius = std::min(body.width(), body.height()) / 5;
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, fill.lighter(130));
    shade.setColorAt(1, fill.darker(130));
    painter.setPen(QPen(QColor(15, 15, 15), 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, radius, radius);
    painter.end();
    return QPixmap::fromImage(image);
}

cSwitchImages* cProjectSwitchImageFactory::GetSwitchImages(QSize size, QString style)
{
    const UBYTE states = GetDefaultNumberOfSwitchStates(style);
    cSwitchImages* images = new cSwitchImages(states);
    if (size.width() <= 0 || size.height() <= 0 || size.width() > kLargestSwitchSide || size.height() > kLargestSwitchSide) {
        DebugErrTrace(TRACE_HERE, "Cannot paint switch %s at %d x %d", style.toLocal8Bit().constData(), size.width(),
                      size.height());
        return images;
    }
    for (int state = 0; state < states; ++state) {
        const QPixmap up = DrawUp(size, style, state, states);
        QPixmap down(size);
        down.fill(Qt::transparent);
        {
            QPainter painter(&down);
            cDrawingUtility::SetHighQuality(painter);
            const QSizeF shrunk(size.width() * kDownShrink, size.height() * kDownShrink);
            QRectF target(QPointF(0, 0), shrunk);
            cDrawingUtility::CentreRectInRect(target, QRectF(QPointF(0, 0), QSizeF(size)));
            painter.drawPixmap(target, up, QRectF(up.rect()));
        }
        QPixmap disabled(size);
        disabled.fill(Qt::transparent);
        {
            QPainter painter(&disabled);
            painter.drawPixmap(0, 0, up);
            painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            painter.fillRect(disabled.rect(), QColor(60, 60, 60, 170));
        }
        images->SetPixmap(static_cast<UBYTE>(state), cSwitchImages::DISPLAY_STATE_UP, up);
        images->SetPixmap(static_cast<UBYTE>(state), cSwitchImages::DISPLAY_STATE_DOWN, down);
        images->SetPixmap(static_cast<UBYTE>(state), cSwitchImages::DISPLAY_STATE_DISABLED, disabled);
    }
    return images;
}
