#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"
#include "QtGUIComponents/QMLItems/QQuickWidgetWithOwnContext.h"

#include <QObject>

class cFormBase;
class cPortBPlusMADIMk2UIStatus;

// What the view shows of one MADI Mk2 link: its status as the card reports it and its four
// receiver Ignore settings, which the view may change.
class cMADIMk2OptionCardLinkInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int channelCount READ channelCount NOTIFY channelCountChanged)
    Q_PROPERTY(bool symbolError READ symbolError NOTIFY symbolErrorChanged)
    Q_PROPERTY(bool signalOK READ signalOK NOTIFY signalOKChanged)
    Q_PROPERTY(bool clockOK READ clockOK NOTIFY clockOKChanged)
    Q_PROPERTY(bool streamLock READ streamLock NOTIFY streamLockChanged)
    Q_PROPERTY(bool streamOK READ streamOK NOTIFY streamOKChanged)
    Q_PROPERTY(bool parityError READ parityError NOTIFY parityErrorChanged)
    Q_PROPERTY(bool parityInverted READ parityInverted NOTIFY parityInvertedChanged)
    Q_PROPERTY(bool parityStuckLow READ parityStuckLow NOTIFY parityStuckLowChanged)
    Q_PROPERTY(bool parityStuckHigh READ parityStuckHigh NOTIFY parityStuckHighChanged)
    Q_PROPERTY(bool validInverted READ validInverted NOTIFY validInvertedChanged)
    Q_PROPERTY(bool activeInverted READ activeInverted NOTIFY activeInvertedChanged)
    Q_PROPERTY(bool ignoreParity READ ignoreParity WRITE SetIgnoreParity NOTIFY ignoreParityChanged)
    Q_PROPERTY(bool ignoreValid READ ignoreValid WRITE SetIgnoreValid NOTIFY ignoreValidChanged)
    Q_PROPERTY(bool ignoreActive READ ignoreActive WRITE SetIgnoreActive NOTIFY ignoreActiveChanged)
    Q_PROPERTY(bool ignoreSymbolErrors READ ignoreSymbolErrors WRITE SetIgnoreSymbolErrors NOTIFY
                   ignoreSymbolErrorsChanged)

public:
    using QObject::QObject;

    int channelCount() const { return mChannelCount; }
    bool symbolError() const { return mSymbolError; }
    bool signalOK() const { return mSignalOK; }
    bool clockOK() const { return mClockOK; }
    bool streamLock() const { return mStreamLock; }
    bool streamOK() const { return mStreamOK; }
    bool parityError() const { return mParityError; }
    bool parityInverted() const { return mParityInverted; }
    bool parityStuckLow() const { return mParityStuckLow; }
    bool parityStuckHigh() const { return mParityStuckHigh; }
    bool validInverted() const { return mValidInverted; }
    bool activeInverted() const { return mActiveInverted; }
    bool ignoreParity() const { return mIgnoreParity; }
    bool ignoreValid() const { return mIgnoreValid; }
    bool ignoreActive() const { return mIgnoreActive; }
    bool ignoreSymbolErrors() const { return mIgnoreSymbolErrors; }

    void SetChannelCount(int value);
    void SetSymbolError(bool value);
    void SetSignalOK(bool value);
    void SetClockOK(bool value);
    void SetStreamLock(bool value);
    void SetStreamOK(bool value);
    void SetParityError(bool value);
    void SetParityInverted(bool value);
    void SetParityStuckLow(bool value);
    void SetParityStuckHigh(bool value);
    void SetValidInverted(bool value);
    void SetActiveInverted(bool value);
    void SetIgnoreParity(bool value);
    void SetIgnoreValid(bool value);
    void SetIgnoreActive(bool value);
    void SetIgnoreSymbolErrors(bool value);

Q_SIGNALS:
    void channelCountChanged();
    void symbolErrorChanged();
    void signalOKChanged();
    void clockOKChanged();
    void streamLockChanged();
    void streamOKChanged();
    void parityErrorChanged();
    void parityInvertedChanged();
    void parityStuckLowChanged();
    void parityStuckHighChanged();
    void validInvertedChanged();
    void activeInvertedChanged();
    void ignoreParityChanged();
    void ignoreValidChanged();
    void ignoreActiveChanged();
    void ignoreSymbolErrorsChanged();

