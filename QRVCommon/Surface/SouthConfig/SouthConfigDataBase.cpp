#include "QRVCommon/Surface/SouthConfig/SouthConfigDataBase.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/KVNetMessage.h"
#include "QRVCommon/Surface/SouthConfig/SouthConfigViews.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace {

// The length of each view's part of the message form, by view type.
constexpr UWORD kConfigMessageLengths[] = {1, 1, 0, 3};
constexpr UBYTE kNumberOfViewTypes = 4;
// The fields of each view's part of the text form, by view type.
constexpr int kTextFields[] = {1, 1, 0, 3};

} // namespace

void cSouthConfigDataBase::Serialise(QTextStream&) const {}

void cSouthConfigDataBase::FillMessage(cKVNetMessage& message, UWORD& position) const
{
    message.SetDataBufferUBYTE(mViewType, position);
    ++position;
    FillMessageWithConfig(message, position);
}

cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(UBYTE viewType)
{
    switch (viewType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS: return new cSeparateGraphsConfigData();
    case SOUTH_VIEW_UNIFIED_GRAPH: return new cUnifiedGraphsConfigData();
    case SOUTH_VIEW_VALUES_ONLY: return new cValuesOnlyConfigData();
    case SOUTH_VIEW_METERS: return new cSouthMeterConfigData();
    default: break;
    }
    DebugErrTrace(TRACE_HERE, "Unhandled type");
    return nullptr;
}

cSouthConfigDataBase* cSouthConfigDataBase::FactoryCreateConfigData(const cKVNetMessage& message, UWORD& position,
                                                                     UBYTE viewType)
{
    if (viewType >= kNumberOfViewTypes) {
        DebugErrTrace(TRACE_HERE, "Unhandled type");
        return nullptr;
    }
    if (!message.IsInPayload(position, kConfigMessageLengths[viewType])) {
        DebugErrTrace(TRACE_HERE, "South view %d at %d does not fit a message of %d bytes", int(viewType),
                      int(position), int(message.GetLength()));
        return nullptr;
    }
    switch (viewType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS: return new cSeparateGraphsConfigData(message, position);
    case SOUTH_VIEW_UNIFIED_GRAPH: return new cUnifiedGraphsConfigData(message, position);
    case SOUTH_VIEW_VALUES_ONLY: return new cValuesOnlyConfigData(message, position);
    default: return new cSouthMeterConfigData(message, position);
    }
}

cSouthConfigDataBase* cSouthConfigDataBase::GetBaseConfigFromMessage(const cKVNetMessage& message, UWORD& position)
{
    if (!message.IsInPayload(position, 1)) {
        DebugErrTrace(TRACE_HERE, "No south view at %d of a message of %d bytes", int(position),
                      int(message.GetLength()));
        return nullptr;
    }
    const UBYTE viewType = message.GetDataBufferUBYTE(position);
    ++position;
    return FactoryCreateConfigData(message, position, viewType);
}

cSouthConfigDataBase* cSouthConfigDataBase::DeserialiseConfig(const QString& text)
{
    QStringList fields = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (fields.isEmpty())
        return nullptr;
    const int viewType = fields.takeFirst().toInt();
    // A truncated text is no record: the view is not guessed from defaults.
    if (viewType < 0 || viewType >= kNumberOfViewTypes || fields.size() < kTextFields[viewType])
        return nullptr;
    switch (viewType) {
    case SOUTH_VIEW_SEPARATE_GRAPHS: return new cSeparateGraphsConfigData(fields);
    case SOUTH_VIEW_UNIFIED_GRAPH: return new cUnifiedGraphsConfigData(fields);
    case SOUTH_VIEW_VALUES_ONLY: return new cValuesOnlyConfigData(fields);
    default: return new cSouthMeterConfigData(fields);
    }
}

QTextStream& operator<<(QTextStream& stream, const cSouthConfigDataBase& config)
{
    stream << int(config.GetViewType()) << ",";
    config.Serialise(stream);
    return stream;
}
