/*
 * Measures a clip's peak and RMS, and scales the clip so that one of them lands on a requested
 * level, throwing RenderError when it is near silence or would end up too loud.
 */
#include "clip_level.h"

#include <cmath>
#include <cstdio>

#include "dsp.h"

namespace audio {
namespace {

constexpr double SilentPeakDb = -80;
constexpr double HighestPeakDb = -0.5;  // headroom for the encoder's own overshoot

std::string Db(double db) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f dBFS", db);
    return text;
}

}  // namespace

Loudness Measure(const Buffer& buffer) {
    double peak = 0, sum = 0;
    for (float s : buffer.samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        sum += static_cast<double>(s) * s;
    }
    const double mean = buffer.samples.empty() ? 0 : sum / static_cast<double>(buffer.samples.size());
    return {GainToDb(peak), GainToDb(std::sqrt(mean))};
}

void SetLevel(Buffer& buffer, bool byRms, double levelDb, const std::string& file) {
    const Loudness before = Measure(buffer);
    // GainToDb floors its input at 1e-12, so pure silence measures -240 dBFS, not minus infinity,
    // and is caught here before a huge gain is applied.
    if (buffer.samples.empty() || before.peakDb < SilentPeakDb)
        throw RenderError{file, "the result is silent (peak " + Db(before.peakDb) + ")"};
    const double gainDb = levelDb - (byRms ? before.rmsDb : before.peakDb);
    const float gain = static_cast<float>(DbToGain(gainDb));
    for (float& s : buffer.samples)
        s *= gain;
    // One gain moves peak and RMS equally: peak -6 and RMS -20 brought to RMS -14 give a peak of
    // 0, which is refused.
    const double peak = before.peakDb + gainDb;
    if (peak > HighestPeakDb)
        throw RenderError{
            file, "the result clips: peak " + Db(peak) + " at an RMS of " + Db(before.rmsDb + gainDb)};
}

}  // namespace audio
