#pragma once

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ParameterLinkingCommand.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QByteArray>
#include <QMetaObject>
#include <QString>

#include <array>
#include <memory>

class cBindingTable;
class cChannel;
class cCPRHighlightWidget;
class cFXUnit;
class cLabeledComponent;
class cRotaryWidget;
class cStereoReadyMeterContainer;
class cStereoReadyMeterDriverWrapper;
class cStyledPanel;
class cSwitchControlDriverWrapper;
class cSwitchWidget;
class cSwitchableColouredPanel;
class cTextDisplay;
class cValueWidget;

// The controls of an FX unit used as an insert: the insert's In switch (two for a dual-mono
// insert), the unit's dry and wet levels, meters of what the insert sends into the unit and of
// what comes back on its return, and the PEQ button over the state of the return's EQ. The FX
// screen shows the insert panel; a channel's insert form the FX-unit panel.
class cFXInsertControlForm : public cFormBase
{
    Q_OBJECT

public:
    // inInsertForm: shown inside a channel's insert form (the FX-unit panel) rather than on the
    // FX screen (the insert panel).
    cFXInsertControlForm(cFormBase* parentForm, bool inInsertForm);
    ~cFXInsertControlForm() override;

    // Builds the widgets and drivers, named after the owner's name; once.
    void CreateComponents(const QString& name);
    // Binds the form to a unit and the channel it is inserted on (or none). Another unit moves
    // the dry/wet and EQ-state links and the unit's names; the same unit only redoes the layout
    // and the meters.
    void SetFXUnit(cFXUnit* unit, cChannel* channel);
    // Lays the form out for the unit's input shape: dual mono or single.
    void Reset(cFXUnit* unit, cChannel* channel);
    // Makes (remove 0) or removes (remove 255) the dry/wet links to an FX manager and the EQ-state
    // link to a return's EQ intermediate.
    void CreateStaticAssignments(const char* fxManagerPath, const char* eqPath, UBYTE remove);
    void ResetSendPointMeters(bool stereo);
    void LinkSendPointMeters(cFXUnit* unit, bool stereo);
    void ResetReceivePointMeters(bool stereo);
    void LinkReceivePointMeters(cFXUnit* unit, bool stereo);
    // The link command (not queued) that drives the In switch, or the second one, from an
    // insert's intermediate.
    sParameterLinkingCommand CreateInsertLinkingCommand(const char* insertPath) const;
    sParameterLinkingCommand CreateInsertSecondLinkingCommand(const char* insertPath) const;
    UBYTE GetPEQSwitchState() const;
    // Sets the switch from code; FXUnitPEQPressed follows presses only.
    void SetPEQSwitchState(UBYTE state);

    cFXUnit* GetFXUnit() const { return mFXUnit; }
    cChannel* GetChannel() const { return mChannel; }
    bool IsInInsertForm() const { return mInInsertForm; }
    cSwitchWidget* GetPEQSwitch() const { return mPEQSwitch; }
    cSwitchWidget* GetInSwitch(int which) const { return which == 0 ? mInSwitch : mSecondInSwitch; }
    cSwitchableColouredPanel* GetEQStatePanel() const { return mEQStatePanel; }
    cTextDisplay* GetFXUnitText() const { return mFXUnitText; }
    cTextDisplay* GetDualMonoLabel() const { return mDualMonoLabel; }
    cTextDisplay* GetInsertStateText() const { return mInsertStateText; }
    cTextDisplay* GetReceivePointName(int which) const { return which == 0 ? mFirstName : mSecondName; }
    cValueWidget* GetDryBox() const { return mDryBox; }
    cValueWidget* GetWetBox() const { return mWetBox; }
    cRotaryWidget* GetDryWetRotary() const { return mDryWetRotary; }
    cStereoReadyMeterDriverWrapper* GetSendMeterDriver(int which) const { return mSendMeterDrivers[size_t(which & 1)]; }
    cStereoReadyMeterDriverWrapper* GetReturnMeterDriver(int which) const
    {
        return mReturnMeterDrivers[size_t(which & 1)];
    }
    cStereoReadyMeterContainer* GetSendMeter(int which) const { return mSendMeters[size_t(which & 1)]; }
    cStereoReadyMeterContainer* GetReturnMeter(int which) const { return mReturnMeters[size_t(which & 1)]; }
    const cBindingTable* GetBindings() const { return mBindings.get(); }

Q_SIGNALS:
    void FXUnitPEQPressed();

public Q_SLOTS:
    void InsertStateChanged(UBYTE State);
    void InputConfigurationChanged();
    void DualMonoInsertChanged();

private:
    void Init();
    void InitSizes();
    void CreateBindings();
    void Rebind(cChannel* channel);
    void ConnectUnit(cFXUnit* unit);
    void DisconnectUnit();
    QByteArray DriverName(const char* format) const;
    // The same, for the FX manager and return EQ of a unit number.
    void CreateStaticAssignments(UBYTE unitNumber, UBYTE remove);
    sParameterLinkingCommand InsertCommand(const char* insertPath, const cSwitchControlDriverWrapper* driver) const;

    bool mInInsertForm;
    QByteArray mPrefix;
    cFXUnit* mFXUnit = nullptr;
    cChannel* mChannel = nullptr;

    cStyledPanel* mInsertPanel = nullptr;
    cStyledPanel* mFXUnitPanel = nullptr;
    cStyledPanel* mSendPanel = nullptr;
    cStyledPanel* mPEQPanel = nullptr;
    cStyledPanel* mDryWetPanel = nullptr;
    cStyledPanel* mReturnPanel = nullptr;

    cTextDisplay* mFirstName = nullptr;
    cTextDisplay* mSecondName = nullptr;
    cTextDisplay* mInsertStateText = nullptr;
    cSwitchWidget* mInSwitch = nullptr;
    cSwitchWidget* mSecondInSwitch = nullptr;
    cSwitchControlDriverWrapper* mInDriver = nullptr;
    cSwitchControlDriverWrapper* mSecondInDriver = nullptr;

    cTextDisplay* mFXUnitText = nullptr;
    cTextDisplay* mDualMonoLabel = nullptr;
    cTextDisplay* mProgramName = nullptr;

    std::array<cStereoReadyMeterContainer*, 2> mSendMeters{};
    std::array<cStereoReadyMeterDriverWrapper*, 2> mSendMeterDrivers{};
    std::array<cStereoReadyMeterContainer*, 2> mReturnMeters{};
    std::array<cStereoReadyMeterDriverWrapper*, 2> mReturnMeterDrivers{};

    cSwitchableColouredPanel* mEQStatePanel = nullptr;
    cSwitchWidget* mPEQSwitch = nullptr;
    cCPRHighlightWidget* mHighlight = nullptr;

    cLabeledComponent* mDryWetComponent = nullptr;
    cRotaryWidget* mDryWetRotary = nullptr;
    cValueWidget* mDryBox = nullptr;
    cValueWidget* mWetBox = nullptr;
    std::unique_ptr<cBindingTable> mBindings;

    std::array<QMetaObject::Connection, 4> mUnitConnections;
};
