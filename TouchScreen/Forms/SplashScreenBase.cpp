#include "TouchScreen/Forms/SplashScreenBase.h"

#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SharedPictures.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Forms/FormResources.h"
#include "TouchScreen/Forms/ScreenTextStyles.h"

#include <QPixmap>

#include <cmath>

namespace {

// The editor has a smaller picture of its own under ":/Backgrounds/Splash screen.png"; two
// pictures under one resource name would leave it to chance which one a screen gets.
const char* const kSplashPicture = ":/TouchScreen/Backgrounds/Splash screen.png";
constexpr int kDesignWidth = 1024;
constexpr int kDesignHeight = 768;
constexpr int kLineWidth = 400;
constexpr int kLineHeight = 40;
constexpr int kLine1Top = 500;
constexpr int kLine2Top = 540;

} // namespace

cSplashScreenBase::cSplashScreenBase(QWidget* parent)
    : cFormBase(cControlData(), parent)
{
    InitFormResources();
    const double scale = cScreenScaling::GetScalingFactor();
    mSplashImage = new cImageWidget(this);
    mSplashImage->setGeometry(cQRVScreenScaling::GetScaledGeometry(0, 0, kDesignWidth, kDesignHeight));
    const QPixmap picture = SharedPicture(QString::fromLatin1(kSplashPicture));
    if (!picture.isNull()) {
        const QPixmap scaled = picture.scaled(int(std::lround(picture.width() * scale)),
                                              int(std::lround(picture.height() * scale)), Qt::IgnoreAspectRatio,
                                              Qt::SmoothTransformation);
        mSplashImage->SetPixmap(scaled, cImageWidget::SCALE_MODE_FIXED);
        mSplashImage->resize(scaled.size());
    }

    const int lineWidth = int(kLineWidth * scale);
    const int lineHeight = int(kLineHeight * scale);
    const int left = mSplashImage->width() / 2 - lineWidth / 2;
    mLine1Display = new cTextDisplay(QString(), ScreenTextStyles::SplashLine(), this);
    mLine1Display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mLine1Display->setGeometry(left, int(kLine1Top * scale), lineWidth, lineHeight);
    mLine2Display = new cTextDisplay(QString(), ScreenTextStyles::SplashLine(), this);
    mLine2Display->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mLine2Display->setGeometry(left, int(kLine2Top * scale), lineWidth, lineHeight);
}

cSplashScreenBase::~cSplashScreenBase() = default;

void cSplashScreenBase::SetLine1Text(const QString& text)
{
    mLine1Display->SetText(text);
}

void cSplashScreenBase::SetLine2Text(const QString& text)
{
    mLine2Display->SetText(text);
}
