// The shipped content: every texture, sound, particle template and menu page
// the game asks for by name exists, and the files behind them load.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/KeyCaps.h"
#include "game/gameplay/TutorialKeys.h"

namespace {

namespace fs = std::filesystem;

// The game runs from Game/ and opens everything through "../Assets/".
const std::string kWorkingFolder = std::string(PELLMIRE_SOURCE_DIR) + "/Game/";
// Level, list and sound files are read straight from the source Assets folder, while image paths
// are built from kWorkingFolder plus the listing's PATH, so PATH is taken as relative to Game/.
const std::string kAssets = std::string(PELLMIRE_SOURCE_DIR) + "/Assets/";

// ---------------------------------------------------------------------------
// Names the code asks for.

// The alias constants, then the textures the game logic, behaviours and
// minigames name directly.
constexpr std::string_view kTextureAliases[] = {
    "background", "snowobstacle", "redPlayer", "greenPlayer", "Laser", "Laser2", "Enemy", "Enemy2",
    "Wall", "Tree", "MOUSE", "UnivCoin", "Base", "Laser3", "RangedEnemy", "Start", "Resume", "Quit",
    "No", "Level1BG", "Level2BG", "bear_grizzly", "bear_panda", "bear_polar", "bear_space",
    "snowball", "rock", "maze1", "icecube", "FinishingLine", "BT", "GridLocation", "Mini1", "Mini2",
    "Mini3", "Mini4", "Mini5", "Mini6", "characterSelection", "levelselection", "SpawnIndicator",
    "startp1", "endp1", "startp2", "endp2", "fence", "sidefence", "sidefence-flip", "invisible",
    "ScoreP1", "ScoreP2", "TimerCount", "MazeRunTutorial", "FroggerTutorial", "MemoryHuntTutorial",
    "MinionRunTutorial", "ForestMazeTutorial", "ArenaTutorial", "Key", "Key2", "ball_ring_empty",
    "boxing_ring(big)", "puck_1", "OverallScore", "MessageBoxcrown2", "greyscale", "frame_set",
    "minion_rush_3", "number0", "number1", "number2", "number3", "fencegoal", "frogger", "ice block",
    "grasspatch2", "ball_borders", "ball_grass", "ball", "white_space", "grass_2", "snow dodge",
    "bouncy field", "snow race", "garden race", "sercet garden", "kings crown", "pole",
    "check_point_flag", "level_name", "Credits", "colon", "maze_bg2",
    // Named by code outside the constants.
    "pinkBear", "greenBear", "purpleBear", "yellowBear", "mouse", "black", "Player1Win",
    "Player2Win", "round", "slash", "yellow", "number4", "number5", "number6", "number7", "number8",
    "number9", "ConfirmMainMenuScreen", "screen", "button",
    "MenuButtons", "plus1", "plus2", "plus3", "level_0", "level_1", "level_2", "level_3", "level_4",
    "level_5", "level_6", "stand", "absentLog", "Ready", "Set", "Go", "EndMessage",
    "Player1Indicate", "Player2Indicate", "BearShadow", "SnowballRed", "SnowballGreen", "FishRed",
    "FishGreen", "FistRed", "FistGreen", "FireworkRed", "FireworkGreen", "Goal1_1", "Goal2_1",
    "Goal3_1", "Goal1_2", "Goal2_2", "Goal3_2", "crown_frame", "MessageBox", "directIndicator",
    "bubble", "EmitterCircle", "particles",
};

// Sheets whose cells the code addresses by number.
struct SheetRule {
    // Looked up by exact NAME in the texture listing; a missing alias stops that rule's check with
    // an ASSERT.
    std::string_view alias;
    // Rows and cols are compared exactly only when rows is above zero; for rules with 0, 0 only
    // the product of the listed ROW and COL is checked against minCells.
    int rows;      // exact grid when > 0
    int cols;
    // Checked for every rule, exact grids included: an 8 x 3 walk table gives 24 cells, which
    // meets its 24.
    int minCells;  // otherwise at least this many cells
};
// MenuButtons: with the highlighted look at base + 6, the highest base the code uses, 29, lands on
// cell 35, the last of a 6 x 6 grid.
constexpr SheetRule kSheets[] = {
    // Walk table: eight facing rows of three steps.
    {"pinkBear", 8, 3, 24},       {"greenBear", 8, 3, 24},   {"purpleBear", 8, 3, 24},
    {"yellowBear", 8, 3, 24},     {"redPlayer", 8, 3, 24},   {"greenPlayer", 8, 3, 24},
    // Button cells up to 35 (highlighted look = base + 6, one row down).
    {"MenuButtons", 6, 6, 36},
    // Board sheets show level ids 12..17 in cells 12..17.
    {"level_name", 0, 0, 18},     {"levelPreview", 0, 0, 18},
    // Pages 0..5 per minigame, page 6 from the main menu.
    {"HowToPlayScreen", 0, 0, 7},
    {"kings crown", 0, 0, 2},     {"ball", 0, 0, 6},         {"snowAnim", 0, 0, 6},
};

// Every BG alias must point at an Ogg file, as the sound test checks by its first four bytes.
constexpr std::string_view kMusicAliases[] = {
    "BGAgain",   "BGAncientRuins",     "BGCharacterMusic", "BGDollar",
    "BGGridiron", "BGJoyWorld",        "BGLevelSelectSound", "BGMainMenuSound",
    "BGMaxSlam", "BGMerryHigh",        "BGmusic",
};
// Every FX alias must point at a RIFF file, checked the same way as the music.
constexpr std::string_view kEffectAliases[] = {
    "FXBallTreeSound", "FXCharacterSelect", "FXDiagAct", "FXEndShake", "FXExplo_Electric1", "FXFireworkHitLand",
    "FXFishHitLand", "FXFistHitLand", "FXGoSound", "FXGoalEnter", "FXHoriAct", "FXKeyCollect",
    "FXLastSecs", "FXLifeLost", "FXMenuMove", "FXOvertime", "FXP1Move", "FXP2Move",
    "FXPickupCoins07", "FXReadySetSound", "FXSelectCharacter", "FXSkipTutorial", "FXSnowballHit",
    "FXSnowballHitLand", "FXStunSound", "FXVertAct",
};

// Each name must be the NAME of an E_CIRCLE directly under the root of Particles.xml.
constexpr std::string_view kParticleTemplates[] = {
    "FootPrint_red", "FootPrint_yellow", "FootPrint_red_move", "FootPrint_yellow_move",
    "spark_explode_right", "spark_explode_left", "crown_spark_explode", "sparkle_shower",
    "RedGoal", "GreenGoal", "SnowIndicator", "SnowIndicator2", "CoinIndicator", "player",
    "default",
};

// Menu pages by index and the entries the game acts on, in file order.
struct MenuPage {
    // Used only as the trace label; pages are matched by index, not by this text.
    std::string_view meaning;
    // Compared with the parsed page's entries exactly, in order; an empty list means the page must
    // carry no entries.
    std::vector<std::string_view> buttons;
};
// Index i must be the i-th distinct page of MenuPath.txt; pages after the ninth are allowed and
// unchecked.
const std::array<MenuPage, 9> kMenuPages = {{
    {"logo", {}},
    {"main menu", {"Play", "FreePlayButton", "HowToPlayButton", "Credits", "QuitGame"}},
    {"character selection", {}},
    {"pause", {"ResumeGame", "MainMenuButton", "FullScreen", "HowToPlayButton", "QuitGame"}},
    {"credits", {}},
    {"confirm quit", {"NoQuit", "ConfirmQuitGame"}},
    {"how to play", {}},
    {"confirm main menu", {"NoQuit", "ConfirmMainMenu"}},
    {"free play", {}},
}};

// ---------------------------------------------------------------------------
// Readers that follow the game's own file rules.

struct TextureListing {
    // Joined with the alias and extension without a separator, which is why a test requires the
    // trailing '/'.
    std::string folder;     // PATH, relative to the working folder
    std::string extension;  // EXTENSION
    struct Entry {
        int rows = 0;
        int cols = 0;
    };
    // Duplicate NAMEs after the first are dropped, so their ROW and COL are never checked.
    std::map<std::string, Entry> entries;  // first NAME wins
    // Distinct names in file order, so failures are reported in the order of the file.
    std::vector<std::string> order;
    // Empty on success; every test ASSERTs it empty before using the rest.
    std::string error;
};

// Parses TexturePath.xml into the first TextureGroup1's PATH and EXTENSION and its Texture
// children, stopping at the first structural fault with a message in error.
TextureListing ReadTextureList() {
    TextureListing list;
    const std::string path = kAssets + "TexturePath.xml";
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != tinyxml2::XML_SUCCESS) {
        list.error = path + ": " + doc.ErrorStr();
        return list;
    }
    // The root must be the document's very first node: a declaration or comment ahead of it makes
    // ToElement give null, and the listing is refused.
    const tinyxml2::XMLElement* root = doc.FirstChild() ? doc.FirstChild()->ToElement() : nullptr;
    if (!root) {
        list.error = path + ": the first node is not the root element";
        return list;
    }
    // Only the first TextureGroup1 is read; any later group is ignored.
    const tinyxml2::XMLElement* group = root->FirstChildElement("TextureGroup1");
    if (!group || !group->Attribute("PATH") || !group->Attribute("EXTENSION")) {
        list.error = path + ": no TextureGroup1 with PATH and EXTENSION";
        return list;
    }
    list.folder = group->Attribute("PATH");
    list.extension = group->Attribute("EXTENSION");
    for (const tinyxml2::XMLElement* t = group->FirstChildElement("Texture"); t;
         t = t->NextSiblingElement("Texture")) {
        const char* name = t->Attribute("NAME");
        // The entries read so far stay in the listing, but the error makes every test stop before
        // looking at them.
        if (!name) {
            list.error = path + ": a Texture without NAME ends the list early";
            return list;
        }
        if (list.entries.count(name)) continue;
        // A missing ROW or COL reads as 0, which the image test then reports through its
        // at-least-one checks.
        list.entries[name] = {t->IntAttribute("ROW", 0), t->IntAttribute("COL", 0)};
        list.order.push_back(name);
    }
    return list;
}

