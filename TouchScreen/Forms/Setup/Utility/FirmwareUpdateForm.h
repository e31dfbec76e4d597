#pragma once

#include "QRVCommon/TouchScreen/UIManagers/UIFirmwareVersions.h"
#include "QRVQtGUIComponents/FormBase.h"

#include <QString>

#include <array>
#include <memory>

class cPermissionBlockingWidget;
class cPopupMessage;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;

// The firmware and software versions of the system, the surface and its touch screen first and
// the Korvo after them, read once when the form is made, and an "Update" button that, once
// confirmed, leaves the update request marker and asks the window to restart. The unconnected
// screens' variant only asks to restart; the connected one warns that an update resets the
// settings. GUI thread.
class cFirmwareUpdateForm : public cFormBase
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 14;
    // The row of the Korvo heading, counted from 0; a little further down than the rest.
    static constexpr int kKorvoRow = 11;
    static constexpr int kLabelX = 62;
    static constexpr int kValueX = 377;
    static constexpr int kFirstRowY = 10;
    static constexpr int kRowPitch = 29;
    static constexpr int kKorvoGap = 5;

    // fullScreen: a full-screen host shows the form, so the connected warning covers the screen.
    cFirmwareUpdateForm(const cControlData& controlData, bool fullScreen, bool unconnected, QWidget* parent);
    ~cFirmwareUpdateForm() override;

    // The fourteen values in row order, from the collected version texts.
    using tVersionTexts = std::array<QString, cUIFirmwareVersions::NUMBER_OF_VERSION_TEXTS>;
    static std::array<QString, kRowCount> RowValues(const tVersionTexts& texts);

    cTextDisplay* GetLabel(int row) const { return mLabels.at(size_t(row)); }
    cTextDisplay* GetValue(int row) const { return mValues.at(size_t(row)); }
    cSwitchWidget* GetUpdateButton() const { return mUpdateButton; }
    // Null while no identified surface of a matching firmware asks for the right.
    cPermissionBlockingWidget* GetPermissionBlock() const { return mPermissionBlock; }
    cPopupMessage* GetConnectedWarning() const { return mConnectedWarning; }
    cPopupMessage* GetDisconnectedRestart() const { return mDisconnectedRestart; }
    cPopupMessage* GetRequestFailed() const { return mRequestFailed; }

    void ActionPopupResult(cPopupMessage* source, eMessageResult result) override;

public Q_SLOTS:
    void UpdateButtonClicked();

private:
    void CreateUI(bool fullScreen);
    void LayoutUI();

    std::unique_ptr<cUIFirmwareVersions> mVersions;
    cStyledPanel* mPanel = nullptr;
    std::array<cTextDisplay*, kRowCount> mLabels{};
    std::array<cTextDisplay*, kRowCount> mValues{};
    cSwitchWidget* mUpdateButton = nullptr;
    cPermissionBlockingWidget* mPermissionBlock = nullptr;
    cPopupMessage* mConnectedWarning = nullptr;
    cPopupMessage* mDisconnectedRestart = nullptr;
    // Told when the update request cannot be written.
    cPopupMessage* mRequestFailed = nullptr;
    const bool mUnconnected;
};