private:
    int mChannelCount = 0;
    bool mSymbolError = false;
    bool mSignalOK = false;
    bool mClockOK = false;
    bool mStreamLock = false;
    bool mStreamOK = false;
    bool mParityError = false;
    bool mParityInverted = false;
    bool mParityStuckLow = false;
    bool mParityStuckHigh = false;
    bool mValidInverted = false;
    bool mActiveInverted = false;
    bool mIgnoreParity = false;
    bool mIgnoreValid = false;
    bool mIgnoreActive = false;
    bool mIgnoreSymbolErrors = false;
};

// The settings and status of a MADI Mk2 card fitted in an I/O port, as a QML view: the rate and
// redundancy of each link pair, which link feeds each input block and which blocks each link
// sends, the sync source link, and the status of the eight links, through the card's status
// object.
class cMADIMk2OptionCardForm : public cQQuickWidgetWithOwnContext, public cControlData
{
    Q_OBJECT
    Q_PROPERTY(cQMLListBoxBackend* syncSourceListSlection READ syncSourceListSlection CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* linkInfo READ linkInfo CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* sampleRateListBoxesBackend READ sampleRateListBoxesBackend CONSTANT)
    Q_PROPERTY(QQmlObjectListModelBase* redundancyListBoxesBackend READ redundancyListBoxesBackend CONSTANT)

public:
    static constexpr const char* kViewUrl = "qrc:/Setup/Audio/MADIMk2OptionCardForm.qml";

    cMADIMk2OptionCardForm(unsigned char portIndex, cFormBase* parentForm, QWidget* parent);
    ~cMADIMk2OptionCardForm() override;

    cQMLListBoxBackend* syncSourceListSlection() const { return mSyncSource; }
    QQmlObjectListModelBase* linkInfo() const { return mLinkInfo; }
    QQmlObjectListModelBase* sampleRateListBoxesBackend() const { return mSampleRates; }
    QQmlObjectListModelBase* redundancyListBoxesBackend() const { return mRedundancy; }
    cMADIMk2OptionCardLinkInfo* LinkInfo(int link) const;
    cQMLListBoxBackend* SampleRateList(int pair) const;
    cQMLListBoxBackend* RedundancyList(int pair) const;
    cPortBPlusMADIMk2UIStatus* Status() const { return mStatus; }
    const QByteArray& CardPath() const { return mCardPath; }

    Q_INVOKABLE void inputRoutingRadioPressed(int LinkIndex, int InputBlockIndex);
    Q_INVOKABLE void outputRoutingRadioPressed(int LinkIndex, int OutputBlockIndex);

Q_SIGNALS:
    void inputBlockSourceLinkChangedSignal(int inputBlockIndex, int linkIndex, bool radioOn);
    void outputStartBlockChangedSignal(int linkIndex, int outputChannelBlockIndex, bool radioOn);

public Q_SLOTS:
    void StatusChanged(UBYTE LinkIndex);
    void IgnoreChanged(UBYTE LinkIndex);
    void RateModeChanged(UBYTE LinkIndex);
    void EnableRedundantChanged(UBYTE LinkPairIndex);
    void InputBlockSourceLinkChanged(UBYTE InputBlockIndex);
    void OutputStartBlockChanged(UBYTE LinkIndex);
    void SetRateMode(int pair);
    void SetEnableRedundant(int pair);
    void SetIgnoreParity(int link);
    void SetIgnoreValid(int link);
    void SetIgnoreActive(int link);
    void SetIgnoreSymbolErrors(int link);

private:
    void SetupQML();
    void RefreshInputRouting();
    void RefreshOutputRouting();
    void CopyLink(int link);

    QQmlObjectListModel<cMADIMk2OptionCardLinkInfo>* mLinkInfo;
    QQmlObjectListModel<cQMLListBoxBackend>* mSampleRates;
    QQmlObjectListModel<cQMLListBoxBackend>* mRedundancy;
    cQMLListBoxBackend* mSyncSource = nullptr;
    cPortBPlusMADIMk2UIStatus* mStatus = nullptr;
    QByteArray mCardPath;
    bool mInputRadios[4][8] = {};
    bool mOutputRadios[8][4] = {};
};
