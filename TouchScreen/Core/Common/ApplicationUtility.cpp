#include "TouchScreen/Core/Common/ApplicationUtility.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/FontFamilies.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QStandardPaths>
#include <QStringList>

namespace {

int sRegistrations = 0;

// One font of the table: the resource the console's build carries, the family it holds and the
// free file (under the system's data folders) drawn in its place.
struct sFontEntry
{
    const char* mResource;
    const char* mFamily;
    const char* mSubstitute;
};

const char kSans[] = "fonts/truetype/liberation/LiberationSans-Regular.ttf";
const char kSansBold[] = "fonts/truetype/liberation/LiberationSans-Bold.ttf";
const char kSansItalic[] = "fonts/truetype/liberation/LiberationSans-Italic.ttf";
const char kSansBoldItalic[] = "fonts/truetype/liberation/LiberationSans-BoldItalic.ttf";
const char kNarrow[] = "fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf";
const char kNarrowBold[] = "fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf";
const char kNarrowItalic[] = "fonts/truetype/liberation/LiberationSansNarrow-Italic.ttf";
const char kNarrowBoldItalic[] = "fonts/truetype/liberation/LiberationSansNarrow-BoldItalic.ttf";
const char kDejaVu[] = "fonts/truetype/dejavu/DejaVuSans.ttf";
const char kDejaVuBold[] = "fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char kHand[] = "fonts/truetype/fifthhorseman/dkg.ttf";
const char kHandBold[] = "fonts/truetype/fifthhorseman/dkgBd.ttf";
const char kSegments[] = "fonts/truetype/dseg/DSEG7Classic-Regular.ttf";

using namespace FontFamilies;
const sFontEntry kFonts[cApplicationUtility::kFontCount] = {
    {":/arial.ttf", kArial, kSans},
    {":/arialbd.ttf", kArial, kSansBold},
    {":/arialn.ttf", kArialNarrow, kNarrow},
    {":/arialnb.ttf", kArialNarrow, kNarrowBold},
    {":/arlrdbd.ttf", kArialRoundedMTBold, kSansBold},
    {":/ariblk.ttf", kArialBlack, kSansBold},
    {":/swiss.ttf", kSwis721BT, kSans},
    {":/swissb.ttf", kSwis721BT, kSansBold},
    {":/swissi.ttf", kSwis721BT, kSansItalic},
    {":/swissbi.ttf", kSwis721BT, kSansBoldItalic},
    {":/swissc.ttf", kSwis721CnBT, kNarrow},
    {":/swisscb.ttf", kSwis721CnBT, kNarrowBold},
    {":/swisscbi.ttf", kSwis721CnBT, kNarrowBoldItalic},
    {":/swissci.ttf", kSwis721CnBT, kNarrowItalic},
    {":/swissck.ttf", kSwis721CnBT, kNarrowBold},
    {":/swisscl.ttf", kSwis721LtCnBT, kNarrow},
    {":/EE03014T.ttf", kErasItcTEEMed, kDejaVu},
    {":/ERASMD.ttf", kErasMediumITC, kDejaVu},
    {":/hndwr.ttf", kHandwriting, kHand},
    {":/GOODTIME.ttf", kGoodTimes, kDejaVuBold},
    {":/DymoFontInvers.ttf", kGFOrdnerInverted, kDejaVu},
    {":/ME25096D.ttf", kMicrogrammaDEEBolExt, kDejaVuBold},
    {":/raavi.ttf", kRaavi, kSans},
    {":/digital-7.ttf", kDigital7, kSegments},
    {":/digital7mono.ttf", kDigital7Mono, kSegments},
    {":/Bradley_Hand_ITC_TT_Bold.ttf", kBradleyHandITCTT, kHandBold},
    {":/Exo2-SemiBold.otf", kExo2, kDejaVuBold},
    {":/Exo2-Bold.otf", kExo2, kDejaVuBold},
};

// The resource when the build carries it, else the installed free file (empty when neither is).
QString FontFile(const sFontEntry& entry)
{
    const QString resource = QString::fromLatin1(entry.mResource);
    if (QFile::exists(resource))
        return resource;
    const QString substitute = QString::fromLatin1(entry.mSubstitute);
    const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, substitute);
    return found.isEmpty() ? resource : found;
}

int AddFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        DebugErrTrace(TRACE_HERE, "Font could not be loaded. Path: \"%s\"", path.toLocal8Bit().constData());
    return id;
}

} // namespace

bool cApplicationUtility::LoadFont(const QString& path)
{
    return AddFont(path) >= 0;
}

int cApplicationUtility::RegisterFonts()
{
    ++sRegistrations;
    int added = 0;
    for (const sFontEntry& entry : kFonts) {
        const int id = AddFont(FontFile(entry));
        if (id < 0)
            continue;
        ++added;
        // A stand-in answers to the table's family unless the real family is there too.
        const QString family = QString::fromLatin1(entry.mFamily);
        const QStringList loaded = QFontDatabase::applicationFontFamilies(id);
        if (!loaded.isEmpty() && !loaded.contains(family) && !QFontDatabase().families().contains(family)
            && QFont::substitutes(family).isEmpty())
            QFont::insertSubstitution(family, loaded.first());
    }
    return added;
}

void cApplicationUtility::UnRegisterFonts()
{
    QFontDatabase::removeAllApplicationFonts();
}

int cApplicationUtility::GetRegistrationCount()
{
    return sRegistrations;
}
