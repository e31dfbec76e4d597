#pragma once

#include "KVNet/Core/KVTypes.h"

#include <QRectF>

#include <atomic>

class QPainter;

// One thin bar of an analyser band behind an EQ graph: 40 dB over the graph's height from -38 dB,
// ending 16 pixels above the graph's bottom. Its value is set on the syscall thread and drawn on
// the GUI thread, so value and dirty mark are atomic; the rectangle belongs to the GUI thread.
class cRTAMeter
{
public:
    static constexpr SWORD kBottomValue = -9728; // -38 dB
    static constexpr int kBottomMargin = 16;
    static constexpr double kWidth = 4.0;

    // Places the bar on its band's centre.
    void SetHOffset(double centreX, UWORD graphHeight);
    // Only when dirty; with source composition the erase clears what the bar drew before.
    void Paint(QPainter& painter, float unitsPerPixel, UWORD graphHeight);

    // False when the value is the one already shown.
    bool SetValue(SWORD value);
    SWORD Value() const { return mValue.load(); }
    bool IsDirty() const { return mDirty.load(); }
    void MarkDirty() { mDirty.store(true); }
    const QRectF& Rect() const { return mRect; }

private:
    QRectF mRect{0.0, 0.0, kWidth, 0.0};
    std::atomic<SWORD> mValue{kBottomValue};
    std::atomic<bool> mDirty{true};
};
