#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "QtGUIComponents/Widgets/TextDisplayFit.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/support/RecordingEventLogger.h"

#include <QApplication>
#include <QFontMetrics>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Counts the pixmaps it builds.
class cCountingTextDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;
    QPixmap CreatePixmap() override
    {
        ++mBuilds;
        return cTextDisplay::CreatePixmap();
    }
    QSize SizeFor(int width) const { return SizeForWidth(width); }
    int mBuilds = 0;
};

class TextDisplayTest : public ::testing::Test
{
protected:
    cUILooks mLooks{cUILooks::sOptions()};

    static void Settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }
};

TEST_F(TextDisplayTest, ZeroSizeBuildsNothingUntilItGetsASize)
{
    QWidget window;
    window.resize(200, 100);
    cCountingTextDisplay display("Gain", cFontManager::Instance()->mWhite12, &window);
    display.resize(0, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    display.SetText("Trim");
    Settle();
    EXPECT_EQ(display.mBuilds, 0);
    EXPECT_TRUE(display.IsPixmapDirty());
    display.resize(80, 20);
    Settle();
    EXPECT_EQ(display.mBuilds, 1);
    EXPECT_EQ(display.CachedPixmap().size(), QSize(80, 20));
    // Hidden, it lets the picture go; shown again it draws the same one once.
    const QImage shown = display.grab().toImage();
    const int builds = display.mBuilds;
    display.hide();
    EXPECT_TRUE(display.CachedPixmap().isNull());
    display.show();
    EXPECT_EQ(display.grab().toImage(), shown);
    EXPECT_EQ(display.mBuilds, builds + 1);
}

TEST_F(TextDisplayTest, VisualsAreRequestedOncePerRealChange)
{
    cTextDisplay display("Gain", cFontManager::Instance()->mWhite12);
    QSignalSpy visuals(&display, SIGNAL(UpdateVisuals()));
    cFontManager* fonts = cFontManager::Instance();
    display.SetFontStyle(fonts->mWhite12);
    display.SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    display.SetMargin(0);
    display.SetBorderWidth(1);
    display.SetActive(false);
    display.SetActiveColour(QColor(1, 2, 3)); // inactive: stored, no repaint
    display.SetTextWrapMode(Qt::TextWrapAnywhere);
    EXPECT_EQ(visuals.count(), 0);
    display.SetActive(true);
    EXPECT_EQ(visuals.count(), 1);
    display.SetFontStyle(fonts->mYellow12);
    display.SetAlignment(Qt::AlignLeft);
    display.SetMargin(3);
    EXPECT_EQ(visuals.count(), 4);
    EXPECT_EQ(display.Alignment(), int(Qt::AlignLeft));
}

TEST_F(TextDisplayTest, SizeHintsAreCachedUntilTheTextOrLayoutChanges)
{
    cTextDisplay display("Gain", cFontManager::Instance()->mWhite12);
    const QFontMetrics metrics(cFontManager::Instance()->mArial12.mFont, &display);
    const QSize hint = display.sizeHint();
    EXPECT_EQ(hint.height(), metrics.height());
    EXPECT_EQ(hint.width(), metrics.boundingRect(QRect(0, 0, 2000, 2000), 0, "Gain").width());

    // A new colour repaints without touching the hints.
    display.SetFontStyle(cFontManager::Instance()->mYellow12);
    EXPECT_EQ(display.sizeHint(), hint);

    display.SetMargin(4);
    EXPECT_EQ(display.sizeHint(), hint + QSize(8, 8));
    display.SetIndent(5);
    EXPECT_EQ(display.sizeHint(), hint + QSize(8, 8)); // centred: no side takes the indent
    display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(display.sizeHint(), hint + QSize(13, 13));

    // The orientation and the wrap flags do not change the hints.
    display.SetTextOrientation(Qt::Vertical);
    display.SetTextWrapMode(Qt::TextWrapAnywhere);
    EXPECT_EQ(display.sizeHint(), hint + QSize(13, 13));
    display.SetText("Gain Gain");
    EXPECT_GT(display.sizeHint().width(), hint.width() + 13);
}

TEST_F(TextDisplayTest, BackgroundIsInsetByTheBorderWidth)
{
    cCountingTextDisplay display(QString(), cFontManager::Instance()->mWhite12);
    display.resize(20, 10);
    display.SetBackground(QColor(0, 0, 255));
    const QImage image = display.CreatePixmap().toImage();
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(10, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(19, 9).alpha(), 0);
}

TEST_F(TextDisplayTest, AnElidedTextKeepsToOneLineOfItsTextArea)
{
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    const QFontMetrics metrics(style.mFont->mFont);
    const QString name = QStringLiteral("Bus Unavailable");
    cCountingTextDisplay display(name, style);
    display.resize(metrics.horizontalAdvance(name) / 2 + 10, 3 * metrics.height());
    display.setContentsMargins(10, 0, 0, 0);
    display.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(display.ShownText(), name) << "no eliding until asked";

    display.SetElideMode(Qt::ElideRight);
    const QString shown = display.ShownText();
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_LE(metrics.horizontalAdvance(shown), display.contentsRect().width());
    EXPECT_EQ(display.GetText(), name) << "the text itself is kept";
    // One line: no ink below the first, where a wrapped second word would fall.
    const QImage image = display.CreatePixmap().toImage();
    for (int y = metrics.height() + 2; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(image.pixelColor(x, y).alpha(), 0) << x << ", " << y;
    }
    // A text that fits is shown whole.
    display.SetText(QStringLiteral("Bus"));
    EXPECT_EQ(display.ShownText(), QStringLiteral("Bus"));
}

// A text that fits keeps the display's style; a wider one takes the largest smaller size that
// lets it in whole, within the share given, and only past that share ends in an ellipsis; a
// resize fits again.
TEST_F(TextDisplayTest, AFittedDisplayTakesASmallerSizeBeforeItCutsItsText)
{
    const sFontStyle& style = cFontManager::Instance()->mWhite12;
    const QString text = QStringLiteral("Choeur G - Ip A");
    QWidget window;
    window.resize(400, 100);
    cTextDisplay display(QString(), style, &window);
    display.SetTextWrapMode(Qt::TextSingleLine);
    auto* fit = new cTextDisplayFit(&display, style, 0.6);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const int full = QFontMetrics(style.mFont->mFont, &display).horizontalAdvance(text);
    const auto shownWidth = [&] {
        return QFontMetrics(display.FontStyle().mFont->mFont, &display).horizontalAdvance(text);
    };

    display.resize(full + 10, 24);
    fit->Show(text);
    EXPECT_TRUE(display.FontStyle() == style);
    EXPECT_EQ(display.ShownText(), text);

    display.resize(full * 85 / 100, 24);
    Settle();
    EXPECT_FALSE(display.FontStyle() == style) << "a smaller size";
    EXPECT_EQ(display.FontStyle().mColour, style.mColour);
    EXPECT_LE(shownWidth(), display.contentsRect().width());
    EXPECT_EQ(display.ShownText(), text);

    display.resize(full / 3, 24);
    Settle();
    EXPECT_TRUE(display.ShownText().endsWith(QChar(0x2026))) << display.ShownText().toStdString();
    EXPECT_GE(display.FontStyle().mFont->mFont.pointSizeF(), style.mFont->mFont.pointSizeF() * 0.6 - 0.01);

    display.resize(full + 10, 24);
    Settle();
    EXPECT_TRUE(display.FontStyle() == style) << "room again";
    EXPECT_EQ(display.ShownText(), text);
}

TEST_F(TextDisplayTest, SetTextFromAnotherThreadLandsOnTheGuiThread)
{
    cTextDisplay display("Gain", cFontManager::Instance()->mWhite12);
    cRecordingEventLogger logger;
    std::thread caller([&] {
        display.SetText("Trim");
        display.SetMargin(3);
    });
    caller.join();
    EXPECT_EQ(display.GetText(), QString("Gain"));
    Settle();
    EXPECT_EQ(display.GetText(), QString("Trim"));
    EXPECT_EQ(display.Margin(), 3);
    // SetText is meant for other threads; the layout setter is reported.
    EXPECT_EQ(logger.ErrorCount(), 1);
    EXPECT_EQ(logger.CountErrors("SetMargin of text display"), 1);
}

TEST_F(TextDisplayTest, ThreadSafeSetVisibleTakesEffectInTheEventLoop)
{
    QWidget window;
    cTextDisplay display("Gain", cFontManager::Instance()->mWhite12, &window);
    display.hide();
    window.show();
    display.ThreadSafeSetVisible(true);
    EXPECT_FALSE(display.isVisible());
    Settle();
    EXPECT_TRUE(display.isVisible());
}

} // namespace
