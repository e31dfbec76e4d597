#include "TouchScreen/Forms/Routing/RoutingSendData5P1.h"

#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QtGUIComponents/KVNetDrivers/SignalSlotDrivers/QtSignalSlotListBoxDriver.h"
#include "QtGUIComponents/QMLItems/QMLContinuousControllerBackend.h"
#include "QtGUIComponents/QMLItems/QMLListBoxBackend.h"

namespace {
constexpr UWORD kPositionMaximum = 74;
} // namespace

cRoutingSendData5P1::cRoutingSendData5P1(const char* namePrefix, cChannel* channel, eRoutingType routingType,
                                         const cControlData& controlData, QObject* parent)
    : cRoutingSendData(namePrefix, channel, routingType, controlData, parent)
{
    mSurroundX = new cQMLContinuousControllerBackend(BackendName("Routing Surround X %s %d %s").constData(), *this, 0,
                                                     kPositionMaximum, false);
    mSurroundY = new cQMLContinuousControllerBackend(BackendName("Routing Surround Y %s %d %s").constData(), *this, 0,
                                                     kPositionMaximum, false);
    mDivergence = new cQMLContinuousControllerBackend(BackendName("Routing Divergence %s %d %s").constData(), *this,
                                                      0, kPositionMaximum, false);
    mLFE = new cQMLContinuousControllerBackend(BackendName("Routing LFE %s %d %s").constData(), *this, kLevelMinimum,
                                               kLevelMaximum, true);
    mNonLFE = new cQMLContinuousControllerBackend(BackendName("Routing Non LFE %s %d %s").constData(), *this,
                                                  kLevelMinimum, kNonLFEMaximum, true);
    mMode = new cQMLListBoxBackend(BackendName("Routing LCR Mode %s %d %s").constData(), SurroundModeDescriptions(),
                                   SurroundModeValues(), *this, nullptr);
}

cRoutingSendData5P1::~cRoutingSendData5P1()
{
    delete mMode;
    delete mNonLFE;
    delete mLFE;
    delete mDivergence;
    delete mSurroundY;
    delete mSurroundX;
}

QStringList cRoutingSendData5P1::mSurroundModeDescriptions;
QList<UBYTE> cRoutingSendData5P1::mSurroundModeValues;

const QStringList& cRoutingSendData5P1::SurroundModeDescriptions()
{
    if (mSurroundModeDescriptions.isEmpty())
        mSurroundModeDescriptions << QStringLiteral("LR") << QStringLiteral("LCR") << QStringLiteral("LCR+");
    return mSurroundModeDescriptions;
}

const QList<UBYTE>& cRoutingSendData5P1::SurroundModeValues()
{
    if (mSurroundModeValues.isEmpty())
        mSurroundModeValues << 0 << 1 << 2;
    return mSurroundModeValues;
}

QObject* cRoutingSendData5P1::surroundPanXBackend() const
{
    return mSurroundX;
}

QObject* cRoutingSendData5P1::surroundPanYBackend() const
{
    return mSurroundY;
}

QObject* cRoutingSendData5P1::divergenceBackend() const
{
    return mDivergence;
}

QObject* cRoutingSendData5P1::lfeBackend() const
{
    return mLFE;
}

QObject* cRoutingSendData5P1::nonLFEBackend() const
{
    return mNonLFE;
}

QObject* cRoutingSendData5P1::surroundModeListBackend() const
{
    return mMode;
}

void cRoutingSendData5P1::Link(cChannel* selectedChannel, UBYTE flag)
{
    cRoutingSendData::Link(selectedChannel, flag);
    const cChannel* source = RoutingType() == cRoutingType::Input ? selectedChannel : Channel();
    if (source == nullptr)
        return;
    switch (source->GetChannelStripKey().mChannelStripType) {
    case CST_INPUT:
        LinkInput(*source, flag);
        break;
    case CST_FX_RETURN:
        LinkFXReturn(*source, flag);
        break;
    case CST_MONO_GROUP:
    case CST_STEREO_GROUP:
        LinkGroup(*source, flag);
        break;
    default:
        // Nothing else sends into the surround main.
        break;
    }
}

void cRoutingSendData5P1::LinkSurround(const cChannel& source, const sSurroundBases& bases, UBYTE flag)
{
    const char* mixer = source.GetMixerName();
    const UWORD n = source.GetChannelNumber();
    mSurroundX->Link(mixer, UWORD(bases.mX + n), flag, true);
    mSurroundY->Link(mixer, UWORD(bases.mY + n), flag, true);
    mDivergence->Link(mixer, UWORD(bases.mDivergence + n), flag, true);
    mLFE->Link(mixer, UWORD(bases.mLFE + n), flag, true);
    mNonLFE->Link(mixer, UWORD(bases.mNonLFE + n), flag, true);
    mMode->Link(mixer, bases.mModeOred ? UWORD(bases.mMode | n) : UWORD(bases.mMode + n), flag, cRoutingSendData::kSynchronised);
}

void cRoutingSendData5P1::LinkInput(const cChannel& source, UBYTE flag)
{
    LinkSurround(source, {0x3200, 0x3280, 0x3380, 0x3400, 0x3480, 0x3300, true}, flag);
}

void cRoutingSendData5P1::LinkFXReturn(const cChannel& source, UBYTE flag)
{
    LinkSurround(source, {0x1880, 0x18A0, 0x18E0, 0x1900, 0x1920, 0x18C0, false}, flag);
}

void cRoutingSendData5P1::LinkGroup(const cChannel& source, UBYTE flag)
{
    LinkSurround(source, {0x2100, 0x2140, 0x21C0, 0x2200, 0x2240, 0x2180, false}, flag);
}

void cRoutingSendData5P1::DestroyDrivers()
{
    cRoutingSendData::DestroyDrivers();
    mSurroundX->DestroyDriver();
    mSurroundY->DestroyDriver();
    mDivergence->DestroyDriver();
    mLFE->DestroyDriver();
    mNonLFE->DestroyDriver();
    if (cQtSignalSlotListBoxDriver* driver = mMode->Driver())
        driver->DestroyDriver();
}

#include "moc_RoutingSendData5P1.cpp"
