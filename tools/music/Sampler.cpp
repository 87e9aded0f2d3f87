/*
 * Renders one instrument's notes to two channels with FluidSynth. KeyEvents turns the notes into a
 * sorted list of strikes and releases, and PlayOnSampler renders up to an event's frame before it
 * sends the event, so notes start on their exact frame. A call has a synth of its own, but the
 * settings are shared.
 */
#include "music/Sampler.h"

#include <fluidsynth.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "pipeline/Error.h"

namespace content {
namespace {

constexpr int kChannel = 0;
constexpr int kDrumBank = 128;
constexpr int kPanControl = 10;
constexpr int kReverbControl = 91;

using Settings = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using Synth = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

// The order of the members is the order of sorting. On one frame a release, with velocity 0, comes
// before a strike; the other way round it would cut off the new note.
struct KeyEvent {
    size_t frame;
    int velocity;  // 0 lets go
    int key;

    auto operator<=>(const KeyEvent&) const = default;
};

Settings MakeSettings() {
    Settings settings(new_fluid_settings(), delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);  // unpacking them all takes seconds
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    return settings;
}

// FluidSynth sets itself up on first use, without a lock of its own.
Synth MakeSynth() {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    // Static, so the settings outlive the synths made from them. The lock also covers the making
    // of the synth.
    static const Settings settings = MakeSettings();
    return {new_fluid_synth(settings.get()), delete_fluid_synth};
}

// A key that is struck again while it rings is let go only after the last stroke.
std::vector<KeyEvent> KeyEvents(const std::vector<PlayedNote>& notes) {
    std::vector<KeyEvent> events;
    for (const PlayedNote& note : notes) {
        events.push_back({SampleCount(note.start), note.velocity, note.key});
        // If a key sounds from 0 to 2 seconds and is struck again from 1 to 1.5, the first note
        // gets no release and the key is let go at 1.5. A strike exactly at a note's end does not
        // take over.
        const auto takesOver = [&note](const PlayedNote& other) {
            return other.key == note.key && other.start > note.start && other.start < note.end;
        };
        if (std::ranges::none_of(notes, takesOver)) events.push_back({SampleCount(note.end), 0, note.key});
    }
    std::ranges::sort(events);
    return events;
}

}  // namespace

std::vector<Samples> PlayOnSampler(const Instrument& instrument, const std::vector<PlayedNote>& notes, double seconds) {
    const Synth synth = MakeSynth();
    const int font = synth ? fluid_synth_sfload(synth.get(), SNIPVALE_SOUNDFONT, 0) : FLUID_FAILED;
    if (font == FLUID_FAILED) Fail("cannot load {}", SNIPVALE_SOUNDFONT);
    const int bank = instrument.isDrums ? kDrumBank : 0;
    if (fluid_synth_program_select(synth.get(), kChannel, font, bank, instrument.program) == FLUID_FAILED) {
        Fail("the soundfont has no program {}", instrument.program);
    }
    // Maps a pan of -1, 0 and 1 to 1, 64 and 127.
    fluid_synth_cc(synth.get(), kChannel, kPanControl, static_cast<int>(64 + 63 * instrument.pan));
    fluid_synth_cc(synth.get(), kChannel, kReverbControl, static_cast<int>(127 * instrument.reverb));

    const size_t length = SampleCount(seconds);
    std::vector<Samples> channels(2, Samples(length));
    size_t done = 0;
    const auto renderUpTo = [&](size_t frame) {
        // Relies on sorted events: a frame before `done` would wrap around, as the count is
        // unsigned. Events past the end render up to the end and then nothing.
        const size_t count = std::min(frame, length) - done;
        fluid_synth_write_float(synth.get(), static_cast<int>(count), channels[0].data() + done, 0, 1,
                                channels[1].data() + done, 0, 1);
        done += count;
    };
    for (const KeyEvent& event : KeyEvents(notes)) {
        renderUpTo(event.frame);
        // FluidSynth treats a strike with velocity 0 as a release, so both kinds of event go
        // through this call.
        fluid_synth_noteon(synth.get(), kChannel, event.key, event.velocity);
    }
    renderUpTo(length);
    return channels;
}

}  // namespace content
