/*
 * Puts one damaged or odd file at a time where a reader will look for it, runs that reader, and
 * sorts the outcome into read, refused or failed. SoakReaders builds a Soaker, whose Run takes the
 * kinds of file in turn; each soak method calls PutFile, drives the preferences, the analytics
 * service or a whole Game over the result, and passes the logged messages to Judge. One random
 * generator feeds both the choice of file and its mutation, so adding or moving a draw changes
 * everything that follows for a seed. The soaks work in a scratch copy of the content and a
 * scratch data directory, and each one clears or restores what it used so that the next starts
 * from whole files.
 */
#include "soak/ReaderSoak.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/data/DataFile.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "game/app/Game.h"
#include "game/app/LevelSceneBuilder.h"

namespace Kestrel::Soak {

namespace fs = std::filesystem;

namespace {

using Random = std::mt19937;

// Both ends are included, so an index draw passes size - 1. low must not be above high, which
// callers have to rule out for an empty list or text.
int Between(Random& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

// Binary, so that the bytes of a sound reach the mutation unchanged. A file that cannot be opened
// gives an empty string, which Mutated accepts as a seed.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Pieces a mutation puts in: what readers have tripped on before.
const std::vector<std::string> kTokens = {
    "{", "}", "[", "]", ",", ":", "\"", "\\", "\\u0000", std::string(1, '\0'), "1e400", "-0", "null", "true",
    "\"format\": 1", "\"template\": ", "\"nodes\": ", "\"children\": [", "\"components\": [", "\"type\": \"Button\"",
    "\"fields\": {", "\"levels\": 5", "\"waitSeconds\": 3e38", "99999999999999999999", "\xff\xfe", "RIFF", "WAVE",
    "fmt ", "data", "\xfe\xff\xff\xff", "../../outside"};

// The text of a file of a kind, from one of its real files (seed) or from nothing.
std::string Mutated(const std::string& seed, Random& random) {
    // Draws 0 to 3 pick one case each, while 4 and 5 both land in default, so edits of the real
    // file come up twice as often as any other mutation.
    switch (Between(random, 0, 5)) {
        case 0: {  // random bytes
            std::string bytes(static_cast<std::size_t>(Between(random, 0, 4096)), '\0');
            for (char& c : bytes) c = static_cast<char>(Between(random, 0, 255));
            return bytes;
        }
        case 1:  // random tokens
        {
            std::string text;
            for (int i = Between(random, 1, 200); i > 0; --i) text += kTokens[Between(random, 0, kTokens.size() - 1)];
            return text;
        }
        case 2:  // cut short
            // The length may be 0 or the full size, so this can also give an empty text or the
            // seed unchanged.
            return seed.substr(0, static_cast<std::size_t>(Between(random, 0, static_cast<int>(seed.size()))));
        case 3: {  // nested deep where a value was
            const std::size_t at = static_cast<std::size_t>(Between(random, 0, static_cast<int>(seed.size())));
            const int depth = Between(random, 200, 100000);
            const bool objects = Between(random, 0, 1) == 1;
            std::string deep;
            // The openers are never closed, and at the deepest the objects add 100000 x 5 = 500000
            // bytes. A parser that recurses once per level is pushed towards the end of its stack.
            for (int i = 0; i < depth; ++i) deep += objects ? "{\"a\":" : "[";
            return seed.substr(0, at) + deep + seed.substr(at);
        }
        default: {  // a few edits of the real file
            std::string text = seed;
            for (int edits = Between(random, 1, 8); edits > 0; --edits) {
                // The empty check comes first because earlier edits can erase the whole text, and
                // size() - 1 would then wrap around. Position 0 is still valid for the erase and
                // inserts below.
                const std::size_t at = text.empty() ? 0 : static_cast<std::size_t>(Between(random, 0, text.size() - 1));
                switch (Between(random, 0, 3)) {
                    case 0:
                        // Flips a single bit: with bit 5, '{' (0x7B) becomes '[' (0x5B).
                        if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << Between(random, 0, 7)));
                        break;
                    case 1: text.erase(at, static_cast<std::size_t>(Between(random, 1, 64))); break;
                    // Repeats up to 256 bytes right before themselves, which gives duplicate keys
                    // or doubled chunks. substr copies the piece before the insert moves the text.
                    case 2: text.insert(at, text.substr(at, static_cast<std::size_t>(Between(random, 1, 256)))); break;
                    default: text.insert(at, kTokens[Between(random, 0, kTokens.size() - 1)]); break;
                }
            }
            return text;
        }
    }
}

// Puts a random file at path: mostly a text made from seed, sometimes what
// is not a regular file or is over maxBytes. Answers what it put there.
std::string PutFile(const fs::path& path, const std::string& seed, std::size_t maxBytes, Random& random) {
    // What an earlier soak left here may be a directory, a FIFO or a link. remove_all deletes a
    // link itself and not its target, so /dev/zero is untouched.
    fs::remove_all(path);
    fs::create_directories(path.parent_path());
    // 0 to 5 each make one special file and 6 to 11 write a mutated text, so half of the draws go
    // to Mutated.
    switch (Between(random, 0, 11)) {
        // Opening a FIFO for plain reading blocks until someone writes to it, so a reader has to
        // look at the type of the file before it opens it.
        case 0:
            ::mkfifo(path.c_str(), 0600);
            return "a FIFO";
        case 1:
            fs::create_directory(path);
            return "a directory";
        case 2:
            // Reading this never reaches an end, so a reader that goes on until end of file would
            // not return.
            fs::create_symlink("/dev/zero", path);
            return "/dev/zero";
        case 3:
            // The temporary stream is closed at the end of this statement, so the byte is on file
            // before the resize stretches it to one byte over the bound.
            std::ofstream(path, std::ios::binary).put('{');
            fs::resize_file(path, maxBytes + 1);  // sparse: cheap to make, refused by its size
            return "a file over the bound";
        case 4:
            fs::create_symlink(path.string() + ".nowhere", path);
            return "a dangling link";
        case 5:
            std::ofstream(path, std::ios::binary);
            return "an empty file";
        default: {
            const std::string text = Mutated(seed, random);
            std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
            return "a file of " + std::to_string(text.size()) + " bytes";
        }
    }
}

bool Names(const std::string& message, const std::string& file) { return message.find(file) != std::string::npos; }

// What a reader made of one file: nothing said (read), or what it said.
struct Outcome {
    std::vector<std::string> said;  // errors and warnings
};

// Owns the scratch tree and the list of files to damage. It also points process-wide settings at
// the scratch data directory for as long as it lives, so two of these must not be alive at once.
class Soaker {
public:
    explicit Soaker(const ReaderSoakOptions& options)
        : _options(options), _random(options.seed), _content(options.scratch / "content"),
          _data(options.scratch / "data") {
        fs::remove_all(options.scratch);
        fs::create_directories(options.scratch);
        fs::copy(options.contentRoot, _content, fs::copy_options::recursive);
        Engine::DataDirectory::SetProgramChoice(_data);
        Engine::AnalyticsService::Shared().SetDataDirectory(_data);
        // Paths are kept relative to the content root, so the same string finds the original, the
        // scratch copy and the name expected in messages. The order is whatever the directory
        // iteration gives, so a seed picks the same files only where the folders list alike.
        for (const char* folder : {"templates", "materials", "sounds", "assets/windows"})
            for (const auto& entry : fs::recursive_directory_iterator(options.contentRoot / folder))
                if (entry.is_regular_file())
                    (std::string(folder) == "templates" ? _templates
                     : std::string(folder) == "sounds"  ? _sounds
                                                        : _assets)
                        .push_back(fs::relative(entry.path(), options.contentRoot).generic_string());
        _assets.push_back(LevelSceneBuilder::kInputFlag);
        _assets.push_back(LevelSceneBuilder::kSaveSettingsAsset);
    }

