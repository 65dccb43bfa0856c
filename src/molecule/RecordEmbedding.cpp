#include "molecule/RecordEmbedding.h"

#include "numeric/Progress.h"

#include <GraphMol/Conformer.h>
#include <GraphMol/DistGeomHelpers/Embedder.h>
#include <GraphMol/RWMol.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace grafida {

namespace {

// The same seed every time, so that a SMILES always gets the same coordinates.
constexpr int kEmbeddingSeed = 0x6a1f;
// RDKit's default, ten attempts per atom, takes minutes on a cage that cannot be
// embedded; a molecule that fails this many attempts is left without coordinates.
constexpr unsigned kEmbeddingAttempts = 20;
// How often the waiting caller looks for a cancel.
constexpr auto kCancelCheck = std::chrono::milliseconds(20);
// How long the end of the process waits for abandoned embeddings to stop.
constexpr auto kLongestWaitAtExit = std::chrono::seconds(2);

// One embedding, shared by the caller and the thread that runs it.
struct Embedding {
    explicit Embedding(const RDKit::RWMol& molecule) : withHs(molecule) {}
    RDKit::RWMol withHs;
    std::atomic<bool> abandoned{false};
    std::mutex lock;
    std::condition_variable finished;
    bool done = false;
    int id = -1;
};

// The embedding threads still running. Abandoned ones may outlive their caller;
// the end of the process gives them a moment to stop, so that they do not run
// while RDKit's tables are being destroyed.
class RunningEmbeddings {
public:
    static RunningEmbeddings& Instance() {
        static RunningEmbeddings instance;
        return instance;
    }
    ~RunningEmbeddings() {
        std::unique_lock wait(lock_);
        changed_.wait_for(wait, kLongestWaitAtExit, [&] { return count_ == 0; });
    }
    void Started() {
        const std::lock_guard guard(lock_);
        ++count_;
    }
    void Ended() {
        const std::lock_guard guard(lock_);
        --count_;
        changed_.notify_all();
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    int count_ = 0;
};

// RDKit calls back before every attempt; an abandoned embedding stops there.
struct Abandoned {};
thread_local const std::atomic<bool>* abandonedFlag = nullptr;
void StopWhenAbandoned(unsigned) {
    if (abandonedFlag && abandonedFlag->load())
        throw Abandoned{};
}

int Embed(RDKit::RWMol& withHs) {
    RDKit::DGeomHelpers::EmbedParameters params = RDKit::DGeomHelpers::ETKDGv3;
    params.randomSeed = kEmbeddingSeed;
    params.numThreads = 1;
    params.maxIterations = kEmbeddingAttempts;
    params.callback = StopWhenAbandoned;
    int id = RDKit::DGeomHelpers::EmbedMolecule(withHs, params);
    if (id < 0) {
        // Cages and helicenes defeat the usual start; random starting coordinates
        // with relaxed smoothing often still find a geometry.
        params.useRandomCoords = true;
        params.ignoreSmoothingFailures = true;
        id = RDKit::DGeomHelpers::EmbedMolecule(withHs, params);
    }
    return id;
}

} // namespace

int EmbedAbandonably(RDKit::RWMol& withHs) {
    auto embedding = std::make_shared<Embedding>(withHs);
    RunningEmbeddings& running = RunningEmbeddings::Instance();
    running.Started();
    std::thread([embedding, &running] {
        abandonedFlag = &embedding->abandoned;
        int id = -1;
        try {
            id = Embed(embedding->withHs);
        } catch (...) {
            // Abandoned, or RDKit failed: no coordinates either way.
        }
        {
            const std::lock_guard guard(embedding->lock);
            embedding->id = id;
            embedding->done = true;
        }
        embedding->finished.notify_all();
        running.Ended();
    }).detach();

    std::unique_lock wait(embedding->lock);
    while (!embedding->finished.wait_for(wait, kCancelCheck, [&] { return embedding->done; })) {
        wait.unlock();
        try {
            CheckCancelled();
        } catch (...) {
            embedding->abandoned = true;
            throw;
        }
        wait.lock();
    }
    if (embedding->id < 0)
        return -1;
    // The conformer alone comes back: assigning the whole molecule would leak the
    // atoms it replaces (RDKit's move assignment does not free them).
    auto conformer = std::make_unique<RDKit::Conformer>(embedding->withHs.getConformer(embedding->id));
    return static_cast<int>(withHs.addConformer(conformer.release(), true));
}

} // namespace grafida
