#include "QRVCommon/TouchScreen/FXUnits/SwitchStyling.h"
#include "QRVQtGUIComponents/ProjectFontManager.h"
#include "QRVQtGUIComponents/ProjectLooks.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class cSwitchStylingTest : public testing::Test
{
protected:
    cUILooks mLooks{ProjectLooks()};
    QWidget mParent;
};

struct sStyleCase
{
    const char* mKey;
    bool mMomentary;
    // The label colours off, on and disabled, and the nominal size of the family.
    QRgb mOff;
    QRgb mOn;
    QRgb mDisabled;
    int mPoints;
};

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kSilver = qRgb(209, 211, 212);
const QRgb kCharcoal = qRgb(29, 29, 29);
const QRgb kDimGrey = qRgb(88, 89, 91);
const QRgb kDarkGrey = qRgb(68, 68, 68);

const sStyleCase kCases[] = {
    {"MOMENTARY_GREEN", true, kSilver, kSilver, kDarkGrey, 12},
    {"MOMENTARY_RED_ICON_DELETE_BUTTON", true, kSilver, kSilver, kDarkGrey, 12},
    {"MOMENTARY_YELLOW_ICON_STORE_BUTTON", true, kSilver, kSilver, kDarkGrey, 12},
    {"MOMENTARY_BLUE", true, kSilver, kSilver, kDarkGrey, 12},
    {"MOMENTARY_DEFAULT", true, kSilver, kSilver, kDarkGrey, 12},
    {"LATCHING_GREY_GREEN", false, kCharcoal, kSilver, kDimGrey, 12},
    {"LATCHING_GREY_VS_RECORD_SEND", false, kCharcoal, kSilver, kDimGrey, 12},
    {"LATCHING_GREY_VIRTUAL_SOUND_CHECK", false, kCharcoal, kSilver, kDimGrey, 12},
    // Not one of the grey latching families, nor an exact-case match of a momentary one.
    {"LATCHING_GREY_BLUE", false, kWhite, kWhite, kDimGrey, 14},
    {"momentary_green", false, kWhite, kWhite, kDimGrey, 14},
    {"", false, kWhite, kWhite, kDimGrey, 14},
    {"LATCHING_DEFAULT", false, kWhite, kWhite, kDimGrey, 14},
};

void Press(QWidget* widget)
{
    const QPoint centre = widget->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, widget->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

TEST_F(cSwitchStylingTest, EachStyleFamilyGetsItsLabelFonts)
{
    const int scaledPoints12 = cProjectFontManager::Instance()->Style(88).mFont->mFont.pointSize();
    const int scaledPoints14 = cProjectFontManager::Instance()->Style(85).mFont->mFont.pointSize();
    for (const sStyleCase& entry : kCases) {
        SCOPED_TRACE(entry.mKey);
        cSwitchWidget button(&mParent);
        button.setGeometry(0, 0, 100, 40);
        SetSwitchStyleAndFonts(&button, QString::fromLatin1(entry.mKey));
        button.SetLabelText(QStringLiteral("Off"), QStringLiteral("On"));
        EXPECT_EQ(button.Style(), QString::fromLatin1(entry.mKey));
        EXPECT_EQ(button.IsMomentary(), entry.mMomentary);
        ASSERT_NE(button.Label(), nullptr);
        EXPECT_EQ(button.Label()->FontStyle().mFont->mFont.pointSize(), entry.mPoints == 12 ? scaledPoints12 : scaledPoints14);
        EXPECT_EQ(button.Label()->FontStyle().mColour->rgb(), entry.mOff);

        button.SetState(1);
        QApplication::processEvents();
        EXPECT_EQ(button.Label()->FontStyle().mColour->rgb(), entry.mOn);
        button.setEnabled(false);
        EXPECT_EQ(button.Label()->FontStyle().mColour->rgb(), entry.mDisabled);
    }
}

TEST_F(cSwitchStylingTest, OnlyMomentaryLabelsMoveDownWhileHeld)
{
    for (const char* key : {"MOMENTARY_GREEN", "LATCHING_GREY_GREEN", "LATCHING_GREY_BLUE"}) {
        SCOPED_TRACE(key);
        cSwitchWidget button(&mParent);
        button.setGeometry(0, 0, 100, 40);
        SetSwitchStyleAndFonts(&button, QString::fromLatin1(key));
        button.SetLabelText(QStringLiteral("Apply"));
        Press(&button);
        EXPECT_EQ(button.Label()->y(), QByteArray(key).startsWith("MOMENTARY_") ? 2 : 1);
    }
}

TEST_F(cSwitchStylingTest, ANullSwitchIsTracedAndLeftAlone)
{
    cRecordingEventLogger log;
    SetSwitchStyleAndFonts(nullptr, QStringLiteral("MOMENTARY_GREEN"));
    EXPECT_TRUE(log.HasError("No switch to give the style MOMENTARY_GREEN"));
}

} // namespace
