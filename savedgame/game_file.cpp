#include "savedgame/game_file.h"
#include <algorithm>

namespace game_file {

namespace {

constexpr std::size_t current_lines = 1 + 81 + 81;
constexpr std::size_t version1_lines = 81 + 81;
// Numbers are read saturating here: nothing the game accepts comes near it.
constexpr long long saturated = 1'000'000'000'000;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// A value is a decimal number, with an optional sign, bare or between double quotes.
std::optional<long long> number(std::string_view text)
{
    text = trimmed(text);
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        text = trimmed(text.substr(1, text.size() - 2));
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = std::min(value * 10 + (c - '0'), saturated);
    }
    return negative ? -value : value;
}

// Hands out the lines of the file one at a time. A line ends at LF, and a CR just
// before the LF belongs to the line end. Bytes after the last LF are an unfinished line.
class Lines {
public:
    explicit Lines(std::string_view bytes) : rest_(bytes) {}

    // The next whole line, or nothing at the end of the bytes.
    std::optional<std::string_view> next()
    {
        const std::size_t end = rest_.find('\n');
        if (end == std::string_view::npos)
            return std::nullopt;
        ++count_;
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }
    std::size_t count() const { return count_; }
    std::string_view unfinished() const { return rest_; }

private:
    std::string_view rest_;
    std::size_t count_ = 0;
};

std::string lineName(std::size_t n) { return "Line " + std::to_string(n); }

std::string notANumber(std::size_t n, std::string_view line)
{
    const bool showable = !line.empty() && line.size() <= max_line
        && std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; });
    if (!showable)
        return lineName(n) + " does not hold a number.";
    return lineName(n) + " holds \"" + std::string(line) + "\", which is not a number.";
}

ReadResult failure(std::string problem)
{
    ReadResult r;
    r.problem = std::move(problem);
    return r;
}

} // namespace

std::string write(const GameRecord &game)
{
    std::string out;
    out.reserve(600);
    const auto line = [&out](long long value) {
        out += std::to_string(value);
        out += "\r\n";
    };
    line(time_offset + std::clamp(game.seconds, 0LL, max_seconds));
    for (int digit : game.solution)
        line(digit);
    for (int code : game.codes)
        line(code);
    return out;
}

ReadResult read(std::string_view bytes)
{
    if (bytes.empty())
        return failure("The file is empty.");

    Lines lines(bytes);
    std::size_t needed = current_lines;
    // The next value, or why there is none.
    const auto value = [&](long long &out) -> std::optional<std::string> {
        const std::optional<std::string_view> line = lines.next();
        if (!line) {
            const std::size_t n = lines.count() + 1;
            // An over-long last piece is no value, whether or not the file goes on.
            if (lines.unfinished().size() > max_line)
                return notANumber(n, lines.unfinished());
            const std::string where = lines.unfinished().empty() ? "after line " + std::to_string(n - 1)
                                                                 : "in the middle of line " + std::to_string(n);
            return "The file ends " + where + ", but a saved game has " + std::to_string(needed) + " lines.";
        }
        const std::optional<long long> n = line->size() <= max_line ? number(*line) : std::nullopt;
        if (!n)
            return notANumber(lines.count(), *line);
        out = *n;
        return std::nullopt;
    };

    GameRecord game;
    ReadResult result;
    long long first = 0;
    if (auto problem = value(first))
        return failure(*problem);
    std::size_t k = 0;
    if (first >= time_offset) {
        if (first - time_offset > max_seconds)
            return failure(lineName(1) + " holds the time value " + std::to_string(first)
                           + ", which is more than a game clock can hold.");
        game.seconds = first - time_offset;
    } else {
        if (first < 1 || first > 9)
            return failure(lineName(1) + " holds " + std::to_string(first)
                           + ", which is neither a time value (30000 or more) nor a solution digit 1 to 9.");
        result.layout = Layout::Version1;
        needed = version1_lines;
        game.solution[k++] = int(first);
    }
    for (; k < 81; ++k) {
        long long digit = 0;
        if (auto problem = value(digit))
            return failure(*problem);
        if (digit < 1 || digit > 9)
            return failure(lineName(lines.count()) + " holds the solution digit " + std::to_string(digit)
                           + ", but solution digits are 1 to 9.");
        game.solution[k] = int(digit);
    }
    for (int &code : game.codes) {
        long long c = 0;
        if (auto problem = value(c))
            return failure(*problem);
        code = c >= 0 && c <= 29 ? int(c) : 0;
    }
    result.game = game;
    return result;
}

} // namespace game_file
