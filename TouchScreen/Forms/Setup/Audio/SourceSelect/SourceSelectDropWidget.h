#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ChannelStrips/DragHoverIcon.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/KVNetDrivers/BindingTable.h"
#include "QtGUIComponents/Widgets/DragAndDropInterfaces.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class cBindingTable;
class cColouredWidget;
class cDragAndDropFramework;
class cSourceSelectDropWidget;
class cSourceSelectorManager;
class cStyledPanel;
class cTextDisplay;
class cValueWidget;

// A row linking a value widget to source 0's on level of the selector's object, the table's
// path (the parameter moves by one per source), in the gain scale from -20 dB to +10 dB.
sBindingRow SourceOnLevelRow(QObject* control, const char* controlName, const char* objectName);

// One source slot of a selector as a tile: the strip's type and number above, the source's name
// below on the source's colour and, on the slots grid, a bar at the foot showing the source's on
// level.
class cSourceChannelWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cSourceChannelWidget(UBYTE source, UBYTE selector, sChannelStripKey key, int width, int height, bool withLevelBar,
                         const cControlData& controlData, QWidget* parent = nullptr);
    ~cSourceChannelWidget() override;

    // A new selector or key; the texts are re-read only when what they show could have changed.
    void ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force);

    sChannelStripKey GetKey() const { return mKey; }
    sChannelStripKey GetDisplayedKey() const { return mDisplayedKey; }
    bool IsValid() const { return mValid; }
    QString GetUpperText() const;
    QString GetLowerText() const;
    // Null for a tile without one; shown while the slot holds a strip.
    cValueWidget* GetLevelBar() const { return mLevelBar; }

    QSize sizeHint() const override { return size(); }
    QSize minimumSizeHint() const override { return size(); }

public Q_SLOTS:
    void SourcesChannelNameChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);
    void SourcesChannelColourChanged(UBYTE SourceSelectorNumber, UBYTE SourceNumber);

protected:
    void changeEvent(QEvent* event) override;

private:
    void SetDisplayedKey();
    // The bar shows the level the selector's object holds for this source.
    void LinkLevelBar();

    const UBYTE mSource;
    UBYTE mSelector;
    sChannelStripKey mKey;
    sChannelStripKey mDisplayedKey;
    bool mValid = false;
    QPointer<cSourceSelectorManager> mManager;
    cStyledPanel* mOuterPanel = nullptr;
    cTextDisplay* mUpperText = nullptr;
    cStyledPanel* mLowerPanel = nullptr;
    cTextDisplay* mLowerText = nullptr;
    cColouredWidget* mDisabledOverlay = nullptr;
    cValueWidget* mLevelBar = nullptr;
    std::unique_ptr<cBindingTable> mLevelLink;
};

// The image that follows the finger while a slot is dragged.
class cSourceSelectDraggable : public cDraggableWidget, public cControlData
{
    Q_OBJECT

public:
    cSourceSelectDraggable(UBYTE source, UBYTE selector, sChannelStripKey key, int width, int height,
                           const cControlData& controlData, QWidget* parent = nullptr);

    void HoverEnter(cDropReceiver* receiver) override;
    void HoverLeave() override;
    QRect ActiveGeometry() override;

    // Dropped on no slot, the slot it came from is cleared.
    void SetTrashIfNoTarget(bool trash) { mTrashIfNoTarget = trash; }
    // Dropped on another slot, the two exchange their sources.
    void SetSwapping(bool swapping) { mSwapping = swapping; }
    void SetDragSource(cDropReceiver* source) { mDragSource = source; }
    // What the drop would do: swap with another slot, or clear when no slot is under it.
    bool IsOverOtherSlot() const { return mOverOtherSlot; }
    // The icon that says so, empty while none shows.
    QString GetShownIcon() const { return mIcon.GetShownIcon(); }

private:
    cSourceChannelWidget* mTile = nullptr;
    cDragHoverIcon mIcon;
    cDropReceiver* mDragSource = nullptr;
    bool mOverOtherSlot = false;
    bool mTrashIfNoTarget = false;
    bool mSwapping = false;
};

// One slot of the grid: takes strips and other slots, and is itself dragged when it holds one.
class cSourceSelectDropReceiver : public cDragSource, public cDropReceiver, public cControlData
{
    Q_OBJECT

public:
    cSourceSelectDropReceiver(cSourceSelectDropWidget* dropWidget, UBYTE source, UBYTE selector,
                              sChannelStripKey key, int width, int height, const cControlData& controlData,
                              QWidget* parent = nullptr);

    void ResetSourceChannel(UBYTE selector, sChannelStripKey key, bool force);

    cDraggableWidget* CreateDraggableWidget(QPoint screenPoint) const override;
    int DragThreshold() const override;
    QRect DraggableGeometry() const override;
    void DropEvent(cDropReceiver* target) override;
    bool IsDraggable() const override { return mKey.mChannelStripType != CST_NONE; }

    QWidget* ReceiverWidget() override { return this; }
    void DropAction(cDragSource* source) override;
    void HoverEnter(cDragSource* source) override;
    void HoverLeave() override;

    UBYTE GetSourceIndex() const { return mSource; }
    sChannelStripKey GetKey() const { return mKey; }
    cSourceChannelWidget* GetTile() const { return mTile; }
    bool IsHighlighted() const;

private:
    cSourceSelectDropWidget* const mDropWidget;
    const UBYTE mSource;
    UBYTE mSelector;
    sChannelStripKey mKey;
    cSourceChannelWidget* mTile = nullptr;
    cColouredWidget* mHighlight = nullptr;
};

// The 20 source slots of the current selector, in rows of five.
class cSourceSelectDropWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kSlots = 20;

    cSourceSelectDropWidget(cDragAndDropFramework* framework, cSourceSelectorManager* manager, UBYTE selector,
                            const cControlData& controlData, QWidget* parent = nullptr);

    void SetCurrentSourceSelector(UBYTE selector);
    void UpdateKeys(bool force);
    void ConfigChanged() { UpdateKeys(true); }
    void SetSourceChannel(UBYTE source, sChannelStripKey key, bool takeNameAndColour);
    void SwapSourceChannel(UBYTE first, UBYTE second);
    bool CanSetSourceChannel(sChannelStripKey key) const;

    UBYTE GetCurrentSourceSelector() const { return mSelector; }
    cSourceSelectDropReceiver* GetSlot(int index) const;

public Q_SLOTS:
    void SourcesChanged(UBYTE SourceSelectorNumber);

private:
    QPointer<cSourceSelectorManager> mManager;
    UBYTE mSelector;
    std::array<cSourceSelectDropReceiver*, kSlots> mSlots{};
};
