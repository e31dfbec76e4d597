#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/UserPermissions.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"
#include "TouchScreen/Core/ChannelToolbars/ToolbarLabels.h"

#include <QColor>
#include <QPointer>
#include <QString>

class cChannel;
class cColouredWidget;
class cFormBase;
class cNameAndColourPopup;
class cPermissionBlockingWidget;
class cStyledPanel;
class cTextDisplay;

// The north-west corner's toolbar: the selected channel's name and "type number" on a panel of
// its colour. Touching it opens the name and colour popup for that channel, unless the user lacks
// the permission that guards names and colours of the channel's type.
class cChannelIndicationToolbarWidget : public cSquishableWidget
{
    Q_OBJECT

public:
    static constexpr int kWidth = ChannelToolbarLabels::kToolbarWidth;
    static constexpr int kHeight = ChannelToolbarLabels::kToolbarHeight;

    explicit cChannelIndicationToolbarWidget(cFormBase* form);
    ~cChannelIndicationToolbarWidget() override;

    // The permission guarding names and colours of a strip type; false for a type nobody guards.
    static bool PermissionFor(eChannelStripType type, eUserPermissions* permission);

    cChannel* GetChannel() const;
    cNameAndColourPopup* GetNameAndColourPopup() const { return mNameAndColourPopup; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }

public Q_SLOTS:
    void ChangeChannel(cChannel* Channel);
    void ShowNameAndColourPopup();
    void ChannelNameChanged(QString NewName, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* channel);
    void ChangePermissionsBlockChannel(cChannel* channel);
    void ChangeNameAndColourPopupChannel(cChannel* channel);
    void ConnectChannelSignalSlots();
    void DisconnectChannelSignalSlots();
    void SetTextUnderlayGeometry();

    cFormBase* mOwningForm;
    // The channel model may be rebuilt under the toolbar.
    QPointer<cChannel> mChannel;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cNameAndColourPopup* mNameAndColourPopup = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mTypeUnderlay = nullptr;
};
