#include "TouchScreen/Forms/IO/IOCell.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/SocketProxy.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotSwitchDriver.h"
#include "QtGUIComponents/Widgets/GraphicsFactory.h"
#include "TouchScreen/Forms/IO/IOScreenCellSize.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QSGTexture>

cIOCell::cIOCell(cQtSignalSlotSwitchDriver* modeDriver, QQuickItem* parent)
    : QQuickItem(parent)
    , mModeDriver(modeDriver)
{
    setWidth(CellSize());
    setHeight(CellSize());
    setFlag(QQuickItem::ItemHasContents, true);
    setAntialiasing(true);
    if (mModeDriver != nullptr)
        connect(mModeDriver, &cQtSignalSlotSwitchDriver::IntegerValuePropertyChanged, this, &cIOCell::StateChanged);
}

cIOCell::~cIOCell() = default;

int cIOCell::CellSize()
{
    return cIOScreenCellSize::mIOScreenCellSize;
}

void cIOCell::setColumn(int column)
{
    setX(double(column) * CellSize());
}

void cIOCell::setRow(int row)
{
    setY(double(row) * CellSize());
}

void cIOCell::SetStereo(bool Stereo)
{
    if (Stereo == mStereo)
        return;
    mStereo = Stereo;
    setWidth(mStereo ? 2 * CellSize() : CellSize());
    StateChanged();
}

void cIOCell::FollowSocket(cSocketProxy*& member, QMetaObject::Connection& connection, cSocketProxy* socket)
{
    disconnect(connection);
    member = socket;
    if (member != nullptr)
        connection = connect(member, &cSocketProxy::ExistsChanged, this, &cIOCell::StateChanged);
}

void cIOCell::setSocket(cSocketProxy* socket)
{
    if (socket == mSocket)
        return;
    FollowSocket(mSocket, mSocketConnection, socket);
    Q_EMIT socketChanged(mSocket);
    StateChanged();
}

void cIOCell::setSocket2(cSocketProxy* socket2)
{
    if (socket2 == mSocket2)
        return;
    FollowSocket(mSocket2, mSocket2Connection, socket2);
    Q_EMIT socket2Changed(mSocket2);
    StateChanged();
}

void cIOCell::setChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    disconnect(mChannelConnection);
    mChannel = channel;
    if (mChannel != nullptr)
        mChannelConnection = connect(mChannel, &cChannel::virtualInputActiveChanged, this, &cIOCell::StateChanged);
    Q_EMIT channelChanged(mChannel);
    StateChanged();
}

void cIOCell::StateChanged()
{
    mDirty = true;
    update();
}

bool cIOCell::invalid() const
{
    return (mSocket != nullptr && !mSocket->Exists()) || (mSocket2 != nullptr && !mSocket2->Exists());
}

int cIOCell::Mode() const
{
    return mModeDriver != nullptr ? mModeDriver->GetIntegerValue() : 0;
}

QString cIOCell::Style(bool stereo, bool invalid, bool virtualSoundCheckOn, bool recording)
{
    // By stereo, invalid, then plain, recording the socket, virtual soundcheck on for the channel.
    static const char* const kStyles[2][2][3] = {
        {{"CELL", "CELL_VSRECORD", "CELL_VS"}, {"CELL_INVALID", "CELL_INVALID_VSRECORD", "CELL_INVALID_VS"}},
        {{"CELL_STEREO", "CELL_STEREO_VSRECORD", "CELL_STEREO_VS"},
         {"CELL_STEREO_INVALID", "CELL_STEREO_INVALID_VSRECORD", "CELL_STEREO_INVALID_VS"}},
    };
    const int state = virtualSoundCheckOn ? 2 : (recording ? 1 : 0);
    return QString::fromLatin1(kStyles[stereo ? 1 : 0][invalid ? 1 : 0][state]);
}

QString cIOCell::Style() const
{
    const int mode = Mode();
    const bool playing = mode == kModeOn && mChannel != nullptr && mChannel->virtualInputActive();
    const bool recording = mode == kModeRecord && mSocket != nullptr && mSocket->GetMappedSocket() != nullptr
                        && mSocket->virtualRecordSendActive();
    return Style(mStereo, invalid(), playing, recording);
}

QSGNode* cIOCell::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* texture = static_cast<QSGSimpleTextureNode*>(node);
    if (texture != nullptr && !mDirty)
        return texture;
    const QSize size{int(width()), int(height())};
    const QPixmap picture = cGraphicsFactory::Instance()->GetCell(size, Style());
    QSGTexture* image = picture.isNull() || window() == nullptr ? nullptr
                                                                : window()->createTextureFromImage(picture.toImage());
    mDirty = false;
    if (image == nullptr) {
        // An empty size has no picture: nothing new is drawn, and a node not yet handed over goes.
        return texture;
    }
    if (texture == nullptr) {
        texture = new QSGSimpleTextureNode();
        texture->setFiltering(QSGTexture::Linear);
        texture->setOwnsTexture(true);
    }
    texture->setRect(boundingRect());
    texture->setTexture(image);
    return texture;
}

#include "moc_IOCell.cpp"
