#include "game/headless/HeadlessRun.h"

#include "engine/core/Random.h"
#include "engine/graphics/PngCodec.h"
#include "engine/graphics/Screenshot.h"
#include "game/headless/AutoPlayer.h"
#include "game/headless/HeadlessKeys.h"
#include "game/headless/InputScript.h"
#include "game/headless/StateDump.h"
#include "platform/MessageBox.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

namespace tw {

namespace {

// Keeps the lags' spread apart from the game's random numbers, which start from the same seed.
constexpr uint32_t JitterSeedMix = 0x9E3779B9u;

// Writes the frame as it stands; false with the reason when it cannot.
bool WriteShot(const TfrmInterface& form, const std::string& file, std::string& whyNot) {
    const IRenderDevice* device = form.DXScreen.Device();
    const TPixelImage picture = device ? CaptureFrame(*device) : TPixelImage();
    if (picture.Empty()) {
        whyNot = "there is no picture yet";
        return false;
    }
    errno = 0;
    // The back buffer's alpha is whatever the last blend left; the picture is opaque.
    if (SavePng(file, picture, false)) return true;
    whyNot = errno != 0 ? std::strerror(errno) : "the picture could not be written";
    return false;
}

} // namespace

class THeadlessRun::TFrames {
public:
    TFrames(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options, std::FILE* out)
        : form_(form), machine_(machine), options_(options), out_(out), keys_(form, machine.Keys),
          lag_(options.Lag), jitter_(options.Seed ^ JitterSeedMix) {
        if (options.Autoplay) player_.emplace(options.Difficulty, options.Games, options.Mortal);
        keys_.Events().SetRecorder(machine.Recorder);
    }

    // Loads the script and shows the form; the exit code when the run ends before its first
    // frame.
    std::optional<int> Start() {
        if (!options_.Script.empty()) {
            std::string error;
            std::optional<std::vector<TScriptEvent>> events = LoadInputScript(options_.Script, error);
            if (!events) return Mistake(error);
            script_ = std::move(*events);
        }
        if (machine_.Player) {
            for (const TScriptEvent& event : script_)
                if (event.Verb != TScriptVerb::Shot && event.Verb != TScriptVerb::Dump &&
                    event.Verb != TScriptVerb::Quit)
                    return Mistake(
                        options_.Script + ":" + std::to_string(event.Line) +
                        ": a replay gives the keys and lags; its script may only shot, dump and quit");
        }
        // Every message the game has for a person goes to standard error and is counted.
        messageHandler_.emplace([this](const MessageBoxRequest& request) {
            ++messages_;
            return MessageToStandardError(request);
        });
        if (machine_.Player)
            machine_.Player->Show(keys_.Events());
        else
            keys_.Events().Show();
        if (form_.Closed()) return Finish(Ended());
        return std::nullopt;
    }

    // Runs the next frame; the exit code once the run has ended.
    std::optional<int> Step() {
        const int64_t frame = ++frame_;
        if (machine_.Player) {
            const TReplayStep step =
                machine_.Player->PlayFrame(keys_.Events(), [this](uint64_t ticks) { Advance(ticks); });
            if (step == TReplayStep::Diverged) {
                std::fprintf(stderr, "tarnwing: %s\n", machine_.Player->Divergence().c_str());
                return Finish(HeadlessRunReportedErrors);
            }
            if (step == TReplayStep::Ended) return Finish(Ended());
        } else {
            ActBeforeTurn(frame);
            Turn();
        }
        if (machine_.Recorder) machine_.Recorder->EndFrame(form_);
        if (!ActAfterTurn(frame)) return Finish(HeadlessRunMistake);
        if (player_ && player_->Stuck()) {
            std::fprintf(stderr, "tarnwing: the built-in player could not finish game %d (frame %lld)\n",
                         player_->GamesFinished() + 1, static_cast<long long>(frame));
            return Finish(HeadlessRunReportedErrors);
        }
        if (Over(frame) || form_.Closed()) return Finish(Ended());
        return std::nullopt;
    }

private:
    int Ended() const { return messages_ > 0 ? HeadlessRunReportedErrors : HeadlessRunEnded; }

    int Finish(int code) {
        form_.SaveSettings(); // what changed, as a window saves it when it closes
        std::fflush(out_);
        messageHandler_.reset();
        return code;
    }

