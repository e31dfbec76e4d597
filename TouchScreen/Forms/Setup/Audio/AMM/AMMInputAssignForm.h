#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/UIManagers/UIAutoMicMixerManager.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QRVQtGUIComponents/PopupMessage.h"
#include "QRVQtGUIComponents/TabWidget.h"

#include <QList>
#include <QPointer>
#include <QRect>

#include <array>

class cAMMDropWidget;
class cChannel;
class cColouredWidget;
class cDragAndDropFramework;
class cLayeredWidgetLayout;
class cAMMListSelectionWidget;
class cTextDisplay;
class cListboxControlDriverWrapper;
class cStripDragSourcesFrame;
class cStyledPanel;
class cSwitchWidget;


// The full-screen popup of the AMM screen where inputs are dragged onto the mixers' slots, 32
// input strips a tab above one drop area per mixer in use, with the number of mixers and the
// points the mixers meter and listen from. Everything goes to the mixers' manager; what shows
// follows its signals. Presses on the popup never reach the screen behind it. Its widgets are
// made the first time it shows: until then the accessors below give null.
class cAMMInputAssignForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kStripsPerFrame = 32;

    explicit cAMMInputAssignForm(cFormBase* parentForm);
    ~cAMMInputAssignForm() override;

    void Display();
    void Close();
    bool IsDisplayed() const { return mDisplayed; }

    void AboutToHideForm() override;
    void AboutToShowForm() override;
    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    int ListSelectionWidgetParentWidth() const override { return width(); }
    int ListSelectionWidgetParentHeight() const override { return height(); }

    // The meter point and PAFL point of each list entry, in list order.
    static eMeterType MeterPointOfIndex(int index);
    static UBYTE PAFLPointOfIndex(int index);

    cAMMDropWidget* DropWidget(int amm) const;
    cTabWidget* InputTabs() const { return mTabs; }
    const QList<cStripDragSourcesFrame*>& Frames() const { return mFrames; }
    QStringList TabLabels() const { return mTabLabels; }
    cAMMListSelectionWidget* NumberOfAMMsList() const { return mNumberList; }
    cAMMListSelectionWidget* MeterSourceList() const { return mMeterList; }
    cAMMListSelectionWidget* PAFLSourceList() const { return mPAFLList; }
    cPopupMessage* NumberOfAMMsPopup() const { return mNumberPopup; }
    cSwitchWidget* CloseSwitch() const { return mCloseSwitch; }
    cSwitchWidget* BlockSelectSwitch() const { return mBlockSelectSwitch; }
    cDragAndDropFramework* Framework() const { return mFramework; }

Q_SIGNALS:
    void AboutToClose();

public Q_SLOTS:
    void ExternalCloseRequest(QPoint Point);
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void InputConfigurationChanged();
    void NumberOfAMMsChanged(UBYTE NumberOfAMMs);
    void NumberOfAMMsListboxDisplayStateChanged(bool Visible);
    void NewNumberOfAMMsSelected();
    void CloseSwitchPressed();
    void NewAMMMeterSourceSelected();
    void AMMMeterSourceChanged(UBYTE AMMInputMeterPoint);
    void AMMMeterSourceListboxDisplayStateChanged(bool Visible);
    void NewAMMInputPAFLSourceSelected();
    void AMMInputPAFLSourceChanged(UBYTE AMMInputPAFLSourcePoint);
    void AMMInputPAFLSourceListboxDisplayStateChanged(bool Visible);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    struct sLocalLayerEntry
    {
        QWidget* mWidget;
        QRect mGeometry;
        eUILayer mLayer;
        bool mBlocking;
    };

    // The popup's widgets, made the first time it shows; once.
    void MakeContents();
    void CreateUI();
    void CreateInputsFrames();
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cStripDragSourcesFrame* frame);
    void CreateDropWidgets();
    void CreatePopups();
    cAMMListSelectionWidget* MakeList(QWidget* parent, QRect geometry, const QStringList& items, const char* driverName,
                                   cListboxControlDriverWrapper*& driver);
    void DisableScreenTransition(bool disable);
    void PushHelpTag();
    void PopHelpTag();

    QPointer<cFormBase> mParentForm;
    QPointer<cUIAutoMicMixerManager> mManager;
    bool mDisplayed = false;
    QRect mDisplayedRect;
    cLayeredWidgetLayout* mLayout = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cStyledPanel* mMainPanel = nullptr;
    cSwitchWidget* mBlockSelectSwitch = nullptr;
    cSwitchWidget* mCloseSwitch = nullptr;
    cColouredWidget* mCloseOverlay = nullptr;
    cTextDisplay* mNumberText = nullptr;
    cAMMListSelectionWidget* mNumberList = nullptr;
    cAMMListSelectionWidget* mMeterList = nullptr;
    cAMMListSelectionWidget* mPAFLList = nullptr;
    cListboxControlDriverWrapper* mNumberDriver = nullptr;
    cListboxControlDriverWrapper* mMeterDriver = nullptr;
    cListboxControlDriverWrapper* mPAFLDriver = nullptr;
    cStyledPanel* mDropPanel = nullptr;
    cPopupMessage* mNumberPopup = nullptr;
    QPointer<cTabWidget> mTabs;
    QList<cStripDragSourcesFrame*> mFrames;
    QStringList mTabLabels;
    std::array<cAMMDropWidget*, cUIAutoMicMixerManager::kMaximumAMMs> mDropWidgets{};
    QList<sLocalLayerEntry> mLocalLayer;
};
