#pragma once

#include <QFile>
#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

// Writes the GUI-test tool's object map and object list of one widget tree: one entry per
// squishable widget, tying a stable symbolic name to the description by which the tool finds
// it; a numbered set gets one "[n]" entry and one function of its index. Then merges the maps
// and lists of every tree written so far into "objects.map" and "objects.js" of the GUI-test
// folder. GUI thread; the tree must not change during a build.
class cSquishObjectMapBuilder : public QObject
{
    Q_OBJECT

public:
    cSquishObjectMapBuilder(const QString& name, QWidget* root, QObject* parent = nullptr);

    static bool IsSquishable(const QWidget* widget);
    static bool IsNominalParent(const QWidget* widget);
    static bool IsDynamicWidget(const QWidget* widget);
    static QString GetDynamicBaseName(const QWidget* widget);
    static bool HasRealNameIllegalChars(const QString& name);
    static QWidget* GetNominalParent(const QWidget* widget);
    static QWidget* GetSquishableParent(const QWidget* widget);
    static void ClearSymbolicNameIllegalChars(QString& name);
    static QString GetSymbolicName(const QWidget* widget);
    static QString GetRealName(bool forMap, const QWidget* widget);

    const QString& ObjectMapFile() const { return mObjectMapFile; }
    const QString& ObjectListFile() const { return mObjectListFile; }
    int SquishableCount() const { return mSquishableCount; }
    int TotalCount() const { return mTotalCount; }
    int DuplicateCount() const { return mDuplicateCount; }
    int UnnamedCount() const { return mUnnamedCount; }

public Q_SLOTS:
    void CreateObjectMap();

private:
    void AddObject(QWidget* widget);
    void AddStaticObject(QWidget* widget);
    void AddDynamicObject(QWidget* widget);
    // Takes the name for one widget; a name taken before is counted and traced as a duplicate.
    bool ClaimSymbolicName(const QString& symbolicName);
    void AddDynamicWidgettoObjectList(QWidget* widget);
    void RecursivelyParseHierarchy(QWidget* widget);
    void AddToObjectMap(const QString& symbolicName, const QString& description);
    void AddToObjectList(const QString& symbolicName, const QString& description);
    void MergeExistingObjectMapFiles();
    void MergeExistingObjectListFiles();

    QString mName;
    QString mObjectMapFile;
    QString mObjectListFile;
    QWidget* mRootWidget;
    int mSquishableCount = 0;
    int mTotalCount = 0;
    int mDuplicateCount = 0;
    int mUnnamedCount = 0;
    // Sets, not lists: a tree of thousands of widgets is looked up once per widget.
    QSet<QString> mSymbolicNames;
    QSet<QString> mDynamicNames;
    // Held open for the length of one build, closed before the merge.
    QFile mMapFile;
    QFile mListFile;
};
