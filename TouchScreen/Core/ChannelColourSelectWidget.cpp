#include "TouchScreen/Core/ChannelColourSelectWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/FillStyle.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/RadioButtonContainer.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPen>
#include <QtMath>

#include <cmath>

namespace {

// Button i stands for colour i.
constexpr eLCDBacklightColours kButtonColours[cChannelColourSelectWidget::kButtonCount] = {
    LCD_BACKLIGHT_UNLIT, LCD_BACKLIGHT_RED,    LCD_BACKLIGHT_GREEN,      LCD_BACKLIGHT_YELLOW,
    LCD_BACKLIGHT_BLUE,  LCD_BACKLIGHT_PURPLE, LCD_BACKLIGHT_LIGHT_BLUE, LCD_BACKLIGHT_WHITE,
};

constexpr float kPressedShrink = 0.95f;

} // namespace

cChannelColourSelectWidget::cChannelColourSelectWidget(QWidget* parent)
    : QWidget(parent)
    , mRadioButtonContainer(new cRadioButtonContainer(this))
{
    for (int i = 0; i < kButtonCount; ++i) {
        cSwitchWidget* button = new cSwitchWidget(this);
        button->SetState(0);
        button->setObjectName(QStringLiteral("mColourSelectButton%1").arg(i));
        auto* glow = new QGraphicsDropShadowEffect(button);
        glow->setColor(QColor(255, 255, 255, 255));
        glow->setBlurRadius(20);
        glow->setOffset(0, 0);
        glow->setEnabled(false);
        button->setGraphicsEffect(glow);
        mRadioButtonContainer->AddButton(button);
        mColourButtons[i] = button;
        mGlows[i] = glow;
    }
    connect(mRadioButtonContainer, qOverload<UBYTE>(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cChannelColourSelectWidget::RadioSelectionChanged);
    connect(mRadioButtonContainer, qOverload<UBYTE>(&cRadioButtonContainer::UserButtonSelection), this,
            &cChannelColourSelectWidget::UserRadioSelection);
    CreateColourButtons();
}

cChannelColourSelectWidget::~cChannelColourSelectWidget()
{
    // The buttons go before the images they borrow.
    for (cSwitchWidget*& button : mColourButtons) {
        delete button;
        button = nullptr;
    }
}

void cChannelColourSelectWidget::SetSelectedColour(eLCDBacklightColours colour)
{
    mRadioButtonContainer->SetSelectedButtonIndex(static_cast<UBYTE>(colour));
    for (int i = 0; i < kButtonCount; ++i)
        mGlows[i]->setEnabled(static_cast<ULONG>(i) == colour);
}

eLCDBacklightColours cChannelColourSelectWidget::GetSelectedColour() const
{
    return static_cast<eLCDBacklightColours>(mRadioButtonContainer->mCurrentState.load());
}

void cChannelColourSelectWidget::SetButtonSize(int size)
{
    setFixedSize(8 * size + 55, size + 20);
    // A hidden widget hears of its new size only when shown; its embedder lays out before that.
    CreateColourButtons();
}

QSize cChannelColourSelectWidget::sizeHint() const
{
    return minimumSizeHint();
}

QSize cChannelColourSelectWidget::minimumSizeHint() const
{
    const double scale = cScreenScaling::GetScalingFactor();
    return QSize(qRound(355 * scale), qRound(40 * scale));
}

cSwitchWidget* cChannelColourSelectWidget::Button(int index) const
{
    return index >= 0 && index < kButtonCount ? mColourButtons[index] : nullptr;
}

bool cChannelColourSelectWidget::IsGlowing(int index) const
{
    return index >= 0 && index < kButtonCount && mGlows[index]->isEnabled();
}

void cChannelColourSelectWidget::UserRadioSelection(UBYTE Index)
{
    if (IsButtonIndex(Index))
        Q_EMIT UserColourSelection(kButtonColours[Index]);
}

void cChannelColourSelectWidget::RadioSelectionChanged(UBYTE Index)
{
    if (IsButtonIndex(Index))
        Q_EMIT ColourSelectionChanged(kButtonColours[Index]);
}

void cChannelColourSelectWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    CreateColourButtons();
}

bool cChannelColourSelectWidget::IsButtonIndex(UBYTE index)
{
    if (index < kButtonCount)
        return true;
    DebugErrTrace(TRACE_HERE, "Too many buttons");
    return false;
}

void cChannelColourSelectWidget::CreateColourButtons()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QSize buttonSize(qMax(1, static_cast<int>((width() - 35 * scale - 20 * scale) / 8)),
                           qMax(1, static_cast<int>(height() - 20 * scale)));
    // The faces depend on the button size alone: a resize that keeps it keeps them.
    const bool sizeChanged = buttonSize != mButtonSize || !mSwitchImages[0];
    mButtonSize = buttonSize;
    if (sizeChanged)
        CreateSwitchImages();
    for (int i = 0; i < kButtonCount; ++i) {
        cSwitchWidget* button = mColourButtons[i];
        button->setFixedSize(mButtonSize);
        button->move(static_cast<int>(10 * scale + mButtonSize.width() * i + i * 5 * scale),
                     static_cast<int>(10 * scale));
    }
}

void cChannelColourSelectWidget::CreateSwitchImages()
{
    for (int i = 0; i < kButtonCount; ++i) {
        const eLCDBacklightColours colour = kButtonColours[i];
        mPlainPixmaps[i] = CreateColourButtonPixmap(colour, RING_PLAIN);
        mSelectedPixmaps[i] = CreateColourButtonPixmap(colour, RING_SELECTED);
        auto images = std::make_unique<cSwitchImages>(2);
        images->SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, mPlainPixmaps[i]);
        images->SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, mSelectedPixmaps[i]);
        cProjectUIUtility::SetDownPixmapsFromUpPixmaps(images.get(), kPressedShrink);
        cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(images.get());
        mColourButtons[i]->SetSwitchImages(images.get());
        mSwitchImages[i] = std::move(images);
    }
}

QPixmap cChannelColourSelectWidget::CreateColourButtonPixmap(eLCDBacklightColours colour, int ringKind) const
{
    const double scale = cScreenScaling::GetScalingFactor();
    QPixmap pixmap(mButtonSize);
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);

    double ring = 0;
    if (ringKind == RING_PLAIN)
        ring = scale;
    else if (ringKind == RING_SELECTED)
        ring = 2 * scale;
    if (ring > 0) {
        const QBrush silver = cProjectGradients::FS_SilverGradent().CreateBrush(QSizeF(mButtonSize));
        painter.setPen(QPen(silver, ring, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    } else {
        painter.setPen(Qt::NoPen);
    }
    painter.setBrush(QBrush(cProjectUIUtility::GetQColour(static_cast<int>(colour))));
    painter.drawEllipse(QRectF(ring, ring, mButtonSize.width() - 2 * ring, mButtonSize.height() - 2 * ring));
    return pixmap;
}

#include "moc_ChannelColourSelectWidget.cpp"
