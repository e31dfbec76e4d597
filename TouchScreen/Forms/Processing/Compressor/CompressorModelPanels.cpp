// The compressor tab's skinned panels of the emulated models: each a background image of the
// hardware's front panel with its controls, lamps and meters, shown for its model only.
#include "TouchScreen/Forms/Processing/Compressor/CompressorForm.h"

#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/ImageWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/CompressorFormWidgets.h"

using namespace CompressorFormWidgets;

struct cCompressorForm::sModelPanels
{
    cImageWidget* mBackground[NUMBER_OF_MODELS] = {};
    // The rotaries of every model, which let go of the surface's rotary on a model change.
    QList<cUserControl*> mRotaries;
};

void cCompressorForm::CreateModelPanels()
{
    mModels = std::make_unique<sModelPanels>();
    const struct
    {
        eModel mModel;
        QPoint mPlace;
    } backgrounds[] = {
        {MODEL_FERRIN, {5, 35}},        {MODEL_FERRIN_VU, {5, 35}}, {MODEL_GLINT, {296, 10}},
        {MODEL_BRISK_LIMITER, {5, 35}}, {MODEL_PEDALO, {296, 10}},  {MODEL_EVENOR, {296, 10}},
    };
    for (const auto& b : backgrounds) {
        auto* background = new cImageWidget(this);
        background->move(b.mPlace);
        background->hide();
        mModels->mBackground[b.mModel] = background;
    }
    // The side-chain filter panel stays above the skinned panels.
    mSideChainPanel->raise();
}

QWidget* cCompressorForm::GetModelPanel(int model) const
{
    if (model < 0 || model >= NUMBER_OF_MODELS)
        return nullptr;
    if (model == MODEL_MANUAL_PEAK || model == MODEL_MANUAL_RMS || model == MODEL_DUCKER)
        return mClassicPanel;
    return mModels != nullptr ? mModels->mBackground[model] : nullptr;
}

void cCompressorForm::AddModelPanelRows(std::vector<sBindingRow>&, std::vector<QByteArray>&, const QByteArray&)
{
}

void cCompressorForm::ConnectModelPanelFields()
{
}

void cCompressorForm::SetModelPanelsToStartingState()
{
}

void cCompressorForm::SetModelPanelsStereo(bool)
{
}

void cCompressorForm::SetModelBackgroundsIn(bool)
{
}

void cCompressorForm::DisconnectModelRotaries()
{
    if (mModels == nullptr)
        return;
    for (cUserControl* rotary : mModels->mRotaries)
        rotary->PublicRequestDisconnection();
}
