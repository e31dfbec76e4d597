#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class cChannel;
class cColouredWidget;
class cHighlightWidget;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;

// An on/off button for one channel as an assignment target: a frame in the channel's colour with
// its type and number, its name and a lamp. Its state lives in a hidden switch whose driver keeps
// it in step with the linked parameter; the look follows the switch. Switching a Main on can
// first ask the user (MainsChannelSelectedSignal, answered by MainsChannelSelectedConfirmSlot).
// GUI thread.
class cChannelStripAssignWidget : public QWidget, public cControlData
{
    Q_OBJECT

public:
    cChannelStripAssignWidget(QSize size, cChannel* channel, const cControlData& controlData,
                              Qt::Orientation orientation, QWidget* parent = nullptr);

    // Once: a second call is traced and changes nothing.
    void CreateSwitchDriver(const char* name);
    void SetWarningForMains(bool warning) { mWarningForMains = warning; }
    void UpdateChannelText();

    cChannel* GetChannel() const;
    cHighlightWidget* GetHighlight() const { return mHighlight; }
    cColouredWidget* GetLed() const { return mLed; }
    cTextDisplay* GetTypeLabel() const { return mTypeLabel; }
    cTextDisplay* GetNameLabel() const { return mNameLabel; }
    cSwitchWidget* GetSwitch() const { return mSwitch; }
    cSwitchControlDriverWrapper* GetSwitchDriver() const { return mSwitchDriver; }
    bool IsOn() const;

Q_SIGNALS:
    void StateChanged(UBYTE State);
    void MainsChannelSelectedSignal();

public Q_SLOTS:
    void Pressed();
    void SwitchStateChanged(UBYTE state);
    void MainsChannelSelectedConfirmSlot(UBYTE answer);
    void ChannelNameChanged(QString name, cChannel* channel);
    void ChannelColourChanged(eLCDBacklightColours lcdColour, QColor colour, cChannel* channel);

private:
    void CreateUI();
    bool IsMain() const;
    void ApplyColour(QColor colour);

    QPointer<cChannel> mChannel;
    cHighlightWidget* mHighlight = nullptr;
    cColouredWidget* mLed = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    Qt::Orientation mOrientation;
    cSwitchControlDriverWrapper* mSwitchDriver = nullptr;
    cSwitchWidget* mSwitch = nullptr;
    bool mWarningForMains = true;
    bool mMainsConfirmPending = false;
};
