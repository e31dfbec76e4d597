#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/MeterDriverBase.h"
#include "KVNet/Core/MeterNet.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QtGUIComponents/Widgets/CircularBuffer.h"

#include <QObject>
#include <QString>

#include <memory>

class cLEDWidgetBase;
class cMeterWidgetBase;
class cStereoReadyMeterContainer;

// The ballistics the meter wrappers give their meters: a jump up, 1.5 dB down per level.
constexpr SWORD kMeterAttackStep = cMeterNet::kInstantAttackStep;
constexpr SWORD kMeterDecayStep = -384;

// One remembered link of a meter side, so that it can be removed or replaced.
struct sMeterLink
{
    char mPath[sParameterLinkingCommand::kPathSize] = {};
    UWORD mParameter = 0;
    bool mLinked = false;
    bool mNoBallistics = false;

    void Store(const char* path, UWORD parameter, bool noBallistics);
    void Clear();
};

// Hands a meter object's levels to a meter widget.
class cMeterWidgetDisplayDriver : public cMeterDisplayDriverBase
{
public:
    cMeterWidgetDisplayDriver(cMeterDriverBase* meter, const char* name, SWORD attackStep, SWORD decayStep,
                              bool peakHold, UBYTE peakHoldTime);
    ~cMeterWidgetDisplayDriver() override;

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetDisplayStateToggle(bool state) override;

    void SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep);
    void SetAttackStep(SWORD step) { SetAttackAndDecayStep(step, mDecayStep); }
    void SetDecayStep(SWORD step) { SetAttackAndDecayStep(mAttackStep, step); }
    // The next level is shown at once.
    void ResetMeterBallistics();
    cMeterNet* MeterObject() const { return mMeterObject; }

private:
    cMeterDriverBase* mMeter;
    cMeterNet* mMeterObject;
};

// What a form makes for a meter widget: its display driver, one link at a time, deleted with the
// widget.
class cMeterWidgetDriverWrapper : public QObject
{
    Q_OBJECT

public:
    cMeterWidgetDriverWrapper(cMeterWidgetBase* widget, const char* name);
    ~cMeterWidgetDriverWrapper() override;

    // Replaces the stored link; refused before the widget is set up.
    void Link(const char* remotePath, UWORD remoteParameter, UBYTE remove);
    void Unlink();
    QString GetObjectName() const;
    bool IsLinked() const { return mLink.mLinked; }
    // The remote parameter of the link now made (0 for none).
    UWORD GetLinkedParameter() const { return mLink.mLinked ? mLink.mParameter : UWORD(0); }

    void SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep);
    void SetAttackStep(SWORD step);
    void SetDecayStep(SWORD step);
    // The driver's steps; 0 once the widget has gone.
    SWORD GetAttackStep() const;
    SWORD GetDecayStep() const;
    void ResetMeterBallistics();

public Q_SLOTS:
    void MeterWidgetAboutToBeDeleted();

private:
    cMeterWidgetDisplayDriver* mDriver = nullptr;
    cMeterWidgetBase* mWidget;
    sMeterLink mLink;
};

// A level history for a histogram widget: levels arrive on the syscall thread and are written
// into the history on the GUI thread.
class cHistogramDriverQObject : public QObject, public cMeterDriverBase
{
    Q_OBJECT

public:
    cHistogramDriverQObject(QObject* parent, const char* name, UWORD historyLength);
    ~cHistogramDriverQObject() override;

    void SetName(const char* name) override;
    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetDisplayStateToggle(bool state) override;
    bool UseDisplayValueNoBallistics() override { return false; }

    void LinkMeteringParameter(const char* path, UWORD parameter, UBYTE remove);
    // The processing block's bypass, so that the histogram shows whether the block works.
    void LinkBypassParameter(const char* path, UWORD parameter, UBYTE remove);
    // Fills the history with silence.
    void Reset();

    const circular_buffer<SWORD, true>* History() const { return &mHistory; }
    // Whether the processing block the history belongs to works (its bypass is off).
    bool IsEnabled() const { return mEnabled != 0; }
    QString GetObjectName() const;

Q_SIGNALS:
    void CacheUpdated(GAIN MeterValue);
    void EnabledChanged(bool Enabled);
    void NewNetworkValue(GAIN MeterValue);

public Q_SLOTS:
    void NetworkValueRecieved(GAIN MeterValue);

private:
    circular_buffer<SWORD, true> mHistory;
    UWORD mHistoryLength;
    UBYTE mEnabled = 0;
    std::unique_ptr<cMeterWidgetDisplayDriver> mDriver;
};

