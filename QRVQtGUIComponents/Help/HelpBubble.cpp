#include "QRVQtGUIComponents/Help/HelpBubble.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/DrawingUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/XcbHelper.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QTouchEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>

const QColor cHelpBubble::mFillColor(255, 255, 0, 230);

namespace {

const QColor kHandleColour(255, 255, 255, 150);
const QColor kDeleteColour(255, 0, 0, 150);
constexpr int kTagBoxHeight = 20;
constexpr int kIconBaseSide = 14;

} // namespace

cHelpBubble::cHelpBubble(const QString& tag, int bodyX, int bodyY, int tipX, int tipY, const QString& text,
                         bool editMode, QWidget* parent)
    : QWidget(parent)
    , mTag(tag)
    , mBodyX(bodyX)
    , mBodyY(bodyY)
    , mTipX(tipX)
    , mTipY(tipY)
    , mText(text)
    , mEditMode(editMode)
{
    // A help file holds thousands of bubbles, few of them ever shown: outside edit mode the edit
    // box, the costly part, is made when the bubble is first laid out or shown.
    if (mEditMode)
        EditBox();

    setAttribute(Qt::WA_AcceptTouchEvents);
    // Presses beside the body, near the pointer, reach what lies under the bubble.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    mBodyWidget = new QWidget(this);
    if (mEditMode)
        mBodyWidget->setAttribute(Qt::WA_TransparentForMouseEvents);
    else
        mBodyWidget->installEventFilter(this);

    setVisible(false);

    if (!mEditMode)
        return;
    mCornerHandle = new cColouredWidget(this, kHandleColour);
    mTipHandle = new cColouredWidget(this, kHandleColour);
    mTagBox = new QComboBox(this);
    mDeleteBox = new cColouredWidget(this, kDeleteColour);
    mDeleteBox->SetMouseReportingEnabled(true);
    mDeleteBox->SetMousePressRedirect(false);
    mDeleteBox->SetMouseReleaseRedirect(false);
    connect(mDeleteBox, &cColouredWidget::Pressed, this, &cHelpBubble::DeletePressed);
    connect(mTagBox, &QComboBox::currentTextChanged, this, &cHelpBubble::SetNewTag);
    mCornerHandle->installEventFilter(this);
    mTipHandle->installEventFilter(this);
    mEditWidgets << mCornerHandle << mTipHandle << mTagBox << mDeleteBox << mEditBox;
}

cHelpBubble::~cHelpBubble()
{
    // On a layer the body widget and the edit widgets belong to the window, not to the bubble.
    delete mBodyWidget;
    qDeleteAll(mEditWidgets);
}

QTextEdit* cHelpBubble::EditBox()
{
    if (mEditBox != nullptr)
        return mEditBox;
    mEditBox = new QTextEdit(this);
    mEditBox->setLineWrapMode(QTextEdit::NoWrap);
    mEditBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mEditBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mEditBox->setAcceptRichText(false);
    mEditBox->setContentsMargins(0, 0, 0, 0);
    mEditBox->document()->setDocumentMargin(0);
    mEditBox->setFont(TextFont());
    // Transparent and borderless, so the bubble's yellow shows through.
    mEditBox->setStyleSheet(QStringLiteral("background-color: #00000000; border: #00000000"));
    if (mEditMode) {
        mEditBox->viewport()->installEventFilter(this);
    } else {
        mEditBox->setReadOnly(true);
        mEditBox->setFocusPolicy(Qt::NoFocus);
    }

    AddImageResources();
    if (mEditMode)
        connect(mEditBox, &QTextEdit::textChanged, this, &cHelpBubble::UpdateTextFromEditBox);
    // A child made after its bubble was shown is not shown with it.
    mEditBox->show();
    return mEditBox;
}

const QFont& cHelpBubble::TextFont()
{
    return cFontManager::Instance()->mArial9.mFont;
}

