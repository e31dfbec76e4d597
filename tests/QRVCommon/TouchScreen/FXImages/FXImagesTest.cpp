#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXTapNoteWidgetImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/Widgets/LEDWidget.h"
#include "QtGUIComponents/Widgets/MeterLEDWidgets.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "QtGUIComponents/Widgets/RotaryWidget.h"
#include "QtGUIComponents/Widgets/SwitchImages.h"
#include "QtGUIComponents/Widgets/VUMeterWidget.h"
#include "QtGUIComponents/Widgets/ValueWidgetBase.h"
#include "tests/QRVCommon/TouchScreen/FXImages/FXImageGetterTables.h"
#include "tests/support/RecordingEventLogger.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Picture(const char* path)
{
    return Argb(QImage(QString::fromLatin1(path)));
}

bool Shows(const QPixmap& pixmap, const char* path)
{
    const QImage expected = Picture(path);
    return !expected.isNull() && Argb(pixmap.toImage()) == expected;
}

class FXImagesTest : public ::testing::Test
{
protected:
    cRecordingEventLogger mLog;
    cFXImages mImages;
};

TEST_F(FXImagesTest, EveryGetterFindsItsPictures)
{
    for (tPlainGetter getter : kPlainGetters)
        EXPECT_FALSE((mImages.*getter)().isNull()) << "plain getter " << &getter - kPlainGetters;
    for (tPotGetter getter : kPotGetters) {
        const sAffinePotImages* pot = (mImages.*getter)();
        ASSERT_NE(pot, nullptr);
        EXPECT_FALSE(pot->mBaseImage.isNull() || pot->mConnectedImage.isNull() || pot->mDisabledOverlayImage.isNull());
        // A rotary fixes its size to the base and its diameter to the pointer: one square side.
        EXPECT_EQ(pot->mBaseImage.width(), pot->mBaseImage.height());
        EXPECT_EQ(pot->mPointerImage.size(), pot->mBaseImage.size());
    }
    for (tSwitchGetter getter : kSwitchGetters) {
        const cSwitchImages* images = (mImages.*getter)();
        ASSERT_NE(images, nullptr);
        for (UBYTE state = 0; state < images->NumberOfStates(); ++state) {
            EXPECT_FALSE(images->GetUpPixmap(state).isNull());
            EXPECT_FALSE(images->GetDownPixmap(state).isNull());
            EXPECT_FALSE(images->GetDisabledPixmap(state).isNull());
        }
    }
    for (tValueGetter getter : kValueGetters) {
        const sValueWidgetImages* images = (mImages.*getter)();
        EXPECT_FALSE(images->mInactiveImage.isNull() || images->mActiveImage.isNull() ||
                     images->mDisabledImage.isNull());
    }
    for (tMeterGetter getter : kMeterGetters)
        EXPECT_FALSE((mImages.*getter)()->mInactiveImage.isNull() || (mImages.*getter)()->mActiveImage.isNull());
    for (tLEDGetter getter : kLEDGetters)
        EXPECT_FALSE((mImages.*getter)()->mOffImage.isNull() || (mImages.*getter)()->mOnImage.isNull());
    for (tPulsingGetter getter : kPulsingGetters)
        EXPECT_EQ((mImages.*getter)()->mFrameCount, 40);
    sVUMeterImages* vu = mImages.GetEchoVUImages();
    EXPECT_FALSE(vu->Frame(0).isNull());
    EXPECT_FALSE(vu->Frame(62).isNull());
    EXPECT_FALSE(mImages.GetTransientMultiLED()->mImages[3].isNull());
    // No pixmap of a set is stored twice, and nothing else is reported either.
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(FXImagesTest, PanelPicturesHaveThePanelsSizes)
{
    const struct
    {
        tPlainGetter mGetter;
        QSize mSize;
    } cases[] = {
        {&cFXImages::GetEchoFXUnitBackground, QSize(790, 272)},
        {&cFXImages::GetEchoBackpanelInsertFXBackground, QSize(790, 272)},
        {&cFXImages::GetNullFXUnitBackground, QSize(790, 272)},
        {&cFXImages::GetFXUnitLabelNumberOn, QSize(25, 78)},
        {&cFXImages::GetEchoButtonON, QSize(67, 78)},
        {&cFXImages::GetPitchDoublerFaderImage, QSize(60, 29)},
        {&cFXImages::GetPitchDoublerFaderTFTImage, QSize(60, 29)},
    };
    for (const auto& c : cases)
        EXPECT_EQ((mImages.*c.mGetter)().size(), c.mSize);
}

// The back panel's patching list covers its picture's top left: the unit's white title keeps clear of it.
TEST_F(FXImagesTest, BackPanelPicturesKeepTheirTitleClearOfThePatchingList)
{
    const QRect patchingList(26, 23, 160, 31);
    for (tPlainGetter getter : {&cFXImages::GetEchoBackpanelSystemFXBackground,
                                &cFXImages::GetEchoBackpanelInsertFXBackground, &cFXImages::GetNullFXUnitBackground}) {
        const QImage picture = (mImages.*getter)();
        ASSERT_FALSE(picture.isNull());
        int whiteUnderList = 0;
        int white = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                    ++white;
                    whiteUnderList += patchingList.contains(x, y) ? 1 : 0;
                }
        EXPECT_GT(white, 0) << "the title is drawn";
        EXPECT_EQ(whiteUnderList, 0);
    }
}

