/*
 * Turns the text of a song into a Song or one error message with a line number. A parser cuts the
 * text into lines and words, stores patterns by track and name, expands them into sections with
 * one equally long row per track, and records the play order as section indices. Names are looked
 * up at once, so a track must be declared before its patterns, a pattern before the section that
 * uses it, and a section before the play line. The first mistake throws, which ends parsing, and
 * ParseSong turns it into the returned text. The Song methods at the end do the step and pitch
 * arithmetic, which the parser also uses for its own checks.
 */
#include "engine/audio/music/song.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <utility>

namespace kv::music {
namespace {

// Semitone offsets above the root, in rising order. Song::Midi takes five degrees as one octave,
// so a scale added here needs exactly five entries.
constexpr std::array<std::pair<std::string_view, std::array<int, 5>>, 6> kScales{{
    {"major", {0, 2, 4, 7, 9}},
    {"minor", {0, 3, 5, 7, 10}},
    {"yo", {0, 2, 5, 7, 9}},
    {"in", {0, 1, 5, 7, 8}},
    {"hirajoshi", {0, 2, 3, 7, 8}},
    {"egyptian", {0, 2, 5, 7, 10}},
}};

// Thrown by Parser::Fail and caught in ParseSong, so it does not leave this file. The line is
// counted from 1.
struct ParseError {
    size_t line;
    std::string message;
};

// The words are views into the line and copy nothing, so the song text must outlive them. A
// carriage return counts as a blank, which lets text with Windows line ends parse the same way.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
        // Trailing blanks leave i equal to j. Skipping that case means no word is empty, and Run
        // relies on this when it calls front() on one.
        if (j > i) out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// Accepts a word only if all of it is an integer: "+3" gives 3, while "3x", an empty word or a
// value too big for int gives nullopt.
std::optional<int> ToInt(std::string_view s) {
    int v = 0;
    // from_chars reads a minus sign but rejects a plus sign.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<float> ToFloat(std::string_view s) {
    // from_chars for float is not in every standard library we build with.
    std::string copy(s);
    std::istringstream in(copy);
    // With the classic locale the decimal mark is a point, whatever global locale the program has
    // set.
    in.imbue(std::locale::classic());
    float v = 0;
    in >> v;
    // Reaching the end of the stream proves that the whole word was used; "1.5x" stops at the x
    // and is rejected.
    if (in.fail() || !in.eof() || copy.empty()) return std::nullopt;
    return v;
}

// Reads a capital letter, an optional accidental and an octave from 1 to 6. C4 gives (4 + 1) * 12
// + 0 = 60, and Bb2 gives 36 + 11 - 1 = 46.
std::optional<int> NoteToMidi(std::string_view s) {
    static constexpr std::array<std::pair<char, int>, 7> kLetters{
        {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}}};
    if (s.size() < 2) return std::nullopt;
    int semis = -1;
    for (auto [c, v] : kLetters)
        if (s[0] == c) semis = v;
    if (semis < 0) return std::nullopt;
    s.remove_prefix(1);
    // The size check above leaves at least one character here. If nothing follows the accidental,
    // as in "Bb", ToInt gets an empty word and the note is refused.
    if (s[0] == '#' || s[0] == 'b') {
        semis += s[0] == '#' ? 1 : -1;
        s.remove_prefix(1);
    }
    auto octave = ToInt(s);
    if (!octave || *octave < 1 || *octave > 6) return std::nullopt;
    return (*octave + 1) * 12 + semis;
}

// Good for one Run, which moves the finished song out. It keeps only a view of the text, so the
// caller's buffer must live until Run returns.
class Parser {
public:
    Parser(std::string_view text, std::string_view name) : text_(text) { song_.name = name; }

