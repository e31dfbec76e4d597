#pragma once

#include "KVNet/Core/KVTypes.h"
#include "QRVQtGUIComponents/FormBase.h"

class cPermissionBlockingWidget;
class cScenePreviewBlockingWidget;
class cSigGenSettingsForm;
class cStyledPanel;

// The signal generator tab of the rack setup page: the rack's generator settings in a titled
// panel, covered for users without "Audio Settings" and while a scene preview runs.
class cKorvoSigGenSettingsForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr const char* kPrefix = "KorvoSigGen";

    explicit cKorvoSigGenSettingsForm(const cControlData& controlData, QWidget* parent = nullptr);
    ~cKorvoSigGenSettingsForm() override;

    cSigGenSettingsForm* GetSigGenForm() const { return mSigGen; }
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cScenePreviewBlockingWidget* GetPreviewBlock() const { return mPreviewBlock; }

Q_SIGNALS:
    // Declared for the setup page's connections; the tab has no mains setting to report.
    void EnableMainsStateChanged(UBYTE State);

private:
    cStyledPanel* mSignalSettingsPanel = nullptr;
    cStyledPanel* mSubPanel = nullptr;
    cSigGenSettingsForm* mSigGen = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cScenePreviewBlockingWidget* mPreviewBlock = nullptr;
};
