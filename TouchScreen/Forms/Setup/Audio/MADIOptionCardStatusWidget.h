#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QRVQtGUIComponents/TabLinkedObject.h"

#include <QList>
#include <QRect>

#include <memory>
#include <vector>

class cLEDWidget;
class cLEDWidgetDriver;
class cSwitchWidget;
class cSwitchWidgetDriver;
class cTextDisplay;
class cUserControlDriverWrapper;
class cValueWidget;

enum eMADILink : UBYTE {
    MADI_LINK_1 = 0,
    MADI_LINK_2 = 1,
};

// The receiver status page of one link of a MADI card: the channel count, eleven status LEDs
// and four Ignore switches, each linked on its own to the card's status net object of the form.
class cMADIOptionCardStatusWidget : public cTabLinkedSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr int kLabels = 12;
    static constexpr int kLEDs = 11;

    cMADIOptionCardStatusWidget(UBYTE portIndex, eMADILink link, const cControlData& controlData,
                                QWidget* parent);
    ~cMADIOptionCardStatusWidget() override;

    cSwitchWidget* IgnoreSymbolErrorSwitch() const { return mIgnoreSymbolError; }
    cSwitchWidget* IgnoreParitySwitch() const { return mIgnoreParity; }
    cSwitchWidget* IgnoreValidSwitch() const { return mIgnoreValid; }
    cSwitchWidget* IgnoreActiveSwitch() const { return mIgnoreActive; }
    // In display order: "MADI Signal" to "Active inverted".
    const QList<cLEDWidget*>& LEDs() const { return mLEDs; }
    cValueWidget* ChannelCount() const { return mChannelCount; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PackLabelsAndLEDs();
    void CreateUI();
    void CreateDrivers();
    void CreateAssignments();
    cSwitchWidget* MakeIgnoreSwitch(const char* objectName, int y);

    UBYTE mPortIndex;
    eMADILink mLink;
    std::vector<QRect> mLabelPlaces;
    std::vector<QRect> mLEDPlaces;
    QList<cTextDisplay*> mLabels;
    QList<cLEDWidget*> mLEDs;
    cValueWidget* mChannelCount = nullptr;
    cUserControlDriverWrapper* mChannelCountDriver = nullptr;
    cSwitchWidget* mIgnoreSymbolError = nullptr;
    cSwitchWidget* mIgnoreParity = nullptr;
    cSwitchWidget* mIgnoreValid = nullptr;
    cSwitchWidget* mIgnoreActive = nullptr;
    std::vector<std::unique_ptr<cSwitchWidgetDriver>> mSwitchDrivers;
    std::vector<std::unique_ptr<cLEDWidgetDriver>> mLEDDrivers;
};