// A file that cannot be opened yields no lines, since the first getline already fails.
std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Stripping a trailing carriage return lets files saved with Windows line ends compare
        // like the rest.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// One page of MenuPath.txt: its name and the entries that were pending when it appeared.
struct ParsedMenu {
    std::string name;
    std::vector<std::string> buttons;
};

// Only lines holding "Screen" or "Button" count; a page takes the entries
// written before it; a page repeating the previous page's name is skipped.
std::vector<ParsedMenu> ReadMenu(const std::string& path) {
    std::vector<ParsedMenu> pages;
    std::vector<std::string> pending;
    std::string previous;
    for (const std::string& line : ReadLines(path)) {
        // Any line without either word, such as a blank or a note, is skipped before it can touch
        // the pending entries.
        if (line.find("Screen") == std::string::npos && line.find("Button") == std::string::npos)
            continue;
        if (line.find("Button :") != std::string::npos) {
            // The entry is the text after the first ": ", kept until the next page line claims it.
            pending.push_back(line.substr(line.find(": ") + 2));
        } else if (line.find("Screen :") != std::string::npos) {
            const std::size_t first = line.find(':');
            const std::size_t last = line.rfind(':');
            // Needs at least one character between the colons; a line with a single colon has
            // first == last and is skipped.
            if (last <= first + 3) continue;
            // The name runs from two past the first colon to just before the space ahead of the
            // last: "Screen : Logo :" has colons at 7 and 14, giving substr(9, 4) = "Logo".
            const std::string name = line.substr(first + 2, last - 1 - (first + 2));
            // The skip happens before pending is cleared, so entries written before a repeated
            // page line carry over to the next new page.
            if (name == previous) continue;
            previous = name;
            pages.push_back({name, pending});
            pending.clear();
        }
    }
    return pages;
}

