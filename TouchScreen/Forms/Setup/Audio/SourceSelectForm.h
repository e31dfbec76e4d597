#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/Widgets/ListItems.h"

#include <QList>
#include <QPointer>

#include <memory>

class cBindingTable;
class cChannel;
class cDragAndDropFramework;
class cDragSource;
class cLabeledComponent;
class cListSelectionWidget;
class cSourceSelectDropWidget;
class cSourceSelectNameLevelPopup;
class cSourceSelectPopup;
class cSourceSelectStripDragSourcesFrame;
class cSourceSelectorClient;
class cSourceSelectorManager;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabLinkedSquishableWidget;
class cTabWidget;
class cValueWidget;

// One row of the selector list: the selector's number and the output it drives.
class cSourceSelectListWidgetPainter : public cAbstractListItem
{
    Q_OBJECT

public:
    explicit cSourceSelectListWidgetPainter(cSourceSelectorClient* client, QObject* parent = nullptr);

    QString GetDescription() override { return mText; }

public Q_SLOTS:
    void SetDescription();

private:
    QPointer<cSourceSelectorClient> mClient;
    QString mText;
};

// The "Source Selector" tab of the Korvo's audio set-up: for the selector chosen in its list,
// pages of strips to drag onto its 20 source slots, its output and its fade times. Every change
// goes to the source selector manager; what the form shows comes back from its signals.
class cSourceSelectForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kStripsPerPage = 32;
    static constexpr UWORD kFadeInParameter = 0x103E;
    static constexpr UWORD kFadeOutParameter = 0x103F;

    cSourceSelectForm(const cControlData& controlData, cFormBase* parent);
    ~cSourceSelectForm() override;

    void SetFormHolder(cFormHolder* holder) override;

    UBYTE GetCurrentSourceSelector() const { return mCurrentSelector; }
    cSourceSelectDropWidget* GetDropWidget() const { return mDropWidget; }
    cSourceSelectNameLevelPopup* GetNameLevelPopup() const { return mNameLevelPopup; }
    cSourceSelectPopup* GetOutputPopup() const { return mOutputPopup; }
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    cListSelectionWidget* GetSelectorList() const { return mSelectorList; }
    cSwitchWidget* GetOutputSwitch() const { return mOutputSwitch; }
    cTabWidget* GetInputTabs() const { return mInputTabs; }
    cTabWidget* GetMixTabs() const { return mMixTabs; }
    const QList<cSourceSelectStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cSourceSelectStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    // Groups, auxes and mains in the channel manager's order.
    static QList<cChannel*> GetMixOutputChannels();

public Q_SLOTS:
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void SourceSelectorChanged(int SourceSelector);
    void OutputChanged(UBYTE SourceSelectorNumber, sChannelStripKey OutputChannel);
    void DragSourceMouseReleased(cDragSource* DragSource);

private:
    void CreateUI();
    void CreateBindings();
    void CreatePopups();
    void CreateInputsFrames();
    void CreateMixFrames();
    cTabWidget* CreatePagedFrames(QWidget* contents, cTabWidget* old, const QList<cChannel*>& channels,
                                  const char* tabsName, const char* frameName, const char* tabName, bool channelNumbers,
                                  QList<cSourceSelectStripDragSourcesFrame*>& frames);
    void RePopulateFrameWithStrips(const QList<cChannel*>& channels, cSourceSelectStripDragSourcesFrame* frame);
    void UpdateFramesToSourceSelector();
    cValueWidget* MakeFadeControl(cLabeledComponent* holder, const QString& label);

    QPointer<cSourceSelectorManager> mManager;
    UBYTE mCurrentSelector = 0;
    cDragAndDropFramework* mFramework = nullptr;
    cTabWidget* mSourceTabs = nullptr;
    cTabGroup* mSourceGroup = nullptr;
    cStyledPanel* mSourcesPanel = nullptr;
    cStyledPanel* mOutputPanel = nullptr;
    cTabLinkedSquishableWidget* mInputsWidget = nullptr;
    cTabLinkedSquishableWidget* mMixesWidget = nullptr;
    cTabWidget* mInputTabs = nullptr;
    cTabWidget* mMixTabs = nullptr;
    QList<cSourceSelectStripDragSourcesFrame*> mInputFrames;
    QList<cSourceSelectStripDragSourcesFrame*> mMixFrames;
    cLabeledComponent* mSelectorHolder = nullptr;
    cListSelectionWidget* mSelectorList = nullptr;
    QList<cSourceSelectListWidgetPainter*> mSelectorItems;
    cLabeledComponent* mOutputHolder = nullptr;
    cSwitchWidget* mOutputSwitch = nullptr;
    cLabeledComponent* mFadeInHolder = nullptr;
    cLabeledComponent* mFadeOutHolder = nullptr;
    cValueWidget* mFadeIn = nullptr;
    cValueWidget* mFadeOut = nullptr;
    cSourceSelectDropWidget* mDropWidget = nullptr;
    cSourceSelectNameLevelPopup* mNameLevelPopup = nullptr;
    cSourceSelectPopup* mOutputPopup = nullptr;
    std::unique_ptr<cBindingTable> mBindings;
};
