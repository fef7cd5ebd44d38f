/*
 * Turns the program's arguments into one Answer and leaves the printing and the exit status to the
 * caller. Run reads the arguments left to right into an Options, stopping at the first complaint
 * or at a request for help or version, then hands the Options to the function for the chosen mode.
 * Forward and Split parse their text, asking for the locale's separator just when the text needs
 * it, and turn the Outcome of the calculation into a status. The preset functions answer from the
 * preset table instead. Failures go through Fail, so an answer and a complaint are not returned
 * together.
 */
#include "Command.h"

#include "core/Duration.h"
#include "core/Presets.h"
#include "shell/Identity.h"

#include <cstdint>
#include <limits>

namespace qbc::cli {

namespace {

// Serves the wording of the messages; the limit itself is applied by the calculations, which
// report it as Outcome::Stopped. Help() spells the same number out in its text, so the two must
// agree.
constexpr std::int32_t Bound = std::numeric_limits<std::int32_t>::max();

// Adds the program's name in front and the line end behind, so callers pass the bare sentence. The
// output text stays empty, which keeps a failed call from printing half an answer.
Answer Fail(Status status, std::string line)
{
    return { status, {}, std::string(Program_Name) + ": " + line + "\n" };
}

std::string Quoted(std::string_view word)
{
    return "'" + std::string(word) + "'";
}

void Append_Number(std::string& out, std::int64_t n)
{
    out += std::to_string(n);
}

// Labels are plain text today; the escapes keep the output JSON if one
// ever holds a quote.
void Append_Json_String(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        // The backslash goes in ahead of the character it protects: a"b comes out as "a\"b".
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
}

// Only a text with something besides letters, digits, blanks, "." and signs
// can hold the locale's separator.
bool Needs_Locale(std::string_view text)
{
    // "1h 2.5d" needs no locale, while the comma in "1,5d" does. The ranges are compared directly,
    // without the locale's own character classes, so a byte outside ASCII counts as a possible
    // separator. An empty text needs none.
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')
            || (c >= 'A' && c <= 'Z') || c == ' ' || c == '\t' || c == '.' || c == '+' || c == '-';
        if (!plain)
            return true;
    }
    return false;
}

// A point is read whatever the locale, so a comma locale gives "'.' or ','" and a point locale
// names the point once.
std::string Separators_Read(std::string_view separator)
{
    if (separator == ".")
        return "'.'";
    return "'.' or " + Quoted(separator);
}

// Gives the sentence without program name or line end, which Fail adds. None, Empty and a refusal
// outside the listed ones leave the switch and get the general sentence at the end.
std::string Why_Not(const ParsedDuration& parsed, std::string_view separator)
{
    const std::string word = Quoted(parsed.word);
    switch (parsed.error) {
    case DurationError::None:
    case DurationError::Empty:
        break;
    case DurationError::Not_A_Number:
        return word + " is not a ban length: give numbers with units, such as 1w 2d 3h 30m";
    case DurationError::Signed:
        return word + ": a ban length takes no sign";
    case DurationError::Unknown_Unit:
        return word + ": no such unit; the units are w, d, h and m (weeks, days, hours, minutes)";
    case DurationError::Refused_Unit:
        switch (parsed.refused) {
        case Refused::Seconds:
            return word + ": the server bans in whole minutes, not seconds";
        case Refused::Months:
            return word + ": a month has no fixed length; give weeks or days";
        case Refused::Years:
            return word + ": a year has no fixed length; give weeks or days";
        case Refused::Capital_M:
            return word + ": M could mean months or minutes; write m for minutes";
        }
        break;
    case DurationError::Repeated_Unit:
        return word + ": " + std::string(Unit_Name(parsed.repeated)) + " given twice";
    case DurationError::Foreign_Separator: {
        const std::size_t at = parsed.word.find_first_of(",'");
        // For "1,5d" the complaint names ','. A word without comma or apostrophe is spoken of as
        // "it"; the test must come first, because substr throws when its start lies past the end.
        const std::string foreign =
            at == std::string_view::npos ? std::string("it") : Quoted(parsed.word.substr(at, 1));
        return word + ": the decimal separator here is " + Separators_Read(separator) + "; "
            + foreign + " could group digits or mark a fraction, so it is not read";
    }
    case DurationError::Two_Separators:
        return word + ": a number has at most one decimal separator, and no digit grouping";
    }
    return word + " is not a ban length";
}

// What Run gathers before anything is calculated. The value only points into the caller's
// arguments, which must therefore outlive it, while the text is a copy of its own.
struct Options {
    enum class Mode { Forward, Split, Preset, Presets };
    Mode mode = Mode::Forward;
    bool mode_set = false;
    bool json = false;
    std::string_view value; // of --split or --preset
    std::string text; // the ban length's words, joined by blanks
    // Kept apart from the text because an empty argument is still a word: it leaves the text empty
    // but must not count as nothing given.
    bool any_words = false;
};

// The exit statuses and their numbers are written out by hand here and have to follow the Status
// enumeration.
std::string Help()
{
    std::string help = "Usage: ";
    help.append(Program_Name).append(" [--json] LENGTH...\n");
    help.append("       ").append(Program_Name).append(" [--json] --split MINUTES\n");
    help.append("       ").append(Program_Name).append(" [--json] --preset LABEL\n");
    help.append("       ").append(Program_Name).append(" [--json] --presets\n");
    help.append("The whole minutes a Quelvane server's ban command takes, computed as ")
        .append(App_Title)
        .append(" computes them.\n\n"
                "  LENGTH        numbers with units, together or apart: 1w 2.5d 3h 30m, 1h30m,\n"
                "                2 weeks 1 day; units w, d, h, m or their names; a number\n"
                "                alone is minutes\n"
                "  --split N     N minutes in whole weeks, days, hours and minutes\n"
                "  --preset L    the minutes of the preset labelled L\n"
                "  --presets     every preset's minutes and label\n"
                "  --json        the answer as JSON\n"
                "  --help        this help\n"
                "  --version     the version\n\n"
                "Exit status: 0 answered, 1 output failed, 2 bad usage, 3 not a ban length,\n"
                "4 more than 2147483647 minutes, 5 no minutes at all.\n");
    return help;
}

std::string Version()
{
    std::string version(Program_Name);
    version.append(" (").append(App_Title).append(") ");
    version.append(std::to_string(Version_Major)).append(".");
    version.append(std::to_string(Version_Minor)).append(".");
    version.append(std::to_string(Version_Revision)).append("\n");
    return version;
}

Answer Forward(const Options& options, Separator_Source locale_separator)
{
    const std::string separator = Needs_Locale(options.text) ? locale_separator() : ".";
    const ParsedDuration parsed = Parse_Duration(options.text, separator);
    // Run has already turned away a call without words, so this answers words in which the parser
    // finds nothing. It counts as bad usage, not as a wrong ban length.
    if (parsed.error == DurationError::Empty)
        return Fail(Status::Usage, "no ban length given");
    if (!parsed.ok())
        return Fail(Status::Not_A_Duration, Why_Not(parsed, separator));

    const ForwardAnswer answer = Forward_Minutes(parsed);
    switch (answer.outcome) {
    case Outcome::Written:
        break;
    case Outcome::Warned:
        return Fail(Status::Nothing, Quoted(options.text) + " comes to no minutes; nothing to ban");
    case Outcome::Stopped:
        // The term that overflows on its own, in the calculation's order;
        // otherwise only the sum does.
        for (const Unit unit : All_Units) {
            const auto index = static_cast<std::size_t>(unit);
            if (!parsed.given[index])
                continue;
            // Each given unit is calculated again by itself. 300000w is 3024000000 minutes and is
            // named as the culprit; in "213000w 418d" the terms are 2147040000 and 601920, which
            // fit singly, so the loop ends and the sum is blamed.
            ParsedDuration alone;
            alone.given[index] = true;
            alone.number[index] = parsed.number[index];
            if (Forward_Minutes(alone).outcome == Outcome::Stopped)
                return Fail(Status::Over_Bound,
                    Quoted(parsed.term[index]) + " is more than the server's "
                        + std::to_string(Bound) + " minutes");
        }
        return Fail(Status::Over_Bound,
            Quoted(options.text) + " adds up to more than the server's " + std::to_string(Bound)
                + " minutes");
    }
    std::string out;
    if (options.json) {
        out = "{\"minutes\":";
        Append_Number(out, answer.minutes);
        out += "}\n";
    } else {
        Append_Number(out, answer.minutes);
        out += '\n';
    }
    return { Status::Ok, out, {} };
}

Answer Split(const Options& options, Separator_Source locale_separator)
{
    const std::string separator = Needs_Locale(options.value) ? locale_separator() : ".";
    const ParsedDuration minutes = Parse_Minutes(options.value, separator);
    if (!minutes.ok()) {
        // Just the separator complaints suit a bare number; the other sentences of Why_Not speak
        // of units and ban lengths, so those errors share the plain one below.
        if (minutes.error == DurationError::Foreign_Separator
            || minutes.error == DurationError::Two_Separators)
            return Fail(Status::Not_A_Duration, Why_Not(minutes, separator));
        return Fail(Status::Not_A_Duration, Quoted(options.value) + " is not a number of minutes");
    }
    const SplitAnswer answer = Split_Minutes(minutes);
    switch (answer.outcome) {
    case Outcome::Written:
        break;
    case Outcome::Warned:
        return Fail(Status::Nothing, Quoted(options.value) + " is no minutes to split");
    case Outcome::Stopped:
        return Fail(Status::Over_Bound,
            Quoted(options.value) + " is more than the server's " + std::to_string(Bound)
                + " minutes");
    }
    std::string out;
    if (options.json) {
        out = "{\"minutes\":";
        Append_Number(out, answer.minutes);
        out += ",\"split\":{";
        // Largest unit first, and the comma test in the loop relies on Weeks leading. The counts
        // are looked up by the unit's own value, not by its place in this list.
        const Unit order[] = { Unit::Weeks, Unit::Days, Unit::Hours, Unit::Minutes };
        for (const Unit unit : order) {
            if (unit != Unit::Weeks)
                out += ',';
            Append_Json_String(out, Unit_Name(unit));
            out += ':';
            Append_Number(out, answer.count[static_cast<std::size_t>(unit)]);
        }
        out += "},\"text\":";
        Append_Json_String(out, answer.text);
        out += "}\n";
    } else {
        out = answer.text + "\n";
    }
    return { Status::Ok, out, {} };
}

Answer Preset_Minutes(const Options& options)
{
    // The window's own handling of a pick, which writes the minutes only
    // for a label it has.
    BanState state;
    // An empty field after Apply_Preset is the sign of an unknown label, so nothing may be left in
    // it beforehand.
    state.txtForward.clear();
    // Swallows whatever the window would show, so a script gets its complaint from Fail alone.
    struct : Messages {
        void Show_Message(std::string_view, MessageIcon, std::string_view) override { }
    } quiet;
    Apply_Preset(state, options.value, quiet, NumFormat {});
    if (state.txtForward.empty())
        return Fail(Status::Not_A_Duration,
            Quoted(options.value) + " is no preset's label; --presets lists them");
    std::string out;
    if (options.json) {
        out = "{\"label\":";
        Append_Json_String(out, options.value);
        // The minutes are text already and go in without quotes, which makes them a JSON number.
        out += ",\"minutes\":" + state.txtForward + "}\n";
    } else {
        out = state.txtForward + "\n";
    }
    return { Status::Ok, out, {} };
}

Answer All_Presets(const Options& options)
{
    std::string out = options.json ? "[" : "";
    for (const Preset& preset : PresetTable) {
        if (options.json) {
            // The opening bracket is one character, so anything longer means an object is already
            // there and needs a comma after it.
            if (out.size() > 1)
                out += ',';
            out += "{\"label\":";
            Append_Json_String(out, preset.label);
            out += ",\"minutes\":";
            Append_Number(out, preset.minutes);
            out += '}';
        } else {
            Append_Number(out, preset.minutes);
            out.append("\t").append(preset.label).append("\n");
        }
    }
    if (options.json)
        out += "]\n";
    return { Status::Ok, out, {} };
}

} // namespace

