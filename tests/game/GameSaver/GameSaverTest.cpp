/*
 * Exercises the save store: a current record and named profiles, cached in memory and kept as JSON
 * files in the saves directory. The first request loads or creates a record and raises load
 * events; SaveChanged and SaveProfile write it and raise saving events. Build flags and
 * GameSaverSettings decide whether the text is XORed with a 16-bit key. Cached state outlives
 * single calls, so tests call ForgetEverything to send the next read back to the file, then set
 * the build again. A settings asset has to exist before the first use, because it is looked up
 * once.
 */
#include "game/levels/GameSaver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SaveDirectoryFixture.h"
#include "ScrambledText.h"
#include "engine/platform/DataDirectory.h"

namespace Kestrel::GameSaver {
namespace {

using ::testing::ElementsAre;
using Testing::kNewPlayerJson;
using Testing::ScrambledAscii;
namespace fs = std::filesystem;

// Records the store's events in the order they are raised.
class EventRecorder {
public:
    // The handlers write into this object, whose address also serves as the subscription key.
    // Events are heard from construction on, so tests create the recorder after any setup whose
    // events do not matter. Profile events carry the name, giving entries such as "LoadedProfile
    // Anna".
    EventRecorder() {
        GameSaver::OnBeforeLoadSave().Subscribe(this, [this] { events.push_back("BeforeLoadSave"); });
        GameSaver::OnLoadedSave().Subscribe(this, [this] { events.push_back("LoadedSave"); });
        GameSaver::OnBeforeSavingSave().Subscribe(this, [this] { events.push_back("BeforeSavingSave"); });
        GameSaver::OnSavedSave().Subscribe(this, [this] { events.push_back("SavedSave"); });
        GameSaver::OnBeforeLoadProfile().Subscribe(this, [this](std::string n) { events.push_back("BeforeLoadProfile " + n); });
        GameSaver::OnLoadedProfile().Subscribe(this, [this](std::string n) { events.push_back("LoadedProfile " + n); });
        GameSaver::OnBeforeSavingProfile().Subscribe(this, [this](std::string n) { events.push_back("BeforeSavingProfile " + n); });
        GameSaver::OnSavedProfile().Subscribe(this, [this](std::string n) { events.push_back("SavedProfile " + n); });
    }
    std::vector<std::string> events;
};

class GameSaverTest : public Testing::SaveDirectoryFixture {
protected:
    std::string PlainSaveFile() { return ReadBytes(SaveFile()); }
};

TEST_F(GameSaverTest, FirstReadCreatesWritesAndAnnouncesTheNewRecord) {
    UseDevelopmentBuild();
    EventRecorder recorder;
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    // Creating the record also writes the file, yet that write raises no saving events.
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadSave", "LoadedSave"));
    EXPECT_EQ(ReadBytes(SaveFile()), kNewPlayerJson);
}

TEST_F(GameSaverTest, ReleaseBuildScramblesTheNewRecordWithTheDefaultKey) {
    GameSaver::Save();
    std::string bytes = ReadBytes(SaveFile());
    EXPECT_EQ(bytes, ScrambledAscii(kNewPlayerJson, -418));
    // '{' ^ 0xFE5E is U+FE25: each ASCII character becomes one three-byte unit.
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xB8\xA5");
    // XOR with an ASCII character changes at most the low seven bits of 0xFE5E, so the results lie
    // in U+FE00 to U+FE7F, where UTF-8 needs three bytes each.
    EXPECT_EQ(bytes.size(), 3 * kNewPlayerJson.size());
}

TEST_F(GameSaverTest, LaterReadsUseTheRecordInMemory) {
    GameSaver::Save().Attempts = 5;
    // The 5 was never written and the file is now gone, so it can come from memory alone. A read
    // that went back to the disk would raise load events and create the file again.
    fs::remove(SaveFile());
    EventRecorder recorder;
    EXPECT_EQ(GameSaver::Save().Attempts, 5);
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(fs::exists(SaveFile()));
}

TEST_F(GameSaverTest, ResumesTheRecordInTheFile) {
    UseDevelopmentBuild();
    WriteBytes(SaveFile(),
               R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})");
    EventRecorder recorder;
    EXPECT_EQ(GameSaver::Save(), (SaveGame{4, 7, true, 3, 3, 0, 123}));
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadSave", "LoadedSave"));
}

TEST_F(GameSaverTest, SaveChangedAnnouncesTheWriteAndWritesLateChanges) {
    UseDevelopmentBuild();
    GameSaver::Save().DisplayLevel = 3;
    EventRecorder recorder;
    // This handler changes the record after the write is announced. The 42 reaches the file
    // because the record is turned into JSON after the handlers have run. The handler's own Save()
    // call finds the record in memory and so adds no load events.
    GameSaver::OnBeforeSavingSave().Subscribe(&recorder, [] { GameSaver::Save().Attempts = 42; });
    GameSaver::SaveChanged();
    EXPECT_THAT(recorder.events, ElementsAre("BeforeSavingSave", "SavedSave"));
    EXPECT_EQ(ReadBytes(SaveFile()),
              R"({"DisplayLevel":3,"Attempts":42,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":123})");
}

