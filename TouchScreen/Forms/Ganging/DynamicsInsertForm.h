#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "TouchScreen/Forms/Placeholder/PlaceholderForm.h"

#include <QPointer>

class cDynamicsUnitClient;

// The Tessa editor an insert form shows over itself while its insert runs through a dynamics
// unit. Until the Tessa editor is built it stands in with the unit's name, so the insert form
// around it can be driven and seen; it keeps what the insert form tells it.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:

    cChannel::eInsertPoint mInsert = cChannel::INSERT_A;
    cDynamicsUnitClient* mUnit = nullptr;
    QPointer<cChannel> mChannel;
    QString mName;
    bool mHasComponents = false;
    bool mLibraryPanelAllowed = false;
};
