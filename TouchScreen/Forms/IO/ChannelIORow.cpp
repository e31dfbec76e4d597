#include "TouchScreen/Forms/IO/ChannelIORow.h"

#include "KVNet/Core/DebugTrace.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/AudioSendPoint.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxyManager.h"
#include "QRVCommon/TouchScreen/UIManagers/UIManagerHolder.h"

namespace {
cSocketProxy* ProxyOfSocketFeeding(cAudioSendPoint* source)
{
    if (source == nullptr || source->GetParentType() != AUDIO_POINT_PARENT_SOCKET)
        return nullptr;
    cSocketProxyManager* proxies = cUIManagerHolder::Instance()->GetSocketProxyManager();
    return proxies != nullptr ? proxies->GetProxy(source->GetParent()) : nullptr;
}
} // namespace

cChannelIORow::cChannelIORow(cChannel* channel, ePatchingMatrixType matrixType, QObject* parent)
    : cIORow(parent)
    , mChannel(channel)
    , mMatrixType(matrixType)
{
    if (mChannel == nullptr) {
        DebugErrTrace(TRACE_HERE, "cChannelIORow made without a channel");
        return;
    }
    connect(mChannel, qOverload<QString>(&cChannel::NameChanged), this, &cIORow::NameChanged);
    connect(mChannel, &cChannel::ShortNameChanged, this, &cIORow::ShortNameChanged);
    connect(mChannel, &cChannel::StereoChanged, this, &cIORow::StereoChanged);
    connect(mChannel, &cChannel::LeftHandSideChanged, this, &cIORow::LeftHandSideChanged);
    connect(mChannel, qOverload<QColor>(&cChannel::ColourChanged), this, &cIORow::ColourChanged);
    connect(mChannel, &cChannel::partChanged, this, &cIORow::partChanged);
    connect(mChannel, &cChannel::virtualInputActiveChanged, this, &cIORow::virtualInputActiveChanged);
    connect(mChannel, &cChannel::IsValidChanged, this, &cIORow::VisibleChanged);
    if (mMatrixType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
        connect(mChannel, &cChannel::HasVirtualInputAssignedChanged, this, &cIORow::AssignedChanged);
    else if (mMatrixType == PATCHING_MATRIX_INPUT)
        connect(mChannel, &cChannel::HasInputAssignedChanged, this, &cIORow::AssignedChanged);
}

cChannelIORow::~cChannelIORow() = default;

QString cChannelIORow::GetName() const
{
    return mChannel != nullptr ? mChannel->GetName() : QString();
}

QString cChannelIORow::GetShortName() const
{
    return mChannel != nullptr ? mChannel->ShortName() : QString();
}

QString cChannelIORow::GetPart() const
{
    return mChannel != nullptr ? mChannel->GetPart() : QString();
}

bool cChannelIORow::IsStereo() const
{
    return mChannel != nullptr && mChannel->IsStereo();
}

bool cChannelIORow::IsLeftHandSide() const
{
    return mChannel != nullptr && mChannel->IsLeftHand();
}

QColor cChannelIORow::GetColour() const
{
    return mChannel != nullptr ? mChannel->GetQColour() : QColor();
}

bool cChannelIORow::IsVisible() const
{
    return mChannel != nullptr && mChannel->Key().mChannelStripType != CST_NONE && mChannel->IsLeftHand();
}

eAudioSourceType cChannelIORow::SourceType() const
{
    if (mChannel == nullptr)
        return SOURCE_MUTED_CHANNEL;
    return TranslateChannelStripTypeToAudioSourceType(mChannel->Key().mChannelStripType);
}

UBYTE cChannelIORow::SourceNumber() const
{
    if (mChannel == nullptr)
        return 0;
    if (mChannel->Key().mChannelStripType == CST_INPUT)
        return UBYTE(mChannel->GetChannelNumber());
    return UBYTE(mChannel->GetMixSourceNumber());
}

bool cChannelIORow::Assigned() const
{
    if (mChannel == nullptr)
        return false;
    if (mMatrixType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK)
        return mChannel->HasVirtualInputAssigned();
    if (mMatrixType == PATCHING_MATRIX_INPUT)
        return mChannel->HasInputAssigned();
    return false;
}

QObject* cChannelIORow::GetRaw() const
{
    return mChannel;
}

ePatchScreenGroupings cChannelIORow::Grouping() const
{
    if (mChannel == nullptr)
        return PATCH_GROUPING_NONE;
    const eChannelStripType type = mChannel->Key().mChannelStripType;
    switch (mMatrixType) {
    case PATCHING_MATRIX_VIRTUAL_SOUND_CHECK:
        return type == CST_INPUT ? PATCH_GROUPING_INPUT_CHANNELS : PATCH_GROUPING_NONE;
    case PATCHING_MATRIX_OUTPUT:
        return GetOutputPatchSourceType(type);
    case PATCHING_MATRIX_INPUT:
        return GetInputPatchDestinationType(type);
    case PATCHING_MATRIX_TIE_LINE:
        break;
    }
    return PATCH_GROUPING_NONE;
}

cSocketProxy* cChannelIORow::lookupAssignment() const
{
    if (mChannel == nullptr)
        return nullptr;
    if (mMatrixType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK) {
        if (mChannel->IsFXSend())
            DebugErrTrace(TRACE_HERE, "cChannelIORow:lookupAssignment incorectly asking an FX for GetVirtualInputSource");
        if (!mChannel->HasVirtualInputAssigned())
            return nullptr;
        return ProxyOfSocketFeeding(mChannel->GetVirtualInputSource());
    }
    if (mMatrixType == PATCHING_MATRIX_INPUT)
        return ProxyOfSocketFeeding(mChannel->GetInputSource());
    return nullptr;
}

QString cChannelIORow::AssignmentString() const
{
    if (mChannel == nullptr)
        return QString();
    cAudioSendPoint* source = mMatrixType == PATCHING_MATRIX_VIRTUAL_SOUND_CHECK ? mChannel->GetVirtualInputSource()
                                                                                 : mChannel->GetInputSource();
    return source != nullptr ? source->GetDescription() : QString();
}

QString cChannelIORow::ChannelNumber() const
{
    return mChannel != nullptr ? mChannel->GetChannelNumberString() : QString();
}

bool cChannelIORow::virtualInputActive() const
{
    return mChannel != nullptr && mChannel->virtualInputActive();
}

void cChannelIORow::setVirtualInputActive(bool Active)
{
    if (mChannel != nullptr)
        mChannel->setVirtualInputActive(Active);
}

#include "moc_ChannelIORow.cpp"
