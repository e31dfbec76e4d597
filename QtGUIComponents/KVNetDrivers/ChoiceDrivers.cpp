#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"

#include "KVNet/Core/Syscall.h"
#include "QtGUIComponents/KVNetDrivers/DeltaAcceleration.h"
#include "QtGUIComponents/KVNetDrivers/ExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/ComboBoxWidget.h"
#include "QtGUIComponents/Widgets/ListboxWidget.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kUnitsPerItem = 256;

enum class eRotaryRequest
{
    TOGGLE,
    CONNECT,
    DISCONNECT,
};

// Binds the widget to the screen's rotary, or releases it, unless it already is where asked.
void BindToRotary(cExternalControllerManagerBase* manager, QObject* widget, bool connected, eRotaryRequest request,
                  const cNetObject* object, UWORD parameter)
{
    const bool connect = request == eRotaryRequest::TOGGLE ? !connected : request == eRotaryRequest::CONNECT;
    if (manager == nullptr || widget == nullptr || object == nullptr || connect == connected)
        return;
    if (connect)
        manager->ConnectWidget(widget, object->GetName(), parameter, 0, cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
    else
        manager->DisconnectWidget(widget);
}

void BindListbox(cExternalControllerManagerBase* manager, cListboxWidget* listbox, eRotaryRequest request,
                 const cNetObject* object, UWORD parameter)
{
    BindToRotary(manager, listbox, listbox != nullptr && listbox->IsControlConnected(), request, object, parameter);
}

// Names the list box after the driver's object and lets it ask for the rotary.
template <typename tDriver>
void WireListbox(cListboxWidget* listbox, const char* name, tDriver* driver)
{
    if (name != nullptr)
        listbox->setObjectName(QString::fromLocal8Bit(name));
    QObject::connect(listbox, &cUserControl::ToggleConnection, driver, &tDriver::ToggleConnection);
    QObject::connect(listbox, &cUserControl::ConnectionRequested, driver, &tDriver::ConnectionRequested);
    QObject::connect(listbox, &cUserControl::DisconnectionRequested, driver, &tDriver::DisconnectionRequested);
}

} // namespace

bool cChoicePosition::SelectByUser(int index)
{
    if (mUnknown.load() && index == mShownForUnknown.load())
        return false;
    mUnknown.store(false);
    const UBYTE stored = UBYTE(index);
    if (stored == mIndex.load())
        return false;
    mIndex.store(stored);
    mPosition.store(UWORD(stored * kUnitsPerItem));
    return true;
}

bool cChoicePosition::SelectFromNetwork(UBYTE state, int count, bool showUnknown)
{
    const bool unknown = count > 0 && state >= count;
    const bool changed = state != mIndex.load() || unknown != mUnknown.load();
    mShownForUnknown.store(showUnknown ? -1 : count - 1);
    mIndex.store(state);
    mUnknown.store(unknown);
    // A rotary move from an unknown state starts at the last item.
    const int shown = unknown ? count - 1 : state;
    mPosition.store(UWORD(shown * kUnitsPerItem));
    return changed;
}

