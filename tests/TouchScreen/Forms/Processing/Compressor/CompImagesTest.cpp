#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"

#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "tests/support/RecordingEventLogger.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

using tImageGetter = QImage (cCompImages::*)();
using tSwitchGetter = cSwitchImages* (cCompImages::*)();
using tPotGetter = sAffinePotImages* (cCompImages::*)();
using tLEDGetter = sLEDImages* (cCompImages::*)();
using tVUGetter = sVUMeterImages* (cCompImages::*)();

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool IsFile(const QImage& image, const char* path)
{
    const QImage file(QString::fromLatin1(path));
    return !file.isNull() && Argb(image) == Argb(file);
}

// The sizes the compressor tab fixes its widgets to.
const struct
{
    tImageGetter mGetter;
    int mWidth;
    int mHeight;
} kImages[] = {
    {&cCompImages::GetSkinnedBackground, 780, 390},
    {&cCompImages::GetManualPeakWatermark, 157, 111},
    {&cCompImages::GetManualRMSWatermark, 157, 111},
    {&cCompImages::GetDuckerLogo, 200, 40},
    {&cCompImages::GetFerrinBackground, 780, 335},
    {&cCompImages::GetFerrinVUBackground, 780, 335},
    {&cCompImages::GetGlintBackgroundOff, 484, 385},
    {&cCompImages::GetGlintBackgroundOn, 484, 385},
    {&cCompImages::GetGlintTextInputOff, 77, 80},
    {&cCompImages::GetGlintTextInputOn, 77, 80},
    {&cCompImages::GetGlintTextFastLit, 65, 80},
    {&cCompImages::GetGlintTextMedLit, 65, 80},
    {&cCompImages::GetGlintTextSlowLit, 65, 80},
    {&cCompImages::GetGlintTextBurnOff, 62, 44},
    {&cCompImages::GetGlintTextBurnOn, 62, 44},
    {&cCompImages::GetGlintTextTransientOff, 90, 44},
    {&cCompImages::GetGlintTextTransientOn, 90, 44},
    {&cCompImages::GetGlintVUCompoundBackground, 154, 78},
    {&cCompImages::GetBriskAmpBackgroundSilver, 780, 335},
    {&cCompImages::GetBriskAmpBackgroundOld, 780, 335},
    {&cCompImages::GetBriskAmpAttackOnSilver, 53, 11},
    {&cCompImages::GetBriskAmpAttackOffOld, 53, 11},
    {&cCompImages::GetBriskAmpReleaseOnOld, 63, 10},
    {&cCompImages::GetBriskAmpReleaseOffSilver, 63, 10},
    {&cCompImages::GetBriskAmpInputOnSilver, 41, 10},
    {&cCompImages::GetBriskAmpInputOffOld, 41, 10},
    {&cCompImages::GetBriskAmpOutputOnOld, 58, 10},
    {&cCompImages::GetBriskAmpOutputOffSilver, 58, 10},
    {&cCompImages::GetBriskAmpAllOnSilver, 67, 239},
    {&cCompImages::GetBriskAmpAllOnOld, 67, 239},
    {&cCompImages::GetBriskAmpAllOffSilver, 67, 45},
    {&cCompImages::GetBriskAmpAllOffOld, 67, 45},
    {&cCompImages::GetBriskAmpSilverCompoundBackground, 181, 88},
    {&cCompImages::GetBriskAmpOldCompoundBackground, 181, 88},
    {&cCompImages::GetBriskAmpBlueCompoundBackground, 181, 88},
    {&cCompImages::GetPedaloBackgroundOff, 484, 385},
    {&cCompImages::GetPedaloBackgroundOn, 484, 385},
    {&cCompImages::GetEvenorBackground, 484, 385},
    {&cCompImages::GetEvenorVUCompoundBackground, 200, 94},
    {&cCompImages::GetGraph45LogoBriskOff, 45, 45},
    {&cCompImages::GetGraph65LogoBriskOn, 65, 65},
    {&cCompImages::GetGraph130LogoBriskOn, 130, 130},
    {&cCompImages::GetGraph45LogoPedaloOff, 45, 45},
    {&cCompImages::GetGraph130LogoPedaloOff, 130, 130},
    {&cCompImages::GetGraph65LogoGlintOff, 65, 65},
    {&cCompImages::GetGraph130LogoGlintOn, 130, 130},
    {&cCompImages::GetGraph45LogoFerrinOn, 45, 45},
    {&cCompImages::GetGraph130LogoFerrinOff, 130, 130},
    {&cCompImages::GetGraph45LogoFerrinVUOff, 45, 45},
    {&cCompImages::GetGraph130LogoFerrinVUOn, 130, 130},
    {&cCompImages::GetGraph45LogoPeakOn, 45, 45},
    {&cCompImages::GetGraph65LogoPeakOff, 65, 65},
    {&cCompImages::GetGraph45LogoRMSOff, 45, 45},
    {&cCompImages::GetGraph65LogoRMSOn, 65, 65},
    {&cCompImages::GetGraph45LogoDuckerOn, 45, 45},
    {&cCompImages::GetGraph65LogoDuckerOff, 65, 65},
};