// Working folder + PATH + alias + EXTENSION, the same joining the checks on PATH and EXTENSION
// protect.
std::string ImagePath(const TextureListing& list, const std::string& alias) {
    return kWorkingFolder + list.folder + alias + list.extension;
}

bool IsPlainAscii(const std::string& s) {
    // Printable ASCII only, 0x20 through 0x7e; an empty alias passes.
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f; });
}

// Returns an empty string when the file is missing or shorter than n bytes, so a short file never
// matches a magic made of zero padding.
std::string ReadMagic(const std::string& path, std::size_t n) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes(n, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(n));
    return in.gcount() == static_cast<std::streamsize>(n) ? bytes : std::string();
}

// ---------------------------------------------------------------------------
// Textures

TEST(ContentTextures, ListIsReadableWithOneFolderAndExtension) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    // ImagePath concatenates without adding a separator, so the folder must bring its own.
    EXPECT_EQ(list.folder.back(), '/') << "PATH must end with the folder separator";
    EXPECT_EQ(list.extension.front(), '.') << "EXTENSION must include the dot";
}

TEST(ContentTextures, EveryListedImageLoadsAndSplitsIntoItsGrid) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    for (const std::string& alias : list.order) {
        SCOPED_TRACE(alias);
        EXPECT_TRUE(IsPlainAscii(alias));
        const TextureListing::Entry& e = list.entries.at(alias);
        EXPECT_GE(e.rows, 1);
        EXPECT_GE(e.cols, 1);
        const std::string path = ImagePath(list, alias);
        int w = 0, h = 0, comp = 0;
        // stbi_info reads only the header, so a broken or non-image file fails here without
        // decoding the pixels.
        ASSERT_EQ(stbi_info(path.c_str(), &w, &h, &comp), 1) << path << " is not a readable image";
        // The eight-byte PNG signature, compared with an explicit length because it holds a
        // NUL-free but non-printable run.
        EXPECT_EQ(ReadMagic(path, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << path;
        EXPECT_LE(std::max(w, h), 4096);
        // Guards the modulo against a zero ROW or COL that the two checks above have already
        // reported.
        if (e.rows >= 1 && e.cols >= 1) {
            // Each column must be a whole number of pixels: 96 px over 3 columns gives 32, while
            // 100 px would fail.
            EXPECT_EQ(w % e.cols, 0) << w << " px wide does not split into " << e.cols << " columns";
            EXPECT_EQ(h % e.rows, 0) << h << " px high does not split into " << e.rows << " rows";
        }
    }
}

// Pictures drawn on their own, many of them enlarged. The sampler wraps, so
// ink on one border of the image also shows, as a thin line, along the
// opposite one: each keeps a fully transparent rim.
TEST(ContentTextures, FreeStandingPicturesKeepAClearRim) {
    constexpr std::string_view kFreeStanding[] = {
        "number0", "number1", "number2", "number3", "number4", "number5", "number6", "number7", "number8",
        "number9", "slash", "colon", "round",
        "yellow", "Ready", "Set", "Go", "EndMessage", "Player1Win", "Player2Win", "Player1Indicate",
        "Player2Indicate", "SpawnIndicator", "snowball", "crown_frame", "MessageBox", "OverallScore",
    };
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    for (std::string_view alias : kFreeStanding) {
        SCOPED_TRACE(std::string(alias));
        ASSERT_TRUE(list.entries.count(std::string(alias)));
        int w = 0, h = 0, comp = 0;
        // Forcing four channels puts alpha at byte 3 of every pixel, whatever the file's own
        // channel count.
        unsigned char* pixels = stbi_load(ImagePath(list, std::string(alias)).c_str(), &w, &h, &comp, 4);
        ASSERT_NE(pixels, nullptr);
        int inked = 0;
        // Only the outermost ring is tested: in a 10 x 10 image that is 36 pixels, and any with
        // alpha above zero counts.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((x == 0 || y == 0 || x == w - 1 || y == h - 1) && pixels[(y * w + x) * 4 + 3] != 0) ++inked;
        stbi_image_free(pixels);
        EXPECT_EQ(inked, 0) << "pixels on the border are not fully transparent";
    }
}

TEST(ContentTextures, EveryAliasTheCodeNamesIsListed) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    for (std::string_view alias : kTextureAliases)
        EXPECT_TRUE(list.entries.count(std::string(alias))) << "missing texture alias \"" << alias << "\"";
}

