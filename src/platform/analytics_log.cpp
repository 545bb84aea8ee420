/*
 * Appends analytics to a file as JSON, one object to a line. AnalyticsSink passes its name and the
 * event to Write, which builds the line, rotates the file when the line would pass the cap, then
 * writes and flushes. The running size starts from the file found on disk, so earlier sessions
 * count towards the cap. JsonString escapes line breaks and other control characters, which keeps
 * a record on one line.
 */
#include "platform/analytics_log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <ctime>

#include "engine/log.h"
#include "engine/time.h"
#include "platform/folders.h"

namespace platform {
namespace {

/// Length of the UTF-8 sequence starting at `at`, or 0 when it is not a valid one.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // The smallest code that needs this length; a smaller one is an overlong form and is turned
    // down at the end.
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    // The shift leaves the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= least && code <= 0x10FFFF && !surrogate ? length : 0;
}

std::string Timestamp() {
    const auto now = engine::Time::Now();
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", fmt::gmtime(std::chrono::system_clock::to_time_t(now)));
}

}  // namespace

std::string JsonString(std::string_view text) {
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8Length(text, i);
            if (length == 0) {
                json += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no character
                // Only one byte is skipped, so a good character right after a bad byte survives; a
                // cut-off E2 82 at the end gives two U+FFFD.
                ++i;
            } else {
                json.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                json += "\\\"";
                break;
            case '\\':
                json += "\\\\";
                break;
            case '\n':
                json += "\\n";
                break;
            case '\r':
                json += "\\r";
                break;
            case '\t':
                json += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F)
                    json += fmt::format("\\u{:04x}", c);
                else
                    json += static_cast<char>(c);
        }
        ++i;
    }
    return json + "\"";
}

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t capBytes)
    : file(std::move(file)), cap(capBytes) {
    EnsureFolder(this->file.parent_path());
    std::error_code none;
    size = std::filesystem::exists(this->file, none) ? std::filesystem::file_size(this->file, none) : 0;
    out.open(this->file, std::ios::app | std::ios::binary);
    if (!out) engine::LogWarning("Analytics are not kept: cannot write " + this->file.string());
}

// Null parameters mark the start of a session, and the event name is then left out.
void AnalyticsLog::Write(std::string_view sink, std::string_view event,
                         const engine::EventParameters* parameters) {
    std::string line = "{\"time\":" + JsonString(Timestamp()) + ",\"sink\":" + JsonString(sink);
    if (parameters) {
        line += ",\"event\":" + JsonString(event) + ",\"parameters\":{";
        for (std::size_t i = 0; i < parameters->size(); ++i) {
            const auto& [key, value] = (*parameters)[i];
            line += (i ? "," : "") + JsonString(key) + ":" + JsonString(value);
        }
        line += "}";
    } else {
        line += ",\"session\":\"start\"";
    }
    line += "}\n";

    // With a cap of 1000 and 950 bytes used, a line of 50 still fits and one of 51 rotates first.
    // An empty file is not rotated, even for a line longer than the cap.
    if (size > 0 && size + line.size() > cap) Rotate();
    if (!out) return;
    out << line;
    out.flush();  // a crash loses no event that was already logged
    size += line.size();
}

void AnalyticsLog::Rotate() {
    // Closed before the rename, since some systems refuse to rename an open file.
    out.close();
    std::filesystem::path older = file;
    older += ".1";
    std::error_code error;
    std::filesystem::rename(file, older, error);
    // When the rename fails, the full file is deleted instead, giving up its events so that
    // logging can start again from nothing.
    if (error) std::filesystem::remove(file, error);
    size = 0;
    out.open(file, std::ios::trunc | std::ios::binary);
}

void AnalyticsSink::StartSession() {
    log->Write(name, {}, nullptr);
}

void AnalyticsSink::LogEvent(std::string_view event, const engine::EventParameters& parameters) {
    log->Write(name, event, &parameters);
}

std::filesystem::path AnalyticsPath() {
    return StateFolder() / "analytics.jsonl";
}

}  // namespace platform
