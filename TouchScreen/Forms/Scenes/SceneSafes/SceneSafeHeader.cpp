#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafeHeader.h"

#include "KVNet/Core/DebugTrace.h"

#include <QVariantAnimation>

namespace {

constexpr int kAnimationMs = 200;

QVariantAnimation* MakeAnimation(QObject* parent)
{
    auto* animation = new QVariantAnimation(parent);
    animation->setStartValue(0.0F);
    animation->setEndValue(0.0F);
    animation->setDuration(kAnimationMs);
    return animation;
}

float CurrentValue(const QVariantAnimation* animation)
{
    if (animation == nullptr)
        return 0.0F;
    const QVariant value = animation->currentValue();
    return value.isValid() ? value.toFloat() : 0.0F;
}

} // namespace

cSceneSafeHeader::cSceneSafeHeader(QObject* parent) : cSceneSafeNode(parent) {}

cSceneSafeHeader::cSceneSafeHeader(QString&& displayName, QString&& name, QObject* parent)
    : cSceneSafeNode(std::move(name), true, parent), mDisplayName(std::move(displayName))
{
    Connect();
}

cSceneSafeHeader::cSceneSafeHeader(QString&& displayName, QString&& name, const NodeList& children,
                                   eOrientation orientation, bool exists, QObject* parent)
    : cSceneSafeNode(std::move(name), children, orientation, exists, parent), mDisplayName(std::move(displayName)),
      mHasChildren(true)
{
    if (children.size() > kMaxChildren)
        DebugErrTrace(TRACE_HERE, "Too many children");
    mChildHeaders.reserve(children.size());
    for (cSceneSafeNode* child : children)
        mChildHeaders.append(static_cast<cSceneSafeHeader*>(child));
    Connect();
}

cSceneSafeHeader::~cSceneSafeHeader()
{
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders)) {
        if (child != nullptr)
            child->setOrphan();
    }
}

// The animations are the header's own children, not its parent's: held by the parent, the two of
// every header a rebuild releases would stay behind with the model, and memory would grow with
// every change of the mixer configuration.
void cSceneSafeHeader::Connect()
{
    mOffsetAnimation = MakeAnimation(this);
    mOpacityAnimation = MakeAnimation(this);
    connect(this, &cSceneSafeNode::existsChanged, this, &cSceneSafeHeader::UpdateVisible);
    connect(this, &cSceneSafeHeader::allUnfoldedOrRootChanged, this, &cSceneSafeHeader::UpdateOpacity);
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders)) {
        connect(this, &cSceneSafeHeader::allUnfoldedOrRootChanged, child, &cSceneSafeHeader::allUnfoldedOrRootChanged);
        connect(child, &QObject::destroyed, this, &cSceneSafeHeader::ChildHeaderDeleted);
    }
    connect(mOpacityAnimation, &QVariantAnimation::finished, this, &cSceneSafeHeader::OpacityAnimationFinished);
    connect(mOffsetAnimation, &QVariantAnimation::valueChanged, this, &cSceneSafeHeader::updateGUI);
    connect(mOpacityAnimation, &QVariantAnimation::valueChanged, this, &cSceneSafeHeader::updateGUI);
}

void cSceneSafeHeader::ChildHeaderDeleted(QObject* child)
{
    for (cSceneSafeHeader*& entry : mChildHeaders) {
        if (entry == child)
            entry = nullptr;
    }
    // The keys of this header and of every header above it named the child.
    for (cSceneSafeHeader* header = this; header != nullptr; header = header->parentHeader())
        header->mKey.clear();
}

bool cSceneSafeHeader::visible() const
{
    const cSceneSafeHeader* parent = parentHeader();
    return parent == nullptr || parent->mAllUnfoldedOrRoot;
}

bool cSceneSafeHeader::ParentAllUnfoldedOrRoot() const
{
    const cSceneSafeHeader* parent = parentHeader();
    return parent == nullptr || parent->mAllUnfoldedOrRoot;
}

bool cSceneSafeHeader::ShownWhenFolded() const
{
    return mFolded && ParentAllUnfoldedOrRoot();
}

cSceneSafeHeader* cSceneSafeHeader::FirstChild() const
{
    for (cSceneSafeHeader* child : mChildHeaders) {
        if (child != nullptr)
            return child;
    }
    return nullptr;
}

QVector<cSceneSafeHeader*> cSceneSafeHeader::Leaves()
{
    if (!mHasChildren)
        return {this};
    QVector<cSceneSafeHeader*> leaves;
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders)) {
        if (child != nullptr)
            leaves += child->Leaves();
    }
    return leaves;
}

void cSceneSafeHeader::SetupSiblings()
{
    cSceneSafeHeader* next = nullptr;
    for (int i = mChildHeaders.size() - 1; i >= 0; --i) {
        cSceneSafeHeader* child = mChildHeaders[i];
        if (child == nullptr)
            continue;
        child->mNextSibling = next;
        child->SetupSiblings();
        next = child;
    }
}

void cSceneSafeHeader::SetNextSibling(cSceneSafeHeader* sibling)
{
    mNextSibling = sibling;
    SetupSiblings();
}

void cSceneSafeHeader::setDisplayName(const QString& displayName)
{
    if (displayName == mDisplayName)
        return;
    mDisplayName = displayName;
    Q_EMIT displayNameChanged(mDisplayName);
}

void cSceneSafeHeader::toggleFolded()
{
    if (mHasChildren)
        setFolded(!mFolded);
}

void cSceneSafeHeader::setFolded(bool folded)
{
    if (folded == mFolded)
        return;
    mFolded = folded;
    Q_EMIT foldedChanged(mFolded);
    UpdateAllUnfoldedOrRoot();
    RecalculateOffsets();
}

