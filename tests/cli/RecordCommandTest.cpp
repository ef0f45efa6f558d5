// The record through vorlanctl as a user and an adversary use it: files that
// are not the record refused untouched, outputs that would overwrite it
// refused before the keyboard is touched, old logs imported once, and CSV
// that no spreadsheet runs as a formula.
#include "testing/CliRunner.h"
#include "testing/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace vorlan {
namespace {

namespace fs = std::filesystem;

const std::string kLayout = std::string(VORLAN_TEST_DATA_DIR) + "/programming/layout56.txt";

class RecordCommandTest : public ::testing::Test {
protected:
    test::CliRun Run(const std::vector<std::string>& arguments) {
        return test::RunVorlanctl(arguments, dir);
    }
    std::string File(const std::string& name) const { return (dir / name).string(); }
    test::CliRun Program(const std::string& record, std::vector<std::string> more = {}) {
        std::vector<std::string> words{"program", "--emulate", "0", "--records", record};
        words.insert(words.end(), more.begin(), more.end());
        words.push_back(kLayout);
        return Run(words);
    }
    test::TempFolder temp;
    const fs::path& dir = temp.Path();
};

TEST_F(RecordCommandTest, AFileThatIsNotTheRecordIsRefusedByNameAndLeftAsItWas) {
    const std::string secret = temp.Write("secret", "only for root\n");
    fs::create_symlink(secret, dir / "linked.db");
    const std::string damaged =
        temp.Write("damaged.db", std::string("SQLite format 3") + '\0' + std::string(8192, 'Z'));
    struct Case {
        std::string record;
        std::string words;
    } cases[] = {
        {temp.Write("notes.txt", "2026-01-01 10:00:00\tx\t-\t0\t1\t1\tdone\n"),
         "is not a record of this program"},
        {damaged, "is damaged"},
        {File("linked.db"), "reached through a link"},
        {File("folder.db"), "is not a record of this program"},
    };
    fs::create_directories(dir / "folder.db");
    if (geteuid() == 0) {
        const std::string theirs = File("theirs.db");
        ASSERT_EQ(Program(theirs).status, 0);
        ASSERT_EQ(chown(theirs.c_str(), 65534, 65534), 0);
        cases[3] = {theirs, "belongs to another user"};
    }
    for (const Case& c : cases) {
        const std::string before = test::ReadFileBytes(c.record);
        const test::CliRun run = Program(c.record, {"--received", File("got.bin")});
        EXPECT_EQ(run.status, 1) << c.record;
        EXPECT_NE(run.err.find(c.record), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.words), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("The keyboard was not touched."), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(File("got.bin")));
        EXPECT_TRUE(test::ReadFileBytes(c.record) == before) << c.record;
        EXPECT_EQ(Run({"log", "--records", c.record}).status, 1) << c.record;
    }
    EXPECT_EQ(test::ReadFileBytes(secret), "only for root\n");
}

TEST_F(RecordCommandTest, AnOutputThatIsTheRecordOrItsJournalIsRefusedFirst) {
    const std::string record = File("records.csv");
    ASSERT_EQ(Program(record).status, 0);
    const std::vector<std::vector<std::string>> refused = {
        {"--received", record},
        {"--received", record + "-wal"},
        {"--log", record},
        {"--log", record + "-shm"},
        {"--received", File("same"), "--log", File("same")},
    };
    for (const std::vector<std::string>& outputs : refused) {
        const std::string before = test::ReadFileBytes(record);
        const test::CliRun run = Program(record, outputs);
        EXPECT_EQ(run.status, 1) << outputs[1];
        EXPECT_NE(run.err.find("The keyboard was not touched."), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(File("same")));
    }
    EXPECT_EQ(Run({"log", "--records", record, "-o", record}).status, 1);
    EXPECT_EQ(Run({"report", "--records", record, "-o", record}).status, 1);
    const test::CliRun logged = Run({"log", "--records", record});
    EXPECT_EQ(std::count(logged.out.begin(), logged.out.end(), '\n'), 1) << logged.out;
}

TEST_F(RecordCommandTest, AnOldLogIsImportedOnceAndWhatItCannotReadIsListed) {
    const std::string line =
        "2026-01-01 10:00:00\t/x/a.txt\t-\t0\t450\t9\tdone\tPO 1 1/2 test=passed";
    const std::string log = temp.Write(
        "old.log", line + "\n" + line + "\n" + "not a run\n" + std::string(100000, '\t') + "\n" +
                       "2026-01-01 10:01:00\t/x/a.txt\t-\t0\t450\t9\tdone\tPO 1 2/2 test=pas");
    const std::string record = File("records.db");
    test::CliRun run = Run({"log", "import", log, "--records", record});
    EXPECT_EQ(run.status, 1) << "lines were left out";
    EXPECT_NE(run.out.find("2 runs imported, 0 already"), std::string::npos) << run.out;
    for (const char* number : {":3:", ":4:", ":5:"}) {
        EXPECT_NE(run.err.find(log + number), std::string::npos) << number << run.err;
    }
    run = Run({"log", "import", log, "--records", record});
    EXPECT_NE(run.out.find("0 runs imported, 2 already"), std::string::npos) << run.out;
    const test::CliRun logged = Run({"log", "--records", record});
    EXPECT_EQ(logged.out, line + "\n" + line + "\n");
    EXPECT_EQ(Run({"log", "import", File("missing.log"), "--records", record}).status, 1);
}

