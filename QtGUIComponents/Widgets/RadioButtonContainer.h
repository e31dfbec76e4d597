#pragma once

#include "QtGUIComponents/Widgets/SwitchControl.h"

#include <QList>

#include <mutex>

class QSignalMapper;
class cSwitchWidget;

// What may refuse a change of a radio group's selection (asked first, before every change).
class cRadioButtonChangeListener
{
public:
    virtual bool CanChangeRadioButton() = 0;

protected:
    ~cRadioButtonChangeListener() = default;
};

// Makes two-state switches one radio group: exactly one is on, a user's press moves the
// selection, and the group is one switch control whose state is the selected index, so a switch
// driver can bind it like any switch.
//
// Threads: a driver may select through SetState on its own thread; the button list is guarded
// by the group's mutex, and a button taken out of the group (or being deleted) is not touched by
// a selection step after that.
class cRadioButtonContainer : public cSwitchControlObject
{
    Q_OBJECT

public:
    explicit cRadioButtonContainer(QObject* parent = nullptr);
    ~cRadioButtonContainer() override;

    void SetState(UBYTE state) override;

    void AddButton(cSwitchWidget* button);
    void RemoveButton(cSwitchWidget* button);
    void SetSelectedButton(cSwitchWidget* button);
    cSwitchWidget* GetSelectedButton() const;
    int ButtonCount() const;
    void SetRadioButtonChangeListener(cRadioButtonChangeListener* listener) { mListener = listener; }
    void PerformBlockedButtonChange();

Q_SIGNALS:
    void SelectedButtonChanged(UBYTE Index);
    void SelectedButtonChanged(cSwitchWidget* Button);
    void UserButtonSelection(UBYTE Index);
    void UserButtonSelection(cSwitchWidget* Button);

public Q_SLOTS:
    bool SetSelectedButtonIndex(UBYTE Index);
    void RadioButtonInteraction(QWidget* Button);

private Q_SLOTS:
    void ButtonAboutToBeDeleted();

private:
    void Forget(cSwitchWidget* button);

    QList<cSwitchWidget*> mButtons;
    // Held while the list is read or changed, and through a selection step's button changes.
    mutable std::recursive_mutex mButtonsMutex;
    QSignalMapper* mSignalMapper;
    int mBlockedIndex = -1;
    cRadioButtonChangeListener* mListener = nullptr;
};
