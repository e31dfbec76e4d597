#pragma once

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVCommon/TouchScreen/Patching/Socket.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class cFXUnit;
class cImageWidget;
class cQtSignalSlotSwitchDriver;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cTextDisplay;
class QHBoxLayout;
class QVBoxLayout;

// The small panel that sums up one insert point of the selected channel: what the insert is
// patched to (an FX unit, a Tessa unit or sockets, with where those sockets are) and its In/Out
// switch. The switch and the assigned flag follow the surface's channel selector; the rest is
// read from the channel and patching models whenever the channel or its insert patch changes.
class cInsertSummaryWidget : public QWidget
{
    Q_OBJECT

public:
    // "No socket", beside the real locations.
    static constexpr int kNoLocation = 15;

    explicit cInsertSummaryWidget(QWidget* parent = nullptr);
    ~cInsertSummaryWidget() override;

    // Once, by the owner: builds the panel for the insert point and follows the selected channel.
    void Init(cChannel::eInsertPoint point);

    // The insert is assigned and switched in.
    bool GetIn() const;
    bool GetAssigned() const;
    void UpdateLogo();
    bool CheckFullAssignment() const;

    // What a socket location shows; a location outside the list traces and shows nothing.
    QString GetShortLocationDescription(int location) const;
    QPixmap GetPixmapForLocation(int location, bool send) const;
    QString GetIOPortNumber(int location) const;

    cChannel::eInsertPoint GetInsertPoint() const { return mPoint; }
    cChannel* GetChannel() const { return mChannel; }
    cFXUnit* GetFXUnit() const;
    cStyledPanel* Panel() const { return mPanel; }
    cTextDisplay* Description() const { return mDescription; }
    cImageWidget* Logo() const { return mLogo; }
    cImageWidget* SendLogo() const { return mSendLogo; }
    cTextDisplay* IOPortNumber() const { return mIOPortNumber; }
    cTextDisplay* SendIOPortNumber() const { return mSendIOPortNumber; }
    cSwitchWidget* InSwitch() const { return mInSwitch; }
    QString GetTitle() const { return mTitle; }

Q_SIGNALS:
    void InButtonReleased();
    void InSwitchStateChanged();
    void AssignedChanged();

public Q_SLOTS:
    void ChannelChanged(cChannel* Channel);
    void InsertPointsUpdated(cChannel* Channel);
    void FXUnitTypeChanged(cFXUnit* FXUnit);

private:
    void CreateUI();
    void CreateAssignments();
    void DisconnectFXUnit();
    void SetTitle(const QString& title);
    void HideAll();
    // The location of the socket owning a point, kNoLocation for another owner or none.
    int LocationOfSendPointOwner(const class cAudioSendPoint* point) const;
    int LocationOfReceivePointOwner(const class cAudioReceivePoint* point) const;
    void ShowUnit(const QPixmap& logo, const QString& description);
    void ShowSockets();

    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
    QPointer<cChannel> mChannel;
    QPointer<cFXUnit> mFXUnit;
    QString mTitle;
    std::unique_ptr<cQtSignalSlotSwitchDriver> mAssignedDriver;
    cSwitchControlDriverWrapper* mInSwitchDriver = nullptr;

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mPanel = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QHBoxLayout* mLogoLayout = nullptr;
    cImageWidget* mSendLogo = nullptr;
    cTextDisplay* mSendIOPortNumber = nullptr;
    cImageWidget* mLogo = nullptr;
    cTextDisplay* mIOPortNumber = nullptr;
    cTextDisplay* mDescription = nullptr;
    QHBoxLayout* mInSwitchLayout = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
};
