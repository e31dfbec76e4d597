#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceBatteryForm.h"

#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Processing/ExternalDevices/ExternalDeviceMeters.h"

namespace {
constexpr int kFormSize = 34;
// The blank battery's body, inside its outline and left of its terminal.
constexpr int kRunTimeLeft = 2;
}

cExternalDeviceBatteryForm::cExternalDeviceBatteryForm(QWidget* parent) : QWidget(parent)
{
    RegisterExternalDevicePictures();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ExternalDeviceBatteryForm"));
    resize(kFormSize, kFormSize);
    setWindowTitle(QStringLiteral("Form"));

    mPicture = new cImageWidget(this);
    mPicture->move(0, 0);

    // Placed so that its vertical centre lies on the horizontal picture's: the run time is drawn
    // over the blank battery. It keeps this size whatever size the users give the indicator. In
    // the label colour at 7 points: our label font at 10 or 8 points cuts the minutes' last digit.
    const cFontManager* fonts = cTouchScreenFontManager::Instance()->Base();
    mRunTime = new cTextDisplay(QStringLiteral("??:??"), sFontStyle(&fonts->mArial7, &cFontManager::kSilver), this);
    mRunTime->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mRunTime->setGeometry(kRunTimeLeft, -7, kFormSize, kFormSize);
    mRunTime->hide();
}

void cExternalDeviceBatteryForm::SetOrientation(EOrientation orientation)
{
    mOrientation = orientation;
    for (UBYTE bars = 0; bars <= kMaximumBars; ++bars)
        mBars[bars] = LoadImage(bars);
    mExt = QImage(MarkPath("ext"));
    mCalc = QImage(MarkPath("calc"));
}

void cExternalDeviceBatteryForm::Update(bool visible, bool enabled, UBYTE powerSource, UBYTE batteryType,
                                        UBYTE batteryBars, UWORD batteryMins)
{
    setVisible(visible && enabled);
    if (powerSource != kPowerSourceBattery && powerSource != kPowerSourceNotReported) {
        SetExt();
        return;
    }
    if (batteryType == kBatteryTypeWithRunTime) {
        if (batteryMins == kRunTimeCalculating) {
            SetCalc();
        } else if (batteryMins == kRunTimeNotReported) {
            SetBlank();
        } else {
            SetBlank();
            SetText(QStringLiteral("%1:%2").arg(batteryMins / 60, 2, 10, QLatin1Char('0')).arg(batteryMins % 60, 2, 10,
                                                                                               QLatin1Char('0')));
            show();
        }
        return;
    }
    SetBarsOnly(batteryBars);
    // A bar picture carries no text; the display is left shown and empty.
    SetText(QString());
}

void cExternalDeviceBatteryForm::SetBarsOnly(UBYTE bars)
{
    if (mOrientation == ORIENTATION_NONE)
        SetOrientation(ORIENTATION_VERTICAL);
    // The bar count indexes the picture table: anything beyond it hides the indicator.
    if (bars > kMaximumBars || !isEnabled()) {
        hide();
        return;
    }
    mRunTime->hide();
    Show(mBars[bars], GetTexturePath(bars));
    show();
}

void cExternalDeviceBatteryForm::SetExt()
{
    if (mExt.isNull())
        mExt = QImage(MarkPath("ext"));
    mRunTime->hide();
    Show(mExt, MarkPath("ext"));
}

void cExternalDeviceBatteryForm::SetCalc()
{
    if (mCalc.isNull())
        mCalc = QImage(MarkPath("calc"));
    mRunTime->hide();
    Show(mCalc, MarkPath("calc"));
    show();
}

void cExternalDeviceBatteryForm::SetBlank()
{
    if (mBlank.isNull()) {
        mBlank = QImage(MarkPath("blank"));
        show();
    }
    Show(mBlank, MarkPath("blank"));
}

void cExternalDeviceBatteryForm::SetText(const QString& text)
{
    mRunTime->SetText(text);
    mRunTime->show();
}

QImage cExternalDeviceBatteryForm::LoadImage(UBYTE bars)
{
    const QString path = GetTexturePath(bars);
    return path.isEmpty() ? QImage() : QImage(path);
}

QString cExternalDeviceBatteryForm::GetTexturePath(UBYTE bars)
{
    if (bars > kMaximumBars)
        return QString();
    if (mOrientation == ORIENTATION_VERTICAL) {
        mPicture->setFixedSize(20, 40);
        return QStringLiteral(":/Batteries/BatteryVert_%1_large.png").arg(bars);
    }
    if (mOrientation == ORIENTATION_HORIZONTAL) {
        mPicture->setFixedSize(40, 20);
        return QStringLiteral(":/Batteries/BatteryHoriz_%1_large.png").arg(bars);
    }
    return QString();
}

QString cExternalDeviceBatteryForm::MarkPath(const char* mark) const
{
    return QStringLiteral(":/Batteries/Battery%1_%2_large.png")
        .arg(mOrientation == ORIENTATION_VERTICAL ? QStringLiteral("Vert") : QStringLiteral("Horiz"),
             QLatin1String(mark));
}

void cExternalDeviceBatteryForm::Show(const QImage& image, const QString& path)
{
    mShownPath = path;
    mPicture->SetImage(image, cImageWidget::SCALE_MODE_STRETCH);
}