TEST_F(FXImagesTest, APlainPictureIsReadOnceAndSharedByItsCopies)
{
    EXPECT_EQ(mImages.GetResourceReadCount(), 0);
    const QImage first = mImages.GetEchoLogo();
    EXPECT_EQ(mImages.GetResourceReadCount(), 1);
    const QImage second = mImages.GetEchoLogo();
    EXPECT_EQ(mImages.GetResourceReadCount(), 1);
    EXPECT_EQ(first.constBits(), second.constBits());
    // The same file behind another getter is that getter's own copy.
    mImages.GetModulatorFlangerRedLED();
    mImages.GetModulatorFlangerRedGreenLED();
    EXPECT_EQ(mImages.GetResourceReadCount(), 5);
}

TEST_F(FXImagesTest, ASetIsBuiltOnceAndThenReadsNothing)
{
    const void* first[] = {mImages.GetEchoAffinePot(), mImages.GetSubHarmonicSwitch(), mImages.GetGatedVerbSwitch(),
                           mImages.GetRVXAMainTFTControlImages(), mImages.GetEchoLEDMeterImages(),
                           mImages.GetModulatorFlangerRedLED(), mImages.GetModulatorPhaserLED(),
                           mImages.GetTransientMultiLED(), mImages.GetEchoVUImages()};
    const int reads = mImages.GetResourceReadCount();
    const void* second[] = {mImages.GetEchoAffinePot(), mImages.GetSubHarmonicSwitch(), mImages.GetGatedVerbSwitch(),
                            mImages.GetRVXAMainTFTControlImages(), mImages.GetEchoLEDMeterImages(),
                            mImages.GetModulatorFlangerRedLED(), mImages.GetModulatorPhaserLED(),
                            mImages.GetTransientMultiLED(), mImages.GetEchoVUImages()};
    EXPECT_EQ(mImages.GetResourceReadCount(), reads);
    for (size_t i = 0; i < std::size(first); ++i)
        EXPECT_EQ(first[i], second[i]) << i;
}

TEST_F(FXImagesTest, MissingLogosAreAskedForAtEveryCallWithoutATrace)
{
    for (tPlainGetter getter : kMissingLogoGetters) {
        for (int call = 0; call < 3; ++call) {
            const int reads = mImages.GetResourceReadCount();
            EXPECT_TRUE((mImages.*getter)().isNull());
            EXPECT_EQ(mImages.GetResourceReadCount(), reads + 1);
        }
    }
    EXPECT_EQ(mLog.ErrorCount(), 0);
}