    int Mistake(const std::string& message) {
        std::fprintf(stderr, "tarnwing: %s\n", message.c_str());
        return HeadlessRunMistake;
    }

    void ActBeforeTurn(int64_t frame) {
        keys_.ReleasePressed();
        for (size_t i = next_; i < script_.size() && script_[i].Frame == frame; ++i) {
            const TScriptEvent& event = script_[i];
            switch (event.Verb) {
            case TScriptVerb::Down:
                keys_.Down(event.Key);
                break;
            case TScriptVerb::Up:
                keys_.Up(event.Key);
                break;
            case TScriptVerb::Press:
                keys_.Press(event.Key);
                break;
            case TScriptVerb::Type:
                for (const char c : event.Text)
                    keys_.Type(c);
                break;
            case TScriptVerb::Lag:
                lag_ = event.Seconds;
                break;
            default:
                break;
            }
        }
        if (player_ && !form_.Closed()) player_->Act(form_, keys_);
    }

    // The clocks move on by one lag; the frame timer decides whether a turn runs.
    void Turn() {
        double lag = lag_;
        if (options_.LagJitter > 0) lag += (jitter_.RandomFloat() * 2 - 1) * options_.LagJitter;
        const double ticks = std::round(lag * static_cast<double>(machine_.Clock.Frequency()));
        Advance(ticks >= 1 ? static_cast<uint64_t>(ticks) : 1);
        form_.DXTimer.Idle();
    }

    void Advance(uint64_t ticks) {
        machine_.Clock.Advance(ticks);
        clockTicks_ += ticks;
        const uint64_t audioNow = clockTicks_ * 1000 / machine_.Clock.Frequency();
        machine_.AdvanceAudio(static_cast<uint32_t>(audioNow - audioMilliseconds_));
        audioMilliseconds_ = audioNow;
    }

    // False when the script asked for something that cannot be done.
    bool ActAfterTurn(int64_t frame) {
        for (; next_ < script_.size() && script_[next_].Frame == frame; ++next_) {
            const TScriptEvent& event = script_[next_];
            if (event.Verb == TScriptVerb::Dump) Dump(frame);
            if (event.Verb == TScriptVerb::Quit) quit_ = true;
            std::string whyNot;
            if (event.Verb == TScriptVerb::Shot && !WriteShot(form_, event.Text, whyNot)) {
                Mistake(options_.Script + ":" + std::to_string(event.Line) + ": cannot write '" + event.Text +
                        "': " + whyNot);
                return false;
            }
        }
        if (options_.DumpEvery > 0 && frame % options_.DumpEvery == 0) Dump(frame);
        return true;
    }

    void Dump(int64_t frame) { PrintStateLine(out_, form_, frame); }

    bool Over(int64_t frame) const {
        if (quit_) return true;
        if (options_.Frames > 0 && frame >= options_.Frames) return true;
        if (player_) return player_->Done();
        if (machine_.Player) return false; // the replay ends the run with its last frame
        // A script alone ends with its last line.
        return options_.Frames == 0 && next_ >= script_.size();
    }

    TfrmInterface& form_;
    THeadlessMachine& machine_;
    const THeadlessOptions& options_;
    std::FILE* out_;
    THeadlessKeys keys_;
    std::optional<ScopedMessageBoxHandler> messageHandler_;
    std::optional<TAutoPlayer> player_;
    std::vector<TScriptEvent> script_;
    size_t next_ = 0; // the first script event not yet done
    bool quit_ = false;
    int64_t frame_ = 0;
    int messages_ = 0;
    double lag_;
    TRandom jitter_; // the lags' spread: a generator of the run's own, never the game's
    uint64_t clockTicks_ = 0;
    uint64_t audioMilliseconds_ = 0;
};

THeadlessRun::THeadlessRun(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options,
                           std::FILE* out)
    : frames_(std::make_unique<TFrames>(form, machine, options, out)) {}

THeadlessRun::~THeadlessRun() = default;

std::optional<int> THeadlessRun::Start() {
    return frames_->Start();
}

std::optional<int> THeadlessRun::Step() {
    return frames_->Step();
}

int RunHeadless(TfrmInterface& form, THeadlessMachine& machine, const THeadlessOptions& options,
                std::FILE* out) {
    THeadlessRun run(form, machine, options, out);
    std::optional<int> code = run.Start();
    while (!code)
        code = run.Step();
    return *code;
}

} // namespace tw