void cHelpBubble::AddImageResources()
{
    static const QRegularExpression imagePattern(QStringLiteral("<img src=\"([^>]*)\"[^>]*/>"));
    const double scale = cScreenScaling::GetScalingFactor();
    QRegularExpressionMatchIterator matches = imagePattern.globalMatch(mText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        if (match.lastCapturedIndex() != 1) {
            DebugErrTrace(TRACE_HERE, "Unexpected capture count %d", match.lastCapturedIndex());
            return;
        }
        QString source = match.captured(1);
        if (source.startsWith(QLatin1Char(':'))) {
            const QString iconName = QString(source).remove(QLatin1Char(':'));
            const int side = cQRVScreenScaling::Scaled(kIconBaseSide);
            const QPixmap icon = cGraphicsFactory::Instance()->GetIcon(QSize(side, side), iconName);
            EditBox()->document()->addResource(QTextDocument::ImageResource, QUrl(QLatin1Char(':') + iconName),
                                              icon.toImage());
            continue;
        }
        // A resource URL such as "qrc:/Help/..." loses its scheme and leaves the resource path.
        QImage image(source.mid(3));
        if (!image.isNull())
            image = image.scaled(static_cast<int>(std::floor(image.width() * scale + 0.5)),
                                 static_cast<int>(std::floor(image.height() * scale + 0.5)), Qt::IgnoreAspectRatio,
                                 Qt::FastTransformation);
        EditBox()->document()->addResource(QTextDocument::ImageResource, QUrl(source), image);
    }
}

QSize cHelpBubble::MeasureText(const QString& text, const QFont& font)
{
    static const QRegularExpression heading(QStringLiteral("<h2>.*</h2>"));
    static const QRegularExpression anyTag(QStringLiteral("<[^>]*>"));
    QString measured = text;
    measured.replace(QStringLiteral("<br />"), QStringLiteral("\n"));
    measured.replace(QStringLiteral("</tr>"), QStringLiteral("\n"));
    const bool hasHeading = heading.match(measured).hasMatch();
    measured.remove(heading);
    measured.remove(anyTag);
    measured.replace(QStringLiteral("&nbsp;"), QStringLiteral("l"));
    const QFontMetrics metrics(font);
    QSize size = metrics.size(0, measured);
    if (hasHeading)
        size.rheight() += static_cast<int>(2.5 * metrics.size(0, QStringLiteral("A")).height());
    return size;
}

int cHelpBubble::PointerSide(QRect body, QPoint tip)
{
    const double x1 = body.x();
    const double y1 = body.y();
    const double w = body.width();
    const double h = body.height();
    const double x2 = tip.x();
    const double y2 = tip.y();
    const double cx = x1 + w / 2.0;
    const double cy = y1 + h / 2.0;
    const double slope = w > 0.0 ? h / w : 0.0;
    const double d = y1 + slope * (x2 - x1);
    const double e = y1 + h - slope * (x2 - x1);
    if (x2 <= cx && y2 <= y1 && y2 <= d)
        return 0;
    if (x2 >= cx && y2 <= y1 && y2 <= e)
        return 1;
    if (x2 >= x1 + w && y2 <= cy && y2 >= e)
        return 2;
    if (x2 >= x1 + w && y2 >= cy && y2 <= d)
        return 3;
    if (x2 >= cx && y2 >= y1 + h && y2 >= d)
        return 4;
    if (x2 <= cx && y2 >= y1 + h && y2 >= e)
        return 5;
    if (x2 <= x1 && y2 >= cy && y2 <= e)
        return 6;
    if (x2 <= x1 && y2 <= cy && y2 >= d)
        return 7;
    return -1;
}