bool cChoicePosition::Move(SWORD delta, int count)
{
    if (count <= 0)
        return false;
    const int last = count - 1;
    const int k = last % 256;
    const int step = k == 0 ? 1 : std::min(3 * k, kUnitsPerItem);
    const int top = UWORD(last * kUnitsPerItem);
    const int moved = int(mPosition.load()) + SWORD(step * delta);
    const int position = std::clamp(moved, 0, top);
    mPosition.store(UWORD(position));
    const UBYTE index = UBYTE(std::min(position / kUnitsPerItem, last));
    if (index == mIndex.load() && !mUnknown.load())
        return false;
    mUnknown.store(false);
    mIndex.store(index);
    return true;
}

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget* comboBox, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(comboBox)
    , cSwitchBaseDriver(name)
    , mComboBox(comboBox)
    , mManager(manager)
{
    if (comboBox == nullptr)
        return;
    if (name != nullptr)
        comboBox->setObjectName(QString::fromLocal8Bit(name));
    connect(comboBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    if (manager != nullptr)
        connect(comboBox, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mComboBox);
    DestroyAudioObject();
}

void cComboBoxSwitchDriverQObject::WriteSwitch(UBYTE state)
{
    const int count = mComboBox != nullptr ? mComboBox->count() : 0;
    if (mChoice.SelectFromNetwork(state, count, mShowsUnknown) && count > 0)
        ShowIndex(mChoice.ShownIndex());
}

void cComboBoxSwitchDriverQObject::WriteSwitchDelta(SWORD delta)
{
    if (mComboBox != nullptr && mChoice.Move(delta, mComboBox->count())) {
        ShowIndex(mChoice.Index());
        NewStateToRead();
    }
}

void cComboBoxSwitchDriverQObject::ShowIndex(int index)
{
    if (QThread::currentThread() == mComboBox->thread())
        mComboBox->setCurrentIndex(index);
    else
        QMetaObject::invokeMethod(mComboBox, "setCurrentIndex", Qt::QueuedConnection, Q_ARG(int, index));
}

void cComboBoxSwitchDriverQObject::UserControl(bool Value)
{
    if (mComboBox != nullptr)
        BindToRotary(mManager, mComboBox, mComboBox->IsConnectedToExternalControl(),
                     Value ? eRotaryRequest::CONNECT : eRotaryRequest::DISCONNECT, GetAudioObject(),
                     cSwitchObject::kDeltaParameter);
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    if (mChoice.SelectByUser(index))
        NewStateToRead();
}

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget* listbox, const char* name,
                                                         cExternalControllerManagerBase* manager)
    : QObject(listbox)
    , cSwitchBaseDriver(name)
    , mListbox(listbox)
    , mManager(manager)
{
    if (listbox == nullptr)
        return;
    WireListbox(listbox, name, this);
    connect(listbox, &cListboxWidget::SelectedItemChanged, this, &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mListbox);
    DestroyAudioObject();
}

void cListboxSwitchDriverQObject::WriteSwitch(UBYTE state)
{
    const int count = mListbox != nullptr ? mListbox->Count() : 0;
    if (!mChoice.SelectFromNetwork(state, count, mShowsUnknown) || count == 0)
        return;
    if (mChoice.ShownIndex() < 0)
        mListbox->ShowUnknownSelection();
    else
        mListbox->SetSelectedIndex(mChoice.ShownIndex());
}

void cListboxSwitchDriverQObject::WriteSwitchDelta(SWORD delta)
{
    if (mListbox != nullptr && mChoice.Move(delta, mListbox->Count())) {
        mListbox->SetSelectedIndex(mChoice.Index());
        NewStateToRead();
    }
}

void cListboxSwitchDriverQObject::ToggleConnection()
{
    BindListbox(mManager, mListbox, eRotaryRequest::TOGGLE, GetAudioObject(), cSwitchObject::kDeltaParameter);
}

void cListboxSwitchDriverQObject::ConnectionRequested()
{
    BindListbox(mManager, mListbox, eRotaryRequest::CONNECT, GetAudioObject(), cSwitchObject::kDeltaParameter);
}

void cListboxSwitchDriverQObject::DisconnectionRequested()
{
    BindListbox(mManager, mListbox, eRotaryRequest::DISCONNECT, GetAudioObject(), cSwitchObject::kDeltaParameter);
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    if (mListbox != nullptr && mChoice.SelectByUser(mListbox->GetSelectedIndex()))
        NewStateToRead();
}

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxWidget* listbox, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(listbox)
    , cContinuousControllerWithDeltaDriver(name, 0, 0xFFFF, false, true)
    , mListbox(listbox)
    , mManager(manager)
{
    if (listbox == nullptr)
        return;
    WireListbox(listbox, name, this);
    listbox->mChangeListener.Take(this);
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    if (mListbox != nullptr)
        mListbox->mChangeListener.Release(this);
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mListbox);
    DestroyAudioObject();
}

bool cListboxCCDeltaDriverQObject::ReportsNewValues() const
{
    return mListbox == nullptr || mListbox->mChangeListener.IsHeldBy(this);
}

void cListboxCCDeltaDriverQObject::ControlChanged()
{
    NewValueToRead();
}

UBYTE cListboxCCDeltaDriverQObject::ReadControllerTouched()
{
    return mListbox != nullptr && mListbox->IsDragging() ? 1 : 0;
}