    ~Soaker() {
        // Undoes the process-wide choices of the constructor, so that later code does not use a
        // directory that is about to be removed.
        Engine::DataDirectory::SetProgramChoice(std::nullopt);
        Engine::AnalyticsService::Shared().SetDataDirectory(std::nullopt);
        // With an error code remove_all reports a failed removal instead of throwing, and an
        // exception leaving a destructor would end the program.
        std::error_code ignored;
        fs::remove_all(_options.scratch, ignored);
    }

    ReaderSoakReport Run() {
        using Kind = std::function<void(ReaderSoakReport&)>;
        const std::vector<std::pair<const char*, Kind>> kinds = {
            {"preferences", [&](ReaderSoakReport& r) { Preferences(r); }},
            {"analytics", [&](ReaderSoakReport& r) { Analytics(r); }},
            {"scene", [&](ReaderSoakReport& r) { Content(r, Pick({Game::kGameScene, Game::kTutorialBase})); }},
            {"template", [&](ReaderSoakReport& r) { Content(r, Pick(_templates)); }},
            {"asset", [&](ReaderSoakReport& r) { Content(r, Pick(_assets)); }},
            {"sound", [&](ReaderSoakReport& r) { Content(r, Pick(_sounds)); }},
            {"level base", [&](ReaderSoakReport& r) { Content(r, LevelSceneBuilder::kBaseScene); }},
            {"level container", [&](ReaderSoakReport& r) { Content(r, Game::kLevelContainer); }},
        };
        ReaderSoakReport report;
        report.kinds = static_cast<int>(kinds.size());
        for (long i = 0; i < _options.files; ++i) {
            // Kinds take strict turns: with 800 files and 8 kinds each gets 100. The lambdas call
            // Pick when they run, so each turn draws a new file.
            const auto& [kind, soak] = kinds[static_cast<std::size_t>(i) % kinds.size()];
            _kind = kind;
            const auto started = std::chrono::steady_clock::now();
            soak(report);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // Checked once the soak has returned, so it catches slow reads; one that never returns
            // stops the run here. The time includes making the file and, for content, starting the
            // game and restoring the original.
            if (seconds > _options.hangSeconds)
                Fail(report, "took " + std::to_string(seconds) + " s, a hang");
            ++report.files;
        }
        return report;
    }

private:
    // paths must not be empty, or the upper bound of the draw would be -1.
    std::string Pick(const std::vector<std::string>& paths) {
        return paths[static_cast<std::size_t>(Between(_random, 0, static_cast<int>(paths.size()) - 1))];
    }

