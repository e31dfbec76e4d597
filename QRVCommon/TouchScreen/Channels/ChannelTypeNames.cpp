#include "QRVCommon/TouchScreen/Channels/ChannelTypeNames.h"

#include "KVNet/Core/DebugTrace.h"

#include <QCoreApplication>

namespace {

struct sTypeNames
{
    const char* mName;
    const char* mShortName;
    const char* mReallyShortName;
};

// By strip type; a null name is a type without names. An input's stereo names follow.
constexpr sTypeNames kNames[NUMBER_OF_CHANNEL_STRIP_TYPES] = {
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Channel Types", "Input"), QT_TRANSLATE_NOOP("Channel Types", "Ip"),
     QT_TRANSLATE_NOOP("Channel Types", "Ip")},
    {QT_TRANSLATE_NOOP("Channel Types", "Mono Group"), QT_TRANSLATE_NOOP("Channel Types", "Grp"),
     QT_TRANSLATE_NOOP("Channel Types", "Grp")},
    {QT_TRANSLATE_NOOP("Channel Types", "Stereo Group"), QT_TRANSLATE_NOOP("Channel Types", "St Grp"),
     QT_TRANSLATE_NOOP("Channel Types", "StGp")},
    {QT_TRANSLATE_NOOP("Channel Types", "Mono Aux"), QT_TRANSLATE_NOOP("Channel Types", "Aux"),
     QT_TRANSLATE_NOOP("Channel Types", "Aux")},
    {QT_TRANSLATE_NOOP("Channel Types", "Stereo Aux"), QT_TRANSLATE_NOOP("Channel Types", "St Aux"),
     QT_TRANSLATE_NOOP("Channel Types", "SAux")},
    {QT_TRANSLATE_NOOP("Channel Types", "Mono FX"), QT_TRANSLATE_NOOP("Channel Types", "FX"),
     QT_TRANSLATE_NOOP("Channel Types", "FX")},
    {QT_TRANSLATE_NOOP("Channel Types", "Stereo FX"), QT_TRANSLATE_NOOP("Channel Types", "St FX"),
     QT_TRANSLATE_NOOP("Channel Types", "StFX")},
    {QT_TRANSLATE_NOOP("Channel Types", "Main"), QT_TRANSLATE_NOOP("Channel Types", "Main"),
     QT_TRANSLATE_NOOP("Channel Types", "Main")},
    {nullptr, nullptr, nullptr},
    {QT_TRANSLATE_NOOP("Channel Types", "Mono Matrix"), QT_TRANSLATE_NOOP("Channel Types", "Mtx"),
     QT_TRANSLATE_NOOP("Channel Types", "Mtx")},
    {QT_TRANSLATE_NOOP("Channel Types", "Stereo Matrix"), QT_TRANSLATE_NOOP("Channel Types", "St Mtx"),
     QT_TRANSLATE_NOOP("Channel Types", "SMtx")},
    {QT_TRANSLATE_NOOP("Channel Types", "FX Return"), QT_TRANSLATE_NOOP("Channel Types", "FXRet"),
     QT_TRANSLATE_NOOP("Channel Types", "FXR")},
    {QT_TRANSLATE_NOOP("Channel Types", "DCA"), QT_TRANSLATE_NOOP("Channel Types", "DCA"),
     QT_TRANSLATE_NOOP("Channel Types", "DCA")},
    {QT_TRANSLATE_NOOP("Channel Types", "Mono Wedge"), QT_TRANSLATE_NOOP("Channel Types", "PAFL"),
     QT_TRANSLATE_NOOP("Channel Types", "PAFL")},
    {QT_TRANSLATE_NOOP("Channel Types", "Stereo IEM"), QT_TRANSLATE_NOOP("Channel Types", "PAFL"),
     QT_TRANSLATE_NOOP("Channel Types", "PAFL")},
    {QT_TRANSLATE_NOOP("Channel Types", "MIDI"), QT_TRANSLATE_NOOP("Channel Types", "MIDI"),
     QT_TRANSLATE_NOOP("Channel Types", "MIDI")},
};

constexpr sTypeNames kStereoInputNames = {QT_TRANSLATE_NOOP("Channel Types", "St Input"),
                                          QT_TRANSLATE_NOOP("Channel Types", "St Ip"),
                                          QT_TRANSLATE_NOOP("Channel Types", "SIp")};

const sTypeNames* NamesOf(eChannelStripType type, bool stereo)
{
    if (type == CST_INPUT && stereo)
        return &kStereoInputNames;
    if (type >= NUMBER_OF_CHANNEL_STRIP_TYPES || kNames[type].mName == nullptr)
        return nullptr;
    return &kNames[type];
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("Channel Types", text);
}

} // namespace

QString ChannelStripTypeName(eChannelStripType type, bool stereo)
{
    const sTypeNames* names = NamesOf(type, stereo);
    if (names == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type in GetChannelTypeName %d", int(type));
        return QString();
    }
    return Translated(names->mName);
}

QString ChannelStripTypeShortName(eChannelStripType type, bool stereo)
{
    const sTypeNames* names = NamesOf(type, stereo);
    if (names == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type in GetChannelTypeName %d", int(type));
        return QStringLiteral("");
    }
    return Translated(names->mShortName);
}

QString ChannelStripTypeReallyShortName(eChannelStripType type, bool stereo)
{
    const sTypeNames* names = NamesOf(type, stereo);
    if (names == nullptr) {
        DebugErrTrace(TRACE_HERE, "Unhandled Channel Type in GetReallyShortChannelTypeName %d", int(type));
        return QStringLiteral("");
    }
    return Translated(names->mReallyShortName);
}
