#include "QtGUIComponents/Widgets/ValueWidgetBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "QtGUIComponents/Widgets/ValueInterpreterQObject.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {
const double kSliderShare = 0.225;
// Texts of a disabled widget keep their font and vanish.
const QColor kInvisible(0, 0, 0, 0);
const QColor kBarBackground(0, 0, 0, 255);
const QColor kBarOutline(0, 174, 239, 255);
const QColor kBarConnected(247, 173, 52, 255);
const QColor kBarInactive(189, 189, 189, 255);
} // namespace

cValueWidgetBase::cValueWidgetBase(QFlags<cControlData::ControlFlags> flags, QWidget* parent)
    : cUserControl(flags, parent)
{
    ApplyDefaults();
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& fontStyle, QSize size, QFlags<cControlData::ControlFlags> flags,
                                   eDisplayStyle displayStyle, QWidget* parent)
    : cUserControl(flags, parent)
{
    ApplyDefaults();
    setFixedSize(size);
    InitBase(fontStyle, fontStyle, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                   QFlags<cControlData::ControlFlags> flags, eDisplayStyle displayStyle,
                                   QWidget* parent)
    : cUserControl(flags, parent)
{
    ApplyDefaults();
    InitBase(valueFontStyle, unitsFontStyle, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                   const sValueWidgetImages* images, QFlags<cControlData::ControlFlags> flags,
                                   QWidget* parent)
    : cUserControl(flags, parent)
{
    ApplyDefaults();
    InitBase(valueFontStyle, unitsFontStyle, DISPLAY_STYLE_PLAIN, images);
}

cValueWidgetBase::~cValueWidgetBase()
{
    SignalDeletion();
}

void cValueWidgetBase::ApplyDefaults()
{
    cUserControl::SetMousePressRedirect(true);
    cUserControl::SetMouseReleaseRedirect(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

void cValueWidgetBase::InitBase(const sFontStyle& fontStyle, eDisplayStyle displayStyle)
{
    InitBase(fontStyle, fontStyle, displayStyle, nullptr);
}

void cValueWidgetBase::InitBase(const sFontStyle& valueFontStyle, const sFontStyle& unitsFontStyle,
                                eDisplayStyle displayStyle, const sValueWidgetImages* images)
{
    connect(this, SIGNAL(ConnectionChanged(bool)), this, SIGNAL(RequestSliderPixmapUpdate()));
    if (displayStyle == DISPLAY_STYLE_BAR)
        connect(this, SIGNAL(RequestSliderPixmapUpdate()), this, SLOT(Repaint()), Qt::AutoConnection);
    else if (displayStyle == DISPLAY_STYLE_SLIDER)
        connect(this, SIGNAL(RequestSliderPixmapUpdate()), this, SLOT(UpdateSliderPixmap()), Qt::AutoConnection);

    mCurrentPos = 1.0f;
    mDisplayStyle = displayStyle;
    mImages = images;
    mControlConnected = false;
    mDisplayAsConnected = false;

    mValueTextFontStyle = valueFontStyle;
    mValueTextDisplay = new cTextDisplay(QString(), valueFontStyle, this);
    mValueTextDisplay->setObjectName(objectName() + " ValueTextDisplay");
    mUnitsTextFontStyle = unitsFontStyle;
    mUnitsTextDisplay = new cTextDisplay(QString(""), unitsFontStyle, this);
    mUnitsTextDisplay->setObjectName(objectName() + " UnitsTextDisplay");
    mDisabledValueTextFontStyle = sFontStyle(valueFontStyle.mFont, &kInvisible);
    mDisabledUnitsTextFontStyle = sFontStyle(unitsFontStyle.mFont, &kInvisible);

    connect(mValueTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    connect(mUnitsTextDisplay, SIGNAL(UpdateVisuals()), this, SLOT(LayoutTextDisplays()));
    // Custom images carry their own look: no glow when shown as connected.
    EnableExternalControlEffect(images == nullptr);
}

void cValueWidgetBase::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    if (mValueTextDisplay != nullptr)
        mValueTextDisplay->setObjectName(name + "ValueTextDisplay");
    if (mUnitsTextDisplay != nullptr)
        mUnitsTextDisplay->setObjectName(name + "UnitsTextDisplay");
}

void cValueWidgetBase::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    if (interpreter == nullptr || mValueTextDisplay == nullptr) {
        DebugErrTrace(TRACE_HERE, "No %s to connect for %s", interpreter == nullptr ? "interpreter" : "text display",
                      objectName().toLocal8Bit().constData());
        return;
    }
    connect(interpreter, SIGNAL(ValueTextChanged(QString)), mValueTextDisplay, SLOT(TextChanged(QString)));
    connect(interpreter, SIGNAL(UnitsTextChanged(QString)), mUnitsTextDisplay, SLOT(TextChanged(QString)));
    interpreter->Broadcast();
}

void cValueWidgetBase::ConnectTextDisplayToExternalControlState()
{
    cUISettings* settings = cUISettings::Instance();
    if (settings == nullptr || !settings->enableDisplayAsConnected || mValueTextDisplay == nullptr)
        return;
    connect(this, SIGNAL(DisplayAsConnected(bool)), mValueTextDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
    connect(this, SIGNAL(DisplayAsConnected(bool)), mUnitsTextDisplay, SLOT(SetActive(bool)), Qt::UniqueConnection);
}

void cValueWidgetBase::SetLinearRange(int range)
{
    // Every drag step is divided by it.
    if (range <= 0) {
        DebugErrTrace(TRACE_HERE, "Linear range %d of %s is not positive; %d kept", range,
                      objectName().toLocal8Bit().constData(), mLinearRange);
        return;
    }
    mLinearRange = range;
}

void cValueWidgetBase::SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin)
{
    mTwinTextAlignment = alignment;
    mTwinTextMargin = margin;
    LayoutTextDisplays();
}

void cValueWidgetBase::SetValueTextFontStyle(const sFontStyle& style)
{
    mValueTextFontStyle = style;
    if (mValueTextDisplay != nullptr)
        mValueTextDisplay->SetFontStyle(style);
}

void cValueWidgetBase::SetUnitsTextFontStyle(const sFontStyle& style)
{
    mUnitsTextFontStyle = style;
    if (mUnitsTextDisplay != nullptr)
        mUnitsTextDisplay->SetFontStyle(style);
}

void cValueWidgetBase::SetDisabledTextFontStyles(const sFontStyle& valueStyle, const sFontStyle& unitsStyle)
{
    mDisabledValueTextFontStyle = valueStyle;
    mDisabledUnitsTextFontStyle = unitsStyle;
    if (!isEnabled() && mValueTextDisplay != nullptr) {
        mValueTextDisplay->SetFontStyle(valueStyle);
        mUnitsTextDisplay->SetFontStyle(unitsStyle);
    }
}

QString cValueWidgetBase::GetText() const
{
    if (mValueTextDisplay == nullptr)
        return QString(" ");
    return mValueTextDisplay->GetText() + " " + mUnitsTextDisplay->GetText();
}

void cValueWidgetBase::UpdateToPos(float position)
{
    if (!IsPosition(position))
        return;
    mCurrentPos = position;
    Q_EMIT RequestSliderPixmapUpdate();
}

void cValueWidgetBase::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
    GetBasePixmaps();
    if (mDisplayStyle == DISPLAY_STYLE_SLIDER && isEnabled()) {
        CreateSliderClipPath();
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::LayoutTextDisplays()
{
    const int reserved = mDisplayStyle == DISPLAY_STYLE_SLIDER ? static_cast<int>(height() * kSliderShare) : 0;
    if (mValueTextDisplay == nullptr)
        return;
    cUIUtility::LayoutTwinTextDisplays(
        QRect(mTwinTextMargin, 0, width() - 2 * mTwinTextMargin, height() - reserved), mValueTextDisplay,
        mUnitsTextDisplay, mTwinTextAlignment);
}

void cValueWidgetBase::GetBasePixmaps()
{
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else if (mDisplayStyle != DISPLAY_STYLE_TEXT_ONLY && mDisplayStyle != DISPLAY_STYLE_BAR)
        GetPixmapsFromGraphicsFactory();
}

void cValueWidgetBase::GetPixmapsFromGraphicsFactory()
{
    const QString suffix = mDisplayStyle == DISPLAY_STYLE_SLIDER ? QStringLiteral("_SLIDER_") : QString();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactivePixmap = factory->GetValueWidgetBase(size(), "VALUE_INACTIVE" + suffix + mCustomStyle);
    mActivePixmap = factory->GetValueWidgetBase(size(), "VALUE_ACTIVE" + suffix + mCustomStyle);
    mDisabledPixmap = factory->GetValueWidgetBase(size(), "VALUE_DISABLED" + suffix + mCustomStyle);
}

void cValueWidgetBase::CreatePixmapsFromImages()
{
    if (width() <= 0 || height() <= 0)
        return;
    auto make = [this](const QImage& image) {
        QPixmap pixmap(size());
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(QRect(0, 0, width(), height()), image);
        return pixmap;
    };
    mInactivePixmap = make(mImages->mInactiveImage);
    mActivePixmap = make(mImages->mActiveImage);
    mDisabledPixmap = make(mImages->mDisabledImage);
}

void cValueWidgetBase::UpdateSliderPixmap()
{
    if (width() <= 0 || height() <= 0)
        return;
    cDrawingUtility* utility = cDrawingUtility::Instance();
    if (utility == nullptr)
        return;
    mSliderPixmap = QPixmap(size());
    utility->PaintValueWidgetSlider(mSliderPixmap, size(), mCurrentPos, mDisplayAsConnected, false);
    cDrawingUtility::Update(this);
}

void cValueWidgetBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    auto draw = [&](const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(0, 0, pixmap);
    };
    switch (mDisplayStyle) {
    case DISPLAY_STYLE_TEXT_ONLY:
        break;
    case DISPLAY_STYLE_FIXED_BACKGROUND:
        draw(mInactivePixmap);
        break;
    case DISPLAY_STYLE_BAR: {
        if (!isEnabled())
            break;
        painter.fillRect(rect(), kBarBackground);
        painter.setPen(kBarOutline);
        painter.drawRect(0, 0, width() - 1, height() - 1);
        const int barWidth = static_cast<int>(mCurrentPos * (width() - 4));
        painter.fillRect(2, 2, barWidth, std::max(1, height() - 4),
                         mDisplayAsConnected ? kBarConnected : kBarInactive);
        break;
    }
    case DISPLAY_STYLE_PLAIN:
    case DISPLAY_STYLE_SLIDER:
        draw(!isEnabled() ? mDisabledPixmap : (mDisplayAsConnected ? mActivePixmap : mInactivePixmap));
        if (mDisplayStyle == DISPLAY_STYLE_SLIDER && isEnabled())
            draw(mSliderPixmap);
        break;
    }
}

void cValueWidgetBase::resizeEvent(QResizeEvent*)
{
    UpdateSizes();
}

void cValueWidgetBase::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange || mValueTextDisplay == nullptr)
        return;
    const bool enabled = isEnabled();
    mValueTextDisplay->SetFontStyle(enabled ? mValueTextFontStyle : mDisabledValueTextFontStyle);
    mUnitsTextDisplay->SetFontStyle(enabled ? mUnitsTextFontStyle : mDisabledUnitsTextFontStyle);
    cDrawingUtility::Update(this);
}

void cValueWidgetBase::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
        HidePointerForDrag();
    if (mReportMousePressTimes)
        Q_EMIT MousePressTime(static_cast<long>(QDateTime::currentMSecsSinceEpoch()));
    mDrag.Start(point);
    if (!mDragging) {
        if (mMouseControlForced || !mMouseControlSuspended) {
            StartDragging();
        } else {
            PublicToggleConnection();
            Q_EMIT Pressed();
            return;
        }
    }
    if (mDisplayConnectedWhileTouched) {
        DisplayAsConnectedToExternalControl();
        if (mDisplayStyle == DISPLAY_STYLE_SLIDER)
            UpdateSliderPixmap();
    }
    Q_EMIT Pressed();
}

void cValueWidgetBase::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled)
        return;
    const float position = DraggedPosition(point, mLinearRange);
    if (position == mCurrentPos)
        return;
    // Whoever follows the position hears of it before the slider is drawn anew.
    mCurrentPos = position;
    Q_EMIT PositionChanged(position);
    Q_EMIT RequestSliderPixmapUpdate();
}

void cValueWidgetBase::EndGesture(QPoint)
{
    if (mMouseMoveControlEnabled)
        RestorePointerAfterDrag();
    StopDragging();
    if (mDisplayConnectedWhileTouched) {
        DisplayAsDisconnectedFromExternalControl();
        if (mDisplayStyle == DISPLAY_STYLE_SLIDER)
            UpdateSliderPixmap();
    }
    Q_EMIT Released();
}

#include "moc_ValueWidgetBase.cpp"
#include "moc_ValueInterpreterQObject.cpp"