    // Builds the message from _kind, _file and _put, so a soak has to set the last two before
    // anything can fail.
    void Fail(ReaderSoakReport& report, const std::string& why) {
        report.failures.push_back(std::string(_kind) + " " + _file + " (" + _put + "): " + why);
    }

    // Read when nothing was said; refused when what was said names the file.
    void Judge(ReaderSoakReport& report, const std::vector<std::string>& said, const std::string& file) {
        if (said.empty()) {
            ++report.read;
            return;
        }
        // One message without the name is enough: of two messages with only the first naming the
        // file, the outcome is a failure and neither read nor refused goes up.
        for (const std::string& message : said)
            if (!Names(message, file)) return Fail(report, "a message that does not name the file: " + message);
        ++report.refused;
    }

    static std::vector<std::string> Said(const Engine::LogCapture& log) {
        std::vector<std::string> said = log.Messages(Engine::LogLevel::Error);
        for (std::string& warning : log.Messages(Engine::LogLevel::Warning)) said.push_back(std::move(warning));
        return said;
    }

    void Preferences(ReaderSoakReport& report) {
        fs::remove_all(_data);
        const fs::path file = _data / Game::kPreferencesFile;
        _file = file.string();
        _put = PutFile(file, R"({"isDevelopment": 1, "volume": 0.5, "player": "soak"})",
                       Engine::Preferences::kMaxFileBytes, _random);
        // The capture starts before the reader exists, so that nothing said while loading is
        // missed.
        Engine::LogCapture log;
        Engine::Preferences preferences;
        preferences.SetFile(file);
        preferences.GetInt("isDevelopment");
        preferences.GetString("player");
        // Changing a value and saving takes the writing side over the same damaged file, and what
        // it says is judged together with the reading.
        preferences.SetInt("soaked", 1);
        preferences.Save();
        Judge(report, Said(log), _file);
    }

