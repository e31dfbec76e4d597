#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <atomic>

class cColouredWidget;
class cUIAutoMicMixerManager;
class cUserControlDriverWrapper;
class cUserControlMeter;

// One AMM channel in the overview: a thin gain meter over a square coloured by its state (yellow
// bypassed, black off, red muted, green on; in NOM mode an inner square for solo and chair), grey
// without an input. Its net object receives the states from the UI AMM manager on the syscall
// thread; the colours change on the GUI thread.
class cAMMChannelOverview : public QWidget, public cNetObject, public cControlData
{
    Q_OBJECT

public:
    static constexpr UBYTE kNoAMM = 4;

    cAMMChannelOverview(const char* netObjectName, UBYTE index, const cControlData& controlData,
                        QWidget* parent = nullptr);
    ~cAMMChannelOverview() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void Relink();

    UBYTE AMMChannelIndex() const { return mIndex; }
    UBYTE AMMNumber() const { return mAMMNumber; }
    bool HasChannel() const { return mHasChannel; }
    QColor OuterColour() const { return mOuterColour; }
    QColor InnerColour() const { return mInnerColour; }
    cUserControlMeter* Meter() const { return mMeter; }
    cColouredWidget* GreyCover() const { return mGreyCover; }
    int RelinkCount() const { return mRelinks; }

Q_SIGNALS:
    void CheckStateSignal();

public Q_SLOTS:
    void CheckStateSlot();
    void AMMInputsChanged();
    void NumberOfAMMsChanged(UBYTE NumberOfAmms);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateUI();
    void CreateDrivers();
    void CreateAssignments(UBYTE remove);
    void TakeChannel();

    UBYTE mIndex;
    cUIAutoMicMixerManager* mManager = nullptr;
    QPointer<cChannel> mChannel;
    UBYTE mAMMNumber = kNoAMM;
    std::atomic<bool> mOn{false};
    std::atomic<bool> mChair{false};
    std::atomic<bool> mSolo{false};
    std::atomic<bool> mMute{false};
    std::atomic<bool> mBypass{false};
    std::atomic<bool> mNOMMode{false};
    bool mHasChannel = true;
    std::atomic<bool> mHoldUpdates{false};
    QColor mOuterColour;
    QColor mInnerColour;
    cUserControlMeter* mMeter = nullptr;
    cColouredWidget* mGreyCover = nullptr;
    cUserControlDriverWrapper* mMeterDriver = nullptr;
    int mRelinks = 0;
};

// One overview group of eight AMM channel columns; a press anywhere on it selects the group.
class cAMMOverviewWidget : public cSquishableWidget, public cControlData
{
    Q_OBJECT

public:
    cAMMOverviewWidget(UBYTE groupIndex, const cControlData& controlData, QWidget* parent = nullptr);
    ~cAMMOverviewWidget() override;

    void SetAppearsSelected(bool selected);
    bool AppearsSelected() const;
    UBYTE GroupIndex() const { return mGroupIndex; }
    cAMMChannelOverview* Column(int column) const;
    cColouredWidget* PressArea() const { return mPressArea; }

Q_SIGNALS:
    void Pressed(UBYTE Index);

public Q_SLOTS:
    void BackgroundPressed();
    void AboutToBeDestroyed();

private:
    UBYTE mGroupIndex;
    cColouredWidget* mPressArea = nullptr;
    cColouredWidget* mHighlight = nullptr;
    cAMMChannelOverview* mColumns[8] = {};
};
