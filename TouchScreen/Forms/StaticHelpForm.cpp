#include "TouchScreen/Forms/StaticHelpForm.h"

#include "QtGUIComponents/Widgets/StyledPanel.h"

#include <QHBoxLayout>
#include <QMetaObject>

cStaticHelpForm::cStaticHelpForm(const QString& text, const QString& helpTag, const cControlData& controlData,
                                 QWidget* parent)
    : cFormBase(controlData, parent)
    , mLayout(std::make_unique<sLayout>())
    , mText(text)
{
    mHelpTag = helpTag;
    BuildLayout();
    mLayout->mPanel->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), true);
}

// The layout record only points at widgets and layouts the form owns as Qt children.
cStaticHelpForm::~cStaticHelpForm() = default;

cStyledPanel* cStaticHelpForm::GetPanel() const
{
    return mLayout->mPanel;
}

void cStaticHelpForm::BuildLayout()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cStaticHelpForm"));
    resize(790, 510);
    setWindowTitle(QString());
    mLayout->mMainLayout = new QHBoxLayout(this);
    mLayout->mMainLayout->setObjectName(QStringLiteral("mMainLayout"));
    mLayout->mMainLayout->setSpacing(5);
    mLayout->mMainLayout->setContentsMargins(0, 0, 0, 0);
    mLayout->mPanel = new cStyledPanel(this);
    mLayout->mPanel->setObjectName(QStringLiteral("mPanel"));
    mLayout->mInnerLayout = new QHBoxLayout(mLayout->mPanel);
    mLayout->mInnerLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mLayout->mInnerLayout->setSpacing(5);
    mLayout->mInnerLayout->setContentsMargins(10, 10, 10, 10);
    mLayout->mMainLayout->addWidget(mLayout->mPanel);
    QMetaObject::connectSlotsByName(this);
}

#include "moc_StaticHelpForm.cpp"
