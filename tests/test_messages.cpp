// The program's messages are the recorded ones; every other test takes
// them from the program.
#include "core/MessageTexts.h"
#include "core/Messages.h"

#include "facts/WindowFacts.h"

#include <gtest/gtest.h>

using namespace qbc;

TEST(Messages, AreTheRecordedOnes)
{
    struct Case {
        const char* name;
        std::string_view prompt;
        MessageIcon icon;
        std::string_view title;
        const facts::MessageFact& want;
    };
    const Case cases[] = {
        { "the warning", Idiot_Prompt, MessageIcon::Exclamation, Warning_Title,
            facts::Idiot_Warning },
        { "nothing to copy", Nothing_To_Copy_Prompt, MessageIcon::Critical, Error_Title,
            facts::Nothing_To_Copy },
        { "not implemented", Not_Implemented_Prompt, MessageIcon::Exclamation, Warning_Title,
            facts::Not_Implemented },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.prompt, c.want.prompt);
        EXPECT_EQ(c.icon == MessageIcon::Critical, c.want.icon == facts::Icon::Critical);
        EXPECT_EQ(c.title, c.want.title);
    }
}
