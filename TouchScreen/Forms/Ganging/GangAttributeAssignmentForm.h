#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/ChannelStripKey.h"
#include "StageBox/Core/MixEngine/ChannelGang.h"

#include <QWidget>

#include <memory>

class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cGangAttributeAssignmentForm;

// The ganging screen's attribute switches: which parts of the members move together. It keeps
// the attributes as last loaded or applied and as edited; the switches shown depend on the gang's
// strip type, and hidden flags (and polarity and the reserved flag, which have no switch) keep
// their loaded values.
class cGangAttributeAssignmentForm : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kNumberOfSwitches = 11;

    explicit cGangAttributeAssignmentForm(QWidget* parent);
    ~cGangAttributeAssignmentForm() override;

    // Loads a gang's attributes as both the applied and the edited state.
    void SetGangAttributes(const sChannelGang::sAttributes& attributes);
    const sChannelGang::sAttributes& GetCurrentAttributes() const { return mCurrentAttributes; }
    const sChannelGang::sAttributes& GetLastAppliedAttributes() const { return mLastAppliedAttributes; }
    void SetLastAppliedAttributes(const sChannelGang::sAttributes& attributes) { mLastAppliedAttributes = attributes; }
    bool AttributesChanged() const;

    cSwitchWidget* Switch(int index) const;
    cStyledPanel* Panel(int index) const;

Q_SIGNALS:
    void StateChanged();

public Q_SLOTS:
    void SetGangChannelStripType(eChannelStripType ChannelStripType);
    void AttributeChanged(UBYTE State);

private:
    void CreateUI();

    sChannelGang::sAttributes mLastAppliedAttributes = {};
    sChannelGang::sAttributes mCurrentAttributes = {};
    std::unique_ptr<Ui_cGangAttributeAssignmentForm> mUi;
};
