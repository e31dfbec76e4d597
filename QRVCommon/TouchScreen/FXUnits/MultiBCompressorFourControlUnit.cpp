#include "QRVCommon/TouchScreen/FXUnits/MultiBCompressorFourControlUnit.h"

#include "QRVCommon/TouchScreen/FXUnits/FXImages.h"
#include "QRVCommon/TouchScreen/FXUnits/FXPanelBuilding.h"

namespace {

const cMultiBCompressorControlUnitBase::sBandTable kFourBands = {
    4,
    {0, 1, 2, 3},
    {138, 285, 431, 578},
    {100, 247, 394, 541},
    3,
    {210, 357, 503},
    {&cFXImages::GetMultiBCompLFAttackBox, &cFXImages::GetMultiBCompLMAttackBox, &cFXImages::GetMultiBCompHMAttackBox,
     &cFXImages::GetMultiBCompHFAttackBox},
    cMultiBCompWidget::MBC_FOUR_BANDS,
    "Link TFT Control",
    "Rel TFT Control",
    {"LF", "LM", "HM", "HF"},
};

QImage FourBandBackground()
{
    cFXImages* images = cFXPanelBuilding::Images();
    return images != nullptr ? images->GetMultiBCompFourFXUnitBackground() : QImage();
}

} // namespace

cMultiBCompressorFourControlUnit::cMultiBCompressorFourControlUnit(const char* name, cFormBase* parentForm,
                                                                   cFXUnit* fxUnit)
    : cMultiBCompressorControlUnitBase(name, parentForm, fxUnit, FX_UNIT_TYPE_MULTI_BAND_COMP_FOUR,
                                       QStringLiteral("FXMBCFour"), FourBandBackground(), kFourBands)
{
    BuildPanel();
}

#include "moc_MultiBCompressorFourControlUnit.cpp"
