#include "topology/paths/OffPathBounds.h"

#include <algorithm>
#include <atomic>

namespace grafida::paths {

namespace {
std::atomic<int> smallestFilteredGraph{40};
} // namespace

int OffPathBounds::SmallestFilteredGraph() {
    return smallestFilteredGraph.load(std::memory_order_relaxed);
}

void OffPathBounds::SetSmallestFilteredGraph(int vertices) {
    smallestFilteredGraph.store(vertices, std::memory_order_relaxed);
}

OffPathBounds::OffPathBounds(const PathGraph& graph)
    : graph_(graph), n_(graph.Size()), words_(graph.Words()), joined_(static_cast<size_t>(words_)),
      startBall_(static_cast<size_t>(words_)), endBall_(static_cast<size_t>(words_)),
      either_(static_cast<size_t>(words_)), frontier_(static_cast<size_t>(words_)),
      next_(static_cast<size_t>(words_)), forced_(static_cast<size_t>(words_)) {}

void OffPathBounds::Enter(std::span<const int> path, const Word* used, const Word* reached) {
    start_ = path.front();
    last_ = path.back();
    length_ = static_cast<int>(path.size()) - 1;
    reached_ = reached;
    startBallRadius_ = -1;
    // Forced off: neither on the path so far nor reachable from its last vertex.
    forcedOff_ = 0;
    reachedCount_ = 0;
    for (int k = 0; k < words_; ++k) {
        const int inWord = std::min(64, n_ - 64 * k);
        const Word all = inWord == 64 ? ~Word{0} : (Word{1} << inWord) - 1;
        forced_[k] = all & ~used[k] & ~reached[k];
        forcedOff_ += CountOnes(forced_[k]);
        reachedCount_ += CountOnes(reached[k]);
    }
    if (graph_.IsBipartite())
        reachedOfSecond_ = CountCommon(reached, graph_.SecondColour(), words_);
    // Those joined to start through forced-off vertices: no vertex of the final path
    // lies between them and start. None of them touches a reached vertex.
    ClearAll(joined_.data(), words_);
    joinedCount_ = 0;
    if (forcedOff_ == 0)
        return;
    ClearAll(frontier_.data(), words_);
    SetBit(frontier_.data(), start_);
    while (true) {
        graph_.StepFrom(frontier_.data(), next_.data());
        bool any = false;
        for (int k = 0; k < words_; ++k) {
            next_[k] &= forced_[k] & ~joined_[k];
            joined_[k] |= next_[k];
            joinedCount_ += CountOnes(next_[k]);
            any = any || next_[k] != 0;
        }
        if (!any)
            break;
        frontier_.swap(next_);
    }
}

void OffPathBounds::Ball(int centre, int radius, Word* ball) {
    ClearAll(ball, words_);
    ClearAll(frontier_.data(), words_);
    SetBit(frontier_.data(), centre);
    for (int step = 0; step < radius; ++step) {
        graph_.StepFrom(frontier_.data(), next_.data());
        bool any = false;
        for (int k = 0; k < words_; ++k) {
            next_[k] &= reached_[k] & ~ball[k];
            ball[k] |= next_[k];
            any = any || next_[k] != 0;
        }
        if (!any)
            break;
        frontier_.swap(next_);
    }
    if (TestBit(reached_, centre))
        ClearBit(ball, centre);
}

const Word* OffPathBounds::StartBall(int radius) {
    if (radius != startBallRadius_) {
        Ball(start_, radius, startBall_.data());
        startBallRadius_ = radius;
    }
    return startBall_.data();
}

int OffPathBounds::OffIn(const Word* ball, const Word* set, int centre, int slack) const {
    if (!graph_.IsBipartite())
        return std::min(slack, set ? CountCommon(ball, set, words_) : CountBits(ball, words_));
    // A chain of off-path vertices from the centre starts on the other colour.
    if (centre >= 0 && offOf_[graph_.Colour(centre) ? 0 : 1] == 0)
        return 0;
    const Word* second = graph_.SecondColour();
    int inSecond = 0;
    int inFirst = 0;
    for (int k = 0; k < words_; ++k) {
        const Word members = set ? ball[k] & set[k] : ball[k];
        inSecond += CountOnes(members & second[k]);
        inFirst += CountOnes(members & ~second[k]);
    }
    return std::min(slack, std::min(inFirst, offOf_[0]) + std::min(inSecond, offOf_[1]));
}

bool OffPathBounds::MayExceed(int end, int length, const Word* ahead, const Word* back, const Best& best) {
    const int offPath = n_ - length - 1;
    const int slack = offPath - forcedOff_; // off-path vertices still to come from the reached ones
    if (slack < 0)
        return false;
    if (slack > kWidestSlack)
        return true;
    if (graph_.IsBipartite()) {
        // Colours alternate along the completion: its new vertices (end included) are
        // fixed in number of each colour, and so are the reached ones it leaves off.
        const int added = length - length_;
        const bool lastSecond = graph_.Colour(last_);
        const int addedOther = (added + 1) / 2; // of the colour other than the last vertex's
        const int addedSame = added / 2;
        const int addedSecond = lastSecond ? addedSame : addedOther;
        offOf_[1] = reachedOfSecond_ - addedSecond;
        offOf_[0] = reachedCount_ - reachedOfSecond_ - (added - addedSecond);
        if (offOf_[0] < 0 || offOf_[1] < 0 || offOf_[0] + offOf_[1] != slack)
            return false;
    }
    // Off-path reached vertices that count are joined to an end through at most slack
    // off-path reached vertices: within slack steps of start or end inside the reached
    // part. Forced-off vertices touch no reached vertex, so only those joined to start
    // count, and never for the end: every way from the end to them passes through start.
    const Word* nearStart = slack > 0 ? StartBall(slack) : nullptr;
    if (best.ahead >= 0) {
        int most = 1 + CountCommon(ahead, joined_.data(), words_);
        if (slack > 0)
            most += OffIn(nearStart, ahead, start_, slack);
        if (most > best.ahead)
            return true;
    }
    if (best.first >= 0 && 1 + joinedCount_ > best.first)
        return true;
    if (slack == 0)
        return (best.back >= 0 && 1 > best.back) || (best.second >= 0 && 1 > best.second);
    // The completion enters end from a reached neighbour unless the last vertex is one:
    // an end with a single reached neighbour has none left off to start a chain.
    if (!TestBit(graph_.NearSet(end), last_) && CountCommon(graph_.NearSet(end), reached_, words_) <= 1)
        ClearAll(endBall_.data(), words_);
    else
        Ball(end, slack, endBall_.data());
    if (best.back >= 0 && 1 + OffIn(endBall_.data(), back, end, slack) > best.back)
        return true;
    if (best.first >= 0) {
        // Joined through either end (the fragments keep both); start's chains count
        // only when its side may hold off-path vertices, and the same for end's.
        const int fromStart = OffIn(nearStart, nullptr, start_, slack);
        const int fromEnd = OffIn(endBall_.data(), nullptr, end, slack);
        int fromEither = fromStart + fromEnd;
        if (fromStart > 0 && fromEnd > 0) {
            for (int k = 0; k < words_; ++k)
                either_[k] = nearStart[k] | endBall_[k];
            fromEither = OffIn(either_.data(), nullptr, -1, slack);
        }
        fromEither = std::min(slack, fromEither);
        if (1 + joinedCount_ + fromEither > best.first || 1 + fromEither > best.second)
            return true;
    }
    return false;
}

} // namespace grafida::paths
