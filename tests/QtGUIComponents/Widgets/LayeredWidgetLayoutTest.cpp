#include "QtGUIComponents/Widgets/BlockingOverlay.h"
#include "QtGUIComponents/Widgets/ColouredWidget.h"
#include "QtGUIComponents/Widgets/LayeredWidgetLayout.h"
#include "LayerTestDoubles.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class LayeredWidgetLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mHost.resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), &mHost);
        mBase = new QWidget;
        mLayout->SetBaseWidget(mBase);
        mHost.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mHost));
    }

    QWidget* Add(QWidget* widget, QRect geometry, int layer, bool blocking)
    {
        mLayout->AddToLayer({widget, geometry, static_cast<eUILayer>(layer), blocking});
        return widget;
    }
    // The widget a press at this point of the host reaches first.
    QWidget* TopAt(QPoint point) { return mHost.childAt(point); }

    QWidget mHost;
    cLayeredWidgetLayout* mLayout;
    QWidget* mBase;
};

TEST_F(LayeredWidgetLayoutTest, BlockingPopupReportsPressesOutsideItOnly)
{
    cClosableWidget* popup = new cClosableWidget;
    popup->setObjectName("Popup");
    Add(popup, QRect(100, 100, 200, 100), 13, true);

    cBlockingOverlay* overlay = mLayout->OverlayOf(popup);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->objectName(), "BlockingLayerWidget for Popup");
    EXPECT_EQ(overlay->Colour(), QColor(25, 25, 25, 170));
    EXPECT_NE(qobject_cast<cColouredWidget*>(overlay), nullptr) << "the overlay is a coloured widget";
    EXPECT_FALSE(overlay->Squishable);
    EXPECT_FALSE(overlay->CanMousePressRedirect());
    EXPECT_EQ(overlay->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(popup->parentWidget(), overlay);
    EXPECT_TRUE(popup->isVisible());

    ClickAt(&mHost, QPoint(20, 700));
    ClickAt(&mHost, QPoint(150, 150));
    EXPECT_EQ(popup->mCloseRequests, QList<QPoint>{QPoint(20, 700)});
    EXPECT_EQ(popup->mPresses, 1);

    // A child of the popup that ignores presses lets them propagate: still not an outside press.
    QWidget* label = new QWidget(popup);
    label->setGeometry(0, 0, 50, 50);
    label->show();
    ClickAt(&mHost, QPoint(110, 110));
    EXPECT_EQ(popup->mCloseRequests.size(), 1);
}

TEST_F(LayeredWidgetLayoutTest, HigherLayersAndLaterWidgetsStayOnTop)
{
    QWidget* help = Add(new QWidget, QRect(0, 0, 100, 100), 15, false);
    QWidget* dragged = Add(new QWidget, QRect(0, 0, 100, 100), 14, false);
    EXPECT_EQ(TopAt(QPoint(50, 50)), help);

    cClosableWidget* first = new cClosableWidget;
    cClosableWidget* second = new cClosableWidget;
    Add(first, QRect(300, 300, 100, 100), 13, true);
    Add(second, QRect(600, 300, 100, 100), 13, true);
    // The later overlay covers the earlier popup, and both stay under layers 14 and 15.
    EXPECT_EQ(TopAt(QPoint(350, 350)), mLayout->OverlayOf(second));
    EXPECT_EQ(TopAt(QPoint(650, 350)), second);
    EXPECT_EQ(TopAt(QPoint(50, 50)), help);
    mLayout->RemoveFromLayer(help);
    EXPECT_EQ(TopAt(QPoint(50, 50)), dragged);
}

TEST_F(LayeredWidgetLayoutTest, OneRemovalTakesAWidgetOffEveryLayer)
{
    QWidget* widget = new QWidget;
    Add(widget, QRect(0, 0, 10, 10), 4, false);
    Add(widget, QRect(0, 0, 10, 10), 10, false);
    EXPECT_EQ(mLayout->count(), 3);
    mLayout->RemoveFromLayer(widget);
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_TRUE(mLayout->LayerWidgets(4).isEmpty());
    EXPECT_TRUE(mLayout->LayerWidgets(10).isEmpty());
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(widget->parentWidget(), &mHost);
    mLayout->RemoveFromLayer(widget);
    EXPECT_EQ(mLayout->count(), 1);
}

TEST_F(LayeredWidgetLayoutTest, RemovingABlockingWidgetDeletesItsOverlay)
{
    cClosableWidget* popup = new cClosableWidget;
    Add(popup, QRect(10, 10, 50, 50), 13, true);
    QPointer<cBlockingOverlay> overlay = mLayout->OverlayOf(popup);
    mLayout->RemoveFromLayer(popup);
    EXPECT_FALSE(overlay->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    EXPECT_EQ(popup->parentWidget(), &mHost);
    EXPECT_FALSE(popup->isVisible());

    Add(popup, QRect(10, 10, 50, 50), 13, true);
    ASSERT_NE(mLayout->OverlayOf(popup), nullptr);
    ClickAt(&mHost, QPoint(500, 500));
    EXPECT_EQ(popup->mCloseRequests.size(), 1);
}

TEST_F(LayeredWidgetLayoutTest, ItemsAreReadLayerByLayer)
{
    QWidget* popup = Add(new QWidget, QRect(0, 0, 10, 10), 13, false);
    QWidget* banner = Add(new QWidget, QRect(0, 0, 10, 10), 4, false);
    ASSERT_EQ(mLayout->count(), 3);
    EXPECT_EQ(mLayout->itemAt(0)->widget(), mBase);
    EXPECT_EQ(mLayout->itemAt(1)->widget(), banner);
    EXPECT_EQ(mLayout->itemAt(2)->widget(), popup);
    EXPECT_EQ(mLayout->itemAt(3), nullptr);
    EXPECT_EQ(mLayout->itemAt(-1), nullptr);

    QLayoutItem* taken = mLayout->takeAt(1);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), banner);
    EXPECT_TRUE(mLayout->LayerWidgets(4).isEmpty());
    EXPECT_EQ(mLayout->takeAt(5), nullptr);
    delete taken;

    QWidget* second = new QWidget;
    mLayout->SetBaseWidget(second);
    EXPECT_FALSE(mBase->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(mLayout->LayerWidgets(0), QList<QWidget*>{second});
}

TEST_F(LayeredWidgetLayoutTest, LayersOutsideTheRangeAreRefused)
{
    cRecordingEventLogger logger;
    QWidget* widget = new QWidget(&mHost);
    for (int layer : {-1, 18, 1000})
        Add(widget, QRect(0, 0, 10, 10), layer, true);
    EXPECT_EQ(logger.CountErrors("outside 0 to 17"), 3);
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_EQ(widget->parentWidget(), &mHost);
}

TEST_F(LayeredWidgetLayoutTest, AWidgetDeletedOnALayerLeavesNoOverlayBehind)
{
    cClosableWidget* popup = new cClosableWidget;
    QWidget* banner = Add(new QWidget, QRect(0, 0, 10, 10), 4, false);
    Add(popup, QRect(10, 10, 50, 50), 13, true);
    QPointer<cBlockingOverlay> overlay = mLayout->OverlayOf(popup);
    delete popup;
    delete banner;
    EXPECT_EQ(mLayout->count(), 1);
    EXPECT_TRUE(mLayout->LayerWidgets(13).isEmpty());
    EXPECT_FALSE(overlay->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    EXPECT_EQ(TopAt(QPoint(500, 500)), mBase);
}

} // namespace

#include "moc_LayerTestDoubles.cpp"
