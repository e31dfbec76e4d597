#include "TouchScreen/Forms/South/SouthConfigBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"
#include "TouchScreen/Forms/South/SouthMeterConfig.h"

namespace {

// The record of the view type read at the position; a record with the type's defaults, traced,
// when the view's bytes do not lie in the message, so a configuration never goes without one.
cSouthConfigDataBase* ReadRecord(const cKVNetMessage& message, UWORD& position,
                                 cSouthConfigDataBase::eSouthViewType viewType)
{
    cSouthConfigDataBase* record = cSouthConfigDataBase::FactoryCreateConfigData(message, position, viewType);
    if (record != nullptr)
        return record;
    DebugErrTrace(TRACE_HERE, "South view %d read with its defaults", int(viewType));
    return cSouthConfigDataBase::FactoryCreateConfigData(viewType);
}

} // namespace

cSouthConfigBase::cSouthConfigBase(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent)
    : QObject(parent)
    , cControlData(controlData)
    , mConfig(record)
{
}

cSouthConfigBase::~cSouthConfigBase() = default;

cSouthConfigBase* cSouthConfigBase::GetBaseConfigFromMessage(const cKVNetMessage& message, UWORD& position,
                                                             const cControlData& controlData, QObject* parent)
{
    if (!message.IsInPayload(position, 1)) {
        DebugErrTrace(TRACE_HERE, "No south view at %d of a message of %d bytes", int(position),
                      int(message.GetLength()));
        return nullptr;
    }
    const UBYTE viewType = message.GetDataBufferUBYTE(position);
    ++position;
    if (viewType > cSouthConfigDataBase::SOUTH_VIEW_METERS) {
        DebugErrTrace(TRACE_HERE, "Unhandled south view type");
        return nullptr;
    }
    // A view cut short by the end of the message is not made up from defaults here: the list
    // read so far stands and reading stops.
    cSouthConfigDataBase* record = cSouthConfigDataBase::FactoryCreateConfigData(message, position, viewType);
    if (record == nullptr)
        return nullptr;
    return CloneConfig(record, controlData, parent);
}

