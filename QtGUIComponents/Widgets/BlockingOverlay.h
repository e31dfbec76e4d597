#pragma once

#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>

// The translucent area under a blocking widget: it fills itself with one colour and reports every
// press that reaches it, swallowing it so nothing beneath sees it. The blocking widget is its
// child; a press on the widget (or one the widget lets through) is not reported.
class cBlockingOverlay : public cSquishableWidget
{
    Q_OBJECT
    Q_PROPERTY(int Alpha READ Alpha WRITE SetAlpha)

public:
    explicit cBlockingOverlay(QColor colour, QWidget* parent = nullptr);

    QColor Colour() const { return mColour; }
    int Alpha() const { return mColour.alpha(); }
    void SetAlpha(int alpha);

Q_SIGNALS:
    void Pressed(QPoint Point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QColor mColour;
};
