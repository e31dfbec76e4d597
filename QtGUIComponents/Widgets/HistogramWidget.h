#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/BasicMeterWidget.h"
#include "QtGUIComponents/Widgets/CircularBuffer.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>

#include <atomic>
#include <memory>

// The curve painter of a histogram: the recent values as y coordinates (0 at the top), newest
// at the right edge, one every width / capacity pixels; the area between the top edge and the
// curve shows the lit pixmap. GUI thread only.
class cInnerHistogramWidget : public cBasicMeterWidget
{
    Q_OBJECT

public:
    explicit cInnerHistogramWidget(QWidget* parent = nullptr);

    // A new empty cache of that capacity; a capacity of 0 is refused.
    bool SetCacheSize(UWORD capacity);
    void SetXAdjuster();
    void Update();
    void Append(double y) { mCache->push_back(y); }
    void ClearCache() { mCache->clear(); }
    const circular_buffer<double>& Cache() const { return *mCache; }
    double XStep() const { return mXStep; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<circular_buffer<double>> mCache;
    double mXStep = 0.25;
};

// The recent history of a level as a curve scrolling from right to left; gain reduction hangs
// down from the top. Values reach the cache on the GUI thread only: a value given on another
// thread is queued there.
class cHistogramWidget : public cMeterWidgetBase
{
    Q_OBJECT

public:
    explicit cHistogramWidget(QWidget* parent = nullptr);
    ~cHistogramWidget() override;

    // A history length of 0 is refused and leaves the histogram as it was.
    void Init(SWORD minimum, SWORD maximum, UWORD historyLength);
    void SetScale();
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool state) override;
    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool ignore) override;
    // Replaces the curve by this history, oldest first; asks for no repaint.
    void SetHistory(const circular_buffer<SWORD>* history);

    cInnerHistogramWidget* InnerHistogram() const { return mInnerHistogram; }
    const QPixmap& Background() const { return mBackground; }

Q_SIGNALS:
    void RequestPixmapUpdate();

public Q_SLOTS:
    void CacheUpdated(GAIN NewMeterValue);
    void EnabledChanged(bool Enabled);
    void UpdatePixmaps();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double CurveY(SWORD level) const;

    cInnerHistogramWidget* mInnerHistogram;
    double mPixelsPerUnit = 0.0;
    QPixmap mBackground;
    std::atomic<bool> mDisplayStateToggle{true};
    SWORD mMaximum = 0;
    SWORD mMinimum = 0;
    double mMaxPixels;
    UBYTE mBorder = 2;
};
