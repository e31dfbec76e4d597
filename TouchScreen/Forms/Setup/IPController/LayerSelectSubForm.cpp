#include "TouchScreen/Forms/Setup/IPController/LayerSelectSubForm.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUIManager.h"
#include "QRVCommon/TouchScreen/UIManagers/IPController/IPCtlrUISetup.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SubFormLists.h"

#include <QCoreApplication>

cLayerSelectSubForm::cLayerSelectSubForm(cFormBase* ownerForm, bool rackSide, QWidget* parent)
    : QWidget(parent)
    , cControlData(ownerForm != nullptr ? static_cast<const cControlData&>(*ownerForm) : cControlData())
    , mOwnerForm(ownerForm)
    , mRackSide(rackSide)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cLayerSelectSubForm"));
    setWindowTitle(QStringLiteral("Form"));
    resize(140, 120);

    if (const cIPCtlrUISetup* setup = cUIManagerHolder::Instance()->GetIPCtlrUISetup())
        mUIManager = &setup->GetUIManager(mRackSide);
    else
        DebugErrTrace(TRACE_HERE, "No IP controller UI manager for the layer select");
    if (mUIManager != nullptr)
        mLayerCount = mUIManager->GetNumberOfLayers();

    CreateUI();
    FillList();

    if (mUIManager != nullptr)
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cLayerSelectSubForm::NumberOfLayersChanged, Qt::AutoConnection);
    connect(mLayerList, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLayerSelectSubForm::LayerNumberSelectionChanged);
}

cLayerSelectSubForm::~cLayerSelectSubForm() = default;

void cLayerSelectSubForm::CreateUI()
{
    const cTouchScreenFontManager* fonts = cTouchScreenFontManager::Instance();
    mLayerComponent = new cLabeledComponent(this);
    mLayerComponent->setObjectName(QStringLiteral("mLayerComponent"));
    mLayerComponent->setGeometry(10, 20, 120, 60);
    mLayerList = new cListSelectionWidget(*this, mLayerComponent, true);
    mLayerList->setGeometry(0, 0, 120, 35);
    SoftkeySubForms::InitSelector(mLayerList, mOwnerForm);
    mLayerComponent->Init(QCoreApplication::translate("cLayerSelectSubForm", "Layer"), fonts->White10(), mLayerList,
                          2, LABEL_ABOVE);

    const char* name = mRackSide ? "IPCtlr StageBox UI Adv Form Layer Select" : "IPCtlr Surface UI Adv Form Layer Select";
    mLayerListDriver = new cListboxControlDriverWrapper(mLayerList->GetListbox(),
                                                        ApplyPrefix(GetTouchScreenType(), name).mName,
                                                        GetExternalControllerManager(),
                                                        cListboxControlDriverWrapper::SWITCH_BACKED);
}

void cLayerSelectSubForm::FillList()
{
    mLayerList->RemoveAllItems();
    for (int layer = 1; layer <= int(mLayerCount); ++layer)
        mLayerList->AddItem(QString::number(layer), true);
    mLayerList->UpdateList();
    if (mLayerCount > 0)
        mLayerList->SetCurrentIndex(0);
}

void cLayerSelectSubForm::Reset()
{
    if (mUIManager != nullptr)
        mLayerCount = mUIManager->GetNumberOfLayers();
    FillList();
}

UBYTE cLayerSelectSubForm::GetSelectedLayerIndex() const
{
    const int index = mLayerList->CurrentIndex();
    return index > 0 ? UBYTE(index) : UBYTE(0);
}

void cLayerSelectSubForm::SetSelectedLayerIndex(UBYTE layerIndex)
{
    if (layerIndex >= mLayerCount) {
        DebugErrTrace(TRACE_HERE, "Layer index %d out of range %d", int(layerIndex), int(mLayerCount));
        return;
    }
    mLayerList->SetCurrentIndex(layerIndex);
}

void cLayerSelectSubForm::NumberOfLayersChanged(UBYTE NumberOfLayers)
{
    mLayerCount = NumberOfLayers;
    FillList();
}

void cLayerSelectSubForm::LayerNumberSelectionChanged(int)
{
    Q_EMIT FormControlsChanged();
}

#include "moc_LayerSelectSubForm.cpp"
