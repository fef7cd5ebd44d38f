// The program's messages are the recorded ones, both ways round, so that a
// message added to one and not the other fails here; every other test takes
// them from the program.
#include "core/MessageTexts.h"
#include "core/Messages.h"

#include "RecordingDesktop.h"
#include "facts/WindowFacts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string_view>

using namespace qbc;

namespace {

// The recorded message with this prompt, or null.
const facts::MessageFact* Recorded(std::string_view prompt)
{
    const auto found = std::ranges::find(facts::Messages, prompt, &facts::MessageFact::prompt);
    return found == std::end(facts::Messages) ? nullptr : &*found;
}

TEST(Messages, EveryRecordedOneIsTheProgramsWordForWord)
{
    for (const facts::MessageFact& message : facts::Messages)
        EXPECT_NE(std::ranges::find(All_Prompts, message.prompt), std::end(All_Prompts))
            << "the program has no message \"" << message.prompt << '"';
}

TEST(Messages, EveryOneTheProgramHasIsRecorded)
{
    for (const std::string_view prompt : All_Prompts)
        EXPECT_TRUE(Recorded(prompt)) << "no record of \"" << prompt << '"';
}

// The icon and title the other tests expect each message with are the
// recorded ones.
TEST(Messages, ComeWithTheRecordedIconAndTitle)
{
    for (const RecordedMessage& shown : { Idiot_Warning, Nothing_To_Copy, Not_Implemented }) {
        SCOPED_TRACE(shown.prompt);
        const facts::MessageFact* want = Recorded(shown.prompt);
        ASSERT_TRUE(want);
        EXPECT_EQ(shown.icon == MessageIcon::Critical, want->icon == facts::Icon::Critical);
        EXPECT_EQ(shown.title, want->title);
    }
}

} // namespace
