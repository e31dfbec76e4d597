#pragma once

#include "QtGUIComponents/Widgets/Font.h"
#include "QtGUIComponents/Widgets/UserControl.h"

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>

#include <atomic>

#include <functional>

class QPropertyAnimation;
class QTimer;
class cAbstractListItem;
class cListboxWidget;

// The body of a list box, inset by a margin: paints the visible rows, their state backgrounds and
// the scroll bar. The list box hands it its paint events.
class cListboxBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cListboxBoxWidget(cListboxWidget* owner);

    static unsigned char GetScrollerWidth();
    static unsigned char GetScrollerHeight();
    QRect GetScrollerRect() const;
    // The width the rows are painted in.
    int RowWidth() const;
    virtual void CreatePixmaps();
    // The rows' pictures are taken again as the body next paints.
    virtual void ForgetPixmaps();
    // The background of a row, and whether it is drawn selected, touched or inactive.
    virtual const QPixmap& GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected,
                                            bool& touched, bool& inactive);
    void paintEvent(QPaintEvent* event) override;

    void SetScrollBarOn(bool on) { mScrollBarOn = on; }
    bool IsScrollBarOn() const { return mScrollBarOn; }
    QRect ScrollerGrooveRect() const { return mScrollerGrooveRect; }

public Q_SLOTS:
    void Update();

protected:
    QPixmap mScrollerPixmap;
    QPixmap mScrollerGroovePixmap;
    QRect mScrollerGrooveRect;
    bool mScrollBarOn = true;
    QColor mBackgroundColour;
    cListboxWidget* mListboxWidget;
    QPixmap mDefaultItemPixmap;
    QPixmap mConnectedItemPixmap;
    QPixmap mSelectedItemPixmap;
    QPixmap mTouchedItemPixmap;
    QPixmap mInactiveItemPixmap;
};

// The scrolling touch list: one row per item, a tap selects a row, a drag scrolls with a kinetic
// continuation, the scroller on the right edge and the wheel scroll too, and horizontal moves may
// be reported as swipes. Drivers read and set the selection as a position from 0 to 1.
class cListboxWidget : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)

public:
    // Milliseconds from a monotonic clock; tests replace it to sample finger speeds exactly.
    using tClock = std::function<qint64()>;

    cListboxWidget(QFlags<cControlData::ControlFlags> flags, QWidget* parent = nullptr);
    ~cListboxWidget() override;

    cListboxBoxWidget* GetListboxBoxWidget() const { return mListboxBoxWidget; }
    void SetListboxBoxWidget(cListboxBoxWidget* body);
    void setObjectName(const QString& name) override;
    void VisualUpdate() override;
    // Its pictures and its body's at its size now, or again as they next paint.
    void CreateBasePixmaps();
    void ForgetPixmaps();
    virtual void ListboxBoxPaintEvent(QPaintEvent* event);

    // Rows.
    void AddItemLater(cAbstractListItem* item);
    void AddItemLater(QString text);
    void AddItem(cAbstractListItem* item);
    void AddItem(QString text);
    void AddItems(QList<cAbstractListItem*> items);
    void AddAndAllocateItems(QList<QString> texts);
    void RemoveItem(QString text);
    cAbstractListItem* RemoveItem(cAbstractListItem* item);
    void RemoveItemLater(cAbstractListItem* item);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    bool ContainsItem(QString text) const;
    bool ContainsItem(cAbstractListItem* item) const;
    void ConnectAbstractListItem(cAbstractListItem* item);
    void DisconnectAbstractListItem(cAbstractListItem* item);
    void ListHasModified();
    void UpdateingListIsComplete();
    void SetMaxListHeight();
    void SetScrollerStep();
    void SetItemHeight();
    void ValidateOffset();
    int ValidateThisOffset(int offset) const;
    int Count() const { return mItemCount; }
    const QList<cAbstractListItem*>& Items() const { return mItems; }
    cAbstractListItem* ItemAt(int index) const { return IndexIsInBounds(index) ? mItems.at(index) : nullptr; }

    // Selection and position.
    int GetSelectedIndex() const { return mSelectedIndex; }
    int GetTouchedIndex() const { return mTouchedIndex; }
    cAbstractListItem* GetSelectedItem() const;
    bool IndexIsInBounds(int index) const { return index >= 0 && index < mItems.size(); }
    QString GetSelectedItemDescription() const;
    QString GetItemDescriptionAtIndex(int index) const;
    virtual void SetIndex(int index, bool jump);
    void SetNoSelectedItem();
    // A value from the network that no item stands for: nothing is selected and the description
    // reads "Unknown" until an item is; announced like a selection from the network.
    void ShowUnknownSelection();
    void RecalculateFloatValue();
    void SetCurrentPos(float position) override;
    void UpdateToPos(float position) override;
    virtual void EnsureIndexIsVisible(int index);
    void UpdateLocation();
    void ReleaseTouchedIndex();
    void PrivateItemClicked(int index);
    int GetIndexOfItemAtLoaction(int y, bool outsideGivesNone, bool belowGivesLast) const;

    // Appearance.
    void SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
                       const sFontStyle& inactive);
    const sFontStyle& SelectedFontStyle() const { return mSelectedFontStyle; }
    const sFontStyle& NormalFontStyle() const { return mNormalFontStyle; }
    const sFontStyle& TouchedFontStyle() const { return mTouchedFontStyle; }
    const sFontStyle& InactiveFontStyle() const { return mInactiveFontStyle; }
    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetNonSelectable(bool nonSelectable) { mNonSelectable = nonSelectable; }
    void SetDisableOverlay(bool disable) { mDisableOverlay = disable; }
    bool IsOverlayDisabled() const { return mDisableOverlay; }
    void SetDetectHorizontalSwipes(bool detect) { mDetectHorizontalSwipes = detect; }
    void SetScrollBarOff(bool off);
    void SetItemAppearsActive(int index, bool active);
    void SetItemIsActive(int index, bool active);
    bool IsItemInactive(int index) const;
    int GetListItemMargin() const;
    QRect GetListItemInnerRect() const;

    // Geometry and kinetic state.
    int GetPixelsOffset() const { return mPixelsOffset; }
    void SetPixelsOffset(int offset);
    int GetItemHeight() const { return mItemHeight; }
    int GetListHeight() const { return mListHeight; }
    // Each row as tall as it asks (cAbstractListItem::RowHeight), never less than the usual
    // height, instead of every row of the usual height: for rows whose text wraps to more lines
    // than a usual row holds. Off unless asked for, so other lists measure nothing.
    void SetRowsTakeTheirHeight(bool take);
    // A row of the usual height as the body paints it, at the list's top.
    QRect UsualRowRect() const;
    // Where a row starts in the list (the first at 0) and how far the next one starts below it.
    int RowTop(int index) const;
    int RowPitch(int index) const;
    // The row at a height in the list: below 0 above the first row, the row count past the last.
    int IndexAtListY(int y) const;
    int GetMaxPixelsOffset() const { return mMaxPixelsOffset; }
    float GetScrollerStep() const { return mScrollerStep; }
    double GetVelocity() const { return mVelocity; }
    bool IsDecelerating() const;
    QPropertyAnimation* ScrollAnimation() const { return mScrollAnimation; }
    double WeightedAverageMouseVelocity() const;
    void SetClock(tClock clock);

    // Gestures, in list box coordinates.
    void BeginGesture(QPoint position) override;
    void UpdateGesture(QPoint position) override;
    void EndGesture(QPoint position) override;

    bool eventFilter(QObject* watched, QEvent* event) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void SelectedItemChanged(bool IndexChanged);
    void NetworkItemChanged(bool IndexChanged);
    void ItemClicked();
    void ThisItemClicked(int Index);
    void ListModified();
    void SelectedItemDescriptionChanged(QString Description);
    void SwipeLeft();
    void SwipeRight();

