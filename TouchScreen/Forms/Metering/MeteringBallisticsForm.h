#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/NetObject.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <memory>

class cBindingTable;
class cCPRHighlightWidget;
class cLabeledComponent;
class cLibraryForm;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cUserControlDriverWrapper;
class cValueWidget;
struct sFontStyle;

// How the meters of the whole surface move: attack (the time to rise 10 dB), release (the time
// to fall 10 dB), how long a peak stays held, a button that clears every held peak and a library
// of ballistics presets. The settings live in the surface's "Metering Repeater"; the form shows
// and edits them over links. Attack and peak hold pass through the form's own object, whose
// parameters hold them as the repeater does (0x1000 the attack's gain code per 20 ms frame,
// 0x1001 the hold in frames), because the widgets show them as times. A surface setup tab.
class cMeteringBallisticsForm : public cFormBase, public cNetObject
{
    Q_OBJECT

public:
    static constexpr UWORD kAttackParam = 0x1000;
    static constexpr UWORD kPeakHoldParam = 0x1001;
    static constexpr UWORD kRepeaterAttack = 0x1DBE;
    static constexpr UWORD kRepeaterRelease = 0x1DBF;
    static constexpr UWORD kRepeaterPeakHold = 0x1DC0;
    static constexpr UWORD kRepeaterPeakReset = 0x1DC1;
    static constexpr const char* kRepeater = "Metering Repeater";
    // Time codes of 5 ms and 300 ms, the attack widget's range.
    static constexpr UWORD kFastestAttack = 22038;
    static constexpr UWORD kSlowestAttack = 32633;
    static constexpr UWORD kReleaseLower = 31744;
    static constexpr UWORD kReleaseUpper = 32743;
    // The hold widget's top stands for a hold until reset, 0 frames.
    static constexpr UWORD kPeakHoldTop = 500;
    static constexpr UWORD kDefaultAttackCode = 43008;
    static constexpr UWORD kDefaultPeakHoldFrames = 25;

    cMeteringBallisticsForm(const cControlData& controlData, QWidget* parent);
    ~cMeteringBallisticsForm() override;

    void CreateDrivers();
    void CreateAssignments();
    void CreateLibraryPopup();

    void EntrypointMessage(cKVNetMessage& message) override;

    // The seconds a meter needs for 10 dB at x dB per frame, and back.
    static double DBPerFRameToSecPer10DB(double x);
    static double SecPer10DBToDBPerFrame(double x);
    // The attack widget's position for a gain code of the repeater, at the nearer end of the
    // widget's range when outside it.
    static UWORD AttackPositionOf(UWORD code);
    // The gain code the repeater takes for an attack widget position.
    static UWORD AttackCodeOf(UWORD position);

    cValueWidget* GetAttackWidget() const { return mAttack; }
    cValueWidget* GetReleaseWidget() const { return mRelease; }
    cValueWidget* GetPeakHoldWidget() const { return mPeakHold; }
    cSwitchWidget* GetPeakHoldResetSwitch() const { return mPeakHoldReset; }
    cSwitchWidget* GetLibrarySwitch() const { return mLibrarySwitch; }
    cUserControlDriverWrapper* GetAttackDriver() const { return mAttackDriver; }
    cUserControlDriverWrapper* GetReleaseDriver() const { return mReleaseDriver; }
    cUserControlDriverWrapper* GetPeakHoldDriver() const { return mPeakHoldDriver; }
    cCPRHighlightWidget* GetHighlight() const { return mHighlight; }
    cLibraryForm* GetLibrary() const { return mLibrary; }

Q_SIGNALS:
    void IncomingAttackValueChangedSignal(UWORD Value);
    void IncomingPeakHoldFramesValueChangedSignal(UWORD Value);

public Q_SLOTS:
    void AttackWidgetValueChanged();
    void IncomingAttackValueChanged(UWORD Value);
    void PeakHoldFramesWidgetValueChanged();
    void IncomingPeakHoldFramesValueChanged(UWORD Value);

private:
    cValueWidget* MakeValueField(cLabeledComponent* field, const QString& label, const char* name,
                                 const sFontStyle& labelStyle);
    void Send(UWORD parameter, UWORD value);

    cStyledPanel* mMainPanel = nullptr;
    cLabeledComponent* mAttackTextField = nullptr;
    cLabeledComponent* mReleaseTextField = nullptr;
    cLabeledComponent* mPeakHoldFramesTextField = nullptr;
    cLabeledComponent* mPeakHoldResetButton = nullptr;
    cLabeledComponent* mLibraryButton = nullptr;
    cValueWidget* mAttack = nullptr;
    cValueWidget* mRelease = nullptr;
    cValueWidget* mPeakHold = nullptr;
    cSwitchWidget* mPeakHoldReset = nullptr;
    cSwitchWidget* mLibrarySwitch = nullptr;
    // The drivers below are the table's.
    std::unique_ptr<cBindingTable> mBindings;
    cUserControlDriverWrapper* mAttackDriver = nullptr;
    cUserControlDriverWrapper* mReleaseDriver = nullptr;
    cUserControlDriverWrapper* mPeakHoldDriver = nullptr;
    cSwitchControlDriverWrapper* mPeakHoldResetDriver = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;
    cLibraryForm* mLibrary = nullptr;

    UWORD mLastAttackCode = kDefaultAttackCode;
    UWORD mLastPeakHoldFrames = kDefaultPeakHoldFrames;
    bool mAttackReceived = false;
    bool mPeakHoldReceived = false;
    // The positions last shown for the repeater's values: the widgets' echo of them is not a
    // change of the user's (the time codes are coarser than the gain codes).
    int mShownAttackPosition = -1;
    int mShownPeakHoldPosition = -1;
};