    // Collects the lines first, because patterns and sections read ahead over several of them.
    // Checks that concern the whole song wait until the last line has been handled.
    Song Run() {
        std::vector<std::string_view> lines;
        size_t start = 0;
        // The test is <= so that text ending in a newline, or empty text, still yields a last
        // empty line. The loop ends because start becomes size + 1 after that line.
        while (start <= text_.size()) {
            size_t end = text_.find('\n', start);
            if (end == std::string_view::npos) end = text_.size();
            std::string_view line = text_.substr(start, end - start);
            if (size_t hash = line.find('#'); hash != std::string_view::npos)
                line = line.substr(0, hash);
            lines.push_back(line);
            start = end + 1;
        }
        // line_ counts from 1, so lines[line_ - 1] is the current line and lines[line_] the one
        // after it.
        for (line_ = 1; line_ <= lines.size(); ++line_) {
            auto words = Split(lines[line_ - 1]);
            if (words.empty()) continue;
            if (words[0] == "pattern") {
                // Continuation lines start with '|'.
                while (line_ < lines.size()) {
                    // Looks at the next line without consuming it; line_ moves on only once the
                    // line proves to be a continuation. A blank line ends the pattern.
                    auto next = Split(lines[line_]);
                    if (next.empty() || next[0].front() != '|') break;
                    words.insert(words.end(), next.begin(), next.end());
                    ++line_;
                }
                Pattern(words);
            } else if (words[0] == "section") {
                // line_ moves while the rows are gathered, so the header's number is kept for
                // errors about the section as a whole.
                const size_t first = line_;
                // Each row carries its own line number, so that Section can report a mistake on
                // the row where it stands.
                std::vector<std::pair<size_t, std::vector<std::string_view>>> rows;
                bool closed = false;
                while (++line_ <= lines.size()) {
                    auto row = Split(lines[line_ - 1]);
                    if (row.empty()) continue;
                    if (row[0] == "end") {
                        closed = true;
                        break;
                    }
                    rows.emplace_back(line_, row);
                }
                if (!closed) {
                    line_ = first;
                    Fail("section has no 'end'");
                }
                // Section sets line_ to row and header numbers. Without putting it back to the
                // 'end' line, the loop would go on from the header and read the rows again as
                // statements.
                const size_t endLine = line_;
                Section(words, rows, first);
                line_ = endLine;
            } else {
                Statement(words);
            }
        }
        // The loop leaves line_ one past the end; errors about the whole song are reported on the
        // last line instead.
        line_ = lines.size();
        if (song_.tracks.empty()) Fail("the song has no tracks");
        if (!playSeen_) Fail("the song has no 'play' line");
        if (song_.TotalSteps() == 0) Fail("the song is empty");
        // PlayLine checks the length too, but statements after 'play' can still change the song,
        // so the final state is checked again.
        if (song_.Seconds() > kMaxSongSeconds) TooLong();
        return std::move(song_);
    }

private:
    // Reports whatever line_ holds at the moment of the call, so code that reads ahead must set
    // line_ first. It does not return, which is why callers use their optionals right after the
    // check.
    [[noreturn]] void Fail(std::string message) { throw ParseError{line_, std::move(message)}; }
    [[noreturn]] void TooLong() {
        Fail("the song plays longer than " + std::to_string(static_cast<int>(kMaxSongSeconds)) +
             " s");
    }

    // Both bounds are allowed values. The last argument names the value in the error text.
    float Number(std::string_view word, float lo, float hi, std::string_view what) {
        auto v = ToFloat(word);
        if (!v) Fail(std::string(what) + " '" + std::string(word) + "' is not a number");
        if (*v < lo || *v > hi) {
            std::ostringstream m;
            m << what << ' ' << *v << " is outside " << lo << ".." << hi;
            Fail(m.str());
        }
        return *v;
    }

    // n counts the command word as well, so the message shows n - 1.
    void Arity(const std::vector<std::string_view>& w, size_t n) {
        if (w.size() != n)
            Fail("'" + std::string(w[0]) + "' takes " + std::to_string(n - 1) + " value(s)");
    }

