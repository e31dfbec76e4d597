#pragma once

#include "QtGUIComponents/Widgets/UserControl.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRegion>

#include <memory>

// A small touch control for a pan position: a curved track with a short needle across it whose
// angle shows the position, 0.0 full left to 1.0 full right. Dragging right or up moves it right
// (270 pixels cover the range; an eighth as fast while Ctrl is held). A driver wrapper binds the
// position to a parameter; the needle turns yellow while an external control is connected.
class cPanWidget : public cUserControl
{
    Q_OBJECT

public:
    // Pixels of drag that move the needle across the whole range.
    static constexpr int kDragRange = 270;

    cPanWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cPanWidget() override;

    void Init();
    void UpdateSizes();
    void SetReportMousePressTimes(bool report) { mReportMousePressTimes = report; }
    void SetMouseMoveControlEnabled(bool enabled) { mMouseMoveControlEnabled = enabled; }

    QSize sizeHint() const override { return QSize(70, 60); }
    QSize minimumSizeHint() const override { return QSize(70, 35); }

    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    cTextDisplay* GetTextDisplay() override { return nullptr; }

    // The needle, from its point on the track's arc to the arc's centre; empty before Init.
    const QPainterPath* SliderPath() const { return mSliderPath.get(); }
    const QRegion& SliderClipRegion() const { return mSliderClipRegion; }

Q_SIGNALS:
    void RequestSliderPixmapUpdate();
    void MousePressTime(long TimeStamp);
    void Pressed();
    void Released();

public Q_SLOTS:
    void UpdateSliderPath();
    void UpdateSliderClipPath();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void GetBasePixmaps();

    QPixmap mInactivePixmap;
    QPixmap mActivePixmap;
    QPixmap mDisabledPixmap;
    std::unique_ptr<QPainterPath> mSliderPath;
    QRegion mSliderClipRegion;
    bool mReportMousePressTimes = false;
    bool mMouseMoveControlEnabled = true;
};
