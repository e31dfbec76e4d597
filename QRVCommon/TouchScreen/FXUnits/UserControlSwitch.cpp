#include "QRVCommon/TouchScreen/FXUnits/UserControlSwitch.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GuiThread.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UIUtility.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

// A release this near the switch still counts as on it: a finger rolls off a small key.
constexpr int kReleaseMargin = 20;

UWORD StatesOf(const cSwitchImages* images)
{
    if (images == nullptr) {
        DebugErrTrace(TRACE_HERE, "A switch made from no images has two states");
        return 2;
    }
    return images->NumberOfStates();
}

} // namespace

cUserControlSwitch::cUserControlSwitch(cSwitchImages* images, QFlags<cControlData::ControlFlags> flags,
                                       QWidget* parent)
    : cUserControl(flags, parent)
    , cStateMapable(StatesOf(images))
{
    Init(images);
}

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, QFlags<cControlData::ControlFlags> flags,
                                       QWidget* parent)
    : cUserControl(flags, parent)
    , cStateMapable(numberOfStates)
{
    Init(nullptr);
}

cUserControlSwitch::~cUserControlSwitch()
{
    SignalDeletion();
}

void cUserControlSwitch::Init(cSwitchImages* images)
{
    mSwitchImages = images;
    mCurrentPos = 0.0f;
    mPressActivated = true;
    mPressed = false;
    mMomentary = false;
    mRadioSwitch = false;
    mInverted = false;
    mTopOffset = mRightOffset = mBottomOffset = mLeftOffset = 0;
    SetMouseControlForced(true);
    // The redirect setters of the base refuse; the switch passes presses on to its owner.
    mMousePressRedirect = true;
    mMouseReleaseRedirect = true;
    cDrawingUtility::Update(this);
}

bool cUserControlSwitch::MouseControlAllowed() const
{
    return mMouseControlForced || !mMouseControlSuspended;
}

UBYTE cUserControlSwitch::GetCurrentState() const
{
    return GetCurrentIndex(mCurrentPos);
}

UBYTE cUserControlSwitch::NextState() const
{
    return static_cast<UBYTE>((GetCurrentState() + 1) % mNumberOfStates);
}

UBYTE cUserControlSwitch::ShownState() const
{
    return mInverted ? NextState() : GetCurrentState();
}

int cUserControlSwitch::DisplayState() const
{
    if (!isEnabled())
        return cSwitchImages::DISPLAY_STATE_DISABLED;
    return mPressed ? cSwitchImages::DISPLAY_STATE_DOWN : cSwitchImages::DISPLAY_STATE_UP;
}

void cUserControlSwitch::ChangeState(UWORD state)
{
    if (state == GetCurrentState())
        return;
    if (state >= mNumberOfStates) {
        DebugErrTrace(TRACE_HERE, "SwitchValue out of range (%d)", state);
        return;
    }
    mCurrentPos = mStatePositions[state];
    StateChanged();
}

void cUserControlSwitch::StateChanged()
{
    RefreshLabel();
    Q_EMIT StateChangedSignal(GetCurrentState());
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::SetState(UBYTE State)
{
    ChangeState(State);
}

void cUserControlSwitch::AdvanceState()
{
    ChangeState(NextState());
}

void cUserControlSwitch::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    const UBYTE oldState = GetCurrentState();
    mCurrentPos = position;
    if (GetCurrentState() == oldState)
        return;
    // A driver may write from the syscall thread; the label and the signal belong to the GUI.
    if (IsGuiThread())
        StateChanged();
    else
        QueueToGuiThread(this, [this] { StateChanged(); });
}

void cUserControlSwitch::SetCurrentPos(float) {}

void cUserControlSwitch::UpdateGesture(QPoint) {}

void cUserControlSwitch::BeginGesture(QPoint)
{
    if (!isEnabled())
        return;
    if (MouseControlAllowed()) {
        mPressed = true;
        if (mMomentary)
            ChangeState(mNumberOfStates > 1 ? 1 : 0);
        else if (mPressActivated && (!mRadioSwitch || GetCurrentState() == 0))
            ChangeState(NextState());
    }
    Q_EMIT Pressed();
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::EndGesture(QPoint position)
{
    if (!isEnabled())
        return;
    mPressed = false;
    const bool nearSwitch = cUIUtility::IsNearBounds(rect(), position, kReleaseMargin);
    if (MouseControlAllowed()) {
        if (mMomentary) {
            if (GetCurrentState() != 0)
                ChangeState(0);
        } else if (!mPressActivated && nearSwitch) {
            ChangeState(NextState());
        }
    }
    if (nearSwitch)
        Q_EMIT Released();
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cUserControlSwitch::SetSwitchImages(cSwitchImages* images)
{
    mSwitchImages = images;
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::SetInverted(bool inverted)
{
    mInverted = inverted;
    RefreshLabel();
}

void cUserControlSwitch::SetFonts(const sFontStyle& state0, const sFontStyle& otherStates, const sFontStyle& disabled)
{
    delete mLabel.data();
    mState0Style = state0;
    mOtherStatesStyle = otherStates;
    mDisabledStyle = disabled;
    mLabel = new cTextDisplay(this);
    mLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The label lies over the switch; presses go to the switch.
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetLabelLocation();
    RefreshLabel();
    mLabel->show();
}

void cUserControlSwitch::SetFonts(const sFontStyle& state0, const sFontStyle& otherStates)
{
    SetFonts(state0, otherStates, state0);
}

void cUserControlSwitch::SetLabelText(QString text)
{
    SetLabelText(text, text);
}

void cUserControlSwitch::SetLabelText(QString state0Text, QString otherStatesText)
{
    mState0Text = std::move(state0Text);
    mOtherStatesText = std::move(otherStatesText);
    if (mLabel == nullptr) {
        DebugErrTrace(TRACE_HERE, "Call to SetLabelText() for unconstructed label! (use SetFonts() initially). "
                                  "Using default styles for now.");
        const cFontManager* fonts = cFontManager::Instance();
        SetFonts(fonts->mWhite12, fonts->mSilver12, fonts->mWhite12);
        return;
    }
    RefreshLabel();
}

void cUserControlSwitch::RefreshLabel()
{
    if (mLabel == nullptr)
        return;
    const bool state0 = GetCurrentState() == 0;
    mLabel->SetFontStyle(!isEnabled() ? mDisabledStyle : (state0 ? mState0Style : mOtherStatesStyle));
    mLabel->SetText(state0 ? mState0Text : mOtherStatesText);
}

void cUserControlSwitch::SetOffsets(int horizontal, int vertical)
{
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cUserControlSwitch::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::SetLabelLocation()
{
    if (mLabel != nullptr)
        mLabel->setGeometry(2, 1, width() - 4, height() - 2);
}

void cUserControlSwitch::paintEvent(QPaintEvent*)
{
    PaintSwitch(ShownState());
    PaintExtras();
}

void cUserControlSwitch::PaintSwitch(UBYTE state)
{
    if (mSwitchImages == nullptr)
        return;
    mSwitchImages->Paint(this, state, static_cast<cSwitchImages::eDisplayState>(DisplayState()), mTopOffset,
                         mRightOffset, mBottomOffset, mLeftOffset);
}

void cUserControlSwitch::resizeEvent(QResizeEvent* event)
{
    cUserControl::resizeEvent(event);
    SetLabelLocation();
}

void cUserControlSwitch::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        RefreshLabel();
        cDrawingUtility::Update(this);
    }
    cUserControl::changeEvent(event);
}

#include "moc_UserControlSwitch.cpp"