    // Handles the statements that fit on one line; Run deals with patterns and sections itself
    // because they span several. A setting such as tempo may be repeated, and the last one wins.
    void Statement(const std::vector<std::string_view>& w) {
        const std::string_view cmd = w[0];
        // The title's words are accepted unchecked and not stored; the song's name comes from the
        // constructor.
        if (cmd == "title") {
            return;
        } else if (cmd == "tempo") {
            Arity(w, 2);
            song_.tempo = Number(w[1], 40, 240, "tempo");
        } else if (cmd == "scale") {
            Arity(w, 3);
            auto root = NoteToMidi(w[1]);
            if (!root) Fail("root note '" + std::string(w[1]) + "' is not like D4, F#3 or Bb2");
            song_.rootMidi = *root;
            auto it = std::find_if(kScales.begin(), kScales.end(),
                                   [&](const auto& s) { return s.first == w[2]; });
            if (it == kScales.end()) Fail("unknown scale '" + std::string(w[2]) + "'");
            song_.scale = it->second;
        } else if (cmd == "bar") {
            Arity(w, 2);
            auto v = ToInt(w[1]);
            if (!v || *v < 4 || *v > 32 || *v % 4 != 0)
                Fail("bar must be 4..32 steps, a multiple of 4");
            // AppendRef expands '_' to barSteps rests, so the bar length is frozen once the first
            // pattern is stored.
            if (!patterns_.empty()) Fail("'bar' must come before the patterns");
            song_.barSteps = *v;
        } else if (cmd == "swing") {
            Arity(w, 2);
            song_.swing = Number(w[1], 0, 0.5f, "swing");
        } else if (cmd == "loop") {
            Arity(w, 2);
            if (w[1] != "on" && w[1] != "off") Fail("loop is 'on' or 'off'");
            song_.loop = w[1] == "on";
        } else if (cmd == "reverb") {
            Arity(w, 3);
            song_.reverbWet = Number(w[1], 0, 1, "reverb level");
            song_.reverbRoom = Number(w[2], 0, 1, "room size");
        } else if (cmd == "echo") {
            Arity(w, 3);
            song_.echoSteps = Number(w[1], 1, 32, "echo delay");
            song_.echoFeedback = Number(w[2], 0, 0.9f, "echo feedback");
        } else if (cmd == "track") {
            TrackLine(w);
        } else if (cmd == "play") {
            PlayLine(w);
        } else if (cmd == "end") {
            Fail("'end' without a section");
        } else {
            Fail("unknown statement '" + std::string(cmd) + "'");
        }
    }

    void TrackLine(const std::vector<std::string_view>& w) {
        if (w.size() < 3) Fail("track needs a name and an instrument");
        // Section sizes its rows by the number of tracks known at that moment; a track added later
        // would have no row in the earlier sections.
        if (!sections_.empty()) Fail("tracks must come before the sections");
        Track t;
        t.name = w[1];
        if (FindTrack(t.name)) Fail("track '" + t.name + "' is declared twice");
        auto inst = InstrumentByName(w[2]);
        if (!inst) Fail("unknown instrument '" + std::string(w[2]) + "'");
        t.instrument = *inst;
        // The command, name and instrument take three words, so an even number must remain.
        if ((w.size() - 3) % 2 != 0) Fail("track options come in pairs: name value");
        // A repeated option overwrites the earlier one. The octave is read as a float and cut
        // toward zero, so 1.5 becomes 1.
        for (size_t i = 3; i + 1 < w.size(); i += 2) {
            const std::string_view key = w[i], val = w[i + 1];
            if (key == "vol")
                t.volume = Number(val, 0, 2, "vol");
            else if (key == "pan")
                t.pan = Number(val, -1, 1, "pan");
            else if (key == "reverb")
                t.reverb = Number(val, 0, 1, "reverb send");
            else if (key == "echo")
                t.echo = Number(val, 0, 1, "echo send");
            else if (key == "octave")
                t.octave = static_cast<int>(Number(val, -3, 3, "octave"));
            else
                Fail("unknown track option '" + std::string(key) + "'");
        }
        if (song_.tracks.size() >= kMaxTracks)
            Fail("more than " + std::to_string(kMaxTracks) + " tracks");
        song_.tracks.push_back(std::move(t));
    }