TEST_F(FXImagesTest, SwitchesShowTheirFilesPerStateAndPress)
{
    const cSwitchImages* expert = mImages.GetRVXAExpertSwitch();
    for (UBYTE state : {0, 1}) {
        EXPECT_TRUE(Shows(expert->GetUpPixmap(state), ":/FXImages/RVXA/RVXAExpertButton_light.png"));
        EXPECT_TRUE(Shows(expert->GetDownPixmap(state), ":/FXImages/RVXA/RVXAExpertButton_light.png"));
        // Only the derived disabled look differs.
        EXPECT_FALSE(Shows(expert->GetDisabledPixmap(state), ":/FXImages/RVXA/RVXAExpertButton_light.png"));
    }

    const cSwitchImages* sub = mImages.GetSubHarmonicSwitch();
    EXPECT_TRUE(Shows(sub->GetUpPixmap(0), ":/FXImages/SubHarmonic/Select_TOP_ON.png"));
    EXPECT_TRUE(Shows(sub->GetDownPixmap(0), ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png"));
    EXPECT_TRUE(Shows(sub->GetUpPixmap(1), ":/FXImages/SubHarmonic/Select_BOTTOM_ON.png"));
    EXPECT_TRUE(Shows(sub->GetDownPixmap(1), ":/FXImages/SubHarmonic/Select_TOP_ON.png"));

    const cSwitchImages* page = mImages.GetRVXAPageSwitch();
    EXPECT_EQ(page->NumberOfStates(), 1);
    EXPECT_TRUE(Shows(page->GetDownPixmap(0), ":/FXImages/RVXA/RVXAPageButtonActive_light.png"));
    EXPECT_TRUE(Shows(page->GetDisabledPixmap(0), ":/FXImages/RVXA/RVXAPageButtonDisabled_light.png"));

    const cSwitchImages* latching = mImages.GetMBCGreyGreenLatchingSwitch();
    const char* grey = ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreyButton.png";
    const char* green = ":/FXIMBCompDynEQ/MultiBandCompressor/MultiBCompGreenButton.png";
    for (UBYTE state : {0, 1}) {
        EXPECT_TRUE(Shows(latching->GetUpPixmap(state), grey));
        EXPECT_TRUE(Shows(latching->GetDownPixmap(state), green));
    }
    EXPECT_EQ(mImages.GetMBCGreyGreenMomentrySwitch()->NumberOfStates(), 1);
    const cSwitchImages* release = mImages.GetDynamicEQReleaseSwitch();
    const cSwitchImages* greySwitch = mImages.GetDynamicEQGreySwitch();
    for (UBYTE state : {0, 1}) {
        EXPECT_TRUE(Shows(release->GetDownPixmap(state), ":/FXIMBCompDynEQ/DynamicEQ/ReleaseButtonDown.png"));
        EXPECT_TRUE(Shows(greySwitch->GetUpPixmap(state), ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"));
        EXPECT_TRUE(Shows(greySwitch->GetDownPixmap(state), ":/FXIMBCompDynEQ/DynamicEQ/DynEQGreyButton.png"));
    }
    EXPECT_TRUE(Shows(mImages.GetEchoNoiseSwitch()->GetUpPixmap(0), ":/FXIEchoAndDelay/Echo/Noise_Switch_On.png"));
    EXPECT_TRUE(Shows(mImages.GetTransientToggleSwitch()->GetUpPixmap(0),
                      ":/FXIDistTrans/TransientDesigner/Toggle_Switch_Down.png"));
    EXPECT_TRUE(Shows(mImages.GetBeatDelayVerticalSwitch()->GetUpPixmap(0),
                      ":/FXIEchoAndDelay/BeatDelay/SwitchVerticalDown.png"));
    EXPECT_EQ(mImages.GetRotarySpeakerThreeStateSwitch()->NumberOfStates(), 3);
}

TEST_F(FXImagesTest, GatedVerbSwitchLightsTheLEDOfItsPosition)
{
    const QImage on = Picture(":/FXImages/GatedVerb/GV_LED_ON.png");
    const QImage off = Picture(":/FXImages/GatedVerb/GV_LED_OFF.png");
    const QPoint centre(on.width() / 2, on.height() / 2);
    const QPoint leds[] = {QPoint(25, 5), QPoint(25, 22), QPoint(25, 39)};
    const cSwitchImages* images = mImages.GetGatedVerbSwitch();
    ASSERT_EQ(images->NumberOfStates(), 3);
    for (UBYTE state = 0; state < 3; ++state) {
        const struct
        {
            QPixmap mPixmap;
            const char* mBase;
        } faces[] = {{images->GetUpPixmap(state), ":/FXImages/GatedVerb/GV_Switch_UP.png"},
                     {images->GetDownPixmap(state), ":/FXImages/GatedVerb/GV_Switch_Down.png"}};
        for (const auto& face : faces) {
            const QImage shown = Argb(face.mPixmap.toImage());
            const QImage base = Picture(face.mBase);
            ASSERT_EQ(shown.size(), base.size());
            for (int led = 0; led < 3; ++led)
                EXPECT_EQ(shown.pixel(leds[led] + centre), (led == state ? on : off).pixel(centre))
                    << int(state) << " " << led;
            EXPECT_EQ(shown.pixel(3, base.height() / 2), base.pixel(3, base.height() / 2));
        }
    }
}

TEST_F(FXImagesTest, PotsTurnByTheirStepsFromTheirStartAngle)
{
    const struct
    {
        tPotGetter mGetter;
        float mPosition;
        int mDegrees;
    } cases[] = {
        {&cFXImages::GetModulatorPhaser180AffinePot, 0.0f, 271},
        {&cFXImages::GetModulatorPhaser180AffinePot, 0.4f, 331},
        {&cFXImages::GetModulatorPhaser180AffinePot, 0.5f, 331},
        {&cFXImages::GetModulatorPhaser180AffinePot, 0.7f, 391},
        {&cFXImages::GetModulatorPhaser180AffinePot, 1.0f, 451},
        {&cFXImages::GetModulatorPhaser150AffinePot, 1.0f, 435},
        {&cFXImages::GetEchoLargeAffinePot, 0.5f, 359},
        {&cFXImages::GetEchoAffinePot, 1.0f, 225 + 270},
        {&cFXImages::GetDynamicEQTFTControlAffinePot, 1.0f, 216 + 288},
    };
    for (const auto& c : cases) {
        const sAffinePotImages* pot = (mImages.*c.mGetter)();
        cRotaryWidget rotary{QFlags<cControlData::ControlFlags>()};
        rotary.SetAffinePotImages(pot, true);
        rotary.UpdateToPos(c.mPosition);
        EXPECT_EQ(pot->mPointerStartAngle + rotary.CurrentAngle(), c.mDegrees) << c.mPosition;
    }
    const sAffinePotImages* phaser = mImages.GetModulatorPhaser180AffinePot();
    EXPECT_EQ(phaser->mNumberOfSteps, 3);
    EXPECT_EQ(phaser->mDegreesPerStep, 60);
    EXPECT_EQ(phaser->mXOffset, 0);
    EXPECT_EQ(phaser->mYOffset, 0);
}

TEST_F(FXImagesTest, FlangerRedGreenLEDIsRedWhenOffAndGreenWhenOn)
{
    const sLEDImages* led = mImages.GetModulatorFlangerRedGreenLED();
    EXPECT_EQ(Argb(led->mOffImage), Picture(":/FXIModulator/Modulator/Flanger/Flange_Red_LED_ON.png"));
    EXPECT_EQ(Argb(led->mOnImage), Picture(":/FXIModulator/Modulator/Flanger/Flange_Green_LED_ON.png"));
}

TEST_F(FXImagesTest, DispatchersPickEachTypesPictures)
{
    const struct
    {
        int mType;
        tPlainGetter mLogo;
        tPlainGetter mOff;
        tPlainGetter mOn;
        bool mTraced;
    } cases[] = {
        {0, &cFXImages::GetNullUnitLogo, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn, false},
        {1, &cFXImages::GetRVXALogo, &cFXImages::GetRVXAButtonOFF, &cFXImages::GetRVXAButtonON, false},
        {7, &cFXImages::GetDDSubTsLogo, &cFXImages::GetDDSubTsButtonOFF, &cFXImages::GetDDSubTsButtonON, false},
        {14, &cFXImages::GetFXVersion3FXUnitLabelTextOn, &cFXImages::GetFXVersion3FXUnitLabelTextOff,
         &cFXImages::GetFXVersion3FXUnitLabelTextOn, false},
        {34, &cFXImages::GetEchoLogo, &cFXImages::GetEchoButtonOFF, &cFXImages::GetEchoButtonON, false},
        {35, &cFXImages::GetDimensionLogo, &cFXImages::GetDimensionButtonOFF, &cFXImages::GetDimensionButtonON,
         false},
        {6, &cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn, true},
        {30, &cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn, true},
        {36, &cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn, true},
        {-1, &cFXImages::GetNullUnitLabelOn, &cFXImages::GetNullUnitLabelOff, &cFXImages::GetNullUnitLabelOn, true},
    };
    for (const auto& c : cases) {
        const eFXUnitType type = eFXUnitType(c.mType);
        const std::string trace = "Unandled EFXUnitType: " + std::to_string(c.mType);
        const size_t before = mLog.EntryCount();
        EXPECT_EQ(mImages.GetFXUnitLogo(type).cacheKey(), (mImages.*c.mLogo)().cacheKey()) << c.mType;
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(type).cacheKey(), (mImages.*c.mOff)().cacheKey()) << c.mType;
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(type).cacheKey(), (mImages.*c.mOn)().cacheKey()) << c.mType;
        EXPECT_EQ(mLog.CountErrorsSince(before, trace), c.mTraced ? 3 : 0) << c.mType;
    }

    // The three digital delays share the two-tap delay's pictures.
    for (int type : {2, 22}) {
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOn(eFXUnitType(type)).cacheKey(),
                  mImages.GetFXUnitButtonLogoOn(eFXUnitType(7)).cacheKey());
        EXPECT_EQ(mImages.GetFXUnitButtonLogoOff(eFXUnitType(type)).cacheKey(),
                  mImages.GetFXUnitButtonLogoOff(eFXUnitType(7)).cacheKey());
    }
    for (int type = 0; type < int(FX_NUMBER_OF_UNIT_TYPES); ++type) {
        const bool missing = type == 2 || type == 7 || (type >= 15 && type <= 18) || type == 22 || type == 29 ||
                             type == 31;
        EXPECT_EQ(mImages.GetFXUnitLogo(eFXUnitType(type)).isNull(), missing) << type;
        EXPECT_FALSE(mImages.GetFXUnitButtonLogoOn(eFXUnitType(type)).isNull()) << type;
    }
}

TEST_F(FXImagesTest, TransientMultiLEDStepsAtItsThresholds)
{
    const sMultiLEDImages* led = mImages.GetTransientMultiLED();
    const struct
    {
        SWORD mLevel;
        UBYTE mState;
    } cases[] = {{-32768, 0}, {-7681, 0}, {-7680, 1}, {-3841, 1}, {-3840, 2}, {-2561, 2}, {-2560, 3}, {32767, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(led->GetLEDImageIndex(c.mLevel), c.mState) << c.mLevel;
    EXPECT_EQ(Argb(led->mImages[0].toImage()), Picture(":/FXIDistTrans/TransientDesigner/Led_Green_Off.png"));
    EXPECT_EQ(Argb(led->mImages[3].toImage()), Picture(":/FXIDistTrans/TransientDesigner/Led_Orange_On.png"));
}

TEST_F(FXImagesTest, EchoVUNamesItsFramesFromOneAndMapsEveryLevelOntoThem)
{
    const sVUMeterImages* vu = mImages.GetEchoVUImages();
    ASSERT_EQ(vu->mFileNames.size(), 63u);
    EXPECT_EQ(vu->mFileNames.front(), ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_1.png");
    EXPECT_EQ(vu->mFileNames[8], ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_9.png");
    EXPECT_EQ(vu->mFileNames.back(), ":/FXIEchoAndDelay/Echo/VUMeter/VUMeter_63.png");
    EXPECT_EQ(vu->mLookup, &ECHO_VU_METER_LOOKUP);
    const struct
    {
        SWORD mLevel;
        UBYTE mFrame;
    } cases[] = {{-32768, 0}, {-32767, 0}, {-7680, 3}, {0, 47}, {1, 48}, {1664, 62}, {32767, 62}};
    for (const auto& c : cases)
        EXPECT_EQ(ECHO_VU_METER_LOOKUP.GetMeterIndex(c.mLevel), c.mFrame) << c.mLevel;
}

TEST_F(FXImagesTest, TapNotePickersShareOneReversedSetPerPicker)
{
    using tTapGetter = cFXTapNoteWidgetImages* (cFXImages::*)();
    for (tTapGetter getter : {&cFXImages::GetBeatDelayNoteImages, &cFXImages::GetBeatDelayFractionImages,
                              &cFXImages::GetBucketBrigadeNoteImages, &cFXImages::GetBucketBrigadeFractionImages}) {
        cFXTapNoteWidgetImages* notes = (mImages.*getter)();
        ASSERT_NE(notes, nullptr);
        EXPECT_EQ((mImages.*getter)(), notes);
        EXPECT_TRUE(notes->IsReverse());
        EXPECT_FALSE(notes->GetOverlay().isNull());
        for (UBYTE state = 0; state < 15; ++state) {
            EXPECT_FALSE(notes->GetPixmap(state, false).isNull()) << int(state);
            EXPECT_FALSE(notes->GetPixmap(state, true).isNull()) << int(state);
        }
        EXPECT_TRUE(notes->GetPixmap(15, false).isNull());
        // Greyed pictures of their own from the quarter note (state 7) to the whole note (13).
        EXPECT_EQ(notes->GetPixmap(6, true).toImage(), notes->GetPixmap(6, false).toImage());
        EXPECT_NE(notes->GetPixmap(7, true).toImage(), notes->GetPixmap(7, false).toImage());
        EXPECT_NE(notes->GetPixmap(13, true).toImage(), notes->GetPixmap(13, false).toImage());
        EXPECT_EQ(notes->GetPixmap(14, true).toImage(), notes->GetPixmap(14, false).toImage());
    }
    EXPECT_NE(mImages.GetBeatDelayNoteImages(), mImages.GetBucketBrigadeNoteImages());
}

TEST_F(FXImagesTest, LogosLoadSafelyOnTwoThreadsAtOnce)
{
    // The QML logo provider asks on Qt's image-loading thread while the GUI thread builds panels.
    std::atomic<bool> go{false};
    std::vector<qint64> loaderKeys(FX_NUMBER_OF_UNIT_TYPES);
    std::thread loader([&] {
        while (!go.load()) {
        }
        for (ULONG type = 0; type < FX_NUMBER_OF_UNIT_TYPES; ++type)
            loaderKeys[type] = mImages.GetFXUnitLogo(eFXUnitType(type)).cacheKey();
    });
    go = true;
    std::vector<qint64> guiKeys(FX_NUMBER_OF_UNIT_TYPES);
    for (ULONG type = 0; type < FX_NUMBER_OF_UNIT_TYPES; ++type) {
        guiKeys[type] = mImages.GetFXUnitLogo(eFXUnitType(type)).cacheKey();
        mImages.GetFXUnitButtonLogoOn(eFXUnitType(type));
        mImages.GetEchoAffinePot();
    }
    loader.join();
    for (ULONG type = 0; type < FX_NUMBER_OF_UNIT_TYPES; ++type) {
        // Both threads got the one cached picture (a missing one is null on both).
        if (guiKeys[type] != 0 && loaderKeys[type] != 0) {
            EXPECT_EQ(guiKeys[type], loaderKeys[type]) << type;
        }
    }
}

class FXImagesHolderTest : public ::testing::Test
{
protected:
    void SetUp() override { cFXImages::InstallInUIManagerHolder(); }
    void TearDown() override { cUIManagerHolder::DeleteInstance(); }
};

TEST_F(FXImagesHolderTest, RemakingTheCachesReadsEveryPictureAgainIntoNewSets)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    holder->RecreateImageCaches();
    cFXImages* first = holder->GetFXImages();
    ASSERT_NE(first, nullptr);
    first->GetEchoAffinePot();
    first->GetEchoLogo();

    holder->RecreateImageCaches();
    cFXImages* second = holder->GetFXImages();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetResourceReadCount(), 0);
    second->GetEchoLogo();
    EXPECT_EQ(second->GetResourceReadCount(), 1);
    const sAffinePotImages* newPot = second->GetEchoAffinePot();
    EXPECT_EQ(second->GetResourceReadCount(), 5);
    EXPECT_FALSE(newPot->mBaseImage.isNull());
}

} // namespace
