#include "TouchScreen/Forms/Processing/InsertsInPopup.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/ScreenScaling.h"
#include "TouchScreen/Core/Clients/ShellObjectPaths.h"
#include "TouchScreen/Forms/Processing/InsertsInForm.h"

#include <QEvent>
#include <QRect>

#include <string>

namespace {

constexpr const char* kInsertKey = "Control Surface Insert In Switch";

} // namespace

cInsertsInPopup::cInsertsInPopup(cFormBase* form)
    : cFormBase(form != nullptr ? static_cast<const cControlData&>(*form) : cControlData(), form)
    , mParentForm(form)
{
    setObjectName(QStringLiteral("cInsertsInPopup - %1 ").arg(form != nullptr ? form->objectName()
                                                                            : QStringLiteral("NULL")));
    mInsertKeyDriver = std::make_unique<cQtSignalSlotSwitchDriver>("Inserts In Switch", 50, true);
    connect(mInsertKeyDriver.get(), qOverload<bool>(&cQtSignalSlotSwitchDriver::ValueChanged), this,
            &cInsertsInPopup::InSwitchStateChanged);
    mInsertKeyDriver->Link(SurfaceObjectPath(kInsertKey).c_str(), 0x1000, 0, 1, true);
    mInsertsInForm = new cInsertsInForm(this);
    mInsertsInForm->move(0, 0);
    mInsertsInForm->Init();
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// Off the layer first, so the layer keeps no entry for a popup that is gone; the form is a child.
cInsertsInPopup::~cInsertsInPopup()
{
    RemoveFromLayer();
    mInsertKeyDriver.reset();
}

void cInsertsInPopup::InSwitchStateChanged(bool State)
{
    cUIManagerHolder* holder = cUIManagerHolder::Instance();
    cChannel* channel = holder != nullptr ? holder->GetCurrentlySelectedChannel() : nullptr;
    if (State && channel != nullptr && channel->HasInserts()) {
        AddToLayer();
        return;
    }
    Close();
}

void cInsertsInPopup::Open()
{
    AddToLayer();
}

void cInsertsInPopup::AddToLayer()
{
    // Once: a second add would leave the first blocking overlay behind, empty, over the screen.
    if (mParentForm.isNull() || mDisplaying)
        return;
    mParentForm->AddToGlobalLayer(this, geometry(), UI_LAYER_13, true);
    mDisplaying = true;
}

void cInsertsInPopup::Close()
{
    mInsertKeyDriver->setValue(false);
    RemoveFromLayer();
}

void cInsertsInPopup::ExternalCloseRequest(QPoint)
{
    Close();
}

void cInsertsInPopup::RemoveFromLayer()
{
    if (!mDisplaying)
        return;
    mDisplaying = false;
    if (!mParentForm.isNull())
        mParentForm->RemoveFromGlobalLayer(this);
}

void cInsertsInPopup::ResizeToChild()
{
    const double scale = cScreenScaling::GetScalingFactor();
    const QRect screen(QPoint(0, 0), QPoint(int(1024 * scale) - 1, int(768 * scale) - 1));
    QRect area(QPoint(0, 0), mInsertsInForm->size());
    area.moveCenter(screen.center());
    setGeometry(area);
}

bool cInsertsInPopup::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return true;
    default:
        return cFormBase::event(event);
    }
}

#include "moc_InsertsInPopup.cpp"
