#pragma once

#include "QtGUIComponents/Widgets/ColouredWidget.h"

#include <QColor>

// The translucent area under a blocking widget: a coloured widget that reports every press
// reaching it (its Pressed signal), swallowing it so nothing beneath sees it. The blocking widget
// is its child; a press on the widget (or one the widget lets through) is not reported.
class cBlockingOverlay : public cColouredWidget
{
    Q_OBJECT

public:
    explicit cBlockingOverlay(QColor colour, QWidget* parent = nullptr);

    int Alpha() const { return GetAlpha(); }
    void BeginGesture(QPoint point) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool OnBlockingWidget(QPoint point) const;
};