    void Analytics(ReaderSoakReport& report) {
        fs::remove_all(_data);
        // A fresh service rather than the shared one, so its buffer holds just the event reported
        // below.
        Engine::AnalyticsService service;
        service.SetDataDirectory(_data);
        const fs::path file = service.EventsFile();
        _file = file.string();
        _put = PutFile(file,
                       "{\"name\":\"level_start\",\"parameters\":{\"level_number\":1},"
                       "\"time\":\"2026-01-01T00:00:00.000Z\"}\n",
                       Engine::AnalyticsService::kMaxFileBytes, _random);
        Engine::LogCapture log;
        service.ReportEvent("soak", {});
        const bool sent = service.SendBuffer();
        const std::vector<std::string> said = Said(log);
        if (!sent && said.empty()) return Fail(report, "the events were not written and nothing was said");
        // After a failed write the one reported event must still be buffered, so that it can be
        // sent later. Both checks come before Judge, which looks at messages only and would miss a
        // lost event.
        if (!sent && service.Buffered().size() != 1) return Fail(report, "an event not written was dropped");
        Judge(report, said, _file);
    }

    // The game started on the content with path (under it) replaced: what it
    // says, at its start or while it shows its first scene, must name path.
    void Content(ReaderSoakReport& report, const std::string& path) {
        fs::remove_all(_data);
        _file = path;
        const fs::path target = _content / path;
        // The seed comes from the shipped content, not from the scratch copy that is about to be
        // changed.
        const std::string seed = ReadAll(_options.contentRoot / path);
        _put = PutFile(target, seed, Engine::DataFile::kMaxBytes, _random);
        std::vector<std::string> said;
        {
            Engine::LogCapture log;
            Game game(_content.string());
            std::string failure = game.Start();
            // Ends at the first scene shown, at a failure, or after 10 frames, a sixth of a second
            // of game time. A failed Start skips the loop.
            for (int frame = 0; failure.empty() && game.ScenesShown() == 0 && frame < 10; ++frame) {
                game.Step(1.0f / 60.0f);
                failure = game.Failure();
            }
            // A failure stands alone: errors logged beside it are left out below, and warnings are
            // not looked at for content. The message about no scene does not contain the path, so
            // Judge turns a silent stall into a failure.
            if (!failure.empty()) said.push_back(failure);
            else if (game.ScenesShown() == 0) said.push_back("the game showed no scene after its start-up");
            // Errors logged while the game plays on must name the file too.
            for (std::string& error : log.Messages(Engine::LogLevel::Error))
                if (failure.empty()) said.push_back(std::move(error));
        }
        Judge(report, said, path);
        // Runs after the game and its capture are gone. The removal is needed because copy refuses
        // an existing file by default, and without the restore the next soak would meet this
        // damage too and blame its own file.
        fs::remove_all(target);
        fs::copy(_options.contentRoot / path, target);
    }

    const ReaderSoakOptions& _options;
    Random _random;
    fs::path _content;
    fs::path _data;
    std::vector<std::string> _templates, _assets, _sounds;
    const char* _kind = "";
    std::string _file;
    std::string _put;
};

}  // namespace

// The Soaker lives until the report has been returned from Run, then its destructor cleans up. It
// keeps only a reference to options, which outlives it here.
ReaderSoakReport SoakReaders(const ReaderSoakOptions& options) { return Soaker(options).Run(); }

// The three outcomes need not add up to the files: one read without a message in 61 s, with a
// limit of 60, counts both as read and as a failure.
std::string Summary(const ReaderSoakReport& report) {
    return "readers: " + std::to_string(report.files) + " files of " + std::to_string(report.kinds) + " kinds, " +
           std::to_string(report.read) + " read, " + std::to_string(report.refused) + " refused naming the file, " +
           std::to_string(report.failures.size()) + " failures";
}

}  // namespace Kestrel::Soak
