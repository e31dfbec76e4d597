#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <type_traits>
#include <utility>

class QVariantAnimation;

// A column or row header of a safes grid: a leaf (a setting, a channel or a unit) or a foldable
// group over child headers. As a node it aggregates its child headers and the cells of its line;
// as a header it knows its place in the grid (offset) and its span (rowCount), both counted in
// grid lines, and animates moves and fades for the view.
//
// Groups start folded; a root always shows the level below it. A folded group takes one line and
// shows its own aggregate cells; an unfolded one shows its children's lines instead.
class cSceneSafeHeader : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY displayNameChanged)
    Q_PROPERTY(quint16 rowCount READ rowCount NOTIFY rowCountChanged)
    Q_PROPERTY(quint16 offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool folded READ folded WRITE setFolded NOTIFY foldedChanged)
    Q_PROPERTY(bool allUnfoldedOrRoot READ allUnfoldedOrRoot NOTIFY allUnfoldedOrRootChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY allUnfoldedOrRootChanged)

public:
    // A group holds at most this many child headers.
    static constexpr int kMaxChildren = 128;

    explicit cSceneSafeHeader(QObject* parent);
    cSceneSafeHeader(QString&& displayName, QString&& name, QObject* parent);
    cSceneSafeHeader(QString&& displayName, QString&& name, const NodeList& children, eOrientation orientation,
                     bool exists, QObject* parent);
    ~cSceneSafeHeader() override;

    bool isHeader() const override { return true; }
    // The key under which a rebuild finds this header again: a leaf's type and index, a group's
    // child keys.
    virtual QString hashKey() const = 0;
    virtual cSceneSafeHeader* parentHeader() const = 0;

    QString displayName() const { return mDisplayName; }
    quint16 rowCount() const { return mRowCount; }
    quint16 offset() const { return mOffset; }
    bool folded() const { return mFolded; }
    bool allUnfoldedOrRoot() const { return mAllUnfoldedOrRoot; }
    bool visible() const;

    // The child headers the group was made with; entries of deleted children read null.
    const QVector<cSceneSafeHeader*>& childHeaders() const { return mChildHeaders; }
    int childCount() const { return mChildHeaders.size(); }
    bool hasChildHeaders() const { return mHasChildren; }
    cSceneSafeHeader* nextSibling() const { return mNextSibling.data(); }
    // The leaves under this header (itself when it is a leaf), depth first.
    QVector<cSceneSafeHeader*> Leaves();

    void SetupSiblings();
    void SetNextSibling(cSceneSafeHeader* sibling);
    // Lays the whole tree out again from its root.
    void RecalculateOffsets();
    // Whether the header's own line of cells is drawn.
    bool cellsVisible() const;

    float animatedOffset() const;
    float opacity() const;
    void AnimateOffset(float target);
    void AnimateOpacity(float target);

public Q_SLOTS:
    // Places this header, its subtree and its following siblings from the offset; returns the
    // first free line after them.
    quint16 setOffset(quint16 offset);
    void setFolded(bool folded);
    void toggleFolded();
    void UpdateAllUnfoldedOrRoot();
    bool hasChildren() const { return mHasChildren; }
    void UpdateHiddenChildOffsets();
    void UpdateVisible();
    void UpdateOpacity();
    void setDisplayName(const QString& displayName);
    void OpacityAnimationFinished();

Q_SIGNALS:
    void rowCountChanged(quint16 rowCount);
    void offsetChanged(quint16 offset);
    void foldedChanged(bool folded);
    void allUnfoldedOrRootChanged();
    void displayNameChanged(const QString& displayName);
    void updateGUI();

private Q_SLOTS:
    void ChildHeaderDeleted(QObject* child);

protected:
    // The key as last worked out; a child gone changes it.
    mutable QString mKey;

private:
    void Connect();
    void PlaceAt(quint16 offset);
    void PlaceChildrenAt(quint16 offset);
    bool ParentAllUnfoldedOrRoot() const;
    bool ShownWhenFolded() const;
    cSceneSafeHeader* FirstChild() const;

    QString mDisplayName;
    quint16 mOffset = 0;
    bool mFolded = true;
    bool mAllUnfoldedOrRoot = false;
    bool mCellsShown = false;
    quint16 mRowCount = 1;
    QPointer<cSceneSafeHeader> mNextSibling;
    QVector<cSceneSafeHeader*> mChildHeaders;
    bool mHasChildren = false;
    QVariantAnimation* mOffsetAnimation = nullptr;
    QVariantAnimation* mOpacityAnimation = nullptr;
};

