#pragma once

#include "QRVCommon/LCDBacklightColours.h"
#include "QtGUIComponents/Widgets/HelpLinkedObject.h"
#include "QtGUIComponents/Widgets/SquishableWidget.h"

#include <QColor>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

class cChannel;
class cChannelColourSelectWidget;
class cFormBase;
class cNameEditWidget;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
struct Ui_cNameAndColourPopup;

// Edits the name and LCD colour of one channel: a title in the channel's colour, the eight colour
// buttons, Close, and the name entry with its keyboard and quick names; optionally "<<" and ">>",
// which store the typed name and step to the neighbouring channel of the same kind. A colour is
// written at once; the name only when applied (Apply, Return, or a step). The popup sits centred
// on the screen on its form's global layer and closes on a press outside it.
class cNameAndColourPopup : public cSquishableWidget, public cHelpLinkedObject
{
    Q_OBJECT

public:
    // Base heights of the 1024 x 768 screen: with the stepping buttons, without them, and for a
    // wedge or IEM, whose names cannot be edited.
    static constexpr int kSteppingHeight = 552;
    static constexpr int kPlainHeight = 512;
    static constexpr int kMonitorHeight = 138;
    static constexpr int kNameLength = 8;

    cNameAndColourPopup(QWidget* parent, bool prevNextEnabled);
    ~cNameAndColourPopup() override;

    // Builds the widgets for the form whose global layer will host the popup; once, before the
    // first channel.
    void SetFormBase(cFormBase* form);
    void Display();
    void EnablePrevNext(bool enabled);
    QString TitleString() const;
    cChannel* GetChannel() const;

    bool IsShown() const { return mShown; }
    QRect GetPopupRect() const { return mPopupRect; }
    // The parts, for the owners' tests and pictures; null before SetFormBase.
    cTextDisplay* GetNameDisplay() const;
    cStyledPanel* GetNameAndColourPanel() const;
    cChannelColourSelectWidget* GetColourSelect() const;
    cNameEditWidget* GetNameEdit() const;
    cSwitchWidget* GetBackSwitch() const;
    cSwitchWidget* GetPrevButton() const;
    cSwitchWidget* GetNextButton() const;

public Q_SLOTS:
    void Close();
    void ChangeChannel(cChannel* Channel);
    void ChannelNameChanged(QString Name, cChannel* Channel);
    void ChannelColourChanged(eLCDBacklightColours LCDColour, QColor Colour, cChannel* Channel);
    void BackSwitchPressed();
    void PrevSwitchPressed();
    void NextSwitchPressed();
    void Apply(QString Text);
    void ResetName();
    void ColourSelectionChange(eLCDBacklightColours Colour);
    void ExternalCloseRequest(QPoint Point);
    void TabPressed();
    void BacktabPressed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void ConnectSignalSlots();
    void UpdateTitle();
    void FixHeight();
    void UpdatePopupRect(int height);
    bool SteppingShown() const;
    // Stores the typed name, then shows the neighbour; nothing without a channel.
    void Step(bool forward);
    // Emits one of the touch-screen window's own signals; the window lies above this library.
    void EmitWindowSignal(const char* signal) const;

    std::unique_ptr<Ui_cNameAndColourPopup> mUi;
    cFormBase* mFormBase = nullptr;
    // The channel model may be rebuilt under the popup.
    QPointer<cChannel> mChannel;
    QRect mPopupRect;
    bool mUICreated = false;
    bool mShown = false;
    bool mPrevNextEnabled;
};
