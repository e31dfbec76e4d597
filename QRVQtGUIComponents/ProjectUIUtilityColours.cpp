#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include "QRVCommon/Colours/ColourContrast.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <initializer_list>

namespace {

struct sStop
{
    double mPosition;
    QRgb mColour;
};

void AddStops(QLinearGradient& gradient, std::initializer_list<sStop> stops)
{
    for (const sStop& stop : stops)
        gradient.setColorAt(stop.mPosition, QColor::fromRgb(stop.mColour));
}

// Painting goes through QImage so that the helpers also serve the QML image loader's thread.
QImage TransparentImage(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// t clamped to 0..1 and scaled to a colour channel, truncated.
int Channel(double t)
{
    if (t < 0.0)
        t = 0.0;
    if (t > 1.0)
        t = 1.0;
    return static_cast<int>(t * 255.0);
}

} // namespace

void cProjectUIUtility::SetButtonGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x5A5A5A}, {0.01, 0x555555}, {0.08, 0x3C3C3C}, {0.16, 0x252525}, {0.26, 0x141414},
                        {0.38, 0x0A0A0A}, {0.54, 0x030303}, {1, 0x000000}});
}

void cProjectUIUtility::SetGreenButtonGradient(QLinearGradient& gradient)
{
    AddStops(gradient,
             {{0, 0x8BC53F}, {0.13, 0x83C23F}, {0.34, 0x6CBA40}, {0.6, 0x46AC42}, {0.9, 0x129A44}, {1, 0x009345}});
}

void cProjectUIUtility::SetRedButtonGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, qRgb(196, 62, 62)},
                        {0.13, qRgb(193, 63, 63)},
                        {0.34, qRgb(193, 74, 64)},
                        {0.6, qRgb(170, 66, 66)},
                        {0.9, qRgb(153, 18, 18)},
                        {1, qRgb(145, 0, 0)}});
}

void cProjectUIUtility::SetBlueButtonGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, qRgb(4, 150, 191)}, {1, qRgb(4, 98, 191)}});
}

void cProjectUIUtility::SetGreyButtonGradientUp(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x8D8F90}, {1, 0x86919D}});
}

void cProjectUIUtility::SetGrayButtonGradientDown(QLinearGradient& gradient)
{
    AddStops(gradient,
             {{0, 0x333333}, {0.13, 0x333333}, {0.34, 0x2D2D2D}, {0.6, 0x1E1E1E}, {0.9, 0x141414}, {1, 0x0A0A0A}});
}

void cProjectUIUtility::SetListSliderGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x5A5A5A}, {0.5, 0x000000}, {0.73, 0x030303}, {0.81, 0x0A0A0A}, {0.87, 0x141414},
                        {0.92, 0x252525}, {0.96, 0x3C3C3C}, {0.99, 0x555555}, {1, 0x5A5A5A}});
}

void cProjectUIUtility::SetListItemGradientActive(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x6FBFE1}, {1, 0x065594}});
}

void cProjectUIUtility::SetListItemGradientTouched(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0xA3B9C3}, {1, 0x95BCE3}});
}

void cProjectUIUtility::SetBackgroundGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x5A5A5A}, {1, 0x252525}});
}

void cProjectUIUtility::SetPanelSteelGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x436775}, {0.5, 0xB4D4E1}, {1, 0x4E7280}});
}

void cProjectUIUtility::SetButtonOuterBorderGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x000000}, {1, 0x95BCE3}});
}

void cProjectUIUtility::SetGreyButtonInnerBorderGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0xBCBEC0}, {1, 0x808285}});
}

void cProjectUIUtility::SetBlueButtonInnerBorderGradient(QLinearGradient& gradient)
{
    AddStops(gradient, {{0, 0x6FBFE1}, {1, 0x005694}});
}

QPixmap cProjectUIUtility::CreateDownFromUp(QPixmap up, float factor)
{
    const QSize size = up.size();
    QImage down = TransparentImage(size);
    if (down.isNull())
        return QPixmap();
    const double scale = factor;
    const int width = static_cast<int>(std::lround(size.width() * scale));
    const int height = static_cast<int>(std::lround(size.height() * scale));
    const QRect target(size.width() / 2 - width / 2, size.height() / 2 - height / 2, width, height);
    {
        QPainter painter(&down);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(target, up.toImage());
    }
    return QPixmap::fromImage(down);
}

QPixmap cProjectUIUtility::CreateDisabledFromUp(QPixmap up)
{
    const QImage upImage = up.toImage();
    QImage veil = TransparentImage(up.size());
    QImage disabled = TransparentImage(up.size());
    if (veil.isNull() || disabled.isNull())
        return QPixmap();
    {
        QPainter painter(&veil);
        painter.drawImage(0, 0, upImage);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(veil.rect(), QColor(50, 50, 50, 180));
    }
    {
        QPainter painter(&disabled);
        painter.drawImage(0, 0, upImage);
        painter.drawImage(0, 0, veil);
    }
    return QPixmap::fromImage(disabled);
}

void cProjectUIUtility::SetDownPixmapsFromUpPixmaps(cSwitchImages* images, float factor)
{
    // No set is nothing to derive; it is not dereferenced.
    if (images == nullptr)
        return;
    for (UBYTE state = 0; state < images->NumberOfStates(); ++state)
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DOWN, CreateDownFromUp(images->GetUpPixmap(state), factor));
}

void cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(cSwitchImages* images)
{
    if (images == nullptr)
        return;
    for (UBYTE state = 0; state < images->NumberOfStates(); ++state)
        images->SetPixmap(state, cSwitchImages::DISPLAY_STATE_DISABLED, CreateDisabledFromUp(images->GetUpPixmap(state)));
}

QColor cProjectUIUtility::GetSonogramColour(double level)
{
    const double x = level;
    // NaN falls through every band to red, like the loudest level.
    if (x <= 0.0)
        return QColor(0, 0, 0);
    if (x < 0.1)
        return QColor(Channel(x * 10 * 0.3), 0, Channel(x * 10 * 0.3));
    if (x < 0.2) {
        const double u = x - 0.1;
        return QColor(Channel(-10 * u * 0.3 + 0.3), 0, Channel(u * 10 * 0.7 + 0.3));
    }
    if (x < 0.4)
        return QColor(0, Channel((x - 0.2) * 5), 255);
    // The reciprocals of the band widths as double arithmetic gives them, so the ramp keeps its
    // exact truncation points.
    if (x < 0.6)
        return QColor(0, 255, Channel((x - 0.4) * -5.000000000000001 + 1));
    if (x < 0.75)
        return QColor(Channel((x - 0.6) * 6.666666666666666), 255, 0);
    if (x < 1.0)
        return QColor(255, Channel((x - 0.75) * -4 + 1), 0);
    return QColor(255, 0, 0);
}

void cProjectUIUtility::SetDropShadow(QWidget* widget)
{
    // No widget is nothing to shadow; it is not dereferenced.
    if (widget == nullptr)
        return;
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0));
    // Installing a new effect deletes the one the widget had.
    widget->setGraphicsEffect(shadow);
}

double cProjectUIUtility::GetLuminancePartial(double channel)
{
    return ColourLuminancePartial(channel);
}

double cProjectUIUtility::GetLuminance(const QColor& colour)
{
    return ColourLuminance(colour);
}

double cProjectUIUtility::GetContrastRatio(const QColor& first, const QColor& second)
{
    return ColourContrastRatio(first, second);
}
