#include "QtGUIComponents/Widgets/ScaleUtility.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "tests/support/RecordingEventLogger.h"

#include <QGuiApplication>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

TEST(SquishableWidgetTest, ObjectNamesDropOneLeadingLowerCasePrefix)
{
    const struct
    {
        const char* mGiven;
        const char* mExpected;
    } cases[] = {
        {"mMainPanel", "MainPanel"}, {"cChannel", "Channel"}, {"MainPanel", "MainPanel"}, {"Channel", "Channel"},
        {"meter", "eter"},           {"mmLevel", "mLevel"},   {"m", ""},                  {"c", ""},
        {"", ""},
    };
    cSquishableWidget widget(true, false, false);
    for (const auto& c : cases) {
        widget.setObjectName(QString(c.mGiven));
        EXPECT_EQ(widget.objectName(), QString(c.mExpected)) << c.mGiven;
    }
    // Through a QObject pointer the name is set as given.
    static_cast<QObject&>(widget).setObjectName("mMainPanel");
    EXPECT_EQ(widget.objectName(), QString("mMainPanel"));
}

TEST(SquishableWidgetTest, DynamicNamesAreBaseNameAndDecimalIndex)
{
    cSquishableWidget widget(true, false, true);
    EXPECT_TRUE(widget.property("DynamicBaseName").toString().isEmpty());
    widget.SetDynamicName("GEQFader", 255);
    EXPECT_EQ(widget.objectName(), QString("GEQFader255"));
    EXPECT_TRUE(widget.property("DynamicWidget").toBool());
    EXPECT_EQ(widget.property("DynamicBaseName").toString(), QString("GEQFader"));
    widget.SetDynamicName("GEQFader", 0);
    EXPECT_EQ(widget.objectName(), QString("GEQFader0"));
    // The base name keeps its "m", the object name loses it.
    widget.SetDynamicName("mStrip", 3);
    EXPECT_EQ(widget.objectName(), QString("Strip3"));
    EXPECT_EQ(widget.DynamicBaseName, QString("mStrip"));
}

TEST(SquishableWidgetTest, IllegalCharactersAreRemovedAndBlanksKept)
{
    QString name("It's a\nname\\ here");
    cSquishableWidget::ClearObjectNameIllegalChars(name);
    EXPECT_EQ(name, QString("Its aname here"));
}

TEST(ScreenScalingTest, FactorsStartAtOneAndFollowTheDevicePixelRatio)
{
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 1.0);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetQMLFontScalingFactor(), 1.0);
    cScreenScaling::SetScalingFactor(0.9);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 0.9);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetQMLFontScalingFactor(), 0.9 * qApp->devicePixelRatio());
    cScreenScaling::SetScalingFactor(1.0);
}

TEST(ScaleUtilityTest, GainsAndLevelsBecomeHeights)
{
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-10, -20, 10, 300), 100);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-30, -20, 10, 300), -100);
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(5, 1.5f, 0), 7);
    EXPECT_FLOAT_EQ(cScaleUtility::GetFloatHeightFromGain(5, 1.5f, 0), 7.5f);
    EXPECT_EQ(cScaleUtility::ScaleLevel(-1, 1.5f, 0), -2);
    EXPECT_EQ(cScaleUtility::ScaleHeight(10.2f, 2.0f, 5), 11);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(10, 2.0f, 0, 10, 33.7f), 20.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(11, 2.0f, 0, 10, 33.7f), 33.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(-1, 2.0f, 0, 10, 33.7f), 0.0f);
}

TEST(ScaleUtilityTest, EmptyGainRangeIsReportedAndGivesZero)
{
    cRecordingEventLogger logger;
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(5, 7, 7, 300), 0);
    EXPECT_EQ(logger.CountErrors("Empty gain range 7 to 7"), 1);
}

} // namespace