class cPeakLEDWrapper;

// One side of a peak LED: hands the larger of level and peak to the wrapper.
class cPeakLEDMeterDriver : public cMeterDisplayDriverBase
{
public:
    cPeakLEDMeterDriver(cPeakLEDWrapper* wrapper, bool leftSide, const char* name);
    ~cPeakLEDMeterDriver() override;

    void NewMeterValueLog(SWORD level, SWORD peak) override;
    void SetDisplayStateToggle(bool) override {}
    void ResetMeterBallistics();
    void SetSteps(SWORD attackStep, SWORD decayStep);
    cMeterNet* MeterObject() const { return static_cast<cMeterNet*>(GetAudioObject()); }

private:
    bool mLeftSide;
    cPeakLEDWrapper* mWrapper;
};

// An LED that lights when a level passes a threshold, mono or over both sides of a pair.
class cPeakLEDWrapper : public QObject
{
    Q_OBJECT

public:
    static constexpr SWORD kDefaultPeakThreshold = -768;

    cPeakLEDWrapper(cLEDWidgetBase* widget, const char* leftName, const char* rightName);
    ~cPeakLEDWrapper() override;

    // Called by the sides on the syscall thread.
    virtual void NewMeterValueLog(SWORD level, bool leftSide);

    void LinkLeftHandSide(const char* path, UWORD parameter, UBYTE remove, bool noBallistics);
    void LinkRightHandSide(const char* path, UWORD parameter, UBYTE remove, bool noBallistics);
    void UnlinkLeftHandSide();
    void UnlinkRightHandSide();
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    void SetPeakThreshold(SWORD threshold) { mPeakThreshold = threshold; }
    QString GetLeftObjectName() const;
    QString GetRightObjectName() const;
    void ResetMeterBallistics();
    void SetAttackAndDecayStep(SWORD attackStep, SWORD decayStep);
    void SetAttackStep(SWORD step);
    void SetDecayStep(SWORD step);

public Q_SLOTS:
    void LEDWidgetAboutToBeDeleted();

private:
    void LinkSide(cPeakLEDMeterDriver* driver, sMeterLink& link, const char* path, UWORD parameter, UBYTE remove,
                  bool noBallistics);

    cPeakLEDMeterDriver* mLeft = nullptr;
    cPeakLEDMeterDriver* mRight = nullptr;
    bool mStereo = false;
    SWORD mLastLeftLevel = GAIN_OFF;
    SWORD mPeakThreshold = kDefaultPeakThreshold;
    cLEDWidgetBase* mWidget;
    sMeterLink mLeftLink;
    sMeterLink mRightLink;
};

// The two meters of a mono-or-stereo slot, linked together.
class cStereoReadyMeterDriverWrapper : public QObject
{
    Q_OBJECT

public:
    // Side names are the name followed by these, in a net object name of at most 63 characters.
    static constexpr int kLongestName = 57;

    cStereoReadyMeterDriverWrapper(cStereoReadyMeterContainer* container, const char* name);
    ~cStereoReadyMeterDriverWrapper() override;

    void Link(const char* path, UWORD leftParameter, UWORD rightParameter, UBYTE remove, bool keepLinks);
    void LinkLeft(const char* path, UWORD parameter, UBYTE remove);
    void LinkRight(const char* path, UWORD parameter, UBYTE remove);
    void UnlinkMeters();
    void SetStereo(bool stereo);
    bool IsStereo() const { return mStereo; }
    QString GetLeftAudioObjectName() const;
    bool IsLeftLinked() const { return mLeftLink.mLinked; }
    bool IsRightLinked() const { return mRightLink.mLinked; }
    UWORD LeftParameter() const { return mLeftLink.mParameter; }
    UWORD RightParameter() const { return mRightLink.mParameter; }

public Q_SLOTS:
    void MeterWidgetAboutToBeDeleted();

private:
    void LinkSide(cMeterWidgetBase* meter, cMeterWidgetDisplayDriver* driver, sMeterLink& link, const char* path,
                  UWORD parameter, UBYTE remove);

    cStereoReadyMeterContainer* mContainer;
    cMeterWidgetDisplayDriver* mLeft = nullptr;
    cMeterWidgetDisplayDriver* mRight = nullptr;
    sMeterLink mLeftLink;
    sMeterLink mRightLink;
    bool mStereo;
    bool mKeepLinks = false;
};
