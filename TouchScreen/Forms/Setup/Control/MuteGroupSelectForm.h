#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVQtGUIComponents/ControlData.h"

#include <QString>
#include <QWidget>

#include <memory>

class cLabeledComponent;
class cUserControlDataRepresenter;
class cValueWidget;

// The designer record of the mute group select form: the labelled number box, laid out at its
// base geometry, the box made with the control data's flags.
struct Ui_cMuteGroupSelectForm : public cControlData
{
    explicit Ui_cMuteGroupSelectForm(const cControlData& controlData) : cControlData(controlData) {}

    cLabeledComponent* mChannelNumberCompenent = nullptr;
    cValueWidget* mChannelNumberEdit = nullptr;

    void setupUi(QWidget* form);
};

// The sub-form of the soft key and IP controller set-up forms that picks one of the eight mute
// groups in a number box. A mute group is the strip key of type DCA numbered 24 to 31; the
// embedding form reads the choice straight from mSelectedChannelStripKey and passes
// FormControlsChanged on as its own. GUI thread only.
class cMuteGroupSelectForm : public QWidget, public cControlData
{
    Q_OBJECT

public:
    static constexpr UBYTE kFirstMuteGroup = 24;
    static constexpr UBYTE kLastMuteGroup = 31;

    // namePrefix: the stem of the number driver's name, as "SoftkeySetupForm MuteGroup".
    cMuteGroupSelectForm(const QString& namePrefix, const cControlData& controlData, QWidget* parent);
    ~cMuteGroupSelectForm() override;

    // Back to mute group 1, reported as a change.
    void Reset();
    // Shows the key's mute group and reports it; a key of another type or number is traced and
    // changes nothing.
    void SetSetSelectedChannelStripKey(sChannelStripKey key);

    cValueWidget* GetNumberEdit() const { return mUi->mChannelNumberEdit; }
    cUserControlDataRepresenter* GetNumberDriver() const { return mNumberDriver; }

    sChannelStripKey mSelectedChannelStripKey{CST_DCA, kFirstMuteGroup};

Q_SIGNALS:
    void FormControlsChanged();
    void SelectedChannelStripKeyChanged(sChannelStripKey Key);

public Q_SLOTS:
    void ChannelNumberChanged();

private:
    void CreateUI();
    void CreateDrivers(const QString& namePrefix);
    void Select(UBYTE number);

    cUserControlDataRepresenter* mNumberDriver = nullptr;
    std::unique_ptr<Ui_cMuteGroupSelectForm> mUi;
};
