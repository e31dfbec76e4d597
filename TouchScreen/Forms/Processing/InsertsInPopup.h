#pragma once

#include "QRVQtGUIComponents/FormBase.h"

#include <QPoint>
#include <QPointer>

#include <memory>

class cInsertsInForm;
class cQtSignalSlotSwitchDriver;
class QEvent;

// What the touch screen shows while the surface's insert key is on: a popup centred on the
// window's global layer with one summary per insert point of the selected channel. The key's
// driver is linked both ways, so every way out of the popup (but RemoveFromLayer) turns the key
// off again. The processing screen makes it once, hidden, and deletes it before itself.
class cInsertsInPopup : public cFormBase
{
    Q_OBJECT

public:
    explicit cInsertsInPopup(cFormBase* form);
    ~cInsertsInPopup() override;

    // Onto the parent form's global layer, without a check of the channel.
    void AddToLayer();
    // Off the layer, leaving the key as it is.
    void RemoveFromLayer();
    // The size of the content, centred on the screen.
    void ResizeToChild();

    bool IsDisplaying() const { return mDisplaying; }
    cInsertsInForm* GetInsertsInForm() const { return mInsertsInForm; }
    cQtSignalSlotSwitchDriver* GetInsertKeyDriver() const { return mInsertKeyDriver.get(); }

public Q_SLOTS:
    // A value of the surface's insert key: on opens the popup for a channel with inserts, and
    // anything else closes it.
    void InSwitchStateChanged(bool State);
    void Open();
    void Close();
    // A press outside the popup.
    void ExternalCloseRequest(QPoint p);

protected:
    // Presses and touches stop here, so nothing under the popup sees them.
    bool event(QEvent* event) override;

private:
    QPointer<cFormBase> mParentForm;
    cInsertsInForm* mInsertsInForm = nullptr;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mInsertKeyDriver;
    bool mDisplaying = false;
};
