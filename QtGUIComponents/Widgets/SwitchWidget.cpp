#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/SwitchImageFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>

namespace {
const int kTouchZone = 20;
const int kPressAndHoldMs = 1000;
const int kMostStates = 256;
} // namespace

cSwitchWidget::cSwitchWidget(QWidget* parent)
    : cSwitchControlWidget(parent)
{
    // The state travels to the GUI thread queued when a driver sets it.
    static const int stateType = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(stateType);
    resize(1, 1);
    connect(this, SIGNAL(StateChangedSignal(UBYTE)), this, SLOT(StateChangeReceived()), Qt::AutoConnection);
}

cSwitchWidget::~cSwitchWidget()
{
    SignalDeletion();
}

QSize cSwitchWidget::sizeHint() const
{
    return QSize(40, 20);
}

UBYTE cSwitchWidget::DisplayedStateOf(UBYTE state) const
{
    return mInverted ? static_cast<UBYTE>((state + 1) % mNumberOfStates) : state;
}

void cSwitchWidget::SetState(UBYTE State)
{
    const UBYTE current = mCurrentState.load();
    if (State == current)
        return;
    if (State < mNumberOfStates) {
        mCurrentState = State;
        mDisplayedState = DisplayedStateOf(State);
        StateChanged();
        return;
    }
    DebugErrTrace(TRACE_HERE, "SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", State,
                  mNumberOfStates, current);
    DebugErrTrace(TRACE_HERE, "For: %s", objectName().toLocal8Bit().constData());
}

void cSwitchWidget::StateChanged()
{
    Q_EMIT StateChangedSignal(mCurrentState.load());
}

void cSwitchWidget::StateChangeReceived()
{
    if (mLabel != nullptr)
        UpdateLabel();
    cDrawingUtility::Update(this);
}

UBYTE cSwitchWidget::NextState() const
{
    return static_cast<UBYTE>((mCurrentState.load() + 1) % mNumberOfStates);
}

