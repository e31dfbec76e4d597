#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitFactory.h"
#include "QRVCommon/TouchScreen/FXUnits/FXControlUnitTable.h"
#include "QRVCommon/TouchScreen/FXUnits/GatedVerbControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/RVXAFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"
#include "QRVCommon/TouchScreen/FXUnits/SubHarmonicFXControlUnit.h"
#include "QtGUIComponents/Widgets/MeterWidget.h"
#include "tests/QRVCommon/TouchScreen/FXReverbPanels/FXReverbPanelFixture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using FXReverbPanelTableTest = FXReverbPanelTest;

struct sPanelRow
{
    eFXUnitType mType;
    eIFXDSPProgType mProgram;
    const char* mPicture;
    bool (*mIsPanel)(const cFXControlUnitBase*);
};

template <class tPanel>
bool Is(const cFXControlUnitBase* panel)
{
    return dynamic_cast<const tPanel*>(panel) != nullptr;
}

const sPanelRow kPanels[] = {
    {FX_UNIT_TYPE_RVX, IFX_PROG_HALL, "ReverbPanel", Is<cRVXAFXControlUnit>},
    {FX_UNIT_TYPE_SUB_HARMONIC_SYNTH, IFX_PROG_SUB_HARMONIC_SYNTH, "SubHarmonicPanel", Is<cSubHarmonicFXControlUnit>},
    {FX_UNIT_TYPE_GATED_VERB, IFX_PROG_GATED_VERB, "GatedReverbPanel", Is<cGatedVerbControlUnit>},
    {FX_UNIT_TYPE_SDRAM_TEST, IFX_PROG_SDRAM_TEST, "MemoryTestPanel", Is<cSDRAMTestFXControlUnit>},
    {FX_UNIT_TYPE_SDRAM_TEST_V2, IFX_PROG_SDRAM_TEST_V2, "MemoryTestV2Panel", Is<cSDRAMTestV2FXControlUnit>},
    {FX_UNIT_TYPE_SDRAM_TEST_V3, IFX_PROG_SDRAM_TEST_V3, "MemoryTestV3Panel", Is<cSDRAMTestV3FXControlUnit>},
    {FX_UNIT_TYPE_SDRAM_TEST_V4, IFX_PROG_SDRAM_TEST_V4, "MemoryTestV4Panel", Is<cSDRAMTestV4FXControlUnit>},
};

// The panel table makes each panel for its unit type, and each draws its artwork over the
// whole panel.
TEST_F(FXReverbPanelTableTest, TheTableMakesEachPanelForItsTypeAndEachDraws)
{
    for (const sPanelRow& row : kPanels) {
        const tFXControlUnitMaker maker = cFXControlUnitFactory::Table().Find(row.mType);
        ASSERT_NE(maker, nullptr) << row.mPicture;
        LoadProgram(row.mProgram);
        std::unique_ptr<cFXControlUnitBase> panel(maker("FXForm", mScreenForm.get(), &Unit()));
        panel->show();
        SettleAll();
        EXPECT_TRUE(row.mIsPanel(panel.get())) << row.mPicture;
        EXPECT_EQ(panel->GetFXUnitType(), row.mType);
        EXPECT_FALSE(panel->GetBackgroundPixmap().isNull()) << row.mPicture;
        // Light the memory tests' running and passed messages, so the picture shows them.
        const QList<cMeterWidget*> meters = panel->findChildren<cMeterWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (row.mType >= FX_UNIT_TYPE_SDRAM_TEST && row.mType <= FX_UNIT_TYPE_SDRAM_TEST_V4 && meters.size() == 3) {
            meters[0]->NewMeterValueLog(0, 0);
            meters[2]->NewMeterValueLog(0, 0);
            SettleAll();
        }
        if (auto* reverb = dynamic_cast<cRVXAFXControlUnit*>(panel.get())) {
            SavePicture(panel.get(), "ReverbPanelNormal");
            reverb->ExpertStateChanged(1);
            reverb->PagePressed();
            SettleAll();
        }
        const QImage picture = panel->grab().toImage();
        EXPECT_EQ(picture.size(), QSize(790, 272));
        SavePicture(panel.get(), row.mPicture);
    }
}

} // namespace
