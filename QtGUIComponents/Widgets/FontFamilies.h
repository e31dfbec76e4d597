#pragma once

// The font families the user interface names; the application registers them from its
// resource bundle at start.
namespace FontFamilies {
constexpr const char* kArial = "Arial";
constexpr const char* kArialNarrow = "Arial Narrow";
constexpr const char* kArialRoundedMTBold = "Arial Rounded MT Bold";
constexpr const char* kArialBlack = "Arial Black";
constexpr const char* kMSShellDlg2 = "MS Shell Dlg 2";
constexpr const char* kSwis721BT = "Swis721 BT";
constexpr const char* kSwis721LtCnBT = "Swis721 LtCn BT";
constexpr const char* kSwis721CnBT = "Swis721 Cn BT";
constexpr const char* kErasItcTEEMed = "ErasItcTEEMed";
constexpr const char* kErasMediumITC = "Eras Medium ITC";
constexpr const char* kHandwriting = "Handwriting";
constexpr const char* kGoodTimes = "Good Times";
constexpr const char* kGFOrdnerInverted = "GF Ordner Inverted";
constexpr const char* kMicrogrammaDEEBolExt = "MicrogrammaDEEBolExt";
constexpr const char* kDigital7 = "Digital-7";
constexpr const char* kDigital7Mono = "Digital-7 Mono";
constexpr const char* kRaavi = "Raavi";
constexpr const char* kBradleyHandITCTT = "Bradley Hand ITC TT";
constexpr const char* kExo2 = "Exo 2";
} // namespace FontFamilies
