#include "QRVCommon/TouchScreen/FXUnits/FXGUIFontManager.h"
#include "QRVCommon/TouchScreen/FXUnits/FXGUIIdentity.h"
#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXRack.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/FXUniversalBackPanel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"
#include "QtGUIComponents/Widgets/FontManager.h"
#include "QtGUIComponents/Widgets/TextDisplay.h"
#include "tests/QRVCommon/TouchScreen/FXPanels/PictureContrast.h"
#include "tests/QRVCommon/TouchScreen/FXWidgets/DressedBackPanel.h"
#include "tests/support/UI/OfflineFormSuiteTest.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A unit's dressed back panel on a form of the case's own, on the suite's offline rack and
// surface, on new image caches in every case; the programs a case loads on the units are put back.
class FXUniversalBackPanelTest : public cOfflineFormSuiteTest
{
protected:
    // The fonts go with the suite: their clean-up frees the touch screen's own as well, which the
    // suite's system made.
    static void SetUpTestSuite()
    {
        cOfflineFormSuiteTest::SetUpTestSuite();
        // As the application makes them beside the touch screen's own.
        cFXGUIFontManager::Init(1.0f);
    }
    static void TearDownTestSuite()
    {
        cFXGUIFontManager::Cleanup();
        cOfflineFormSuiteTest::TearDownTestSuite();
    }
    FXUniversalBackPanelTest()
    {
        cProjectUIUtility::Init();
        cFXImages::InstallInUIManagerHolder();
        Holder().RecreateImageCaches();
        for (UBYTE n = 0; n < cFXUnit::kNumberOfFXUnits; ++n)
            mProgramsBefore.push_back(Unit(n).GetIFXDSPProgType());
    }
    ~FXUniversalBackPanelTest() override
    {
        mPanel.reset();
        for (UBYTE n = 0; n < cFXUnit::kNumberOfFXUnits; ++n)
            if (Unit(n).GetIFXDSPProgType() != mProgramsBefore[n])
                Unit(n).UpdateProgramType(mProgramsBefore[n]);
        Settle();
        cUIManagerHolder::SetFXImagesMaker(nullptr);
        cProjectUIUtility::CleanUp();
    }

    static cFXUnit& Unit(UBYTE number) { return *Holder().GetFXRack()->GetFXUnit(number); }
    static cFXImages& Images() { return *Holder().GetFXImages(); }
    static const cFXGUIFontManager& Fonts() { return *cFXGUIFontManager::Instance(); }

    // A program the unit type stands for, as the rack would load it.
    static void Load(cFXUnit& unit, eFXUnitType type)
    {
        for (int program = 0; program < 64; ++program) {
            if (cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mType == type) {
                unit.UpdateProgramType(eIFXDSPProgType(program));
                QApplication::sendPostedEvents();
                ASSERT_EQ(unit.GetSFXUnitType().mType, type);
                return;
            }
        }
        FAIL() << "no program of unit type " << int(type);
    }

    cDressedBackPanel& Panel(UBYTE unit, eFXUnitType type)
    {
        Load(Unit(unit), type);
        mPanel = std::make_unique<cDressedBackPanel>(mForm, &Unit(unit));
        return *mPanel;
    }

    std::unique_ptr<cDressedBackPanel> mPanel;
    std::vector<eIFXDSPProgType> mProgramsBefore;
};

