#pragma once
// Whether any completion of a partial path to a given length can raise a Cluj entry
// of its end pair above the best found. A path of L edges leaves exactly n - L - 1
// vertices off; the unused vertices the partial path's last vertex no longer reaches
// are certainly among them, the rest (the slack) come from the reached part. The
// counts only see off-path vertices joined to an end through off-path vertices, so
// they are bounded by what lies near the ends. Graphs whose arcs all go both ways only.

#include "topology/paths/PathGraph.h"

#include <span>
#include <vector>

namespace grafida::paths {

class OffPathBounds {
public:
    // Completions leaving more reached vertices off than this are not looked at (may
    // raise anything): the bound would rarely fall below a count found, and costs.
    static constexpr int kWidestSlack = 6;

    // Graphs of up to this many vertices (40) walk without the bound: drug-like
    // molecules finish their walks sooner than it pays for itself. Tests lower it to
    // check the bound on graphs small enough for the literal enumeration.
    static int SmallestFilteredGraph();
    static void SetSmallestFilteredGraph(int vertices);

    explicit OffPathBounds(const PathGraph& graph);

    // A new partial path (start first): used holds its vertices, reached the unused
    // vertices its last vertex reaches without crossing it.
    void Enter(std::span<const int> path, const Word* used, const Word* reached);

    // The best entries so far of the pair (start, end); -1 for those not built.
    struct Best {
        int ahead;  // whole, counted from start
        int back;   // whole, counted from end
        int first;  // fragmental, from start
        int second; // fragmental, from end
    };
    // False when no completion of length edges ending at end (a reached vertex) can
    // raise an entry above best; ahead and back are the vertices closer to start and to
    // end (only read when the whole entries are built).
    bool MayExceed(int end, int length, const Word* ahead, const Word* back, const Best& best);

private:
    // The reached vertices within radius steps of centre through reached vertices.
    void Ball(int centre, int radius, Word* ball);
    const Word* StartBall(int radius);
    // At most how many of set (all when null) can be off the path among those of a
    // ball around centre (-1: the ball needs no chain from one vertex).
    int OffIn(const Word* ball, const Word* set, int centre, int slack) const;

    const PathGraph& graph_;
    int n_;
    int words_;
    int start_ = 0;
    int last_ = 0;   // the partial path's last vertex
    int length_ = 0; // its edges
    const Word* reached_ = nullptr;
    int forcedOff_ = 0;
    int reachedOfSecond_ = 0, reachedCount_ = 0;
    int offOf_[2] = {0, 0};    // off-path reached vertices of each colour, for the completion asked about
    std::vector<Word> joined_; // forced-off vertices joined to start through forced-off ones
    int joinedCount_ = 0;
    std::vector<Word> startBall_;
    int startBallRadius_ = -1;
    std::vector<Word> endBall_, either_, frontier_, next_, forced_;
};

} // namespace grafida::paths
