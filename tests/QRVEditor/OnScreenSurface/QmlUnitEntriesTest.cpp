#include "QRVEditor/OnScreenSurface/QmlGeneralUtility.h"
#include "QRVEditor/OnScreenSurface/QmlUnit.h"
#include "QRVEditor/RemoteConnectionManagerInterface.h"

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace {

TEST(QmlUnitEntriesTest, AnEntryShowsItsUnitAndReportsItsSelection)
{
    // The connection page's front, with "Custom" chosen as it starts.
    cRemoteConnectionManagerInterface list;
    cQmlUnit* custom = list.unitNames()->at(0);
    ASSERT_TRUE(custom->selected());
    QSignalSpy anySelected(&list, &cRemoteConnectionManagerInterface::anySelectedChanged);

    auto surface = std::make_unique<cQmlUnit>(
        sUnit{QHostAddress(QStringLiteral("::ffff:192.168.1.5")), QStringLiteral("FOH"), QStringLiteral("QRV Surface Find")},
        &list);
    const cQmlUnit rack(sUnit{QHostAddress(QStringLiteral("10.0.0.2")), QStringLiteral("Stage"), QStringLiteral("QRV Find")},
                        &list);
    EXPECT_EQ(surface->ipAddress(), "192.168.1.5");
    EXPECT_FALSE(surface->korvo());
    EXPECT_TRUE(rack.korvo());
    EXPECT_EQ(rack.ipAddress(), "10.0.0.2");

    QSignalSpy selected(surface.get(), &cQmlUnit::selectedChanged);
    surface->setProperty("selected", true);
    surface->SetSelected(true);
    EXPECT_EQ(selected.count(), 1) << "selecting a selected entry says nothing";
    EXPECT_FALSE(custom->selected()) << "the front heard of the choice";
    EXPECT_TRUE(list.anySelected());
    anySelected.clear();
    surface.reset();
    EXPECT_EQ(anySelected.count(), 1) << "a selected entry going reports its deselection";
    EXPECT_FALSE(list.anySelected());
}

TEST(QmlUnitEntriesTest, EveryBacklightHasItsColourAndAReadableText)
{
    const cQmlGeneralUtility utility;
    const struct
    {
        int mIndex;
        QColor mColour;
        QColor mText;
    } cases[] = {
        {0, QColor(45, 45, 45), Qt::white},      {1, QColor(186, 49, 59), Qt::white},
        {2, QColor(26, 153, 77), Qt::black},     {3, QColor(242, 231, 95), Qt::black},
        {4, QColor(4, 65, 153), Qt::white},      {5, QColor(160, 45, 152), Qt::white},
        {6, QColor(73, 200, 206), Qt::black},    {7, QColor(230, 231, 232), Qt::black},
        {8, QColor(45, 45, 45), Qt::black},      {-1, QColor(45, 45, 45), Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mIndex);
        EXPECT_EQ(utility.getLCDColor(c.mIndex), c.mColour);
        EXPECT_EQ(utility.getTextColorForLCDColor(c.mIndex), c.mText);
    }
}

} // namespace