TEST_F(GameSaverTest, ScrambledRecordReadsBackEqual) {
    SaveGame changed{9, 2, true, 14, 4, 1, 123};
    GameSaver::Save() = changed;
    GameSaver::SaveChanged();
    // Without this the comparison would look at the cached record and prove nothing about the
    // file.
    GameSaverBase::ForgetEverything();
    UseBuild(Engine::BuildFlags{});
    EXPECT_EQ(GameSaver::Save(), changed);
}

struct UnreadableFile {
    const char* name;
    bool developmentBuild;  // development builds read plain text
    std::string bytes;
};

class GameSaverUnreadableFileTest : public GameSaverTest, public ::testing::WithParamInterface<UnreadableFile> {};

// The old bytes must be set aside before the new record is written, since both use the same path.
// The new file takes the form of the running build, plain or scrambled. LoadedSave is still
// raised, so listeners see a failed read as an ordinary load of a new record.
TEST_P(GameSaverUnreadableFileTest, ReportsTheFileThenStartsANewRecord) {
    UseBuild(Engine::BuildFlags{GetParam().developmentBuild, false});
    WriteBytes(SaveFile(), GetParam().bytes);
    Engine::LogCapture log;
    EventRecorder recorder;
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre("Decryption of json save failed"));
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadSave", "LoadedSave"));
    std::string expected = GetParam().developmentBuild ? std::string(kNewPlayerJson) : ScrambledAscii(kNewPlayerJson, -418);
    EXPECT_EQ(ReadBytes(SaveFile()), expected);
    // What was there is kept beside it, byte for byte.
    EXPECT_EQ(ReadBytes(SaveFile().string() + ".damaged"), GetParam().bytes);
    EXPECT_EQ(GameSaver::LoadReport().keptAs, SaveFile().string() + ".damaged");
}

// A complete, valid record: the cases built from it fail because of the form or key of the file,
// not its content.
const std::string kResumedJson =
    R"({"DisplayLevel":4,"Attempts":7,"Tutorial":true,"Index":3,"LevelIndex":3,"CycleIndex":0,"Seed":123})";