    // The index found here also selects the track's row in each section.
    std::optional<size_t> FindTrack(std::string_view name) const {
        for (size_t i = 0; i < song_.tracks.size(); ++i)
            if (song_.tracks[i].name == name) return i;
        return std::nullopt;
    }

    // Turns one word of a pattern into a step: '.' gives a default Step, '-' a hold, and the rest
    // notes or hits joined by '+'. "0+2+4!" becomes degrees 0, 2 and 4 at velocity 1.0.
    Step ParseStep(std::string_view tok, const Track& track) {
        Step s;
        if (tok == ".") return s;
        if (tok == "-") {
            s.kind = Step::Kind::Hold;
            return s;
        }
        // back() needs a non-empty word, which Pattern ensures. The mark applies to the whole
        // chord, and just one is removed, so "3!!" fails as a degree.
        if (tok.back() == '!' || tok.back() == '?') {
            s.velocity = tok.back() == '!' ? 1.0f : 0.45f;
            tok.remove_suffix(1);
        }
        s.kind = Step::Kind::Note;
        const bool drums = IsDrumKit(track.instrument);
        size_t start = 0;
        // The test is <= so that a trailing '+' produces one more, empty part, which is then
        // refused.
        while (start <= tok.size()) {
            size_t plus = tok.find('+', start);
            // In "+3+5" the first '+' sits at start, so the search goes on to the one at index 2
            // and the parts are "+3" and "5". For drums '+' is purely a separator.
            if (plus == start && !drums && start < tok.size()) {
                // A leading '+' belongs to the number (+3).
                plus = tok.find('+', start + 1);
            }
            if (plus == std::string_view::npos) plus = tok.size();
            const std::string_view part = tok.substr(start, plus - start);
            if (drums) {
                if (part.size() != 1 ||
                    KitLetters(track.instrument).find(part[0]) == std::string_view::npos)
                    Fail("'" + std::string(part) + "' is not a hit of track '" + track.name +
                         "' (letters: " + std::string(KitLetters(track.instrument)) + ")");
                s.hits.push_back(part[0]);
            } else {
                auto d = ToInt(part);
                if (!d) Fail("'" + std::string(tok) + "' is not a scale degree, '-' or '.'");
                // Limits the degree as written; the pitch after shift and octave is checked in
                // AppendRef.
                if (*d < -15 || *d > 20) Fail("degree " + std::string(part) + " is out of range");
                s.degrees.push_back(*d);
            }
            start = plus + 1;
        }
        return s;
    }

    void Pattern(const std::vector<std::string_view>& w) {
        if (w.size() < 4) Fail("pattern needs a track, a name and steps");
        auto track = FindTrack(w[1]);
        if (!track) Fail("pattern for unknown track '" + std::string(w[1]) + "'");
        // The track name is part of the key, so two tracks can each have a pattern of the same
        // name.
        const std::string key = std::string(w[1]) + "/" + std::string(w[2]);
        if (patterns_.count(key))
            Fail("pattern '" + std::string(w[2]) + "' of track '" + std::string(w[1]) +
                 "' is defined twice");
        std::vector<Step> steps;
        for (size_t i = 3; i < w.size(); ++i) {
            // Bar marks are for the reader: they are dropped, and the steps between them are not
            // counted against the bar length.
            if (w[i] == "|") continue;
            std::string_view tok = w[i];
            // Bar marks glued to a step ("|0") are tolerated.
            while (!tok.empty() && tok.front() == '|') tok.remove_prefix(1);
            while (!tok.empty() && tok.back() == '|') tok.remove_suffix(1);
            if (tok.empty()) continue;
            steps.push_back(ParseStep(tok, song_.tracks[*track]));
        }
        // Section depends on stored patterns having steps, since it takes an empty row to mean an
        // unlisted track.
        if (steps.empty()) Fail("pattern '" + std::string(w[2]) + "' has no steps");
        patterns_[key] = std::move(steps);
    }

