#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/UserPermissions.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class QGridLayout;
class cChannel;
class cChannelDelayWidget;
class cFlickableScrollArea;
class cFormBase;

// The delay panels of every channel of some strip types, in a grid that scrolls vertically: it
// follows the selected channel (scrolling to it and giving its value field the screen's rotary
// while the form shows and the user may change delays), applies one delay unit and temperature
// to every panel, and is rebuilt by ConfigurationChanged when the mixer or input configuration
// changes. GUI thread; the form is the Qt parent.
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

    // Every panel, in the channels' order.
    const QList<cChannelDelayWidget*>& GetDelayWidgets() const { return mDelayWidgets; }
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

private:
    // Null for a channel not in the grid.
    cChannelDelayWidget* WidgetOf(cChannel* channel) const;

    QPointer<cFormBase> mForm;
    QPointer<cFlickableScrollArea> mScrollArea;
    QList<cChannelDelayWidget*> mDelayWidgets;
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
