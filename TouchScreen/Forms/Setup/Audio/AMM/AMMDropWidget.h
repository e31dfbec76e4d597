#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/ChannelStrips/LayerWidgetBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"

#include <QColor>
#include <QList>
#include <QPointer>

class cAMMChannelStripDropReceiver;
class cChannelStripDragSource;
class cDragAndDropFramework;
class cFormBase;
class cSwitchWidget;

// The drop area of one automatic mic mixer: its input slots in rows, "AMM n" and a Clear switch
// in a notch of a rounded frame in the mixer's colour. Every slot the mixer can ever own is made
// once; the number of mixers only shows, hides and moves them.
class cAMMDropWidget : public cLayerWidgetBase
{
    Q_OBJECT

public:
    cAMMDropWidget(cFormBase* form, cDragAndDropFramework* framework, cUIAutoMicMixerManager* manager,
                   cUIAutoMicMixerManager::eAMMNumber amm, QWidget* parent = nullptr);
    ~cAMMDropWidget() override;

    void NumberOfAMMsChanged(UBYTE number);
    // The slots this mixer can own at any number of mixers; none for a number beyond the four.
    int MaxInputs() const;
    int StripsPerRow() const;
    // The slots shown at the current number of mixers.
    int VisibleInputs() const;
    static QColor AMMColour(cUIAutoMicMixerManager::eAMMNumber amm);
    QColor GetAMMColour() const { return AMMColour(mAMM); }
    void UpdateLayout();

    // The mixer's own rules: its visible slots only, and no next area.
    eLayersHaveSpace DoLayersHaveSpace(int start, int count) const override;
    using cLayerWidgetBase::DoLayersHaveSpace;
    void AssignMultiple(int start, const QList<cChannelStripDragSource*>& sources) const override;
    using cLayerWidgetBase::AssignMultiple;

    cUIAutoMicMixerManager::eAMMNumber GetAMMNumber() const { return mAMM; }
    cAMMChannelStripDropReceiver* Slot(int index) const;
    cSwitchWidget* ClearSwitch() const { return mClearSwitch; }
    cPopupMessage* ClearPopup() const { return mClearPopup; }
    // "AMM n", drawn beside the Clear switch in a box of the switch's size.
    QString GetLabelText() const;
    // The project font table's label font at its own size, or the largest smaller size that lets
    // the label in its box.
    QFont GetLabelFont() const;

Q_SIGNALS:
    void UpdateKeysSignal();

public Q_SLOTS:
    void AMMInputsChanged();
    void UpdateKeysSlot();
    void ClearSwitchPressed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    QPointer<cFormBase> mForm;
    QPointer<cDragAndDropFramework> mFramework;
    QPointer<cUIAutoMicMixerManager> mManager;
    cUIAutoMicMixerManager::eAMMNumber mAMM;
    UBYTE mNumberOfAMMs = 1;
    QList<cAMMChannelStripDropReceiver*> mSlots;
    cSwitchWidget* mClearSwitch = nullptr;
    cPopupMessage* mClearPopup = nullptr;
    int mTimerId = -1;
    UBYTE mPendingRefreshes = 0;
};