// Text can fail at several stages: bytes that are not UTF-8, text that is not JSON, or JSON such
// as [1,2,3] that is not a record. A wrong key shows up as broken JSON: '{' written with 0x1234 is
// U+124F, and reading it with 0xFE5E gives U+EC11. Likewise, a plain '{' read in a release build
// turns into U+FE25.
INSTANTIATE_TEST_SUITE_P(
    Files, GameSaverUnreadableFileTest,
    ::testing::Values(UnreadableFile{"Damaged", true, R"({"DisplayLevel":4,"Attem)"},
                      UnreadableFile{"NotARecord", true, "[1,2,3]"},
                      UnreadableFile{"PlainFileInRelease", false, kResumedJson},
                      UnreadableFile{"ScrambledFileInDevelopment", true, ScrambledAscii(kResumedJson, -418)},
                      UnreadableFile{"OtherKey", false, ScrambledAscii(kResumedJson, 0x1234)},
                      UnreadableFile{"InvalidUtf8", false, "\xFF\xFE\xFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// DeleteAllSaves leaves zero-length files behind, so an empty file has to count as a fresh start
// and not as damage.
TEST_F(GameSaverTest, EmptyFileIsANewRecordWithoutError) {
    WriteBytes(SaveFile(), "");
    Engine::LogCapture log;
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(ReadBytes(SaveFile()), ScrambledAscii(kNewPlayerJson, -418));
}

TEST_F(GameSaverTest, ByteOrderMarkOfAHandEditedFileIsNoPartOfTheText) {
    UseDevelopmentBuild();
    WriteBytes(SaveFile(), "\xEF\xBB\xBF" + kResumedJson);
    EXPECT_EQ(GameSaver::Save(), (SaveGame{4, 7, true, 3, 3, 0, 123}));
}

// Only plain text can carry a byte-order mark. Scrambled, the same three
// bytes are the record's first character under keys that turn '{' into
// U+FEFF (-380: low 16 bits 0xFE84), and such a file must read back too.
class GameSaverScramblingKeyTest : public GameSaverTest, public ::testing::WithParamInterface<int> {};

TEST_P(GameSaverScramblingKeyTest, RecordReadsBackUnderTheKey) {
    // The arguments are the development flag, the release flag and the key; the second one matters
    // here, as the test runs as a release build.
    Assets().Create<GameSaverSettings>("GameSaverSettings")->SetEncryption(false, true, GetParam());
    const SaveGame changed{9, 2, true, 14, 4, 1, 123};
    GameSaver::Save() = changed;
    GameSaver::SaveChanged();
    GameSaverBase::ForgetEverything();
    UseBuild(Engine::BuildFlags{});  // the settings asset stays among the assets
    Engine::LogCapture log;
    EXPECT_EQ(GameSaver::Save(), changed);
    // An error would mean that the key was refused or that the store took its own file for a
    // damaged one.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
}

// The first character '{' becomes U+FEFF under -380, 0xFE84 and 0x7FFFFE84, which share their low
// 16 bits; 0xFEDD moves that character to the quotes inside the record. Keys 1 and 0x7F keep ASCII
// within one byte per character, 0xFFFF leads to three bytes, and 0x10000 has zero low bits, which
// leaves the text plain.
INSTANTIATE_TEST_SUITE_P(Keys, GameSaverScramblingKeyTest,
                         ::testing::Values(-418, -380, 0xFE84, 0x7FFFFE84, 0xFEDD /* '"' to U+FEFF */, 1, 0x7F,
                                           0xFFFF, 0x10000),
                         [](const auto& info) {
                             const int key = info.param;
                             // Test names may not contain a minus sign, so -418 becomes
                             // "Minus418".
                             return key < 0 ? "Minus" + std::to_string(-key) : std::to_string(key);
                         });

// --- profiles ---

TEST_F(GameSaverTest, ProfileIsLoadedOnceAndWrittenBesideTheSave) {
    UseDevelopmentBuild();
    EventRecorder recorder;
    auto first = GameSaver::GetProfile("Anna");
    auto second = GameSaver::GetProfile("Anna");
    // This compares the returned pointers: both calls must yield the same object, not two equal
    // records.
    EXPECT_EQ(first, second);
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadProfile Anna", "LoadedProfile Anna"));
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Profile_Anna.json"), kNewPlayerJson);
}

TEST_F(GameSaverTest, ProfileNamesAreCaseSensitive) {
    // Both profiles hold equal new records, so the difference lies in the objects returned.
    EXPECT_NE(GameSaver::GetProfile("anna"), GameSaver::GetProfile("Anna"));
}

TEST_F(GameSaverTest, SaveProfileWritesTheProfileWithItsEvents) {
    UseDevelopmentBuild();
    GameSaver::GetProfile("Anna")->Seed = 7;
    EventRecorder recorder;
    GameSaver::SaveProfile("Anna");
    EXPECT_THAT(recorder.events, ElementsAre("BeforeSavingProfile Anna", "SavedProfile Anna"));
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Profile_Anna.json"),
              R"({"DisplayLevel":1,"Attempts":1,"Tutorial":false,"Index":0,"LevelIndex":0,"CycleIndex":0,"Seed":7})");
}

// Saving does not load or create a profile on the way. An unknown name ends in an error before any
// event is raised, and not even the saves directory is created.
TEST_F(GameSaverTest, SaveProfileOfANameNeverLoadedWritesNothing) {
    Engine::LogCapture log;
    EventRecorder recorder;
    GameSaver::SaveProfile("Ghost");
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("Profile \"Ghost\" was never loaded; nothing is written"));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_FALSE(fs::exists(SavesDirectory()));
}

class GameSaverRefusedProfileNameTest : public GameSaverTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(GameSaverRefusedProfileNameTest, NeverNamesAFileOutsideTheSavesDirectory) {
    std::string name = GetParam();
    Engine::LogCapture log;
    EventRecorder recorder;
    EXPECT_EQ(GameSaver::GetProfile(name), nullptr);
    // The name is checked before the lookup, so the message is the refusal and not the one for a
    // profile that was never loaded.
    GameSaver::SaveProfile(name);
    std::string refusal = "Profile name \"" + name +
                          "\" is refused: it would name a file outside the saves directory " + SavesDirectory().string();
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error), ElementsAre(refusal, refusal));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_TRUE(fs::is_empty(DataDirectory()));
}