TEST_F(FXUniversalBackPanelTest, EachTypeWearsItsOwnPicturesAndTheDelaysShareTheirs)
{
    cDressedBackPanel& panel = Panel(0, FX_UNIT_TYPE_RVX);
    EXPECT_EQ(panel.SystemFX().cacheKey(), Images().GetRVXABackpanelSystemFXBackground().cacheKey());
    EXPECT_EQ(panel.InsertFX().cacheKey(), Images().GetRVXABackpanelInsertFXBackground().cacheKey());
    EXPECT_EQ(panel.ExpandedIO().cacheKey(), panel.SystemFX().cacheKey());
    EXPECT_EQ(panel.GetBackPaneReceivePointNameStyle(), &Fonts().mReverbNameStyle);
    EXPECT_EQ(panel.GetBackPanelTextLabelStyle(), &Fonts().mReverbBackLabelStyle);

    Load(Unit(0), FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY);
    const auto twoTap = panel.Dress();
    EXPECT_EQ(twoTap.mSystemFX, Images().GetDigitalDelaySubTsBackpanelSystemFXBackground().cacheKey());
    EXPECT_NE(twoTap.mSystemFX, twoTap.mInsertFX);
    Load(Unit(0), FX_UNIT_TYPE_STEREO_DELAY);
    const auto stereo = panel.Dress();
    EXPECT_EQ(stereo.mSystemFX, twoTap.mSystemFX);
    EXPECT_EQ(stereo.mInsertFX, twoTap.mInsertFX);

    // The delays share the delay fonts; the dimension one style for both; the sub harmonic's
    // labels take its name style.
    for (eFXUnitType type : {FX_UNIT_TYPE_TWO_TAP_DIGITAL_DELAY, FX_UNIT_TYPE_STEREO_DELAY, FX_UNIT_TYPE_TAPE_DELAY,
                             FX_UNIT_TYPE_ECHO}) {
        Load(Unit(0), type);
        EXPECT_EQ(panel.GetBackPaneReceivePointNameStyle(), &Fonts().mDelayNameStyle) << int(type);
        EXPECT_EQ(panel.GetBackPanelTextLabelStyle(), &Fonts().mDelayLibraryStyle) << int(type);
    }
    Load(Unit(0), FX_UNIT_TYPE_DIMENSION);
    EXPECT_EQ(panel.GetBackPaneReceivePointNameStyle(), &Fonts().mDelayLibraryStyle);
    EXPECT_EQ(panel.GetBackPanelTextLabelStyle(), &Fonts().mDelayLibraryStyle);
    Load(Unit(0), FX_UNIT_TYPE_SUB_HARMONIC_SYNTH);
    EXPECT_EQ(panel.GetBackPaneReceivePointNameStyle(), &Fonts().mSubHarmonicBackNameStyle);
    EXPECT_EQ(panel.GetBackPanelTextLabelStyle(), &Fonts().mSubHarmonicNameStyle);
}

TEST_F(FXUniversalBackPanelTest, EveryDressedTypeHasPicturesOfItsOwnAndTheRestTheEmptyOne)
{
    const qint64 empty = Images().GetNullFXUnitBackground().cacheKey();
    const sFontStyle* plain = &cFontManager::Instance()->mWhite12;
    cDressedBackPanel& panel = Panel(3, FX_UNIT_TYPE_EMPTY_RACK);
    int checked = 0;
    for (int type = 0; type <= int(FX_UNIT_TYPE_DIMENSION); ++type) {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(type));
        bool loadable = false;
        for (int program = 0; program < 64 && !loadable; ++program)
            loadable = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mType == record.mType;
        if (!loadable || record.mType != eFXUnitType(type))
            continue;
        ++checked;
        Load(Unit(3), eFXUnitType(type));
        const auto dress = panel.Dress();
        const bool plainType = type == 0 || type == 2 || type == 6 || type == 11 || (type >= 13 && type <= 18) ||
                               type == 28 || type == 30;
        SCOPED_TRACE(type);
        EXPECT_EQ(dress.mExpandedIO, dress.mSystemFX);
        if (plainType) {
            EXPECT_EQ(dress.mSystemFX, empty);
            EXPECT_EQ(dress.mInsertFX, empty);
            EXPECT_EQ(panel.GetBackPaneReceivePointNameStyle(), plain);
            EXPECT_EQ(panel.GetBackPanelTextLabelStyle(), plain);
        } else {
            EXPECT_FALSE(panel.SystemFX().isNull());
            EXPECT_FALSE(panel.InsertFX().isNull());
            EXPECT_NE(dress.mSystemFX, empty);
            EXPECT_NE(panel.GetBackPaneReceivePointNameStyle(), plain);
        }
    }
    // Every type a program of the rack stands for.
    EXPECT_GE(checked, 30);
}

