// The long, short and owner-based texts of every patch source, and the texts of the targets a
// source feeds.

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/PointTextPieces.h"

using namespace PointTextPieces;

namespace {

// Translator comments.
constexpr const char* kInputNumber = "%1:Input number";
constexpr const char* kTypeNameSide = "%1:Channel type, %2:Channel name, %3:Left/Right";
constexpr const char* kTypeName = "%1:Channel type, %2:Channel name";
constexpr const char* kStTypeNameSide = "%1:St %2:Channel type, %3:Channel name, %4:Left/Right";
constexpr const char* kTypeNumber = "%1:Channel type, %2:Channel number";
constexpr const char* kMixNumber = "%1:Mix number";
constexpr const char* kInputNumberSide = "%1:Input number, %2:'L'/'R'";
constexpr const char* kIpNumber = "%1:Ip number";
constexpr const char* kStTypeNumberSide = "%1:'St', %2:Channel type, %3:Channel number, %4:'L'/'R'";
constexpr const char* kStTypeNumber = "%1:'St', %2:Channel type, %3:Channel number";
constexpr const char* kStTypeSide = "%1:'St', %2:Channel type, %3:'L'/'R'";
constexpr const char* kType = "%1:Channel type";
constexpr const char* kTypeSide = "%1:Channel type, %2:Left/Right";
constexpr const char* kDescriptionNumber = "%1: Description, %2:Input number";
constexpr const char* kNameType = "%1:Channel name, %2:Channel type";
constexpr const char* kFXNumber = "%1:FX number";

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cAudioSendPoint", text, comment);
}

// The bus a bus source comes from: outputs are types 12 to 18, insert sends 21 to 27, each run
// in the order mono group, stereo group, mono aux, stereo aux, main, mono matrix, stereo matrix.
struct sBusSource
{
    eChannelStripType mType;
    bool mStereo;
    bool mInsertSend;
};

bool BusSourceOf(eAudioSourceType type, sBusSource& bus)
{
    static constexpr eChannelStripType kBuses[7] = {CST_MONO_GROUP, CST_STEREO_GROUP, CST_MONO_AUX, CST_STEREO_AUX,
                                                    CST_MAIN,       CST_MONO_MATRIX,  CST_STEREO_MATRIX};
    int index = -1;
    if (type >= SOURCE_MONO_GROUP_OUTPUT && type <= SOURCE_STEREO_MATRIX_OUTPUT)
        index = int(type - SOURCE_MONO_GROUP_OUTPUT);
    else if (type >= SOURCE_MONO_GROUP_INSERT_SEND && type <= SOURCE_STEREO_MATRIX_INSERT_SEND)
        index = int(type - SOURCE_MONO_GROUP_INSERT_SEND);
    if (index < 0)
        return false;
    bus.mType = kBuses[index];
    bus.mStereo = bus.mType == CST_STEREO_GROUP || bus.mType == CST_STEREO_AUX || bus.mType == CST_STEREO_MATRIX;
    bus.mInsertSend = type >= SOURCE_MONO_GROUP_INSERT_SEND;
    return true;
}

QString UnhandledText(eAudioSourceType type, UWORD number)
{
    return QStringLiteral("Unhandled Send Point. SourceType: %1  Num: %2").arg(Number(int(type)), Number(number));
}

QString BusDescription(const sBusSource& bus, UWORD n, const QString& name)
{
    const QString type = bus.mType == CST_MAIN ? Main(n) : Type(bus.mType);
    if (!bus.mStereo)
        return bus.mInsertSend ? Tr("%1 Insert Send, %2", kTypeName).arg(type, name)
                               : Tr("%1 Out, %2", kTypeName).arg(type, name);
    const QString side = Side(true, n % 2 == 0);
    return bus.mInsertSend ? Tr("%1 %2 Insert Send, %3 %4", kStTypeNameSide).arg(St(), type, name, side)
                           : Tr("%1 %2 Out, %3 %4", kStTypeNameSide).arg(St(), type, name, side);
}

