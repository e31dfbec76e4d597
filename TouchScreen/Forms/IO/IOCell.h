#pragma once

#include <QMetaObject>
#include <QQuickItem>
#include <QString>

class cChannel;
class cQtSignalSlotSwitchDriver;
class cSocketProxy;

// One patched crosspoint of an I/O matrix, drawn as the graphics factory's cell picture of its
// state: mono or stereo, its sockets present or not, and whether the virtual soundcheck plays
// into its channel or records its socket. The matrix pools cells and places them by column and
// row; a cell rebuilds its picture only when something it shows changed.
class cIOCell : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(cSocketProxy* socket READ socket WRITE setSocket NOTIFY socketChanged)
    Q_PROPERTY(cChannel* channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(cSocketProxy* socket2 READ socket2 WRITE setSocket2 NOTIFY socket2Changed)
    Q_PROPERTY(bool invalid READ invalid NOTIFY invalidChanged)

public:
    // The virtual soundcheck modes the mode driver reads.
    static constexpr int kModeRecord = 1;
    static constexpr int kModeOn = 2;

    // The mode driver is the virtual soundcheck back end's, which outlives the matrix's cells.
    explicit cIOCell(cQtSignalSlotSwitchDriver* modeDriver, QQuickItem* parent = nullptr);
    ~cIOCell() override;

    cSocketProxy* socket() const { return mSocket; }
    cChannel* channel() const { return mChannel; }
    cSocketProxy* socket2() const { return mSocket2; }
    bool IsStereo() const { return mStereo; }
    // A socket of the cell does not exist under the current cards and link.
    bool invalid() const;

    void setColumn(int column);
    void setRow(int row);

    // The factory's style of the cell's picture now, and of any state.
    QString Style() const;
    static QString Style(bool stereo, bool invalid, bool virtualSoundCheckOn, bool recording);
    bool IsDirty() const { return mDirty; }

public Q_SLOTS:
    void SetStereo(bool Stereo);
    void setSocket(cSocketProxy* socket);
    void setChannel(cChannel* channel);
    void setSocket2(cSocketProxy* socket2);
    void StateChanged();

Q_SIGNALS:
    void socketChanged(cSocketProxy* socket);
    void channelChanged(cChannel* channel);
    void socket2Changed(cSocketProxy* socket2);
    void invalidChanged(bool invalid);

protected:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

private:
    void FollowSocket(cSocketProxy*& member, QMetaObject::Connection& connection, cSocketProxy* socket);
    int Mode() const;
    static int CellSize();

    bool mDirty = true;
    cQtSignalSlotSwitchDriver* mModeDriver;
    cSocketProxy* mSocket = nullptr;
    cChannel* mChannel = nullptr;
    cSocketProxy* mSocket2 = nullptr;
    bool mStereo = false;
    QMetaObject::Connection mSocketConnection;
    QMetaObject::Connection mChannelConnection;
    QMetaObject::Connection mSocket2Connection;
};
