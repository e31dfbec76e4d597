#include "QRVCommon/TouchScreen/FXUnits/FXFaderStyles.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/UILooks.h"
#include "tests/support/RecordingEventLogger.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QColor kWhite(255, 255, 255);
const QColor kLightGrey(230, 230, 230);
const QColor kClear(0, 0, 0, 0);

class FXFaderStylesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        cUILooks::sOptions looks;
        looks.mFonts.clear();
        looks.mUISettings = true;
        mLooks = std::make_unique<cUILooks>(looks);
        cFXImages::InstallInUIManagerHolder();
        cUIManagerHolder::Instance()->RecreateImageCaches();
    }
    void TearDown() override
    {
        mFader.reset();
        cUIManagerHolder::DeleteInstance();
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        mLooks.reset();
    }

    cFaderWidget& Fader(QSize size)
    {
        mFader = std::make_unique<cFaderWidget>(cControlData::CONTROL_FLAG_EXTERNAL_CONTROL);
        mFader->resize(size);
        mFader->SetFaderKnobHeight(29);
        return *mFader;
    }

    static cFXFaderStyles* Look(cFaderWidget& fader) { return dynamic_cast<cFXFaderStyles*>(fader.FaderImageData()); }
    static QImage Background(cFaderWidget& fader) { return fader.FaderImageData()->mBackgroundPixmap.toImage(); }
    static QImage Knob(cFaderWidget& fader) { return fader.FaderImageData()->mFaderPixmap.toImage(); }

    // The columns a row is painted in with the colour, as [first, last] runs.
    static std::vector<std::pair<int, int>> Runs(const QImage& image, int row, QColor colour)
    {
        std::vector<std::pair<int, int>> runs;
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, row) != colour)
                continue;
            if (!runs.empty() && runs.back().second == x - 1)
                runs.back().second = x;
            else
                runs.push_back({x, x});
        }
        return runs;
    }

    static bool RowIsClear(const QImage& image, int row)
    {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, row).alpha() != 0)
                return false;
        }
        return true;
    }

    std::unique_ptr<cUILooks> mLooks;
    std::unique_ptr<cFaderWidget> mFader;
};

using tRuns = std::vector<std::pair<int, int>>;

TEST_F(FXFaderStylesTest, TheShortScaleHasTwoMajorAndFourMinorMarksBesideAClearGap)
{
    cFaderWidget& fader = Fader(QSize(58, 97));
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_SHORT);
    const QImage scale = Background(fader);
    ASSERT_EQ(scale.size(), QSize(58, 97));
    EXPECT_EQ(Runs(scale, 13, kWhite), (tRuns{{0, 23}, {33, 57}}));
    for (int row : {12, 14, 80, 82})
        EXPECT_EQ(Runs(scale, row, kLightGrey), (tRuns{{1, 23}, {33, 56}})) << row;
    for (int row : {27, 41, 54, 68})
        EXPECT_EQ(Runs(scale, row, kWhite), (tRuns{{1, 23}, {33, 56}})) << row;
    for (int row = 0; row < 97; ++row) {
        for (int x = 24; x <= 32; ++x)
            ASSERT_EQ(scale.pixelColor(x, row).alpha(), 0) << x << ", " << row;
    }
    for (int row : {0, 11, 26, 28, 83, 96})
        EXPECT_TRUE(RowIsClear(scale, row)) << row;
}

TEST_F(FXFaderStylesTest, TheLongScaleHasACentreMarkAndKeepsItsSizeOnAnyFader)
{
    cFaderWidget& fader = Fader(QSize(70, 200));
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_LONG);
    const QImage scale = Background(fader);
    ASSERT_EQ(scale.size(), QSize(58, 173));
    for (int row : {13, 85, 157})
        EXPECT_EQ(Runs(scale, row, kWhite), (tRuns{{0, 23}, {33, 57}})) << row;
    for (int row : {28, 42, 57, 71, 100, 114, 129, 143})
        EXPECT_EQ(Runs(scale, row, kWhite), (tRuns{{1, 23}, {33, 56}})) << row;
    for (int row = 144; row <= 155; ++row)
        EXPECT_TRUE(RowIsClear(scale, row)) << row;
}

