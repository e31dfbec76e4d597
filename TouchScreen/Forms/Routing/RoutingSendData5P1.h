#pragma once

#include "TouchScreen/Forms/Routing/RoutingSendData.h"

#include <QList>
#include <QStringList>

class cQMLListBoxBackend;

// A send into a 5.1 surround main: besides the plain row's controls, the surround position,
// divergence, LFE and non-LFE levels and the LR/LCR/LCR+ mode, linked from the source channel's
// mixer object. The surround position replaces the pan.
class cRoutingSendData5P1 : public cRoutingSendData
{
    Q_OBJECT
    Q_PROPERTY(QObject* surroundPanXBackend READ surroundPanXBackend CONSTANT)
    Q_PROPERTY(QObject* surroundPanYBackend READ surroundPanYBackend CONSTANT)
    Q_PROPERTY(QObject* divergenceBackend READ divergenceBackend CONSTANT)
    Q_PROPERTY(QObject* lfeBackend READ lfeBackend CONSTANT)
    Q_PROPERTY(QObject* nonLFEBackend READ nonLFEBackend CONSTANT)
    Q_PROPERTY(QObject* surroundModeListBackend READ surroundModeListBackend CONSTANT)

public:
    // Non-LFE levels stop at 0 dB.
    static constexpr UWORD kNonLFEMaximum = 0x8000;

    cRoutingSendData5P1(const char* namePrefix, cChannel* channel, eRoutingType routingType,
                        const cControlData& controlData, QObject* parent);
    ~cRoutingSendData5P1() override;

    QObject* surroundPanXBackend() const;
    QObject* surroundPanYBackend() const;
    QObject* divergenceBackend() const;
    QObject* lfeBackend() const;
    QObject* nonLFEBackend() const;
    QObject* surroundModeListBackend() const;

    cQMLContinuousControllerBackend* SurroundXBackend() const { return mSurroundX; }
    cQMLContinuousControllerBackend* SurroundYBackend() const { return mSurroundY; }
    cQMLContinuousControllerBackend* DivergenceBackend() const { return mDivergence; }
    cQMLContinuousControllerBackend* LFEBackend() const { return mLFE; }
    cQMLContinuousControllerBackend* NonLFEBackend() const { return mNonLFE; }
    cQMLListBoxBackend* ModeBackend() const { return mMode; }

    bool hasPan() const override { return false; }
    bool is5P1() const override { return true; }
    void Link(cChannel* selectedChannel, UBYTE flag) override;
    void DestroyDrivers() override;

    // The mode texts and values every surround row copies, filled on first use.
    static const QStringList& SurroundModeDescriptions();
    static const QList<UBYTE>& SurroundModeValues();

private:
    static QStringList mSurroundModeDescriptions;
    static QList<UBYTE> mSurroundModeValues;

    // The six parameter bases of one kind of source mixer; the mode is ORed with the number for
    // inputs, added for the others (the same below 128).
    struct sSurroundBases
    {
        UWORD mX;
        UWORD mY;
        UWORD mDivergence;
        UWORD mLFE;
        UWORD mNonLFE;
        UWORD mMode;
        bool mModeOred;
    };
    void LinkSurround(const cChannel& source, const sSurroundBases& bases, UBYTE flag);
    void LinkInput(const cChannel& source, UBYTE flag);
    void LinkFXReturn(const cChannel& source, UBYTE flag);
    void LinkGroup(const cChannel& source, UBYTE flag);

    cQMLContinuousControllerBackend* mSurroundX = nullptr;
    cQMLContinuousControllerBackend* mSurroundY = nullptr;
    cQMLContinuousControllerBackend* mDivergence = nullptr;
    cQMLContinuousControllerBackend* mLFE = nullptr;
    cQMLContinuousControllerBackend* mNonLFE = nullptr;
    cQMLListBoxBackend* mMode = nullptr;
};
