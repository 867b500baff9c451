// SPDX-License-Identifier: MIT
#include "platform/sdl_audio/mixer_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace cj {

MixerAudio::MixerAudio(bool offThread) : _offThread(offThread) {
  // SDL finds the processor's features on first use, and a thread that asks while another is
  // finding them reads none, for good: then its converters to the device's format stay unset
  // and every sound fails with "Unrecognized audio format". Asked here, on this one thread,
  // before the decoding thread or a rasterising thread (whose surfaces ask too) starts.
  SDL_SIMDGetAlignment();
}

bool MixerAudio::Open() {
  if (_open) return true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      _error = std::string("no sound device: ") + SDL_GetError();
      return false;
    }
    _startedAudio = true;
  }
  // the Ogg decoder is set up here, on the main thread, before any sound decodes on the loading
  // thread (left to the first decode, its set-up reads SDL's hints there)
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    _error = std::string("can't start the Ogg decoder: ") + Mix_GetError();
    return false;
  }
  _mixInit = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    _error = std::string("can't open the mixer: ") + Mix_GetError();
    Mix_Quit();
    _mixInit = false;
    // SDL's audio stays up: stopping it waits for its device-watching thread to wake (ALSA's
    // sleeps 100 ms at a time), which would hold up the first frame of a game without sound
    _startedAudio = false;
    return false;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&_frequency, &format, &_outputChannels);
  _bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  Mix_AllocateChannels(kChannels);
  _channelVoice.assign(kChannels, 0);
  _channelVolume.assign(kChannels, MIX_MAX_VOLUME);
  _open = true;
  return true;
}

void MixerAudio::Close() {
  if (!_open) return;
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  if (_mixInit) Mix_Quit();
  _mixInit = false;
  if (_startedAudio) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL was started only for sound: shut it down whole, which frees what it keeps globally
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  _startedAudio = false;
  _open = false;
  _channelVoice.clear();
}

std::shared_ptr<AudioClip> MixerAudio::Load(const std::string& assetPath,
                                            const std::filesystem::path& file, std::string& error) {
  if (!_open) {
    error = "the mixer is not open";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  if (!rw) {
    error = SDL_GetError();
    return nullptr;
  }
  // we close the file ourselves: the mixer leaks it when decoding fails
  Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 0);
  SDL_RWclose(rw);
  if (!chunk) {
    error = Mix_GetError();
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->Path = assetPath;
  // the chunk holds the whole sound, decoded to the device's format
  clip->Length = static_cast<float>(chunk->alen) /
                 static_cast<float>(std::max(1, _frequency * _outputChannels * _bytesPerSample));
  clip->Native =
      std::shared_ptr<void>(chunk, [](void* p) { Mix_FreeChunk(static_cast<Mix_Chunk*>(p)); });
  return clip;
}

int MixerAudio::ChannelOf(int voice) const {
  if (voice <= 0) return -1;
  auto it = std::find(_channelVoice.begin(), _channelVoice.end(), voice);
  return it == _channelVoice.end() ? -1 : static_cast<int>(it - _channelVoice.begin());
}

int MixerAudio::Play(const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
  if (!_open || !clip || !clip->Native) return -1;
  // every channel busy: this sound is dropped, as a full mixer does
  int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->Native.get()), loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;
  _channelVolume[channel] =
      static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
  Mix_Volume(channel, _muted ? 0 : _channelVolume[channel]);
  int voice = _nextVoice++;
  _channelVoice[channel] = voice;
  return voice;
}

void MixerAudio::Stop(int voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  _channelVoice[channel] = 0;
}

bool MixerAudio::IsPlaying(int voice) const {
  int channel = ChannelOf(voice);
  // a paused channel counts as playing
  return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudio::PauseAll() {
  if (_open) Mix_Pause(-1);
}

void MixerAudio::ResumeAll() {
  if (_open) Mix_Resume(-1);
}

void MixerAudio::SetMuted(bool muted) {
  _muted = muted;
  if (!_open) return;
  for (int ch = 0; ch < kChannels; ++ch) Mix_Volume(ch, muted ? 0 : _channelVolume[ch]);
}

}  // namespace cj
