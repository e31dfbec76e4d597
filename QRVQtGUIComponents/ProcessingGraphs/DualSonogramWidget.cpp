#include "QRVQtGUIComponents/ProcessingGraphs/DualSonogramWidget.h"

#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramMeteringNetObject.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramRTAWidget.h"
#include "QRVQtGUIComponents/ProcessingGraphs/SonogramWidget.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"

#include <QPainter>

#include <cstdlib>

namespace {

constexpr int kWidth = 770;
constexpr int kHeight = 466;
constexpr int kSideOffset = 396; // the right side's x less the left's
constexpr int kSonogramWidth = 366;
constexpr int kSonogramHeight = 300;
constexpr int kStripHeight = 100;
constexpr int kStripTop = 362;
constexpr int kMarkerLeft = 372;
constexpr int kMarkerWidth = 26;
// The project style "Arial Narrow" 8 pt bold, black.
constexpr int kScaleFontStyle = 75;

struct sFrequencyMark
{
    int mBand;
    const char* mLabel;
};

const sFrequencyMark kFrequencyMarks[] = {
    {1, "25"},  {4, "50"},    {7, "100"},  {10, "200"}, {13, "400"},
    {16, "800"}, {19, "1k6"}, {22, "3k15"}, {25, "6k3"}, {28, "12k5"},
};

struct sTimeMark
{
    int mY;
    const char* mLabel;
};

const sTimeMark kTimeMarks[] = {{32, "12s"}, {107, "9s"}, {182, "6s"}, {257, "3s"}};

} // namespace

cDualSonogramWidget::cDualSonogramWidget(SWORD minimum, SWORD maximum, QWidget* parent)
    : QWidget(parent)
    , mLeft(new cSonogramWidget(minimum, maximum, kSonogramWidth, kSonogramHeight, 2, 5, 10, 50, this))
    , mRight(new cSonogramWidget(minimum, maximum, kSonogramWidth, kSonogramHeight, 2, 5, 10, 50, this))
    , mLeftStrip(new cSonogramRTAWidget(minimum, maximum, kSonogramWidth, kStripHeight, this))
    , mRightStrip(new cSonogramRTAWidget(minimum, maximum, kSonogramWidth, kStripHeight, this))
    , mLeftShort(new cImageWidget(this))
    , mLeftLong(new cImageWidget(this))
    , mRightShort(new cImageWidget(this))
    , mRightLong(new cImageWidget(this))
    , mMarker(new QWidget(this))
{
    setObjectName(QLatin1String(kNetObjectName));
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    mLeft->move(4, 32);
    mRight->move(4 + kSideOffset, 32);
    mLeftStrip->move(4, kStripTop);
    mRightStrip->move(4 + kSideOffset, kStripTop);
    for (cImageWidget* strip : {mLeftShort, mRightShort})
        strip->setFixedSize(kSonogramWidth, 5);
    for (cImageWidget* strip : {mLeftLong, mRightLong})
        strip->setFixedSize(kSonogramWidth, 10);
    mLeftShort->move(4, 20);
    mRightShort->move(4 + kSideOffset, 20);
    mLeftLong->move(4, 4);
    mRightLong->move(4 + kSideOffset, 4);

    mMarker->setAutoFillBackground(true);
    QPalette palette = mMarker->palette();
    palette.setColor(QPalette::Window, Qt::black);
    mMarker->setPalette(palette);
    PlaceMarker(minimum, maximum);

    connect(mLeft, &cSonogramWidget::ShortHistoryChanged, this, &cDualSonogramWidget::LeftShortHistoryChanged);
    connect(mLeft, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::LeftLongHistoryChanged);
    connect(mRight, &cSonogramWidget::ShortHistoryChanged, this, &cDualSonogramWidget::RightShortHistoryChanged);
    connect(mRight, &cSonogramWidget::LongHistoryChanged, this, &cDualSonogramWidget::RightLongHistoryChanged);
    LeftShortHistoryChanged();
    LeftLongHistoryChanged();
    RightShortHistoryChanged();
    RightLongHistoryChanged();

    cMessagesPollLocker lock;
    mNetObject = new cSonogramMeteringNetObject(kNetObjectName);
    connect(mNetObject, &cSonogramMeteringNetObject::SonogramDataLeft, this, &cDualSonogramWidget::SonogramDataLeft,
            Qt::QueuedConnection);
    connect(mNetObject, &cSonogramMeteringNetObject::SonogramDataRight, this,
            &cDualSonogramWidget::SonogramDataRight, Qt::QueuedConnection);
    mNetObject->CreateAssignment(kSource);
}

