#pragma once

#include "Common/Qt/QmlModels/QQmlObjectListModel.h"
#include "QRVQtGUIComponents/ControlData.h"
#include "TouchScreen/Forms/South/SouthConfigBase.h"
#include "TouchScreen/Forms/South/SouthConfigChange.h"

#include <QList>

// The chosen south views of the setup screen, in view order, with the list of changes the edits
// made since the south form last applied them. QML inserts, moves and removes rows; an edit of a
// held configuration adds a Change for its row. Every edit ends in ConfigModelChanged (false).
class cSouthConfigModel : public QQmlObjectListModel<cSouthConfigBase>, public cControlData
{
    Q_OBJECT

public:
    explicit cSouthConfigModel(const cControlData& controlData);
    ~cSouthConfigModel() override;

    // A row at or past the end appends.
    Q_INVOKABLE void insertView(int row, int Type);
    Q_INVOKABLE void removeView(int row);
    // toRow counts before the move: the view goes before the one now at toRow, or last.
    Q_INVOKABLE void moveView(int fromRow, int toRow);

    // Appends configurations made elsewhere, an Add each; signals nothing.
    void AppendViews(const QList<cSouthConfigBase*>& configs);
    // Empties the rows and deletes the configurations the model is the parent of; the change list
    // stays.
    void ClearViews();
    void RecordChange(const cSouthConfigChange& change) { mChanges.append(change); }
    void AcknowledgeChanges() { mChanges.clear(); }
    const QList<cSouthConfigChange>& GetChanges() const { return mChanges; }

Q_SIGNALS:
    void ConfigModelChanged(bool ApplyImmediately);

public Q_SLOTS:
    void ConfigChangedSlot(bool Dirty);

private:
    void Watch(cSouthConfigBase* config);

    QList<cSouthConfigChange> mChanges;
};
