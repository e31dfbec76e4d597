#include "QRVQtGUIComponents/FontTest/FontTestWidget.h"

#include "KVNet/Core/Syscall.h"
#include "KVNet/Core/UnitConversions.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/KVNetDrivers/KVCCFormat.h"
#include "QtGUIComponents/KVNetDrivers/KVCCValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/UserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/LabeledComponentLayout.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/ValueWidget.h"

#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kDark(29, 29, 29);
const QColor kOutline(82, 87, 92);
const QColor kInactive(255, 0, 0);
const QColor kColours[] = {QColor(255, 255, 255), QColor(209, 211, 212), QColor(237, 28, 36), QColor(255, 255, 0)};
constexpr UWORD kLowerValue = 10123;
constexpr UWORD kUpperValue = 32633;
constexpr int kLabelSpacing = 2;

enum eLabel
{
    LABEL_ATTACK,
    LABEL_RELEASE,
    LABEL_FONT,
    LABEL_COLOUR,
    LABEL_SIZE,
};

// The page's parts and their places, in pixels at every screen scale; only the switches' size
// follows the scale.
const QSize kValueWidgetSize(80, 40);
const QRect kSamplePlace(25, 40, 200, 30);
const QRect kLabelledPlaces[] = {{10, 100, 100, 80}, {150, 100, 100, 80}, {5, 260, 240, 55}, {35, 440, 180, 55},
                                 {70, 340, 100, 55}};
const QRect kBoldPlace(70, 200, 55, 30);
const QRect kItalicPlace(140, 200, 55, 30);

} // namespace

cFontTestWidget::cFontTestWidget(int number, const cControlData& controlData, QWidget* parent, cFormBase* form,
                                 sFontStyle style)
    : QWidget(parent)
    , cControlData(controlData)
    , mNumber(number)
    , mFontFamilies({"Swis721 BT", "Swis721 BlkCn BT", "Swis721 LtCn BT", "Arial", "Arial Narrow",
                     "Arial Rounded MT Bold", "Arial Black"})
    , mForm(form)
    , mColour(kWhite)
    , mFormat(std::make_unique<cKVCCFormat>(cKVCCFormat::TIME_SEC, cKVCCFormat::NO_DECIMAL_PLACES))
{
    if (style.mFont != nullptr)
        mWorkingFont = style.mFont->mFont;
    mStyle = sFontStyle(style.mFont, &mColour);
    BuildPage();
}

cFontTestWidget::~cFontTestWidget()
{
    // The drivers go before the widgets they drive, under the lock their net objects need.
    cMessagesPollLocker locker;
    mAttackDriver.reset();
    mReleaseDriver.reset();
}

cValueWidget* cFontTestWidget::MakeValueWidget(const char* driverName,
                                               std::unique_ptr<cUserControlDriverWrapper>& driver)
{
    cValueWidget* widget = new cValueWidget(GetControlFlags(), this);
    widget->Init(mStyle, cValueWidgetBase::DISPLAY_STYLE_PLAIN);
    widget->setFixedSize(kValueWidgetSize);
    const QByteArray name = QByteArray(driverName) + QByteArray::number(mNumber);
    {
        cMessagesPollLocker locker;
        driver = std::make_unique<cUserControlDriverWrapper>(mFormat.get(), widget, name.constData(), kLowerValue,
                                                             kUpperValue, false, GetExternalControllerManager(),
                                                             cUserControl::LINEAR);
    }
    widget->ConnectToValueInterpreter(driver->GetValueInterpreter());
    return widget;
}

cListSelectionWidget* cFontTestWidget::MakeSelector(const QStringList& items, int current)
{
    cListSelectionWidget* selector = new cListSelectionWidget(*this, this);
    const sFontStyle inactive(nullptr, &kInactive);
    selector->Init(mForm, mForm, mStyle, mStyle, mStyle, mStyle, inactive);
    for (const QString& item : items)
        selector->AddItem(item);
    selector->SetCurrentIndex(current);
    return selector;
}

cSwitchWidget* cFontTestWidget::MakeSwitch(const char* style, const char* label)
{
    cSwitchWidget* button = new cSwitchWidget(this);
    button->SetStyle(QString::fromLatin1(style));
    button->SetLabelText(QString::fromLatin1(label));
    button->setFixedSize(cQRVScreenScaling::Scaled(55), cQRVScreenScaling::Scaled(30));
    return button;
}