cDualSonogramWidget::~cDualSonogramWidget()
{
    cMessagesPollLocker lock;
    delete mNetObject;
}

void cDualSonogramWidget::PlaceMarker(SWORD minimum, SWORD maximum)
{
    int span = std::abs(int(maximum) - int(minimum));
    if (span == 0)
        span = 1;
    const int y = 462 - (kMarkerLevel - int(minimum)) * kStripHeight / span;
    mMarker->setGeometry(kMarkerLeft, y, kMarkerWidth, 1);
    mMarker->setVisible(y >= kStripTop && y < kStripTop + kStripHeight + 1);
}

void cDualSonogramWidget::ResetData(SWORD minimum, SWORD maximum, bool clear)
{
    mLeft->ResetData(minimum, maximum, clear);
    mRight->ResetData(minimum, maximum, clear);
    mLeftStrip->ResetData(minimum, maximum);
    mRightStrip->ResetData(minimum, maximum);
    PlaceMarker(minimum, maximum);
}

void cDualSonogramWidget::SonogramDataLeft(sSonogramData data)
{
    mLeft->SetFrameData(data);
    mLeftStrip->SetFrameData(data);
}

void cDualSonogramWidget::SonogramDataRight(sSonogramData data)
{
    mRight->SetFrameData(data);
    mRightStrip->SetFrameData(data);
}

void cDualSonogramWidget::LeftShortHistoryChanged()
{
    mLeftShort->SetPixmap(mLeft->GetShortHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::LeftLongHistoryChanged()
{
    mLeftLong->SetPixmap(mLeft->GetLongHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::RightShortHistoryChanged()
{
    mRightShort->SetPixmap(mRight->GetShortHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::RightLongHistoryChanged()
{
    mRightLong->SetPixmap(mRight->GetLongHistory(), cImageWidget::SCALE_MODE_STRETCH);
}

void cDualSonogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(209, 211, 212));
    const sFontStyle& style = cProjectFontManager::Instance()->Style(kScaleFontStyle);
    if (style.mFont != nullptr)
        painter.setFont(style.mFont->mFont);
    painter.setPen(Qt::black);

    for (const sFrequencyMark& mark : kFrequencyMarks) {
        const int point = 2 * mark.mBand;
        for (int side = 0; side < 2; ++side) {
            const int tickX = 6 * point + (side == 0 ? 6 : 402);
            painter.fillRect(tickX, 334, 2, 6, Qt::black);
            painter.fillRect(tickX, 354, 2, 6, Qt::black);
            const int left = 6 * point + (side == 0 ? -8 : 388);
            painter.drawText(QRect(QPoint(left, 340), QPoint(left + 29, 353)), Qt::AlignCenter,
                             QString::fromLatin1(mark.mLabel));
        }
    }

    painter.drawText(QRect(QPoint(kMarkerLeft, 0), QPoint(397, 15)), Qt::AlignCenter, QStringLiteral("10m"));
    painter.drawText(QRect(QPoint(kMarkerLeft, 14), QPoint(397, 29)), Qt::AlignCenter, QStringLiteral("1m"));
    for (const sTimeMark& mark : kTimeMarks) {
        painter.fillRect(kMarkerLeft, mark.mY, kMarkerWidth, 2, Qt::black);
        painter.drawText(QRect(kMarkerLeft, mark.mY + 2, kMarkerWidth, 16), Qt::AlignCenter,
                         QString::fromLatin1(mark.mLabel));
    }
}

#include "moc_DualSonogramWidget.cpp"
