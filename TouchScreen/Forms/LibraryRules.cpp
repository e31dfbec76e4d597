#include "TouchScreen/Forms/LibraryRules.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

#include <QCoreApplication>

namespace LibraryRules {

namespace {

bool IsGroup(const cChannel& channel)
{
    const eChannelStripType type = channel.Key().mChannelStripType;
    return type == CST_MONO_GROUP || type == CST_STEREO_GROUP;
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("cUICommonTr", text, "Library popups");
}

} // namespace

bool IsServedType(eLibraryType type)
{
    switch (type) {
    case LIBRARY_TYPE_GATE:
    case LIBRARY_TYPE_COMP:
    case LIBRARY_TYPE_PEQ:
    case LIBRARY_TYPE_GEQ:
    case LIBRARY_TYPE_FX_PEQ:
    case LIBRARY_TYPE_INPUT:
    case LIBRARY_TYPE_MIX:
    case LIBRARY_TYPE_PREAMP_MODEL:
    case LIBRARY_TYPE_BALLISTICS:
        return true;
    default:
        return false;
    }
}

QString PanelTitle(eLibraryType type)
{
    switch (type) {
    case LIBRARY_TYPE_GATE:
        return Translated("Gate Libraries");
    case LIBRARY_TYPE_COMP:
        return Translated("Marrow Compressor Libraries");
    case LIBRARY_TYPE_PEQ:
        return Translated("Parametric EQ Libraries");
    case LIBRARY_TYPE_GEQ:
        return Translated("Graphic EQ Libraries");
    case LIBRARY_TYPE_FX_PEQ:
        return Translated("FX Unit PEQ Libraries");
    case LIBRARY_TYPE_INPUT:
        return Translated("Input Channel Libraries");
    case LIBRARY_TYPE_MIX:
        return Translated("Mix Channel Libraries");
    case LIBRARY_TYPE_PREAMP_MODEL:
        return Translated("Preamp Model Libraries");
    case LIBRARY_TYPE_BALLISTICS:
        return Translated("Metering Ballistics Libraries");
    default:
        return Translated("Unknown Libraries: ") + sLibraryKey::GetTypeAlias(type, false);
    }
}

bool IsChannelValid(eLibraryType type, const cChannel* channel)
{
    if (type == LIBRARY_TYPE_BALLISTICS)
        return channel == nullptr;
    if (!IsServedType(type)) {
        DebugErrTrace(TRACE_HERE, "Unsurported library type: %d", int(type));
        return false;
    }
    if (channel == nullptr)
        return false;
    switch (type) {
    case LIBRARY_TYPE_GATE:
        return channel->HasGate();
    case LIBRARY_TYPE_COMP:
        return channel->HasComp();
    case LIBRARY_TYPE_PEQ:
        return channel->HasPEQ();
    case LIBRARY_TYPE_GEQ:
        return channel->HasGEQ();
    case LIBRARY_TYPE_FX_PEQ:
        return channel->HasFXUnitPEQ();
    case LIBRARY_TYPE_INPUT:
    case LIBRARY_TYPE_PREAMP_MODEL:
        return channel->GetChannelType() == cChannel::CT_INPUT;
    case LIBRARY_TYPE_MIX:
        return channel->GetChannelType() == cChannel::CT_MIX && !channel->IsFXSend();
    default:
        return false;
    }
}

bool RecallPermission(eLibraryType type, const cChannel& channel, eUserPermissions& permission)
{
    const bool input = channel.GetChannelType() == cChannel::CT_INPUT;
    const bool mix = channel.GetChannelType() == cChannel::CT_MIX;
    switch (type) {
    case LIBRARY_TYPE_GATE:
        permission = kDynamicsPermission;
        return true;
    case LIBRARY_TYPE_COMP:
        if (input || IsGroup(channel))
            permission = kDynamicsPermission;
        else if (mix)
            permission = kCompressorPermission;
        else
            return false;
        return true;
    case LIBRARY_TYPE_PEQ:
        if (input || IsGroup(channel))
            permission = kEQPermission;
        else if (channel.IsFXReturn())
            permission = kParametersPermission;
        else if (mix)
            permission = kPEQPermission;
        else
            return false;
        return true;
    case LIBRARY_TYPE_GEQ:
        permission = IsGroup(channel) ? kEQPermission : kGEQPermission;
        return true;
    case LIBRARY_TYPE_FX_PEQ:
        permission = kParametersPermission;
        return true;
    case LIBRARY_TYPE_PREAMP_MODEL:
        permission = kPreampPermission;
        return true;
    case LIBRARY_TYPE_INPUT:
    case LIBRARY_TYPE_MIX:
    case LIBRARY_TYPE_BALLISTICS:
        return false;
    default:
        DebugErrTrace(TRACE_HERE, "Unknown Library type");
        return false;
    }
}

QList<QString> ObjectTargetNames(eLibraryObject object, const cChannel* channel, bool store, bool recallPreamp)
{
    QList<QString> names;
    if (object == LIBRARY_OBJECT_METERING_BALLISTICS) {
        names.append(cUIManagerHolder::GetSurfaceHostName() + QStringLiteral("Metering Repeater"));
        return names;
    }
    if (channel == nullptr) {
        DebugErrTrace(TRACE_HERE, "No net object name for library object");
        return names;
    }
    switch (object) {
    case LIBRARY_OBJECT_TRIM:
        names.append(store || recallPreamp ? channel->GetDigitalAttenuatorName() : QString());
        break;
    case LIBRARY_OBJECT_HPF:
        names.append(channel->GetHPFAudioObjectName());
        break;
    case LIBRARY_OBJECT_LPF:
        names.append(channel->GetLPFAudioObjectName());
        break;
    case LIBRARY_OBJECT_GATE:
        names.append(channel->GetGateAudioObjectName());
        break;
    case LIBRARY_OBJECT_GATE_SIDECHAIN:
        names.append(channel->GetGateSCFAudioObjectName());
        break;
    case LIBRARY_OBJECT_CHANNEL_PEQ:
        names.append(channel->GetPEQAudioObjectName());
        break;
    case LIBRARY_OBJECT_COMPRESSOR:
        names.append(channel->GetCompAudioObjectName());
        break;
    case LIBRARY_OBJECT_DELAY:
        names.append(channel->GetDelayAudioObjectName());
        break;
    case LIBRARY_OBJECT_PREAMP: {
        const char* preamp = channel->GetPreampName();
        if (preamp == nullptr || (!store && !recallPreamp)) {
            names.append(QString());
            break;
        }
        names.append(QString::fromLatin1(preamp));
        // Both legs of a stereo pair take the preamp settings on recall.
        const cChannel* paired = store ? nullptr : channel->GetPairedChannel();
        const char* pairedPreamp = paired != nullptr ? paired->GetPreampName() : nullptr;
        if (pairedPreamp != nullptr)
            names.append(QString::fromLatin1(pairedPreamp));
        break;
    }
    case LIBRARY_OBJECT_GEQ:
        names.append(channel->GetGEQAudioObjectName());
        break;
    case LIBRARY_OBJECT_FX_UNIT_PEQ:
        names.append(channel->GetFXUnitPEQAudioObjectName());
        break;
    case LIBRARY_OBJECT_STEREO_IMAGE:
        names.append(store || channel->IsStereo() ? channel->GetStereoImageAudioObjectName() : QString());
        break;
    case LIBRARY_OBJECT_PREAMP_MODEL:
        names.append(channel->GetPreampModelAudioObjectName());
        break;
    default:
        DebugErrTrace(TRACE_HERE, "Unhandeled eLibraryObject");
        break;
    }
    if (store && names.size() > 1)
        DebugErrTrace(TRACE_HERE, "Multiple net object names for library object");
    if (names.isEmpty())
        DebugErrTrace(TRACE_HERE, "No net object name for library object");
    return names;
}

} // namespace LibraryRules
