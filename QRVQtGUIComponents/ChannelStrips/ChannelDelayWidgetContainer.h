#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>
#include <QWidget>

class QGridLayout;
class cChannel;
class cChannelDelayWidget;
class cFlickableScrollArea;
class cFormBase;
class cPermissionBlockingWidget;

// The delay panels of every channel of some strip types, in a grid that scrolls vertically: it
// follows the selected channel (scrolling to it and giving its value field the screen's rotary
// while the form shows and the user may change delays), applies one delay unit and temperature
// to every panel, and is rebuilt by ConfigurationChanged when the mixer or input configuration
// changes. The rows its scroll area shows are made at once and the rest one row per pass of the
// event loop, so that a grid of a hundred panels opens in the time of the few it shows; a row
// scrolled to before its turn is made then. GUI thread; the form is the Qt parent.
class cChannelDelayWidgetContainer : public QWidget, public cControlData
{
    Q_OBJECT

public:
    // The container's permission for a list with no delay permission: no permission at all.
    static constexpr eUserPermissions kNoDelayPermission = eUserPermissions(50);

    cChannelDelayWidgetContainer(QRect geometry, QList<eChannelStripType> stripTypes, QSize widgetSize, UBYTE columns,
                                 const cControlData& controlData, cFormBase* form);

    void CreateUI();
    // The form calls it with true before showing and false before hiding.
    void CurrentlyShowing(bool showing);
    void DelayUnitsChanged(UBYTE units);
    void SetTemperature(float temperature);
    eUserPermissions GetUserPermission() const;
    bool SelectedChannelIsValid(cChannel* channel) const;
    void ScrollToChannel();
    void ConnectUnitField();

    static eUserPermissions PermissionFor(const QList<eChannelStripType>& stripTypes);

    // Every panel, in the channels' order: the rows not made yet are made first.
    const QList<cChannelDelayWidget*>& GetDelayWidgets();
    // The rows still to be made in the event loop's passes.
    int RowsToMake() const;
    const QList<cChannel*>& GetChannels() const { return mChannels; }
    cChannel* GetSelectedChannel() const { return mSelectedChannel; }
    cFlickableScrollArea* GetScrollArea() const;
    QGridLayout* GetGrid() const { return mGrid; }
    QWidget* GetContent() const { return mContent; }
    UBYTE GetDelayUnits() const { return mDelayUnits; }
    float GetTemperature() const { return mTemperature; }

public Q_SLOTS:
    void ConfigurationChanged();
    void ChangeChannel(cChannel* channel);
    void PermissionChanged();
    void PermissionBlocked();

private Q_SLOTS:
    void MakeNextRow();

private:
    // The channel's panel, its row made first if it was not; null for a channel not in the grid.
    cChannelDelayWidget* WidgetOf(cChannel* channel);
    void MakeRow(int row);
    void MakeRowsShown();
    void PlaceMadeRows();
    int RowCount() const;

    QPointer<cFormBase> mForm;
    QPointer<cFlickableScrollArea> mScrollArea;
    // One entry per channel, null until the channel's row is made.
    QList<cChannelDelayWidget*> mDelayWidgets;
    // Holds a row's height until its panels are made.
    QList<QWidget*> mRowPlaceholders;
    QPointer<cPermissionBlockingWidget> mBlocker;
    QTimer mRowTimer;
    QList<cChannel*> mChannels;
    UBYTE mColumns;
    QSize mWidgetSize;
    QList<eChannelStripType> mStripTypes;
    QPointer<QWidget> mContent;
    QGridLayout* mGrid = nullptr;
    // Kept across rebuilds as the pointer it is; only compared, never followed, until the next
    // selection finds it among the channels again.
    cChannel* mSelectedChannel = nullptr;
    bool mCurrentlyShowing = true;
    UBYTE mMinColumnSpacing;
    UBYTE mRowSpacing;
    UBYTE mDelayUnits = 0;
    float mTemperature = 0.0f;
};