TEST(ContentTextures, SheetsHoldTheCellsTheCodeAddresses) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    for (const SheetRule& rule : kSheets) {
        SCOPED_TRACE(std::string(rule.alias));
        const auto it = list.entries.find(std::string(rule.alias));
        ASSERT_NE(it, list.entries.end());
        // Exact grid only when the rule gives one; the cell minimum below applies either way.
        if (rule.rows > 0) {
            EXPECT_EQ(it->second.rows, rule.rows);
            EXPECT_EQ(it->second.cols, rule.cols);
        }
        EXPECT_GE(it->second.rows * it->second.cols, rule.minCells);
    }
}

// The key-cap sheets are drawn from the table of keys: a key added to the
// table without the sheets drawn again would show another key's cap.
TEST(ContentTextures, KeyCapSheetsHoldEveryKeyAndCappedPagesExist) {
    using namespace TovaskEngine;
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    const struct {
        const char* alias;
        int cells;
    } sheets[] = {{kKeyCapSheet, KeyCapCount()}, {kKeyIconSheet, 2 * KeyCapCount()}};
    for (const auto& sheet : sheets) {
        const auto it = list.entries.find(sheet.alias);
        ASSERT_NE(it, list.entries.end()) << sheet.alias;
        EXPECT_GE(it->second.rows * it->second.cols, sheet.cells) << sheet.alias;
        // Cells left over must be fewer than one row: 10 caps in 4 columns fit in 3 rows (2
        // spare), but 4 rows leave 6 spare and fail.
        EXPECT_LT(it->second.rows * it->second.cols - sheet.cells, it->second.cols) << sheet.alias << " has a row too many";
    }
    // Every page a tutorial key cap is drawn on must itself be a listed texture.
    for (const TutorialKeyCap& cap : TutorialKeyCaps())
        EXPECT_TRUE(list.entries.count(std::string(cap.page))) << "key caps on an unlisted page " << cap.page;
}

