// The long, short and owner-based texts of every patch target, and how they are made again.

#include "QRVCommon/TouchScreen/Patching/AudioPointParent.h"
#include "QRVCommon/AudioSource.h"
#include "QRVCommon/TouchScreen/Patching/AudioReceivePoint.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/PointTextPieces.h"

using namespace PointTextPieces;

namespace {

// Translator comments.
constexpr const char* kOutputNumber = "%1:Output number";
constexpr const char* kTypeNameSide = "%1:Channel type, %2:Channel name, %3:Left/Right";
constexpr const char* kTypeName = "%1:Channel type, %2:Channel name";
constexpr const char* kStTypeNameSide = "%1:St %2:Channel type, %3:Channel name, %4:Left/Right";
constexpr const char* kStNameSide = "%1:St %2:Channel name, %3:Left/Right";
constexpr const char* kSide = "%1:'Left'/'Right'";
constexpr const char* kTypeNumber = "%1:Channel type, %2:Channel number";
constexpr const char* kStTypeNumberSide = "%1:St %2:Channel type, %3:Channel number, %4:L/R";
constexpr const char* kTypeNumberSide = "%1:Channel type, %2:Channel number, %3:L/R";
constexpr const char* kShortSide = "%1:'L'/'R'";
constexpr const char* kNameType = "%1:Channel name, %2:Channel type";
constexpr const char* kFXNumber = "%1:FX number";
constexpr const char* kDescriptionNumber = "%1:Description, %2:Output number";

QString Tr(const char* text, const char* comment = nullptr)
{
    return QCoreApplication::translate("cAudioReceivePoint", text, comment);
}

// The bus a bus target belongs to, and whether it is the left leg of a stereo bus. The buses'
// external inputs are types 13 to 22, their insert returns 23 to 32, each run in the
// order mono group, stereo group left and right, mono aux, stereo aux left and right, main,
// mono matrix, stereo matrix left and right.
struct sBusTarget
{
    eChannelStripType mType;
    bool mStereo;
    bool mLeft;
};

bool BusTargetOf(eAudioTargetType type, sBusTarget& bus)
{
    static constexpr sBusTarget kBuses[10] = {
        {CST_MONO_GROUP, false, false},  {CST_STEREO_GROUP, true, true},  {CST_STEREO_GROUP, true, false},
        {CST_MONO_AUX, false, false},    {CST_STEREO_AUX, true, true},    {CST_STEREO_AUX, true, false},
        {CST_MAIN, false, false},        {CST_MONO_MATRIX, false, false}, {CST_STEREO_MATRIX, true, true},
        {CST_STEREO_MATRIX, true, false},
    };
    if (type >= MONO_GROUP_EXT_IN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET) {
        bus = kBuses[(type - MONO_GROUP_EXT_IN_TARGET) % 10];
        return true;
    }
    return false;
}

bool IsInsertReturn(eAudioTargetType type)
{
    return type >= MONO_GROUP_INSERT_RETURN_TARGET && type <= STEREO_MATRIX_INSERT_RETURN_RIGHT_TARGET;
}

QString UnhandledText(eAudioTargetType type, UWORD number)
{
    return QStringLiteral("Unhandled Receive Point. TargetType: %1  Num: %2")
        .arg(Number(int(type)), Number(number));
}

QString BusDescription(const sBusTarget& bus, bool insertReturn, UWORD number, const QString& name)
{
    if (bus.mType == CST_MAIN)
        return insertReturn ? Tr("%1 Insert Return, %2", kTypeName).arg(Main(number), name)
                            : Tr("%1 Ext In, %2", kTypeName).arg(Main(number), name);
    if (!bus.mStereo)
        return insertReturn ? Tr("%1 Insert Return, %2", kTypeName).arg(Type(bus.mType), name)
                            : Tr("%1 Ext In, %2", kTypeName).arg(Type(bus.mType), name);
    const QString side = Side(true, bus.mLeft);
    return insertReturn ? Tr("%1 %2 Insert Return, %3 %4", kStTypeNameSide).arg(St(), Type(bus.mType), name, side)
                        : Tr("%1 %2 Ext In, %3 %4", kStTypeNameSide).arg(St(), Type(bus.mType), name, side);
}

QString BusShortDescription(const sBusTarget& bus, bool insertReturn, UWORD number)
{
    if (bus.mType == CST_MAIN)
        return insertReturn ? Tr("%1 Ins").arg(Main(number)) : Main(number);
    if (!bus.mStereo)
        return insertReturn ? Tr("%1 Ins %2", kTypeNumber).arg(Short(bus.mType), Number(number + 1))
                            : Tr("%1 %2", kTypeNumber).arg(Short(bus.mType), Number(number + 1));
    const QString side = ShortSide(true, bus.mLeft);
    return insertReturn
               ? Tr("%1 %2 Ins %3%4", kStTypeNumberSide).arg(St(), Short(bus.mType), Number(number + 1), side)
               : Tr("%1 %2 %3%4", kStTypeNumberSide).arg(St(), Short(bus.mType), Number(number + 1), side);
}

// The surface's layout of a link's outputs when that surface is reached over Velox, shortened.
QString ShortVeloxDescription(UWORD n)
{
    if (n <= 7)
        return Tr("Surface %1", kOutputNumber).arg(n + 1);
    if (n <= 13)
        return Tr("AES Out %1", kOutputNumber).arg(n + 1);
    if (n <= 15)
        return Tr("Headphone %1", kOutputNumber).arg(n - 13);
    if (n <= 47)
        return Tr("Linx 5/6 %1", kOutputNumber).arg(n - 15);
    if (n <= 175)
        return Tr("I/O Port 1 %1", kOutputNumber).arg(n - 47);
    if (n <= 303)
        return Tr("I/O Port 2 %1", kOutputNumber).arg(n - 175);
    if (n <= 305)
        return Tr("USB Record, %1").arg(Side(true, n == 304));
    return Tr("Main Velox %1", kOutputNumber).arg(n + 1);
}

QString IOPortOutputLinkName(int port)
{
    switch (port) {
    case 1:
        return Tr("Korvo I/O Port 1, Output");
    case 2:
        return Tr("Korvo I/O Port 2, Output");
    default:
        return Tr("Korvo I/O Port 3, Output");
    }
}

QString IOPortOutputDescription(int port, UWORD n)
{
    switch (port) {
    case 1:
        return Tr("Korvo I/O Port 1, Output %1", kOutputNumber).arg(n + 1);
    case 2:
        return Tr("Korvo I/O Port 2, Output %1", kOutputNumber).arg(n + 1);
    default:
        return Tr("Korvo I/O Port 3, Output %1", kOutputNumber).arg(n + 1);
    }
}

} // namespace

