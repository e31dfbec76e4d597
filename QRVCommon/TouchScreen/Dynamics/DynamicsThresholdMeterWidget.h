#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>

#include <atomic>

// The narrow level meter of a band panel: a three-colour bar lit from the bottom up to the level,
// with a pair of arrow marks at the band's threshold. Levels arrive on the syscall thread and
// repaint only the strip that changed, queued to the GUI thread.
class cDynamicsThresholdMeterWidget : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)

public:
    // Levels in 1/256 dB at the bottom and the top of the bar.
    cDynamicsThresholdMeterWidget(SWORD minimum, SWORD maximum, QWidget* parent = nullptr);
    ~cDynamicsThresholdMeterWidget() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return false; }
    void SetDisplayStateToggle(bool) override {}

    // A threshold parameter value: the marks go to the level value - 4608.
    void SetThreshold(SWORD threshold);
    void SetScale();

    int GetMeterLevelProperty() const { return mMeterLevel; }
    int GetThresholdLevelProperty() const { return mThresholdLevel; }
    int GetLitHeight() const { return mLitHeight; }
    int GetThresholdY() const { return mThresholdY; }
    bool IsDisconnected() const { return mDisconnected; }

    void CallUpdateRect(QRect dirtyRect);

Q_SIGNALS:
    void UpdateThisRect(QRect DirtyRect);

public Q_SLOTS:
    void UpdateRect(QRect DirtyRect);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScaleFromSize();
    void FetchPixmaps();
    void UpdateBar();

    SWORD mThresholdLevel = 0;
    std::atomic<SWORD> mMeterLevel{0};
    std::atomic<int> mLitHeight{0};
    float mPixelsPerUnit = 0.0f;
    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    SWORD mMax;
    SWORD mMin;
    int mMarkLeft = 0;
    int mMarkRight = 0;
    int mThresholdY = 0;
    bool mDisconnected = true;
};