QString BusShortDescription(const sBusSource& bus, UWORD n)
{
    if (bus.mType == CST_MAIN)
        return bus.mInsertSend ? Tr("%1 Ins").arg(Main(n)) : Main(n);
    if (bus.mInsertSend) {
        // A stereo bus's insert sends count per leg, not per bus.
        if (bus.mStereo)
            return Tr("%1 %2 Ins %3", kStTypeNumber).arg(St(), Short(bus.mType), Number(n + 1));
        return Tr("%1 Ins %2", kTypeNumber).arg(Short(bus.mType), Number(n + 1));
    }
    if (bus.mStereo)
        return Tr("%1 %2 %3 %4", kStTypeNumberSide)
            .arg(St(), Short(bus.mType), Number(n / 2 + 1), ShortSide(true, n % 2 == 0));
    return Tr("%1 %2", kTypeNumber).arg(Short(bus.mType), Number(n + 1));
}

QString IOPortInputLinkName(int port, bool shortForm)
{
    switch (port) {
    case 1:
        return shortForm ? Tr("I/O Port 1") : Tr("Korvo I/O Port 1, Input");
    case 2:
        return shortForm ? Tr("I/O Port 2") : Tr("Korvo I/O Port 2, Input");
    default:
        return shortForm ? Tr("I/O Port 3") : Tr("Korvo I/O Port 3, Input");
    }
}

QString IOPortInputDescription(int port, UWORD n, bool shortForm)
{
    switch (port) {
    case 1:
        return (shortForm ? Tr("I/O Port 1 %1", kInputNumber) : Tr("Korvo I/O Port 1, Input %1", kInputNumber))
            .arg(n + 1);
    case 2:
        return (shortForm ? Tr("I/O Port 2 %1", kInputNumber) : Tr("Korvo I/O Port 2, Input %1", kInputNumber))
            .arg(n + 1);
    default:
        return (shortForm ? Tr("I/O Port 3 %1", kInputNumber) : Tr("Korvo I/O Port 3, Input %1", kInputNumber))
            .arg(n + 1);
    }
}

// The surface's layout of a link's inputs; the two lengths differ only in the surface's own
// inputs.
QString VeloxDescription(unsigned short Number, const QString& Description, bool IOPortLink, bool shortForm)
{
    if (Number <= 7)
        return (shortForm ? Tr("Surface Input, %1", kInputNumber) : Tr("Surface Input %1", kInputNumber))
            .arg(Number + 1);
    if (Number <= 11)
        return Tr("AES In %1", kInputNumber).arg(Number + 1);
    if (Number <= 43)
        return Tr("Surface Linx 5/6, Input %1", kInputNumber).arg(Number - 11);
    if (IOPortLink)
        return Tr("%1 %2", kDescriptionNumber).arg(Description, PointTextPieces::Number(Number + 1));
    if (Number <= 171)
        return Tr("Surface I/O Port 4, Input %1", kInputNumber).arg(Number - 43);
    if (Number <= 299)
        return Tr("Surface I/O Port 5, Input %1", kInputNumber).arg(Number - 171);
    if (Number <= 301)
        return Tr("USB Play, %1").arg(Side(true, Number == 300));
    return Tr("%1 %2", kDescriptionNumber).arg(Description, PointTextPieces::Number(Number + 1));
}

