#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "TouchScreen/Forms/Processing/Compressor/CompImages.h"
#include "TouchScreen/Forms/Processing/PreampModelImages.h"
#include "TouchScreen/Forms/QMLFXImageProvider.h"
#include "TouchScreen/Forms/QMLProcessingImageProvider.h"
#include "tests/support/RecordingEventLogger.h"
#include "tests/support/UI/OfflineSystemTest.h"
#include "tests/support/UI/ProgramImageCaches.h"

#include <atomic>
#include <functional>
#include <future>

#include <gtest/gtest.h>

namespace {

// The providers over the caches the program installs in the holder.
class QMLImageProvidersTest : public cOfflineSuiteTest
{
protected:
    static void SetUpTestSuite()
    {
        cOfflineSuiteTest::SetUpTestSuite();
        InstallProgramImageCaches();
    }
    static void TearDownTestSuite()
    {
        RemoveProgramImageCaches();
        cOfflineSuiteTest::TearDownTestSuite();
    }

    static bool SamePixels(const QImage& a, const QImage& b)
    {
        return !a.isNull() && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
    }
};

TEST_F(QMLImageProvidersTest, FXIdsGiveTheLogoOfTheirUnitType)
{
    cFXImages* cache = Holder().GetFXImages();
    ASSERT_NE(cache, nullptr);
    cQMLFXImageProvider provider;
    const struct
    {
        const char* mId;
        eFXUnitType mType;
    } cases[] = {
        {"FX_BUTTON_LOGO_OFF UnitType: **5**", FX_UNIT_TYPE_DOUBLER},
        {"FX_BUTTON_LOGO_OFF UnitType: **4**?cache=7", FX_UNIT_TYPE_CHORUS},
        // No number between the marks reads as the empty rack.
        {"FX_BUTTON_LOGO_OFF UnitType: **x**", FX_UNIT_TYPE_EMPTY_RACK},
    };
    for (const auto& c : cases) {
        QSize size;
        const QImage image = provider.requestImage(QLatin1String(c.mId), &size, QSize(10, 10));
        EXPECT_TRUE(SamePixels(image, cache->GetFXUnitLogo(c.mType))) << c.mId;
        EXPECT_EQ(size, image.size()) << c.mId;
    }
    EXPECT_FALSE(SamePixels(cache->GetFXUnitLogo(FX_UNIT_TYPE_DOUBLER), cache->GetFXUnitLogo(FX_UNIT_TYPE_CHORUS)));
}

TEST_F(QMLImageProvidersTest, ProcessingIdsGiveThePreampAndCompressorLogos)
{
    cPreampModelImages* preamps = Holder().GetPreampModelImages();
    cCompImages* comps = Holder().GetCompImages();
    ASSERT_NE(preamps, nullptr);
    ASSERT_NE(comps, nullptr);
    const struct
    {
        const char* mId;
        std::function<QImage()> mImage;
    } cases[] = {
        {"PREAMP_MODEL_DSV_LOGO", [&] { return preamps->GetDualStageValveMiniLogo(); }},
        {"PREAMP_MODEL_SSV_LOGO?x", [&] { return preamps->GetSingleStageValveMiniLogo(); }},
        {"COMP_GRAPH_45_LOGO_Brisk_OFF", [&] { return comps->GetGraph45LogoBriskOff(); }},
        {"COMP_GRAPH_45_LOGO_Brisk_ON", [&] { return comps->GetGraph45LogoBriskOn(); }},
        {"COMP_GRAPH_45_LOGO_Pedalo_OFF", [&] { return comps->GetGraph45LogoPedaloOff(); }},
        {"COMP_GRAPH_45_LOGO_Pedalo_ON", [&] { return comps->GetGraph45LogoPedaloOn(); }},
        {"COMP_GRAPH_45_LOGO_Glint_OFF", [&] { return comps->GetGraph45LogoGlintOff(); }},
        {"COMP_GRAPH_45_LOGO_Glint_ON", [&] { return comps->GetGraph45LogoGlintOn(); }},
        {"COMP_GRAPH_45_LOGO_Ferrin_OFF", [&] { return comps->GetGraph45LogoFerrinOff(); }},
        {"COMP_GRAPH_45_LOGO_Ferrin_ON", [&] { return comps->GetGraph45LogoFerrinOn(); }},
        {"COMP_GRAPH_45_LOGO_FerrinVU_OFF", [&] { return comps->GetGraph45LogoFerrinVUOff(); }},
        {"COMP_GRAPH_45_LOGO_FerrinVU_ON", [&] { return comps->GetGraph45LogoFerrinVUOn(); }},
        {"COMP_GRAPH_45_LOGO_PEAK_OFF", [&] { return comps->GetGraph45LogoPeakOff(); }},
        {"COMP_GRAPH_45_LOGO_PEAK_ON", [&] { return comps->GetGraph45LogoPeakOn(); }},
        {"COMP_GRAPH_45_LOGO_RMS_OFF", [&] { return comps->GetGraph45LogoRMSOff(); }},
        {"COMP_GRAPH_45_LOGO_RMS_ON", [&] { return comps->GetGraph45LogoRMSOn(); }},
        {"COMP_GRAPH_45_LOGO_DUCKER_OFF", [&] { return comps->GetGraph45LogoDuckerOff(); }},
        {"COMP_GRAPH_45_LOGO_DUCKER_ON", [&] { return comps->GetGraph45LogoDuckerOn(); }},
        // As the bank strips ask for them.
        {"COMP_GRAPH_45_LOGO_GLINT_OFF", [&] { return comps->GetGraph45LogoGlintOff(); }},
        {"COMP_GRAPH_45_LOGO_PEDALO_ON", [&] { return comps->GetGraph45LogoPedaloOn(); }},
    };
    cQMLProcessingImageProvider provider;
    for (const auto& c : cases) {
        QSize size;
        const QImage image = provider.requestImage(QLatin1String(c.mId), &size, QSize(200, 200));
        EXPECT_TRUE(SamePixels(image, c.mImage())) << c.mId;
        EXPECT_EQ(size, image.size()) << c.mId << ": the requested size is not used";
    }
    // Off and on are two pictures.
    EXPECT_FALSE(SamePixels(comps->GetGraph45LogoFerrinOff(), comps->GetGraph45LogoFerrinOn()));
}

TEST_F(QMLImageProvidersTest, AnUnknownIdGivesAnEmptyImageAndOneTrace)
{
    cQMLProcessingImageProvider processing;
    cQMLFXImageProvider fx;
    const QSize untouched(3, 4);
    const struct
    {
        QQuickImageProvider* mProvider;
        const char* mId;
        const char* mTrace;
    } cases[] = {
        {&processing, "COMP_GRAPH_45_LOGO_Evenor_ON", "Unhandled style in cQMLProcessingImageProvider"},
        // Keys are matched with their case.
        {&processing, "preamp_model_dsv_logo", "Unhandled style in cQMLProcessingImageProvider"},
        {&fx, "FX_BUTTON_LOGO_ON UnitType: **5**", "Unhandled style in cQMLFXImageProvider"},
    };
    for (const auto& c : cases) {
        Log().Clear();
        QSize size = untouched;
        EXPECT_TRUE(c.mProvider->requestImage(QLatin1String(c.mId), &size, QSize()).isNull()) << c.mId;
        EXPECT_EQ(size, untouched) << c.mId;
        EXPECT_EQ(Log().CountErrors(c.mTrace), 1) << c.mId;
    }
}

TEST_F(QMLImageProvidersTest, LogosLoadOnQtsImageThreadAsOnTheGuiThread)
{
    // A fresh cache, so the loader thread makes the first load of the logo.
    Holder().RecreateImageCaches();
    cQMLProcessingImageProvider provider;
    std::future<QImage> loaded = std::async(std::launch::async, [&provider] {
        return provider.requestImage(QStringLiteral("PREAMP_MODEL_SSV_LOGO"), nullptr, QSize());
    });
    const QImage here = Holder().GetPreampModelImages()->GetSingleStageValveMiniLogo();
    const QImage there = loaded.get();
    EXPECT_TRUE(SamePixels(there, here));
}

// A new touch screen size remakes the caches on the GUI thread while Qt's image thread loads the
// strips' logos: a load gets a logo of a whole cache, or none between two (traced), never one of a
// cache being deleted.
TEST_F(QMLImageProvidersTest, LogosLoadWhileTheCachesAreMadeAgain)
{
    cQMLFXImageProvider fx;
    cQMLProcessingImageProvider processing;
    const QSize fxSize = Holder().GetFXImages()->GetFXUnitLogo(FX_UNIT_TYPE_CHORUS).size();
    const QSize preampSize = Holder().GetPreampModelImages()->GetDualStageValveMiniLogo().size();
    std::atomic<bool> remaking{true};
    std::atomic<int> loads{0};
    std::future<int> whole = std::async(std::launch::async, [&] {
        int whole = 0;
        do {
            const QImage logo = fx.requestImage(QStringLiteral("FX_BUTTON_LOGO_OFF UnitType: **4**"), nullptr, QSize());
            const QImage preamp = processing.requestImage(QStringLiteral("PREAMP_MODEL_DSV_LOGO"), nullptr, QSize());
            whole += (logo.isNull() || logo.size() == fxSize) && (preamp.isNull() || preamp.size() == preampSize);
            ++loads;
        } while (remaking.load());
        return whole;
    });
    while (loads.load() == 0) {
    }
    for (int round = 0; round < 20; ++round)
        Holder().RecreateImageCaches();
    remaking.store(false);
    const int wholeLoads = whole.get();
    EXPECT_EQ(wholeLoads, loads.load());
    EXPECT_EQ(fx.requestImage(QStringLiteral("FX_BUTTON_LOGO_OFF UnitType: **4**"), nullptr, QSize()).size(), fxSize);
}

} // namespace
