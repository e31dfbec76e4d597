#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "tests/support/RecordingEventLogger.h"

#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// An opaque white frame around a red body, so a shrunken copy shows where it was drawn.
QPixmap FramedUpImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(QRect(QPoint(1, 1), size - QSize(2, 2)), Qt::red);
    painter.end();
    return QPixmap::fromImage(image);
}

// The bounding box of the pixels that are not fully transparent.
QRect CoveredRect(const QImage& image)
{
    QRect covered;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                covered |= QRect(x, y, 1, 1);
    return covered;
}

TEST(ProjectUIUtilityColours, PressedImageIsTheUpImageShrunkAboutItsCentre)
{
    const struct
    {
        float mFactor;
        QRect mDrawn;
    } cases[] = {
        {0.98f, QRect(1, 1, 98, 39)},
        {0.95f, QRect(3, 1, 95, 38)},
        {1.0f, QRect(0, 0, 100, 40)},
    };
    const QPixmap up = FramedUpImage(QSize(100, 40));
    for (const auto& c : cases) {
        const QImage down = cProjectUIUtility::CreateDownFromUp(up, c.mFactor).toImage();
        ASSERT_EQ(down.size(), QSize(100, 40)) << c.mFactor;
        EXPECT_EQ(CoveredRect(down), c.mDrawn) << c.mFactor;
        EXPECT_EQ(down.pixelColor(50, 20), QColor(Qt::red)) << c.mFactor;
    }
    EXPECT_EQ(cProjectUIUtility::CreateDownFromUp(up, 1.0f).toImage().convertToFormat(QImage::Format_ARGB32),
              up.toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(cProjectUIUtility::CreateDownFromUp(QPixmap(), 0.98f).isNull());
}

TEST(ProjectUIUtilityColours, DisabledImageGreysOnlyWhatTheUpImageCovers)
{
    QImage up(4, 1, QImage::Format_ARGB32);
    up.fill(Qt::transparent);
    up.setPixelColor(1, 0, Qt::white);
    up.setPixelColor(2, 0, QColor(0, 0, 0));
    const QImage disabled = cProjectUIUtility::CreateDisabledFromUp(QPixmap::fromImage(up)).toImage();
    ASSERT_EQ(disabled.size(), up.size());
    EXPECT_EQ(qAlpha(disabled.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(disabled.pixel(3, 0)), 0);
    const QColor white = disabled.pixelColor(1, 0);
    EXPECT_EQ(white.alpha(), 255);
    for (int channel : {white.red(), white.green(), white.blue()})
        EXPECT_NEAR(channel, 110, 1);
    EXPECT_NEAR(disabled.pixelColor(2, 0).red(), 35, 1); // black takes only the veil's share
}

TEST(ProjectUIUtilityColours, SetWideDerivationFillsEveryStateOfTheSet)
{
    cSwitchImages images(2);
    images.SetPixmap(0, cSwitchImages::DISPLAY_STATE_UP, FramedUpImage(QSize(20, 10)));
    images.SetPixmap(1, cSwitchImages::DISPLAY_STATE_UP, FramedUpImage(QSize(30, 12)));
    cRecordingEventLogger log;
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.98f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(&images);
    EXPECT_EQ(log.ErrorCount(), 0);
    for (UBYTE state = 0; state < 2; ++state) {
        EXPECT_EQ(images.GetDownPixmap(state).size(), images.GetUpPixmap(state).size());
        EXPECT_EQ(images.GetDisabledPixmap(state).size(), images.GetUpPixmap(state).size());
    }
    // Deriving again replaces the images; the set reports each overwrite.
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&images, 0.95f);
    EXPECT_EQ(log.CountErrors("where a Pixmap already exists"), 2);

    // Nothing to derive from, or no set at all, is no fault to report.
    cSwitchImages empty(0);
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(&empty, 0.98f);
    cProjectUIUtility::SetDownPixmapsFromUpPixmaps(nullptr, 0.98f);
    cProjectUIUtility::SetDisabledPixmapsFromUpPixmaps(nullptr);
    cProjectUIUtility::SetDropShadow(nullptr);
    EXPECT_EQ(log.ErrorCount(), 2);
}

TEST(ProjectUIUtilityColours, SonogramRampRunsFromBlackToRed)
{
    const struct
    {
        double mLevel;
        QColor mColour;
    } cases[] = {
        {-1, QColor(0, 0, 0)},        {0, QColor(0, 0, 0)},         {0.05, QColor(38, 0, 38)},
        {0.1, QColor(76, 0, 76)},     {0.15, QColor(38, 0, 165)},   {0.2, QColor(0, 0, 255)},
        {0.3, QColor(0, 127, 255)},   {0.4, QColor(0, 255, 255)},   {0.5, QColor(0, 255, 127)},
        {0.6, QColor(0, 255, 0)},     {0.7, QColor(169, 255, 0)},   {0.75, QColor(255, 255, 0)},
        {0.9, QColor(255, 101, 0)},   {1, QColor(255, 0, 0)},       {7, QColor(255, 0, 0)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cProjectUIUtility::GetSonogramColour(c.mLevel), c.mColour) << c.mLevel;
}

TEST(ProjectUIUtilityColours, ContrastRatioFollowsTheOrderOfTheColours)
{
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(cProjectUIUtility::GetContrastRatio(Qt::black, Qt::white), 1.0 / 21.0, 1e-9);
    EXPECT_DOUBLE_EQ(cProjectUIUtility::GetContrastRatio(QColor(12, 200, 99), QColor(12, 200, 99)), 1.0);
    // Both sides of the linear segment's knee.
    EXPECT_NEAR(cProjectUIUtility::GetLuminancePartial(10), 10 / 255.0 / 12.92, 1e-12);
    EXPECT_NEAR(cProjectUIUtility::GetLuminancePartial(128), 0.2158605, 1e-6);
    // A strip colour dark enough for white text, one light enough for black.
    EXPECT_GE(cProjectUIUtility::GetContrastRatio(Qt::white, QColor(0, 0, 160)), 4.5);
    EXPECT_LT(cProjectUIUtility::GetContrastRatio(Qt::white, QColor(230, 230, 25)), 4.5);
}

TEST(ProjectUIUtilityColours, NamedFillsAddTheirStopsAndNoGeometry)
{
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, 30));
    cProjectUIUtility::SetListSliderGradient(gradient);
    ASSERT_EQ(gradient.stops().size(), 9);
    EXPECT_EQ(gradient.stops().at(1), QGradientStop(0.5, QColor(0, 0, 0)));
    EXPECT_EQ(gradient.stops().last(), QGradientStop(1, QColor(0x5A, 0x5A, 0x5A)));
    EXPECT_EQ(gradient.finalStop(), QPointF(0, 30));

    QLinearGradient red;
    cProjectUIUtility::SetRedButtonGradient(red);
    EXPECT_EQ(red.stops().at(4), QGradientStop(0.9, QColor(153, 18, 18)));
}

TEST(ProjectUIUtilityColours, DropShadowReplacesTheWidgetsEffect)
{
    QWidget widget;
    cProjectUIUtility::SetDropShadow(&widget);
    QPointer<QGraphicsEffect> first = widget.graphicsEffect();
    cProjectUIUtility::SetDropShadow(&widget);
    EXPECT_TRUE(first.isNull());
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(widget.graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->blurRadius(), 10);
    EXPECT_EQ(shadow->offset(), QPointF(0, 0));
    EXPECT_EQ(shadow->color(), QColor(0, 0, 0));
}

} // namespace
