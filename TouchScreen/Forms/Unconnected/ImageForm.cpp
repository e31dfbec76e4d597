#include "TouchScreen/Forms/Unconnected/ImageForm.h"

#include <QPainter>

cImageForm::cImageForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
{
}

cImageForm::~cImageForm() = default;

void cImageForm::SetPixmap(QPixmap pixmap)
{
    mPixmap = std::move(pixmap);
    update();
}

void cImageForm::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(rect(), mPixmap);
}

#include "moc_ImageForm.cpp"
