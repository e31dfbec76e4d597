#include "QRVEditor/OfflineSystem/OfflineSystemManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "KVNet/Core/Syscall.h"
#include "QRVCommon/Surface/Discovery/Discovery.h"
#include "QRVCommon/Surface/Discovery/StageBoxDiscoveryObject.h"
#include "QRVCommon/Surface/Discovery/UnitTypeSettings.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscovery.h"
#include "QRVCommon/TouchScreen/UIManagers/SurfaceDiscoveryObject.h"
#include "QRVEditor/ApplicationLauncher.h"
#include "QRVEditor/FileLocations.h"
#include "QRVEditor/Settings/EditorSettings.h"
#include "QRVEditor/Settings/SettingsKeys.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

namespace {

struct sCardRow
{
    UBYTE mIdent;
    const char* mName;
};

const eUnitType kSurfaceTypes[] = {UNIT_TYPE_VARO_A, UNIT_TYPE_VARO_B, UNIT_TYPE_VARO_C,
                                   UNIT_TYPE_NIMO_A, UNIT_TYPE_NIMO_B, UNIT_TYPE_NIMO_C};
const eUnitType kKorvoTypes[] = {UNIT_TYPE_RAKO_Z, UNIT_TYPE_RAKO_A, UNIT_TYPE_RAKO_B, UNIT_TYPE_RAKO_C,
                                 UNIT_TYPE_TELO_A, UNIT_TYPE_TELO_B, UNIT_TYPE_TELO_C};
const sCardRow kIOPortCards[] = {
    {0x3F, "None"},
    {0x03, "Vela"},
    {0x04, "MADI"},
    {0x02, "Ethersound"},
    {0x08, "Ethersound V1"},
    {0x0B, "Dante"},
    {0x0E, "Waves 2"},
    {0x0F, "Waves"},
    {0x11, "Velox"},
    {0x12, "Waves 3"},
    {0x19, "Lumvel"},
    {0x1C, "AES XLR 0 In 5 Out"},
    {0x1D, "AES XLR 1 In 4 Out"},
    {0x1E, "AES XLR 2 In 3 Out"},
    {0x1F, "AES XLR 3 In 2 Out"},
    {0x1A, "MADI-HX"},
    {0x1B, "Linx Link"},
};
const sCardRow kNewIOPortCard = {0x1B, "LinxLink"};
const sCardRow kLinxaCards[] = {
    {0, "Empty"}, {3, "Digital In"}, {4, "Digital Out"}, {1, "Analogue In"}, {2, "Analogue Out"},
};

bool IsCompactRack(int type)
{
    return type >= int(UNIT_TYPE_TELO_A) && type <= int(UNIT_TYPE_TELO_C);
}

bool IsCompactSurface(int type)
{
    return type >= int(UNIT_TYPE_NIMO_A) && type <= int(UNIT_TYPE_NIMO_C);
}

// The last row whose type equals the value, so that a later row wins over an earlier twin.
int FindTypeRow(const QQmlObjectListModel<cUnitType>& model, int type)
{
    for (int row = model.count() - 1; row >= 0; --row) {
        if (int(model.at(row)->type()) == type)
            return row;
    }
    return -1;
}

template <typename T>
int FindIdentRow(const QQmlObjectListModel<T>& model, UBYTE ident)
{
    for (int row = model.count() - 1; row >= 0; --row) {
        if (UBYTE(model.at(row)->ident()) == ident)
            return row;
    }
    return -1;
}

template <typename T>
UBYTE IdentOf(const T* card)
{
    return card != nullptr ? UBYTE(card->ident()) : 0;
}

QString LinxaConnectedKey(int port)
{
    return QString::fromLatin1(kLinxaConnectedKeyPattern).arg(port);
}

QString LinxaCardKey(int port, int slot)
{
    return QString::fromLatin1(kLinxaCardIdKeyPattern).arg(port).arg(slot);
}

} // namespace

