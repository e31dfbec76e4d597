#include "QtGUIComponents/Widgets/QMLFactoryImageProvider.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

namespace {
enum eMatch { BEGINS, CONTAINS };

struct sRule
{
    eMatch mMatch;
    const char* mText;
    const char* mAlsoContains; // a second text of a CONTAINS rule, or null
    QPixmap (cGraphicsFactory::*mLook)(QSize, QString);
};

// First match wins: longer prefixes stand before the prefixes they begin with, and the meter
// gradients (found anywhere in the id) before every meter rule.
const sRule kRules[] = {
    {BEGINS, "ICON", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "CELL_STEREO", nullptr, &cGraphicsFactory::GetCell},
    {BEGINS, "CELL", nullptr, &cGraphicsFactory::GetCell},
    {BEGINS, "SLIDER", nullptr, &cGraphicsFactory::GetListboxSlider},
    {CONTAINS, "GR_METER", "TINY_METER", &cGraphicsFactory::GetMeterGradient},
    {BEGINS, "METER_STYLE_", nullptr, &cGraphicsFactory::GetScaledMeter},
    {BEGINS, "METER_STEREO_STYLE_", nullptr, &cGraphicsFactory::GetScaledStereoMeter},
    {BEGINS, "METER_SCALE", nullptr, &cGraphicsFactory::GetSeparateMeterScale},
    {BEGINS, "BUTTON", nullptr, &cGraphicsFactory::GetButtonPixmap},
    {BEGINS, "TAB", nullptr, &cGraphicsFactory::GetTabBackground},
    {BEGINS, "ROTARY_DIAL", nullptr, &cGraphicsFactory::GetRotaryDial},
    {BEGINS, "ROTARY", nullptr, &cGraphicsFactory::GetRotary},
    {BEGINS, "VALUE", nullptr, &cGraphicsFactory::GetValueWidgetBase},
    {BEGINS, "PANEL", nullptr, &cGraphicsFactory::GetPanel},
    {BEGINS, "PAN", nullptr, &cGraphicsFactory::GetPanWidgetBase},
    {BEGINS, "LIST_SELECTION_HANDLE", nullptr, &cGraphicsFactory::GetListSelectionWidgetHandle},
    {BEGINS, "LIST_SELECTION", nullptr, &cGraphicsFactory::GetListSelectionWidgetBase},
    {BEGINS, "LIST_ITEM", nullptr, &cGraphicsFactory::GetListboxItemBackground},
    {BEGINS, "LIST_BOX_BACKGROUND", nullptr, &cGraphicsFactory::GetListboxBackground},
    {BEGINS, "FX_BUTTON_LOGO_OFF", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "COPY_INDICATOR_ICON", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "PASTE_INDICATOR_ICON", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "RESET_INDICATOR_ICON", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "WHITE_LOCK", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "LISTEN_INDICATOR_ICON", nullptr, &cGraphicsFactory::GetIcon},
    {BEGINS, "FADER_STYLE_", nullptr, nullptr}, // knob or background, see below
    {BEGINS, "EDITOR_ARROW", nullptr, &cGraphicsFactory::GetCustomWidget},
    {BEGINS, "GLOW_EFFECT", nullptr, &cGraphicsFactory::GetCustomWidget},
    {BEGINS, "LED", nullptr, &cGraphicsFactory::GetCustomWidget},
    {BEGINS, "RADIO_BUTTON", nullptr, &cGraphicsFactory::GetCustomWidget},
    {BEGINS, "PROGRESS_BAR", nullptr, &cGraphicsFactory::GetCustomWidget},
};

bool Matches(const sRule& rule, const QString& style)
{
    if (rule.mMatch == BEGINS)
        return style.startsWith(QLatin1String(rule.mText), Qt::CaseSensitive);
    return style.contains(QLatin1String(rule.mText), Qt::CaseSensitive)
        || (rule.mAlsoContains != nullptr && style.contains(QLatin1String(rule.mAlsoContains), Qt::CaseSensitive));
}

const QLatin1String kBareImagePrefix("BI_");
const QLatin1String kButtonPrefix("BUTTON_");
const QSize kSliderSize(40, 20);
// No look is larger than a few screens; a larger request from a QML source is refused before
// anything is allocated.
const int kLargestSide = 8192;
} // namespace

cQMLFactoryImageProvider::cQMLFactoryImageProvider()
    : QQuickImageProvider(QQmlImageProviderBase::Pixmap, QQmlImageProviderBase::ForceAsynchronousImageLoading)
{
}

QPixmap cQMLFactoryImageProvider::requestPixmap(const QString& id, QSize* size, const QSize& requestedSize)
{
    QString style = id;
    if (id.startsWith(kBareImagePrefix)) {
        style = id.mid(kBareImagePrefix.size());
    } else if (requestedSize.width() <= 0 || requestedSize.height() <= 0) {
        return QPixmap();
    }
    if (requestedSize.width() > kLargestSide || requestedSize.height() > kLargestSide) {
        DebugErrTrace(TRACE_HERE, "Requested size %d x %d of %s is too large", requestedSize.width(),
                      requestedSize.height(), style.toLocal8Bit().constData());
        return QPixmap();
    }

    // Qt calls this on its image-loading thread: the hold keeps the cache from being freed under it.
    const cGraphicsFactory::cHold hold = cGraphicsFactory::Hold();
    cGraphicsFactory* factory = hold.Get();
    for (const sRule& rule : kRules) {
        if (!Matches(rule, style))
            continue;
        QPixmap pixmap;
        if (rule.mLook == &cGraphicsFactory::GetListboxSlider) {
            pixmap = factory->GetListboxSlider(kSliderSize, style);
        } else if (rule.mLook == &cGraphicsFactory::GetButtonPixmap) {
            pixmap = factory->GetButtonPixmap(requestedSize, style.mid(kButtonPrefix.size()));
        } else if (rule.mLook == nullptr) {
            if (style.contains(QLatin1String("KNOB")))
                pixmap = factory->GetFaderKnob(requestedSize, style);
            else if (style.contains(QLatin1String("BACKGROUND")))
                pixmap = factory->GetFaderBackground(requestedSize, style);
        } else {
            pixmap = (factory->*rule.mLook)(requestedSize, style);
        }
        if (size != nullptr)
            *size = pixmap.isNull() ? QSize(0, 0) : pixmap.size();
        return pixmap;
    }

    DebugErrTrace(TRACE_HERE, "Unhandled style in cQMLFactoryImageProvider: %s", style.toLocal8Bit().constData());
    if (size != nullptr)
        *size = requestedSize;
    if (requestedSize.width() <= 0 || requestedSize.height() <= 0)
        return QPixmap();
    QPixmap placeholder(requestedSize);
    placeholder.fill(QColor(255, 0, 255));
    return placeholder;
}