const struct
{
    tSwitchGetter mGetter;
    int mStates;
    int mWidth;
    int mHeight;
} kSwitches[] = {
    {&cCompImages::GetFerrinSmallSwitch, 2, 48, 45},
    {&cCompImages::GetFerrinKneeSwitch, 2, 89, 64},
    {&cCompImages::GetFerrinVULeftSwitch, 2, 67, 42},
    {&cCompImages::GetFerrinVUMidSwitch, 2, 67, 42},
    {&cCompImages::GetFerrinVURightSwitch, 2, 67, 42},
    {&cCompImages::GetGlintVerticalTwoStateSwitch, 2, 30, 54},
    {&cCompImages::GetGlintVerticalThreeStateSwitch, 3, 30, 54},
    {&cCompImages::GetGlintSmallSwitch, 2, 36, 30},
    {&cCompImages::GetBriskAmpSwitch20Silver, 2, 67, 45},
    {&cCompImages::GetBriskAmpSwitch12Old, 2, 67, 45},
    {&cCompImages::GetBriskAmpSwitch8Silver, 2, 67, 45},
    {&cCompImages::GetBriskAmpSwitch4Old, 2, 67, 45},
    {&cCompImages::GetBriskAmpGRSwitchSilver, 2, 49, 45},
    {&cCompImages::GetBriskAmpOutSwitchOld, 2, 49, 45},
    {&cCompImages::GetBriskAmpOffSwitchSilver, 2, 49, 45},
    {&cCompImages::GetBriskAmpABSwitchSilver, 2, 65, 44},
    {&cCompImages::GetBriskAmpABSwitchOld, 2, 65, 44},
    {&cCompImages::GetPedaloVerticalTwoStateSwitch, 2, 19, 57},
    {&cCompImages::GeEvenorVerticalTwoStateSwitch, 2, 36, 47},
};

// Side, then the pointer's steps, start and degrees per step.
const struct
{
    tPotGetter mGetter;
    int mSide;
    int mSteps;
    int mStart;
    int mDegreesPerStep;
} kPots[] = {
    {&cCompImages::GetFerrinRedRotary, 60, 135, 225, 2},
    {&cCompImages::GetFerrinBlueRotary, 60, 135, 225, 2},
    {&cCompImages::GetFerrinGreenRotary, 60, 135, 225, 2},
    {&cCompImages::GetFerrinVUSmallRotary, 80, 135, 225, 2},
    {&cCompImages::GetFerrinVULargeRotary, 106, 135, 225, 2},
    {&cCompImages::GetGlintRotary, 78, 135, 225, 2},
    {&cCompImages::GetGlintSteppedRotary, 78, 6, 225, 45},
    {&cCompImages::GetBriskAmpSmallAttackRotarySilver, 100, 152, 208, 2},
    {&cCompImages::GetBriskAmpSmallReleaseRotaryOld, 100, 152, 208, 2},
    {&cCompImages::GetBriskAmpLargeInputRotarySilver, 134, 160, 200, 2},
    {&cCompImages::GetBriskAmpLargeOutputRotaryOld, 134, 160, 200, 2},
    {&cCompImages::GetPedaloRotary, 66, 135, 225, 2},
    {&cCompImages::GetEvenorRotary, 76, 135, 225, 2},
    {&cCompImages::GetEvenorVURotary, 76, 2, 315, 45},
    {&cCompImages::GetEvenorR37Rotary, 39, 135, 225, 2},
};

