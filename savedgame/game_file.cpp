/*
 * Turns saved-game bytes into a GameRecord and back. read() drops a byte-order mark, takes the
 * text from Lines one line at a time and parses each value with number(). The first value decides
 * the layout, then 81 digits and 81 codes follow, and in the current layout the marks, puzzle and
 * hints readers run in that order. Each section reader peeks at its heading through a copy of
 * Lines and moves the shared one on only when the heading matches. A Problem keeps an untranslated
 * sentence and its arguments, which english() fills in, and write() emits the same order with CR
 * LF line ends.
 */
#include "savedgame/game_file.h"
#include <algorithm>

// Marks a message for Qt's translation tools; the reader itself is built without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace game_file {

namespace {

// The total each layout needs, used only in the message for a file that ends too soon: 1 time, 81
// digits and 81 codes.
constexpr std::size_t current_lines = 1 + 81 + 81;
constexpr std::size_t version1_lines = 81 + 81;
// Numbers are read saturating here: nothing the game accepts comes near it.
constexpr long long saturated = 1'000'000'000'000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Only spaces and tabs are stripped; a CR before the LF is already gone, because Lines removes it.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// text keeps any sign, because it is taken before the sign is removed; markSet relies on that to
// refuse signed marks.
struct Value {
    long long number = 0;
    std::string_view text; // the number as the file writes it, without blanks or quotes
};

// A value is a decimal number, with an optional sign, bare or between double quotes.
std::optional<Value> number(std::string_view text)
{
    text = trimmed(text);
    // One pair of quotes is removed and the inside trimmed again, so the Version 1.0 value " 5"
    // reads as 5.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = trimmed(text.substr(1, text.size() - 2));
    Value v{0, text};
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Nothing left after the quotes or the sign, as with "" or "-", is not a number.
    if (text.empty())
        return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Capped at saturated on each digit, so a long run of digits cannot overflow: the product
        // is at most about 1e13. Any capped value still fails every bound the callers check.
        v.number = std::min(v.number * 10 + (c - '0'), saturated);
    }
    if (negative)
        v.number = -v.number;
    return v;
}

// The file's own text for a message, cut short with an ellipsis when long.
std::string quoted(std::string_view text)
{
    constexpr std::size_t longest = 20;
    if (text.size() <= longest)
        return std::string(text);
    // The first 19 characters plus the ellipsis, so a long value shows as 20 characters.
    return std::string(text.substr(0, longest - 1)) + "\u2026";
}

