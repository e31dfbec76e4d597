#pragma once

// Every key of the editor's settings store (organisation "Kelvane", application "Orvex Vantor
// 1.71", INI form, one file per program version), one set for the editor's shell, its remote
// connection, the rack and surface sides and the on-screen surface.

// The offline system: rack and surface models, the option cards of I/O ports 1 to 3 and 4 to 5
// (lower-case hexadecimal idents), and the expanders of port pairs 0 and 1 (rack) and 2 (surface).
constexpr const char* kKorvoIDKey = "Setup/KorvoID";
constexpr const char* kConsoleIDKey = "Setup/ConsoleID";
constexpr const char* kKorvoOptionCardsKey = "Setup/KorvoOptionCards";
constexpr const char* kSurfaceOptionCardsKey = "Setup/SurfaceOptionCards";
constexpr const char* kLinxaConnectedKeyPattern = "Linxa %1 Connected";
constexpr const char* kLinxaCardIdKeyPattern = "Linxa %1/Slot %2 CardId";
constexpr const char* kShowInitialSetupKey = "Setup/ShowInitialSetup";
constexpr const char* kUSBDriveKey = "Setup/USBDrive";

// The windows.
constexpr const char* kMainWindowGeometryKey = "MainWindowGeometry";
constexpr const char* kWindowedTouchscreenKey = "Windowed Touchscreen";
constexpr const char* kWindowedTouchscreenSizeKey = "Windowed Touchscreen Size";
constexpr const char* kWindowedTouchscreenGeometryKey = "Windowed Touchscreen Geometry";
constexpr const char* kTouchScreenStateKey = "TouchScreenState";

// The remote connection and the on-screen surface.
constexpr const char* kLastConnectedUnitKey = "Last Connected Unit";
constexpr const char* kSelectedBankIndexKey = "SelectedBankIndex";
constexpr const char* kSelectedBankVisibleKey = "SelectedBankVisible";