// Level files may name any texture and template; each must exist, or the
// sprite or emitter silently falls back at run time.
TEST(ContentTextures, LevelFilesNameOnlyListedTexturesAndTemplates) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    tinyxml2::XMLDocument particles;
    ASSERT_EQ(particles.LoadFile((kAssets + "Particles.xml").c_str()), tinyxml2::XML_SUCCESS);
    std::set<std::string> templates;
    // Template names come only from E_CIRCLE elements directly under the first element, the same
    // place the particle test reads.
    for (const tinyxml2::XMLElement* e = particles.FirstChildElement()->FirstChildElement("E_CIRCLE"); e;
         e = e->NextSiblingElement("E_CIRCLE"))
        if (e->Attribute("NAME")) templates.insert(e->Attribute("NAME"));

    // A flat scan of the Assets folder: every .xml there except the two lists is treated as a
    // level file.
    for (const fs::directory_entry& file : fs::directory_iterator(kAssets)) {
        const std::string name = file.path().filename().string();
        if (file.path().extension() != ".xml" || name == "TexturePath.xml" || name == "Particles.xml")
            continue;
        SCOPED_TRACE(name);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.LoadFile(file.path().c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
        // Walks every element depth first with an explicit stack, so SPRITE and E_CIRCLE are
        // checked at any nesting.
        std::vector<const tinyxml2::XMLElement*> stack{doc.FirstChildElement()};
        while (!stack.empty()) {
            const tinyxml2::XMLElement* e = stack.back();
            stack.pop_back();
            // An empty document gives a null first element, which is pushed and skipped here.
            if (!e) continue;
            const std::string tag = e->Name();
            if (tag == "SPRITE" && e->Attribute("TEXTURE")) {
                EXPECT_TRUE(list.entries.count(e->Attribute("TEXTURE")))
                    << "sprite texture \"" << e->Attribute("TEXTURE") << "\" is not in the texture list";
            }
            if (tag == "E_CIRCLE" && e->Attribute("NAME")) {
                EXPECT_TRUE(templates.count(e->Attribute("NAME")))
                    << "emitter template \"" << e->Attribute("NAME") << "\" is not in Particles.xml";
            }
            for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement())
                stack.push_back(c);
        }
    }
}

// ---------------------------------------------------------------------------
// Sounds

TEST(ContentSounds, EveryLineIsAValidEntryWithAnExistingFile) {
    // Alias of letters, digits and underscores, one or more dashes, then at least three characters
    // starting and ending with a letter or digit; the dot matches any character but a line break,
    // and icase admits lower case.
    const std::regex entry("([A-Z0-9_]+-+[A-Z0-9]+.+[A-Z0-9])", std::regex::icase);
    const std::vector<std::string> lines = ReadLines(kAssets + "SoundPath.txt");
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        // Lines starting with "//" are notes and carry no entry.
        if (line.rfind("//", 0) == 0) continue;
        const std::size_t dash = line.find('-');
        ASSERT_NE(dash, std::string::npos);
        const std::string alias = line.substr(0, dash);
        const std::string file = kAssets + "media/" + line.substr(dash + 1);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        EXPECT_TRUE(std::regex_match(line, entry)) << "the game would reject this line";
        // The first two characters of the alias decide the kind, and with it the expected file
        // format below.
        const std::string kind = alias.substr(0, 2);
        EXPECT_TRUE(kind == "BG" || kind == "FX");
        const std::string magic = ReadMagic(file, 4);
        // Music files must be Ogg streams and effect files RIFF containers.
        EXPECT_EQ(magic, kind == "BG" ? "OggS" : "RIFF") << file;
    }
}