void cSwitchWidget::SetInverted(bool inverted)
{
    mInverted = inverted;
    SetDisplayState();
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetDisplayState()
{
    mDisplayedState = DisplayedStateOf(mCurrentState.load());
}

void cSwitchWidget::SetNumberOfStates(UWORD numberOfStates)
{
    if (numberOfStates > kMostStates) {
        DebugErrTrace(TRACE_HERE,
                      "NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    // The next state is taken modulo the number of states.
    if (numberOfStates == 0) {
        DebugErrTrace(TRACE_HERE, "A switch needs at least one state; %s keeps %d",
                      objectName().toLocal8Bit().constData(), mNumberOfStates);
        return;
    }
    mNumberOfStates = numberOfStates;
    // An inverted switch shows the next state, which depends on the number of states.
    SetDisplayState();
}

void cSwitchWidget::SetStyle(QString style, bool labelPressShift)
{
    mStyle = std::move(style);
    mLabelPressShift = labelPressShift;
    if (mStyle.contains(QLatin1String("MOMENTARY_"), Qt::CaseSensitive))
        mMomentary = true;
    SetNumberOfStates(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(mStyle));
    if (parentWidget() != nullptr && size() != QSize(1, 1))
        CreateSwitchImages();
    else
        mImagesPending = true;
}

void cSwitchWidget::UseImages(cSwitchImages* images, bool fromStyle)
{
    if (images == nullptr) {
        DebugErrTrace(TRACE_HERE, "No switch images for %s", objectName().toLocal8Bit().constData());
        return;
    }
    if (images->NumberOfStates() == 0) {
        DebugErrTrace(TRACE_HERE, "Switch images without states for %s; %d states kept",
                      objectName().toLocal8Bit().constData(), mNumberOfStates);
        return;
    }
    mSwitchImages = images;
    mStyleImages = fromStyle;
}

void cSwitchWidget::CreateSwitchImages()
{
    UseImages(cSwitchImageFactory::Instance()->GetSwitchImages(size(), mStyle), true);
}

void cSwitchWidget::ResizeSwitchImages()
{
    if (mStyleImages && !mStyle.isEmpty())
        CreateSwitchImages();
}

// Images given by the caller are its own skin: a later resize keeps them rather than drawing the
// style's at the new size.
void cSwitchWidget::SetSwitchImages(cSwitchImages* images)
{
    UseImages(images, false);
    if (images != nullptr && mSwitchImages == images)
        mImagesPending = false;
    if (images != nullptr && mSwitchImages == images)
        SetNumberOfStates(images->NumberOfStates());
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetPressAndHoldMode(bool mode)
{
    mPressAndHoldMode = mode;
    if (mode && mPressAndHoldTimer == nullptr) {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(kPressAndHoldMs);
        connect(mPressAndHoldTimer, SIGNAL(timeout()), this, SLOT(PressAndHoldTimeout()));
    }
}

void cSwitchWidget::SetManualOnColour(QColor colour)
{
    mManualOnColour = colour;
    if (mSwitchImages != nullptr)
        DebugErrTrace(TRACE_HERE, "SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
}

void cSwitchWidget::SetOffsets(int horizontal, int vertical)
{
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cSwitchWidget::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    mOffFont = off;
    mOnFont = on;
    mDisabledFont = disabled;
    const sFontStyle& current = !isEnabled() ? mDisabledFont : (mDisplayedState.load() != 0 ? mOnFont : mOffFont);
    if (mLabel != nullptr) {
        mLabel->SetFontStyle(current);
        return;
    }
    mLabel = new cTextDisplay(GetLabelText(), current, this);
    mLabel->SetAlignment(mLabelAlignment);
    mLabel->setGeometry(mLabelXOffset, 1, width() - 4, height() - 2);
    mLabel->show();
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on)
{
    SetFonts(off, on, off);
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(QString off, QString on)
{
    mOffText = std::move(off);
    mOnText = std::move(on);
    if (mLabel != nullptr) {
        mLabel->SetText(mDisplayedState.load() != 0 ? mOnText : mOffText);
    } else {
        DebugErrTrace(TRACE_HERE, "Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using "
                                  "default styles for now.");
        const sFontStyle& fallback = cFontManager::Instance()->mBlack10;
        SetFonts(fallback, fallback, fallback);
        mLabel->SetText(mDisplayedState.load() != 0 ? mOnText : mOffText);
    }
    if (objectName().isEmpty()) {
        QString name = mOffText;
        cSquishableWidget::ClearObjectNameIllegalChars(name);
        setObjectName(name);
    }
}

QString cSwitchWidget::GetLabelText() const
{
    return mDisplayedState.load() != 0 ? mOnText : mOffText;
}

void cSwitchWidget::SetAlignment(Qt::Alignment alignment)
{
    // Kept for a label made later.
    mLabelAlignment = alignment;
    if (mLabel != nullptr)
        mLabel->SetAlignment(alignment);
}

void cSwitchWidget::SetLabelXOffset(int x)
{
    mLabelXOffset = x;
    if (mLabel != nullptr)
        mLabel->setGeometry(x, 1, width() - 4, height() - 2);
    cDrawingUtility::Update(this);
}

void cSwitchWidget::UpdateLabel()
{
    if (mLabel == nullptr)
        return;
    const bool on = mDisplayedState.load() != 0;
    const sFontStyle& font = !isEnabled() ? mDisabledFont : (on ? mOnFont : mOffFont);
    mLabel->SetFontStyle(font);
    mLabel->SetText(on ? mOnText : mOffText);
    if (mLabelPressShift)
        mLabel->move(mLabelXOffset, mPressed ? 2 : 1);
}

bool cSwitchWidget::InTouchZone(QPoint position) const
{
    return cUIUtility::IsNearBounds(rect(), position, kTouchZone);
}

void cSwitchWidget::BeginGesture(QPoint)
{
    if (!isEnabled())
        return;
    mPressed = true;
    if (!mMouseControlSuspended) {
        if (mMomentary) {
            SetState(mNumberOfStates == 1 ? 0 : 1);
        } else if (mPressActivated && (!mRadioSwitch || mDisplayedState.load() == 0)) {
            if (mPressAndHoldMode && mPressAndHoldTimer != nullptr)
                mPressAndHoldTimer->start();
            else
                SetState(NextState());
        }
    }
    // The label follows the press at once, also when the press changes no state: a shifted
    // label would otherwise wait for the next change of state to move.
    UpdateLabel();
    cDrawingUtility::Update(this);
    if (mRadioSwitch && mPressAndHoldMode && mPressAndHoldTimer != nullptr) {
        mPressAndHoldTimer->start();
        return;
    }
    Q_EMIT Pressed();
}

void cSwitchWidget::EndGesture(QPoint position)
{
    if (mPressAndHoldTimer != nullptr)
        mPressAndHoldTimer->stop();
    if (!isEnabled())
        return;
    mPressed = false;
    const bool inZone = InTouchZone(position);
    if (!mMouseControlSuspended) {
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && inZone)
            SetState(NextState());
    }
    // A release that changes no state (a press-activated switch) still puts a shifted label back.
    UpdateLabel();
    cDrawingUtility::Update(this);
    if (inZone)
        Q_EMIT Released();
}

void cSwitchWidget::UpdateGesture(QPoint position)
{
    const bool inZone = InTouchZone(position);
    if (inZone && !mPressed) {
        mPressed = true;
        if (mPressAndHoldMode && mPressAndHoldTimer != nullptr)
            mPressAndHoldTimer->start();
    } else if (!inZone && mPressed) {
        mPressed = false;
        if (mPressAndHoldTimer != nullptr)
            mPressAndHoldTimer->stop();
    } else {
        return;
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::CancelGesture()
{
    // The finger was taken away without a release: nothing is activated, a momentary switch lets go.
    if (mPressAndHoldTimer != nullptr)
        mPressAndHoldTimer->stop();
    mPressed = false;
    if (mMomentary && !mMouseControlSuspended)
        SetState(0);
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::PressAndHoldTimeout()
{
    if (mRadioSwitch) {
        Q_EMIT Pressed();
        return;
    }
    SetState(NextState());
    cDrawingUtility::Update(this);
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->pos());
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->pos());
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->pos());
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    if (mImagesPending && !mStyle.isEmpty()) {
        mImagesPending = false;
        CreateSwitchImages();
    }
    if (mSwitchImages == nullptr)
        ManuallyPaintSwitch();
    else
        SwitchImagesPaintSwitch();
}

void cSwitchWidget::SwitchImagesPaintSwitch()
{
    if (mSwitchImages == nullptr)
        return;
    const cSwitchImages::eDisplayState look = !isEnabled() ? cSwitchImages::DISPLAY_STATE_DISABLED
                                              : mPressed   ? cSwitchImages::DISPLAY_STATE_DOWN
                                                           : cSwitchImages::DISPLAY_STATE_UP;
    mSwitchImages->Paint(this, mDisplayedState.load(), look, mTopOffset, mRightOffset, mBottomOffset, mLeftOffset);
}

void cSwitchWidget::ManuallyPaintSwitch()
{
    const int w = width() - mLeftOffset - mRightOffset - 2;
    const int h = height() - mTopOffset - mBottomOffset - 2;
    if (w <= 0 || h <= 0)
        return;
    const QColor base = mManualOnColour;
    QColor fill;
    QLinearGradient body;
    if (mDisplayedState.load() != 0) {
        fill = QColor(255, 255, 255, 190);
        body = QLinearGradient(0, 0, w, h);
        QColor start = base;
        start.setAlpha(255);
        body.setColorAt(0, start);
        body.setColorAt(1, start.darker(200));
    } else {
        fill = QColor(0, 0, 0, 255);
        body = QLinearGradient(w / 2, 0, w / 2, h);
        QColor dark = base.darker(450);
        dark.setAlpha(128);
        body.setColorAt(0, dark);
        body.setColorAt(1, dark.darker(500));
    }
    const int radius = h / 5;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), radius, radius);

    QPixmap look(w, h);
    look.fill(Qt::transparent);
    {
        QPainter painter(&look);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(outline, fill);
        painter.setPen(QPen(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(body);
        painter.drawPath(outline);
        QLinearGradient gloss(w / 2, 0, w / 2, h / 2);
        gloss.setColorAt(0, QColor(255, 255, 255, 180));
        gloss.setColorAt(1, QColor(255, 255, 255, 90));
        painter.fillPath(outline, gloss);
    }

    QPixmap result;
    if (!isEnabled()) {
        result = look;
        QPixmap shade = look;
        {
            QPainter shader(&shade);
            shader.setCompositionMode(QPainter::CompositionMode_SourceIn);
            shader.fillRect(shade.rect(), QColor(50, 50, 50, 180));
        }
        QPainter painter(&result);
        painter.drawPixmap(0, 0, shade);
    } else if (mPressed) {
        const QPixmap scaled = look.scaled(static_cast<int>(std::lround(w * 0.95)),
                                           static_cast<int>(std::lround(h * 0.95)), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
        result = QPixmap(w, h);
        result.fill(Qt::transparent);
        QPainter painter(&result);
        painter.drawPixmap(w / 2 - scaled.width() / 2, h / 2 - scaled.height() / 2, scaled);
    } else {
        result = look;
    }
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(mLeftOffset, mTopOffset, result);
}

void cSwitchWidget::resizeEvent(QResizeEvent*)
{
    if (mLabel != nullptr)
        mLabel->setGeometry(mLabelXOffset, 1, width() - 4, height() - 2);
    if (!mImagesPending && !(mStyleImages && !mStyle.isEmpty()))
        return;
    // The factory keeps every set it drew: a switch that does not show with its form draws its
    // set as it paints.
    if (cDrawingUtility::ShowsWithItsForm(this)) {
        mImagesPending = false;
        CreateSwitchImages();
    } else {
        mImagesPending = true;
    }
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    UpdateLabel();
    cDrawingUtility::Update(this);
}

#include "moc_SwitchWidget.cpp"