// A station's history into another record and back: each run once, a
// mistyped source or a password refused with nothing made.
TEST_F(RecordCommandTest, ExportAndImportBetweenRecordsAddEachRunOnceAndRefuseWhatIsNotOne) {
    const std::string station = File("station.db");
    const std::string workshop = File("workshop.db");
    ASSERT_EQ(Program(station, {"--order", "PO 2"}).status, 0);
    ASSERT_EQ(Program(station).status, 0);
    const struct {
        std::vector<std::string> words;
        std::string said;
    } copies[] = {
        {{"export", "--to", workshop, "--records", station}, "2 runs added to " + workshop + ", 0"},
        {{"export", "--records", station, "--to", workshop}, "0 runs added to " + workshop + ", 2"},
        {{"import", "--from", workshop, "--records", station},
         "0 runs added to " + station + ", 2"},
        {{"import", "--from", station, "--records", File("home.db")}, "2 runs added to "},
    };
    for (const auto& c : copies) {
        std::vector<std::string> words{"log"};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const test::CliRun run = Run(words);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
    }
    EXPECT_EQ(Run({"log", "--records", workshop}).out, Run({"log", "--records", station}).out);
    // Nothing is made or changed by a copy that cannot be one.
    fs::create_directories(dir / "folder.db");
    const struct {
        std::vector<std::string> words;
        int status;
        std::string said;
    } refused[] = {
        {{"import", "--from", File("missing.db")}, 1, "no such file"},
        {{"export", "--to", "postgresql://u:s3cret@localhost/db"}, 1, "password"},
        {{"import", "--from", "postgres:///db?password=s3cret"}, 1, "password"},
        {{"export", "--to", File("folder.db")}, 1, "folder.db"},
        {{"export", "--to", station}, 1, "copied from"},
        {{"export"}, 2, "export --to LOCATION"},
        {{"import", File("old.log"), "--from", workshop}, 2, "import --from"},
        {{"--to", workshop}, 2, "export --to"},
        {{"export", "--to", workshop, "--format", "csv"}, 2, "do not go with export"},
        {{"export", "--to", "-"}, 2, "copies between records"},
        {{"import", "--from", "-"}, 2, "copies between records"},
        // An address names no folder here, even when its server is not there.
        {{"export", "--to", "postgresql://nobody@/db?host=" + File("nosock")}, 1, "nosock"},
    };
    const std::string before = test::ReadFileBytes(workshop);
    for (const auto& c : refused) {
        std::vector<std::string> words{"log", "--records", station};
        words.insert(words.end(), c.words.begin(), c.words.end());
        const test::CliRun run = Run(words);
        EXPECT_EQ(run.status, c.status) << c.words[0] << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("s3cret"), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << run.out;
    }
    EXPECT_FALSE(fs::exists(File("missing.db")));
    EXPECT_FALSE(fs::exists(File("-")));
    EXPECT_FALSE(fs::exists(dir / "postgresql:"));
    EXPECT_EQ(test::ReadFileBytes(workshop), before);
}

TEST_F(RecordCommandTest, CsvCellsASpreadsheetWouldRunAreNeutralisedAndPlacesStayNumbers) {
    const std::string record = File("records.db");
    for (const char* order : {"=HYPERLINK(\"x\")", "+1", "-2", "@SUM(A1)"}) {
        ASSERT_EQ(Program(record, {"--order", order}).status, 0) << order;
        ASSERT_EQ(
            Run({"report", "--records", record, "--order", order, "-o", File("r.csv")}).status, 0);
        const std::string csv = test::ReadFileBytes(File("r.csv"));
        const std::string row = csv.substr(csv.find("\r\n") + 2);
        EXPECT_EQ(row.substr(0, 2), "\"'") << row;
        EXPECT_NE(row.find(",1,,"), std::string::npos) << "place and count apart: " << row;
    }
    const test::CliRun csv = Run({"log", "--records", record, "--format", "csv"});
    EXPECT_EQ(csv.out.find("\n="), std::string::npos) << csv.out;
    EXPECT_EQ(csv.out.find(",="), std::string::npos) << csv.out;
    EXPECT_EQ(
        Run({"program", "--emulate", "0", "--records", record, "--order", "PO\x1b[2J", kLayout})
            .status,
        2);
}

} // namespace
} // namespace vorlan
