#pragma once

#include "KVNet/Core/NetObject.h"
#include "QRVCommon/RGBLEDColours.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QObject>
#include <QString>

#include <array>
#include <atomic>

// The one net object of a touch screen through which the six soft rotaries beside it pass: two
// rows of three rotaries with their LED rings, and per row an In key with its LED and a peak LED.
// It is linked to each of those surface objects and to the surface's store of the screen's
// soft-rotary page; the east panel links its drivers to the range, value, delta and In
// parameters. Range, value, delta, LED and key traffic is passed on unchanged both ways.
//
// The setters run on the GUI thread: they only store a value and post a message to the manager
// itself, so everything it sends leaves from the syscall thread, in order.
class cTFTSoftRotaryManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    static constexpr const char* kProcessingName = "TFT Processing Soft Rotary Manager Name";
    static constexpr const char* kSettingsName = "TFT Settings Soft Rotary Manager Name";
    static constexpr const char* kPageStoreName = "Soft Rotaries Control Manager";
    static constexpr UWORD kNumberOfParameters = 34;
    static constexpr int kRotariesPerRow = 3;
    // A caller's buffer for the path builders.
    static constexpr int kPathSize = 128;

    // Parameters; add the rotary's index (0 to 2) to the per-rotary ones.
    static constexpr UWORD kPage = PARAMETER_BASE + 0x03;
    static constexpr UWORD kUpperRange = PARAMETER_BASE + 0x04;
    static constexpr UWORD kUpperValue = PARAMETER_BASE + 0x07;
    static constexpr UWORD kUpperDelta = PARAMETER_BASE + 0x0A;
    static constexpr UWORD kUpperRotaryLED = PARAMETER_BASE + 0x0D;
    static constexpr UWORD kUpperPeakLED = PARAMETER_BASE + 0x10;
    static constexpr UWORD kUpperInSwitch = PARAMETER_BASE + 0x11;
    static constexpr UWORD kUpperInLED = PARAMETER_BASE + 0x12;
    static constexpr UWORD kLowerRange = PARAMETER_BASE + 0x13;
    static constexpr UWORD kLowerValue = PARAMETER_BASE + 0x16;
    static constexpr UWORD kLowerDelta = PARAMETER_BASE + 0x19;
    static constexpr UWORD kLowerRotaryLED = PARAMETER_BASE + 0x1C;
    static constexpr UWORD kLowerPeakLED = PARAMETER_BASE + 0x1F;
    static constexpr UWORD kLowerInSwitch = PARAMETER_BASE + 0x20;
    static constexpr UWORD kLowerInLED = PARAMETER_BASE + 0x21;

    // The surface's parameters: the page store's page of each screen, a rotary's value, range and
    // relative moves, and the one parameter of an LED or key.
    static constexpr UWORD kStoreProcessingPage = PARAMETER_BASE + 0x06;
    static constexpr UWORD kStoreSettingsPage = PARAMETER_BASE + 0x07;
    static constexpr UWORD kRotaryValue = PARAMETER_BASE + 0x00;
    static constexpr UWORD kRotaryRange = PARAMETER_BASE + 0x02;
    static constexpr UWORD kRotaryDelta = PARAMETER_BASE + 0x04;
    static constexpr UWORD kObjectState = PARAMETER_BASE + 0x00;

    // surfaceHostName prefixes the surface's object names ("" for the surface in this process).
    explicit cTFTSoftRotaryManager(eTouchScreenType type, const QString& surfaceHostName = QString(),
                                   QObject* parent = nullptr);
    ~cTFTSoftRotaryManager() override;

    // The manager of the screen of that type while one exists (the east blocks link their drivers
    // and set its rings through it); null otherwise. GUI thread.
    static cTFTSoftRotaryManager* ForScreen(eTouchScreenType type);

    // Queues every link with the system builder.
    void CreateAssignments();

    // The surface's object paths; an index above 2 or a type above 2 leaves the buffer as it was.
    void FillRotaryPath(char* buffer, bool upper, UBYTE index) const;
    void FillRotaryLEDPath(char* buffer, bool upper, UBYTE index) const;
    void FillInSwitchPath(char* buffer, bool upper) const;
    void FillInSwitchLEDPath(char* buffer, bool upper) const;
    void FillPeakLEDPath(char* buffer, bool upper) const;

    // Sends the colour only when it differs from the one stored for that rotary.
    void SetRotaryLEDColour(bool upper, UBYTE index, eRGBLEDColours colour);
    void SendRotaryLEDState(bool upper, UBYTE index);
    eRGBLEDColours GetRotaryLEDColour(bool upper, UBYTE index) const;
    void TurnOffInSwitchLED(bool upper);
    void TurnOffPeakLED(bool upper);
    // Asks the surface's page store for the page; the stored page follows when it comes back.
    void SetCurrentPage(UBYTE page);
    UBYTE GetCurrentPage() const { return mCurrentPage.load(); }
    eTouchScreenType GetTouchScreenType() const { return mType; }

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

Q_SIGNALS:
    // A page arrived from the page store (or the manager's own request); syscall thread.
    void SoftRotaryPage(UBYTE Page);

private:
    // False, with a trace, for a type the manager has no object names for.
    bool KnownType() const;
    void FillPath(char* buffer, const char* row, const char* object) const;
    void SendToSelf(UWORD method, UBYTE value);

    std::atomic<UBYTE> mCurrentPage{0};
    // Written on the GUI thread, read when a new LED object links on the syscall thread.
    std::array<std::atomic<UBYTE>, kRotariesPerRow> mUpperColours{};
    std::array<std::atomic<UBYTE>, kRotariesPerRow> mLowerColours{};
    eTouchScreenType mType;
    QByteArray mSurfaceHostName;
};
