#include "FormFrameworkTestDoubles.h"
#include "QRVQtGUIComponents/ProgressBar.h"
#include "QRVQtGUIComponents/ProjectGraphicsFactory.h"
#include "QRVQtGUIComponents/QRVSlider.h"
#include "QRVQtGUIComponents/SwitchableColouredPanel.h"
#include "QRVQtGUIComponents/ToolbarWidget.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"

#include <QImage>
#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using SmallWidgetsTest = cWidgetTest;

TEST_F(SmallWidgetsTest, AProgressBarMovesOnlyInStepsWorthItsMinimumAndIsClamped)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(100, 20);
    struct sStep
    {
        qint64 done;
        qint64 total;
        int value;
    };
    // Three steps of 255 are worth one of the bar's 100 pixels; fewer leave it where it is.
    const sStep steps[] = {{2, 255, 0},   {3, 255, 3},   {2, 255, 3},      {5, 255, 3},
                           {6, 255, 6},   {1, 0, 6},     {500, 255, 255},  {-4, 255, 255},
                           {1LL << 62, (1LL << 62) + 1, 255}};
    for (const sStep& step : steps) {
        bar.ProgressUpdate(step.done, step.total);
        EXPECT_EQ(bar.value(), step.value) << step.done << "/" << step.total;
    }
    cProgressBar fresh(nullptr, 1);
    fresh.resize(255, 20);
    fresh.ProgressUpdate(1LL << 61, 1LL << 62);
    EXPECT_EQ(fresh.value(), 127);
    fresh.ProgressUpdate(5, 0);
    EXPECT_EQ(fresh.value(), 127);
    fresh.Finished();
    EXPECT_EQ(fresh.value(), 255);
}

// A painter that has no progress pictures.
class cNoProgressPictures : public cProjectGraphicsFactory
{
public:
    QPixmap GetCustomWidget(QSize size, QString style) override
    {
        if (style.startsWith("PROGRESS_BAR"))
            return QPixmap();
        return cProjectGraphicsFactory::GetCustomWidget(size, style);
    }
};

TEST_F(SmallWidgetsTest, AProgressBarWithoutPicturesPaintsItsOwnColours)
{
    cGraphicsFactory::DeleteInstance();
    cGraphicsFactoryInterface* looks = gProjectGraphicsFactory;
    cNoProgressPictures painter;
    gProjectGraphicsFactory = &painter;
    cProgressBar bar(nullptr, 1);
    bar.resize(100, 10);
    EXPECT_FALSE(bar.PicturesReady());
    bar.ProgressUpdate(1, 2);
    QImage image(100, 10, QImage::Format_ARGB32_Premultiplied);
    bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(QColor(image.pixel(10, 5)), QColor(0, 173, 238));
    EXPECT_EQ(QColor(image.pixel(90, 5)), QColor(35, 31, 32));
    cGraphicsFactory::DeleteInstance();
    gProjectGraphicsFactory = looks;
}

TEST_F(SmallWidgetsTest, ASliderJumpsToThePressAndAPanelRepaintsOnlyOnAChange)
{
    cQRVSlider slider;
    slider.setOrientation(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&slider, &press);
    EXPECT_EQ(slider.value(), 25);

    cSwitchableColouredPanel panel(nullptr, QColor(10, 10, 10), QColor(200, 0, 0));
    panel.SetState(0);
    EXPECT_EQ(panel.CurrentColour(), QColor(10, 10, 10));
    panel.SetState(3);
    EXPECT_EQ(panel.CurrentColour(), QColor(200, 0, 0));
    panel.resize(40, 40);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    panel.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(QColor(image.pixel(20, 20)), QColor(200, 0, 0));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
}

class cPlainToolbar : public cToolbarWidget
{
public:
    void CreatePixmaps() override { ++mMade; }
    QPixmap GetBackgroundPixmap() override { return QPixmap(); }
    int mMade = 0;
};

TEST_F(SmallWidgetsTest, AToolbarMarksASubTitleOnlyWhenThereIsOne)
{
    cPlainToolbar toolbar;
    toolbar.resize(400, 40);
    toolbar.SetTitle("Scenes");
    EXPECT_TRUE(toolbar.SubTitleText().isEmpty());
    toolbar.SetSubTitle("Update");
    EXPECT_EQ(toolbar.SubTitleText(), "» Update");
    // The background is made again only when marked stale, not on every paint.
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));
    toolbar.repaint();
    toolbar.mMade = 0;
    toolbar.repaint();
    EXPECT_EQ(toolbar.mMade, 0);
    toolbar.SetForegroundColour(Qt::white);
    toolbar.repaint();
    EXPECT_EQ(toolbar.mMade, 1);
}

} // namespace