TEST_F(FXFaderStylesTest, TheKnobIsTheCapSqueezedToTheFaderAndTheConnectedCapWhileConnected)
{
    cFXImages& images = *cUIManagerHolder::Instance()->GetFXImages();
    const QImage cap = images.GetPitchDoublerFaderImage();
    const QImage connectedCap = images.GetPitchDoublerFaderTFTImage();
    ASSERT_EQ(cap.size(), QSize(60, 29));
    ASSERT_NE(cap.pixelColor(30, 7), connectedCap.pixelColor(30, 7));

    cFaderWidget& fader = Fader(QSize(58, 97));
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_SHORT);
    fader.UpdatePixmaps();
    EXPECT_EQ(Knob(fader).size(), QSize(58, 29));
    EXPECT_EQ(Knob(fader).pixelColor(29, 7), cap.pixelColor(30, 7));

    fader.ConnectedToExternalControl();
    fader.UpdatePixmaps();
    ASSERT_TRUE(fader.IsDisplayedAsConnected());
    EXPECT_EQ(Knob(fader).pixelColor(29, 7), connectedCap.pixelColor(30, 7));
    fader.DisconnectedFromExternalControl();
    fader.UpdatePixmaps();
    EXPECT_EQ(Knob(fader).pixelColor(29, 7), cap.pixelColor(30, 7));
}

TEST_F(FXFaderStylesTest, AFaderKeepsItsFXLookAndRebuildsOnlyForAnotherStyle)
{
    cFaderWidget& fader = Fader(QSize(58, 97));
    EXPECT_EQ(Look(fader), nullptr);
    EXPECT_FALSE(fader.ShowsFaderWhenDisabled());
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_SHORT);
    cFXFaderStyles* look = Look(fader);
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(fader.ShowsFaderWhenDisabled());
    EXPECT_FALSE(look->mClipBackground);

    QSignalSpy rebuilds(&fader, &cFaderWidget::RequestPixmapUpdate);
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_SHORT);
    EXPECT_EQ(rebuilds.count(), 0);
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_LONG);
    EXPECT_EQ(Look(fader), look);
    EXPECT_EQ(rebuilds.count(), 1);
    EXPECT_EQ(Background(fader).size(), QSize(58, 173));
    EXPECT_EQ(Knob(fader).size(), QSize(58, 29));

    cRecordingEventLogger log;
    look->SetStyle(eFXFaderStyle(2));
    EXPECT_EQ(log.CountErrors("Unhandled skin"), 1);
    EXPECT_EQ(look->GetStyle(), eFXFaderStyle(2));
    EXPECT_EQ(rebuilds.count(), 1);
    // The stored style is the unhandled one, so the earlier style is applied again in full.
    cFXFaderStyles::SetFaderStyle(&fader, FX_FADER_STYLE_LONG);
    EXPECT_EQ(rebuilds.count(), 2);
    EXPECT_EQ(log.CountErrors("Unhandled skin"), 1);
}

TEST_F(FXFaderStylesTest, ANewLookOfAnUnhandledStyleShowsNeitherKnobNorScale)
{
    cRecordingEventLogger log;
    cFaderWidget& fader = Fader(QSize(58, 97));
    cFXFaderStyles::SetFaderStyle(&fader, eFXFaderStyle(2));
    fader.UpdatePixmaps();
    EXPECT_GE(log.CountErrors("Unhandled skin"), 2);
    EXPECT_TRUE(fader.FaderImageData()->mFaderPixmap.isNull());
    EXPECT_TRUE(fader.FaderImageData()->mBackgroundPixmap.isNull());
}

// The two looks side by side on a panel-dark ground, for a person to judge.
TEST_F(FXFaderStylesTest, DrawsBothLooksForAPicture)
{
    QImage picture(160, 200, QImage::Format_ARGB32);
    picture.fill(QColor(40, 44, 52));
    QPainter painter(&picture);
    const struct
    {
        eFXFaderStyle mStyle;
        QSize mSize;
        QPoint mAt;
        float mPosition;
    } looks[] = {{FX_FADER_STYLE_SHORT, QSize(58, 97), QPoint(10, 10), 0.3f},
                 {FX_FADER_STYLE_LONG, QSize(58, 173), QPoint(90, 10), 0.8f}};
    for (const auto& look : looks) {
        cFaderWidget& fader = Fader(look.mSize);
        cFXFaderStyles::SetFaderStyle(&fader, look.mStyle);
        fader.UpdatePixmaps();
        fader.UpdateToPos(look.mPosition);
        QImage one(look.mSize, QImage::Format_ARGB32);
        one.fill(Qt::transparent);
        fader.render(&one, QPoint(), QRegion(), QWidget::DrawChildren);
        painter.drawImage(look.mAt, one);
        // The gap down the middle lets the panel show through.
        EXPECT_EQ(one.pixelColor(28, 5).alpha(), 0);
    }
    painter.end();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    EXPECT_TRUE(picture.save(QStringLiteral(PICTURES_DIR "/fx-fader-looks.png")));
}

} // namespace