void cHelpBubble::CalculateBubbleSizes()
{
    const QSize text = MeasureText(mText, TextFont());
    const int w = text.width();
    const int h = text.height();
    mBodySize = QSize(w + 18, h + 18);
    const int bodyW = mBodySize.width();
    const int bodyH = mBodySize.height();

    const int mx = std::min(mBodyX, mTipX);
    const int my = std::min(mBodyY, mTipY);
    EditBox()->setGeometry(mBodyX - mx + 6, mBodyY - my + 6, w + 8, h + 8);
    mBodyWidget->setGeometry(mBodyX - mx + 1, mBodyY - my + 1, bodyW, bodyH);

    setGeometry(QRect(QPoint(mx - 1, my - 1),
                      QPoint(std::max(mBodyX + bodyW, mTipX), std::max(mBodyY + bodyH, mTipY))));

    mPointerSide = PointerSide(QRect(mBodyX, mBodyY, bodyW, bodyH), QPoint(mTipX, mTipY));

    // The body widget lives beside the bubble on the layer, in window coordinates.
    mBodyWidget->move(mBodyWidget->pos() + pos());
    if (mEditMode) {
        mEditBox->move(mEditBox->pos() + pos());
        const int half = mEditWidgetSize / 2;
        mCornerHandle->setGeometry(mBodyX - half, mBodyY - half, mEditWidgetSize, mEditWidgetSize);
        mTipHandle->setGeometry(mTipX - half, mTipY - half, mEditWidgetSize, mEditWidgetSize);
        mTagBox->setGeometry(mBodyX, mBodyY + bodyH + mBorderWidth, bodyW, kTagBoxHeight);
        mDeleteBox->setGeometry(mBodyX + bodyW - half, mBodyY - half, mEditWidgetSize, mEditWidgetSize);
    }
    update();
}

QPainterPath cHelpBubble::BubblePath() const
{
    const QRectF body(mBodyX - x(), mBodyY - y(), mBodySize.width(), mBodySize.height());
    return OutlinePath(body, QPointF(mTipX - x(), mTipY - y()), mPointerSide);
}

QPainterPath cHelpBubble::OutlinePath(QRectF body, QPointF tip, int side)
{
    const double left = body.left();
    const double top = body.top();
    const double right = left + body.width();
    const double bottom = top + body.height();
    const double r = mCornerRadius;
    const double length = (side == 0 || side == 1 || side == 4 || side == 5) ? body.width() : body.height();
    const double o = side < 0 ? r : std::max(r, mCornerOffsetFraction * length);
    const double g = side < 0 ? 0.0 : mGapFraction * length;

    QPainterPath path;
    path.moveTo(left + r, top);
    if (side == 0) {
        path.lineTo(left + o, top);
        path.lineTo(tip);
        path.lineTo(left + o + g, top);
    } else if (side == 1) {
        path.lineTo(right - o - g, top);
        path.lineTo(tip);
        path.lineTo(right - o, top);
    }
    path.lineTo(right - r, top);
    path.arcTo(QRectF(right - 2 * r, top, 2 * r, 2 * r), 90, -90);
    if (side == 2) {
        path.lineTo(right, top + o);
        path.lineTo(tip);
        path.lineTo(right, top + o + g);
    } else if (side == 3) {
        path.lineTo(right, bottom - o - g);
        path.lineTo(tip);
        path.lineTo(right, bottom - o);
    }
    path.lineTo(right, bottom - r);
    path.arcTo(QRectF(right - 2 * r, bottom - 2 * r, 2 * r, 2 * r), 0, -90);
    if (side == 4) {
        path.lineTo(right - o, bottom);
        path.lineTo(tip);
        path.lineTo(right - r - g, bottom);
    } else if (side == 5) {
        path.lineTo(left + o + g, bottom);
        path.lineTo(tip);
        path.lineTo(left + o, bottom);
    }
    path.lineTo(left + r, bottom);
    path.arcTo(QRectF(left, bottom - 2 * r, 2 * r, 2 * r), 270, -90);
    if (side == 6) {
        path.lineTo(left, bottom - o);
        path.lineTo(tip);
        path.lineTo(left, bottom - r - g);
    } else if (side == 7) {
        path.lineTo(left, top + r + g);
        path.lineTo(tip);
        path.lineTo(left, top + o);
    }
    path.lineTo(left, top + r);
    path.arcTo(QRectF(left, top, 2 * r, 2 * r), 180, -90);
    path.closeSubpath();
    return path;
}

