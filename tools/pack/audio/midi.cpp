/*
 * Works out how long a MIDI file plays, and appends a silent track to one. Both public functions
 * first build a Timeline, which steps through the tracks with a Reader and keeps two things for
 * them all: the last tick and a map of tempo changes. Reader throws when a count runs past the
 * end, so a file cut short ends in an exception.
 */
#include "pack/audio/midi.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <utility>

namespace brisolet::pack {
namespace {

constexpr size_t kFormatByte = 9;
constexpr size_t kTrackCountByte = 11;
constexpr size_t kBeforeDivision = 12;
constexpr uint32_t kMeta = 0xff;
constexpr uint32_t kTempo = 0x51;
constexpr uint32_t kFirstStatus = 0x80;
constexpr uint32_t kFirstSystemStatus = 0xf0;
constexpr uint32_t kRingOutBeats = 10;

class Reader {
public:
    explicit Reader(std::string_view bytes) : mRest(bytes) {}

    bool IsDone() const { return mRest.empty(); }
    std::string_view Take(size_t count) {
        if (count > mRest.size()) throw std::runtime_error("abc2midi wrote a damaged file");
        return std::exchange(mRest, mRest.substr(count)).substr(0, count);
    }
    uint32_t Number(size_t bytes) {
        uint32_t number = 0;
        // Going through uint8_t keeps bytes from 0x80 up from being sign-extended where char is
        // signed.
        for (const uint8_t byte : Take(bytes)) number = number << 8 | byte;
        return number;
    }
    /// Seven bits a byte, the top bit set on all but the last.
    uint32_t VariableNumber() {
        for (uint32_t number = 0;;) {
            const uint32_t byte = Number(1);
            number = number << 7 | (byte & 0x7f);
            if (byte < 0x80) return number;
        }
    }

private:
    std::string_view mRest;
};

std::string VariableNumber(uint32_t number) {
    // Built from the last byte to the first: 300 gives 0x2c, then 0x82 goes in front of it.
    std::string bytes(1, char(number & 0x7f));
    while (number >>= 7) bytes.insert(bytes.begin(), char(number | 0x80));
    return bytes;
}

struct Timeline {
    uint32_t TicksPerBeat = 0;
    uint32_t End = 0;
    /// Microseconds a beat, from a tick on.
    std::map<uint32_t, uint32_t> Tempos{{0, 500'000}};

    explicit Timeline(std::string_view midi) {
        Reader file(midi);
        file.Take(kBeforeDivision);
        TicksPerBeat = file.Number(2);
        while (!file.IsDone()) {
            file.Take(4);
            ReadTrack(Reader(file.Take(file.Number(4))));
        }
    }

    void ReadTrack(Reader track) {
        for (uint32_t tick = 0, status = 0; !track.IsDone();) {
            tick += track.VariableNumber();
            End = std::max(End, tick);
            const uint32_t first = track.Number(1);
            if (first >= kFirstSystemStatus) {
                // Only a meta event has a type byte before its length; the && leaves that byte
                // unread for the others.
                const bool isTempo = first == kMeta && track.Number(1) == kTempo;
                Reader data(track.Take(track.VariableNumber()));
                if (isTempo) Tempos[tick] = data.Number(3);
                continue;
            }
            // An event may leave out its status to repeat the last one. Program and pressure have one data byte.
            const bool hasStatus = first >= kFirstStatus;
            if (hasStatus) status = first;
            // One data byte is already taken when the status was left out. Note-on 0x90 takes two
            // more bytes, or one when repeated; program change 0xc0 takes one, or none.
            track.Take(((status & 0xe0) == 0xc0 ? 0 : 1) + hasStatus);
        }
    }
};

}  // namespace

double MidiSeconds(std::string_view midi) {
    const Timeline timeline(midi);
    const uint32_t eighth = timeline.TicksPerBeat / 2;
    // With 480 ticks a beat, an end at 1925 becomes (1925 + 120) / 240 * 240 = 1920.
    uint32_t until = (timeline.End + eighth / 2) / eighth * eighth;
    double microseconds = 0;
    // Goes backwards, so that each tempo lasts from its own tick up to `until`. The entry at tick
    // 0 covers the start.
    for (auto tempo = timeline.Tempos.rbegin(); tempo != timeline.Tempos.rend(); ++tempo) {
        if (tempo->first >= until) continue;
        microseconds += double(until - tempo->first) * tempo->second / timeline.TicksPerBeat;
        until = tempo->first;
    }
    return microseconds / 1e6;
}

std::string WithRingOut(std::string midi) {
    using namespace std::string_literals;
    const Timeline timeline(midi);
    const std::string releasePedal = "\xbf\x40\0"s;
    const std::string endOfTrack = "\0\xff\x2f\0"s;
    const std::string track =
        VariableNumber(timeline.End + kRingOutBeats * timeline.TicksPerBeat) + releasePedal + endOfTrack;
    midi[kFormatByte] = 1;
    ++midi[kTrackCountByte];
    // The length takes four bytes, high byte first. The track has at most 5 + 3 + 4 = 12 bytes, so
    // the last of them is enough.
    return midi + "MTrk\0\0\0"s + char(track.size()) + track;
}

}  // namespace brisolet::pack
