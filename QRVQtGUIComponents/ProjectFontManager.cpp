#include "QRVQtGUIComponents/ProjectFontManager.h"

#include "KVNet/Core/DebugTrace.h"
#include "QtGUIComponents/Widgets/FontFamilies.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtGlobal>

#include <cstring>

cProjectFontManager* cProjectFontManager::instance = nullptr;

namespace {

struct sSourceFont
{
    const char* mFamily;
    int mPoints;
    int mWeight;
    bool mItalic;
};

const sSourceFont kSourceFonts[] = {
    {FontFamilies::kArialNarrow, 7, 75, false},
    {FontFamilies::kArialNarrow, 8, 75, false},
    {FontFamilies::kArialNarrow, 10, 75, false},
    {FontFamilies::kArialNarrow, 12, 75, false},
    {FontFamilies::kArialRoundedMTBold, 7, -1, false},
    {FontFamilies::kArialBlack, 10, -1, false},
    {FontFamilies::kMSShellDlg2, 9, -1, false},
    {FontFamilies::kMSShellDlg2, 11, -1, false},
    {FontFamilies::kSwis721LtCnBT, 11, -1, false},
    {FontFamilies::kSwis721LtCnBT, 12, -1, false},
    {FontFamilies::kSwis721LtCnBT, 13, -1, false},
    {FontFamilies::kSwis721LtCnBT, 14, -1, false},
    {FontFamilies::kSwis721LtCnBT, 14, 25, true},
    {FontFamilies::kErasItcTEEMed, 14, -1, false},
    {FontFamilies::kErasItcTEEMed, 10, 75, false},
    {FontFamilies::kErasItcTEEMed, 12, 75, false},
    {FontFamilies::kErasMediumITC, 10, 75, false},
    {FontFamilies::kHandwriting, 20, -1, false},
    {FontFamilies::kHandwriting, 24, -1, false},
    {FontFamilies::kGoodTimes, 10, -1, false},
    {FontFamilies::kGoodTimes, 11, -1, false},
    {FontFamilies::kGFOrdnerInverted, 9, -1, false},
    {FontFamilies::kGFOrdnerInverted, 10, -1, false},
    {FontFamilies::kGFOrdnerInverted, 13, -1, false},
    {FontFamilies::kMicrogrammaDEEBolExt, 10, -1, false},
    {FontFamilies::kDigital7, 12, -1, false},
    {FontFamilies::kDigital7, 13, -1, false},
    {FontFamilies::kDigital7, 20, -1, false},
    {FontFamilies::kDigital7Mono, 36, -1, false},
    {FontFamilies::kRaavi, 7, 75, false},
    {FontFamilies::kRaavi, 8, 75, false},
    {FontFamilies::kBradleyHandITCTT, 12, 75, false},
    {FontFamilies::kBradleyHandITCTT, 14, 75, false},
    {FontFamilies::kExo2, 8, 75, false},
    {FontFamilies::kExo2, 11, 75, false},
    {FontFamilies::kExo2, 6, 63, false},
    {FontFamilies::kExo2, 7, 63, false},
    {FontFamilies::kExo2, 8, 63, false},
    {FontFamilies::kExo2, 13, 63, false},
    {FontFamilies::kExo2, 10, 63, false},
};

// The nearest installed family for each family of the tables that the console's own machines
// carry and this one may not.
struct sSubstitute
{
    const char* mFamily;
    const char* mInstalled;
};
const sSubstitute kSubstitutes[] = {
    {FontFamilies::kArial, "Liberation Sans"},
    {FontFamilies::kArialNarrow, "Liberation Sans Narrow"},
    {FontFamilies::kArialRoundedMTBold, "Liberation Sans"},
    {FontFamilies::kArialBlack, "Liberation Sans"},
    {FontFamilies::kMSShellDlg2, "Liberation Sans"},
    {FontFamilies::kSwis721BT, "Liberation Sans"},
    {FontFamilies::kSwis721LtCnBT, "Liberation Sans Narrow"},
    {FontFamilies::kSwis721CnBT, "Liberation Sans Narrow"},
    {FontFamilies::kErasItcTEEMed, "DejaVu Sans"},
    {FontFamilies::kErasMediumITC, "DejaVu Sans"},
    {FontFamilies::kHandwriting, "DkgHandwriting"},
    {FontFamilies::kBradleyHandITCTT, "DkgHandwriting"},
    {FontFamilies::kGoodTimes, "DejaVu Sans"},
    {FontFamilies::kGFOrdnerInverted, "DejaVu Sans"},
    {FontFamilies::kMicrogrammaDEEBolExt, "DejaVu Sans"},
    {FontFamilies::kDigital7, "DSEG7 Classic"},
    {FontFamilies::kDigital7Mono, "DSEG7 Classic"},
    {FontFamilies::kRaavi, "Liberation Sans"},
    {FontFamilies::kExo2, "DejaVu Sans"},
};

// A style entry: one of this table's fonts (own >= 0) or a base font, and its colour.
struct sStyleEntry
{
    int mOwn;
    sFont cFontManager::*mBase;
    QRgb mColour;
};

#define BASE(member, colour) {-1, &cFontManager::member, colour}
#define OWN(index, colour) {index, nullptr, colour}
#define COPY_OF_23 {-2, nullptr, 0}

const QRgb kCharcoal = 0xFF1D1D1D;
const QRgb kSilver = 0xFFD1D3D4;
const QRgb kWhite = 0xFFFFFFFF;
const QRgb kBlack = 0xFF000000;

const sStyleEntry kStyles[] = {
    BASE(mArial10, kCharcoal), BASE(mArial10, 0xFF231F20), BASE(mArial10, 0xFF505050), BASE(mArial10, 0xFF828282),
    BASE(mArial10, kSilver),
    BASE(mArial11, 0xFF505050),
    BASE(mArial12, kCharcoal), BASE(mArial12, 0xFF505050), BASE(mArial12, 0xFF646464), BASE(mArial12, kSilver),
    BASE(mArial13, 0xFF1E1E1E), BASE(mArial14, 0xFF1E1E1E),
    BASE(mArial14, kSilver),
    BASE(mArial15, 0xFF1E1E1E), BASE(mArial16, 0xFF1E1E1E),
    // 15
    BASE(mArial6, kWhite), BASE(mArial7, kWhite), BASE(mArial8, kWhite), BASE(mArial9, kWhite),
    BASE(mArial10, kWhite), BASE(mArial11, kWhite), BASE(mArial12, kWhite), BASE(mArial13, kWhite),
    BASE(mArial14, kWhite), BASE(mArial16, kWhite), BASE(mArial20, kWhite), BASE(mArial24, kWhite),
    // 27
    BASE(mArial10, kSilver), BASE(mArial12, kSilver), BASE(mArial13, kSilver), BASE(mArial14, kSilver),
    BASE(mArial16, kSilver), BASE(mArial20, kSilver),
    // 33
    BASE(mArial9, 0xFFE1C800), BASE(mArial10, 0xFFE1C800), BASE(mArial12, 0xFFE1C800), BASE(mArial13, 0xFFE1C800),
    // 37
    BASE(mArial9, 0xFF808080), BASE(mArial10, 0xFF808080), BASE(mArial12, 0xFF808080), BASE(mArial13, 0xFF808080),
    BASE(mArial14, 0xFF808080),
    // 42
    BASE(mArial8, 0xFFB4B4B4), BASE(mArial10, 0xFFB4B4B4), BASE(mArial12, 0xFFB4B4B4), BASE(mArial14, 0xFFB4B4B4),
    BASE(mArial16, 0xFFB4B4B4),
    // 47
    BASE(mArial10, 0xFFE1E1E1), BASE(mArial12, 0xFFE1E1E1), BASE(mArial13, 0xFFE1E1E1), BASE(mArial14, 0xFFE1E1E1),
    // 51
    BASE(mArial12, 0xFF231F20), BASE(mArial13, 0xFF231F20),
    // 53
    BASE(mArial9, kBlack), BASE(mArial10, kBlack), BASE(mArial11, kBlack), BASE(mArial12, kBlack),
    BASE(mArial14, kBlack),
    // 58
    BASE(mArial10, 0xFFFF0000), BASE(mArial12, 0xFFFF0000), BASE(mArial12Bold, 0xFFFF0000),
    BASE(mArial12Black, 0xFFFF0000),
    // 62
    BASE(mArial10, 0xFFFFA500), BASE(mArial12, 0xFFFFA500),
    BASE(mArial10Bold, 0xFFF9ED32), BASE(mArial12Bold, 0xFFF9ED32),
    BASE(mArial10Bold, 0xFF4B4BE6), BASE(mArial12Bold, 0xFF4B4BE6),
    BASE(mArial10, 0xFF00FF00), BASE(mArial12, 0xFF00FF00),
    BASE(mArial10Bold, 0xFF39B54A), BASE(mArial12Bold, 0xFF39B54A),
    BASE(mArial12, 0xFFFF5A00),
    // 73
    OWN(0, kWhite), OWN(1, kWhite), OWN(1, kBlack), OWN(2, 0xFF323232), OWN(3, 0xFF323232), OWN(3, 0xFFEBEBEB),
    OWN(4, kCharcoal), OWN(5, kWhite), OWN(5, kCharcoal),
    // 82
    BASE(mArial8Bold, 0xFFFF2020), BASE(mArial8Bold, 0xFFFFFF20), BASE(mArial8Bold, 0xFF20FF20),
    COPY_OF_23, COPY_OF_23,
    BASE(mArial14, 0xFF58595B),
    // 88
    BASE(mArial12, kSilver), BASE(mArial12, kSilver), BASE(mArial12, 0xFF444444),
    BASE(mArial12, kSilver), BASE(mArial12, kSilver), BASE(mArial12, 0xFF444444),
    BASE(mArial12, kSilver), BASE(mArial12, kSilver), BASE(mArial12, 0xFF444444),
    BASE(mArial12, kSilver), BASE(mArial12, kSilver), BASE(mArial12, 0xFF444444),
    BASE(mArial12, kSilver), BASE(mArial12, kSilver), BASE(mArial12, 0xFF444444),
    // 103
    BASE(mArial10, kSilver), BASE(mArial10, kSilver), BASE(mArial10, 0xFF444444),
    BASE(mArial12, kCharcoal), BASE(mArial12, kSilver), BASE(mArial12, 0xFF58595B),
    BASE(mArial10, kCharcoal), BASE(mArial10, kSilver), BASE(mArial10, 0xFF58595B),
    BASE(mArial12, kCharcoal), BASE(mArial12, kCharcoal), BASE(mArial12, 0xFF58595B),
    // 115
    BASE(mArial8Bold, kWhite), BASE(mArial8Bold, 0xFFB4B4B4), BASE(mArial9Bold, kWhite),
    BASE(mArial12, kWhite), BASE(mArial10, kWhite),
    // 120
    OWN(6, kCharcoal), OWN(7, kCharcoal), OWN(7, kWhite), OWN(7, 0xFF787878),
    OWN(29, 0xFF00CCFF), OWN(30, 0xFF00CCFF), OWN(31, kCharcoal),
    OWN(33, kWhite), OWN(34, kWhite), OWN(34, kBlack), OWN(35, kBlack), OWN(36, kWhite),
    OWN(37, kBlack), OWN(37, kWhite), OWN(38, kWhite), OWN(39, 0xFFB6D6C2),
    // 136
    OWN(28, 0xFF00CCFF), OWN(8, 0xFFE6E6E6), OWN(9, 0xFFBEBEBE), OWN(9, 0xFFE6E6E6),
    OWN(11, 0xFFE6E6E6), OWN(12, 0xFFE6E6E6), OWN(11, 0xFF30F702),
};

#undef BASE
#undef OWN
#undef COPY_OF_23

static_assert(sizeof(kSourceFonts) / sizeof(kSourceFonts[0]) == cProjectFontManager::kFontCount, "forty fonts");
static_assert(sizeof(kStyles) / sizeof(kStyles[0]) == cProjectFontManager::kStyleCount, "143 styles");

bool IsSevenSegment(const char* family)
{
    return std::strcmp(family, FontFamilies::kDigital7) == 0 || std::strcmp(family, FontFamilies::kDigital7Mono) == 0;
}

} // namespace

