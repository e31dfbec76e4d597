#pragma once

#include "KVNet/Core/ContinuousControllerWithDelta.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/SwitchObject.h"
#include "QtGUIComponents/Widgets/ControlChangeListener.h"

#include <QObject>

#include <atomic>

class cComboBoxWidget;
class cExternalControllerManagerBase;
class cListboxWidget;

// The selected item of a list as a switch state, with a finer position of 256 units per item so
// that rotary moves smaller than an item add up. Shared by the combo and the list-box drivers.
class cChoicePosition
{
public:
    UBYTE Index() const { return mIndex.load(); }
    UWORD Position() const { return mPosition.load(); }

    // A selection made on screen (-1, no selection, is kept as 255); true when the index changed.
    // While an unknown state is shown, the selection that shows it keeps it: only a person's pick
    // of another item replaces it.
    bool SelectByUser(int index);
    // A state from the network; true when the index changed and the widget must show it. A state
    // past the last of `count` items is kept as it came (IsUnknown), not clamped: the next tick
    // would send the clamped item back and rewrite the unit's setting with it (a GEQ type the list
    // does not know became Hybrid). ShownIndex is the item that shows it: the last one, as the
    // list clamps, or none (-1) when showUnknown.
    bool SelectFromNetwork(UBYTE state, int count, bool showUnknown = false);
    // A relative move in rotary steps; true when the index changed.
    bool Move(SWORD delta, int count);

    bool IsUnknown() const { return mUnknown.load(); }
    int ShownIndex() const { return mUnknown.load() ? mShownForUnknown.load() : int(mIndex.load()); }

private:
    std::atomic<UBYTE> mIndex{0};
    std::atomic<UWORD> mPosition{0};
    std::atomic<bool> mUnknown{false};
    std::atomic<int> mShownForUnknown{-1};
};

// A combo box whose selected index is a switch state.
class cComboBoxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    cComboBoxSwitchDriverQObject(cComboBoxWidget* comboBox, const char* name, cExternalControllerManagerBase* manager);
    ~cComboBoxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override { return mChoice.Index(); }
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD delta) override;
    // Every change of the index is a pick on screen or a rotary move, each of which says so.
    bool ReportsNewStates() const override { return true; }

    UWORD Position() const { return mChoice.Position(); }
    // Whether the state shown came from the network past the end of the list.
    bool IsUnknown() const { return mChoice.IsUnknown(); }
    // A state past the list shows no item instead of the last one.
    void SetShowsUnknownStates(bool shows) { mShowsUnknown = shows; }

public Q_SLOTS:
    void UserControl(bool Value);
    void ComboIndexChanged(int index);

private:
    // The combo box belongs to the GUI thread: a change from the network reaches it queued.
    void ShowIndex(int index);

    cComboBoxWidget* mComboBox;
    cExternalControllerManagerBase* mManager;
    cChoicePosition mChoice;
    std::atomic<bool> mShowsUnknown{false};
};

// A short list box whose selected index is a switch state.
class cListboxSwitchDriverQObject : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT

public:
    cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxSwitchDriverQObject() override;

    UBYTE ReadSwitch() override { return mChoice.Index(); }
    void WriteSwitch(UBYTE state) override;
    void WriteSwitchDelta(SWORD delta) override;
    // Every change of the index is a pick on screen or a rotary move, each of which says so.
    bool ReportsNewStates() const override { return true; }

    UWORD Position() const { return mChoice.Position(); }
    // A state past the list shows no item, its description "Unknown", instead of the last item.
    void SetShowsUnknownStates(bool shows) { mShowsUnknown = shows; }

public Q_SLOTS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void ListSelectionIndexChanged();

private:
    cListboxWidget* mListbox;
    cExternalControllerManagerBase* mManager;
    cChoicePosition mChoice;
    std::atomic<bool> mShowsUnknown{false};
};

// A long list box whose position is a 16-bit value across the whole list; the external rotary
// moves it by deltas, faster on long lists. The list box tells it of every move and touch, so its
// object rests between them (unless another driver listens to the same list box).
class cListboxCCDeltaDriverQObject : public QObject,
                                     public cContinuousControllerWithDeltaDriver,
                                     private cControlChangeListener
{
    Q_OBJECT

public:
    static constexpr UWORD kSmallListThreshold = 136;
    static constexpr UBYTE kMostDeltaUnitsPerItem = 10;

    cListboxCCDeltaDriverQObject(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager);
    ~cListboxCCDeltaDriverQObject() override;

    UBYTE ReadControllerTouched() override;
    UWORD ReadControllerValue() override;
    SWORD ReadControllerDelta() override { return 0; }
    void WriteControllerValue(UWORD value) override;
    void WriteControllerDelta(SWORD delta) override;
    bool ReportsNewValues() const override;

public Q_SLOTS:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();

private:
    void ControlChanged() override;
    void MoveByUnits(int units, bool forward);

    cListboxWidget* mListbox;
    cExternalControllerManagerBase* mManager;
    SWORD mAccumulator = 0;
};

// What a form makes for a list box: the driver of its kind, linked both ways to the parameter,
// and deleted with the widget.
class cListboxControlDriverWrapper : public QObject
{
    Q_OBJECT

public:
    enum eListboxType : int
    {
        SWITCH_BACKED = 0,
        DELTA_BACKED = 1,
    };

    cListboxControlDriverWrapper(cListboxWidget* listbox, const char* name, cExternalControllerManagerBase* manager,
                                 eListboxType type);
    ~cListboxControlDriverWrapper() override;

    void Link(const char* remotePath, UWORD remoteParameter, UBYTE remove);
    cSwitchBaseDriver* SwitchDriver() const { return mSwitchDriver; }
    cListboxCCDeltaDriverQObject* DeltaDriver() const { return mDeltaDriver; }

public Q_SLOTS:
    void UserControlAboutToBeDeleted();

private:
    cListboxSwitchDriverQObject* mSwitchDriver = nullptr;
    cListboxCCDeltaDriverQObject* mDeltaDriver = nullptr;
};