// Both kinds of slash are refused on every platform, even where a backslash is an ordinary
// character in file names. The explicit length 8 keeps the zero byte and the text after it; built
// from the bare literal, the string would end at "nul".
INSTANTIATE_TEST_SUITE_P(Names, GameSaverRefusedProfileNameTest,
                         ::testing::Values("../escape", "..", "sub/name", "/tmp/absolute", "back\\slash",
                                           std::string("nul\0byte", 8)));

// --- deleting every save ---

TEST_F(GameSaverTest, DeleteAllSavesEmptiesTheDirectoryThenWritesEmptyRecords) {
    GameSaver::Save().DisplayLevel = 6;
    GameSaver::GetProfile("Anna");
    GameSaver::GetProfile("Bob");
    // A file the store did not write is deleted as well, while the subdirectory and its content
    // stay: the deletion covers files directly in the saves directory and does not descend.
    WriteBytes(SavesDirectory() / "notes.txt", "kept?");
    fs::create_directories(SavesDirectory() / "Sub");
    WriteBytes(SavesDirectory() / "Sub" / "inner.json", "stays");

    EventRecorder recorder;
    GameSaverBase::DeleteAllSaves();

    // Each loaded record is written again as an empty file with its saving events, the profiles
    // first and the current save last.
    EXPECT_THAT(recorder.events, ElementsAre("BeforeSavingProfile Anna", "SavedProfile Anna",
                                             "BeforeSavingProfile Bob", "SavedProfile Bob", "BeforeSavingSave",
                                             "SavedSave"));
    // Directory iteration has no defined order, so the names are collected in a set.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(SavesDirectory())) names.insert(entry.path().filename().string());
    EXPECT_EQ(names, (std::set<std::string>{"Profile_Anna.json", "Profile_Bob.json", "SData.json", "Sub"}));
    EXPECT_EQ(ReadBytes(SaveFile()), "");
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Profile_Anna.json"), "");
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Sub" / "inner.json"), "stays");

    recorder.events.clear();
    // The cached record was dropped too: DisplayLevel 6 is gone, and this call loads again,
    // finding the empty file and replacing it with a new record.
    EXPECT_EQ(GameSaver::Save(), SaveGame{});
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadSave", "LoadedSave"));
    EXPECT_EQ(ReadBytes(SaveFile()), ScrambledAscii(kNewPlayerJson, -418));
}

// Files are written back just for records held in memory. Nothing has been loaded here, so the
// directory ends up empty, and the old contents are never read.
TEST_F(GameSaverTest, DeleteAllSavesBeforeAnyUseOnlyDeletes) {
    WriteBytes(SaveFile(), "old progress");
    WriteBytes(SavesDirectory() / "Profile_Anna.json", "old profile");
    GameSaverBase::DeleteAllSaves();
    EXPECT_TRUE(fs::is_empty(SavesDirectory()));
}