    // Builds one row of steps per declared track. Listed rows must all come out equally long, for
    // example 32 steps from a 16-step pattern played twice, and that length becomes the section's.
    void Section(const std::vector<std::string_view>& head,
                 const std::vector<std::pair<size_t, std::vector<std::string_view>>>& rows,
                 size_t firstLine) {
        if (head.size() != 2) Fail("section needs one name");
        for (const auto& s : song_.sections)
            if (s.name == head[1]) Fail("section '" + std::string(head[1]) + "' is defined twice");
        // The namespace is needed because plain Section names this member function here.
        music::Section sec;
        sec.name = head[1];
        sec.tracks.resize(song_.tracks.size());
        std::vector<bool> seen(song_.tracks.size(), false);
        std::optional<size_t> length;
        std::string lengthTrack;
        for (const auto& [lineNo, row] : rows) {
            line_ = lineNo;
            auto track = FindTrack(row[0]);
            if (!track) Fail("unknown track '" + std::string(row[0]) + "' in section");
            if (seen[*track]) Fail("track '" + std::string(row[0]) + "' appears twice in section");
            seen[*track] = true;
            if (row.size() < 2) Fail("track '" + std::string(row[0]) + "' lists no patterns");
            std::vector<Step>& out = sec.tracks[*track];
            for (size_t i = 1; i < row.size(); ++i) AppendRef(row[i], *track, out);
            if (length && *length != out.size()) {
                Fail("track '" + std::string(row[0]) + "' has " + std::to_string(out.size()) +
                     " steps but '" + lengthTrack + "' has " + std::to_string(*length));
            }
            length = out.size();
            lengthTrack = row[0];
        }
        // From here on an error concerns the section as a whole, so it points to the header.
        line_ = firstLine;
        if (!length) Fail("section '" + sec.name + "' is empty");
        sec.steps = *length;
        // Tracks the section does not list get default steps, so every row has sec.steps entries.
        for (auto& row : sec.tracks)
            if (row.empty()) row.resize(sec.steps);
        // Taken before the push, the current size is the index the new section will have.
        sections_[sec.name] = song_.sections.size();
        song_.sections.push_back(std::move(sec));
    }