TEST_F(FXUniversalBackPanelTest, EveryTypesSourceNameAndLabelsStandOutFromItsPictures)
{
    // Where the texts sit: the source's name on both pictures, the mix-return labels on the
    // system picture, the insert labels on the insert one.
    cDressedBackPanel& panel = Panel(2, FX_UNIT_TYPE_EMPTY_RACK);
    const std::vector<cTextDisplay*> texts = panel.Texts();
    const cTextDisplay* name = texts[0];
    const std::vector<const cTextDisplay*> systemLabels = {texts[4], texts[5], texts[6]};
    const std::vector<const cTextDisplay*> insertLabels = {texts[1], texts[2], texts[3]};
    int checked = 0;
    for (int type = 1; type <= int(FX_UNIT_TYPE_DIMENSION); ++type) {
        const sFXUnitType record = cFXGUIIdentity::GetSFXUnitType(eFXUnitType(type));
        bool loadable = false;
        for (int program = 0; program < 64 && !loadable; ++program)
            loadable = cFXGUIIdentity::GetSFXUnitType(eIFXDSPProgType(program)).mType == record.mType;
        if (!loadable || record.mType != eFXUnitType(type))
            continue;
        Load(Unit(2), eFXUnitType(type));
        if (panel.SystemFX().cacheKey() == Images().GetNullFXUnitBackground().cacheKey())
            continue;
        ++checked;
        SCOPED_TRACE(type);
        const QColor nameColour = *panel.GetBackPaneReceivePointNameStyle()->mColour;
        const QColor labelColour = *panel.GetBackPanelTextLabelStyle()->mColour;
        const auto expectLegible = [&](const QImage& picture, const cTextDisplay* text, const QColor& colour) {
            const QColor under = PictureContrast::MeanColourUnder(picture, text->geometry(), panel.size());
            EXPECT_GE(PictureContrast::Ratio(colour, under), 3.0)
                << text->objectName().toStdString() << " in " << colour.name().toStdString() << " on "
                << under.name().toStdString();
        };
        expectLegible(panel.SystemFX(), name, nameColour);
        expectLegible(panel.InsertFX(), name, nameColour);
        for (const cTextDisplay* label : systemLabels)
            expectLegible(panel.SystemFX(), label, labelColour);
        for (const cTextDisplay* label : insertLabels)
            expectLegible(panel.InsertFX(), label, labelColour);
    }
    EXPECT_GE(checked, 20);
}

TEST_F(FXUniversalBackPanelTest, ADelayThatEmptiesChangesAllThreePicturesAndSevenTexts)
{
    cDressedBackPanel& panel = Panel(5, FX_UNIT_TYPE_ECHO);
    const auto echo = panel.Dress();
    const std::vector<cTextDisplay*> texts = panel.Texts();
    for (cTextDisplay* text : texts)
        ASSERT_NE(text, nullptr);
    EXPECT_EQ(texts[0]->FontStyle(), Fonts().mDelayNameStyle);
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i]->FontStyle(), Fonts().mDelayLibraryStyle) << i;

    Load(Unit(5), FX_UNIT_TYPE_EMPTY_RACK);
    const auto emptied = panel.Dress();
    EXPECT_NE(emptied.mSystemFX, echo.mSystemFX);
    EXPECT_NE(emptied.mInsertFX, echo.mInsertFX);
    EXPECT_NE(emptied.mExpandedIO, echo.mExpandedIO);
    for (cTextDisplay* text : texts)
        EXPECT_EQ(text->FontStyle(), cFontManager::Instance()->mWhite12) << text->objectName().toStdString();
    EXPECT_EQ(panel.objectName(), QStringLiteral("FXControlUnitBackPanelBase: 6"));
}

} // namespace