const struct
{
    tLEDGetter mGetter;
    int mWidth;
    int mHeight;
} kLEDs[] = {
    {&cCompImages::GetFerrinGreenLED, 18, 18},      {&cCompImages::GetFerrinOrangeLED, 18, 18},
    {&cCompImages::GetFerrinRedLED, 18, 18},        {&cCompImages::GetFerrinVURedLED, 30, 30},
    {&cCompImages::GetPedaloRedLED, 18, 18},        {&cCompImages::GetPedaloOrangeLED, 18, 18},
    {&cCompImages::GetPedaloSquareRedLED, 10, 16},  {&cCompImages::GetPedaloSquareOrangeLED, 10, 16},
    {&cCompImages::GetPedaloSquareGreenLED, 10, 16},
};

const struct
{
    tVUGetter mGetter;
    int mFrames;
    int mWidth;
    int mHeight;
} kVUs[] = {
    {&cCompImages::GetFerrinVUImages, 69, 191, 71},        {&cCompImages::GetGlintVUImages, 117, 134, 56},
    {&cCompImages::GetBriskAmpVUSilverImages, 76, 150, 60}, {&cCompImages::GetBriskAmpVUOldImages, 76, 150, 60},
    {&cCompImages::GetBriskAmpVUBlueImages, 76, 150, 60},   {&cCompImages::GetEvenorVUImagesGR, 117, 200, 94},
    {&cCompImages::GetEvenorVUImagesOut, 117, 200, 94},     {&cCompImages::GetEvenorVUImagesOutPlus, 117, 200, 94},
};

class CompImagesTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
    cCompImages mImages;
};

