#pragma once

#include <QObject>
#include <QString>

#include <memory>

class cFormBase;
class cLabeledComponent;
class cListSelectionWidget;
class cQtSignalSlotListBoxDriver;

// The "BNC Wordclock Out" selector both sync forms show, with its driver on the rack's "Word Clock
// Out": a choice goes to the rack, and a rack value is shown without being sent back. The form
// connects the selector's and the driver's index changes to its two word clock slots, which call
// ListIndexChanged and RackValueChanged.
class cWordClockOutControl : public QObject
{
    Q_OBJECT

public:
    // Fills the form's labelled place; the form owns the control. The driver and the selector's
    // external control take their names after the form's screen prefix.
    cWordClockOutControl(cFormBase* form, cLabeledComponent* place, const char* driverName, const char* listboxName,
                         const QString& popupHelpTag);
    // Under the messages-poll lock: the driver goes with it.
    ~cWordClockOutControl() override;

    cListSelectionWidget* Selector() const { return mSelector; }
    cQtSignalSlotListBoxDriver* Driver() const { return mDriver.get(); }

    void Link();

    void ListIndexChanged();
    void RackValueChanged();

private:
    cListSelectionWidget* mSelector = nullptr;
    std::unique_ptr<cQtSignalSlotListBoxDriver> mDriver;
    // Set while a rack value is being shown, so that showing it sends nothing back.
    bool mShowingRackValue = false;
};