// The link inputs, whose texts follow the topology; false for any other source.
bool LinkInputText(eAudioSourceType type, UWORD n, bool shortForm, QString& text)
{
    if (type == SOURCE_VELOX_INPUT) {
        text = cPointTextSource::IsLinkTopology(kMainVeloxLinkTopology)
                   ? VeloxDescription(n, Tr("Main Velox"), false, shortForm)
                   : Tr("Main Velox, %1", kInputNumber).arg(n + 1);
        return true;
    }
    if (type >= SOURCE_IO_PORT_1_INPUT && type <= SOURCE_IO_PORT_3_INPUT) {
        const int port = int(type - SOURCE_IO_PORT_1_INPUT) + 1;
        text = cPointTextSource::IsLinkTopology(IOPortLinkTopology(port))
                   ? VeloxDescription(n, IOPortInputLinkName(port, shortForm), true, shortForm)
                   : IOPortInputDescription(port, n, shortForm);
        return true;
    }
    return false;
}

} // namespace

QString cAudioSendPoint::CreateVeloxDescription(unsigned short Number, QString Description, bool IOPortLink)
{
    return VeloxDescription(Number, Description, IOPortLink, false);
}

QString cAudioSendPoint::CreateShortVeloxDescription(unsigned short Number, QString Description, bool IOPortLink)
{
    return VeloxDescription(Number, Description, IOPortLink, true);
}

