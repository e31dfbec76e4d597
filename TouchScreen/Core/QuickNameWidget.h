#pragma once

#include "QRVCommon/TouchScreen/UIManagers/QuickNameManagerClient.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>

class QGridLayout;
class QSignalMapper;
class cStyledPanel;
class cSwitchWidget;

// The grid of fifteen quick names under a name entry's keyboard. A press offers the cell's name
// to the entry; Store asks the entry for its text, which QuickNameEditSetText then writes into
// the cell last pressed, for the whole system, through the holder's quick name client. The
// labels always come from that client, which must exist before the grid is built.
class cQuickNameWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCellCount = cQuickNameManagerClient::kNamesPerType;

    explicit cQuickNameWidget(eQuickNameType type, QWidget* parent = nullptr);

    void SetQuickNameType(eQuickNameType type);
    eQuickNameType QuickNameType() const { return mQuickNameType; }
    void PopulateGridLayout();
    void UpdateCellNames();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    cSwitchWidget* Cell(int index) const { return index >= 0 && index < mCells.size() ? mCells.at(index) : nullptr; }
    cSwitchWidget* StoreButton() const { return mStoreButton; }
    // Null until a cell was pressed.
    cSwitchWidget* SelectedCell() const { return mSelectedCell; }

Q_SIGNALS:
    void QuickNameSelected(QString Name);
    void RequestNewQuickName();

public Q_SLOTS:
    void QuickNamesChanged(eQuickNameType Type);
    void QuickNameEditSetText(QString Text);
    void CellReleased(QWidget* Cell);
    void StoreButtonPressed();

private:
    static cQuickNameManagerClient* Client();

    cStyledPanel* mPanel;
    QGridLayout* mGridLayout = nullptr;
    QList<cSwitchWidget*> mCells;
    cSwitchWidget* mSelectedCell = nullptr;
    QSignalMapper* mSignalMapper = nullptr;
    cSwitchWidget* mStoreButton;
    int mRows = 2;
    int mColumns = 8;
    eQuickNameType mQuickNameType;
};
