#include "TouchScreen/Forms/Setup/Control/LayerWidget.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"
#include "QRVQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"
#include "QtGUIComponents/Widgets/DragAndDropFramework.h"

#include <QHBoxLayout>
#include <QMetaObject>
#include <QThread>

cLayerWidget::cLayerWidget(eBank bank, UBYTE layer, int stripWidth, cDragAndDropFramework* framework, QWidget* parent)
    : cLayerWidgetBase(parent)
    , mBank(bank)
    , mLayer(layer)
    , mBanks(cUIManagerHolder::Instance()->GetBankSwitcherManager())
    , mFramework(framework)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (mBanks.isNull()) {
        DebugErrTrace(TRACE_HERE, "No bank switcher client to show layer %d of bank %d from", int(layer), int(bank));
        return;
    }
    const QList<sChannelStripKey> keys = mBanks->GetAssignedChannelStripKeys(bank, layer);
    for (int strip = 0; strip < keys.size(); ++strip) {
        auto* place = new cChannelStripDropReceiver(bank, layer, UBYTE(strip), keys.at(strip), stripWidth, this);
        place->SetDynamicName(QStringLiteral("StripPlace"), UBYTE(strip + 1));
        row->addWidget(place);
        SetPlace(strip, place);
        if (framework != nullptr) {
            framework->RegisterSource(place);
            framework->RegisterReceiver(place);
        }
    }
    row->addStretch();
    mBanks->ListenToBankConfigurationChanges(this);
}

cLayerWidget::~cLayerWidget()
{
    if (!mBanks.isNull())
        mBanks->StopListeningToBankConfigurationChanges(this);
    // Places leave the framework before they go, so no drag or hover reaches them.
    if (!mFramework.isNull()) {
        for (int slot = 0; slot < GetPlaceCount(); ++slot) {
            if (cChannelStripDropReceiverBase* place = GetPlace(slot)) {
                mFramework->UnRegisterSource(place);
                mFramework->UnRegisterReceiver(place);
            }
        }
    }
}

cChannelStripDropReceiver* cLayerWidget::GetBankPlace(int strip) const
{
    return qobject_cast<cChannelStripDropReceiver*>(GetPlace(strip));
}

void cLayerWidget::BankConfigurationChanged(QList<cUIBankSwitcherManager::sUIStripAssignmentEvent> events)
{
    auto show = [this, events] {
        for (const cUIBankSwitcherManager::sUIStripAssignmentEvent& event : events) {
            if (event.mBank == mBank && event.mLayer == mLayer)
                BankConfigChanged(event);
        }
    };
    if (QThread::currentThread() == thread())
        show();
    else
        QMetaObject::invokeMethod(this, show, Qt::QueuedConnection);
}

void cLayerWidget::BankConfigChanged(const cUIBankSwitcherManager::sUIStripAssignmentEvent& event)
{
    cChannelStripDropReceiver* place = GetBankPlace(event.mStrip);
    // Already showing it: the place made this assignment itself.
    if (place != nullptr && place->GetStripKey() != event.mKey)
        place->BankConfigChanged(event);
}

#include "moc_LayerWidget.cpp"
