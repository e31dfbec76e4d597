#pragma once

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeNode.h"

#include <QString>
#include <QVector>

// A column or row header of a safes grid: a leaf (a setting, a channel or a unit) or a group
// over child headers. Its key names the leaves under it, so a group whose leaves change gets a
// new key.
class cSceneSafeHeader : public cSceneSafeNode
{
    Q_OBJECT
    Q_PROPERTY(int offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(bool unfolded READ unfolded WRITE SetUnfolded NOTIFY unfoldedChanged)

public:
    cSceneSafeHeader(QString&& name, eOrientation orientation, QObject* parent);

    eOrientation Orientation() const { return mOrientation; }
    bool isHeader() const override { return true; }
    // Made once: a leaf's type and index never change, and a group's key changes only with its
    // children, when SetChildHeaders forgets it.
    QString key() const;

    // Makes the headers this one's children, in order; each child's parent header becomes this.
    void SetChildHeaders(const QVector<cSceneSafeHeader*>& children);
    const QVector<cSceneSafeHeader*>& childHeaders() const { return mChildHeaders; }
    UBYTE childHeaderCount() const { return static_cast<UBYTE>(mChildHeaders.size()); }
    bool hasChildHeaders() const { return mHasChildren; }
    cSceneSafeHeader* parentHeader() const;
    cSceneSafeHeader* nextSibling() const { return mNextSibling; }

    // The leaves under this header (itself when it is a leaf), depth first.
    QVector<cSceneSafeHeader*> Leaves();

    void SetupSiblings();
    void UpdateAllUnfoldedOrRoot();
    void RecalculateOffsets();

    int offset() const { return mOffset; }
    bool unfolded() const { return mUnfolded; }
    void SetUnfolded(bool unfolded);
    bool cellsVisible() const;

Q_SIGNALS:
    void offsetChanged();
    void unfoldedChanged();
    void allUnfoldedOrRootChanged();

protected:
    virtual QString MakeKey() const;

private:
    int ApplyOffset(int offset);
    void SetOffset(int offset);

    const eOrientation mOrientation;
    QVector<cSceneSafeHeader*> mChildHeaders;
    bool mHasChildren = false;
    cSceneSafeHeader* mNextSibling = nullptr;
    bool mUnfolded = true;
    bool mAllUnfoldedOrRoot = true;
    int mOffset = 0;
    mutable QString mKey;
};

class cSceneSafeColumnHeader : public cSceneSafeHeader
{
    Q_OBJECT

public:
    cSceneSafeColumnHeader(QString&& name, QObject* parent) : cSceneSafeHeader(std::move(name), Column, parent) {}
};

class cSceneSafeRowHeader : public cSceneSafeHeader
{
    Q_OBJECT

public:
    cSceneSafeRowHeader(QString&& name, QObject* parent) : cSceneSafeHeader(std::move(name), Row, parent) {}
};

// The leaf header key: "type,index;" in decimal.
QString HashHeaderData(unsigned char type, unsigned char index);
// The cell key of two headers: "column key|row key".
QString HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row);

// A header of one grid, with that grid's column or row enum as its type. Leaves carry a type and
// an index; a group's type and index mean nothing.
template <typename tBase, typename tType>
class cSceneSafeHeaderImpl : public tBase
{
public:
    cSceneSafeHeaderImpl(QString&& name, tType type, UBYTE index, QObject* parent)
        : tBase(std::move(name), parent), mType(type), mIndex(index)
    {
    }

    tType Type() const { return mType; }
    UBYTE Index() const { return mIndex; }

protected:
    QString MakeKey() const override
    {
        return this->hasChildHeaders() ? cSceneSafeHeader::MakeKey() : HashHeaderData(mType, mIndex);
    }

private:

    const tType mType;
    const UBYTE mIndex;
};

template <typename tColumnType>
using cSceneSafeColumnHeaderImpl = cSceneSafeHeaderImpl<cSceneSafeColumnHeader, tColumnType>;
template <typename tRowType>
using cSceneSafeRowHeaderImpl = cSceneSafeHeaderImpl<cSceneSafeRowHeader, tRowType>;
