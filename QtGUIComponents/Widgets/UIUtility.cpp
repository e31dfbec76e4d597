#include "QtGUIComponents/Widgets/UIUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/GuiThread.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QTouchEvent>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const int kNearBoundsMargin = 20;
const int kLabelSpacing = 2;

struct sKeyLabel
{
    int mKey;
    const char* mText;
};
const sKeyLabel kKeyLabels[] = {
    {Qt::Key_Tab, QT_TRANSLATE_NOOP("QCoreApplication", "Tab")},
    {Qt::Key_Backspace, QT_TRANSLATE_NOOP("QCoreApplication", "Backspace")},
    {Qt::Key_Return, QT_TRANSLATE_NOOP("QCoreApplication", "Return")},
    {Qt::Key_Shift, QT_TRANSLATE_NOOP("QCoreApplication", "Shift")},
    {Qt::Key_Control, QT_TRANSLATE_NOOP("QCoreApplication", "Ctrl")},
    {Qt::Key_Alt, QT_TRANSLATE_NOOP("QCoreApplication", "Alt")},
    {Qt::Key_CapsLock, QT_TRANSLATE_NOOP("QCoreApplication", "Caps")},
};
} // namespace

QString cUIUtility::PadNumberString(QString number, int width, bool truncate)
{
    QStringList parts = number.split(QChar('.'), Qt::KeepEmptyParts);
    QStringList segments = parts.first().split(QChar('-'), Qt::KeepEmptyParts);
    segments.last() = segments.last().rightJustified(width, QChar('0'), truncate);
    parts.first() = segments.join(QChar('-'));
    return parts.join(QChar('.'));
}

cLabeledComponent* cUIUtility::Label(QWidget* widget, QString text, const sFontStyle& font)
{
    if (widget == nullptr) {
        DebugErrTrace(TRACE_HERE, "No widget to label %s", text.toLocal8Bit().constData());
        return nullptr;
    }
    // Widgets are made on the GUI thread only, and the caller needs the result at once.
    if (!IsGuiThread()) {
        DebugErrTrace(TRACE_HERE, "Cannot label %s off the GUI thread", text.toLocal8Bit().constData());
        return nullptr;
    }
    cLabeledComponent* labeled = new cLabeledComponent(widget->parentWidget());
    labeled->setGeometry(widget->geometry());
    labeled->Init(std::move(text), font, widget, kLabelSpacing, LABEL_ABOVE);
    return labeled;
}

cLabeledComponent* cUIUtility::Label(QWidget* widget, QString text, const sFontStyle& font, QSize size)
{
    if (widget == nullptr) {
        DebugErrTrace(TRACE_HERE, "No widget to label %s", text.toLocal8Bit().constData());
        return nullptr;
    }
    if (!IsGuiThread()) {
        DebugErrTrace(TRACE_HERE, "Cannot label %s off the GUI thread", text.toLocal8Bit().constData());
        return nullptr;
    }
    widget->setFixedSize(size);
    return Label(widget, std::move(text), font);
}

void cUIUtility::LayoutTwinTextDisplays(QRect rect, cTextDisplay* value, cTextDisplay* units, eAlignment alignment)
{
    if (!IsGuiThread()) {
        DebugErrTrace(TRACE_HERE, "Text displays laid out off the GUI thread; queued");
        QPointer<cTextDisplay> valueGuard(value);
        QPointer<cTextDisplay> unitsGuard(units);
        QueueToGuiThread(QCoreApplication::instance(), [=] {
            if ((value == nullptr || valueGuard) && (units == nullptr || unitsGuard))
                LayoutTwinTextDisplays(rect, value, units, alignment);
        });
        return;
    }
    auto measure = [](cTextDisplay* display, QSize& size, int& ascent) {
        if (display == nullptr) {
            size = QSize(-1, -1);
            ascent = 0;
            return;
        }
        const QSize hint = display->sizeHint();
        size = QSize(std::max(hint.width(), -1), std::max(hint.height(), -1));
        ascent = display->GetAscent();
    };
    QSize valueSize;
    QSize unitsSize;
    int valueAscent = 0;
    int unitsAscent = 0;
    measure(value, valueSize, valueAscent);
    measure(units, unitsSize, unitsAscent);

    const int top = rect.top() + (rect.height() - valueSize.height()) / 2;
    int valueTop = top;
    int unitsTop = top;
    if (valueAscent >= unitsAscent)
        unitsTop = top + (valueAscent - unitsAscent);
    else
        valueTop = top + (unitsAscent - valueAscent);

    int x = 0;
    switch (alignment) {
    case ALIGN_LEFT: x = rect.left(); break;
    case ALIGN_CENTRE: x = rect.left() + (rect.width() - valueSize.width() - unitsSize.width()) / 2; break;
    case ALIGN_RIGHT: x = rect.left() + rect.width() - valueSize.width() - unitsSize.width(); break;
    default: DebugErrTrace(TRACE_HERE, "Unhandled enum value"); break;
    }
    if (value != nullptr)
        value->setGeometry(x, valueTop, valueSize.width(), valueSize.height());
    if (units != nullptr)
        units->setGeometry(x + valueSize.width(), unitsTop, unitsSize.width(), unitsSize.height());
}