QString cAudioSendPoint::CreateDescription() const
{
    const eAudioSourceType type = mSource.mSourceType;
    const UWORD n = mSource.mSourceNumber;
    const bool even = (n % 2) == 0;
    sBusSource bus;
    if (BusSourceOf(type, bus))
        return BusDescription(bus, n, ChannelName());
    QString link;
    if (LinkInputText(type, n, false, link))
        return link;

    switch (type) {
    case SOURCE_KORVO_INPUT:
        return Tr("Korvo Input, %1", kInputNumber).arg(n + 1);
    case SOURCE_LINX_12_INPUT:
        return Tr("Korvo Linx 1/2 Input, %1", kInputNumber).arg(n + 1);
    case SOURCE_LINX_34_INPUT:
        return Tr("Korvo Linx 3/4 Input, %1", kInputNumber).arg(n + 1);
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr("%1 Direct Output, %2 %3", kTypeNameSide)
            .arg(Short(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case SOURCE_INPUT_INSERT_SEND_A:
        return Tr("%1 Insert A Send, %2 %3", kTypeNameSide)
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case SOURCE_INPUT_INSERT_SEND_B:
        return Tr("%1 Insert B Send, %2 %3", kTypeNameSide)
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case SOURCE_MIX_OUTPUT:
        return Tr("Mix Outs, %1", kMixNumber).arg(n + 1);
    case SOURCE_MIX_INSERT_SEND:
        return Tr("Mix Insert Send, %1", kMixNumber).arg(n + 1);
    case SOURCE_PAFL_OUTPUT:
        return Tr("PAFL %1 - %2", kInputNumberSide).arg(Number(n / 2 + 1), Side(true, even));
    case SOURCE_MUTED_CHANNEL:
        return Unassigned();
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr("FX Unit %1, Output %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case SOURCE_FX_SEND_OUTPUT:
        return Tr("%1 %2", kTypeNumber).arg(Type(CST_MONO_FX_SEND), Number(n + 1));
    case SOURCE_WEDGE_OUTPUT:
        return Tr("%1", kType).arg(Type(CST_MONO_WEDGE));
    case SOURCE_IEM_OUTPUT:
        return Tr("%1 %2", kTypeSide).arg(Type(CST_STEREO_IEM), Side(true, n == 0));
    case SOURCE_MONITOR_DSP_OUTPUT:
        if (n == 9)
            return Tr("SigGen");
        return QStringLiteral("Unhandled Monitor DSP Send Point. SourceType: %1  Num: %2")
            .arg(Number(int(type)), Number(n));
    case SOURCE_VIRTUAL_SOUNDCHECK_INPUT:
        return Tr("Revavir AzaviVezuz Input %1").arg(n + 1);
    case SOURCE_TESSA_OUTPUT:
        return QStringLiteral("Tessa Output: %1").arg(n + 1);
    default:
        return UnhandledText(type, n);
    }
}

QString cAudioSendPoint::CreateShortDescription() const
{
    const eAudioSourceType type = mSource.mSourceType;
    const UWORD n = mSource.mSourceNumber;
    sBusSource bus;
    if (BusSourceOf(type, bus))
        return BusShortDescription(bus, n);
    QString link;
    if (LinkInputText(type, n, true, link))
        return link;

    switch (type) {
    case SOURCE_KORVO_INPUT:
        return Tr("Korvo %1", kInputNumber).arg(n + 1);
    case SOURCE_LINX_12_INPUT:
        return Tr("Linx 1/2 %1", kInputNumber).arg(n + 1);
    case SOURCE_LINX_34_INPUT:
        return Tr("Linx 3/4 %1", kInputNumber).arg(n + 1);
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr("Dir Out %1", kIpNumber).arg(n + 1);
    case SOURCE_INPUT_INSERT_SEND_A:
        return Tr("%1 Ins A %2", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case SOURCE_INPUT_INSERT_SEND_B:
        return Tr("%1 Ins B %2", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case SOURCE_MIX_OUTPUT:
        return Tr("Mix Outs %1", kMixNumber).arg(n + 1);
    case SOURCE_MIX_INSERT_SEND:
        return Tr("Mix Ins %1", kMixNumber).arg(n + 1);
    case SOURCE_PAFL_OUTPUT:
        return Tr("PAFL %1 - %2", kInputNumberSide).arg(Number(n / 2 + 1), Side(true, n % 2 == 0));
    case SOURCE_MUTED_CHANNEL:
        return Unassigned();
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr("FX %1 Out %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case SOURCE_FX_SEND_OUTPUT:
        return Tr("%1 %2", kTypeNumber).arg(Short(CST_MONO_FX_SEND), Number(n + 1));
    case SOURCE_WEDGE_OUTPUT:
        return Type(CST_MONO_WEDGE);
    case SOURCE_IEM_OUTPUT:
        return Tr("%1 %2 %3", kStTypeSide).arg(St(), Type(CST_STEREO_IEM), ShortSide(true, n == 0));
    case SOURCE_VIRTUAL_SOUNDCHECK_INPUT:
        return Tr("Revavir AzaviVezuz Input %1").arg(n + 1);
    case SOURCE_TESSA_OUTPUT:
        return QStringLiteral("Dyn Out: %1").arg(n + 1);
    default:
        return CreateDescription();
    }
}

QString cAudioSendPoint::CreateParentBasedName() const
{
    const eAudioSourceType type = mSource.mSourceType;
    const UWORD n = mSource.mSourceNumber;
    const eChannelStripType keyType = mChannelStripKey.mChannelStripType;
    switch (type) {
    case SOURCE_KORVO_INPUT:
    case SOURCE_IO_PORT_1_INPUT:
    case SOURCE_IO_PORT_2_INPUT:
    case SOURCE_IO_PORT_3_INPUT:
    case SOURCE_VIRTUAL_SOUNDCHECK_INPUT:
        if (mOwner.IsOwnedBySocket())
            return mOwner.Parent()->GetFullName();
        return CreateDescription();
    case SOURCE_INPUT_DIRECT_OUTPUT:
        return Tr("Direct Out - %1", kIpNumber).arg(ChannelName());
    case SOURCE_INPUT_INSERT_SEND_A:
        return Tr("%1 - %2 A", kNameType).arg(ChannelName(), ShortSt(keyType));
    case SOURCE_INPUT_INSERT_SEND_B:
        return Tr("%1 - %2 B", kNameType).arg(ChannelName(), ShortSt(keyType));
    case SOURCE_MAIN_OUTPUT:
    case SOURCE_MAIN_INSERT_SEND:
        if (keyType == CST_NONE)
            return Tr("Bus Unavailable");
        return QStringLiteral("%1 - %2").arg(ChannelName(), MainType(mChannelStripKey.mChannelStripTypeNumber));
    case SOURCE_MONO_GROUP_OUTPUT:
    case SOURCE_STEREO_GROUP_OUTPUT:
    case SOURCE_MONO_AUX_OUTPUT:
    case SOURCE_STEREO_AUX_OUTPUT:
    case SOURCE_MONO_MATRIX_OUTPUT:
    case SOURCE_STEREO_MATRIX_OUTPUT:
    case SOURCE_MONO_GROUP_INSERT_SEND:
    case SOURCE_STEREO_GROUP_INSERT_SEND:
    case SOURCE_MONO_AUX_INSERT_SEND:
    case SOURCE_STEREO_AUX_INSERT_SEND:
    case SOURCE_MONO_MATRIX_INSERT_SEND:
    case SOURCE_STEREO_MATRIX_INSERT_SEND:
    case SOURCE_FX_SEND_OUTPUT:
        // An FX send beyond the configured ones, like a bus the configuration lacks, has no strip.
        if (keyType == CST_NONE)
            return Tr("Bus Unavailable");
        return Tr("%1 - %2", kNameType).arg(ChannelName(), ShortSt(keyType));
    case SOURCE_MUTED_CHANNEL:
        return Unassigned();
    case SOURCE_FX_UNIT_OUTPUT:
        return Tr("FX - %1", kFXNumber).arg(n / 2 + 1);
    case SOURCE_WEDGE_OUTPUT:
    case SOURCE_RESERVED_31:
    case SOURCE_RESERVED_32:
    case SOURCE_IEM_OUTPUT:
        return ChannelName();
    case SOURCE_TESSA_OUTPUT:
        return QStringLiteral("Tessa %1").arg(n + 1);
    default:
        return CreateDescription();
    }
}

QString cAudioSendPoint::ChannelName() const
{
    return Texts().GetName(mChannelStripKey);
}

void cAudioSendPoint::UpdateDescription()
{
    const QString description = CreateDescription();
    if (mTexts.Store(cAudioPointTexts::DESCRIPTION, description))
        Q_EMIT DescriptionChanged(description, this);
    const QString shortDescription = CreateShortDescription();
    if (mTexts.Store(cAudioPointTexts::SHORT_DESCRIPTION, shortDescription))
        Q_EMIT ShortDescriptionChanged(shortDescription);
}

void cAudioSendPoint::UpdateParentBasedName()
{
    const QString name = CreateParentBasedName();
    if (mTexts.Store(cAudioPointTexts::PARENT_BASED_NAME, name))
        Q_EMIT ParentBasedNameChanged(name, this);
}

void cAudioSendPoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioSendPoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

QString cAudioSendPoint::GetReceivePointsParentBasedName() const
{
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        if (!mReceivePoints.isEmpty())
            return mReceivePoints.first()->GetParentBasedName();
    }
    return Tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
}

QString cAudioSendPoint::GetConcatenatedReceivePointDescriptions() const
{
    if (mSource.mSourceType == SOURCE_MUTED_CHANNEL)
        return Tr("Muted");
    {
        std::lock_guard<std::mutex> lock(mListMutex);
        if (!mReceivePoints.isEmpty()) {
            const QString separator = Tr(";  ", "Separator for multiple send points");
            QString text;
            for (int i = 0; i < mReceivePoints.size(); ++i) {
                if (i > 0)
                    text += separator;
                text += mReceivePoints.at(i)->GetDescription();
            }
            return text;
        }
    }
    return Tr("No Receive points set for %1", "%1:Send point description").arg(CreateDescription());
}

QString cAudioSendPoint::GetDescription() const
{
    return mTexts.Read(cAudioPointTexts::DESCRIPTION);
}

QString cAudioSendPoint::GetShortDescription() const
{
    return mTexts.Read(cAudioPointTexts::SHORT_DESCRIPTION);
}

QString cAudioSendPoint::GetParentBasedName() const
{
    return mTexts.Read(cAudioPointTexts::PARENT_BASED_NAME);
}
