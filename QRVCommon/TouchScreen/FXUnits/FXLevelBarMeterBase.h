#pragma once

#include "QtGUIComponents/Widgets/MeterWidgetBase.h"

#include <QPixmap>
#include <QRect>
#include <QString>

class QPaintEvent;
class QPainter;
class QResizeEvent;

// A vertical three-colour level bar of the dynamics panels, fed by a meter driver: a dim bar
// with the lit part drawn over it from a bright one, both from the graphics factory. Levels are
// in 1/256 dB. Setters store and ask for a repaint of what changed through UpdateThisRect, so
// a driver may call them from the syscall thread; painting happens on the GUI thread.
class cFXLevelBarMeterBase : public cMeterWidgetBase
{
    Q_OBJECT
    Q_PROPERTY(int MeterLevel READ GetMeterLevelProperty)
    Q_PROPERTY(int ThresholdLevel READ GetThresholdLevelProperty)

public:
    // Code = level + 4608: 0 dB is code 4608.
    static constexpr int kLevelToCode = 4608;

    ~cFXLevelBarMeterBase() override;

    void SetConnected(bool connected) override;
    void IgnoreMeterSuppression(bool) override {}
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    bool UseDisplayValueNoBallistics() override { return mNoBallistics; }
    // A meter with a second look redraws itself here; the level bars have only one.
    virtual void MeterStyleChanged() {}

    void SetScale();
    void UpdateMeter();
    void GetPixmapsFromGraphicsFactory();
    void CallUpdateRect(QRect rect);

    int GetMeterLevelProperty() const { return mMeterLevel; }
    int GetThresholdLevelProperty() const { return mThresholdLevel; }
    int GetBarHeight() const { return mBarHeight; }
    float GetScaleFactor() const { return mScale; }
    bool IsDisconnected() const { return mDisconnected; }

Q_SIGNALS:
    void UpdateThisRect(QRect DirtyRect);

public Q_SLOTS:
    void UpdateRect(QRect DirtyRect);

protected:
    // Minimum must be below maximum.
    cFXLevelBarMeterBase(SWORD minimum, SWORD maximum, QSize baseSize, QWidget* parent);
    // The derived constructor's last step: scale, pixmaps, bar, then ready for a driver.
    void FinishSetUp();

    // What the bar shows.
    virtual int BarValue() const = 0;
    // The columns a bar change repaints.
    virtual QRect BarStripColumns() const = 0;
    virtual const char* KeyPrefix() const = 0;
    // Geometry that follows the scale, and what is drawn into and over the pixmaps.
    virtual void ScaleChanged() {}
    virtual void DressPixmap(QPixmap&) {}
    virtual void PaintOverlay(QPainter&) {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    SWORD mThresholdLevel = 0;
    SWORD mMeterLevel = 0;
    int mBarHeight = 0;
    float mScale = 0.0f;
    SWORD mMaximumLevel;
    SWORD mMinimumLevel;
    bool mDisconnected = true;
    // Linked for display values with ballistics.
    bool mNoBallistics = false;
};