QString cUIUtility::GetKeyboardButtonLabel(uint key)
{
    for (const sKeyLabel& label : kKeyLabels) {
        if (static_cast<uint>(label.mKey) == key)
            return QCoreApplication::translate("QCoreApplication", label.mText, "Keyboard");
    }
    if (key >= 32 && key <= 126)
        return QString(QChar(static_cast<char>(key)));
    DebugErrTrace(TRACE_HERE, "%d is an unknown key Id", static_cast<int>(key));
    return QString();
}

bool cUIUtility::IsNearBounds(QRect rect, const QPoint& point, int margin)
{
    return rect.adjusted(-margin, -margin, margin, margin).contains(point);
}

bool cUIUtility::IsNearBounds(QWidget* widget, QMouseEvent* event)
{
    if (widget == nullptr || event == nullptr)
        return false;
    return IsNearBounds(widget->rect(), event->pos(), kNearBoundsMargin);
}

double cUIUtility::Distance(double x1, double y1, double x2, double y2)
{
    return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

int cUIUtility::DistanceInt(int x1, int y1, int x2, int y2)
{
    return static_cast<int>(std::floor(Distance(x1, y1, x2, y2) + 0.5));
}

sLocationDelta cUIUtility::GetFullLocationDelta(const QPoint& point, QRect rect)
{
    sLocationDelta delta;
    const int L = rect.left();
    const int T = rect.top();
    const int W = rect.width();
    const int H = rect.height();
    if (W <= 0 || H <= 0) {
        delta.Delta = INT_MAX;
        delta.X = INT_MAX;
        delta.Y = INT_MAX;
        return delta;
    }
    const int x = point.x();
    const int y = point.y();
    delta.X = std::clamp(x - L, 0, W - 1);
    delta.Y = std::clamp(y - T, 0, H - 1);
    if (rect.contains(point)) {
        delta.Delta = 0;
        return delta;
    }
    const bool left = x < L;
    const bool right = x > rect.right();
    const bool above = y < T;
    const bool below = y > rect.bottom();
    if ((left || right) && (above || below)) {
        const int cornerX = left ? L : L + W;
        const int cornerY = above ? T : T + H;
        delta.Delta = static_cast<unsigned int>(DistanceInt(x, y, cornerX, cornerY));
    } else if (left) {
        delta.Delta = L - x;
    } else if (above) {
        delta.Delta = T - y;
    } else if (right) {
        delta.Delta = x - (L + W);
    } else {
        delta.Delta = y - (T + H);
    }
    return delta;
}

sLocationDelta cUIUtility::GetLocationDelta(const QPoint& point, QRect rect)
{
    return GetFullLocationDelta(point, rect);
}

void cUIUtility::SetTransparent(QWidget* widget)
{
    if (widget == nullptr)
        return;
    QPalette palette = widget->palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(0, 0, 0, 0), Qt::SolidPattern));
    widget->setPalette(palette);
}

void cUIUtility::DeleteAllChildren(QWidget* widget)
{
    if (widget == nullptr)
        return;
    while (!widget->children().isEmpty())
        delete widget->children().first();
}

void cUIUtility::PrintObjectParentPath(QObject* object)
{
    for (QObject* current = object; current != nullptr; current = current->parent()) {
        if (current->objectName().isEmpty())
            DebugErrTrace(TRACE_HERE, "Invalid Object Path: Empty object name in path");
    }
}

QColor cUIUtility::GetPastel(QColor& colour, int amount)
{
    return QColor(std::min(colour.red() + amount, 255), std::min(colour.green() + amount, 255),
                  std::min(colour.blue() + amount, 255), 255);
}

QMouseEvent* cUIUtility::SynthesiseMouseEvent(QTouchEvent* event)
{
    if (event == nullptr)
        return nullptr;
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
    switch (event->type()) {
    case QEvent::TouchBegin: type = QEvent::MouseButtonPress; button = Qt::LeftButton; buttons = Qt::LeftButton; break;
    case QEvent::TouchUpdate: type = QEvent::MouseMove; button = Qt::NoButton; buttons = Qt::LeftButton; break;
    case QEvent::TouchEnd: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; buttons = Qt::NoButton; break;
    default:
        DebugErrTrace(TRACE_HERE, "Not a touch event");
        return nullptr;
    }
    if (event->touchPoints().isEmpty()) {
        DebugErrTrace(TRACE_HERE, "Touch event without touch points");
        return nullptr;
    }
    return new QMouseEvent(type, event->touchPoints().first().pos(), button, buttons, event->modifiers());
}
