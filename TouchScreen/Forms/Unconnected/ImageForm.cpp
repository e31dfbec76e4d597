#include "TouchScreen/Forms/Unconnected/ImageForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"

cImageForm::cImageForm(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mImage(new cImageWidget(this))
{
}

cImageForm::~cImageForm() = default;

void cImageForm::SetPixmap(QPixmap pixmap)
{
    mImage->SetPixmap(std::move(pixmap), cImageWidget::SCALE_MODE_FIXED);
}

const QPixmap& cImageForm::GetPixmap() const
{
    return mImage->Pixmap();
}

#include "moc_ImageForm.cpp"
