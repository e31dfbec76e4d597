#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QPainter>

static void RegisterPictureBundles()
{
    Q_INIT_RESOURCE(Icons);
    Q_INIT_RESOURCE(Pictures);
}

namespace {
enum eLook
{
#define VANTOR_LOOK_INDEX(name) LOOK_##name,
    VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_LOOK_INDEX)
#undef VANTOR_LOOK_INDEX
    LOOK_COUNT
};

struct sStateTint
{
    const char* mWord;
    QColor mColour;
};
// Checked in this order; the first word the style contains tints the look.
const sStateTint kStateTints[] = {
    {"DISABLED", QColor(70, 70, 70)},
    {"INACTIVE", QColor(110, 110, 110)},
    {"TFTACTIVE", QColor(247, 173, 52)},
    {"ACTIVE", QColor(255, 140, 0)},
    {"SELECTED", QColor(40, 110, 200)},
    {"TOUCHED", QColor(150, 190, 240)},
};
} // namespace

QColor cProjectGraphicsFactory::FlatColour(int lookIndex, const QString& style)
{
    for (const sStateTint& tint : kStateTints) {
        if (style.contains(QLatin1String(tint.mWord)))
            return tint.mColour;
    }
    // Each look its own hue, so neighbouring looks can be told apart.
    return QColor::fromHsv((lookIndex * 360 / LOOK_COUNT) % 360, 90, 150);
}

void cProjectGraphicsFactory::RegisterResources()
{
    static const bool sRegistered = (RegisterPictureBundles(), true);
    (void)sRegistered;
}

bool cProjectGraphicsFactory::DrawableSize(QSize size, const QString& style)
{
    if (size.width() > 0 && size.height() > 0 && size.width() <= kLargestSide && size.height() <= kLargestSide)
        return true;
    DebugErrTrace(TRACE_HERE, "Cannot draw %s at %d x %d", style.toLocal8Bit().constData(), size.width(),
                  size.height());
    return false;
}

QImage cProjectGraphicsFactory::NewCanvas(QSize size, const QString& style)
{
    if (!DrawableSize(size, style))
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

namespace {
// A pressed look derives from the disabled one, which derives from the painted one: no real style
// goes deeper. Removing a marker can spell another ("*DO*DOWN*WN*" less "*DOWN*" is "*DOWN*"), and
// each pass would paint and cache one more image of the size, hundreds of them for a long style.
constexpr int kDeepestDerivation = 2;
thread_local int tDerivationDepth = 0;
} // namespace

QPixmap cProjectGraphicsFactory::CachedButton(QSize size, const QString& style)
{
    if (tDerivationDepth >= kDeepestDerivation) {
        DebugErrTrace(TRACE_HERE, "Button style derives its look too deeply: %s", style.toLocal8Bit().constData());
        return QPixmap();
    }
    ++tDerivationDepth;
    // A hold rather than Instance(): the QML image loader's thread paints through here too.
    QPixmap up;
    {
        const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
        up = front.Get()->GetButtonPixmap(size, style);
    }
    --tDerivationDepth;
    return up;
}

QPixmap cProjectGraphicsFactory::CachedIcon(QSize size, const QString& style)
{
    const cGraphicsFactory::cHold front = cGraphicsFactory::Hold();
    return front.Get()->GetIcon(size, style);
}

QPixmap cProjectGraphicsFactory::DrawFlat(int lookIndex, QSize size, const QString& style)
{
    QImage image = NewCanvas(size, style);
    if (image.isNull())
        return QPixmap();
    {
        QPainter painter(&image);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillRect(image.rect(), FlatColour(lookIndex, style));
        painter.setPen(QColor(20, 20, 20));
        painter.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(std::max(6, std::min(12, size.height() / 3)));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect().adjusted(2, 1, -2, -1), Qt::AlignCenter | Qt::TextWrapAnywhere, style);
    }
    return QPixmap::fromImage(image);
}

int cProjectGraphicsFactory::LookIndex(const char* operation)
{
    static const char* const kNames[] = {
#define VANTOR_LOOK_NAME(name) #name,
        VANTOR_GRAPHICS_FACTORY_LOOKS(VANTOR_LOOK_NAME)
#undef VANTOR_LOOK_NAME
    };
    for (int index = 0; index < LOOK_COUNT; ++index) {
        if (qstrcmp(kNames[index], operation) == 0)
            return index;
    }
    return -1;
}
