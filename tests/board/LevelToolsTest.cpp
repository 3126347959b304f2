/*
 * Runs the level file tools on real files in a temporary folder and checks the files and log text
 * they leave. A test writes numbered levels, calls a tool, then reads the folder back; a tool
 * tells of failure by returning false.
 */
#include "board/level/LevelFile.h"
#include "levels/files/JsonReorderer.h"
#include "levels/files/SortAndCopyLevels.h"
#include "levels/files/TextFile.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <sstream>

namespace brivane {
namespace {

using testing::HasSubstr;

class LevelFolder : public testing::Test {
protected:
    void SetUp() override {
        std::string name = testing::TempDir() + "brivane-levels-XXXXXX";
        // mkdtemp replaces the X characters in place, so it needs the writable buffer of name.
        ASSERT_TRUE(mkdtemp(name.data()));
        folder = name;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    void WriteLevels(const std::vector<std::string>& texts) {
        int number = 1;
        for (const std::string& text : texts)
            WriteTextFile(folder / LevelFile::FileName(number++), text);
    }

    std::vector<std::string> ReadLevels() const {
        std::vector<std::string> texts;
        // Reading stops at the first missing number, so a gap in the numbering shortens the
        // result.
        for (int number = 1; exists(folder / LevelFile::FileName(number)); ++number)
            texts.push_back(ReadTextFile(folder / LevelFile::FileName(number)));
        return texts;
    }

    std::filesystem::path folder;
    std::ostringstream log;
};

TEST_F(LevelFolder, SummarySkipsTheFirstFileAndRepeatsTheLast) {
    // The bad MaxMove is logged, yet the file's goals are still summed up; CANDY is no goal there
    // and comes from the item's keys. The broken third file gets a bare line.
    WriteLevels({R"({"Objectives":{"JELLY":1}})",
                 R"({"MaxMove":"bad","Objectives":{"JELLY":20,"ICED_CONTAINER":1},
                     "ItemDatas":[{"ItemType":"ICED_CONTAINER","SubItemKeys":["CANDY","4","JELLY","RED"]}]})",
                 "{", R"({"Objectives":{"JELLY":4}})"});
    EXPECT_FALSE(SortAndCopyLevels(folder, 1, log).Logg(folder));

    const std::string summary = ReadTextFile(folder / "LevelLogs.txt");
    EXPECT_THAT(summary,
                testing::StartsWith("===>>>File: DataLevel_2.json, JELLY: 20, ICED_CONTAINER: 2, CANDY: 2\n"
                                    "===>>>File: DataLevel_3.json\n"));
    // Only four files exist, but the summary runs on to 174 with the last file's goal.
    EXPECT_THAT(summary, testing::EndsWith("===>>>File: DataLevel_174.json, JELLY: 4\n"));
    EXPECT_THAT(log.str(), HasSubstr("JSON Error: MaxMove"));
    EXPECT_THAT(log.str(), HasSubstr("Error parsing file: "));
}

TEST_F(LevelFolder, RenumberingSortsFromEasyToHardAndLosesNothing) {
    const std::vector<std::string> sorted = {
        R"({"Objectives":{"JELLY":9}})", R"({"Objectives":{"JELLY":50}})", R"({"Objectives":{"CANDY":1}})",
        R"({"Objectives":{"JELLY":5,"CANDY":2}})", R"({"Objectives":{"JELLY":5,"CANDY":3}})"};
    // Files 1 and 5 must trade places, as must 2 and 3, so copying straight over a target would
    // lose a level not yet moved. By amount 9 comes before 50, though as text it would not.
    WriteLevels({sorted[4], sorted[2], sorted[1], sorted[3], sorted[0]});
    EXPECT_TRUE(SortAndCopyLevels(folder, 1, log).CopyAndPaste());
    EXPECT_EQ(ReadLevels(), sorted);
}

TEST_F(LevelFolder, RenumberingNeverOverwritesAFileItCouldNotRead) {
    const std::vector<std::string> texts = {R"({"Objectives":{"JELLY":9}})", "half a level",
                                            R"({"Objectives":{"JELLY":1}})"};
    // By their goals files 1 and 3 would trade places, but the unreadable second one must keep the
    // whole run from changing anything.
    WriteLevels(texts);
    EXPECT_FALSE(SortAndCopyLevels(folder, 1, log).CopyAndPaste());
    EXPECT_EQ(ReadLevels(), texts);
    EXPECT_THAT(log.str(), HasSubstr("Error processing file: " + (folder / "DataLevel_2.json").string()));
}

TEST_F(LevelFolder, ReorderingSwapsTheHalvesOfFourKeyBlocksOnly) {
    WriteLevels(
        {R"({"LevelType":"HARD","ItemDatas":[{"SubItemKeys":["a","b","c","d"]},{"SubItemKeys":["a","b","c"]}]})",
         R"({"ItemDatas":[7]})"});
    EXPECT_TRUE(JsonReorderer::Test(folder / "DataLevel_1.json", folder, log));
    EXPECT_FALSE(JsonReorderer::Test(folder / "DataLevel_2.json", folder, log));

    // This is read after the second call failed, so it also shows that the failing call leaves the
    // earlier output alone.
    const auto level = LevelFile::ParseJson(ReadTextFile(folder / "ModifiedJson.json"));
    EXPECT_FALSE(level.contains("LevelType"));
    EXPECT_EQ(level["ItemDatas"][0]["SubItemKeys"].dump(), R"(["c","d","a","b"])");
    EXPECT_EQ(level["ItemDatas"][1]["SubItemKeys"].dump(), R"(["a","b","c"])");
}

} // namespace
} // namespace brivane