TEST_F(GameSaverTest, ProfileClearedByDeleteAllSavesIsCreatedAgainOnRequest) {
    auto before = GameSaver::GetProfile("Anna");
    // The change is made in memory and not saved; if the cache survived the deletion, 99 would
    // show up in the profile requested afterwards.
    before->Seed = 99;
    GameSaverBase::DeleteAllSaves();
    EventRecorder recorder;
    auto after = GameSaver::GetProfile("Anna");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(*after, SaveGame{});
    EXPECT_THAT(recorder.events, ElementsAre("BeforeLoadProfile Anna", "LoadedProfile Anna"));
    EXPECT_EQ(ReadBytes(SavesDirectory() / "Profile_Anna.json"), ScrambledAscii(kNewPlayerJson, -418));
}

// --- settings and the key ---

struct KeyCase {
    const char* name;
    // The development flag comes first, the editor flag second; with both off it is a release
    // build.
    Engine::BuildFlags flags;
    bool encryptInDevBuilds;
    bool encryptInRelease;
    int key;
    // Differs from key where the setting is switched off, cut to its low 16 bits or replaced by
    // the default.
    int keyInFile;  // 0: plain
};

class GameSaverKeyTest : public GameSaverTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(GameSaverKeyTest, FileIsScrambledByTheRuleOfTheBuild) {
    const auto& c = GetParam();
    // Created before Save(), since settings found at the first use stay in force.
    auto* settings = Assets().Create<GameSaverSettings>("GameSaverSettings");
    settings->SetEncryption(c.encryptInDevBuilds, c.encryptInRelease, c.key);
    UseBuild(c.flags);
    GameSaver::Save();
    std::string expected = c.keyInFile == 0 ? std::string(kNewPlayerJson) : ScrambledAscii(kNewPlayerJson, c.keyInFile);
    EXPECT_EQ(ReadBytes(SaveFile()), expected);
}

