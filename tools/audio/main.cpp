// Renders one clip of the game's audio to Ogg Vorbis.
//
//   vellmoor_audio sound <name.sound> <out.ogg> [--soundfont <file.sf2>]
//   vellmoor_audio music <name.abc> <out.ogg> --volume <v> --loudness <dBFS> [--soundfont <file.sf2>]
//
// Effects and ambiences are `.sound` files, a small text format for layered synthesis:
//
//   sound mono|stereo <seconds> [loop]   first line: channels, length, whether it loops seamlessly
//   level peak|rms <dBFS>                what the finished clip is brought to
//   seed <n>                             changes every random choice in the clip
//   layer <wave> [<hz> [> <hz>]]         a new voice; tonal waves (sine triangle saw square) take a
//                                        pitch, a sweep with '>'; noises: noise pink brown crackle
//   layer note <program> <key> [<velocity>]   a General MIDI note from the sound font, held for
//   layer drum <key> [<velocity>]        'for' seconds (or the envelope's attack and hold), heard
//                                        until it has rung out
//     at <s>  for <s>                    start and length (default: from 0 to the end of the clip)
//     env <attack> <hold> <release> [curve]   amplitude shape; also sets the length when 'for' is absent
//     glide <s> [linear]                 the pitch sweep takes this long instead of the whole voice
//     lowpass|highpass|bandpass <hz> [> <hz>] [q <q>]   filters in order, cutoffs may sweep
//     gain <dB>  pan <-1..1>|random  wide  drive <amount>   level, place, split noise, saturation
//     fm <ratio> <index> [> <index>]     phase modulation of a sine, for bells and metal
//     tremolo <hz> <depth>  vibrato <hz> <cents>  wobble <hz> <depth>  drift <hz> <octaves>
//     repeat <n> every <s>  scatter <n> [within <s>]  jitter <s> <semitones> <dB>  density <per s>
//
// A voice without a length in a looping clip is a bed: it is crossfaded across the seam, and its
// modulations repeat with the loop. Everything else that rings past the end of a loop is mixed onto
// its start. Music is ABC through the General MIDI sound font; a looping tune says `%%loop-bars N`.
// Every clip is refused when it comes out silent or clipping, and the error names the source.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "clip_level.h"
#include "dsp.h"
#include "music.h"
#include "run_program.h"
#include "sound_font.h"
#include "sound_source.h"
#include "synth.h"
#include "wav_file.h"

namespace {

using audio::Buffer;
using audio::RenderError;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw RenderError{path, "cannot be read"};
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// Writes through a temporary name, so a failed render never leaves a clip the build would trust.
void Encode(const Buffer& buffer, const std::string& out, int quality, const std::string& source) {
    const std::string wav = out + ".work.wav";
    const std::string partial = out + ".work.ogg";
    audio::WriteWav(wav, buffer);
    int rc = 0;
    const std::string log = audio::RunProgram("oggenc -Q -s 1 -q " + std::to_string(quality) + " -o " +
                                                  audio::Quote(partial) + " " + audio::Quote(wav),
                                              out + ".work.log", rc);
    std::remove(wav.c_str());
    std::ifstream encoded(partial, std::ios::binary | std::ios::ate);
    if (rc != 0 || !encoded || encoded.tellg() <= 0) throw RenderError{source, "oggenc failed: " + log};
    if (std::rename(partial.c_str(), out.c_str()) != 0) throw RenderError{out, "cannot be written"};
}

std::string SoundFont(std::map<std::string, std::string>& options) {
    return options.contains("--soundfont") ? options["--soundfont"] : audio::DefaultSoundFont;
}

void RenderSound(const std::string& in, const std::string& out, std::map<std::string, std::string>& options) {
    const audio::SoundSource source = audio::ParseSoundSource(ReadText(in), in);
    Buffer buffer = audio::Synthesise(source, {SoundFont(options), out + ".work"});
    audio::SetLevel(buffer, source.level == audio::LevelKind::Rms, source.levelDb, in);
    // The stereo sources are the ambiences: wind, rain and embers keep their loop seams clean at a
    // low quality (the seam test says where it stops), and the game must stay under 30 MB.
    Encode(buffer, out, source.channels == 2 ? 1 : 3, in);
}

/// The game plays each track at a volume of its own; the track is made loud enough that, at that
/// volume, all tracks reach the same loudness.
void RenderMusic(const std::string& in, const std::string& out, std::map<std::string, std::string>& options) {
    if (!options.contains("--volume") || !options.contains("--loudness"))
        throw RenderError{in, "music needs --volume and --loudness"};
    const double volume = std::stod(options["--volume"]);
    const double loudness = std::stod(options["--loudness"]);
    Buffer buffer = audio::RenderTune(in, SoundFont(options), out + ".work");
    audio::SetLevel(buffer, true, loudness - audio::GainToDb(volume), in);
    // Quality 2 (about 96 kbit/s) keeps the whole game under 30 MB installed.
    Encode(buffer, out, 2, in);
}

/// Removes what a failed render left behind (`<out>.work...`), so nothing half-made reaches the game.
void RemoveWorkFiles(const std::string& out) {
    const std::filesystem::path path(out);
    const std::string prefix = path.filename().string() + ".work";
    std::error_code ignored;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(prefix))
            std::filesystem::remove(entry.path(), ignored);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s sound|music <source> <out.ogg> [options]\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1], in = argv[2], out = argv[3];
    std::map<std::string, std::string> options;
    for (int i = 4; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    try {
        if (kind == "sound") {
            RenderSound(in, out, options);
        } else if (kind == "music") {
            RenderMusic(in, out, options);
        } else {
            throw RenderError{in, "unknown kind '" + kind + "' (sound or music)"};
        }
    } catch (const RenderError& error) {
        std::fprintf(stderr, "%s: error: %s\n", error.file.c_str(), error.what.c_str());
        RemoveWorkFiles(out);
        return 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", in.c_str(), error.what());
        RemoveWorkFiles(out);
        return 1;
    }
    return 0;
}
