#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "TouchScreen/Core/Common/FormContextMenu.h"

#include <QList>
#include <QPointer>

class cChannel;
class cDragAndDropFramework;
class cDragSource;
class cLabeledComponent;
class cLayeredWidgetLayout;
class cMeterStripDropReceiver;
class cStripDragSourcesFrame;
class cStripLayoutWidget;
class cStyledPanel;
class cSwitchWidget;
class cTabGroup;
class cTabLinkedWidget;
class cTabWidget;

// The editor of one custom meter layout, in its page's setup menu: a palette of inputs, FX sends
// and returns, mixes, monitors and a gap over the two rows of the layout. Strips are dragged or
// tapped into the rows; Apply sends the layout to the surface through the custom metering client,
// Discard puts the stored layout back, and closing with unsaved changes asks first. The rows keep
// the user's layout until the surface reports a layout back. The palettes are made when the
// editor is first shown, before it is drawn, and kept from then on: each user page of the Meters
// screen has an editor, most never opened, and their strips were a large part of a long
// session's memory. GUI thread.
class cCustomMeteringEditMenu : public cFormBase, public cFormContextMenuCloseInterface
{
    Q_OBJECT

public:
    static constexpr int kStripsPerPage = 32;
    static constexpr int kPaletteColumns = 16;

    cCustomMeteringEditMenu(UBYTE index, const cControlData& controlData, QWidget* parent = nullptr);
    ~cCustomMeteringEditMenu() override;

    void AddToLocalLayer(QWidget* widget, QRect geometry, eUILayer layer, bool blocking) override;
    void RemoveFromLocalLayer(QWidget* widget) override;
    bool CheckClose() override;
    // True while the rows show the stored layout.
    bool TabCanClose() override;

    UBYTE GetIndex() const { return mIndex; }
    cStripLayoutWidget* GetRows() const { return mRows; }
    cDragAndDropFramework* GetFramework() const { return mFramework; }
    cSwitchWidget* GetApplyButton() const { return mApplyButton; }
    cSwitchWidget* GetResetButton() const { return mResetButton; }
    cSwitchWidget* GetAddRowButton() const { return mAddRowButton; }
    cSwitchWidget* GetRemoveRowButton() const { return mRemoveRowButton; }
    cSwitchWidget* GetCloseButton() const { return mCloseButton; }
    cLabeledComponent* GetDragHereNotice() const { return mDragHere; }
    cPopupMessage* GetUnsavedChangesPopup() const { return mUnsavedChanges; }
    cTabWidget* GetSourceTabs() const { return mSourceTabs; }
    cTabWidget* GetInputTabs() const { return mInputTabs; }
    cTabWidget* GetMixTabs() const { return mMixTabs; }
    // Whether the palettes are made: from the editor's first showing on.
    bool HasPalettes() const { return mPalettesMade; }
    // Empty, or null, until the palettes are made.
    const QList<cStripDragSourcesFrame*>& GetInputFrames() const { return mInputFrames; }
    const QList<cStripDragSourcesFrame*>& GetMixFrames() const { return mMixFrames; }
    cStripDragSourcesFrame* GetFXFrame() const { return mFXFrame; }
    cStripDragSourcesFrame* GetMonitorFrame() const { return mMonitorFrame; }
    cStripDragSourcesFrame* GetGapFrame() const { return mGapFrame; }

Q_SIGNALS:
    void RequestSaveChanges(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void RequestClose();

public Q_SLOTS:
    void HasBeenClosed();
    void PopupResult(cPopupMessage* Source, eMessageResult Result);
    void CustomMeteringChanged(QList<QList<sChannelStripKey>> Strips, UBYTE CustomViewIndex);
    void ValidateState();
    void MixerConfigurationChanged();
    void InputConfigurationChanged();
    void Apply();
    void Reset();
    void Close();
    void SourceStripPressed(cDragSource* DragSource);
    void SourceStripReleased(cDragSource* DragSource);
    void SourceStripDragging(cDragSource* DragSource);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct sLayerRecord
    {
        QPointer<QWidget> mWidget;
        QRect mGeometry;
        eUILayer mLayer;
        bool mBlocking;
    };

    void BuildWidgets();
    void MakePalettes();
    cTabLinkedWidget* MakeSourcePage(const char* name);
    void PopulateFrame(const QList<cChannel*>& channels, int columns, cStripDragSourcesFrame* frame);
    // A tab widget of 32-strip pages on the page, each a frame of the channels.
    cTabWidget* CreatePagedFrames(cTabLinkedWidget* page, cTabWidget* old, const QList<cChannel*>& channels,
                                  const char* frameName, const char* objectName, bool byChannelNumber,
                                  QList<cStripDragSourcesFrame*>& frames);
    void CreateInputFrames();
    void CreateFxFrame();
    void UpdateFxFrame();
    void CreateMixFrames();
    void CreateMonitorFrame();
    QList<QList<sChannelStripKey>> StoredLayout() const;
    void LoadStoredLayout();
    void ShowUnsavedChanges();
    // Only palette strips are appended by a tap; the rows' own strips are dragged.
    bool IsPaletteStrip(cDragSource* source) const;

    UBYTE mIndex;
    bool mClosing = false;
    bool mPalettesMade = false;
    QWidget* mBasePanel = nullptr;
    cLayeredWidgetLayout* mLayered = nullptr;
    cDragAndDropFramework* mFramework = nullptr;
    cSwitchWidget* mCloseButton = nullptr;
    cSwitchWidget* mApplyButton = nullptr;
    cSwitchWidget* mResetButton = nullptr;
    cSwitchWidget* mAddRowButton = nullptr;
    cSwitchWidget* mRemoveRowButton = nullptr;
    cTabWidget* mSourceTabs = nullptr;
    cTabGroup* mSourceGroup = nullptr;
    cStyledPanel* mExtrasPanel = nullptr;
    cStripDragSourcesFrame* mGapFrame = nullptr;
    cStyledPanel* mDestinationPanel = nullptr;
    cStripLayoutWidget* mRows = nullptr;
    cLabeledComponent* mDragHere = nullptr;
    cPopupMessage* mUnsavedChanges = nullptr;
    cTabLinkedWidget* mInputPage = nullptr;
    cTabLinkedWidget* mFXPage = nullptr;
    cTabLinkedWidget* mMixPage = nullptr;
    cTabLinkedWidget* mMonitorPage = nullptr;
    cTabWidget* mInputTabs = nullptr;
    cTabWidget* mMixTabs = nullptr;
    QList<cTabGroup*> mPagedGroups;
    QList<cStripDragSourcesFrame*> mInputFrames;
    QList<cStripDragSourcesFrame*> mMixFrames;
    cStripDragSourcesFrame* mFXFrame = nullptr;
    cStripDragSourcesFrame* mMonitorFrame = nullptr;
    // The place a pressed palette strip is appended to when released without a drag.
    QPointer<cMeterStripDropReceiver> mTapTarget;
    QList<sLayerRecord> mLayerRecords;
};
