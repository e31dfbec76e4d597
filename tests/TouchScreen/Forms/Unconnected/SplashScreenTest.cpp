#include "TouchScreen/Forms/ShowRecallSplashScreen.h"
#include "TouchScreen/Forms/StaticHelpForm.h"

#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "QtGUIComponents/Widgets/StyledPanel.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVQtGUIComponents/FormFrameworkTestDoubles.h"
#include "tests/TouchScreen/Forms/Unconnected/ScreenPictures.h"

#include <QImage>

namespace {

class SplashScreenTest : public cWidgetTest
{
};

// The picture and the lines follow the screen scaling; products truncate.
TEST_F(SplashScreenTest, ThePictureAndLinesScaleWithTheScreen)
{
    const struct
    {
        double scale;
        QSize picture;
        QRect line1;
        QRect line2;
    } cases[] = {
        {1.0, {1024, 768}, {312, 500, 400, 40}, {312, 540, 400, 40}},
        {1.5, {1536, 1152}, {468, 750, 600, 60}, {468, 810, 600, 60}},
        {0.8, {819, 614}, {249, 400, 320, 32}, {249, 432, 320, 32}},
    };
    for (const auto& row : cases) {
        mLooks->Rescale(row.scale);
        cShowRecallSplashScreen splash(nullptr);
        EXPECT_EQ(splash.GetSplashImage()->Pixmap().size(), row.picture) << row.scale;
        EXPECT_EQ(splash.GetSplashImage()->width(), row.picture.width()) << row.scale;
        EXPECT_EQ(splash.GetLine1Display()->geometry(), row.line1) << row.scale;
        EXPECT_EQ(splash.GetLine2Display()->geometry(), row.line2) << row.scale;
    }
    mLooks->Rescale(1.0);
}

TEST_F(SplashScreenTest, TheShowRecallSplashNamesItselfAndTheLatestTextWins)
{
    cShowRecallSplashScreen splash(nullptr);
    EXPECT_EQ(splash.objectName(), QStringLiteral("ShowRecallSplashScreen"));
    EXPECT_EQ(splash.GetLine1Display()->GetText(), QStringLiteral("Show Recalling"));
    EXPECT_EQ(splash.GetLine2Display()->GetText(), QStringLiteral("Please wait ..."));
    splash.SetLine1Text(QStringLiteral("First"));
    splash.SetLine1Text(QStringLiteral("<b>Second</b>"));
    EXPECT_EQ(splash.GetLine1Display()->GetText(), QStringLiteral("<b>Second</b>"));
    splash.SetLine1Text(QStringLiteral("Show Recalling"));
    splash.resize(1024, 768);
    const QImage picture = SaveScreenPicture(&splash, QStringLiteral("Show recall splash.png"));
    // The logo's amber ring above the lines; plain ground under them.
    EXPECT_EQ(picture.pixelColor(512 + 104, 300), QColor(247, 173, 52));
    EXPECT_LT(picture.pixelColor(20, 700).red(), 60);
}

TEST_F(SplashScreenTest, TheStaticHelpPageIsAPlainPanelWithItsHelpTag)
{
    cStaticHelpForm form(QStringLiteral("unused"), QStringLiteral("SomeHelp"), cControlData(), nullptr);
    EXPECT_EQ(form.mHelpTag, QStringLiteral("SomeHelp"));
    EXPECT_EQ(form.size(), QSize(790, 510));
    form.show();
    EXPECT_EQ(form.GetPanel()->geometry(), QRect(0, 0, 790, 510));
    EXPECT_TRUE(form.GetPanel()->findChildren<QWidget*>().isEmpty());
}

} // namespace
