#include "QtGUIComponents/Widgets/RadioButtonContainer.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/SwitchWidget.h"

#include <QSignalMapper>

cRadioButtonContainer::cRadioButtonContainer(QObject* parent)
    : cSwitchControlObject(parent)
    , mSignalMapper(new QSignalMapper(this))
{
    // A driver's selection reaches GUI receivers queued.
    static const int indexType = qRegisterMetaType<UBYTE>("UBYTE");
    static const int buttonType = qRegisterMetaType<cSwitchWidget*>("cSwitchWidget*");
    Q_UNUSED(indexType);
    Q_UNUSED(buttonType);
    connect(mSignalMapper, SIGNAL(mappedWidget(QWidget*)), this, SLOT(RadioButtonInteraction(QWidget*)));
}

cRadioButtonContainer::~cRadioButtonContainer()
{
    SignalDeletion();
    std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
    for (cSwitchWidget* button : qAsConst(mButtons))
        disconnect(button, nullptr, this, nullptr);
    mButtons.clear();
}

void cRadioButtonContainer::SetState(UBYTE state)
{
    SetSelectedButtonIndex(state);
}

void cRadioButtonContainer::AddButton(cSwitchWidget* button)
{
    if (button == nullptr || button->GetNumberOfStates() != 2)
        return;
    std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
    if (mButtons.contains(button))
        return;
    button->SetRadioSwitch(true);
    button->SetMouseControlSuspended(true);
    mButtons.append(button);
    if (mButtons.size() - 1 == mCurrentState.load())
        button->SetState(1);
    if (button->IsPressActivated())
        connect(button, SIGNAL(Pressed()), mSignalMapper, SLOT(map()));
    else
        connect(button, SIGNAL(Released()), mSignalMapper, SLOT(map()));
    mSignalMapper->setMapping(button, button);
    // Direct: the switch is still whole, and a driver's selection step must let go of it first.
    connect(button, &cSwitchControlWidget::AboutToBeDeleted, this, &cRadioButtonContainer::ButtonAboutToBeDeleted,
            Qt::DirectConnection);
}

void cRadioButtonContainer::Forget(cSwitchWidget* button)
{
    std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
    if (!mButtons.contains(button))
        return;
    disconnect(button, SIGNAL(Pressed()), mSignalMapper, SLOT(map()));
    disconnect(button, SIGNAL(Released()), mSignalMapper, SLOT(map()));
    disconnect(button, &cSwitchControlWidget::AboutToBeDeleted, this, &cRadioButtonContainer::ButtonAboutToBeDeleted);
    mSignalMapper->removeMappings(button);
    mButtons.removeAll(button);
}

void cRadioButtonContainer::RemoveButton(cSwitchWidget* button)
{
    Forget(button);
}

void cRadioButtonContainer::ButtonAboutToBeDeleted()
{
    Forget(static_cast<cSwitchWidget*>(sender()));
}

int cRadioButtonContainer::ButtonCount() const
{
    std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
    return mButtons.size();
}

void cRadioButtonContainer::SetSelectedButton(cSwitchWidget* button)
{
    int index = -1;
    {
        std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
        index = mButtons.indexOf(button);
    }
    if (index < 0) {
        DebugErrTrace(TRACE_HERE, "Cannot set selected button to a button not in the radio container");
        return;
    }
    SetSelectedButtonIndex(static_cast<UBYTE>(index));
}

cSwitchWidget* cRadioButtonContainer::GetSelectedButton() const
{
    std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
    const int index = mCurrentState.load();
    return index < mButtons.size() ? mButtons.at(index) : nullptr;
}

bool cRadioButtonContainer::SetSelectedButtonIndex(UBYTE Index)
{
    cSwitchWidget* selected = nullptr;
    {
        std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
        if (Index >= mButtons.size()) {
            DebugErrTrace(TRACE_HERE, "Index %d out of range. Number of buttons is %d", Index, mButtons.size());
            return false;
        }
        if (Index == mCurrentState.load())
            return true;
        if (mListener != nullptr && !mListener->CanChangeRadioButton()) {
            mBlockedIndex = Index;
            return false;
        }
        for (cSwitchWidget* button : qAsConst(mButtons))
            button->SetState(0);
        selected = mButtons.at(Index);
        selected->SetState(1);
        mCurrentState = Index;
    }
    Q_EMIT SelectedButtonChanged(Index);
    Q_EMIT SelectedButtonChanged(selected);
    return true;
}

void cRadioButtonContainer::RadioButtonInteraction(QWidget* Button)
{
    cSwitchWidget* button = qobject_cast<cSwitchWidget*>(Button);
    int index = -1;
    {
        std::lock_guard<std::recursive_mutex> locker(mButtonsMutex);
        index = mButtons.indexOf(button);
        if (index < 0) {
            DebugErrTrace(TRACE_HERE, "Unknown button linked to radio button container");
            return;
        }
        if (index == mCurrentState.load())
            button->SetState(1);
    }
    if (SetSelectedButtonIndex(static_cast<UBYTE>(index))) {
        Q_EMIT UserButtonSelection(static_cast<UBYTE>(index));
        Q_EMIT UserButtonSelection(button);
    }
}

void cRadioButtonContainer::PerformBlockedButtonChange()
{
    if (mBlockedIndex < 0) {
        DebugErrTrace(TRACE_HERE, "PerformBlockedButtonChange when button change was not blocked");
        return;
    }
    const int index = mBlockedIndex;
    SetSelectedButtonIndex(static_cast<UBYTE>(index));
    mBlockedIndex = -1;
}

#include "moc_RadioButtonContainer.cpp"