void cFontTestWidget::BuildPage()
{
    mSampleText = new cTextDisplay(QStringLiteral("This is a Font Test"), mStyle, this);
    const char* labelTexts[] = {"Attack", "Release", "Font", "Colour", "pt size"};
    for (int index = 0; index < 5; ++index)
        mLabels[index] = new cTextDisplay(QString::fromLatin1(labelTexts[index]), mStyle);

    mAttackValueWidget = MakeValueWidget("AttackValueWidget", mAttackDriver);
    mReleaseValueWidget = MakeValueWidget("ReleaseValueWidget", mReleaseDriver);
    mBoldSwitch = MakeSwitch("GREEN_RECT_BUTTON", "Bold");
    mItalicSwitch = MakeSwitch("YELLOW_RECT_BUTTON", "Italic");

    QStringList sizes;
    for (int size = kFirstPointSize; size <= kLastPointSize; ++size)
        sizes << QString::number(size);
    mFontSelector = MakeSelector(mFontFamilies, 0);
    mSizeSelector = MakeSelector(sizes, 2);
    mColourSelector = MakeSelector({"White", "Flat White", "Red", "Yellow"}, 0);

    QWidget* components[] = {mAttackValueWidget, mReleaseValueWidget, mFontSelector, mColourSelector, mSizeSelector};
    for (int index = 0; index < 5; ++index) {
        mLabelled[index] = new cLabeledComponent(this);
        mLabelled[index]->Init(mLabels[index], components[index], kLabelSpacing, LABEL_ABOVE);
    }

    // Connected after the current items are set, so the page starts in the given style.
    connect(mFontSelector, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFont);
    connect(mSizeSelector, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontSize);
    connect(mColourSelector, &cListSelectionWidget::CurrentIndexChanged, this, &cFontTestWidget::SetFontColour);
    connect(mBoldSwitch, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::BoldButtonPressed);
    connect(mItalicSwitch, &cSwitchWidget::StateChangedSignal, this, &cFontTestWidget::ItalicButtonPressed);
    ResetWidgetFonts();
    LayOut();
}

void cFontTestWidget::LayOut()
{
    mSampleText->setGeometry(kSamplePlace);
    for (int index = 0; index < 5; ++index)
        mLabelled[index]->setGeometry(kLabelledPlaces[index]);
    mBoldSwitch->move(kBoldPlace.topLeft());
    mItalicSwitch->move(kItalicPlace.topLeft());
}

void cFontTestWidget::ReplaceStyleFont()
{
    // Made at the screen's font factor, as every other screen font is, so the chosen size shows;
    // the font it replaces is freed once nothing shows it.
    std::unique_ptr<sFont> font = std::make_unique<sFont>(mWorkingFont, cFontManager::Instance()->GetScalingFactor());
    mStyle = sFontStyle(font.get(), mStyle.mColour);
    ResetWidgetFonts();
    mStyleFont = std::move(font);
}

void cFontTestWidget::ResetWidgetFonts()
{
    static const QColor white = kWhite;
    static const QColor dark = kDark;
    mSampleText->SetFontStyle(mStyle);
    for (cTextDisplay* label : mLabels)
        label->SetFontStyle(mStyle);
    for (cValueWidget* widget : {mAttackValueWidget, mReleaseValueWidget}) {
        widget->SetValueTextFontStyle(mStyle);
        widget->SetUnitsTextFontStyle(mStyle);
    }
    for (cListSelectionWidget* selector : {mFontSelector, mSizeSelector, mColourSelector})
        selector->SetSelectedItemFontStyle(mStyle);
    for (cSwitchWidget* button : {mBoldSwitch, mItalicSwitch})
        button->SetFonts(sFontStyle(mStyle.mFont, &white), sFontStyle(mStyle.mFont, &dark));
}

void cFontTestWidget::SetFont(int Index)
{
    if (Index >= 0 && Index < mFontFamilies.size())
        mWorkingFont.setFamily(mFontFamilies[Index]);
    ReplaceStyleFont();
}

void cFontTestWidget::SetFontSize(int Index)
{
    if (Index >= 0 && Index <= kLastPointSize - kFirstPointSize)
        mWorkingFont.setPointSize(Index + kFirstPointSize);
    ReplaceStyleFont();
}

void cFontTestWidget::BoldButtonPressed(UBYTE State)
{
    mWorkingFont.setWeight(UBYTEToBool(State) ? 75 : 50);
    ReplaceStyleFont();
}

void cFontTestWidget::ItalicButtonPressed(UBYTE State)
{
    mWorkingFont.setItalic(UBYTEToBool(State));
    ReplaceStyleFont();
}

void cFontTestWidget::SetFontColour(int Index)
{
    if (Index >= 0 && Index < 4)
        mColour = kColours[Index];
    ResetWidgetFonts();
}

void cFontTestWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayOut();
}

void cFontTestWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), kDark);
    painter.setPen(QPen(kOutline, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(1, 1, width() - 2, height() - 2));
}

#include "moc_FontTestWidget.cpp"
