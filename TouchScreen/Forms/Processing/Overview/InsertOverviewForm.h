#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class cAudioSendPointParent;
class cImageWidget;
class cInsertOverviewForm;
class cStyledPanel;
class cTextDisplay;

// The insert view's own object: 0x1000 whether the insert point is assigned, 0x1001 whether it
// is bypassed, each a byte, non-zero true; passed on to the view's queued signals. Syscall thread.
class cInsertOverviewFormDriver : public cNetObject
{
public:
    cInsertOverviewFormDriver(const char* name, cInsertOverviewForm& view);
    ~cInsertOverviewFormDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;

private:
    cInsertOverviewForm& mView;
};

// The insert A or B block of the overviews: whether the selected channel's insert point is
// assigned and bypassed, from the surface's channel selector, and the Tessa logo while a
// dynamics unit feeds the insert return. GUI thread, but for the driver's signals.
class cInsertOverviewForm : public QWidget
{
    Q_OBJECT

public:
    cInsertOverviewForm(bool halfHeight, QWidget* parent = nullptr);
    ~cInsertOverviewForm() override;

    void Init(const QString& prefix, cChannel::eInsertPoint point, const QString& title);

    // The dynamics unit feeding the insert return of the stored channel, or null.
    cAudioSendPointParent* GetCurrentDynamicsUnit() const;

    cChannel* GetChannel() const { return mChannel; }
    cTextDisplay* GetAssignedLabel() const { return mAssignedLabel; }
    cTextDisplay* GetBypassedLabel() const { return mBypassedLabel; }
    cImageWidget* GetLogo() const { return mLogo; }
    cNetObject* GetDriver() const { return mDriver.get(); }

Q_SIGNALS:
    void SignalInsertAssigned(bool assigned);
    void SignalInsertBypassed(bool bypassed);

public Q_SLOTS:
    void ChangeChannel(cChannel* channel);
    void SendPointUpdated(cChannel* channel);
    void ReceivePointUpdated(cChannel* channel);
    void InsertSignaledAssigned(bool assigned);
    void InsertSignaledBypassed(bool bypassed);

private:
    void UpdateLogo();

    const bool mHalfHeight;
    cStyledPanel* mPanel = nullptr;
    cTextDisplay* mAssignedLabel = nullptr;
    cTextDisplay* mBypassedLabel = nullptr;
    QPointer<cChannel> mChannel;
    cImageWidget* mLogo = nullptr;
    std::unique_ptr<cInsertOverviewFormDriver> mDriver;
    cChannel::eInsertPoint mPoint = cChannel::INSERT_A;
};