// The editor follows the flag for development builds. Of the key, the low 16 bits count:
// 0x7ABC0042 acts as 0x0042, and 0x10000 as 0, which means plain text. The last two cases are the
// ends of the surrogate range, as -0x2001 is 0xFFFFDFFF and its low half 0xDFFF. With such a key
// '{' would become a lone surrogate, for example 0xD87B, which UTF-8 cannot encode, so -418 takes
// over.
INSTANTIATE_TEST_SUITE_P(
    Builds, GameSaverKeyTest,
    ::testing::Values(KeyCase{"ReleaseScrambles", {false, false}, false, true, 77, 77},
                      KeyCase{"ReleaseFlagOff", {false, false}, true, false, 77, 0},
                      KeyCase{"DevelopmentFlagOff", {true, false}, false, true, 77, 0},
                      KeyCase{"DevelopmentFlagOn", {true, false}, true, false, 77, 77},
                      KeyCase{"EditorCountsAsDevelopment", {false, true}, true, false, 77, 77},
                      KeyCase{"EditorFlagOff", {false, true}, false, true, 77, 0},
                      KeyCase{"ZeroKeyIsPlain", {false, false}, true, true, 0, 0},
                      KeyCase{"OnlyLow16BitsCount", {false, false}, true, true, 0x10000, 0},
                      KeyCase{"UpperBitsIgnored", {false, false}, true, true, 0x7ABC0042, 0x0042},
                      KeyCase{"SurrogateKeyFallsBackToDefault", {false, false}, true, true, 0xD800, -418},
                      KeyCase{"NegativeSurrogateKey", {false, false}, true, true, -0x2001, -418}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSaverTest, SurrogateKeyIsRefusedWithAnError) {
    Assets().Create<GameSaverSettings>("GameSaverSettings")->SetEncryption(false, true, 0x1DC00);
    Engine::LogCapture log;
    GameSaver::Save();
    GameSaver::SaveChanged();
    // Two writes use the key, but the refusal is logged once. The number 121856 is 0x1DC00 in
    // decimal, so the message shows the whole key beside its low half.
    EXPECT_THAT(log.Messages(Engine::LogLevel::Error),
                ElementsAre("GameSaverSettings: encryption key 121856 is refused: its low 16 bits 0xDC00 lie in "
                            "0xD800-0xDFFF and would make unencodable text; the default key -418 is used"));
}

TEST_F(GameSaverTest, WithoutASettingsAssetTheCodeDefaultsHold) {
    const auto& settings = GameSaverBase::Settings();
    // Comparing addresses shows that the shared default object itself is returned, not a copy with
    // equal values.
    EXPECT_EQ(&settings, &GameSaverSettings::DefaultSettings());
    EXPECT_EQ(settings.SavePath(), SaveFile());
    EXPECT_EQ(settings.ProfilePrefix(), "Profile_");
    EXPECT_EQ(settings.DefaultProfileName(), "Default");
}

TEST_F(GameSaverTest, WithoutAPlatformHandedOverTheProgramsChoicesHold) {
    // Gives up the platform set by the fixture, so the directory and build flags come from the
    // program-wide choices made in the next two lines.
    SavePlatform::UseProgramDefaults();
    Engine::DataDirectory::SetProgramChoice(DataDirectory());
    Engine::BuildFlags::ForProgram().developmentBuild = true;
    GameSaver::Save();
    // These choices are global and would leak into later tests, so both are put back before the
    // result is checked.
    Engine::DataDirectory::SetProgramChoice(std::nullopt);
    Engine::BuildFlags::ForProgram() = Engine::BuildFlags{};
    EXPECT_EQ(ReadBytes(SaveFile()), kNewPlayerJson);
}

TEST_F(GameSaverTest, SettingsAssetChoosesTheFile) {
    auto* settings = Assets().Create<GameSaverSettings>("GameSaverSettings");
    settings->SetSaveName("Progress.json");
    settings->SetSavesRelativeDirectory("Saves");
    UseDevelopmentBuild();
    GameSaver::Save();
    // The extension is appended even to a name that already ends in it.
    EXPECT_EQ(ReadBytes(DataDirectory() / "Saves" / "Progress.json.json"), kNewPlayerJson);
    EXPECT_EQ(GameSaverBase::Settings().SavePath(), DataDirectory() / "Saves" / "Progress.json.json");
}

TEST_F(GameSaverTest, SettingsAreFoundOnceForTheRun) {
    const auto& first = GameSaverBase::Settings();
    // Settings are not looked up again, so an asset that appears after the first use has no effect
    // until everything is forgotten.
    Assets().Create<GameSaverSettings>("GameSaverSettings");
    EXPECT_EQ(&GameSaverBase::Settings(), &first);
}

// --- record hooks ---

struct HookedRecord : ISaveLoadReciever {
    int value = 0;
    int beforeSerialize = 0;
    bool afterDeserialize = false;
    // The count is written to the file as "writes", so the file itself proves that the hook ran
    // before the record was turned into JSON.
    void OnBeforeSerialize() override { ++beforeSerialize; }
    void OnAfterDeserialize() override { afterDeserialize = true; }
};

// The library finds these two functions by argument-dependent lookup, so they have to stay in the
// namespace of the record. A list of pairs that each start with a string becomes a JSON object,
// not an array.
void to_json(nlohmann::ordered_json& json, const HookedRecord& record) {
    json = {{"value", record.value}, {"writes", record.beforeSerialize}};
}
// The "writes" entry is not read back, so a loaded record starts counting at 0 again; a missing
// "value" throws.
void from_json(const nlohmann::ordered_json& json, HookedRecord& record) { record.value = json.at("value"); }

using HookedSaver = GameSaverGeneric<HookedRecord, HookedRecord>;

TEST_F(GameSaverTest, RecordHooksRunAroundWritesAndReads) {
    UseDevelopmentBuild();
    HookedRecord& created = HookedSaver::Save();
    EXPECT_FALSE(created.afterDeserialize);  // a new record was not read
    EXPECT_EQ(ReadBytes(SaveFile()), R"({"value":0,"writes":1})");

    // The reference points at the stored record itself, so SaveChanged picks up the change without
    // being handed anything.
    created.value = 5;
    HookedSaver::SaveChanged();
    EXPECT_EQ(ReadBytes(SaveFile()), R"({"value":5,"writes":2})");

    GameSaverBase::ForgetEverything();
    UseDevelopmentBuild();
    EXPECT_EQ(HookedSaver::Save().value, 5);
    EXPECT_TRUE(HookedSaver::Save().afterDeserialize);
}

TEST_F(GameSaverTest, EveryStoreTypeWritesItsEmptiedRecordOnDeleteAll) {
    UseDevelopmentBuild();
    HookedSaver::Save();
    GameSaver::Save();
    EventRecorder recorder;
    GameSaverBase::DeleteAllSaves();
    // The recorder subscribes through GameSaver and hears one pair of events, although two store
    // types hold a record. Both types use the same file, which is empty whichever of them writes
    // last.
    EXPECT_THAT(recorder.events, ElementsAre("BeforeSavingSave", "SavedSave"));
    EXPECT_EQ(ReadBytes(SaveFile()), "");
}

// --- inside the editor ---

TEST_F(GameSaverTest, EditorSaveOverrideHoldsTheRecordInsteadOfAFile) {
    auto* settings = Assets().Create<GameSaverSettings>("GameSaverSettings");
    auto* asset = Assets().Create<ScriptableSaveDataGeneric<SaveGame>>("Saves/EditorSave");
    settings->SetSaveOverride(asset);
    UseBuild(Engine::BuildFlags{false, true});

    SaveGame& save = GameSaver::Save();
    // The asset and the store share one object, so edits in either place are the same edit. The
    // asset is marked dirty because it now holds a new record.
    EXPECT_EQ(asset->SaveObject().get(), &save);
    EXPECT_TRUE(asset->IsDirty());
    EXPECT_FALSE(fs::exists(SavesDirectory()));

    // SaveChanged is not called: the 3 survives forgetting because the asset still holds the
    // object.
    save.Attempts = 3;
    GameSaverBase::ForgetEverything();
    UseBuild(Engine::BuildFlags{false, true});
    EXPECT_EQ(&GameSaver::Save(), asset->SaveObject().get());
    EXPECT_EQ(GameSaver::Save().Attempts, 3);
}

TEST_F(GameSaverTest, SaveOverrideIsIgnoredOutsideTheEditor) {
    auto* settings = Assets().Create<GameSaverSettings>("GameSaverSettings");
    auto* asset = Assets().Create<ScriptableSaveDataGeneric<SaveGame>>("Saves/EditorSave");
    settings->SetSaveOverride(asset);
    GameSaver::Save();
    // The asset is left untouched, without even an empty record, and the save goes to its file as
    // usual.
    EXPECT_EQ(asset->SaveObject(), nullptr);
    EXPECT_FALSE(asset->IsDirty());
    EXPECT_TRUE(fs::exists(SaveFile()));
}

TEST_F(GameSaverTest, EditorProfileOverrideIsFoundByExactNameAndRecordType) {
    auto* settings = Assets().Create<GameSaverSettings>("GameSaverSettings");
    auto* wrongType = Assets().Create<ScriptableSaveDataGeneric<HookedRecord>>("Saves/Wrong");
    auto* right = Assets().Create<ScriptableSaveDataGeneric<SaveGame>>("Saves/Anna");
    // Entries are tried in order, and one counts when both the name and the record type fit. The
    // entry with the right name but the wrong type must be passed over rather than end the search,
    // so the third entry supplies the profile.
    settings->AddProfileOverride("anna", right);
    settings->AddProfileOverride("Anna", wrongType);
    settings->AddProfileOverride("Anna", right);
    UseBuild(Engine::BuildFlags{false, true});

    auto profile = GameSaver::GetProfile("Anna");
    EXPECT_EQ(profile, right->SaveObject());
    EXPECT_EQ(wrongType->SaveObject(), nullptr);
    EXPECT_FALSE(fs::exists(SavesDirectory()));
}

}  // namespace
}  // namespace Kestrel::GameSaver
