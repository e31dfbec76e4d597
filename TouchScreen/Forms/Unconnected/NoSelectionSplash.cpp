#include "TouchScreen/Forms/Unconnected/NoSelectionSplash.h"

#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/FormResources.h"
#include "TouchScreen/Forms/Unconnected/NoSelectionSplashUi.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPixmap>

namespace {

// The touch-screen font table's 20-point regular light grey.
constexpr int kTextStyle = 32;

} // namespace

// The form's layout in pixels of the picture, which is drawn unscaled.
void Ui_cNoSelectionSplash::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("cNoSelectionSplash"));
    form->resize(790, 600);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 40, 0, 0);
    mSplashImage = new cImageWidget(form);
    mSplashImage->setObjectName(QStringLiteral("mSplashImage"));
    mNoSelectionText = new cTextDisplay(mSplashImage);
    mNoSelectionText->setObjectName(QStringLiteral("mNoSelectionText"));
    mNoSelectionText->setGeometry(QRect(259, 380, 291, 41));
    verticalLayout->addWidget(mSplashImage);
    form->setWindowTitle(QCoreApplication::translate("cNoSelectionSplash", "Form"));
}

cNoSelectionSplash::cNoSelectionSplash(const cControlData& controlData, QWidget* parent)
    : cFormBase(controlData, parent)
    , mUi(new Ui_cNoSelectionSplash)
{
    mUi->setupUi(this);
    InitFormResources();
    // A picture that cannot be loaded is null, which the image widget ignores: the text still shows.
    mUi->mSplashImage->SetPixmap(QPixmap(QString::fromLatin1(kPicture)), cImageWidget::SCALE_MODE_FIXED);
    mUi->mNoSelectionText->SetAlignment(Qt::AlignCenter);
    mUi->mNoSelectionText->SetFontStyle(cTouchScreenFontManager::Instance()->Style(kTextStyle));
    mUi->mNoSelectionText->SetText(tr("No Channel Selected"));
    FitText();
}

// The line is laid out for the design's font; where this machine's is wider (or a translation
// longer) the display grows about its centre rather than wrap the text into its 41 pixels.
void cNoSelectionSplash::FitText()
{
    cTextDisplay* text = mUi->mNoSelectionText;
    const int needed = QFontMetrics(text->FontStyle().mFont->mFont).horizontalAdvance(text->GetText()) + 8;
    const QRect designed = text->geometry();
    if (needed <= designed.width())
        return;
    text->setGeometry(designed.center().x() - needed / 2, designed.y(), needed, designed.height());
}

cNoSelectionSplash::~cNoSelectionSplash()
{
    delete mUi;
}

#include "moc_NoSelectionSplash.cpp"