cProjectFontManager::cProjectFontManager(float factor)
    : mBase(cFontManager::Instance())
{
    for (int i = 0; i < kFontCount; ++i) {
        const sSourceFont& source = kSourceFonts[i];
        mSourceFonts[i] = QFont(QString::fromLatin1(source.mFamily), source.mPoints, source.mWeight, source.mItalic);
        // The free seven-segment stand-in is twice as wide as Digital-7: halved, its digits fit
        // the fields laid out for the real font.
        if (IsSevenSegment(source.mFamily) && QFontInfo(mSourceFonts[i]).family() != QLatin1String(source.mFamily))
            mSourceFonts[i].setStretch(QFont::UltraCondensed);
    }
    for (int i = 0; i < kFontCount; ++i)
        mFonts[i] = sFont(mSourceFonts[i], factor);
    for (int i = 0; i < kStyleCount; ++i) {
        const sStyleEntry& entry = kStyles[i];
        if (entry.mOwn == -2) {
            mStyles[i] = mStyles[23];
            continue;
        }
        mColours[i] = QColor::fromRgba(entry.mColour);
        const sFont* font = entry.mOwn >= 0 ? &mFonts[entry.mOwn] : &(mBase->*entry.mBase);
        mStyles[i] = sFontStyle(font, &mColours[i]);
    }
}

