#include "QRVQtGUIComponents/QRVSlider.h"

#include <QMouseEvent>

#include <cmath>

namespace {

const char* const kSliderStyleSheet =
    "QSlider::groove:horizontal {background-color: rgb(110, 110, 110);height: 18px;border-radius: 9px; }"
    "QSlider::groove:horizontal:disabled {background-color: rgba(50, 50, 50, 150);height: 18px;border-radius: "
    "9px; }"
    "QSlider::handle:horizontal {background-color: rgb(236, 236, 236);width: 18px;border-width: 5px;border-color: "
    "rgb(30, 30, 30);border-radius: 9px; }"
    "QSlider::handle:horizontal:disabled {background-color: rgba(236, 236, 236, 100);width: 18px;border-radius: "
    "9px; }"
    "QSlider::sub-page {background-color: rgb(57, 101, 150);border-radius: 9px; }"
    "QSlider::sub-page:disabled {background-color: rgba(0, 0, 0, 0);border-radius: 9px; }";

} // namespace

cQRVSlider::cQRVSlider(QWidget* parent)
    : QSlider(parent)
{
    setStyleSheet(QString::fromLatin1(kSliderStyleSheet));
}

void cQRVSlider::mousePressEvent(QMouseEvent* event)
{
    if (width() > 0)
        setValue(static_cast<int>(static_cast<float>(std::round(event->localPos().x())) /
                                  static_cast<float>(width()) * static_cast<float>(maximum())));
    event->accept();
    QSlider::mousePressEvent(event);
}

#include "moc_QRVSlider.cpp"