TEST_F(CompImagesTest, EveryEntryHasTheSizeItsWidgetIsFixedTo)
{
    for (const auto& image : kImages) {
        const QImage picture = (mImages.*image.mGetter)();
        EXPECT_EQ(picture.size(), QSize(image.mWidth, image.mHeight)) << "image " << &image - kImages;
    }
    for (const auto& set : kSwitches) {
        SCOPED_TRACE(testing::Message() << "switch " << &set - kSwitches);
        const cSwitchImages* images = (mImages.*set.mGetter)();
        ASSERT_NE(images, nullptr);
        ASSERT_EQ(images->NumberOfStates(), set.mStates);
        for (UBYTE state = 0; state < set.mStates; ++state) {
            // One picture per state, up and down alike; the disabled look is made from it.
            const QPixmap up = images->GetUpPixmap(state);
            EXPECT_EQ(up.size(), QSize(set.mWidth, set.mHeight));
            EXPECT_EQ(Argb(images->GetDownPixmap(state).toImage()), Argb(up.toImage()));
            EXPECT_FALSE(images->GetDisabledPixmap(state).isNull());
            EXPECT_NE(Argb(images->GetDisabledPixmap(state).toImage()), Argb(up.toImage()));
        }
        EXPECT_NE(Argb(images->GetUpPixmap(0).toImage()), Argb(images->GetUpPixmap(1).toImage()));
    }
    for (const auto& set : kPots) {
        SCOPED_TRACE(testing::Message() << "pot " << &set - kPots);
        const sAffinePotImages* pot = (mImages.*set.mGetter)();
        ASSERT_NE(pot, nullptr);
        EXPECT_EQ(pot->mBaseImage.size(), QSize(set.mSide, set.mSide));
        EXPECT_EQ(pot->mPointerImage.size(), QSize(set.mSide, set.mSide));
        EXPECT_EQ(pot->mDisabledOverlayImage, pot->mBaseImage);
        EXPECT_NE(Argb(pot->mConnectedImage), Argb(pot->mBaseImage));
        EXPECT_EQ(pot->mNumberOfSteps, set.mSteps);
        EXPECT_EQ(pot->mPointerStartAngle, set.mStart);
        EXPECT_EQ(pot->mDegreesPerStep, set.mDegreesPerStep);
        EXPECT_EQ(pot->mXOffset, 0);
        EXPECT_EQ(pot->mYOffset, 0);
    }
    for (const auto& set : kLEDs) {
        const sLEDImages* led = (mImages.*set.mGetter)();
        ASSERT_NE(led, nullptr);
        EXPECT_EQ(led->mOffImage.size(), QSize(set.mWidth, set.mHeight)) << "LED " << &set - kLEDs;
        EXPECT_EQ(led->mOnImage.size(), QSize(set.mWidth, set.mHeight)) << "LED " << &set - kLEDs;
    }
    for (const auto& set : kVUs) {
        SCOPED_TRACE(testing::Message() << "VU " << &set - kVUs);
        sVUMeterImages* vu = (mImages.*set.mGetter)();
        ASSERT_NE(vu, nullptr);
        ASSERT_EQ(vu->mFrameCount, set.mFrames);
        ASSERT_NE(vu->mLookup, nullptr);
        EXPECT_EQ(vu->mLookup->mLastIndex, set.mFrames - 1) << "one level per frame";
        EXPECT_EQ(vu->mLookup->mTable[0], -32767);
        EXPECT_EQ(vu->Frame(0).size(), QSize(set.mWidth, set.mHeight));
        EXPECT_EQ(vu->Frame(UWORD(set.mFrames - 1)).size(), QSize(set.mWidth, set.mHeight));
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(CompImagesTest, EntriesAreReadOnceAndShared)
{
    const QImage logo = mImages.GetGraph45LogoBriskOn();
    sAffinePotImages* pot = mImages.GetBriskAmpLargeInputRotarySilver();
    cSwitchImages* button = mImages.GetBriskAmpSwitch4Silver();
    sVUMeterImages* frames = mImages.GetEvenorVUImagesGR();
    sLEDImages* lamp = mImages.GetPedaloRedLED();
    const int loads = mImages.GetLoadCount();
    EXPECT_EQ(loads, 5);

    EXPECT_EQ(mImages.GetGraph45LogoBriskOn().constBits(), logo.constBits()) << "a copy sharing the data";
    EXPECT_EQ(mImages.GetBriskAmpLargeInputRotarySilver(), pot);
    EXPECT_EQ(mImages.GetBriskAmpSwitch4Silver(), button);
    EXPECT_EQ(mImages.GetEvenorVUImagesGR(), frames);
    EXPECT_EQ(mImages.GetPedaloRedLED(), lamp);
    EXPECT_EQ(mImages.GetLoadCount(), loads) << "nothing read again";
}

TEST_F(CompImagesTest, GettersReadTheFilesTheirNamesSay)
{
    // Vigrom's getters carry its skin's word, its files the model's.
    EXPECT_TRUE(IsFile(mImages.GetGraph45LogoPedaloOff(), ":/CompGraphLogos/GraphLogos/Vigrom_Off_45x45.png"));
    EXPECT_TRUE(IsFile(mImages.GetGraph130LogoFerrinVUOn(), ":/CompGraphLogos/GraphLogos/FerrinVU_On_130x130.png"));
    EXPECT_FALSE(IsFile(mImages.GetGraph45LogoPedaloOn(), ":/CompGraphLogos/GraphLogos/Vigrom_Off_45x45.png"));
    // The Vigrom orange lamp is dark red when off.
    EXPECT_TRUE(IsFile(mImages.GetPedaloOrangeLED()->mOffImage, ":/CompPedaloSkins/Pedalo/Red_led_off.png"));
    EXPECT_TRUE(IsFile(mImages.GetPedaloOrangeLED()->mOnImage, ":/CompPedaloSkins/Pedalo/Orange_led_on.png"));
    // The silver input and output knobs share one pointer; the old ones have one each.
    const char* silver = ":/CompBriskAmpSkins/Brisk_Amplifier/Input_Output_dial_pointer_silver.png";
    EXPECT_TRUE(IsFile(mImages.GetBriskAmpLargeInputRotarySilver()->mPointerImage, silver));
    EXPECT_TRUE(IsFile(mImages.GetBriskAmpLargeOutputRotarySilver()->mPointerImage, silver));
    EXPECT_TRUE(IsFile(mImages.GetBriskAmpLargeInputRotaryOld()->mPointerImage,
                       ":/CompBriskAmpSkins/Brisk_Amplifier/Input_dial_pointer.png"));
    EXPECT_TRUE(IsFile(mImages.GetBriskAmpLargeOutputRotaryOld()->mPointerImage,
                       ":/CompBriskAmpSkins/Brisk_Amplifier/Output_dial_pointer.png"));
    // Frames are numbered from 1: frame 0 is "_1.png", the last the set's count.
    sVUMeterImages* ferrin = mImages.GetFerrinVUImages();
    EXPECT_TRUE(IsFile(ferrin->Frame(0).toImage(), ":/CompFerrinVUSkins/FerrinVU/VUMeter/VUMeter_1.png"));
    EXPECT_TRUE(IsFile(ferrin->Frame(68).toImage(), ":/CompFerrinVUSkins/FerrinVU/VUMeter/VUMeter_69.png"));
    EXPECT_FALSE(IsFile(ferrin->Frame(0).toImage(), ":/CompFerrinVUSkins/FerrinVU/VUMeter/VUMeter_69.png"));
}

TEST_F(CompImagesTest, VUFramesFollowTheLevelAndStayInTheSet)
{
    const struct
    {
        SWORD mLevel;
        int mFrame;
    } ferrin[] = {{-32768, 0}, {-32767, 0}, {-19200, 1}, {-19199, 2}, {0, 47}, {5119, 68}, {5120, 68}, {32767, 68}};
    for (const auto& c : ferrin)
        EXPECT_EQ(COMP_FERRIN_VU_METER_LOOKUP.GetMeterIndex(c.mLevel), c.mFrame) << c.mLevel;

    // A frame number past the set shows its last frame, with a trace, and reads nothing beyond.
    sVUMeterImages* frames = mImages.GetBriskAmpVUBlueImages();
    const qint64 last = frames->Frame(75).cacheKey();
    EXPECT_EQ(frames->Frame(500).cacheKey(), last);
    EXPECT_EQ(mLog.ErrorCount(), 1);
}

// Where the needle of a rendered Evenor frame crosses the circle 100 pixels about its pivot.
QPoint NeedleAt(double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return QPoint(int(std::lround(100 + 100 * std::sin(radians))), int(std::lround(138 - 100 * std::cos(radians))));
}

bool Dark(const QImage& frame, QPoint point)
{
    const QColor colour = frame.pixelColor(point);
    return colour.red() < 90 && colour.green() < 90 && colour.blue() < 90;
}

TEST_F(CompImagesTest, EvenorFramesTurnTheNeedleADegreeAFrame)
{
    for (tVUGetter getter : {&cCompImages::GetEvenorVUImagesGR, &cCompImages::GetEvenorVUImagesOut,
                             &cCompImages::GetEvenorVUImagesOutPlus}) {
        sVUMeterImages* frames = (mImages.*getter)();
        ASSERT_EQ(frames->mFrameCount, 117);
        EXPECT_EQ(frames->mLookup, &COMP_EVENOR_VU_METER_LOOKUP);
        const struct
        {
            int mFrame;
            double mAngle;
        } cases[] = {{0, -58.0}, {58, 0.0}, {116, 58.0}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "frame " << c.mFrame);
            const QImage frame = frames->Frame(UWORD(c.mFrame)).toImage();
            ASSERT_EQ(frame.size(), QSize(200, 94));
            EXPECT_TRUE(Dark(frame, NeedleAt(c.mAngle)));
            // Nowhere near the other two angles.
            for (const auto& other : cases)
                if (other.mFrame != c.mFrame)
                    EXPECT_FALSE(Dark(frame, NeedleAt(other.mAngle))) << "needle also at " << other.mAngle;
        }
    }
}

TEST(CompImagesHolderTest, TheHolderMakesTheCacheAnewWithEveryTouchScreen)
{
    cCompImages::InstallInUIManagerHolder();
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->RecreateImageCaches();
    cCompImages* first = cCompImages::Instance();
    ASSERT_NE(first, nullptr);
    first->GetGlintRotary();
    first->GetGlintBackgroundOn();
    EXPECT_EQ(first->GetLoadCount(), 2);

    holder->RecreateImageCaches();
    cCompImages* second = cCompImages::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetLoadCount(), 0) << "the new cache starts empty";
    EXPECT_NE(second->GetGlintRotary(), nullptr);
    EXPECT_FALSE(second->GetGlintBackgroundOn().isNull());
    EXPECT_EQ(second->GetLoadCount(), 2) << "and reads each entry afresh";

    cUIManagerHolder::SetCompImagesMaker(nullptr);
    holder->RecreateImageCaches();
    EXPECT_EQ(cCompImages::Instance(), nullptr);
    cUIManagerHolder::DeleteInstance();
}