class cSceneSafeColumnHeader : public cSceneSafeHeader
{
    Q_OBJECT

public:
    using cSceneSafeHeader::cSceneSafeHeader;
    virtual cSceneSafeColumnHeader* parentColumnHeader() const = 0;
};

class cSceneSafeRowHeader : public cSceneSafeHeader
{
    Q_OBJECT

public:
    using cSceneSafeHeader::cSceneSafeHeader;
    virtual cSceneSafeRowHeader* parentRowHeader() const = 0;
};

// The leaf header key: "type,index;" in decimal.
QString HashHeaderData(unsigned char type, unsigned char index);
// A group's key: "_" and, per child in order, the child's own key (a group's starts with "_");
// a deleted child adds nothing.
QString HashHeaders(const QVector<cSceneSafeHeader*>& children);
QString HashHeaders(cSceneSafeHeader* const* headers, int count);
QString HashHeaders(const NodeList& children);
// The same keys for the column and row headers of one model's type: over its nodes, or over an
// array of its headers with their count.
template <typename tColumnType, typename... tHeaders>
QString HashColumnHeaders(tHeaders&&... headers)
{
    return HashHeaders(std::forward<tHeaders>(headers)...);
}
template <typename tRowType, typename... tHeaders>
QString HashRowHeaders(tHeaders&&... headers)
{
    return HashHeaders(std::forward<tHeaders>(headers)...);
}
// The cell key of two headers: "column key|row key".
QString HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row);
// The block of twelve input channels a channel belongs to: its row type in the Inputs grid.
inline UBYTE GetInputRowGrouping(UBYTE channel)
{
    return static_cast<UBYTE>(channel / 12);
}

// A header of one grid, with that grid's column or row enum as its type. Leaves carry a type and
// an index; a group's are 0 and nothing reads them.
template <typename tBase, typename tType>
class cSceneSafeHeaderImpl : public tBase
{
public:
    cSceneSafeHeaderImpl(QString&& displayName, QString&& name, tType type, UBYTE index, QObject* parent)
        : tBase(std::move(displayName), std::move(name), parent), mType(type), mIndex(index)
    {
    }
    cSceneSafeHeaderImpl(QString&& displayName, QString&& name, const NodeList& children, QObject* parent)
        : tBase(std::move(displayName), std::move(name), children, Orientation(), true, parent), mType(tType(0)),
          mIndex(0)
    {
    }

    tType Type() const { return mType; }
    UBYTE Index() const { return mIndex; }

    // A header's type and index never change and its children only go, so its key is kept until
    // a child goes.
    QString hashKey() const override
    {
        if (!this->mKey.isEmpty())
            return this->mKey;
        if (!this->hasChildren())
            this->mKey = HashHeaderData(mType, mIndex);
        else if constexpr (std::is_same<tBase, cSceneSafeColumnHeader>::value)
            this->mKey = HashColumnHeaders<tType>(this->childHeaders().constData(), this->childHeaders().size());
        else
            this->mKey = HashRowHeaders<tType>(this->childHeaders().constData(), this->childHeaders().size());
        return this->mKey;
    }
    cSceneSafeHeader* parentHeader() const override { return ParentOfOwnKind(); }

protected:
    tBase* ParentOfOwnKind() const
    {
        if constexpr (std::is_same<tBase, cSceneSafeColumnHeader>::value)
            return static_cast<tBase*>(this->columnParentNode());
        else
            return static_cast<tBase*>(this->rowParentNode());
    }

private:
    static constexpr cSceneSafeNode::eOrientation Orientation()
    {
        return std::is_same<tBase, cSceneSafeColumnHeader>::value ? cSceneSafeNode::Column : cSceneSafeNode::Row;
    }

    const tType mType;
    const UBYTE mIndex;
};

template <typename tColumnType>
class cSceneSafeColumnHeaderImpl : public cSceneSafeHeaderImpl<cSceneSafeColumnHeader, tColumnType>
{
public:
    using cSceneSafeHeaderImpl<cSceneSafeColumnHeader, tColumnType>::cSceneSafeHeaderImpl;
    cSceneSafeColumnHeader* parentColumnHeader() const override { return this->ParentOfOwnKind(); }
};

template <typename tRowType>
class cSceneSafeRowHeaderImpl : public cSceneSafeHeaderImpl<cSceneSafeRowHeader, tRowType>
{
public:
    using cSceneSafeHeaderImpl<cSceneSafeRowHeader, tRowType>::cSceneSafeHeaderImpl;
    cSceneSafeRowHeader* parentRowHeader() const override { return this->ParentOfOwnKind(); }
};
