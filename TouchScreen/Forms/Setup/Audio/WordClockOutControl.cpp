#include "TouchScreen/Forms/Setup/Audio/WordClockOutControl.h"

#include "KVNet/Core/Syscall.h"
#include "QRVQtGUIComponents/FormBase.h"
#include "QtGUIComponents/KVNetDrivers/ChoiceDrivers.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/Widgets/LabeledComponent.h"
#include "QtGUIComponents/Widgets/ListSelectionWidget.h"
#include "TouchScreen/Core/Common/TouchScreenFontManager.h"
#include "TouchScreen/Forms/Setup/Audio/AudioSyncControls.h"

#include <QByteArray>
#include <QCoreApplication>

cWordClockOutControl::cWordClockOutControl(cFormBase* form, cLabeledComponent* place, const char* driverName,
                                           const char* listboxName, const QString& popupHelpTag)
    : QObject(nullptr)
{
    const eTouchScreenType screen = form->GetTouchScreenType();
    mSelector = AudioSync::MakeWordClockSelector(form, popupHelpTag);
    // The label belongs to the form that shows it, so its translation is looked up in that form's
    // context.
    const QString label =
        QCoreApplication::translate(form->metaObject()->className(), "BNC Wordclock Out\n(Korvo & Surface)");
    place->Init(label, cTouchScreenFontManager::Instance()->White10(), mSelector, 2, LABEL_ABOVE);
    new cListboxControlDriverWrapper(mSelector->GetListbox(), cFormBase::ApplyPrefix(screen, listboxName).mName,
                                     form->GetExternalControllerManager(),
                                     cListboxControlDriverWrapper::SWITCH_BACKED);
    mDriver = std::make_unique<cQtSignalSlotListBoxDriver>(cFormBase::ApplyPrefix(screen, driverName).mName,
                                                           QList<UBYTE>{0, 1, 2, 3}, 50);
}

cWordClockOutControl::~cWordClockOutControl()
{
    cMessagesPollLocker lock;
    mDriver.reset();
}

void cWordClockOutControl::Link()
{
    mDriver->Link(AudioSync::RackPath("Word Clock Out").constData(), AudioSync::kParameter, 0, 1, true);
}

void cWordClockOutControl::ListIndexChanged()
{
    if (mShowingRackValue)
        return;
    const int value = AudioSync::ValueOfListIndex(mSelector->CurrentIndex());
    if (value >= 0)
        mDriver->SetValue(UBYTE(value));
}

void cWordClockOutControl::RackValueChanged()
{
    const int index = AudioSync::ListIndexOfValue(mDriver->GetCurrentIndex());
    if (index < 0)
        return;
    mShowingRackValue = true;
    mSelector->SetCurrentIndex(index);
    mShowingRackValue = false;
}

#include "moc_WordClockOutControl.cpp"