#ifdef PICTURES_DIR
// Every model's pictures side by side, for a person to judge the stand-ins.
TEST_F(CompImagesTest, ContactSheet)
{
    std::vector<QImage> pictures;
    for (const auto& image : kImages)
        pictures.push_back((mImages.*image.mGetter)());
    for (const auto& set : kSwitches)
        for (UBYTE state = 0; state < set.mStates; ++state)
            pictures.push_back((mImages.*set.mGetter)()->GetUpPixmap(state).toImage());
    for (const auto& set : kPots) {
        const sAffinePotImages* pot = (mImages.*set.mGetter)();
        QImage knob = pot->mConnectedImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&knob);
        painter.drawImage(0, 0, pot->mPointerImage);
        pictures.push_back(knob);
    }
    for (const auto& set : kLEDs) {
        pictures.push_back((mImages.*set.mGetter)()->mOffImage);
        pictures.push_back((mImages.*set.mGetter)()->mOnImage);
    }
    for (const auto& set : kVUs) {
        sVUMeterImages* vu = (mImages.*set.mGetter)();
        for (int frame : {0, set.mFrames / 2, set.mFrames - 1})
            pictures.push_back(vu->Frame(UWORD(frame)).toImage());
    }

    // Rows of pictures, as wide as the widest background, each row as tall as its tallest.
    const int width = 1600;
    int x = 0, y = 0, rowHeight = 0;
    std::vector<QPoint> places;
    for (const QImage& picture : pictures) {
        if (x + picture.width() > width) {
            x = 0;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        places.push_back(QPoint(x, y));
        x += picture.width() + 6;
        rowHeight = std::max(rowHeight, picture.height());
    }
    QImage sheet(width, y + rowHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    for (size_t i = 0; i < pictures.size(); ++i)
        painter.drawImage(places[i], pictures[i]);
    painter.end();
    QDir().mkpath(QStringLiteral(PICTURES_DIR));
    ASSERT_TRUE(sheet.save(QStringLiteral(PICTURES_DIR "/CompressorPictures.png")));
}
#endif

} // namespace