cOfflineSystemManager::cOfflineSystemManager(QObject* parent)
    : QObject(parent)
    , mKorvoTypes(nullptr)
    , mSurfaceTypes(new QQmlObjectListModel<cUnitType>(this))
    , mIOPortCardTypes(nullptr)
    , mLinxaCardTypes(nullptr)
{
    for (const eUnitType type : kSurfaceTypes)
        mSurfaceTypes->append(new cUnitType(type, this));
    mKorvoTypes = new QQmlObjectListModel<cUnitType>(this);
    for (const eUnitType type : kKorvoTypes)
        mKorvoTypes->append(new cUnitType(type, this));
    mIOPortCardTypes = new QQmlObjectListModel<cIOPortCardType>(this);
    for (const sCardRow& card : kIOPortCards)
        mIOPortCardTypes->append(new cIOPortCardType(card.mIdent, QString::fromLatin1(card.mName), this));
    if (QFile::exists(cFileLocations::DataDirectory() + kAllowNewOptionCardsFileName))
        mIOPortCardTypes->append(
            new cIOPortCardType(kNewIOPortCard.mIdent, QString::fromLatin1(kNewIOPortCard.mName), this));
    for (int port = 0; port < kNumberOfIOPorts; ++port)
        mCurrentOptionCardIndexes << 0;
    mLinxaCardTypes = new QQmlObjectListModel<cLinxaCard>(this);
    for (const sCardRow& card : kLinxaCards)
        mLinxaCardTypes->append(new cLinxaCard(card.mIdent, QString::fromLatin1(card.mName), this));
    for (int port = 0; port < kNumberOfLinxaPortPairs; ++port) {
        mLinxaConnected << false;
        mLinxaCardIndexes.insert(port, QList<int>{0, 0, 0, 0});
    }
    LoadUnitTypes();
    LoadOptionCards();
    LoadLinxaDetails();
}

bool cOfflineSystemManager::showInitialSetup() const
{
    return EditorSettings::ReadBool(kShowInitialSetupKey, true);
}

void cOfflineSystemManager::setShowInitialSetup(bool showInitialSetup)
{
    if (!Store({{kShowInitialSetupKey, showInitialSetup}}))
        showInitialSetup = this->showInitialSetup();
    Q_EMIT showInitialSetupChanged(showInitialSetup);
}

bool cOfflineSystemManager::Store(const QList<QPair<QString, QVariant>>& values)
{
    const bool written = EditorSettings::Write(values);
    const QString error = written ? QString() : EditorSettings::TellNotWritten();
    if (error != mSettingsError) {
        mSettingsError = error;
        Q_EMIT settingsErrorChanged(mSettingsError);
    }
    return written;
}

int cOfflineSystemManager::currentOptionCardIndex(int Slot) const
{
    if (Slot < 1 || Slot > mCurrentOptionCardIndexes.size())
        return -1;
    return mCurrentOptionCardIndexes.at(Slot - 1);
}

bool cOfflineSystemManager::currentLinxaConnected(int Port) const
{
    return Port >= 0 && Port < mLinxaConnected.size() && mLinxaConnected.at(Port);
}

int cOfflineSystemManager::currentLinxaCardIndex(int Port, int Slot) const
{
    const auto cards = mLinxaCardIndexes.constFind(Port);
    if (cards == mLinxaCardIndexes.constEnd() || Slot < 0 || Slot >= cards->size())
        return -1;
    return cards->at(Slot);
}

QList<UBYTE> cOfflineSystemManager::GetIOPortCardIdents() const
{
    QList<UBYTE> idents;
    for (const int row : mCurrentOptionCardIndexes) {
        const cIOPortCardType* card = mIOPortCardTypes->at(row);
        idents << IdentOf(card);
    }
    return idents;
}

bool cOfflineSystemManager::IsOfferedSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType,
                                           const QList<UBYTE>& Idents) const
{
    if (FindTypeRow(*mKorvoTypes, int(KorvoUnitType)) < 0 || FindTypeRow(*mSurfaceTypes, int(SurfaceUnitType)) < 0
        || Idents.size() != kNumberOfIOPorts)
        return false;
    // A live unit reports an empty slot as 0, as an absent setting reads here: it matches no
    // card but is no card from outside the table either.
    return std::all_of(Idents.begin(), Idents.end(), [this](UBYTE ident) {
        return ident == kEmptySlotIdent || FindIdentRow(*mIOPortCardTypes, ident) >= 0;
    });
}

bool cOfflineSystemManager::setBasicOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType,
                                                 bool ShowDialogOnStartup)
{
    // Not stored, the program would start the old system as if this one had been chosen: the
    // dialog stays, with the choice still shown for another try.
    if (!Store({{kKorvoIDKey, int(KorvoUnitType)},
                {kConsoleIDKey, int(SurfaceUnitType)},
                {kShowInitialSetupKey, ShowDialogOnStartup}}))
        return false;
    LoadUnitTypes();
    Q_EMIT setupSelected();
    return true;
}

bool cOfflineSystemManager::setOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType,
                                            cIOPortCardType* IOPortCard1, cIOPortCardType* IOPortCard2,
                                            cIOPortCardType* IOPortCard3, cIOPortCardType* IOPortCard4,
                                            cIOPortCardType* IOPortCard5)
{
    return setOfflineSetup(KorvoUnitType, SurfaceUnitType,
                           {IdentOf(IOPortCard1), IdentOf(IOPortCard2), IdentOf(IOPortCard3), IdentOf(IOPortCard4),
                            IdentOf(IOPortCard5)});
}

