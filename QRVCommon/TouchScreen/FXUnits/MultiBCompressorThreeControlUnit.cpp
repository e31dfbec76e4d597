#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorThreeControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

namespace {

// The HF position is the program's band 3: its parameters sit where the program table and the
// rack put them (3, 7, 11, 15, 31 and 35), so the panel binds them there and not at 2, 6, 10 ...
const cMultiBCompressorControlUnitBase::sBandTable kThreeBands = {
    3,
    {0, 1, 3, 0},
    {177, 359, 542, 0},
    {139, 320, 501, 0},
    2,
    {267, 448, 0},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompMFAttackBox, &cFXImages::GetMultiBCompHFAttackBox,
     nullptr},
    cMultiBCompWidget::MBC_THREE_BANDS,
    "Link Control",
    "Rel Control",
    {"LF", "MF", "HF", nullptr},
};

QImage ThreeBandBackground()
{
    cFXImages* images = cFXPanelBuilding::Images();
    return images != nullptr ? images->GetMultiBCompThreeFXUnitBackground() : QImage();
}

} // namespace

cMultiBCompressorThreeControlUnit::cMultiBCompressorThreeControlUnit(const char* name, cFormBase* parentForm,
                                                                     cFXUnit* fxUnit)
    : cMultiBCompressorControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_MULTI_BAND_COMP_THREE,
                                       QStringLiteral("FXMBCThree"), ThreeBandBackground(), kThreeBands)
{
    BuildPanel();
}

#include "moc_MultiBCompressorThreeControlUnit.cpp"
