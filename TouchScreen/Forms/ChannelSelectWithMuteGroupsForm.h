#pragma once

#include "TouchScreen/Forms/ChannelSelectForm.h"

// The channel select form with "Mute Group" after the owner's types: its eight mute groups travel
// as the DCA keys 24 to 31.
class cChannelSelectWithMuteGroupsForm : public cChannelSelectForm
{
    Q_OBJECT

public:
    cChannelSelectWithMuteGroupsForm(cFormBase* owner, const QString& name, QWidget* parent);

    void SetSelectedChannelStripKey(sChannelStripKey key) override;
    void SetChannelTypes(const sChannelTypes& types, const QString& label) override;

    int GetMuteGroupIndex() const { return mMuteGroupIndex; }

public Q_SLOTS:
    void ChannelTypeChanged(int index) override;

protected:
    const sRepresentedData* NumbersOfIndex(int index, eChannelStripType& type) const override;

private:
    int mMuteGroupIndex = -1;
};
