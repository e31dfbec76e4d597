#pragma once

#include "QRVCommon/LCDBacklightColours.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class cChannel;
class cColouredWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cTextDisplay;

// The north-east corner's toolbar: the current mix channel ("Main" alone for the main mix, else
// its name and "type number") on a panel of its colour, framed in red while a DCA is spilled on
// the surface.
class cMixChannelIndicationToolbarWidget : public QWidget
{
    Q_OBJECT

public:
    // The surface's bank switcher parameter saying a spill is active.
    static constexpr unsigned short kSpillModeActive = 0x1018;

    explicit cMixChannelIndicationToolbarWidget(QWidget* parent);
    ~cMixChannelIndicationToolbarWidget() override;

    cChannel* GetChannel() const;
    bool IsSpillActive() const { return mSpillActive; }
    bool IsSpillDCA() const { return mSpillDCA; }
    cStyledPanel* GetPanel() const { return mPanel; }
    cColouredWidget* GetSpillFrame() const { return mSpillFrame; }
    cColouredWidget* GetSpillInner() const { return mSpillInner; }
    cTextDisplay* GetMainLabel() const { return mMainLabel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cColouredWidget* GetMainUnderlay() const { return mMainUnderlay; }
    cColouredWidget* GetNameUnderlay() const { return mNameUnderlay; }
    cColouredWidget* GetTypeUnderlay() const { return mTypeUnderlay; }
    cQtSignalSlotSwitchDriver* GetSpillDriver() const { return mSpillDriver.get(); }

public Q_SLOTS:
    void ChangeMixChannel(cChannel* Channel);
    void ChangeSpillChannel(cChannel* Channel);
    void SpillActiveChannged(bool Value);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void ChannelNumberStringChanged(QString NumberString);
    void ChannelNameChanged(QString ChannelName, cChannel* Channel);

private:
    void CreateUI();
    void ConnectSignalSlots();
    void SetUIFromChannel(cChannel* channel);
    void ConnectChannelSignalSlots();
    void DisconnectChannelSignalSlots();
    void UpdateSpillIndicatorVisibility();
    void SetTextUnderlayGeometry();
    void SetColour(QColor colour);

    QPointer<cChannel> mChannel;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mSpillDriver;
    cStyledPanel* mPanel = nullptr;
    cColouredWidget* mSpillFrame = nullptr;
    cColouredWidget* mSpillInner = nullptr;
    cColouredWidget* mMainUnderlay = nullptr;
    cColouredWidget* mNameUnderlay = nullptr;
    cColouredWidget* mTypeUnderlay = nullptr;
    cTextDisplay* mMainLabel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    bool mSpillActive = false;
    bool mSpillDCA = false;
};