QString cAudioReceivePoint::CreateVeloxDescription(unsigned short Number, QString Description, bool IOPortLink)
{
    // The link's first 48 channels reach the surface's own outputs whichever port carries it.
    if (Number <= 7)
        return Tr("Surface Output, %1", kOutputNumber).arg(Number + 1);
    if (Number <= 13)
        return Tr("AES Out %1", kOutputNumber).arg(Number + 1);
    if (Number <= 15)
        return Tr("Surface Headphone Output %1", kOutputNumber).arg(Number - 13);
    if (Number <= 47)
        return Tr("Surface Linx, Output %1", kOutputNumber).arg(Number - 15);
    if (IOPortLink)
        return Tr("%1 %2", kDescriptionNumber).arg(Description, PointTextPieces::Number(Number + 1));
    if (Number <= 175)
        return Tr("Surface I/O Port 4, Output %1", kOutputNumber).arg(Number - 47);
    if (Number <= 303)
        return Tr("Surface I/O Port 5, Output %1", kOutputNumber).arg(Number - 175);
    if (Number <= 305)
        return Tr("USB Record, %1").arg(Side(true, Number == 304));
    return Tr("%1 %2", kDescriptionNumber).arg(Description, PointTextPieces::Number(Number + 1));
}

QString cAudioReceivePoint::CreateDescription() const
{
    const eAudioTargetType type = mTarget.mTargetType;
    const UWORD n = mTarget.mTargetNumber;
    const bool even = (n % 2) == 0;
    sBusTarget bus;
    if (BusTargetOf(type, bus))
        return BusDescription(bus, IsInsertReturn(type), n, ChannelName());

    switch (type) {
    case INVALID_TARGET:
        return Unassigned();
    case KORVO_OUTPUT_TARGET:
        return Tr("Korvo Output, %1", kOutputNumber).arg(n + 1);
    case VELOX_OUTPUT_TARGET:
        if (cPointTextSource::IsLinkTopology(kMainVeloxLinkTopology))
            return CreateVeloxDescription(n, Tr("Main Velox"), false);
        return Tr("Main Velox %1", kOutputNumber).arg(n + 1);
    case IO_PORT_1_OUTPUT_TARGET:
    case IO_PORT_2_OUTPUT_TARGET:
    case IO_PORT_3_OUTPUT_TARGET: {
        const int port = int(type - IO_PORT_1_OUTPUT_TARGET) + 1;
        if (cPointTextSource::IsLinkTopology(IOPortLinkTopology(port)))
            return CreateVeloxDescription(n, IOPortOutputLinkName(port), true);
        return IOPortOutputDescription(port, n);
    }
    case LINX_12_OUTPUT_TARGET:
        return QStringLiteral("Korvo Linx 1/2 Output, %1").arg(n + 1);
    case LINX_34_OUTPUT_TARGET:
        return QStringLiteral("Korvo Linx 3/4 Output, %1").arg(n + 1);
    case INPUT_CHANNEL_TARGET:
        return Tr("%1 Channel Source, %2 %3", kTypeNameSide)
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case INPUT_CHANNEL_VIRTUAL_TARGET:
        return Tr("%1 Channel Virtual Source, %2 %3")
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case INPUT_INSERT_RETURN_A_TARGET:
        return Tr("%1 Insert Return A, %2 %3", kTypeNameSide)
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case INPUT_INSERT_RETURN_B_TARGET:
        return Tr("%1 Insert Return B, %2 %3", kTypeNameSide)
            .arg(Type(CST_INPUT), ChannelName(), Side(cPointTextSource::IsInputPairStereo(n), even));
    case FX_RETURN_TARGET:
        return Tr("%1, %2 %3", kStNameSide).arg(Type(CST_FX_RETURN), ChannelName(), Side(true, even));
    case FX_UNIT_INPUT_TARGET:
        return Tr("FX Unit %1, Input %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case TALKBACK_TARGET:
        return Tr("Talkback");
    case PAFL_INPUT_TARGET:
        // The first two are the bus's own sides; the others count from 2 as they are.
        if (n <= 1)
            return Tr("PAFL, %1", kSide).arg(Side(true, n == 0));
        return QStringLiteral("PAFL, %1").arg(n);
    case AUVO_OUTPUT_TARGET:
        return Tr("Korvo Auvo Output, %1").arg(n + 1);
    case TESSA_INPUT_TARGET:
        return Tr("Tessa %1").arg(n + 1);
    default:
        return UnhandledText(type, n);
    }
}

QString cAudioReceivePoint::CreateShortDescription() const
{
    const eAudioTargetType type = mTarget.mTargetType;
    const UWORD n = mTarget.mTargetNumber;
    const bool even = (n % 2) == 0;
    sBusTarget bus;
    if (BusTargetOf(type, bus))
        return BusShortDescription(bus, IsInsertReturn(type), n);

    switch (type) {
    case INVALID_TARGET:
        return Unassigned();
    case KORVO_OUTPUT_TARGET:
        return Tr("Korvo Output %1", kOutputNumber).arg(n + 1);
    case VELOX_OUTPUT_TARGET:
        if (cPointTextSource::IsLinkTopology(kMainVeloxLinkTopology))
            return ShortVeloxDescription(n);
        return Tr("Main Velox %1", kOutputNumber).arg(n + 1);
    case IO_PORT_1_OUTPUT_TARGET:
        return QStringLiteral("I/O Port 1 %1").arg(n + 1);
    case IO_PORT_2_OUTPUT_TARGET:
        return QStringLiteral("I/O Port 2 %1").arg(n + 1);
    case IO_PORT_3_OUTPUT_TARGET:
        return QStringLiteral("I/O Port 3 %1").arg(n + 1);
    case LINX_12_OUTPUT_TARGET:
        return QStringLiteral("Linx 1/2 %1").arg(n + 1);
    case LINX_34_OUTPUT_TARGET:
        return QStringLiteral("Linx 3/4 %1").arg(n + 1);
    case INPUT_CHANNEL_TARGET:
        if (cPointTextSource::IsInputPairStereo(n))
            return Tr("%1 %2 %3 %4", kStTypeNumberSide)
                .arg(St(), Short(CST_INPUT), Number(n + 1), ShortSide(true, even));
        return Tr("%1 %2", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case INPUT_CHANNEL_VIRTUAL_TARGET:
        if (cPointTextSource::IsInputPairStereo(n))
            return Tr("%1 %2 Virtual %3 %4", kStTypeNumberSide)
                .arg(St(), Short(CST_INPUT), Number(n + 1), ShortSide(true, even));
        return Tr("%1 %2 Virtual", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case INPUT_INSERT_RETURN_A_TARGET:
        return Tr("%1 InsA %2", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case INPUT_INSERT_RETURN_B_TARGET:
        return Tr("%1 InsB %2", kTypeNumber).arg(Short(CST_INPUT), Number(n + 1));
    case FX_RETURN_TARGET:
        return Tr("%1 %2%3", kTypeNumberSide).arg(Short(CST_FX_RETURN), Number(n / 2 + 1), ShortSide(true, even));
    case FX_UNIT_INPUT_TARGET:
        return Tr("FX %1 Ip %2").arg(Number(n / 2 + 1), Number(n % 2 + 1));
    case TALKBACK_TARGET:
        return Tr("Talkback");
    case PAFL_INPUT_TARGET:
        if (n <= 1)
            return Tr("PAFL %1", kShortSide).arg(ShortSide(true, n == 0));
        return Tr("PAFL");
    case AUVO_OUTPUT_TARGET:
        return QStringLiteral("Auvo %1").arg(n + 1);
    case TESSA_INPUT_TARGET:
        return Tr("Tessa %1").arg(n + 1);
    default:
        return UnhandledText(type, n);
    }
}

QString cAudioReceivePoint::CreateParentBasedName() const
{
    const eAudioTargetType type = mTarget.mTargetType;
    const UWORD n = mTarget.mTargetNumber;
    const eChannelStripType keyType = mChannelStripKey.mChannelStripType;
    if (type >= KORVO_OUTPUT_TARGET && type <= LINX_34_OUTPUT_TARGET) {
        if (mOwner.IsOwnedBySocket())
            return mOwner.Parent()->GetFullName();
        return CreateDescription();
    }
    switch (type) {
    case INPUT_CHANNEL_TARGET:
    case INPUT_INSERT_RETURN_A_TARGET:
    case INPUT_INSERT_RETURN_B_TARGET:
    case FX_RETURN_TARGET:
        return Tr("%1 - %2", kNameType).arg(ChannelName(), ShortSt(keyType));
    case MAIN_INSERT_RETURN_TARGET:
    case MAIN_EXT_IN_TARGET:
        if (keyType == CST_NONE)
            return Tr("Bus Unavailable");
        return QStringLiteral("%1 - %2").arg(ChannelName(), MainType(mChannelStripKey.mChannelStripTypeNumber));
    case FX_UNIT_INPUT_TARGET:
        return Tr("FX - %1", kFXNumber).arg(n / 2 + 1);
    case TESSA_INPUT_TARGET:
        return Tr("Dyn - %1").arg(n + 1);
    default:
        break;
    }
    sBusTarget bus;
    if (BusTargetOf(type, bus)) {
        if (keyType == CST_NONE)
            return Tr("Bus Unavailable");
        return Tr("%1 - %2", kNameType).arg(ChannelName(), ShortSt(keyType));
    }
    return CreateDescription();
}

QString cAudioReceivePoint::ChannelName() const
{
    return Texts().GetName(mChannelStripKey);
}

void cAudioReceivePoint::UpdateDescription()
{
    // The short text follows the same topology and pairing, so it is made again with the long
    // one; screens learn of both through the one signal.
    const QString description = CreateDescription();
    const bool longChanged = mTexts.Store(cAudioPointTexts::DESCRIPTION, description);
    const bool shortChanged = mTexts.Store(cAudioPointTexts::SHORT_DESCRIPTION, CreateShortDescription());
    if (longChanged || shortChanged)
        Q_EMIT DescriptionChanged(description, this);
}

void cAudioReceivePoint::UpdateParentBasedName()
{
    const QString name = CreateParentBasedName();
    if (mTexts.Store(cAudioPointTexts::PARENT_BASED_NAME, name))
        Q_EMIT ParentBasedNameChanged(name, this);
}

void cAudioReceivePoint::UpdateAllDescriptions()
{
    UpdateDescription();
    UpdateParentBasedName();
}

void cAudioReceivePoint::NameChanged(sChannelStripKey, QString)
{
    UpdateAllDescriptions();
}

QString cAudioReceivePoint::GetSendPointsParentBasedName() const
{
    if (const cAudioSendPoint* sendPoint = GetSendPoint())
        return sendPoint->GetParentBasedName();
    return Tr("No SendPoint set for %1", "%1:Audio receive point description").arg(CreateDescription());
}

QString cAudioReceivePoint::GetDescription() const
{
    return mTexts.Read(cAudioPointTexts::DESCRIPTION);
}

QString cAudioReceivePoint::GetShortDescription() const
{
    return mTexts.Read(cAudioPointTexts::SHORT_DESCRIPTION);
}

QString cAudioReceivePoint::GetParentBasedName() const
{
    return mTexts.Read(cAudioPointTexts::PARENT_BASED_NAME);
}
