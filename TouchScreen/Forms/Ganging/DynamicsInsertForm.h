#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QMap>
#include <QPointer>

class cDynamicsUnitClient;
class cPelmoControlForm;

// The Tessa editor an insert form shows over itself while its insert runs through a dynamics
// unit: one editor per unit, made the first time the unit is shown and kept while the form
// lives, so a unit shown again comes back as it was left.
class cDynamicsInsertForm : public cPlaceholderForm
{
    Q_OBJECT

public:
    explicit cDynamicsInsertForm(cFormBase* parentForm);
    ~cDynamicsInsertForm() override;

    // name prefixes the editor's own objects ("Insert A").
    void CreateComponents(cChannel::eInsertPoint insert, const QString& name, cDynamicsUnitClient* unit,
                          cChannel* channel);
    void SetDynamicsUnit(cDynamicsUnitClient* unit, cChannel* channel);
    // Whether the editor's library panel may show; the insert form says so as it shows and hides.
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();

    bool IsLibraryPanelAllowed() const { return mLibraryPanelAllowed; }
    cDynamicsUnitClient* GetDynamicsUnit() const { return mUnit; }
    cChannel* GetChannel() const { return mChannel.data(); }
    cChannel::eInsertPoint GetInsertPoint() const { return mInsert; }
    bool HasComponents() const { return mHasComponents; }
    // The editor of the unit shown now; null before the first unit.
    cPelmoControlForm* GetPelmoControlForm() const;
    void AboutToShowForm() override;
    void AboutToHideForm() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:

    cChannel::eInsertPoint mInsert = cChannel::INSERT_A;
    cDynamicsUnitClient* mUnit = nullptr;
    QPointer<cChannel> mChannel;
    QString mName;
    bool mHasComponents = false;
    bool mLibraryPanelAllowed = false;
    QMap<cDynamicsUnitClient*, QPointer<cPelmoControlForm>> mEditors;
    QPointer<cPelmoControlForm> mShownEditor;
};