TEST(ContentSounds, EveryAliasTheCodePlaysIsListed) {
    // A later line with the same alias replaces an earlier one here; only presence is checked.
    std::map<std::string, std::string> listed;
    for (const std::string& line : ReadLines(kAssets + "SoundPath.txt"))
        if (line.rfind("//", 0) != 0 && line.find('-') != std::string::npos)
            listed[line.substr(0, line.find('-'))] = line;
    for (std::string_view alias : kMusicAliases)
        EXPECT_TRUE(listed.count(std::string(alias))) << "missing music \"" << alias << "\"";
    for (std::string_view alias : kEffectAliases)
        EXPECT_TRUE(listed.count(std::string(alias))) << "missing effect \"" << alias << "\"";
}

// ---------------------------------------------------------------------------
// Particle templates

TEST(ContentParticles, EveryTemplateIsPresentAndCanEmit) {
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    const auto sheet = list.entries.find("particles");
    ASSERT_NE(sheet, list.entries.end());
    // UV_INDEX values must address a cell of this sheet: a 4 x 4 sheet allows 0 to 15.
    const int cells = sheet->second.rows * sheet->second.cols;

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.LoadFile((kAssets + "Particles.xml").c_str()), tinyxml2::XML_SUCCESS) << doc.ErrorStr();
    // The same first-node rule as the texture list applies to Particles.xml.
    const tinyxml2::XMLElement* root = doc.FirstChild() ? doc.FirstChild()->ToElement() : nullptr;
    ASSERT_NE(root, nullptr) << "the first node must be the root element";
    EXPECT_STREQ(root->Name(), "EMITTER_PROPERTIES");

    std::set<std::string> names;
    for (const tinyxml2::XMLElement* e = root->FirstChildElement("E_CIRCLE"); e;
         e = e->NextSiblingElement("E_CIRCLE")) {
        ASSERT_NE(e->Attribute("NAME"), nullptr);
        SCOPED_TRACE(e->Attribute("NAME"));
        names.insert(e->Attribute("NAME"));
        EXPECT_NE(e->FirstChildElement("SUB_PROPERTIES"), nullptr);
        const tinyxml2::XMLElement* details = e->FirstChildElement("DETAILS");
        ASSERT_NE(details, nullptr);
        // Rates divide by the lifetime; emission stops at max - 1 particles.
        EXPECT_GT(details->FloatAttribute("LIFETIME"), 0.0f);
        EXPECT_GE(details->IntAttribute("MAX_PARTICLES"), 2);
        EXPECT_GT(details->FloatAttribute("EMIT_RATE"), 0.0f);
        EXPECT_GE(details->IntAttribute("UV_INDEX"), 0);
        EXPECT_LT(details->IntAttribute("UV_INDEX"), cells);
    }
    for (std::string_view name : kParticleTemplates)
        EXPECT_TRUE(names.count(std::string(name))) << "missing template \"" << name << "\"";
}

// ---------------------------------------------------------------------------
// Menu

TEST(ContentMenu, PagesComeInTheGamesOrderWithTheirEntries) {
    // Parsed with ReadMenu's rules: repeated page names are merged and each page takes the entries
    // written before it.
    const std::vector<ParsedMenu> pages = ReadMenu(kAssets + "MenuPath.txt");
    ASSERT_GE(pages.size(), kMenuPages.size());
    const TextureListing list = ReadTextureList();
    ASSERT_TRUE(list.error.empty()) << list.error;
    for (std::size_t i = 0; i < kMenuPages.size(); ++i) {
        SCOPED_TRACE(std::string(kMenuPages[i].meaning));
        // string_views are copied into strings so the vectors compare with operator==.
        const std::vector<std::string> expected(kMenuPages[i].buttons.begin(), kMenuPages[i].buttons.end());
        EXPECT_EQ(pages[i].buttons, expected);
        // The page object draws the texture named like the page.
        EXPECT_TRUE(list.entries.count(pages[i].name)) << "no texture \"" << pages[i].name << "\"";
    }
}

}  // namespace
