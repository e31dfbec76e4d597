#include "TouchScreen/Forms/IO/IORow.h"

#include <QCoreApplication>

#include <iterator>

namespace {
// Indexed by strip type 1 to 11 (input matrix) and 1 to 15 (output matrix); any other type has
// no place.
const ePatchScreenGroupings kInputGroupings[] = {
    PATCH_GROUPING_INPUT_CHANNELS, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_EXT_IN,
    PATCH_GROUPING_MIX_EXT_IN,     PATCH_GROUPING_NO_INPUT,   PATCH_GROUPING_NO_INPUT,   PATCH_GROUPING_MIX_EXT_IN,
    PATCH_GROUPING_NO_INPUT,       PATCH_GROUPING_MIX_EXT_IN, PATCH_GROUPING_MIX_EXT_IN,
};
const ePatchScreenGroupings kOutputGroupings[] = {
    PATCH_GROUPING_IP_DIRECT_OUT, PATCH_GROUPING_MIX_OUT,  PATCH_GROUPING_MIX_OUT,  PATCH_GROUPING_MIX_OUT,
    PATCH_GROUPING_MIX_OUT,       PATCH_GROUPING_NONE,     PATCH_GROUPING_NONE,     PATCH_GROUPING_MIX_OUT,
    PATCH_GROUPING_NONE,          PATCH_GROUPING_MIX_OUT,  PATCH_GROUPING_MIX_OUT,  PATCH_GROUPING_NONE,
    PATCH_GROUPING_NONE,          PATCH_GROUPING_PAFL_OUT, PATCH_GROUPING_PAFL_OUT,
};
const eAudioSourceType kSourceTypes[] = {
    SOURCE_DIRECT_OUT,    SOURCE_MONO_GROUP,    SOURCE_STEREO_GROUP,  SOURCE_MONO_AUX,   SOURCE_STEREO_AUX,
    SOURCE_MUTED_CHANNEL, SOURCE_MUTED_CHANNEL, SOURCE_MAIN,          SOURCE_MUTED_CHANNEL, SOURCE_MONO_MATRIX,
    SOURCE_STEREO_MATRIX, SOURCE_MUTED_CHANNEL, SOURCE_MUTED_CHANNEL, SOURCE_MONO_WEDGE, SOURCE_STEREO_IEM,
};

template <typename T, size_t N>
T LookUp(const T (&table)[N], eChannelStripType type, T otherwise)
{
    if (type < 1 || type > N)
        return otherwise;
    return table[type - 1];
}

const char* const kGroupingNames[] = {
    QT_TRANSLATE_NOOP("cIORow", "Input Channels"),
    QT_TRANSLATE_NOOP("cIORow", "Mix Ext In"),
    QT_TRANSLATE_NOOP("cIORow", "PAFL"),
    "",
    QT_TRANSLATE_NOOP("cIORow", "Mix Out"),
    QT_TRANSLATE_NOOP("cIORow", "Rack FX"),
    QT_TRANSLATE_NOOP("cIORow", "PAFL"),
    QT_TRANSLATE_NOOP("cIORow", "Ip Direct Out"),
    QT_TRANSLATE_NOOP("cIORow", "Socket Source"),
};
} // namespace

cIORow::cIORow(QObject* parent)
    : QObject(parent)
{
}

cIORow::~cIORow() = default;

QString cIORow::GetPart() const
{
    return QString();
}

QString cIORow::ChannelNumber() const
{
    return QString();
}

bool cIORow::virtualInputActive() const
{
    return false;
}

void cIORow::setVirtualInputActive(bool)
{
}

ePatchScreenGroupings cIORow::GetInputPatchDestinationType(eChannelStripType type)
{
    return LookUp(kInputGroupings, type, PATCH_GROUPING_NO_INPUT);
}

ePatchScreenGroupings cIORow::GetOutputPatchSourceType(eChannelStripType type)
{
    return LookUp(kOutputGroupings, type, PATCH_GROUPING_NONE);
}

eAudioSourceType cIORow::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    return LookUp(kSourceTypes, type, SOURCE_MUTED_CHANNEL);
}

QString cIORow::GetChannelTypeName(ePatchScreenGroupings grouping)
{
    if (grouping < 0 || size_t(grouping) >= std::size(kGroupingNames) || grouping == PATCH_GROUPING_NO_INPUT)
        return QString();
    return QCoreApplication::translate("cIORow", kGroupingNames[grouping]);
}

#include "moc_IORow.cpp"