cProjectFontManager::~cProjectFontManager() = default;

void cProjectFontManager::InstallFontSubstitutes()
{
    const QStringList installed = QFontDatabase().families();
    for (const sSubstitute& substitute : kSubstitutes) {
        const QString family = QString::fromLatin1(substitute.mFamily);
        if (!installed.contains(family))
            QFont::insertSubstitution(family, QString::fromLatin1(substitute.mInstalled));
    }
}

void cProjectFontManager::Init(float fontScalingFactor)
{
    if (instance != nullptr)
        return;
    InstallFontSubstitutes();
    cFontManager::Init(fontScalingFactor);
    instance = new cProjectFontManager(fontScalingFactor);
}

void cProjectFontManager::Cleanup()
{
    if (instance == nullptr)
        return;
    delete instance;
    instance = nullptr;
    cFontManager::Cleanup();
}

cProjectFontManager* cProjectFontManager::Instance()
{
    if (instance == nullptr)
        qFatal("QRVQtGUIComponents/ProjectFontManager Cannot use fonts before Init in main e.g. globals");
    return instance;
}

const QFont& cProjectFontManager::SourceFont(int index) const
{
    if (index < 0 || index >= kFontCount) {
        DebugErrTrace(TRACE_HERE, "No font %d", index);
        return mSourceFonts[0];
    }
    return mSourceFonts[index];
}

const sFont& cProjectFontManager::Font(int index) const
{
    if (index < 0 || index >= kFontCount) {
        DebugErrTrace(TRACE_HERE, "No font %d", index);
        return mFonts[0];
    }
    return mFonts[index];
}

const sFontStyle& cProjectFontManager::Style(int index) const
{
    if (index < 0 || index >= kStyleCount) {
        DebugErrTrace(TRACE_HERE, "No font style %d", index);
        return mStyles[0];
    }
    return mStyles[index];
}
