#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class cSouthConfigDataBase;

// One edit of the chosen south views, with a copy of the record it concerns, replayed on the
// south form's stack of views. Indices count rows of the chosen list at the moment the change is
// replayed: an Add's index is the row the new view takes, a Move takes the view out of index and
// puts it at the second index of the shortened list. A change never refers to a configuration
// object, so a configuration may go while its changes wait.
class cSouthConfigChange
{
public:
    // Of a fixed width, so that a task from outside the list is a value to describe, not undefined.
    enum eTask : int {
        TASK_ADD = 0,
        TASK_REMOVE = 1,
        TASK_MOVE = 2,
        TASK_CHANGE = 3,
    };

    // Keeps a copy of the record.
    cSouthConfigChange(eTask task, const cSouthConfigDataBase& record, int index, int secondIndex = -1);
    cSouthConfigChange(const cSouthConfigChange& other);
    cSouthConfigChange& operator=(const cSouthConfigChange& other);
    virtual ~cSouthConfigChange();

    void Copy(const cSouthConfigChange& other);

    eTask GetTask() const { return mTask; }
    const cSouthConfigDataBase& GetConfig() const { return *mConfig; }
    int GetIndex() const { return mIndex; }
    int GetSecondIndex() const { return mSecondIndex; }

    // The changes equivalent to first followed by second: none, one or both.
    static QList<cSouthConfigChange> Merge(const cSouthConfigChange& first, const cSouthConfigChange& second);
    // An equivalent list, shorter or as long, in the order of the input.
    static QList<cSouthConfigChange> Compact(const QList<cSouthConfigChange>& changes);

    QString Describe() const;
    static QString DescribeResult(const QList<cSouthConfigChange>& changes);
    // The diagnostic texts of the list, one per change, after the label when it is not empty.
    static QStringList DebugPrintChangeList(const QString& label, const QList<cSouthConfigChange>& changes);

private:
    eTask mTask;
    std::unique_ptr<cSouthConfigDataBase> mConfig;
    int mIndex;
    int mSecondIndex;
};
