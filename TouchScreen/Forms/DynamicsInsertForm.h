#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVCommon/TouchScreen/Channels/Channel.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QPointer>

#include <array>

class cCPRHighlightWidget;
class cDynamicsLibraryForm;
class cDynamicsSetupOptionsForm;
class cDynamicsUnitClient;
class cFormContextMenu;
class cPelmoControlForm;

// What an insert tab shows while its insert runs through a Tessa unit: the unit's editor (one per
// unit, made the first time the unit is shown and kept, so a unit shown again comes back as it was
// left), the Tessa library popup, the "Tessa Options" setup menu and the copy/paste/reset frame of
// the insert's Tessa unit. The tab tells it which unit to show and whether it is visible; the
// library, the options and the editor's popups are reachable only while it is. GUI thread.
class cDynamicsInsertForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kNumberOfUnits = 64;
    // The prefix is kept in 64 characters with its terminator.
    static constexpr int kMaximumPrefixLength = 63;

    explicit cDynamicsInsertForm(cFormBase* parentForm);
    ~cDynamicsInsertForm() override;

    // Runs once, directly after construction. name prefixes the objects of the editors ("Insert A");
    // it is kept to its first 63 characters.
    void CreateComponents(cChannel::eInsertPoint insert, const QString& name, cDynamicsUnitClient* unit,
                          cChannel* channel);
    // Shows the unit's editor for the channel; a null unit only takes the shown editor away.
    void SetDynamicsUnit(cDynamicsUnitClient* unit, cChannel* channel);
    void SetDynamicsLibraryPanelCanShow();
    void SetDynamicsLibraryPanelMustHide();
    // Deletes every editor; the next unit shown gets a fresh one.
    void DeleteAllPelmoForms();
    void RecheckStereoStatus();

    bool IsLibraryPanelAllowed() const { return mPanelCanShow; }
    cDynamicsUnitClient* GetDynamicsUnit() const;
    cChannel* GetChannel() const;
    cChannel::eInsertPoint GetInsertPoint() const { return mInsert; }
    bool HasComponents() const { return mLibraryForm != nullptr; }
    const char* GetNamePrefix() const { return mNamePrefix; }
    // The editor of the unit shown now; null before the first unit and after the editors went.
    cPelmoControlForm* GetPelmoControlForm() const { return mCurrentEditor; }
    cPelmoControlForm* GetEditor(int unit) const;
    int NumberOfEditors() const;
    cDynamicsLibraryForm* GetLibraryForm() const { return mLibraryForm; }
    cDynamicsSetupOptionsForm* GetOptionsForm() const { return mOptionsForm; }
    cFormContextMenu* GetSetupMenu() const { return mSetupMenu; }
    cCPRHighlightWidget* GetHighlight() const { return mHighlight; }

public Q_SLOTS:
    void InputConfigurationChanged();
    void MixerConfigurationChanged(bool ShowRestore);

protected:
    bool event(QEvent* event) override;

private:
    void ShowEditor(cDynamicsUnitClient* unit, cChannel* channel, bool raiseMenu);
    void CreateSetupMenu();
    void BindOptions(bool bound);
    int CurrentUnitNumber() const;

    std::array<cPelmoControlForm*, kNumberOfUnits> mEditors{};
    cPelmoControlForm* mCurrentEditor = nullptr;
    std::array<QPointer<cChannel>, kNumberOfUnits> mChannels{};
    cDynamicsLibraryForm* mLibraryForm = nullptr;
    bool mPanelCanShow = false;
    cDynamicsSetupOptionsForm* mOptionsForm = nullptr;
    char mNamePrefix[kMaximumPrefixLength + 1] = {};
    cCPRHighlightWidget* mHighlight = nullptr;
    cFormContextMenu* mSetupMenu = nullptr;
    cChannel::eInsertPoint mInsert = cChannel::INSERT_A;
};
