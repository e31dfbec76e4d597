#include "QRVQtGUIComponents/PopupMessage.h"

#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"

#include <QPainter>

namespace {

const int kMaxButtons = 4;
const int kLineHeight = 24;
const int kIconSize = 44;

QString IconName(eMessageIcon icon)
{
    switch (icon) {
    case POPUP_ICON_WARNING:
        return QStringLiteral("WARNING");
    case POPUP_ICON_INFORMATION:
        return QStringLiteral("INFORMATION");
    case POPUP_ICON_QUESTION:
        return QStringLiteral("QUESTION");
    case POPUP_ICON_ERROR:
        return QStringLiteral("ERROR");
    case POPUP_ICON_POWER:
        return QStringLiteral("POWER");
    default:
        return QString();
    }
}

bool IsEndMarker(const sButtonDetail& detail)
{
    return detail.Label.isEmpty() && detail.Result == BUTTON_END_MARKER.Result &&
           detail.Width == BUTTON_END_MARKER.Width && detail.Style == BUTTON_END_MARKER.Style;
}

int MakeEven(int length)
{
    return length % 2 != 0 ? length + 1 : length;
}

} // namespace

const sButtonDetail BUTTON_END_MARKER = {QString(), POPUP_RESULT_NO_ACTION, 0, QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_OK = {QStringLiteral("OK"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_YES = {QStringLiteral("Yes"), POPUP_RESULT_POSITIVE, 80, QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_APPLY = {QStringLiteral("Apply"), POPUP_RESULT_POSITIVE, 80,
                                    QStringLiteral("MOMENTARY_GREEN")};
const sButtonDetail BUTTON_NO = {QStringLiteral("No"), POPUP_RESULT_NEGATIVE, 80, QStringLiteral("MOMENTARY_RED")};
const sButtonDetail BUTTON_DISCARD = {QStringLiteral("Discard"), POPUP_RESULT_NEGATIVE, 80,
                                      QStringLiteral("MOMENTARY_RED")};
const sButtonDetail BUTTON_CLOSE = {QStringLiteral("Close"), POPUP_RESULT_NEGATIVE, 80,
                                    QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_CANCEL = {QStringLiteral("Cancel"), POPUP_RESULT_NO_ACTION, 80,
                                     QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_CANCEL_RED = {QStringLiteral("Cancel"), POPUP_RESULT_NO_ACTION, 80,
                                         QStringLiteral("MOMENTARY_RED")};
const sButtonDetail BUTTON_RETURN = {QStringLiteral("Return"), POPUP_RESULT_NO_ACTION, 80,
                                     QStringLiteral("MOMENTARY_DEFAULT")};
const sButtonDetail BUTTON_ENTER = {QStringLiteral("Enter"), POPUP_RESULT_CUSTOM, 80,
                                    QStringLiteral("MOMENTARY_DEFAULT")};

const sButtonDetail POPUP_BUTTONS_NONE[4] = {BUTTON_END_MARKER, BUTTON_END_MARKER, BUTTON_END_MARKER,
                                             BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_OK[4] = {BUTTON_OK, BUTTON_END_MARKER, BUTTON_END_MARKER, BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_OK_CANCEL[4] = {BUTTON_OK, BUTTON_CANCEL_RED, BUTTON_END_MARKER,
                                                  BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_YES_NO[4] = {BUTTON_YES, BUTTON_NO, BUTTON_END_MARKER, BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_APPLY_DISCARD_CANCEL[4] = {BUTTON_APPLY, BUTTON_DISCARD, BUTTON_CANCEL,
                                                             BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_DISCARD_CANCEL[4] = {BUTTON_DISCARD, BUTTON_CANCEL, BUTTON_END_MARKER,
                                                       BUTTON_END_MARKER};
const sButtonDetail POPUP_BUTTONS_DISCARD_RETURN[4] = {BUTTON_DISCARD, BUTTON_RETURN, BUTTON_END_MARKER,
                                                       BUTTON_END_MARKER};

cPopupMessage::cPopupMessage(cLayeredParent* layeredParent, QString title, QString text,
                             const sButtonDetail* buttons, eMessageIcon icon, bool onLocalLayer, bool blocking,
                             QWidget* receiver, bool withProgressBar)
    : cSquishableWidget(true, true, false, dynamic_cast<QWidget*>(layeredParent))
    , mLayeredParent(layeredParent)
    , mLayeredParentWidget(dynamic_cast<QWidget*>(layeredParent))
    , mParentIsWidget(!mLayeredParentWidget.isNull())
    , mTitle(title)
    , mText(text)
    , mOnLocalLayer(onLocalLayer)
    , mBlocking(blocking)
    , mSelfClosing(buttons != POPUP_BUTTONS_NONE)
{
    setObjectName(title.endsWith(QLatin1String("Popup")) ? title : title + QStringLiteral("Popup"));
    hide();
    mScreenSize = onLocalLayer ? QSize(cQRVScreenScaling::Truncated(790), cQRVScreenScaling::Truncated(600))
                               : QSize(cQRVScreenScaling::Truncated(1024), cQRVScreenScaling::Truncated(768));
    Init(title, text, buttons, icon, withProgressBar);

    if (buttons == POPUP_BUTTONS_NONE)
        return;
    QObject* target = receiver != nullptr ? static_cast<QObject*>(receiver) : mLayeredParentWidget.data();
    if (target != nullptr &&
        target->metaObject()->indexOfSlot("PopupResult(cPopupMessage*,eMessageResult)") >= 0)
        connect(this, SIGNAL(PopupResult(cPopupMessage*, eMessageResult)), target,
                SLOT(PopupResult(cPopupMessage*, eMessageResult)));
}

QSize cPopupMessage::GetButtonSize(int requestedWidth)
{
    // The request is compared unscaled with scaled thresholds, so at a scale above 1 the shared
    // 80-wide buttons take the smallest width.
    int width = 180;
    if (requestedWidth < cQRVScreenScaling::Truncated(80))
        width = 84;
    else if (requestedWidth < cQRVScreenScaling::Truncated(106))
        width = 110;
    else if (requestedWidth < cQRVScreenScaling::Truncated(136))
        width = 140;
    return QSize(cQRVScreenScaling::Truncated(width), cQRVScreenScaling::Truncated(30));
}

QStringList cPopupMessage::WrapToWidth(const QString& text, const std::function<bool(const QString&)>& fits)
{
    if (fits(text))
        return {text};
    // Pieces that end at a blank or a separator.
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        piece += c;
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\')) {
            pieces += piece;
            piece.clear();
        }
    }
    if (!piece.isEmpty())
        pieces += piece;
    QStringList lines;
    QString line;
    const auto flush = [&lines, &line] {
        const QString done = line.trimmed();
        if (!done.isEmpty())
            lines += done;
        line.clear();
    };
    for (const QString& next : pieces) {
        if (fits(line + next)) {
            line += next;
            continue;
        }
        flush();
        line = next;
        // A piece wider than a line on its own is cut where the line is full.
        while (!fits(line) && line.size() > 1) {
            int length = line.size() - 1;
            while (length > 1 && !fits(line.left(length)))
                --length;
            lines += line.left(length);
            line = line.mid(length);
        }
    }
    flush();
    return lines;
}

void cPopupMessage::Init(const QString& title, const QString& text, const sButtonDetail* buttons, eMessageIcon icon,
                         bool withProgressBar)
{
    cFontManager* fonts = cFontManager::Instance();
    cTextDisplay* titleLabel = new cTextDisplay(title, fonts->mWhite14, this);
    titleLabel->setObjectName(QStringLiteral("Title Label"));
    titleLabel->resize(titleLabel->sizeHint());
    titleLabel->move(cQRVScreenScaling::Truncated(8), cQRVScreenScaling::Truncated(8));
    int width = titleLabel->width() + cQRVScreenScaling::Truncated(16);
    const QString iconName = IconName(icon);
    QPixmap iconPicture;
    if (!iconName.isEmpty()) {
        iconPicture = cGraphicsFactory::Instance()->GetIcon(
            QSize(cQRVScreenScaling::Truncated(kIconSize), cQRVScreenScaling::Truncated(kIconSize)), iconName);
        width += iconPicture.width() + cQRVScreenScaling::Truncated(20);
    }

    // A line wider than the screen is broken, at a blank or a path's separator where it can be,
    // so that the message is whole: a file's path is often the widest thing in it.
    const int widest = mScreenSize.width() - cQRVScreenScaling::Truncated(40);
    cTextDisplay probe(QString(), fonts->mWhite13);
    const auto fits = [&probe, widest](const QString& candidate) {
        probe.SetText(candidate);
        return probe.sizeHint().width() <= widest;
    };
    QStringList parts;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        parts += WrapToWidth(paragraph, fits);

    QList<cTextDisplay*> lines;
    for (int index = 0; index < parts.size(); ++index) {
        cTextDisplay* line = new cTextDisplay(parts[index], fonts->mWhite13, this);
        line->setObjectName(QStringLiteral("Message Label Line %1").arg(index + 1));
        line->resize(line->sizeHint().width(), cQRVScreenScaling::Truncated(kLineHeight));
        width = qMax(width, line->width() + cQRVScreenScaling::Truncated(20));
        lines.append(line);
    }
    const int lineHeight = cQRVScreenScaling::Truncated(kLineHeight);
    const int textHeight = lines.size() * lineHeight;

    QList<cSwitchWidget*> buttonWidgets;
    int rowWidth = cQRVScreenScaling::Truncated(10);
    int buttonsWidth = 0;
    for (int index = 0; buttons != nullptr && index < kMaxButtons && !IsEndMarker(buttons[index]); ++index) {
        const sButtonDetail& detail = buttons[index];
        cSwitchWidget* button = new cSwitchWidget(this);
        button->setObjectName(detail.Label + QStringLiteral(" Button"));
        SetSwitchStyleAndFonts(button, detail.Style);
        button->SetLabelText(detail.Label);
        button->setFixedSize(GetButtonSize(detail.Width));
        switch (detail.Result) {
        case POPUP_RESULT_POSITIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportPositiveAction);
            break;
        case POPUP_RESULT_NEGATIVE:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNegativeAction);
            break;
        case POPUP_RESULT_NO_ACTION:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportNoAction);
            break;
        case POPUP_RESULT_CUSTOM:
            connect(button, &cSwitchWidget::Released, this, &cPopupMessage::ReportCustomAction);
            break;
        }
        rowWidth += button->width() + cQRVScreenScaling::Truncated(10);
        buttonsWidth += button->width();
        buttonWidgets.append(button);
    }

    width = MakeEven(qMax(qMax(width, rowWidth), cQRVScreenScaling::Truncated(300)));
    const int height = MakeEven(textHeight <= cQRVScreenScaling::Truncated(100)
                                    ? cQRVScreenScaling::Truncated(200)
                                    : textHeight + cQRVScreenScaling::Truncated(100));
    mPopupSize = QSize(width, height);
    resize(mPopupSize);

    const int count = lines.size();
    int top = count % 2 == 0 ? height / 2 - count / 2 * lineHeight
                             : height / 2 - lineHeight / 2 - (count - 1) / 2 * lineHeight;
    for (cTextDisplay* line : lines) {
        line->move((width - line->width()) / 2, top);
        top += lineHeight;
    }

    const int gap = (width - buttonsWidth) / (buttonWidgets.size() + 1);
    int x = 0;
    for (int index = 0; index < buttonWidgets.size(); ++index) {
        buttonWidgets[index]->move(gap * (index + 1) + x,
                                   height - cQRVScreenScaling::Truncated(30) - cQRVScreenScaling::Truncated(10));
        x += buttonWidgets[index]->width();
    }

    if (withProgressBar) {
        mProgressBar = new cProgressBar(this, 1);
        mProgressBar->setObjectName(QStringLiteral("Progress Bar"));
        mProgressBar->setGeometry(cQRVScreenScaling::Truncated(20), height - cQRVScreenScaling::Truncated(40),
                                  width - cQRVScreenScaling::Truncated(40), cQRVScreenScaling::Truncated(20));
    }

    CentreInScreen();

    // The panel and the icon stay the factory's, shared by every popup of their size, and are
    // drawn together: a copy of the panel with its icon on it for each popup, most of them made
    // with their form and never shown, held megabytes per form. The panel is taken at the first
    // paint and let go when the popup is hidden.
    mIcon = iconPicture;
    mIconPosition = QPoint(width - iconPicture.width() - cQRVScreenScaling::Truncated(20), cQRVScreenScaling::Truncated(10));
}

void cPopupMessage::CentreInScreen()
{
    mLocation = QRect(QPoint((mScreenSize.width() - mPopupSize.width()) / 2,
                             (mScreenSize.height() - mPopupSize.height()) / 2),
                      mPopupSize);
}

void cPopupMessage::SetScreenDimensions(int width, int height)
{
    mScreenSize = QSize(width, height);
    CentreInScreen();
}

cLayeredParent* cPopupMessage::LayeredParent() const
{
    // A parent that is a widget and has gone leaves nothing to show the popup on.
    if (mParentIsWidget && mLayeredParentWidget.isNull())
        return nullptr;
    return mLayeredParent;
}

void cPopupMessage::Display(eUILayer UILayer)
{
    cLayeredParent* parent = LayeredParent();
    if (parent == nullptr)
        return;
    if (mOnLocalLayer)
        parent->AddToLocalLayer(this, mLocation, UILayer, mBlocking);
    else
        parent->AddToGlobalLayer(this, mLocation, UILayer, mBlocking);
    mDisplaying = true;
}

void cPopupMessage::Display()
{
    Display(UI_LAYER_13);
}

void cPopupMessage::Close()
{
    if (cLayeredParent* parent = LayeredParent()) {
        if (mOnLocalLayer)
            parent->RemoveFromLocalLayer(this);
        else
            parent->RemoveFromGlobalLayer(this);
    }
    mDisplaying = false;
}

void cPopupMessage::Report(eMessageResult result)
{
    Q_EMIT PopupResult(this, result);
    if (mSelfClosing)
        Close();
}

void cPopupMessage::ReportPositiveAction()
{
    Report(POPUP_RESULT_POSITIVE);
}

void cPopupMessage::ReportNegativeAction()
{
    Report(POPUP_RESULT_NEGATIVE);
}

void cPopupMessage::ReportNoAction()
{
    Report(POPUP_RESULT_NO_ACTION);
}

void cPopupMessage::ReportCustomAction()
{
    Report(POPUP_RESULT_CUSTOM);
}

void cPopupMessage::ExternalCloseRequest(QPoint Pos)
{
    if (mExternalCloseAllowed && !mLocation.contains(Pos))
        Report(POPUP_RESULT_NO_ACTION);
}

void cPopupMessage::UpdateProgress(UBYTE Progress)
{
    if (mProgressBar != nullptr)
        mProgressBar->setValue(Progress);
}

void cPopupMessage::hideEvent(QHideEvent* event)
{
    cSquishableWidget::hideEvent(event);
    mBackground = QPixmap();
}

void cPopupMessage::paintEvent(QPaintEvent*)
{
    if (mBackground.isNull())
        mBackground = cGraphicsFactory::Instance()->GetPanel(mPopupSize, QStringLiteral("DEFAULT"));
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(rect(), mBackground);
    if (mIcon.isNull() || mBackground.isNull())
        return;
    // Where the background is stretched, the icon is stretched with it.
    painter.scale(double(width()) / mBackground.width(), double(height()) / mBackground.height());
    painter.drawPixmap(mIconPosition, mIcon);
}

#include "moc_PopupMessage.cpp"