void cSceneSafeHeader::RecalculateOffsets()
{
    cSceneSafeHeader* root = this;
    while (cSceneSafeHeader* parent = root->parentHeader())
        root = parent;
    root->setOffset(root->mOffset);
}

void cSceneSafeHeader::UpdateAllUnfoldedOrRoot()
{
    const cSceneSafeNode* columnParent = columnParentNode();
    const cSceneSafeNode* rowParent = rowParentNode();
    bool flag = true;
    if (columnParent == nullptr && rowParent == nullptr)
        flag = true;
    else if (mFolded)
        flag = false;
    else if (columnParent != nullptr && !static_cast<const cSceneSafeHeader*>(columnParent)->mAllUnfoldedOrRoot)
        flag = false;
    else if (rowParent != nullptr)
        flag = static_cast<const cSceneSafeHeader*>(rowParent)->mAllUnfoldedOrRoot;
    if (flag == mAllUnfoldedOrRoot)
        return;
    mAllUnfoldedOrRoot = flag;
    mCellsShown = ShownWhenFolded();
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders)) {
        if (child == nullptr)
            continue;
        if (child->exists())
            child->UpdateAllUnfoldedOrRoot();
        Q_EMIT child->allUnfoldedOrRootChanged();
    }
}

void cSceneSafeHeader::PlaceAt(quint16 offset)
{
    if (offset != mOffset) {
        AnimateOffset(offset);
        mOffset = offset;
        Q_EMIT offsetChanged(mOffset);
    }
    if (mHasChildren && !mAllUnfoldedOrRoot)
        PlaceChildrenAt(offset);
}

void cSceneSafeHeader::PlaceChildrenAt(quint16 offset)
{
    for (cSceneSafeHeader* child : qAsConst(mChildHeaders)) {
        if (child != nullptr)
            child->PlaceAt(offset);
    }
}

quint16 cSceneSafeHeader::setOffset(quint16 offset)
{
    PlaceAt(offset);
    quint16 end = offset;
    if (!mAllUnfoldedOrRoot)
        end = quint16(offset + 1);
    else if (cSceneSafeHeader* first = mHasChildren ? FirstChild() : nullptr)
        end = first->setOffset(offset);
    const quint16 span = quint16(end - offset);
    if (mNextSibling)
        end = mNextSibling->setOffset(end);
    if (span != mRowCount) {
        mRowCount = span;
        Q_EMIT rowCountChanged(mRowCount);
    }
    return end;
}

void cSceneSafeHeader::UpdateHiddenChildOffsets()
{
    PlaceChildrenAt(mOffset);
}

bool cSceneSafeHeader::cellsVisible() const
{
    if (columnParentNode() == nullptr && rowParentNode() == nullptr)
        return false;
    if (mCellsShown)
        return true;
    return ShownWhenFolded();
}

void cSceneSafeHeader::UpdateVisible()
{
    Q_EMIT allUnfoldedOrRootChanged();
}

void cSceneSafeHeader::UpdateOpacity()
{
    AnimateOpacity(ParentAllUnfoldedOrRoot() ? 1.0F : 0.0F);
}

void cSceneSafeHeader::OpacityAnimationFinished()
{
    mCellsShown = ShownWhenFolded();
}

float cSceneSafeHeader::animatedOffset() const
{
    return CurrentValue(mOffsetAnimation);
}

float cSceneSafeHeader::opacity() const
{
    return CurrentValue(mOpacityAnimation);
}

void cSceneSafeHeader::AnimateOffset(float target)
{
    if (mOffsetAnimation == nullptr)
        return;
    mOffsetAnimation->stop();
    mOffsetAnimation->setStartValue(CurrentValue(mOffsetAnimation));
    mOffsetAnimation->setEndValue(target);
    mOffsetAnimation->start();
}

void cSceneSafeHeader::AnimateOpacity(float target)
{
    if (mOpacityAnimation == nullptr)
        return;
    mCellsShown = true;
    mOpacityAnimation->stop();
    mOpacityAnimation->setStartValue(CurrentValue(mOpacityAnimation));
    mOpacityAnimation->setEndValue(target);
    mOpacityAnimation->start();
}

QString HashHeaderData(unsigned char type, unsigned char index)
{
    return QStringLiteral("%1,%2;").arg(type).arg(index);
}

QString HashHeaders(const QVector<cSceneSafeHeader*>& children)
{
    return HashHeaders(children.constData(), children.size());
}

QString HashHeaders(cSceneSafeHeader* const* headers, int count)
{
    QString key = QStringLiteral("_");
    for (int i = 0; headers != nullptr && i < count; ++i) {
        if (headers[i] != nullptr)
            key += headers[i]->hashKey();
    }
    return key;
}

QString HashHeaders(const NodeList& children)
{
    QString key = QStringLiteral("_");
    for (const cSceneSafeNode* child : children) {
        // Only headers make a key: a cell among them adds nothing.
        if (auto* header = qobject_cast<const cSceneSafeHeader*>(child))
            key += header->hashKey();
    }
    return key;
}

QString HashHeaderPair(const cSceneSafeColumnHeader* column, const cSceneSafeRowHeader* row)
{
    // Made for every cell of every grid: joined in one allocation rather than parsed as a format.
    const QString columnKey = column->hashKey();
    const QString rowKey = row->hashKey();
    QString key;
    key.reserve(columnKey.size() + 1 + rowKey.size());
    key.append(columnKey).append(QLatin1Char('|')).append(rowKey);
    return key;
}

#include "moc_SceneSafeHeader.cpp"