public Q_SLOTS:
    void UpdateList();
    void DecelerationTimeout();
    void SetSelectedIndex(int Index);
    void SetSelectedItem(cAbstractListItem* Item);
    void ListItemDescriptionChanged();
    void FontSizeAdjusterChanged();

private Q_SLOTS:
    // A row deleted by its owner while listed leaves the list instead of dangling in it.
    void ListItemDestroyed(QObject* object);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    void AdjustVelocityCache(QPoint point);
    void RefreshGeometry();
    void RefreshHeight();
    void RepaintBody();
    QRect BodyRect() const;
    QRect ScrollerRectInListbox() const;
    void SetDragging(bool dragging);
    // The rows changed their order, none came or went.
    void RowsReordered();

    cListboxBoxWidget* mListboxBoxWidget;
    QList<cAbstractListItem*> mItems;
    QPixmap mBackgroundPixmap;
    QPixmap mConnectedBackgroundPixmap;
    int mListHeight = 0;
    int mMaxPixelsOffset = 0;
    float mScrollerStep = 0.0f;
    int mPixelsOffset = 0;
    float mScrollerDragRemainder = 0.0f;
    // The selection is set by a driver on the syscall thread as well as by touch: atomic, as the
    // GUI thread reads it to paint and describe the chosen item.
    std::atomic<bool> mJumpToSelection{false};
    std::atomic<bool> mLocationUpdatePending{false};
    QPropertyAnimation* mScrollAnimation;
    int mItemHeight = 0;
    std::atomic<int> mSelectedIndex{-1};
    std::atomic<bool> mUnknownShown{false};
    std::atomic<int> mTouchedIndex{-1};
    int mItemCount = 0;
    QList<int> mAppearsInactiveIndices;
    QList<int> mInactiveIndices;
    QPoint mLastPoint;
    bool mScrollerDragging = false;
    sFontStyle mSelectedFontStyle;
    sFontStyle mNormalFontStyle;
    sFontStyle mTouchedFontStyle;
    sFontStyle mInactiveFontStyle;
    bool mInverted = false;
    bool mNonSelectable = false;
    bool mDisableOverlay = false;
    QPoint mDragStartPoint;
    qint64 mDragStartTime = 0;
    QPoint mLastSamplePoint;
    qint64 mLastSampleTime = 0;
    QList<double> mVelocityCache;
    QTimer* mDecelerationTimer;
    double mVelocity = 0.0;
    bool mDetectHorizontalSwipes = false;
    bool mSwipeDetected = false;
    tClock mClock;

private:
    // The rows' tops and the end of the last, made again when rows, fonts or the width changed.
    void LayOutRows() const;

    bool mRowsTakeTheirHeight = false;
    mutable QVector<int> mRowTops;
    mutable bool mRowTopsDirty = true;
};