void cHelpBubble::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.setBrush(mFillColor);
    painter.setPen(QPen(QBrush(Qt::black), mOutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(BubblePath());
}

void cHelpBubble::LoadTextIntoEditBox()
{
    if (mTextLoaded)
        return;
    mTextLoaded = true;
    // In edit mode this passes the text through the edit box, which rewrites it in the markup.
    EditBox()->setHtml(mText);
}

void cHelpBubble::SetShown(bool shown)
{
    if (mSizesPending && shown) {
        CalculateBubbleSizes();
        mSizesPending = false;
    }
    if (shown == mShown)
        return;
    mShown = shown;
    if (!mEditMode)
        mBodyWidget->setVisible(shown);
    LoadTextIntoEditBox();
    Q_EMIT ShownChanged(shown);
}

void cHelpBubble::SetHelpTags(const QStringList& tags)
{
    if (!mEditMode)
        return;
    disconnect(mTagBox, &QComboBox::currentTextChanged, this, &cHelpBubble::SetNewTag);
    mTagBox->clear();
    mTagBox->insertItems(0, tags);
    mTagBox->setCurrentIndex(mTagBox->findText(mTag));
    connect(mTagBox, &QComboBox::currentTextChanged, this, &cHelpBubble::SetNewTag);
}

void cHelpBubble::SetNewTag(QString Tag)
{
    if (Tag == mTag)
        return;
    mTag = Tag;
    Q_EMIT TagChanged();
    Q_EMIT DirtyChanged();
}

void cHelpBubble::SetDirty(bool dirty)
{
    if (dirty)
        Q_EMIT DirtyChanged();
}

void cHelpBubble::UpdateTextFromEditBox()
{
    static const QRegularExpression style(QStringLiteral("<style.*/style>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression unkeptTag(
        QStringLiteral("<(?!b>|/b>|br />|table>|/table>|tr>|/tr>|td>|/td>|img[^>]*/>)([^>]*)>"));
    QString text = mEditBox->toHtml();
    text.remove(style);
    text.replace(QStringLiteral("<span style=\" font-weight:600;\">"), QStringLiteral("<b>"));
    text.replace(QStringLiteral("</span>"), QStringLiteral("</b>"));
    text.remove(unkeptTag);
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\r'));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    mText = text;
    Q_EMIT DirtyChanged();
    CalculateBubbleSizes();
}

QPoint cHelpBubble::WindowPositionOf(QEvent* event) const
{
    if (event->type() == QEvent::MouseMove)
        return static_cast<QMouseEvent*>(event)->windowPos().toPoint();
    const QTouchEvent* touch = static_cast<QTouchEvent*>(event);
    if (touch->touchPoints().isEmpty() || window() == nullptr)
        return QPoint();
    return window()->mapFromGlobal(touch->touchPoints().first().screenPos().toPoint());
}

void cHelpBubble::DragTo(QObject* watched, QPoint windowPosition)
{
    if (watched == mCornerHandle) {
        mBodyX = windowPosition.x();
        mBodyY = windowPosition.y();
    } else if (watched == mTipHandle) {
        mTipX = windowPosition.x();
        mTipY = windowPosition.y();
    }
    Q_EMIT DirtyChanged();
    CalculateBubbleSizes();
}

bool cHelpBubble::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (!mEditMode && watched == mBodyWidget && type == QEvent::MouseButtonPress) {
        setVisible(false);
        if (mShown) {
            mShown = false;
            mBodyWidget->setVisible(false);
            LoadTextIntoEditBox();
            Q_EMIT ShownChanged(false);
        }
        event->accept();
    } else if (mEditMode && (type == QEvent::MouseMove || type == QEvent::TouchUpdate)) {
        DragTo(watched, WindowPositionOf(event));
    } else if (mEditMode && type == QEvent::MouseButtonPress && watched == mEditBox->viewport()) {
        // The window takes the keyboard, so typing reaches the edit box.
        cXcbHelper::ActivateWindow(mEditBox);
    }
    return QObject::eventFilter(watched, event);
}

#include "moc_HelpBubble.cpp"