// Hands out the lines of the file one at a time. A line ends at LF, and a CR just
// before the LF belongs to the line end. The last line may lack its line end.
class Lines {
public:
    // Copying a Lines is how the section readers peek at a heading without using up the line.
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    // The next line, or nothing at the end of the bytes.
    std::optional<std::string_view> next()
    {
        if (rest_.empty())
            return std::nullopt;
        // find gives npos when there is no LF, and min turns that into the rest's length, so a
        // last line without a line end is taken whole.
        const std::size_t end = std::min(rest_.find('\n'), rest_.size());
        // Counted before returning, so count() is the 1-based number of the line just handed out.
        ++count_;
        std::string_view line = rest_.substr(0, end);
        // end + 1 also drops the LF; min keeps the prefix in range when there was none.
        rest_.remove_prefix(std::min(end + 1, rest_.size()));
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    std::size_t count() const { return count_; }

private:
    std::string_view rest_;
    std::size_t count_ = 0;
};

Problem notANumber(std::size_t n, std::string_view line)
{
    // Only printable ASCII up to max_line is quoted back. Control bytes, other bytes and long
    // lines get the message without the text.
    const bool showable = !line.empty() && line.size() <= max_line
        && std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (!showable)
        return {QT_TRANSLATE_NOOP("Form1", "Line %1 does not hold a number."), {std::to_string(n)}};
    return {QT_TRANSLATE_NOOP("Form1", "Line %1 holds \"%2\", which is not a number."),
            {std::to_string(n), quoted(line)}};
}

// The digits of one cell's marks, rising, as one number; 0 for none.
std::optional<int> markSet(std::string_view text)
{
    const std::optional<Value> v = text.size() <= max_line ? number(text) : std::nullopt;
    // v->text is never empty here, because number() refuses an empty value, so front() is always
    // defined.
    if (!v || v->text.front() == '+' || v->text.front() == '-')
        return std::nullopt;
    // Only a lone "0" means no marks. In "00" or "05" the 0 is not above the previous digit and is
    // refused.
    if (v->text == "0")
        return 0;
    // Digits must be strictly rising 1..9, and each sets bit d: "257" gives 4 + 32 + 128 = 164.
    // "275" fails at the 5.
    int set = 0, last = 0;
    for (char c : v->text) {
        const int d = c - '0';
        if (d <= last)
            return std::nullopt;
        set |= 1 << d;
        last = d;
    }
    return set;
}

// The marks section after line 163, if there is one. Returns why it was left out.
Problem readMarks(Lines &lines, GameRecord &game)
{
    // If the heading does not match, `lines` is left untouched, so the next section reader sees
    // the same line.
    Lines ahead = lines;
    const std::optional<std::string_view> heading = ahead.next();
    if (!heading || trimmed(*heading) != marks_heading)
        return {};
    // From here the heading is consumed. Each problem names lines.count(): the line just read, or
    // the last line of the file when it is cut short.
    lines = ahead;
    std::array<int, 81> marks{};
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            return {QT_TRANSLATE_NOOP("Form1", "The pencil marks end after line %1."), {std::to_string(lines.count())}};
        const std::optional<int> set = markSet(*line);
        if (!set)
            return {QT_TRANSLATE_NOOP("Form1", "Line %1 does not hold pencil marks."), {std::to_string(lines.count())}};
        // Codes 10..19 are the given colour, which both givens and hints use; neither may hold
        // marks.
        if (*set && game.codes[k] >= 10 && game.codes[k] <= 19)
            return {QT_TRANSLATE_NOOP("Form1", "Line %1 gives pencil marks to a given."),
                    {std::to_string(lines.count())}};
        marks[k] = *set;
    }
    // The marks are stored only once all 81 read well, so a damaged section leaves the record's
    // zeroed marks.
    game.marks = marks;
    return {};
}

// The puzzle section, if the next line starts one. Returns why it was left out.
Problem readPuzzle(Lines &lines, GameRecord &game)
{
    Lines ahead = lines;
    const std::optional<std::string_view> heading = ahead.next();
    if (!heading || trimmed(*heading) != puzzle_heading)
        return {};
    lines = ahead;
    PuzzleSection section;
    // kind, grade and date, each within its bounds.
    const std::array<std::pair<long long, long long>, 3> bounds = {{{1, 2}, {1, 4}, {0, 99991231}}};
    std::array<long long, 3> values{};
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            return {QT_TRANSLATE_NOOP("Form1", "The puzzle's section ends after line %1."),
                    {std::to_string(lines.count())}};
        const std::optional<Value> v = line->size() <= max_line ? number(*line) : std::nullopt;
        if (!v || v->number < bounds[i].first || v->number > bounds[i].second)
            return {QT_TRANSLATE_NOOP("Form1", "Line %1 does not hold the puzzle's kind, grade or date."),
                    {std::to_string(lines.count())}};
        values[i] = v->number;
    }
    section.kind = int(values[0]);
    section.grade = int(values[1]);
    section.date = int(values[2]);
    // The month is the two digits before the last two: 12345678 gives month 56 and day 78, and is
    // refused below.
    const int month = section.date / 100 % 100, day = section.date % 100;
    // A graded puzzle (kind 1) must have date 0 and a daily one a nonzero date. The day is checked
    // only against 1..31, whatever the month.
    if ((section.kind == 1) != (section.date == 0) || (section.date && (month < 1 || month > 12 || day < 1 || day > 31)))
        return {QT_TRANSLATE_NOOP("Form1", "Line %1 does not hold the puzzle's kind, grade or date."),
                {std::to_string(lines.count())}};
    for (int row = 0; row < 9; ++row) {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            return {QT_TRANSLATE_NOOP("Form1", "The puzzle's section ends after line %1."),
                    {std::to_string(lines.count())}};
        const std::string_view text = trimmed(*line);
        // After trimming, each row must be exactly nine characters, all 0 or 1.
        if (text.size() != 9 || !std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; }))
            return {QT_TRANSLATE_NOOP("Form1", "Line %1 does not hold a row of the puzzle's givens."),
                    {std::to_string(lines.count())}};
        for (int column = 0; column < 9; ++column) {
            const int k = row * 9 + column;
            section.givens[k] = text[column] == '1';
            // A given must fall on a given-coded cell; the given-coded cells it does not mark are
            // hints.
            if (section.givens[k] && (game.codes[k] < 10 || game.codes[k] > 19))
                return {QT_TRANSLATE_NOOP("Form1", "Line %1 holds a given where the board has none."),
                        {std::to_string(lines.count())}};
        }
    }
    game.puzzle = section;
    return {};
}

