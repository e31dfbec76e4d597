#include "QRVQtGUIComponents/FaderStyles.h"
#include "QtGUIComponents/Widgets/UISettings.h"
#include "tests/QRVQtGUIComponents/GraphicsTestFixture.h"
#include "tests/support/RecordingEventLogger.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// The project painter, noting every fader knob and slot the skins ask the caching front for.
class cRecordingFaderFactory : public cProjectGraphicsFactory
{
public:
    QPixmap GetFaderKnob(QSize size, QString style) override
    {
        mKnobs << style;
        return cProjectGraphicsFactory::GetFaderKnob(size, style);
    }
    QPixmap GetFaderSlot(QSize size, QString style) override
    {
        mSlots << style;
        return cProjectGraphicsFactory::GetFaderSlot(size, style);
    }
    QStringList mKnobs;
    QStringList mSlots;
};

class cFaderStylesTest : public cProjectGraphicsTest
{
protected:
    void SetUp() override
    {
        cProjectGraphicsTest::SetUp();
        mFader.resize(40, 300);
    }
    cGraphicsFactoryInterface& Painter() override { return mRecorder; }

    // The skin's knob and slot, rebuilt as the fader does on an update.
    void Rebuild()
    {
        cGraphicsFactory::Instance()->ClearCache();
        mFader.UpdatePixmaps();
    }
    const QPixmap& Knob() const { return mFader.FaderImageData()->mFaderPixmap; }
    // Lets go of the fader as the mouse does.
    void Release()
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&mFader, &release);
    }

    cRecordingFaderFactory mRecorder;
    cFaderWidget mFader{{}};
};

TEST_F(cFaderStylesTest, ImageSkinsTakeTheirKnobAtTheScreensScaleWithALitBarWhileLive)
{
    cScreenScaling::SetScalingFactor(1.5);
    cFaderStyles::SetFaderStyle(&mFader, "BACK_IN_BLACK_FADER");
    EXPECT_EQ(cFaderStyles::GetFaderImage("BACK_IN_BLACK_FADER").size(), QSize(32, 60));
    EXPECT_EQ(mFader.FaderKnobHeight(), 60);
    Rebuild();
    ASSERT_EQ(Knob().size(), QSize(40, 60));
    // The 31 x 6 bar centred on the knob: columns 4 to 34, rows 27 to 32.
    const QImage lit = Knob().toImage();
    EXPECT_TRUE(Near(lit.pixelColor(20, 30), QColor(255, 200, 0), 60));
    EXPECT_TRUE(Near(lit.pixelColor(4, 27), lit.pixelColor(20, 30), 1));
    EXPECT_FALSE(Near(lit.pixelColor(3, 27), lit.pixelColor(20, 30), 1));
    EXPECT_FALSE(Near(lit.pixelColor(20, 33), lit.pixelColor(20, 30), 1));

    mFader.SetBypassed(true);
    Rebuild();
    EXPECT_NE(Knob().toImage().pixelColor(20, 30), lit.pixelColor(20, 30));
    mFader.BeginGesture(QPoint(20, 30)); // dragged with the mouse available: live again
    Rebuild();
    EXPECT_EQ(Knob().toImage().pixelColor(20, 30), lit.pixelColor(20, 30));
    Release();

    mFader.SetBypassed(false);
    gUISettings->enableDisplayAsConnected = false;
    Rebuild();
    EXPECT_NE(Knob().toImage().pixelColor(20, 30), lit.pixelColor(20, 30));
}

TEST_F(cFaderStylesTest, TheDrawnLookAsksForTheKnobOfTheFadersState)
{
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    Rebuild();
    EXPECT_EQ(mRecorder.mKnobs.last(), "FADER_STYLE_DEFAULT ACTIVE");
    EXPECT_EQ(mRecorder.mSlots.last(), "FADER_STYLE_DEFAULT INACTIVE"); // not shown as connected
    mFader.SetBypassed(true);
    Rebuild();
    EXPECT_EQ(mRecorder.mKnobs.last(), "FADER_STYLE_DEFAULT INACTIVE");
    mFader.BeginGesture(QPoint(20, 20));
    Rebuild();
    EXPECT_EQ(mRecorder.mKnobs.last(), "FADER_STYLE_DEFAULT HIGHLIGHTED");
    Release();
    mFader.DisplayAsConnectedToExternalControl();
    Rebuild();
    EXPECT_EQ(mRecorder.mSlots.last(), "FADER_STYLE_DEFAULT ACTIVE");
}

TEST_F(cFaderStylesTest, SettingTheSameStyleTwiceDoesNothingAndOtherImageDataIsReplaced)
{
    EXPECT_EQ(dynamic_cast<cFaderStyles*>(mFader.FaderImageData()), nullptr);
    cFaderStyles::SetFaderStyle(&mFader, "SIMPLE_OVERVIEW_FADER");
    auto* styles = dynamic_cast<cFaderStyles*>(mFader.FaderImageData());
    ASSERT_NE(styles, nullptr);
    EXPECT_TRUE(mFader.ShowsFaderWhenDisabled());
    Rebuild();
    const int requests = mRecorder.mSlots.size();
    cFaderStyles::SetFaderStyle(&mFader, "SIMPLE_OVERVIEW_FADER");
    QCoreApplication::processEvents();
    EXPECT_EQ(mRecorder.mSlots.size(), requests); // no update was asked for
    cFaderStyles::SetFaderStyle(&mFader, "FADER_STYLE_DEFAULT");
    EXPECT_EQ(mFader.FaderImageData(), styles);
    EXPECT_EQ(styles->Style(), "FADER_STYLE_DEFAULT");
    EXPECT_TRUE(mFader.ShowsFaderWhenDisabled()); // never turned off again

    cRecordingEventLogger logger;
    cFaderStyles::SetFaderStyle(&mFader, "VELVET_FADER");
    EXPECT_EQ(logger.ErrorCount(), 1);
    Rebuild();
    EXPECT_EQ(Knob().height(), 0);
}

} // namespace
