/*
 * Plays a tone by queuing a sine wave on an SDL audio device. The device is opened lazily at the
 * first play and never retried: after a failed open, later plays are silent. The destructor closes
 * the device and the audio subsystem only when the open succeeded.
 */
#include "console/sdl/Tone.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace console::sdl {

Tone::~Tone() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Tone::open() {
    // tried_ keeps the first outcome for good.
    if (tried_) return device_ != 0;
    tried_ = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    // Only the frequency may differ, so rate_ comes from what was obtained.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = obtained.freq;
    return true;
}

void Tone::play(double hertz, double seconds) {
    if (!open()) return;
    // For example, 0.5 s at 44100 Hz gives 22050 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate_));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(i) / rate_;
        // The amplitude is 8000 of the 32767 that 16 bits allow.
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(phase));
    }
    // Audio still queued is dropped, so the new tone replaces it at once.
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(samples[0])));
    // A newly opened device starts paused.
    SDL_PauseAudioDevice(device_, 0);
}

}  // namespace console::sdl