bool cOfflineSystemManager::setOfflineSetup(eUnitType KorvoUnitType, eUnitType SurfaceUnitType, QList<UBYTE> Idents)
{
    if (Idents.size() != kNumberOfIOPorts) {
        DebugErrTrace(TRACE_HERE, "An offline set-up needs %d option cards, not %d", kNumberOfIOPorts,
                      int(Idents.size()));
        return false;
    }
    if (IsCompactRack(int(KorvoUnitType))) {
        Idents[1] = kNoCardIdent;
        Idents[2] = kNoCardIdent;
    }
    if (IsCompactSurface(int(SurfaceUnitType)))
        Idents[4] = kNoCardIdent;
    // A restart on a set-up the file did not take would bring the old system back as if the new
    // one had been applied; the page keeps the choice and says it was not saved.
    if (!Store({{kKorvoIDKey, int(KorvoUnitType)},
                {kConsoleIDKey, int(SurfaceUnitType)},
                {kKorvoOptionCardsKey, EditorSettings::OptionCardIdentTexts(Idents.mid(0, kNumberOfRackIOPorts))},
                {kSurfaceOptionCardsKey, EditorSettings::OptionCardIdentTexts(Idents.mid(kNumberOfRackIOPorts))}}))
        return false;
    LoadUnitTypes();
    cApplicationLauncher::RequestApplicationRestart();
    return true;
}

bool cOfflineSystemManager::setLinxaSetup(UBYTE Port, bool Connected, cLinxaCard* Card1, cLinxaCard* Card2,
                                          cLinxaCard* Card3, cLinxaCard* Card4)
{
    if (Port >= kNumberOfLinxaPortPairs) {
        DebugErrTrace(TRACE_HERE, "There is no expander port pair %d", int(Port));
        return false;
    }
    const cLinxaCard* cards[kNumberOfLinxaSlots] = {Card1, Card2, Card3, Card4};
    QList<QPair<QString, QVariant>> values{{LinxaConnectedKey(Port), Connected}};
    for (int slot = 0; slot < kNumberOfLinxaSlots; ++slot)
        values.append({LinxaCardKey(Port, slot), QVariant::fromValue<uchar>(IdentOf(cards[slot]))});
    // The side would reload the expander it already has.
    if (!Store(values))
        return false;
    cMessagesPollLocker locker;
    if (Port > 1) {
        if (cSurfaceDiscoveryObject* discovery = cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject())
            discovery->LoadVirtualQSnakeDevice(UBYTE(Port - 2));
    } else if (cStageBoxDiscoveryObject* discovery = cDiscovery::Instance()->GetStageBoxDiscoveryObject()) {
        discovery->LoadVirtualQSnakeDevice(Port);
    }
    LoadLinxaDetails();
    return true;
}

void cOfflineSystemManager::LoadUnitTypes()
{
    // The models as stored, not as the rack and surface would take them: a model no row offers
    // (or a text, read as 0) selects no row, so the page does not show a choice nobody made.
    const QSettings settings;
    mKorvoUnitType = settings.value(UnitTypeSettings::kRackKey, int(UnitTypeSettings::kDefaultRack)).toInt();
    mCurrentKorvoType = FindTypeRow(*mKorvoTypes, mKorvoUnitType);
    Q_EMIT currentKorvoTypeChanged(mCurrentKorvoType);
    mSurfaceUnitType = settings.value(UnitTypeSettings::kSurfaceKey, int(UnitTypeSettings::kDefaultSurface)).toInt();
    mCurrentSurfaceType = FindTypeRow(*mSurfaceTypes, mSurfaceUnitType);
    Q_EMIT currentSurfaceTypeChanged(mCurrentSurfaceType);
}

void cOfflineSystemManager::LoadOptionCards()
{
    const QList<UBYTE> idents = EditorSettings::ReadOptionCardIdents(kKorvoOptionCardsKey, kNumberOfRackIOPorts)
                                + EditorSettings::ReadOptionCardIdents(kSurfaceOptionCardsKey, kNumberOfSurfaceIOPorts);
    for (int port = 0; port < kNumberOfIOPorts; ++port)
        mCurrentOptionCardIndexes[port] = FindIdentRow(*mIOPortCardTypes, idents.at(port));
}

void cOfflineSystemManager::LoadLinxaDetails()
{
    for (int port = 0; port < kNumberOfLinxaPortPairs; ++port) {
        mLinxaConnected[port] = EditorSettings::ReadBool(LinxaConnectedKey(port).toLatin1().constData(), false);
        QList<int>& cards = mLinxaCardIndexes[port];
        for (int slot = 0; slot < kNumberOfLinxaSlots; ++slot) {
            const int ident = EditorSettings::ReadInt(LinxaCardKey(port, slot).toLatin1().constData(), 0);
            cards[slot] = FindIdentRow(*mLinxaCardTypes, UBYTE(ident));
        }
    }
}

#include "moc_OfflineSystemManager.cpp"
