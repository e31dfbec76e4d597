#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QMLItems/QQmlVariantListModel.h"

namespace {
// The switch object's relative moves, which the rotary drives.
constexpr UWORD kDeltaParameter = 0x1001;
} // namespace

cQMLListBoxBackend::cQMLListBoxBackend(const char* driverObjectName, const QStringList& itemTexts,
                                       const QList<UBYTE>& itemValues, const cControlData& controlData,
                                       QObject* parent)
    : cQMLUserControl(controlData, parent)
    , mDriver(std::make_unique<cQtSignalSlotListBoxDriver>(driverObjectName, itemValues, kReadSignalDivider))
    , mDescriptions(new QQmlVariantListModel(this))
{
    for (const QString& text : itemTexts)
        mDescriptions->append(text);
    connect(mDriver.get(), &cQtSignalSlotListBoxDriver::ValueChanged, this, &cQMLListBoxBackend::driverValueChanged);
    connect(mDriver.get(), &cQtSignalSlotListBoxDriver::CurrentIndexChanged, this,
            &cQMLListBoxBackend::driverValueChanged);
}

cQMLListBoxBackend::~cQMLListBoxBackend()
{
    mDriver.reset();
    delete mDescriptions;
}

int cQMLListBoxBackend::currentIndex() const
{
    return mDriver->GetCurrentIndex();
}

QString cQMLListBoxBackend::currentDescription() const
{
    const int index = mDriver->GetCurrentIndex();
    if (index < mDescriptions->count())
        return mDescriptions->get(index).toString();
    DebugErrTrace(TRACE_HERE, "List box index out of range");
    return QString();
}

int cQMLListBoxBackend::value() const
{
    return mDriver->GetIntValue();
}

void cQMLListBoxBackend::Link(const char* sourcePath, UWORD sourceParameter, UBYTE Remove, UBYTE Sync)
{
    mDriver->Link(sourcePath, sourceParameter, Remove, Sync, true);
}

void cQMLListBoxBackend::AddItem(UBYTE value, const QString& text)
{
    mDriver->AddValue(value);
    mDescriptions->append(text);
}

void cQMLListBoxBackend::Clear()
{
    mDriver->ClearValues();
    mDescriptions->clear();
}

void cQMLListBoxBackend::setCurrentIndex(int arg)
{
    mDriver->SetCurrentIndex(arg);
}

void cQMLListBoxBackend::setValue(UBYTE arg)
{
    mDriver->SetValue(arg);
}

void cQMLListBoxBackend::requestToggleExternalControl()
{
    RequestToggleExternalControl(mDriver->GetObjectName(), kDeltaParameter, 0,
                                 cExternalControllerManagerBase::CONTROL_TYPE_DELTA);
}

void cQMLListBoxBackend::requestDisconnectExternalControl()
{
    cExternalControllerManagerBase* manager = GetExternalControllerManager();
    if (manager != nullptr && IsConnected())
        manager->DisconnectThisWidget(this);
}

void cQMLListBoxBackend::driverValueChanged()
{
    Q_EMIT currentIndexChanged(mDriver->GetCurrentIndex());
    Q_EMIT currentDescriptionChanged(currentDescription());
    Q_EMIT valueChanged(UBYTE(mDriver->GetIntValue()));
}

#include "moc_QMLListBoxBackend.cpp"
