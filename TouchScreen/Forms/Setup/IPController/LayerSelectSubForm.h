#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QPointer>
#include <QWidget>

class cFormBase;
class cIPCtlrUIManager;
class cLabeledComponent;
class cListSelectionWidget;
class cListboxControlDriverWrapper;

// The frame of the IP controller key editor in which a "Layer Change" key is given the layer it
// switches its controller to: the layers "1" to "N" of the side's selected controller, N being
// the number of layers its UI manager holds, rebuilt whenever that number changes. GUI thread.
class cLayerSelectSubForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cLayerSelectSubForm(cFormBase* ownerForm, bool rackSide, QWidget* parent);
    ~cLayerSelectSubForm() override;

    // Reads the number of layers again and refills the list on its first entry.
    void Reset();
    // The 0-based layer of the selected entry ("1" is layer 0); 0 while the list is empty.
    UBYTE GetSelectedLayerIndex() const;
    // A layer the list does not offer is traced and leaves the selection as it is.
    void SetSelectedLayerIndex(UBYTE layerIndex);

    UBYTE GetLayerCount() const { return mLayerCount; }
    cListSelectionWidget* GetLayerList() const { return mLayerList; }

Q_SIGNALS:
    void FormControlsChanged();

public Q_SLOTS:
    void NumberOfLayersChanged(UBYTE NumberOfLayers);
    void LayerNumberSelectionChanged(int Index);

private:
    void CreateUI();
    void FillList();

    cFormBase* mOwnerForm;
    const bool mRackSide;
    // A show recall rebuilds the UI managers.
    QPointer<cIPCtlrUIManager> mUIManager;
    UBYTE mLayerCount = 0;
    cLabeledComponent* mLayerComponent = nullptr;
    cListSelectionWidget* mLayerList = nullptr;
    cListboxControlDriverWrapper* mLayerListDriver = nullptr;
};