UWORD cListboxCCDeltaDriverQObject::ReadControllerValue()
{
    if (mListbox == nullptr)
        return 0;
    const double value = std::trunc(65535.0 * double(mListbox->CurrentPosition()) + 0.5);
    return UWORD(std::clamp(value, 0.0, 65535.0));
}

void cListboxCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    if (mListbox != nullptr)
        mListbox->UpdateToPos(float(value) / 65535.0f);
}

void cListboxCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    const int count = mListbox != nullptr ? mListbox->Count() : 0;
    if (count <= 0 || delta == 0)
        return;
    if (count < kSmallListThreshold) {
        const int perUnit = std::min(kSmallListThreshold / count, int(kMostDeltaUnitsPerItem));
        int accumulator = mAccumulator + delta;
        if (accumulator >= perUnit) {
            MoveByUnits(accumulator / perUnit, true);
            accumulator %= perUnit;
        } else if (accumulator <= -perUnit) {
            MoveByUnits(-accumulator / perUnit, false);
            accumulator = -(-accumulator % perUnit);
        }
        mAccumulator = SWORD(accumulator);
        return;
    }
    // The same share in both directions: a fast turn back goes as far as one forward.
    const int steps = std::abs(int(delta));
    int units = steps;
    if (steps >= 3) {
        const double share = std::max(double(steps) / count, MinimumShareOfRangeForDelta(steps));
        units = int(std::trunc(share * count + 0.5));
    }
    MoveByUnits(units, delta > 0);
}

void cListboxCCDeltaDriverQObject::MoveByUnits(int units, bool forward)
{
    const long unit = 65535 / mListbox->Count();
    const long current = ReadControllerValue();
    const long move = long(std::max(units, 1)) * unit;
    const long target = forward ? std::min(current + move, 65535L) : std::max(current - move, 0L);
    WriteControllerValue(UWORD(target));
    if (ReadControllerValue() != current)
        return;
    // Every accepted move changes the value by one at least.
    if (forward && current < 65535)
        WriteControllerValue(UWORD(current + 1));
    else if (!forward && current > 0)
        WriteControllerValue(UWORD(current - 1));
}

void cListboxCCDeltaDriverQObject::ToggleConnection()
{
    BindListbox(mManager, mListbox, eRotaryRequest::TOGGLE, GetAudioObject(),
                cContinuousControllerWithDelta::kDeltaParameter);
}

void cListboxCCDeltaDriverQObject::ConnectionRequested()
{
    BindListbox(mManager, mListbox, eRotaryRequest::CONNECT, GetAudioObject(),
                cContinuousControllerWithDelta::kDeltaParameter);
}

void cListboxCCDeltaDriverQObject::DisconnectionRequested()
{
    BindListbox(mManager, mListbox, eRotaryRequest::DISCONNECT, GetAudioObject(),
                cContinuousControllerWithDelta::kDeltaParameter);
}

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget* listbox, const char* name,
                                                           cExternalControllerManagerBase* manager, eListboxType type)
    : QObject(listbox)
{
    {
        cMessagesPollLocker lock;
        if (type == SWITCH_BACKED)
            mSwitchDriver = new cListboxSwitchDriverQObject(listbox, name, manager);
        else if (type == DELTA_BACKED)
            mDeltaDriver = new cListboxCCDeltaDriverQObject(listbox, name, manager);
        // Only the wrapper deletes its driver.
        if (mSwitchDriver != nullptr)
            mSwitchDriver->setParent(nullptr);
        if (mDeltaDriver != nullptr)
            mDeltaDriver->setParent(nullptr);
    }
    if (listbox != nullptr)
        connect(listbox, &cUserControl::AboutToBeDeleted, this,
                &cListboxControlDriverWrapper::UserControlAboutToBeDeleted, Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    UserControlAboutToBeDeleted();
}

void cListboxControlDriverWrapper::Link(const char* remotePath, UWORD remoteParameter, UBYTE remove)
{
    if (mSwitchDriver != nullptr)
        mSwitchDriver->Link(remotePath, remoteParameter, remove, 1, true);
    else if (mDeltaDriver != nullptr)
        mDeltaDriver->Link(remotePath, remoteParameter, remove, true);
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    cMessagesPollLocker lock;
    delete mSwitchDriver;
    mSwitchDriver = nullptr;
    delete mDeltaDriver;
    mDeltaDriver = nullptr;
}

#include "moc_ChoiceDrivers.cpp"