Answer Run(std::span<const std::string_view> args, Separator_Source locale_separator)
{
    Options options;
    bool options_done = false;
    // Returns an empty string on success, else the complaint. Repeating the same option is refused
    // too, as in "--split 5 --split 6".
    const auto set_mode = [&](Options::Mode mode, std::string_view name) -> std::string {
        if (options.mode_set)
            return std::string(name) + " asks for another answer than the option before it";
        options.mode = mode;
        options.mode_set = true;
        return {};
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A lone "-" is a word, and the length test also guards the look at the second character.
        // "-5m" and "-.5h" are words as well, so the parser can answer them instead of the
        // unknown-option complaint.
        const bool option = !options_done && arg.size() > 1 && arg[0] == '-'
            && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
        if (!option) {
            if (options.any_words)
                options.text += ' ';
            options.text += arg;
            options.any_words = true;
            continue;
        }
        // Whatever follows is a word, even a second "--".
        if (arg == "--") {
            options_done = true;
            continue;
        }
        if (arg == "--help" || arg == "-h")
            return { Status::Ok, Help(), {} };
        if (arg == "--version" || arg == "-V")
            return { Status::Ok, Version(), {} };
        if (arg == "--json") {
            options.json = true;
            continue;
        }
        if (arg == "--presets") {
            if (std::string problem = set_mode(Options::Mode::Presets, arg); !problem.empty())
                return Fail(Status::Usage, problem);
            continue;
        }
        const auto with_value = [&](std::string_view name, Options::Mode mode,
                                    std::string_view what) -> std::string {
            if (std::string problem = set_mode(mode, name); !problem.empty())
                return problem;
            // The callers below admit a longer argument only with "=" right after the name, so the
            // value starts one past it. "--split=" gives an empty value, not a missing one.
            if (arg.size() > name.size()) {
                options.value = arg.substr(name.size() + 1);
                return {};
            }
            if (i + 1 == args.size())
                return std::string(name) + " needs " + std::string(what);
            // The next argument is taken whatever it looks like, so "--split --json" has "--json"
            // as its value. Moving the loop's own index keeps it from being read again.
            options.value = args[++i];
            return {};
        };
        std::string problem;
        // Asking for the "=" keeps a longer name such as "--splitter" from passing as this option.
        if (arg == "--split" || arg.starts_with("--split="))
            problem = with_value("--split", Options::Mode::Split, "a number of minutes");
        else if (arg == "--preset" || arg.starts_with("--preset="))
            problem = with_value("--preset", Options::Mode::Preset, "a preset's label");
        else
            problem = "unknown option " + Quoted(arg) + "; --help lists the options";
        if (!problem.empty())
            return Fail(Status::Usage, problem);
    }

    // Checked after the loop, so a word is caught whether it stands before or after the option.
    if (options.mode != Options::Mode::Forward && options.any_words)
        return Fail(Status::Usage,
            Quoted(options.text) + ": a ban length and --split, --preset or --presets together");
    switch (options.mode) {
    case Options::Mode::Split:
        return Split(options, locale_separator);
    case Options::Mode::Preset:
        return Preset_Minutes(options);
    case Options::Mode::Presets:
        return All_Presets(options);
    case Options::Mode::Forward:
        break;
    }
    if (!options.any_words)
        return Fail(Status::Usage, "no ban length given; --help says how to write one");
    return Forward(options, locale_separator);
}

} // namespace qbc::cli
