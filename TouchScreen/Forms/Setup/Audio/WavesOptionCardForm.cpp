#include "TouchScreen/Forms/Setup/Audio/WavesOptionCardForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QImage>

void Ui_cWavesOptionCardForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cWavesOptionCardForm"));
    form->resize(635, 411);
    mImageWidget = new cImageWidget(form);
    mImageWidget->setObjectName(QStringLiteral("mImageWidget"));
    mImageWidget->setGeometry(50, 50, 267, 138);
}

cWavesOptionCardForm::cWavesOptionCardForm(QWidget* parent)
    : QWidget(parent)
    , mUi(std::make_unique<Ui_cWavesOptionCardForm>())
{
    mUi->setupUi(this);
    // The page scales every card widget once after building it, so the logo is drawn ahead at the
    // width its image widget will have then.
    const QImage logo(QStringLiteral(":/Logos/WavesLogo.png"));
    if (logo.isNull())
        return;
    const int width = int(cScreenScaling::GetScalingFactor() * mUi->mImageWidget->width());
    mUi->mImageWidget->SetImage(logo.scaledToWidth(width, Qt::SmoothTransformation), cImageWidget::SCALE_MODE_NONE);
}

cWavesOptionCardForm::~cWavesOptionCardForm() = default;

#include "moc_WavesOptionCardForm.cpp"
