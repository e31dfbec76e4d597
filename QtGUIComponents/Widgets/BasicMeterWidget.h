#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <atomic>

// The bar of a meter: two pre-rendered pixmaps (lit and unlit) and the lit length and peak in
// pixels. Levels arrive on the syscall thread; a change requests a repaint of only the band of
// pixels between the old and new extremes, queued to the GUI thread.
class cBasicMeterWidget : public QWidget
{
    Q_OBJECT

public:
    enum eAlignment
    {
        VERTICAL = 0,
        HORIZONTAL = 1,
    };

    explicit cBasicMeterWidget(QWidget* parent = nullptr);

    int GetMaxPixels();
    void SetLevelInPixels(int pixels);
    void SetLevelAndPeakInPixels(int level, int peak);
    void CallUpdateRect(QRect dirtyRect);
    void MakeOpaque();
    void IgnoreMeterSuppression(bool) {}

    int LevelInPixels() const { return mLevelInPixels; }
    int PeakInPixels() const { return mPeakInPixels; }
    void SetPixmaps(const QPixmap& active, const QPixmap& inactive);
    const QPixmap& ActivePixmap() const { return mActivePixmap; }
    const QPixmap& InactivePixmap() const { return mInactivePixmap; }
    void SetRisesFromBase(bool rises) { mRisesFromBase = rises; }
    bool RisesFromBase() const { return mRisesFromBase; }
    void SetAlignment(eAlignment alignment) { mAlignment = alignment; }
    eAlignment Alignment() const { return mAlignment; }
    void SetDisconnected(bool disconnected) { mDisconnected = disconnected; }
    bool IsDisconnected() const { return mDisconnected; }

    // Repaint requests of every bar are dropped while false (the touch-screen window is hidden).
    static std::atomic<bool> mAllowUpdates;

Q_SIGNALS:
    void UpdateThisRect(QRect DirtyRect);

public Q_SLOTS:
    void UpdateRect(QRect DirtyRect);
    void MeterSuppression(bool Suppress) { Q_UNUSED(Suppress); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The band between lo and hi as a rectangle of the bar, or the whole bar for a bad alignment.
    QRect Band(int lo, int hi);
    bool RequestsAllowed() const;

    std::atomic<int> mLevelInPixels{0};
    std::atomic<int> mPeakInPixels{0};
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    std::atomic<bool> mRisesFromBase{true};
    std::atomic<eAlignment> mAlignment{VERTICAL};
    std::atomic<bool> mDisconnected{true};
    // The geometry and visibility the syscall thread needs, kept by the GUI thread.
    std::atomic<int> mBarWidth{3};
    std::atomic<int> mBarHeight{123};
    std::atomic<bool> mShown{false};
};
