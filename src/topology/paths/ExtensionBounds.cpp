/*
 * Bounds how many edges a simple path from a start vertex can have when it may use only vertices
 * outside a given used set. Reach runs a breadth-first search from the start around the used set
 * and stores the reached set, its size, its same-colour count in a bipartite graph and, on
 * request, distances; every other method reads that state, so Reach must come first. RoughLimit
 * treats everything reached as one block. ComputeLimits splits it into blocks and adds block
 * bounds down the tree of blocks into limit_. ComputeDegreeLoss and DegreeLimit take off the
 * vertices that too few neighbours can serve.
 */
#include "topology/paths/ExtensionBounds.h"

#include <algorithm>

namespace grafida::paths {

// Bit sets take words_ words each and per-vertex arrays take one slot per vertex; both stay sized
// for the whole graph across searches.
ExtensionBounds::ExtensionBounds(const PathGraph& graph)
    : graph_(graph), words_(graph.Words()), reached_(static_cast<size_t>(words_)),
      visited_(static_cast<size_t>(words_)), frontier_(static_cast<size_t>(words_)),
      next_(static_cast<size_t>(words_)), inside_(static_cast<size_t>(words_)),
      hull_(static_cast<size_t>(words_)), forced_(static_cast<size_t>(words_)),
      distance_(static_cast<size_t>(graph.Size())), limit_(static_cast<size_t>(graph.Size())),
      order_(static_cast<size_t>(graph.Size())), low_(static_cast<size_t>(graph.Size())),
      parent_(static_cast<size_t>(graph.Size())), wordAt_(static_cast<size_t>(graph.Size())),
      pending_(static_cast<size_t>(graph.Size())) {
    // Each vertex is pushed at most once per FindBlocks onto each of these, so the reserve covers
    // them.
    callStack_.reserve(static_cast<size_t>(graph.Size()));
    vertexStack_.reserve(static_cast<size_t>(graph.Size()));
    blockMembers_.reserve(static_cast<size_t>(graph.Size()));
}

void ExtensionBounds::Reach(int v, const Word* used, bool distances) {
    start_ = v;
    if (words_ == 1) {
        ReachInWords<1>(v, used, distances);
        return;
    }
    if (words_ == 2) {
        ReachInWords<2>(v, used, distances);
        return;
    }
    CopyBits(visited_.data(), used, words_);
    SetBit(visited_.data(), v);
    ClearAll(reached_.data(), words_);
    ClearAll(frontier_.data(), words_);
    SetBit(frontier_.data(), v);
    reachedCount_ = 0;
    // depth is the breadth-first level, so distance_[u] counts the arcs of a shortest route from v
    // to u that avoids used. This path records distances whatever the distances flag says.
    for (int depth = 1;; ++depth) {
        graph_.StepFrom(frontier_.data(), next_.data());
        bool any = false;
        for (int k = 0; k < words_; ++k) {
            next_[static_cast<size_t>(k)] &= ~visited_[static_cast<size_t>(k)];
            visited_[static_cast<size_t>(k)] |= next_[static_cast<size_t>(k)];
            reached_[static_cast<size_t>(k)] |= next_[static_cast<size_t>(k)];
            any = any || next_[static_cast<size_t>(k)] != 0;
        }
        if (!any)
            break;
        ForEachBit(next_.data(), words_, [&](int u) {
            distance_[static_cast<size_t>(u)] = depth;
            ++reachedCount_;
        });
        frontier_.swap(next_);
    }
    // sameColourCount_ is written only for bipartite graphs; otherwise it keeps its old value, and
    // both readers check IsBipartite first.
    if (graph_.IsBipartite()) {
        const Word* second = graph_.SecondColour();
        const int inSecond = CountCommon(reached_.data(), second, words_);
        sameColourCount_ = graph_.Colour(v) ? inSecond : reachedCount_ - inSecond;
    }
}

template <int W> void ExtensionBounds::ReachInWords(int v, const Word* used, bool distances) {
    // Out-sets lie row-major with W words per vertex, so vertex x's arcs start at out + x * W. A
    // vertex number splits into word x >> 6 and bit x & 63.
    const Word* out = graph_.OutSet(0);
    Word visited[W], frontier[W] = {}, reached[W] = {};
    for (int k = 0; k < W; ++k)
        visited[k] = used[k];
    visited[v >> 6] |= Word{1} << (v & 63);
    frontier[v >> 6] = Word{1} << (v & 63);
    int count = 0;
    for (int depth = 1;; ++depth) {
        Word next[W] = {};
        for (int k = 0; k < W; ++k)
            for (Word bits = frontier[k]; bits != 0; bits &= bits - 1) {
                const Word* arcs = out + static_cast<size_t>(k * 64 + std::countr_zero(bits)) * W;
                for (int m = 0; m < W; ++m)
                    next[m] |= arcs[m];
            }
        Word any = 0;
        for (int k = 0; k < W; ++k) {
            next[k] &= ~visited[k];
            visited[k] |= next[k];
            reached[k] |= next[k];
            any |= next[k];
            count += CountOnes(next[k]);
        }
        if (any == 0)
            break;
        if (distances)
            for (int k = 0; k < W; ++k)
                for (Word bits = next[k]; bits != 0; bits &= bits - 1)
                    distance_[static_cast<size_t>(k * 64 + std::countr_zero(bits))] = depth;
        for (int k = 0; k < W; ++k)
            frontier[k] = next[k];
    }
    int inSecond = 0;
    for (int k = 0; k < W; ++k) {
        reached_[static_cast<size_t>(k)] = reached[k];
        inSecond += CountOnes(reached[k] & graph_.SecondColour()[k]);
    }
    reachedCount_ = count;
    if (graph_.IsBipartite())
        sameColourCount_ = graph_.Colour(v) ? inSecond : count - inSecond;
}

int ExtensionBounds::RoughLimit(int u) const {
    if (!graph_.IsBipartite())
        return reachedCount_;
    // The start and everything reached count as one block of reachedCount_ + 1 vertices. With 3
    // reached vertices of the start's colour and 4 of the other, a u of the start's colour gets 2
    // * min(3, 4) = 6, and a u of the other colour gets 2 * min(3, 3) + 1 = 7.
    return BlockBound(start_, u, sameColourCount_, reachedCount_ - sameColourCount_, reachedCount_ + 1);
}

// The next vertex of the examined subgraph joined to u, or -1 when u has none left.
int ExtensionBounds::NextNeighbour(int u) {
    // pending_[u] holds the not yet handed-out neighbours in word wordAt_[u]. Clearing the lowest
    // bit advances the cursor, and an empty word moves on to the next, so each neighbour inside
    // inside_ is returned once per enter.
    const size_t index = static_cast<size_t>(u);
    while (true) {
        Word& bits = pending_[index];
        if (bits != 0) {
            const int w = wordAt_[index] * 64 + std::countr_zero(bits);
            bits &= bits - 1;
            return w;
        }
        if (++wordAt_[index] >= words_)
            return -1;
        const size_t k = static_cast<size_t>(wordAt_[index]);
        bits = graph_.NearSet(u)[k] & inside_[k];
    }
}

// Most edges of a simple path from top to member inside one block.
int ExtensionBounds::BlockBound(int top, int member, int sameColour, int otherColour, int size) const {
    if (size == 2)
        return 1;
    if (!graph_.IsBipartite())
        return size - 1;
    // Colours alternate along the path: an even path ends on top's colour, an odd one on the other.
    if (graph_.Colour(member) == graph_.Colour(top))
        return 2 * std::min(sameColour, otherColour);
    // Ending on the other colour uses one more vertex of that colour than of top's: k vertices of
    // top's colour and k + 1 of the other give 2k + 1 edges.
    return 2 * std::min(sameColour, otherColour - 1) + 1;
}

void ExtensionBounds::FindBlocks() {
    // Blocks of the undirected graph on the reached vertices and the start, found by
    // one depth-first search from the start; each block hangs below its top vertex.
    CopyBits(inside_.data(), reached_.data(), words_);
    SetBit(inside_.data(), start_);
    ForEachBit(inside_.data(), words_, [&](int u) { order_[static_cast<size_t>(u)] = -1; });
    blocks_.clear();
    blockMembers_.clear();
    vertexStack_.clear();
    callStack_.clear();
    int clock = 0;
    // enter stands in for the recursive call. callStack_ holds the vertices whose neighbours are
    // still being walked, and vertexStack_ holds the vertices not yet popped into a block.
    auto enter = [&](int u, int parent) {
        const size_t index = static_cast<size_t>(u);
        order_[index] = low_[index] = clock++;
        parent_[index] = parent;
        wordAt_[index] = 0;
        pending_[index] = graph_.NearSet(u)[0] & inside_[0];
        callStack_.push_back(u);
        vertexStack_.push_back(u);
    };
    enter(start_, -1);
    while (!callStack_.empty()) {
        const int u = callStack_.back();
        const int w = NextNeighbour(u);
        if (w >= 0) {
            // An already entered neighbour other than the parent is a way round, so low_ drops to
            // its entry time; for a finished descendant the min changes nothing.
            if (order_[static_cast<size_t>(w)] < 0)
                enter(w, u);
            else if (w != parent_[static_cast<size_t>(u)])
                low_[static_cast<size_t>(u)] =
                    std::min(low_[static_cast<size_t>(u)], order_[static_cast<size_t>(w)]);
            continue;
        }
        callStack_.pop_back();
        if (callStack_.empty())
            break;
        const int p = parent_[static_cast<size_t>(u)];
        low_[static_cast<size_t>(p)] = std::min(low_[static_cast<size_t>(p)], low_[static_cast<size_t>(u)]);
        // Nothing below u reaches above p, so p cuts u's subtree off. The vertices stacked since u
        // was entered, ending with u, form one block with top p, and p stays stacked for any block
        // above it.
        if (low_[static_cast<size_t>(u)] >= order_[static_cast<size_t>(p)]) {
            // first indexes blockMembers_; a block's members run up to the next block's first, or
            // to the end for the last block.
            blocks_.push_back({p, static_cast<int>(blockMembers_.size())});
            int member;
            do {
                member = vertexStack_.back();
                vertexStack_.pop_back();
                blockMembers_.push_back(member);
            } while (member != u);
        }
    }
}

namespace {

// Depth-first block search over at most 64 W vertices, one recursion level per vertex.
template <int W> struct SmallBlocks {
    const Word* near;
    Word inside[W];
    Word entered[W] = {};
    int order[64 * W], low[64 * W];
    int stacked[64 * W];
    int stackCount = 0, clock = 0, blockCount = 0;
    struct Block {
        int top;
        Word members[W];
    } blocks[64 * W];

    // Recursion depth is at most the number of vertices inside, which is at most 64 * W.
    void Visit(int u, int parent) {
        order[u] = low[u] = clock++;
        entered[u >> 6] |= Word{1} << (u & 63);
        stacked[stackCount++] = u;
        const Word* around = near + static_cast<size_t>(u) * W;
        for (int k = 0; k < W; ++k) {
            Word pending = around[k] & inside[k];
            // The edge back to the parent is the tree edge itself, not a way round.
            if (parent >= 0 && parent >> 6 == k)
                pending &= ~(Word{1} << (parent & 63));
            for (; pending != 0; pending &= pending - 1) {
                const int w = k * 64 + std::countr_zero(pending);
                if ((entered[k] >> (w & 63) & 1U) == 0) {
                    Visit(w, u);
                    low[u] = std::min(low[u], low[w]);
                    if (low[w] >= order[u]) {
                        Block& block = blocks[blockCount++];
                        block.top = u;
                        for (int m = 0; m < W; ++m)
                            block.members[m] = 0;
                        int member;
                        do {
                            member = stacked[--stackCount];
                            block.members[member >> 6] |= Word{1} << (member & 63);
                        } while (member != w);
                    }
                } else {
                    low[u] = std::min(low[u], order[w]);
                }
            }
        }
    }
};

} // namespace

template <int W> void ExtensionBounds::LimitsInWords() {
    SmallBlocks<W> search;
    search.near = graph_.NearSet(0);
    for (int k = 0; k < W; ++k)
        search.inside[k] = reached_[static_cast<size_t>(k)];
    search.inside[start_ >> 6] |= Word{1} << (start_ & 63);
    search.Visit(start_, -1);
    const int blockCount = search.blockCount;
    const auto& blocks = search.blocks;

    const Word* second = graph_.SecondColour();
    const bool bipartite = graph_.IsBipartite();
    limit_[static_cast<size_t>(start_)] = 0;
    // Blocks close children first, so walking them backwards sets limit_ of each top before any
    // block hanging below it.
    for (int b = blockCount; b-- > 0;) {
        const int top = blocks[b].top;
        const Word* members = blocks[b].members;
        const bool topSecond = graph_.Colour(top);
        int size = 1;
        int sameColour = 0;
        for (int k = 0; k < W; ++k) {
            size += CountOnes(members[k]);
            if (bipartite)
                sameColour += CountOnes(topSecond ? members[k] & second[k] : members[k] & ~second[k]);
        }
        const int otherColour = size - 1 - sameColour;
        const int base = limit_[static_cast<size_t>(top)];
        // BlockBound's two values, by the member's colour (the same without colours).
        const int toSame = base + BlockBound(top, top, sameColour, otherColour, size);
        int toOther = toSame;
        // A two-vertex block, or any block of a non-bipartite graph, gives all its members one
        // value.
        if (bipartite && size > 2)
            toOther = base + 2 * std::min(sameColour, otherColour - 1) + 1;
        for (int k = 0; k < W; ++k) {
            const Word sameSide = topSecond ? second[k] : ~second[k];
            for (Word bits = members[k]; bits != 0; bits &= bits - 1) {
                const int member = k * 64 + std::countr_zero(bits);
                const bool same = ((sameSide >> (member & 63)) & 1U) != 0;
                limit_[static_cast<size_t>(member)] = same ? toSame : toOther;
            }
        }
    }
}

void ExtensionBounds::ComputeLimits() {
    if (words_ == 1) {
        LimitsInWords<1>();
        return;
    }
    if (words_ == 2) {
        LimitsInWords<2>();
        return;
    }
    FindBlocks();

    // Blocks were closed children first; walk them parents first, adding up along the way.
    limit_[static_cast<size_t>(start_)] = 0;
    for (size_t b = blocks_.size(); b-- > 0;) {
        const int top = blocks_[b].top;
        const size_t first = static_cast<size_t>(blocks_[b].first);
        const size_t last =
            b + 1 < blocks_.size() ? static_cast<size_t>(blocks_[b + 1].first) : blockMembers_.size();
        int sameColour = 0;
        for (size_t k = first; k < last; ++k)
            sameColour += graph_.Colour(blockMembers_[k]) == graph_.Colour(top) ? 1 : 0;
        const int otherColour = static_cast<int>(last - first) - sameColour;
        const int size = static_cast<int>(last - first) + 1;
        for (size_t k = first; k < last; ++k) {
            const int member = blockMembers_[k];
            // Take a triangle s, a, b with start s and a pendant c on b. The triangle block, with
            // top s in a non-bipartite graph, gives a and b 0 + 2; then the block {c} under b
            // gives c 2 + 1 = 3, matching the path s, a, b, c.
            limit_[static_cast<size_t>(member)] =
                limit_[static_cast<size_t>(top)] + BlockBound(top, member, sameColour, otherColour, size);
        }
    }
}

// A reached vertex with exactly two neighbours among the start and the reached vertices is forced:
// as an inner vertex of a path it must use both. Every hull vertex has an allowance of forced
// neighbours it can serve, and the excess is summed by the colour class of the serving vertex.
void ExtensionBounds::ComputeDegreeLoss() {
    CopyBits(hull_.data(), reached_.data(), words_);
    SetBit(hull_.data(), start_);
    ClearAll(forced_.data(), words_);
    ForEachBit(reached_.data(), words_, [&](int w) {
        if (CountCommon(graph_.NearSet(w), hull_.data(), words_) == 2)
            SetBit(forced_.data(), w);
    });
    surplusOnSame_ = surplusOnOther_ = 0;
    const bool colours = graph_.IsBipartite();
    ForEachBit(hull_.data(), words_, [&](int x) {
        // The start begins the path and so has one edge to give; every other vertex has two.
        const int surplus = CountCommon(graph_.NearSet(x), forced_.data(), words_) - (x == start_ ? 1 : 2);
        if (surplus <= 0)
            return;
        if (!colours || graph_.Colour(x) == graph_.Colour(start_))
            surplusOnSame_ += surplus;
        else
            surplusOnOther_ += surplus;
    });
}

int ExtensionBounds::DegreeLimit(int u) const {
    // The end u needs only one of its edges: as a leaning vertex it takes at most 2
    // off the surplus of its side, so at most one vertex off the loss.
    const bool endLeans = TestBit(forced_.data(), u);
    // lost is the surplus halved and rounded up, since a forced vertex has only two hull
    // neighbours. A surplus of 3 loses 2 vertices, or 1 when relieved.
    auto lost = [&](int surplus, bool relieved) {
        return std::max(0, relieved ? (surplus - 1) / 2 : (surplus + 1) / 2);
    };
    if (!graph_.IsBipartite())
        return reachedCount_ - lost(surplusOnSame_, endLeans);
    // Leaning vertices of the other colour lean on vertices of v's colour, and back.
    const bool uSame = graph_.Colour(u) == graph_.Colour(start_);
    // Worked case: start s, and vertices a, b, c each joined to both s and h. Here a, b, c are
    // forced; s has surplus 2 and h has surplus 1, both on the start's colour, for 3 in all. For u
    // = h: same 1, other 3 - 2 = 1, limit 2. For u = a, forced and of the other colour: other 3 -
    // 1 = 2, limit 2 * min(1, 1) + 1 = 3, as in s, b, h, a.
    const int same = sameColourCount_ - lost(surplusOnOther_, endLeans && uSame);
    const int other = reachedCount_ - sameColourCount_ - lost(surplusOnSame_, endLeans && !uSame);
    // This is the same alternating-colour count as BlockBound, applied to counts already reduced
    // by the lost vertices.
    return uSame ? 2 * std::min(same, other) : 2 * std::min(same, other - 1) + 1;
}

} // namespace grafida::paths
