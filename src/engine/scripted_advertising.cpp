/*
 * Stands in for an advertising service by storing the game's callbacks and queuing the answers a
 * test gives. The advertising object and the ads it creates share one State, which holds the
 * counters, the queue and lists of the living ads. A Load or Show stores its callbacks, an Answer
 * or Finish call puts the outcome in the queue, and Poll delivers it. An ad destroyed in between
 * never hears its answer.
 */
#include "engine/scripted_advertising.h"

#include <algorithm>

#include "engine/deferred_calls.h"

namespace engine {

class ScriptedBanner;
class ScriptedVideo;

// Shared, so an ad that outlives the advertising object can still count its loads and take itself
// off the list.
struct ScriptedAdvertising::State {
    DeferredCalls answers;
    std::string appId;
    Initialized initializedDone;
    // Not owners: an ad enters its list in its constructor and leaves it in its destructor.
    std::vector<ScriptedBanner*> banners;
    std::vector<ScriptedVideo*> videos;
    float height = 0;
    bool initialized = false;
    int bannerLoads = 0, videoLoads = 0, videoShows = 0;
};

class ScriptedBanner : public BannerAd {
  public:
    explicit ScriptedBanner(std::shared_ptr<ScriptedAdvertising::State> state) : state(std::move(state)) {
        // Written with this-> because the parameter of the same name has just been moved from and
        // is empty.
        this->state->banners.push_back(this);
    }
    ~ScriptedBanner() override { std::erase(state->banners, this); }
    ScriptedBanner(const ScriptedBanner&) = delete;
    ScriptedBanner& operator=(const ScriptedBanner&) = delete;

    // A second Load before the answer replaces the callbacks and counts again, but the two get one
    // answer between them.
    void Load(Loaded l, Failed f) override {
        ++state->bannerLoads;
        loaded = std::move(l);
        failed = std::move(f);
        waiting = true;
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    bool IsShown() const override { return shown; }
    float HeightPixels() const override { return state->height; }

    void Answer(bool ok, const std::string& error) {
        if (!waiting) return;
        waiting = false;
        // The callback is copied now, so a Load made before the next Poll does not change who
        // hears this answer.
        auto call = ok ? std::function<void()>(loaded) : [f = failed, error] {
            if (f) f(error);
        };
        state->answers.Add([alive = std::weak_ptr<int>(alive), call = std::move(call)] {
            if (!alive.expired() && call) call();
        });
    }

  private:
    std::shared_ptr<ScriptedAdvertising::State> state;
    // Lives exactly as long as the ad. Queued calls hold it weakly and do nothing once it has
    // expired.
    std::shared_ptr<int> alive = std::make_shared<int>();
    Loaded loaded;
    Failed failed;
    bool waiting = false, shown = false;
};

class ScriptedVideo : public RewardedVideo {
  public:
    explicit ScriptedVideo(std::shared_ptr<ScriptedAdvertising::State> state) : state(std::move(state)) {
        this->state->videos.push_back(this);
    }
    ~ScriptedVideo() override { std::erase(state->videos, this); }
    ScriptedVideo(const ScriptedVideo&) = delete;
    ScriptedVideo& operator=(const ScriptedVideo&) = delete;

    void Load(Loaded l, Failed f) override {
        ++state->videoLoads;
        loaded = std::move(l);
        failed = std::move(f);
        waiting = true;
    }
    bool IsReady() const override { return ready; }
    // Each show uses up the loaded video: ready is cleared, so another needs a new load that
    // succeeds. When nothing is ready, f is dropped and no show is counted.
    void Show(Finished f) override {
        if (!ready) return;
        ++state->videoShows;
        ready = false;
        finished = std::move(f);
        showing = true;
    }

    void AnswerLoad(bool ok, const std::string& error) {
        if (!waiting) return;
        waiting = false;
        Later([this, ok, error] {
            // Set inside the queued call, so IsReady changes only at Poll, and before the
            // callback, so that loaded may call Show at once. A failed load clears it.
            ready = ok;
            if (ok && loaded) loaded();
            if (!ok && failed) failed(error);
        });
    }
    void Finish(bool completed) {
        if (!showing) return;
        showing = false;
        Later([this, completed] {
            if (finished) finished(completed);
        });
    }

  private:
    // The queued calls use `this`, so they may run only while the video exists.
    void Later(std::function<void()> call) {
        state->answers.Add([alive = std::weak_ptr<int>(alive), call = std::move(call)] {
            if (!alive.expired()) call();
        });
    }

    std::shared_ptr<ScriptedAdvertising::State> state;
    std::shared_ptr<int> alive = std::make_shared<int>();
    Loaded loaded;
    Failed failed;
    Finished finished;
    bool waiting = false, ready = false, showing = false;
};

ScriptedAdvertising::ScriptedAdvertising() : state(std::make_shared<State>()) {}
ScriptedAdvertising::~ScriptedAdvertising() = default;

void ScriptedAdvertising::Initialize(std::string_view appId, Initialized done) {
    state->appId = appId;
    // A missing callback becomes one that does nothing, because a non-empty initializedDone is
    // what marks a request as waiting; left empty, AnswerInitialize would ignore it.
    state->initializedDone = done ? std::move(done) : [](bool, const std::string&) {};
}

std::unique_ptr<BannerAd> ScriptedAdvertising::CreateBanner(std::string_view) {
    return std::make_unique<ScriptedBanner>(state);
}

std::unique_ptr<RewardedVideo> ScriptedAdvertising::CreateRewardedVideo(std::string_view) {
    return std::make_unique<ScriptedVideo>(state);
}

void ScriptedAdvertising::Poll() {
    // Copied before the answers run, so a callback that asks a banner for its height gets the new
    // value.
    state->height = bannerHeightPixels;
    state->answers.RunAll();
}

// Answers a request once: the callback is moved out into the queue, and further answers are
// ignored until Initialize is called again.
void ScriptedAdvertising::AnswerInitialize(bool ok, const std::string& message) {
    if (!state->initializedDone) return;
    // Held weakly: the answer waits inside the state it changes.
    state->answers.Add(
        [weak = std::weak_ptr<State>(state), done = std::exchange(state->initializedDone, {}), ok, message] {
            if (auto held = weak.lock()) held->initialized = ok;
            done(ok, message);
        });
}

bool ScriptedAdvertising::IsInitialized() const {
    return state->initialized;
}

void ScriptedAdvertising::AnswerBanners(bool loaded, const std::string& error) {
    // Answering only queues calls and runs no game code, so the list cannot change during the
    // loop.
    for (ScriptedBanner* banner : state->banners)
        banner->Answer(loaded, error);
}

void ScriptedAdvertising::AnswerVideos(bool loaded, const std::string& error) {
    for (ScriptedVideo* video : state->videos)
        video->AnswerLoad(loaded, error);
}

void ScriptedAdvertising::FinishVideo(bool completed) {
    for (ScriptedVideo* video : state->videos)
        video->Finish(completed);
}

const std::string& ScriptedAdvertising::InitializedWith() const {
    return state->appId;
}
int ScriptedAdvertising::BannerLoads() const {
    return state->bannerLoads;
}
int ScriptedAdvertising::VideoLoads() const {
    return state->videoLoads;
}
int ScriptedAdvertising::VideoShows() const {
    return state->videoShows;
}
// Looks at living banners only; destroying a shown banner makes it count as gone.
bool ScriptedAdvertising::AnyBannerShown() const {
    return std::any_of(state->banners.begin(), state->banners.end(), [](auto* b) { return b->IsShown(); });
}

}  // namespace engine
