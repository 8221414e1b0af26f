// Numbers from data files: what is accepted, and the one console line (file,
// line, element, attribute, reason, value used) for everything that is not.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/TestFiles.h"
#include "data/XMLfile.h"
#include "data/XmlValues.h"

namespace TovaskEngine {
namespace {

using testing_files::ScratchFolder;

// One row of the table: the text placed in attribute V, which reader to call, what it must return,
// and a piece of the console line it must print.
struct NumberCase {
    const char* label;
    const char* text;  // the attribute V of <E V="..."/>
    // Returning double lets the float, int, unsigned and bool readers share one column;
    // -2147483648 and 4294967295 are exact in a double.
    std::function<double(const tinyxml2::XMLElement&)> read;
    double value;        // what the reader returns
    const char* reason;  // in the console line; null when the text is accepted silently
};

// Each wrapper falls back to 7 (0 for Grid, false for Bool), so an expected value of 7 means the
// text was refused.
double Float(const tinyxml2::XMLElement& e) { return ReadFloat(e, "V", 7.0f); }
// kWorldValue limits values to -1000000 to 1000000, as world_outside's reason shows.
double World(const tinyxml2::XMLElement& e) { return ReadFloat(e, "V", 7.0f, kWorldValue); }
double Int(const tinyxml2::XMLElement& e) { return ReadInt(e, "V", 7); }
// The same 0 to 256 range and wording the texture list uses for ROW and COL.
double Grid(const tinyxml2::XMLElement& e) { return ReadInt(e, "V", 0, ValueRange{0, 256, "the largest sheet grid"}); }
double Unsigned(const tinyxml2::XMLElement& e) { return ReadUnsigned(e, "V", 7); }
double Bool(const tinyxml2::XMLElement& e) { return ReadBool(e, "V", false) ? 1 : 0; }

class NumbersFromFiles : public ::testing::TestWithParam<NumberCase> {};

// Writes the text into a file, reads attribute V with stdout captured, and checks the value and
// the single console line.
TEST_P(NumbersFromFiles, AreReadOrRefusedWithOneLine) {
    const NumberCase& c = GetParam();
    ScratchFolder folder;
    const std::string path = folder.Write("numbers.xml", std::string("<R>\n<E V=\"") + c.text + "\"/>\n</R>\n");
    XMLfile file(path, true);
    // Capture starts after opening, so only the reader's own output is checked. In the last case
    // XML turns &#10; into a line feed, which the line shows as "?".
    const tinyxml2::XMLElement* element = file.Document().FirstChildElement()->FirstChildElement("E");
    ::testing::internal::CaptureStdout();
    const double value = c.read(*element);
    const std::string out = ::testing::internal::GetCapturedStdout();

    EXPECT_EQ(value, c.value);
    if (!c.reason) {
        EXPECT_EQ(out, "");
        return;
    }
    // rfind from position 0 checks that the line starts with file, line, element and attribute in
    // that order.
    EXPECT_EQ(out.rfind(path + " line 2: E V=\"", 0), 0u) << out;
    EXPECT_NE(out.find(c.reason), std::string::npos) << out;
    EXPECT_NE(out.find("used instead"), std::string::npos) << out;
    // Exactly one newline: a refusal prints one line, with no second line for the reason or the
    // value used.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumbersFromFiles,
    ::testing::Values(
        NumberCase{"float", "1.25", Float, 1.25, nullptr},
        NumberCase{"float_spaces", " -3e2 ", Float, -300, nullptr},
        NumberCase{"float_nan", "nan", Float, 7, "is not a finite number"},
        NumberCase{"float_inf", "-inf", Float, 7, "is not a finite number"},
        NumberCase{"float_past_float_range", "1e39", Float, 7, "is not a finite number"},
        NumberCase{"float_past_double_range", "1e999", Float, 7, "is not a finite number"},
        NumberCase{"float_word", "fast", Float, 7, "is not a number"},
        NumberCase{"float_trailing_text", "1.5abc", Float, 7, "is not a number"},
        NumberCase{"float_empty", "", Float, 7, "is not a number"},
        NumberCase{"world_inside", "-19.5", World, -19.5, nullptr},
        NumberCase{"world_outside", "2e6", World, 7, "is outside -1000000 to 1000000 (the largest world value)"},
        NumberCase{"int", "-42", Int, -42, nullptr},
        NumberCase{"int_min", "-2147483648", Int, -2147483648.0, nullptr},
        NumberCase{"int_too_big", "2147483648", Int, 7, "is outside"},
        NumberCase{"int_huge", "99999999999999999999", Int, 7, "is outside"},
        NumberCase{"int_fraction", "2.5", Int, 7, "is not a whole number"},
        NumberCase{"grid_inside", "256", Grid, 256, nullptr},
        NumberCase{"grid_too_big", "2147483647", Grid, 0, "is outside 0 to 256 (the largest sheet grid)"},
        NumberCase{"grid_negative", "-1", Grid, 0, "(the largest sheet grid)"},
        NumberCase{"unsigned", "4294967295", Unsigned, 4294967295.0, nullptr},
        NumberCase{"unsigned_negative", "-1", Unsigned, 7, "is outside 0 to 4294967295"},
        NumberCase{"bool_one", "1", Bool, 1, nullptr},
        NumberCase{"bool_number", "-5", Bool, 1, nullptr},
        NumberCase{"bool_word", "true", Bool, 1, nullptr},
        NumberCase{"bool_yes", "yes", Bool, 0, "is not 1, 0, true or false"},
        NumberCase{"control_characters_shown_safely", "1&#10;2", Float, 7, "\"1?2\" is not a number"}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.label); });

// An absent attribute is not an error: each reader returns its fallback and prints nothing.
TEST(NumbersFromFiles, AbsentAttributesGiveTheFallbackSilently) {
    tinyxml2::XMLDocument document;
    document.Parse("<E/>");
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ReadFloat(*document.FirstChildElement(), "V", 3.0f, kWorldValue), 3.0f);
    EXPECT_EQ(ReadInt(*document.FirstChildElement(), "V", -4), -4);
    EXPECT_TRUE(ReadBool(*document.FirstChildElement(), "V", true));
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

// A document parsed from memory has no file name, so the line starts with "XML text" in its place;
// the reader here is called with no fallback.
TEST(NumbersFromFiles, TextParsedFromMemoryIsNamedAsSuch) {
    tinyxml2::XMLDocument document;
    document.Parse("<E V=\"x\"/>");
    ::testing::internal::CaptureStdout();
    ReadFloat(*document.FirstChildElement(), "V");
    EXPECT_EQ(::testing::internal::GetCapturedStdout().rfind("XML text line 1: E V=\"x\"", 0), 0u);
}

}  // namespace
}  // namespace TovaskEngine