cSouthConfigBase* cSouthConfigBase::CloneConfig(cSouthConfigDataBase* record, const cControlData& controlData,
                                                QObject* parent)
{
    if (record == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled south view type");
        return nullptr;
    }
    switch (record->GetViewType()) {
    case cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS: return new cSeparateGraphsConfig(record, controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH: return new cUnifiedGraphsConfig(record, controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY: return new cValuesOnlyConfig(record, controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_METERS: return new cSouthMeterConfig(record, controlData, parent);
    }
    DebugErrTrace(TRACE_HERE, "Unhandled south view type");
    delete record;
    return nullptr;
}

cSouthConfigBase* cSouthConfigBase::CreateConfig(int viewType, const cControlData& controlData, QObject* parent)
{
    switch (viewType) {
    case cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS: return new cSeparateGraphsConfig(controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH: return new cUnifiedGraphsConfig(controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY: return new cValuesOnlyConfig(controlData, parent);
    case cSouthConfigDataBase::SOUTH_VIEW_METERS: return new cSouthMeterConfig(controlData, parent);
    default: return nullptr;
    }
}

void cSouthConfigBase::ConfigChangedSlot()
{
    mDirty = true;
    Q_EMIT ConfigChanged(true);
}

void cSouthConfigBase::SetDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    Q_EMIT ConfigChanged(dirty);
}

void cSouthConfigBase::DestroyedSlot()
{
    DebugErrTrace(TRACE_HERE, "cSouthConfigBase destroyed");
}

bool cGraphsConfigFlag::IsSet() const
{
    return mRecord != nullptr && mRecord->mShowValuesOnChannelSelect;
}

bool cGraphsConfigFlag::Set(bool show)
{
    if (mRecord == nullptr || mRecord->mShowValuesOnChannelSelect == show)
        return false;
    mRecord->mShowValuesOnChannelSelect = show;
    return true;
}

cSeparateGraphsConfig::cSeparateGraphsConfig(const cControlData& controlData, QObject* parent)
    : cSeparateGraphsConfig(new cSeparateGraphsConfigData(), controlData, parent)
{
}

cSeparateGraphsConfig::cSeparateGraphsConfig(const cKVNetMessage& message, UWORD& position,
                                             const cControlData& controlData, QObject* parent)
    : cSeparateGraphsConfig(ReadRecord(message, position, cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS),
                            controlData, parent)
{
}

cSeparateGraphsConfig::cSeparateGraphsConfig(cSouthConfigDataBase* record, const cControlData& controlData,
                                             QObject* parent)
    : cSouthConfigBase(record, controlData, parent)
    , mSeparateGraphsConfig(record->GetViewType() == cSouthConfigDataBase::SOUTH_VIEW_SEPARATE_GRAPHS
                                ? static_cast<cSeparateGraphsConfigData*>(record)
                                : nullptr)
    , mFlag(mSeparateGraphsConfig)
{
    Init();
}

void cSeparateGraphsConfig::Init()
{
    if (mSeparateGraphsConfig == nullptr)
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
    connect(this, &cSeparateGraphsConfig::ShowValuesOnChannelSelectChanged, this,
            &cSouthConfigBase::ConfigChangedSlot);
}

void cSeparateGraphsConfig::setShowValuesOnChannelSelect(bool show)
{
    if (mFlag.Set(show))
        Q_EMIT ShowValuesOnChannelSelectChanged(show);
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(const cControlData& controlData, QObject* parent)
    : cUnifiedGraphsConfig(new cUnifiedGraphsConfigData(), controlData, parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(const cKVNetMessage& message, UWORD& position,
                                           const cControlData& controlData, QObject* parent)
    : cUnifiedGraphsConfig(ReadRecord(message, position, cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH),
                           controlData, parent)
{
}

cUnifiedGraphsConfig::cUnifiedGraphsConfig(cSouthConfigDataBase* record, const cControlData& controlData,
                                           QObject* parent)
    : cSouthConfigBase(record, controlData, parent)
    , mUnifiedGraphsConfig(record->GetViewType() == cSouthConfigDataBase::SOUTH_VIEW_UNIFIED_GRAPH
                               ? static_cast<cUnifiedGraphsConfigData*>(record)
                               : nullptr)
    , mFlag(mUnifiedGraphsConfig)
{
    Init();
}

void cUnifiedGraphsConfig::Init()
{
    if (mUnifiedGraphsConfig == nullptr)
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
    connect(this, &cUnifiedGraphsConfig::ShowValuesOnChannelSelectChanged, this,
            &cSouthConfigBase::ConfigChangedSlot);
}

void cUnifiedGraphsConfig::setShowValuesOnChannelSelect(bool show)
{
    if (mFlag.Set(show))
        Q_EMIT ShowValuesOnChannelSelectChanged(show);
}

cValuesOnlyConfig::cValuesOnlyConfig(const cControlData& controlData, QObject* parent)
    : cValuesOnlyConfig(new cValuesOnlyConfigData(), controlData, parent)
{
}

cValuesOnlyConfig::cValuesOnlyConfig(const cKVNetMessage& message, UWORD& position, const cControlData& controlData,
                                     QObject* parent)
    : cValuesOnlyConfig(ReadRecord(message, position, cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY), controlData,
                        parent)
{
}

cValuesOnlyConfig::cValuesOnlyConfig(cSouthConfigDataBase* record, const cControlData& controlData, QObject* parent)
    : cSouthConfigBase(record, controlData, parent)
{
    if (record->GetViewType() != cSouthConfigDataBase::SOUTH_VIEW_VALUES_ONLY)
        DebugErrTrace(TRACE_HERE, "Unexpected data type");
}

#include "moc_SouthConfigBase.cpp"
