#pragma once

#include <QSlider>

// A slider whose value jumps to where it is pressed.
class cQRVSlider : public QSlider
{
    Q_OBJECT

public:
    explicit cQRVSlider(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
