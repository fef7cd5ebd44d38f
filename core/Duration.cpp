/*
 * Reads ban lengths from text and runs the calculations on them without a window. Parse_Duration
 * and Parse_Minutes move a Reader over the text and store each number under its unit's index, with
 * "." as the separator. Forward_Minutes and Split_Minutes put those numbers into a BanState, run
 * the calculation with a Recorder to note warnings, and turn what it leaves there into an outcome.
 * The word and term fields are views into the caller's text, which must outlive the result.
 */
#include "Duration.h"

#include "NumConv.h"

#include <algorithm>

namespace qbc {

namespace {

constexpr bool Is_Letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr char Lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool Same_Letters(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

class Reader {
public:
    Reader(std::string_view text, std::string_view separator)
        : m_text(text)
        , m_separator(separator.empty() ? std::string_view(".") : separator)
    {
    }

    bool at_end() const { return m_pos == m_text.size(); }
    // Must not be called at the end of the text, where there is no character to index.
    char peek() const { return m_text[m_pos]; }
    std::size_t pos() const { return m_pos; }

    void skip_blanks()
    {
        while (!at_end() && Is_Blank(peek()))
            ++m_pos;
    }

    // From `from` up to the next blank: the word a message names when the
    // text stops making sense inside it.
    std::string_view chunk_from(std::size_t from) const
    {
        // The scan starts at the reading position, not at `from`, so blanks already passed inside
        // the term stay in the chunk: "5 m/2 1h", stopped at the slash, gives "5 m/2".
        std::size_t end = m_pos;
        while (end < m_text.size() && !Is_Blank(m_text[end]))
            ++end;
        return m_text.substr(from, end - from);
    }

    std::string_view span_from(std::size_t from) const { return m_text.substr(from, m_pos - from); }

    // The length of a decimal separator at the reading position: "." or
    // the locale's own, 0 for none.
    std::size_t separator_here() const
    {
        const std::string_view rest = m_text.substr(m_pos);
        if (rest.starts_with('.'))
            return 1;
        if (rest.starts_with(m_separator))
            return m_separator.size();
        return 0;
    }

    // A character that some locale writes between digits, but this one
    // does not read as its separator.
    bool foreign_separator_here() const
    {
        return !at_end() && separator_here() == 0 && (peek() == ',' || peek() == '\'');
    }

    // One number, without sign, normalised to "." into `out`.
    DurationError number(std::string& out)
    {
        // A digit is required on at least one side of the separator: "5." and ".5" pass and are
        // kept as they stand, "." alone fails. With "," as the locale's separator, "1,5" becomes
        // "1.5". `out` is meaningful only when None is returned.
        const std::size_t start = m_pos;
        out.clear();
        while (!at_end() && Is_Digit(peek()))
            out += m_text[m_pos++];
        bool separated = false;
        if (const std::size_t length = separator_here(); length > 0) {
            separated = true;
            m_pos += length;
            out += '.';
            while (!at_end() && Is_Digit(peek()))
                out += m_text[m_pos++];
        }
        // Going back to the start lets the check look at the first character: with "." as the
        // separator, ",5" is reported as a foreign separator and "x5" as no number.
        if (out.empty() || out == ".") {
            m_pos = start;
            return foreign_separator_here() ? DurationError::Foreign_Separator
                                            : DurationError::Not_A_Number;
        }
        // The second separator may be of either kind: "1.2.3" and "1.500,5" both end here.
        if (separated && (separator_here() > 0 || foreign_separator_here()))
            return DurationError::Two_Separators;
        if (foreign_separator_here())
            return DurationError::Foreign_Separator;
        return DurationError::None;
    }

    std::string_view letters()
    {
        const std::size_t start = m_pos;
        while (!at_end() && Is_Letter(peek()))
            ++m_pos;
        return span_from(start);
    }

private:
    std::string_view m_text;
    std::string_view m_separator;
    std::size_t m_pos = 0;
};

// Reads the unit word of one term into `parsed`; false when it names none.
bool Read_Unit(std::string_view word, Unit& unit, ParsedDuration& parsed)
{
    if (word.empty()) {
        unit = Unit::Minutes;
        return true;
    }
    // Refused words come first because Unit_Words is compared without regard to case: "M" would
    // otherwise be found there as "m" and count as minutes. "MIN" still passes, since the capital
    // test compares the whole word.
    for (const RefusedWord& refused : Refused_Words) {
        // "M" only as a capital; "m" is minutes.
        const bool match = refused.why == Refused::Capital_M ? word == refused.word
                                                             : Same_Letters(word, refused.word);
        if (match) {
            parsed.error = DurationError::Refused_Unit;
            parsed.refused = refused.why;
            return false;
        }
    }
    for (const UnitWord& known : Unit_Words) {
        if (Same_Letters(word, known.word)) {
            unit = known.unit;
            return true;
        }
    }
    parsed.error = DurationError::Unknown_Unit;
    return false;
}

ParsedDuration Failed(DurationError error, std::string_view word)
{
    ParsedDuration parsed;
    parsed.error = error;
    parsed.word = word;
    return parsed;
}

struct Recorder : Messages {
    bool warned = false;
    void Show_Message(std::string_view, MessageIcon, std::string_view) override { warned = true; }
};

// Parsed numbers carry "." in every locale, so the calculations are given this format and not the
// user's.
const NumFormat Dot { "." };

} // namespace

ParsedDuration Parse_Duration(std::string_view text, std::string_view separator)
{
    ParsedDuration parsed;
    Reader reader(text, separator);
    reader.skip_blanks();
    if (reader.at_end())
        return Failed(DurationError::Empty, text);

    std::string number;
    // Each pass takes one term, and a successful number() consumes at least one digit, so the loop
    // ends. "1h30m" gives "1" under Hours, then "30" under Minutes; "5 10" is two terms of minutes
    // and fails as repeated.
    while (!reader.at_end()) {
        const std::size_t start = reader.pos();
        if (reader.peek() == '+' || reader.peek() == '-')
            return Failed(DurationError::Signed, reader.chunk_from(start));
        if (const DurationError error = reader.number(number); error != DurationError::None)
            return Failed(error, reader.chunk_from(start));
        // A number alone is its own term, without the blanks after it.
        const std::string_view bare = reader.span_from(start);
        reader.skip_blanks();
        const std::string_view word = reader.letters();
        // "5m," or "5h/2": no term goes on like that.
        if (!reader.at_end() && !Is_Blank(reader.peek()) && !Is_Digit(reader.peek())
            && reader.separator_here() == 0 && reader.peek() != '+' && reader.peek() != '-')
            return Failed(DurationError::Not_A_Number, reader.chunk_from(start));
        Unit unit = Unit::Minutes;
        if (!Read_Unit(word, unit, parsed)) {
            // Unlike Failed, this keeps the terms already read: "1h 5s" comes back with Hours
            // still given next to the error, so check ok() before using the rows.
            parsed.word = reader.span_from(start);
            return parsed;
        }
        const auto index = static_cast<std::size_t>(unit);
        const std::string_view term = word.empty() ? bare : reader.span_from(start);
        if (parsed.given[index]) {
            ParsedDuration repeated = Failed(DurationError::Repeated_Unit, term);
            repeated.repeated = unit;
            return repeated;
        }
        parsed.given[index] = true;
        parsed.number[index] = number;
        parsed.term[index] = term;
        reader.skip_blanks();
    }
    return parsed;
}

ParsedDuration Parse_Minutes(std::string_view text, std::string_view separator)
{
    Reader reader(text, separator);
    reader.skip_blanks();
    if (reader.at_end())
        return Failed(DurationError::Empty, text);
    const std::size_t start = reader.pos();
    std::string sign;
    if (reader.peek() == '+' || reader.peek() == '-') {
        sign = reader.peek();
        // The new reader starts right after the sign and skips no blanks, so "- 5" is not a
        // number. For " -1,5" with "," it reads "1.5", and the sign is put back in front below.
        reader = Reader(text.substr(start + 1), separator);
    }
    std::string number;
    const DurationError error = reader.number(number);
    reader.skip_blanks();
    // Anything but blanks after the number fails, even a unit: "90m" is refused here.
    if (error != DurationError::None || !reader.at_end())
        return Failed(error == DurationError::None ? DurationError::Not_A_Number : error, text);
    ParsedDuration parsed;
    parsed.given[static_cast<std::size_t>(Unit::Minutes)] = true;
    parsed.number[static_cast<std::size_t>(Unit::Minutes)] = sign + number;
    parsed.term[static_cast<std::size_t>(Unit::Minutes)] = text;
    return parsed;
}

// Does not look at parsed.error, so a failed parse must be turned away beforehand.
BanState Rows_Of(const ParsedDuration& parsed)
{
    BanState state;
    for (const Unit unit : All_Units) {
        const auto index = static_cast<std::size_t>(unit);
        if (parsed.given[index]) {
            state.row(unit).Set_Checked(true);
            state.row(unit).text = parsed.number[index];
        }
    }
    return state;
}

ForwardAnswer Forward_Minutes(const ParsedDuration& parsed)
{
    BanState state = Rows_Of(parsed);
    // Written only when the calculation comes to an answer.
    state.txtForward.clear();
    Recorder messages;
    Calculate_Forward(state, messages, Dot);
    if (messages.warned)
        return { Outcome::Warned, state.lngTotal };
    if (state.txtForward.empty())
        return { Outcome::Stopped, 0 };
    return { Outcome::Written, state.lngTotal };
}

SplitAnswer Split_Minutes(const ParsedDuration& minutes)
{
    BanState state;
    state.txtForward = minutes.number[static_cast<std::size_t>(Unit::Minutes)];
    Recorder messages;
    Calculate_Reverse(state, messages, Dot);

    SplitAnswer answer;
    answer.minutes = state.lngServerMinutes;
    // Listed in the order of the Unit values, because the loop below indexes it by unit.
    const std::int32_t counts[] = { state.lngMinutes, state.lngHours, state.lngDays,
        state.lngWeeks };
    bool any = false;
    // Weeks come first for the text: ticked rows of "1" week and "3" hours give "1w 3h".
    for (const Unit unit : { Unit::Weeks, Unit::Days, Unit::Hours, Unit::Minutes }) {
        const UnitRow& row = state.row(unit);
        if (!row.checked())
            continue;
        any = true;
        answer.count[static_cast<std::size_t>(unit)] = counts[static_cast<std::size_t>(unit)];
        if (!answer.text.empty())
            answer.text += ' ';
        answer.text.append(row.text).append(Unit_Letter(unit));
    }
    // With no warning and no ticked row, the outcome keeps its initial Stopped.
    if (messages.warned)
        answer.outcome = Outcome::Warned;
    else if (any)
        answer.outcome = Outcome::Written;
    return answer;
}

} // namespace qbc
