#include "QtGUIComponents/Widgets/SwitchImages.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"

#include <QPainter>
#include <QWidget>

std::atomic<int> cSwitchImages::sLiveCount{0};

cSwitchImages::cSwitchImages(UBYTE numberOfStates)
    : mNumberOfStates(numberOfStates)
    , mPixmaps(static_cast<size_t>(numberOfStates) * kDisplayStates)
{
    ++sLiveCount;
}

cSwitchImages::~cSwitchImages()
{
    --sLiveCount;
}

bool cSwitchImages::HasSlot(UBYTE state, int displayState, const char* operation) const
{
    if (state < mNumberOfStates && displayState >= 0 && displayState < kDisplayStates)
        return true;
    DebugErrTrace(TRACE_HERE, "cSwitchImages::%s: state %d, display state %d, but only %d states", operation, state,
                  displayState, mNumberOfStates);
    return false;
}

void cSwitchImages::SetPixmap(UBYTE state, eDisplayState displayState, QPixmap pixmap)
{
    if (!HasSlot(state, displayState, "SetPixmap"))
        return;
    QPixmap& slot = mPixmaps[static_cast<size_t>(state) * kDisplayStates + displayState];
    if (!slot.isNull())
        DebugErrTrace(TRACE_HERE,
                      "cSwitchImages::SetPixmap() where a Pixmap already exists! Are you sure you meant to do this?");
    slot = std::move(pixmap);
}

void cSwitchImages::SetPixmapFromFile(UBYTE state, eDisplayState displayState, const char* path)
{
    if (path == nullptr) {
        DebugErrTrace(TRACE_HERE, "cSwitchImages::SetPixmapFromFile() without a path");
        return;
    }
    SetPixmap(state, displayState, QPixmap(QString::fromLocal8Bit(path)));
}

QPixmap cSwitchImages::Get(UBYTE state, eDisplayState displayState, const char* operation) const
{
    if (!HasSlot(state, displayState, operation))
        return QPixmap();
    return mPixmaps[static_cast<size_t>(state) * kDisplayStates + displayState];
}

QPixmap cSwitchImages::GetUpPixmap(UBYTE state) const
{
    return Get(state, DISPLAY_STATE_UP, "GetUpPixmap");
}

QPixmap cSwitchImages::GetDownPixmap(UBYTE state) const
{
    return Get(state, DISPLAY_STATE_DOWN, "GetDownPixmap");
}

QPixmap cSwitchImages::GetDisabledPixmap(UBYTE state) const
{
    return Get(state, DISPLAY_STATE_DISABLED, "GetDisabledPixmap");
}

void cSwitchImages::Paint(QWidget* widget, UBYTE state, eDisplayState displayState, int top, int right, int bottom,
                          int left) const
{
    if (static_cast<int>(displayState) > 2 || static_cast<int>(displayState) < 0 || widget == nullptr
        || state >= mNumberOfStates) {
        DebugErrTrace(TRACE_HERE, "cSwitchImages::Paint: mNumberOfStates: %d,  StateIndex: %d,  DisplayState: %d,  %s",
                      mNumberOfStates, state, static_cast<int>(displayState),
                      widget != nullptr ? widget->objectName().toLocal8Bit().constData() : "NULL");
        return;
    }
    QPainter painter(widget);
    cDrawingUtility::SetHighQuality(painter);
    const QPixmap& pixmap = mPixmaps[static_cast<size_t>(state) * kDisplayStates + displayState];
    if (pixmap.isNull())
        return;
    painter.drawPixmap(QRect(left, top, widget->width() - right - left, widget->height() - top - bottom), pixmap);
}
