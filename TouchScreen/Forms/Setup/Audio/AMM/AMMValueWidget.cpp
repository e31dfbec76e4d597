#include "TouchScreen/Forms/Setup/Audio/AMM/AMMValueWidget.h"

#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TwinTextWidget.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

namespace {

// Bit 1 set and bit 0 clear: the screen shows a touched control as attached while it is held.
bool ShowsConnectedWhileHeld(QFlags<cControlData::ControlFlags> flags)
{
    return int(flags) == 2;
}

} // namespace

cAMMValueWidget::cAMMValueWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControlMeter(flags, parent)
    , mValueText(new cTwinTextWidget(this))
{
    mValueText->setAttribute(Qt::WA_TransparentForMouseEvents);
    EnableExternalControlEffect(true);
}

cAMMValueWidget::~cAMMValueWidget()
{
    SignalDeletion();
}

void cAMMValueWidget::Init(const sFontStyle& font, QString styleName, int farMargin, int nearMargin, bool vertical)
{
    cUserControlMeter::Init(styleName, farMargin, nearMargin, vertical);
    mValueText->Init(font, font);
    const bool withSlider = styleName.contains(QStringLiteral("WITH_SLIDER"));
    mValueText->setGeometry(0, 0, width(), withSlider ? int(0.71875 * height()) : height());
}

void cAMMValueWidget::BeginGesture(QPoint point)
{
    mSavedCursorPosition = QCursor::pos();
    setCursor(Qt::BlankCursor);
    mLastPoint = point;
    if (!IsDragging() && (IsMouseControlForced() || !IsMouseControlSuspended()))
        StartDragging();
    if (!IsDragging())
        PublicToggleConnection();
    else if (ShowsConnectedWhileHeld(ControlFlags()))
        DisplayAsConnectedToExternalControl();
    Q_EMIT Pressed();
}

void cAMMValueWidget::UpdateGesture(QPoint point)
{
    if (!IsDragging())
        return;
    float delta = float((point.x() - mLastPoint.x()) - (point.y() - mLastPoint.y())) / float(kDragRange);
    mLastPoint = point;
    delta = FineAdjusted(delta);
    const float position = std::clamp(mCurrentPos + delta, 0.0f, 1.0f);
    if (position != mCurrentPos) {
        mCurrentPos = position;
        SetCurrentPos(position);
    }
}

void cAMMValueWidget::EndGesture(QPoint)
{
    QCursor::setPos(mSavedCursorPosition);
    unsetCursor();
    StopDragging();
    if (ShowsConnectedWhileHeld(ControlFlags()))
        DisplayAsDisconnectedFromExternalControl();
    Q_EMIT Released();
}

cTextDisplay* cAMMValueWidget::GetTextDisplay()
{
    return mValueText->ValueDisplay();
}

void cAMMValueWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    mValueText->ConnectToValueInterpreter(interpreter);
}

#include "moc_AMMValueWidget.cpp"
