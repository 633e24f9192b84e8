#include "engine/logic_techniques.h"
#include <algorithm>

// Chains of candidates whose links are strong and weak in turn. A strong link joins
// two candidates of which at least one is true: the only two places of a digit in a
// unit, or the only two digits of a cell. A weak link joins two candidates of which
// at most one is true: one digit in two cells that see each other, or two digits of
// one cell. A chain that starts and ends with a strong link shows that its first or
// its last candidate is true (if the first is false, each link in turn makes the next
// true, false, true ... up to the last), so any candidate weakly linked to both ends
// is false.
//
// X-chains keep to one digit and to conjugate pairs; XY-chains keep to cells of two
// digits, strong inside a cell and weak between cells; alternating chains take any
// link. The search runs breadth first from every candidate, so the chain it returns
// is a shortest of its kind; `maxLength` keeps it bounded.
namespace logic::techniques {

namespace {

constexpr int Nodes = 729; // candidate (cell k, digit d) is node 9 * k + d - 1
constexpr int nodeOf(int k, int d) { return 9 * k + d - 1; }
constexpr int cellOf(int n) { return n / 9; }
constexpr int digitOf(int n) { return n % 9 + 1; }

class Graph {
public:
    Graph(const Position &p, ChainKind kind) : p(p), kind(kind)
    {
        if (kind != ChainKind::XY)
            for (int u = 0; u < 27; ++u)
                for (int d = 1; d <= 9; ++d) {
                    const int m = places(p, u, d);
                    if (__builtin_popcount(m) == 2)
                        link(nodeOf(geometry.cells[u][__builtin_ctz(m)], d),
                             nodeOf(geometry.cells[u][31 - __builtin_clz(m)], d));
                }
        if (kind != ChainKind::X)
            for (int k = 0; k < 81; ++k)
                if (count(p.candidates[k]) == 2) {
                    const int low = firstDigit(p.candidates[k]);
                    link(nodeOf(k, low), nodeOf(k, firstDigit(Mask(p.candidates[k] & ~bit(low)))));
                }
    }

    bool exists(int n) const { return has(p.candidates[cellOf(n)], digitOf(n)); }
    int strongCount(int n) const { return strongLinks[n].count; }
    int strong(int n, int i) const { return strongLinks[n].to[i]; }

    // Calls f with every candidate weakly linked to n that the chain kind may use.
    template <class F>
    void eachWeak(int n, F f) const
    {
        const int k = cellOf(n), d = digitOf(n);
        for (int peer : geometry.peers[k])
            if (has(p.candidates[peer], d) && (kind != ChainKind::XY || count(p.candidates[peer]) == 2))
                f(nodeOf(peer, d));
        if (kind == ChainKind::Alternating)
            for (int e = 1; e <= 9; ++e)
                if (e != d && has(p.candidates[k], e))
                    f(nodeOf(k, e));
    }

    // The candidates weakly linked to n, whatever the chain kind.
    std::vector<int> around(int n) const
    {
        std::vector<int> out;
        const int k = cellOf(n), d = digitOf(n);
        for (int peer : geometry.peers[k])
            if (has(p.candidates[peer], d))
                out.push_back(nodeOf(peer, d));
        for (int e = 1; e <= 9; ++e)
            if (e != d && has(p.candidates[k], e))
                out.push_back(nodeOf(k, e));
        return out;
    }

    static bool weak(int a, int b)
    {
        return cellOf(a) == cellOf(b) ? a != b : digitOf(a) == digitOf(b) && sees(cellOf(a), cellOf(b));
    }

private:
    void link(int a, int b)
    {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            auto &l = strongLinks[from];
            if (std::find(l.to.begin(), l.to.begin() + l.count, to) == l.to.begin() + l.count)
                l.to[l.count++] = std::int16_t(to);
        }
    }

    struct Links {
        std::array<std::int16_t, 4> to{};
        int count = 0;
    };
    const Position &p;
    const ChainKind kind;
    std::array<Links, Nodes> strongLinks{};
};

constexpr Technique techniqueOf(ChainKind kind)
{
    return kind == ChainKind::X ? Technique::XChain : kind == ChainKind::XY ? Technique::XYChain
                                                                              : Technique::AlternatingChain;
}

// Breadth first from candidate `start`, taken false. A state is a node with its truth
// (1 when a strong link made it true); `from` holds each state's predecessor.
std::optional<Step> search(const Graph &g, ChainKind kind, int start, int maxLength)
{
    std::array<std::int16_t, 2 * Nodes> from;
    from.fill(-1);
    const std::vector<int> aroundStart = g.around(start);
    std::vector<int> frontier{start}, next;
    from[start] = std::int16_t(start);
    for (int length = 2; length <= maxLength && !frontier.empty(); ++length) {
        const bool makesTrue = length % 2 == 0;
        next.clear();
        for (int state : frontier) {
            const int n = state % Nodes;
            const auto visit = [&](int to) {
                const int s = to + (makesTrue ? Nodes : 0);
                if (from[s] < 0 && to != start) {
                    from[s] = std::int16_t(state);
                    next.push_back(s);
                }
            };
            if (makesTrue)
                for (int i = 0; i < g.strongCount(n); ++i)
                    visit(g.strong(n, i));
            else
                g.eachWeak(n, visit);
        }
        if (makesTrue && length >= 4)
            for (int state : next) {
                const int end = state - Nodes;
                std::vector<CellDigit> removals;
                for (int x : aroundStart)
                    if (x != end && Graph::weak(x, end))
                        removals.push_back({cellOf(x), digitOf(x)});
                if (removals.empty())
                    continue;
                Step s;
                s.technique = techniqueOf(kind);
                s.rating = chainRating(s.technique, length);
                for (int at = state; at != start; at = from[at])
                    s.causes.push_back({cellOf(at % Nodes), digitOf(at % Nodes)});
                s.causes.push_back({cellOf(start), digitOf(start)});
                std::reverse(s.causes.begin(), s.causes.end());
                for (const CellDigit &c : s.causes)
                    if (std::find(s.cells.begin(), s.cells.end(), c.cell) == s.cells.end())
                        s.cells.push_back(c.cell);
                s.removals = std::move(removals);
                return s;
            }
        frontier.swap(next);
    }
    return std::nullopt;
}

} // namespace

std::optional<Step> chain(const Position &p, ChainKind kind, int maxLength)
{
    const Graph g(p, kind);
    std::optional<Step> best;
    for (int n = 0; n < Nodes; ++n) {
        if (!g.exists(n) || g.strongCount(n) == 0)
            continue;
        const int limit = best ? int(best->causes.size()) - 1 : maxLength;
        if (auto s = search(g, kind, n, limit))
            best = std::move(s);
    }
    return best;
}

} // namespace logic::techniques
