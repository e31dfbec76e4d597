#include "TouchScreen/Forms/Processing/SideChainSelectListWidgetPainter.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/ProjectUIUtility.h"

#include <QCoreApplication>

cSideChainSelectListWidgetPainter::cSideChainSelectListWidgetPainter(cChannel* channel,
                                                                     sChannelStripKey currentChannelKey)
    : mChannel(channel)
    , mCurrentChannelKey(currentChannelKey)
{
    SetDescription();
}

QString cSideChainSelectListWidgetPainter::Describe(const cChannel& channel)
{
    const sChannelStripKey& key = channel.Key();
    const eChannelStripType type = key.mChannelStripType;
    switch (type) {
    case CST_INPUT:
        if (channel.IsStereo())
            return QStringLiteral("%1 - %2 %3")
                .arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortStereoPrefix(),
                     cProjectUIUtility::GetChannelTypeShortName(type, true));
        return QStringLiteral("%1 - %2").arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortName(type, true));
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
    case CST_MONO_AUX:
    case CST_STEREO_AUX:
    case CST_MONO_FX_SEND:
    case CST_STEREO_FX_SEND:
    case CST_MONO_MATRIX:
    case CST_STEREO_MATRIX:
        return QStringLiteral("%1 - %2").arg(channel.GetName(), cProjectUIUtility::GetChannelTypeShortName(type, true));
    case CST_MAIN:
        return QStringLiteral("%1 - %2").arg(channel.GetName(),
                                             cProjectUIUtility::GetMainChannelTypeDescription(key.mChannelStripTypeNumber));
    default:
        return QStringLiteral("Unhandled: %1, %2").arg(int(type)).arg(int(key.mChannelStripTypeNumber));
    }
}

sChannelStripKey cSideChainSelectListWidgetPainter::GetChannelKey() const
{
    return mChannel != nullptr ? mChannel->Key() : sChannelStripKey{};
}

bool cSideChainSelectListWidgetPainter::IsSelfRow(const sChannelStripKey& key) const
{
    return mChannel != nullptr && mChannel->Key() == key;
}

QString cSideChainSelectListWidgetPainter::GetDescription()
{
    if (IsSelfRow(mCurrentChannelKey))
        return QCoreApplication::translate("cSideChainSelectPopup", "Self Keyed");
    return mDescription;
}

void cSideChainSelectListWidgetPainter::SetCurrentChannel(sChannelStripKey key)
{
    const bool changes = IsSelfRow(key) != IsSelfRow(mCurrentChannelKey);
    mCurrentChannelKey = key;
    if (changes) {
        Q_EMIT DescriptionChanged();
        Q_EMIT NeedsRepaint();
    }
}

void cSideChainSelectListWidgetPainter::SetDescription()
{
    if (mChannel == nullptr)
        return;
    mDescription = Describe(*mChannel);
    const eChannelStripType type = mChannel->Key().mChannelStripType;
    const bool described = (type >= CST_INPUT && type <= CST_MAIN) || type == CST_MONO_MATRIX ||
                           type == CST_STEREO_MATRIX;
    // One connection, however often the name changes; none for a row it cannot describe.
    if (described && !mNameConnection)
        mNameConnection = connect(mChannel, SIGNAL(NameChanged(QString)), this, SLOT(SetDescription()));
    Q_EMIT DescriptionChanged();
    Q_EMIT NeedsRepaint();
}

#include "moc_SideChainSelectListWidgetPainter.cpp"
