#include "QRVQtGUIComponents/QRVScreenScaling.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A widget that lays itself out from the factor.
class cChannelStripWidget : public QWidget
{
    Q_OBJECT
};

// Notes which watched widgets move, in order.
class cMoveOrder : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Move)
            mMoved.append(watched);
        return false;
    }
    QList<QObject*> mMoved;
};

class QRVScreenScalingTest : public ::testing::Test
{
protected:
    void TearDown() override { cScreenScaling::SetScalingFactor(1.0); }
};

TEST_F(QRVScreenScalingTest, RectanglesScaleByTheirEdges)
{
    cScreenScaling::SetScalingFactor(1.25);
    const QRect scaled = cQRVScreenScaling::GetScaledGeometry(117, 0, 795, 605);
    EXPECT_EQ(scaled, QRect(QPoint(146, 0), QPoint(1139, 755)));
    EXPECT_EQ(cQRVScreenScaling::GetScaledGeometry(QRect(117, 0, 795, 605)), scaled);
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(cQRVScreenScaling::GetScaledGeometry(117, 0, 795, 605), QRect(117, 0, 795, 605));
}

// Lengths round to the nearest pixel, halves upwards (as qRound rounds): truncating, or rounding
// halves away from zero, would put these a pixel off.
TEST_F(QRVScreenScalingTest, LengthsRoundToTheNearestPixelHalvesUpwards)
{
    const struct
    {
        double factor;
        int length;
        int scaled;
    } cases[] = {{1.0, 37, 37},  {2.0, 37, 74},  {1.25, 37, 46}, {1.25, 38, 48}, {0.8, 7, 6},
                 {1.5, 3, 5},    {1.5, -3, -4},  {1.5, -5, -7},  {1.25, -2, -2}, {0.5, 1, 1},
                 {1.5, 0, 0},    {0.5, -1, 0}};
    for (const auto& c : cases) {
        cScreenScaling::SetScalingFactor(c.factor);
        EXPECT_EQ(cQRVScreenScaling::Scaled(c.length), c.scaled) << c.factor << " x " << c.length;
    }
}

// Unlike GetScaledGeometry, which places the far edges, a rectangle scales its place and its size
// as four lengths, so two widgets of one design width stay one width wherever they sit.
TEST_F(QRVScreenScalingTest, RectanglesScaleTheirPlaceAndSizeAsLengths)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_EQ(cQRVScreenScaling::Scaled(3, -3, 5, 7), QRect(5, -4, 8, 11));
    EXPECT_EQ(cQRVScreenScaling::Scaled(1, 0, 5, 7).size(), cQRVScreenScaling::Scaled(3, -3, 5, 7).size());
    cScreenScaling::SetScalingFactor(1.0);
    EXPECT_EQ(cQRVScreenScaling::Scaled(117, 0, 795, 605), QRect(117, 0, 795, 605));
}

TEST_F(QRVScreenScalingTest, AWidgetScalesItsPlaceLimitsAndLayout)
{
    QWidget form;
    form.setGeometry(117, 0, 795, 605);
    form.setMinimumSize(10, 11);
    form.setMaximumSize(QWIDGETSIZE_MAX, 700);
    QHBoxLayout* layout = new QHBoxLayout(&form);
    layout->setContentsMargins(4, 5, 6, 7);
    layout->setSpacing(-1);
    layout->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    QGridLayout* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    layout->addLayout(grid);

    cScreenScaling::SetScalingFactor(1.25);
    cQRVScreenScaling::ScaleWidget(&form);
    EXPECT_EQ(form.geometry(), QRect(QPoint(146, 0), QPoint(1139, 755)));
    EXPECT_EQ(form.minimumSize(), QSize(13, 14));
    EXPECT_EQ(form.maximumSize(), QSize(QWIDGETSIZE_MAX, 875));
    EXPECT_EQ(layout->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_EQ(layout->itemAt(0)->spacerItem()->sizeHint(), QSize(50, 25));
    EXPECT_EQ(layout->itemAt(0)->spacerItem()->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(grid->horizontalSpacing(), 7);
}

// A style spacing (-1) truncates towards zero: it stays the style's above 1 and becomes none
// below. (From 2 it is written as -2, which a layout reads back as the style's too.)
TEST_F(QRVScreenScalingTest, AStyleSpacingTruncatesTowardsZero)
{
    const struct
    {
        double factor;
        int spacing;
    } cases[] = {{0.5, 0}, {1.25, -1}, {1.99, -1}};
    for (const auto& c : cases) {
        QHBoxLayout layout;
        layout.setSpacing(-1);
        cScreenScaling::SetScalingFactor(c.factor);
        cQRVScreenScaling::ScaleLayout(&layout);
        EXPECT_EQ(layout.spacing(), c.spacing) << c.factor;
    }
}

TEST_F(QRVScreenScalingTest, ChildrenScaleBeforeParentsAndChannelStripsKeepTheirSize)
{
    QWidget form;
    QWidget* outer = new QWidget(&form);
    outer->setGeometry(8, 8, 40, 40);
    QWidget* inner = new QWidget(outer);
    inner->setGeometry(4, 4, 20, 20);
    cChannelStripWidget* strip = new cChannelStripWidget;
    strip->setParent(&form);
    strip->setGeometry(100, 0, 80, 400);
    QWidget* inStrip = new QWidget(strip);
    inStrip->setGeometry(0, 0, 80, 40);

    cScreenScaling::SetScalingFactor(1.0);
    cQRVScreenScaling::ScaleWidgetUIChildren(&form);
    EXPECT_EQ(outer->geometry(), QRect(8, 8, 40, 40));

    // The inner widget moves before its parent does (shown, so that moves are told at once).
    form.show();
    cMoveOrder order;
    inner->installEventFilter(&order);
    outer->installEventFilter(&order);
    cScreenScaling::SetScalingFactor(1.5);
    cQRVScreenScaling::ScaleWidgetUIChildren(&form);
    EXPECT_EQ(inner->geometry(), QRect(6, 6, 30, 30));
    EXPECT_EQ(outer->geometry(), QRect(12, 12, 60, 60));
    EXPECT_EQ(strip->geometry(), QRect(100, 0, 80, 400));
    EXPECT_EQ(inStrip->geometry(), QRect(0, 0, 80, 40));
    EXPECT_EQ(order.mMoved, QList<QObject*>({inner, outer}));
}

} // namespace

#include "QRVScreenScalingTest.moc"