// The hints section, if the next line starts one: its count, 0 when it holds none.
void readHints(Lines &lines, GameRecord &game)
{
    Lines ahead = lines;
    const std::optional<std::string_view> heading = ahead.next();
    if (!heading || trimmed(*heading) != hints_heading)
        return;
    const std::optional<std::string_view> line = ahead.next();
    const std::optional<Value> v = line && line->size() <= max_line ? number(*line) : std::nullopt;
    // Any bad or missing count becomes 0 without a problem: a negative count, one above max_hints,
    // or a heading with no line after it.
    game.hints_taken = v && v->number >= 0 && v->number <= max_hints ? int(v->number) : 0;
    // Advanced past the heading and its count line even when the count was refused.
    lines = ahead;
}

// The result's game stays empty and its layout stays Current.
ReadResult failure(Problem problem)
{
    ReadResult r;
    r.problem = std::move(problem);
    return r;
}

} // namespace

std::string Problem::english() const
{
    std::string out;
    for (const char *c = text ? text : ""; *c; ++c) {
        // A '%' followed by 1..9 selects args[digit - 1]. c[1] is read only after a '%', and at
        // worst it is the terminator. An index past args leaves the '%' as it stands.
        const std::size_t index = c[0] == '%' && c[1] >= '1' && c[1] <= '9' ? std::size_t(c[1] - '1') : args.size();
        if (index < args.size()) {
            out += args[index];
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}

std::string write(const GameRecord &game)
{
    std::string out;
    out.reserve(600);
    const auto line = [&out](long long value) {
        out += std::to_string(value);
        out += "\r\n";
    };
    // The clamp keeps the first value at or above time_offset, so it always reads back as a time:
    // -5 seconds is written as 30000.
    line(time_offset + std::clamp(game.seconds, 0LL, max_seconds));
    for (int digit : game.solution)
        line(digit);
    for (int code : game.codes)
        line(code);
    // With no marks at all the section is left out, so the output ends as a plain 163-line file.
    if (std::any_of(game.marks.begin(), game.marks.end(), [](int m) { return m != 0; })) {
        out += marks_heading;
        out += "\r\n";
        // The reverse of markSet: 164 writes as "257". Bits outside 1..9 are not written.
        for (int set : game.marks) {
            std::string digits;
            for (int d = 1; d <= 9; ++d)
                if (set & (1 << d))
                    digits += char('0' + d);
            out += digits.empty() ? "0" : digits;
            out += "\r\n";
        }
    }
    if (const std::optional<PuzzleSection> &p = game.puzzle) {
        out += puzzle_heading;
        out += "\r\n";
        for (int value : {p->kind, p->grade, p->date})
            line(value);
        for (int row = 0; row < 9; ++row) {
            for (int column = 0; column < 9; ++column)
                out += p->givens[row * 9 + column] ? '1' : '0';
            out += "\r\n";
        }
    }
    // Left out at 0, which is what read() gives when the section is absent.
    if (game.hints_taken > 0) {
        out += hints_heading;
        out += "\r\n";
        line(std::min(game.hints_taken, max_hints));
    }
    return out;
}

ReadResult read(std::string_view bytes)
{
    // The mark is removed before the empty check, so a file holding only the mark is reported as
    // empty.
    if (bytes.starts_with(byte_order_mark))
        bytes.remove_prefix(byte_order_mark.size());
    if (bytes.empty())
        return failure({QT_TRANSLATE_NOOP("Form1", "The file is empty."), {}});

    Lines lines(bytes);
    // Changed to 162 for Version 1.0, so the message gives that layout's total.
    std::size_t needed = current_lines;
    // The next value, or why there is none.
    const auto value = [&](Value &out) -> std::optional<Problem> {
        const std::optional<std::string_view> line = lines.next();
        if (!line)
            return Problem{QT_TRANSLATE_NOOP("Form1", "The file ends after line %1, but a saved game has %2 lines."),
                           {std::to_string(lines.count()), std::to_string(needed)}};
        const std::optional<Value> v = line->size() <= max_line ? number(*line) : std::nullopt;
        if (!v)
            return notANumber(lines.count(), *line);
        out = *v;
        return std::nullopt;
    };

    GameRecord game;
    ReadResult result;
    Value first;
    if (auto problem = value(first))
        return failure(*problem);
    std::size_t k = 0;
    // A first value of 30125 is a time of 125 seconds. Because the value saturates, a huge one
    // still exceeds max_seconds below.
    if (first.number >= time_offset) {
        if (first.number - time_offset > max_seconds)
            return failure(
                {QT_TRANSLATE_NOOP("Form1", "Line %1 holds the time value %2, which is more than a game clock can hold."),
                 {"1", quoted(first.text)}});
        game.seconds = first.number - time_offset;
    } else {
        if (first.number < 1 || first.number > 9)
            return failure({QT_TRANSLATE_NOOP("Form1", "Line %1 holds %2, which is neither a time value (30000 or "
                                                       "more) nor a solution digit 1 to 9."),
                            {"1", quoted(first.text)}});
        // The first value was already the first solution digit, so k starts at 1 and only 80 more
        // are read.
        result.layout = Layout::Version1;
        needed = version1_lines;
        game.solution[k++] = int(first.number);
    }
    for (; k < 81; ++k) {
        Value digit;
        if (auto problem = value(digit))
            return failure(*problem);
        if (digit.number < 1 || digit.number > 9)
            return failure(
                {QT_TRANSLATE_NOOP("Form1", "Line %1 holds the solution digit %2, but solution digits are 1 to 9."),
                 {std::to_string(lines.count()), quoted(digit.text)}});
        game.solution[k] = int(digit.number);
    }
    for (int &code : game.codes) {
        Value c;
        if (auto problem = value(c))
            return failure(*problem);
        // A code outside 0..29 does not fail the read; the cell becomes empty.
        code = c.number >= 0 && c.number <= 29 ? int(c.number) : 0;
    }
    // A section that is simply absent gives an empty Problem, so the later ones are still looked
    // for. Only a damaged one stops them.
    if (result.layout == Layout::Current) {
        game.marks_problem = readMarks(lines, game);
        // After a damaged section the next one cannot be told from the rest.
        if (game.marks_problem.empty())
            game.puzzle_problem = readPuzzle(lines, game);
        if (game.marks_problem.empty() && game.puzzle_problem.empty())
            readHints(lines, game);
    }
    // Whatever follows the sections is never read.
    result.game = game;
    return result;
}

} // namespace game_file
