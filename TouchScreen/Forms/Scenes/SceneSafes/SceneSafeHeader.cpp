#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

cSceneSafeHeader::cSceneSafeHeader(QString&& name, eOrientation orientation, QObject* parent)
    : cSceneSafeNode(std::move(name), true, parent), mOrientation(orientation)
{
}

QString cSceneSafeHeader::key() const
{
    if (mKey.isEmpty())
        mKey = MakeKey();
    return mKey;
}

QString cSceneSafeHeader::MakeKey() const
{
    QString key;
    for (const cSceneSafeHeader* child : mChildHeaders)
        key += child->key();
    return key;
}

void cSceneSafeHeader::SetChildHeaders(const QVector<cSceneSafeHeader*>& children)
{
    mChildHeaders = children;
    mHasChildren = !children.isEmpty();
    mKey.clear();
    for (cSceneSafeHeader* child : children) {
        if (mOrientation == Column)
            child->setColumnParentNode(this);
        else
            child->setRowParentNode(this);
    }
}

cSceneSafeHeader* cSceneSafeHeader::parentHeader() const
{
    return static_cast<cSceneSafeHeader*>(mOrientation == Column ? columnParentNode() : rowParentNode());
}

QVector<cSceneSafeHeader*> cSceneSafeHeader::Leaves()
{
    if (!mHasChildren)
        return {this};
    QVector<cSceneSafeHeader*> leaves;
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders))
        leaves += child->Leaves();
    return leaves;
}

void cSceneSafeHeader::SetupSiblings()
{
    for (int i = 0; i < mChildHeaders.size(); ++i) {
        mChildHeaders[i]->mNextSibling = i + 1 < mChildHeaders.size() ? mChildHeaders[i + 1] : nullptr;
        mChildHeaders[i]->SetupSiblings();
    }
}

void cSceneSafeHeader::UpdateAllUnfoldedOrRoot()
{
    const cSceneSafeHeader* parent = parentHeader();
    const bool allUnfolded = parent == nullptr || (parent->mAllUnfoldedOrRoot && parent->mUnfolded);
    if (allUnfolded != mAllUnfoldedOrRoot) {
        mAllUnfoldedOrRoot = allUnfolded;
        Q_EMIT allUnfoldedOrRootChanged();
    }
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders))
        child->UpdateAllUnfoldedOrRoot();
}

void cSceneSafeHeader::RecalculateOffsets()
{
    cSceneSafeHeader* root = this;
    while (root->parentHeader() != nullptr)
        root = root->parentHeader();
    root->ApplyOffset(0);
}

// A header takes the first place of its subtree; each shown leaf takes one place.
int cSceneSafeHeader::ApplyOffset(int offset)
{
    SetOffset(offset);
    if (!mHasChildren)
        return offset + 1;
    if (!mUnfolded)
        return offset + 1;
    int next = offset;
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders))
        next = child->ApplyOffset(next);
    return next;
}

void cSceneSafeHeader::SetOffset(int offset)
{
    if (offset == mOffset)
        return;
    mOffset = offset;
    Q_EMIT offsetChanged();
}

void cSceneSafeHeader::SetUnfolded(bool unfolded)
{
    if (unfolded == mUnfolded)
        return;
    mUnfolded = unfolded;
    Q_EMIT unfoldedChanged();
    UpdateAllUnfoldedOrRoot();
    RecalculateOffsets();
}

bool cSceneSafeHeader::cellsVisible() const
{
    const cSceneSafeHeader* parent = parentHeader();
    return parent == nullptr || (mAllUnfoldedOrRoot && parent->mUnfolded);
}

QString HashHeaderData(unsigned char type, unsigned char index)
{
    return QStringLiteral("%1,%2;").arg(type).arg(index);
}

QString HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row)
{
    return QStringLiteral("%1|%2").arg(column->key(), row->key());
}

#include "moc_SceneSafeHeader.cpp"
