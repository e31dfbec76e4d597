#include "KVNet/Core/LinkCommandList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sParameterLinkingCommand Command(const char* source, const char* destination, UWORD parameter)
{
    sParameterLinkingCommand command;
    command.SetSourcePath(source);
    command.SetDestinationPath(destination);
    command.mSourceParam = parameter;
    return command;
}

// The parameters of the commands naming the object, in the order the index gives them.
std::vector<UWORD> ParametersNaming(cLinkCommandList& list, const char* name)
{
    std::vector<UWORD> parameters;
    list.ForEachNaming(name, [&](cLinkCommandList::sNode* node) { parameters.push_back(node->mCommand.mSourceParam); });
    return parameters;
}

std::vector<UWORD> ParametersInOrder(const cLinkCommandList& list)
{
    std::vector<UWORD> parameters;
    for (const cLinkCommandList::sNode* node = list.Front(); node != nullptr; node = node->mNext)
        parameters.push_back(node->mCommand.mSourceParam);
    return parameters;
}

TEST(LinkCommandList, TheIndexFindsEveryCommandNamingAnObjectInQueueOrderAsCommandsComeAndGo)
{
    cLinkCommandList list;
    list.PushBack(Command("Fader", "Mixer", 1));
    cLinkCommandList::sNode* second = list.PushBack(Command("Mixer", "Meter", 2));
    list.PushBack(Command("Loop", "Loop", 3));
    cLinkCommandList::sNode* fourth = list.PushBack(Command("Fader", "Meter", 4));
    list.PushBack(Command("Mixer", "Fader", 5));

    EXPECT_EQ(ParametersNaming(list, "Fader"), (std::vector<UWORD>{1, 4, 5}));
    EXPECT_EQ(ParametersNaming(list, "Mixer"), (std::vector<UWORD>{1, 2, 5}));
    EXPECT_EQ(ParametersNaming(list, "Loop"), (std::vector<UWORD>{3})) << "one entry when both ends are one object";
    EXPECT_TRUE(ParametersNaming(list, "Nowhere").empty());

    // The middle of a chain, and the command whose name keyed the chain first.
    list.Erase(fourth);
    list.Erase(list.Front());
    EXPECT_EQ(ParametersNaming(list, "Fader"), (std::vector<UWORD>{5}));
    EXPECT_EQ(ParametersNaming(list, "Meter"), (std::vector<UWORD>{2}));
    list.Erase(second);
    EXPECT_TRUE(ParametersNaming(list, "Meter").empty());
    EXPECT_EQ(ParametersInOrder(list), (std::vector<UWORD>{3, 5}));
    EXPECT_EQ(list.Size(), 2u);

    // Nodes taken again after the list emptied start with no trace of their last commands.
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
    list.PushBack(Command("Fader", "Meter", 6));
    list.PushBack(Command("Meter", "Fader", 7));
    EXPECT_EQ(ParametersNaming(list, "Fader"), (std::vector<UWORD>{6, 7}));
    EXPECT_TRUE(ParametersNaming(list, "Mixer").empty());
}

TEST(LinkCommandList, AVisitMayEraseWhatItIsGivenAndSpareNodesAreReused)
{
    cLinkCommandList list;
    for (UWORD i = 0; i < 100; ++i)
        list.PushBack(Command(("Driver " + std::to_string(i % 10)).c_str(), "Mixer", i));
    list.ForEachNaming("Mixer", [&](cLinkCommandList::sNode* node) {
        if (node->mCommand.mSourceParam % 2 == 0)
            list.Erase(node);
    });
    EXPECT_EQ(list.Size(), 50u);
    EXPECT_EQ(ParametersNaming(list, "Driver 3"), (std::vector<UWORD>{3, 13, 23, 33, 43, 53, 63, 73, 83, 93}));
    EXPECT_TRUE(ParametersNaming(list, "Driver 4").empty());

    // Erased nodes come back for new commands with their links made afresh.
    for (UWORD i = 100; i < 150; ++i)
        list.PushBack(Command("Driver 4", "Meter", i));
    EXPECT_EQ(ParametersNaming(list, "Driver 4").size(), 50u);
    EXPECT_EQ(ParametersNaming(list, "Mixer").size(), 50u);
    list.ForEachNaming("Mixer", [&](cLinkCommandList::sNode* node) { list.Erase(node); });
    EXPECT_EQ(list.Size(), 50u);
    EXPECT_TRUE(ParametersNaming(list, "Driver 3").empty());
    EXPECT_EQ(ParametersInOrder(list).front(), 100);
}

// A list that never empties (links set aside for a long time) keeps its index exact while
// thousands of other names come and go, and emptied chains are dropped on the way.
TEST(LinkCommandList, ANameThatComesAgainAfterManyOthersIsFoundOnlyForItsNewCommands)
{
    cLinkCommandList list;
    list.PushBack(Command("Waiting Fader", "Missing Mixer", 1));
    for (UWORD i = 0; i < 5000; ++i) {
        const std::string name = "Form Driver " + std::to_string(i % 700);
        list.PushBack(Command(name.c_str(), "Mixer", UWORD(1000 + i)));
        list.ForEachNaming(name.c_str(), [&](cLinkCommandList::sNode* node) { list.Erase(node); });
    }
    EXPECT_EQ(list.Size(), 1u);
    EXPECT_TRUE(ParametersNaming(list, "Form Driver 5").empty());
    EXPECT_TRUE(ParametersNaming(list, "Mixer").empty());
    list.PushBack(Command("Form Driver 5", "Mixer", 7));
    EXPECT_EQ(ParametersNaming(list, "Form Driver 5"), (std::vector<UWORD>{7}));
    EXPECT_EQ(ParametersNaming(list, "Mixer"), (std::vector<UWORD>{7}));
    EXPECT_EQ(ParametersNaming(list, "Missing Mixer"), (std::vector<UWORD>{1}));
}

} // namespace
