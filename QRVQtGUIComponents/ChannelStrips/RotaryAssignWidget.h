#pragma once

#include "QRVCommon/ChannelStripKey.h"
#include "QRVCommon/LCDBacklightColours.h"
#include "QRVCommon/NameChangeListener.h"
#include "QRVCommon/TouchScreen/Channels/UINameColourManager.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class cHighlightWidget;
class cTextDisplay;

// A framed label showing the strip a rotary control works on: its full type name and number
// above its name, the frame in the strip's colour. It listens to the name and colour manager for
// its key, so renames and colour changes made anywhere show at once.
class cRotaryAssignWidget : public QWidget, public cColourChangeListener, public cNameChangeListener
{
    Q_OBJECT

public:
    explicit cRotaryAssignWidget(QSize size, QWidget* parent = nullptr);
    ~cRotaryAssignWidget() override;

    // Follows another strip.
    void SettingChanged(sChannelStripKey key);
    sChannelStripKey GetKey() const { return mKey; }

    // The manager may call these from its syscall thread; the look changes on the GUI thread, and
    // only for the widget's own key.
    void NameChanged(sChannelStripKey key, QString name) override;
    void ColourChanged(sChannelStripKey key, eLCDBacklightColours colour) override;
    void UpdateChannelColour(eLCDBacklightColours colour);

    void ListenToNameandColourChanges();
    void StopListeningToNameAndColourChanges();

    const cTextDisplay* TypeLabel() const { return mTypeLabel; }
    const cTextDisplay* NameLabel() const { return mNameLabel; }
    const cHighlightWidget* Frame() const { return mHighlight; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateUI();
    void UpdateChannelText(const QString& name);
    QString CurrentName() const;
    // Runs a change at once on the widget's thread, or queues it there from another one.
    template <typename tChange>
    void OnOwnThread(tChange change);

    sChannelStripKey mKey{CST_MONO_AUX, 0};
    cHighlightWidget* mHighlight = nullptr;
    cTextDisplay* mTypeLabel = nullptr;
    cTextDisplay* mNameLabel = nullptr;
    // Guarded: at shutdown the client may go before the forms that show the label.
    QPointer<cUINameColourManager> mNameColourManager;
    bool mListening = false;
};
