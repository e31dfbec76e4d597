#pragma once

#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <QWidget>

class cHelpBubble;
class cLayeredWidgetLayout;
class cUSBHotPlugFileManager;
class QToolButton;
struct sHelpBubbleRecord;

// The context help of one touch-screen window. Given the current help path (the tags of the
// screen and of the forms, tabs and panels shown), it puts up every bubble of the help file
// whose tag is on the path, on layer 15 of the window's layered layout; when the last shown
// bubble is closed it emits AllHelpTurnedOff. A popup with help of its own pushes an override
// tag, which replaces the path until it is popped.
//
// When "EnableHelpEdit.dat" is on the USB drive as the viewer is made, it runs in edit mode: tool
// buttons create a bubble, save the help file and reload it, and the bubbles can be edited. The
// viewer itself is never shown, only its bubbles and buttons. GUI thread only.
class cHelpViewer : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHelpLayer = 15;

    // The USB manager is the application's; null (no drive watched) gives view mode. An empty
    // help file path stands for "HelpBubbles.txt" in the program's help folder.
    cHelpViewer(cLayeredWidgetLayout* layout, QWidget* parent, const cUSBHotPlugFileManager* usb = nullptr,
                const QString& helpFilePath = QString());
    ~cHelpViewer() override;

    void SetHelpPath(const QStringList& path);
    void Show();
    void Hide();
    void PushOverrideHelpTag(const QString& tag);
    void PopOverrideHelpTag();
    static QString GetHelpVersion();
    void SetHelpBubblesShownCount(int count);

    void LoadHelpFile();
    void ClearHelpBubbles();
    cHelpBubble* CreateHelpBubbleFromFileLine(const QString& line);
    QString CreateFileLineFromHelpBubble(const cHelpBubble* bubble) const;
    void ConnectHelpBubbleSignals(cHelpBubble* bubble);
    void ShowHelpBubble(cHelpBubble* bubble);
    void HideHelpBubble(cHelpBubble* bubble);

    bool IsEditMode() const { return mEditMode; }
    int GetHelpBubblesShownCount() const { return mShownCount; }
    QString GetHelpFilePath() const { return mHelpFilePath; }
    QStringList GetHelpPath() const { return mHelpPath; }
    QList<cHelpBubble*> GetHelpBubbles() const { return mBubbles.values(); }
    QToolButton* GetNewButton() const { return mNewButton; }
    QToolButton* GetSaveButton() const { return mSaveButton; }
    QToolButton* GetReloadButton() const { return mReloadButton; }

Q_SIGNALS:
    void AllHelpTurnedOff();

public Q_SLOTS:
    void HelpBubbleShownChanged(bool Shown);
    void HelpBubbleDeleted();
    void HelpBubbleTagChanged();
    void CreateNewHelpBubble();
    void SaveToHelpFile();
    void ReloadHelpFile();
    void HelpBubbleDirty();

private:
    cHelpBubble* MakeBubble(const sHelpBubbleRecord& record);
    QToolButton* MakeToolButton(int baseX, const char* iconName);
    void AddToHelpLayer(QWidget* widget);
    void SetEditButtonsEnabled(bool enabled);
    void RemoveFromMap(cHelpBubble* bubble);

    QMultiMap<QString, cHelpBubble*> mBubbles;
    int mShownCount = 0;
    cLayeredWidgetLayout* mLayout;
    QToolButton* mNewButton = nullptr;
    QToolButton* mSaveButton = nullptr;
    QToolButton* mReloadButton = nullptr;
    QStringList mHelpPath;
    QStringList mOverrideTags;
    bool mEditMode = false;
    QString mHelpFilePath;
    // Deleted bubbles are kept out of the map but live until the next clear.
    QList<cHelpBubble*> mDroppedBubbles;
};