    // Expands a reference of the form name, shift, repeat. With an 8-step pattern, "a+2*4" appends
    // 32 steps, each degree raised by 2 scale steps. The repeat is cut off first, then the shift,
    // leaving the name.
    void AppendRef(std::string_view ref, size_t track, std::vector<Step>& out) {
        int repeat = 1;
        if (size_t star = ref.find('*'); star != std::string_view::npos) {
            auto r = ToInt(ref.substr(star + 1));
            if (!r || *r < 1 || *r > 64) Fail("bad repeat in '" + std::string(ref) + "'");
            repeat = *r;
            ref = ref.substr(0, star);
        }
        int shift = 0;
        // The search starts at the second character, so a sign in first place stays part of the
        // name.
        if (size_t sign = ref.find_first_of("+-", 1); sign != std::string_view::npos) {
            // The sign is passed along with the digits, so "-3" gives -3 and "+2" gives 2.
            auto s = ToInt(ref.substr(sign));
            if (!s) Fail("bad shift in '" + std::string(ref) + "'");
            shift = *s;
            ref = ref.substr(0, sign);
        }
        std::vector<Step> body;
        if (ref == "_") {
            body.resize(static_cast<size_t>(song_.barSteps));
        } else {
            const std::string key = song_.tracks[track].name + "/" + std::string(ref);
            auto it = patterns_.find(key);
            if (it == patterns_.end())
                Fail("track '" + song_.tracks[track].name + "' has no pattern '" +
                     std::string(ref) + "'");
            // A copy, so shifting the degrees below leaves the stored pattern unchanged for later
            // references.
            body = it->second;
        }
        if (shift != 0 && IsDrumKit(song_.tracks[track].instrument))
            Fail("drum pattern '" + std::string(ref) + "' cannot be shifted");
        // Runs even for a shift of 0, because the root and the track's octave also move the pitch.
        // Drum steps hold no degrees and pass through.
        for (Step& s : body) {
            for (int& d : s.degrees) {
                d += shift;
                const int midi = song_.Midi(song_.tracks[track], d);
                if (midi < 24 || midi > 108)
                    Fail("'" + std::string(ref) + "' shifted by " + std::to_string(shift) +
                         " leaves the playable range");
            }
        }
        // Tested before anything is inserted, and it includes the steps that earlier references
        // put in the row.
        if (out.size() + static_cast<size_t>(repeat) * body.size() > kMaxSectionSteps)
            Fail("a section row longer than " + std::to_string(kMaxSectionSteps) + " steps");
        for (int r = 0; r < repeat; ++r) out.insert(out.end(), body.begin(), body.end());
    }

    // Stores section indices in playing order; a section may be named more than once.
    void PlayLine(const std::vector<std::string_view>& w) {
        if (playSeen_) Fail("only one 'play' line");
        if (w.size() < 2) Fail("play lists no sections");
        playSeen_ = true;
        for (size_t i = 1; i < w.size(); ++i) {
            auto it = sections_.find(std::string(w[i]));
            if (it == sections_.end()) Fail("unknown section '" + std::string(w[i]) + "'");
            song_.play.push_back(it->second);
            // Checking after each section stops an overlong list early.
            if (song_.Seconds() > kMaxSongSeconds) TooLong();
        }
    }

    std::string_view text_;
    Song song_;
    // The line that Fail reports, counted from 1; Run and Section both move it.
    size_t line_ = 0;
    bool playSeen_ = false;
    // Keyed by track name, a slash and pattern name.
    std::map<std::string, std::vector<Step>> patterns_;
    // Maps a section's name to its index in song_.sections.
    std::map<std::string, size_t> sections_;
};

}  // namespace

// A section counts each time it is played: A with 32 steps and B with 16, played A B A, give 80.
size_t Song::TotalSteps() const {
    size_t n = 0;
    for (size_t i : play) n += sections[i].steps;
    return n;
}

// Negative degrees must round down, so that index stays within 0 to 4. With root 62, the minor
// scale and no track octave, degree 7 is octave 1, index 2: 62 + 12 + 5 = 79. Degree -1 is octave
// -1, index 4: 62 - 12 + 10 = 60. Plain division would give index -1 there.
int Song::Midi(const Track& track, int degree) const {
    const int octave = degree >= 0 ? degree / 5 : -((-degree + 4) / 5);
    const int index = degree - octave * 5;
    return rootMidi + 12 * (octave + track.octave) + scale[static_cast<size_t>(index)];
}

// Returns either a song or an error text that starts with the given name. Only ParseError is
// caught; other exceptions, such as running out of memory, reach the caller.
SongParse ParseSong(std::string_view text, std::string_view name) {
    if (text.size() > kMaxSongText)
        return {std::nullopt, std::string(name) + ": the text is longer than " +
                                  std::to_string(kMaxSongText) + " bytes"};
    try {
        return {Parser(text, name).Run(), {}};
    } catch (const ParseError& e) {
        return {std::nullopt, std::string(name) + ":" + std::to_string(e.line) + ": " + e.message};
    }
}

}  // namespace kv::music
