// Desktop services that record what the program asks of them.
#pragma once

#include "core/MessageTexts.h"
#include "shell/Desktop.h"

#include <string>
#include <vector>

// Calls made through the Desktop interface are appended to a list or counted, and nothing is
// shown, opened or ended. A test reads the public fields afterwards and compares the messages with
// the expected ones below.
struct RecordedMessage {
    std::string prompt;
    qbc::MessageIcon icon;
    std::string title;
    // Compares all three fields, so the right prompt under a wrong icon or title is unequal.
    friend bool operator==(const RecordedMessage&, const RecordedMessage&) = default;
};

class RecordingDesktop : public qbc::Desktop {
public:
    void Show_Message(
        std::string_view prompt, qbc::MessageIcon icon, std::string_view title) override
    {
        // Copied into strings, since the viewed text may be gone when a test compares it.
        messages.push_back({ std::string(prompt), icon, std::string(title) });
    }
    bool Init_XP_Controls() override
    {
        ++init_xp_calls;
        return true;
    }
    void Open_Link(std::string_view target) override { links.emplace_back(target); }
    // Returns to its caller, so code after the request still runs and a second request counts 2.
    void End_Program() override { ++end_program_calls; }

    std::vector<RecordedMessage> messages;
    std::vector<std::string> links;
    int init_xp_calls = 0;
    int end_program_calls = 0;
};

inline const RecordedMessage Idiot_Warning { std::string(qbc::Idiot_Prompt),
    qbc::MessageIcon::Exclamation, std::string(qbc::Warning_Title) };
inline const RecordedMessage Nothing_To_Copy { std::string(qbc::Nothing_To_Copy_Prompt),
    qbc::MessageIcon::Critical, std::string(qbc::Error_Title) };
inline const RecordedMessage Not_Implemented { std::string(qbc::Not_Implemented_Prompt),
    qbc::MessageIcon::Exclamation, std::string(qbc::Warning_Title) };
