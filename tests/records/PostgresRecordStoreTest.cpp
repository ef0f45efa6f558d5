#include "common/FilePath.h"
#include "records/KeepingRecordStore.h"
#include "records/RecordCopy.h"
#include "records/RecordLocation.h"
#include "records/RecordPolicy.h"
#include "records/RecordStore.h"
#include "records/RecordText.h"
#include "testing/CliRunner.h"
#include "testing/PostgresServer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace vorlan {
namespace {

// The record file in folder, written as the system writes paths.
std::string Beside(const std::string& folder) {
    return Utf8FromPath(PathFromUtf8(folder) / PathFromUtf8(std::string(kRecordFileName)));
}

TEST(RecordLocationTest, PasswordsAreTakenOutAndALocationHoldingOneIsRefused) {
    const struct {
        std::string location;
        std::string shown;
    } cases[] = {
        {"postgresql://vorlan:s3cret@db.example/workshop",
         "postgresql://vorlan@db.example/workshop"},
        {"postgres://u:s3cret@h:5432/db?sslmode=require&password=s3cret",
         "postgres://u@h:5432/db?sslmode=require"},
        {"postgresql:///workshop?password=s3cret&host=/run/pg",
         "postgresql:///workshop?host=/run/pg"},
        {"postgresql://u@h/db?sslmode=verify-full", "postgresql://u@h/db?sslmode=verify-full"},
        {"postgresql://h/db", "postgresql://h/db"},
        {"/var/lib/vorlan/records.db", "/var/lib/vorlan/records.db"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LocationWithoutPassword(c.location), c.shown);
        if (c.location.find("s3cret") == std::string::npos) {
            continue;
        }
        // Never kept as the window's record, even when the settings were edited by hand.
        EXPECT_EQ(ServerAddressProblem(c.location), StringId::RecordPasswordGiven);
        EXPECT_EQ(WindowRecordAt(c.location, "/home/u/log/programming.log").location,
                  Beside("/home/u/log"));
        RecordResult result;
        EXPECT_EQ(OpenRecordStore(c.location, result), nullptr);
        EXPECT_EQ(result.failure, RecordFailure::PasswordGiven) << c.location;
        EXPECT_EQ(result.English().find("s3cret"), std::string::npos) << result.English();
        EXPECT_NE(result.English().find(c.shown), std::string::npos) << result.English();
    }
    // The window's record: a server kept without its blanks, anything else not kept.
    const WindowRecordPlace server = WindowRecordAt(" postgres://u@h/db ", "/l/programming.log");
    EXPECT_EQ(server.location + "|" + server.importLog, "postgres://u@h/db|");
    const WindowRecordPlace beside = WindowRecordAt("", "/l/programming.log");
    EXPECT_EQ(beside.location + "|" + beside.importLog, Beside("/l") + "|/l/programming.log");
    for (const char* bad : {"records.db", "mysql://h/db", "postgresql://h/db\nx", ""}) {
        EXPECT_EQ(ServerAddressProblem(bad), StringId::RecordsNotServer) << bad;
    }
    // An address libpq cannot read is said as its words, not tried.
    RecordResult result;
    EXPECT_EQ(OpenRecordStore("postgresql://[::1/workshop", result), nullptr);
#ifdef VORLAN_WITH_POSTGRES
    EXPECT_EQ(result.failure, RecordFailure::CannotOpen);
#else
    EXPECT_EQ(result.failure, RecordFailure::NoBackend);
#endif
    EXPECT_NE(result.English().find("postgresql://[::1/workshop"), std::string::npos);
}

class PostgresRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!server_.Running() && server_.Why().empty()) {
            ASSERT_TRUE(server_.Start()) << "a test before left the server stopped";
        }
        if (!server_.Running()) {
            GTEST_SKIP() << "no PostgreSQL server for the test: " << server_.Why();
        }
    }
    // A new database prepared by sql, its name.
    std::string Database(const std::string& sql) {
        const std::string database = server_.NewDatabaseName();
        EXPECT_TRUE(sql.empty() || server_.Sql(database, sql)) << sql;
        return database;
    }
    test::PostgresServer& server_ = test::PostgresServer::Shared();
};

// A record that cannot be used is said with its reason and left as it was.
TEST_F(PostgresRecordTest, RefusedLoginsMissingDatabasesAndOtherSchemasChangeNothing) {
    const std::string mark = "CREATE TABLE vorlan_record(application_id BIGINT, schema_version "
                             "BIGINT); INSERT INTO vorlan_record VALUES(" +
                             std::to_string(0x56524C4E) + ", ";
    // Who the stations log in as: may read the record, not change its schema.
    server_.Sql("postgres", "DO $$ BEGIN CREATE ROLE station LOGIN; EXCEPTION WHEN "
                            "duplicate_object THEN NULL; END $$");
    const std::string foreign = Database("CREATE TABLE invoices(x int)");
    const std::string newer = Database(mark + "99)");
    const std::string older = Database(mark + "0); GRANT SELECT ON vorlan_record TO station");
    const std::string unchanged =
        "SELECT 1 / (SELECT (count(*) = 0)::int FROM pg_tables WHERE tablename = 'runs')";
    const std::string socket = server_.Socket();
    const struct {
        std::string location;
        RecordFailure failure;
        std::string database; // checked to hold no runs table afterwards
        std::string words;    // in the message
    } cases[] = {
        {server_.Location("no_such_record"), RecordFailure::NoDatabase, "", "no such database"},
        {"postgresql://stranger@/postgres?host=" + socket, RecordFailure::Refused, "",
         "refused the login"},
        {"postgresql://vorlan@/x?host=" + socket + "/gone", RecordFailure::Offline, "",
         "cannot be reached"},
        {server_.Location(foreign), RecordFailure::Foreign, foreign, "not a record"},
        {server_.Location(newer), RecordFailure::Newer, newer, "newer version"},
        {"postgresql://station@/" + older + "?host=" + socket, RecordFailure::Older, older,
         "nothing was changed"},
    };
    for (const auto& c : cases) {
        RecordResult result;
        EXPECT_EQ(OpenRecordStore(c.location, result), nullptr) << c.location;
        EXPECT_EQ(result.failure, c.failure) << c.location << ": " << result.English();
        EXPECT_NE(result.English().find(c.location), std::string::npos) << result.English();
        EXPECT_NE(result.English().find(c.words), std::string::npos) << result.English();
        if (!c.database.empty()) {
            EXPECT_TRUE(server_.Sql(c.database, unchanged)) << c.database;
        }
    }
    // The owner's login brings the older record up to date; the station's then works.
    RecordResult result;
    EXPECT_NE(OpenRecordStore(server_.Location(older), result), nullptr) << result.English();
    // The rights docs/records-server.md gives the stations' login.
    ASSERT_TRUE(server_.Sql(older, "GRANT SELECT, INSERT, UPDATE ON ALL TABLES IN SCHEMA public TO "
                                   "station; GRANT USAGE ON ALL SEQUENCES IN SCHEMA public TO "
                                   "station"));
    auto station = OpenRecordStore("postgresql://station@/" + older + "?host=" + socket, result);
    ASSERT_NE(station, nullptr) << result.English();
    BatchRecord batch;
    batch.order = "PO 1";
    ASSERT_TRUE(station->CreateBatch(batch).Ok());
    RunRecord run;
    run.order = "PO 1";
    EXPECT_TRUE(station->BeginRun(run).Ok());
    EXPECT_EQ(run.place, 1);
}

// The server stopped while a keyboard is programmed: its results are kept in
// the station's own file, nothing new begins until they are sent, and the
// server ends with the run's last result, once.
TEST_F(PostgresRecordTest, AServerThatGoesAwayKeepsResultsAtTheStationUntilItReturns) {
    test::TempFolder folder;
    const std::string mine = folder.File("data/records.db");
    RecordResult opened;
    auto store = OpenRecord(server_.Location(Database("")), {}, opened, nullptr, mine);
    ASSERT_NE(store, nullptr) << opened.English();
    RunRecord first;
    first.process = CurrentProcess();
    first.order = "PO 5";
    first.bytesPlanned = 40;
    ASSERT_TRUE(store->BeginRun(first).Ok());
    ASSERT_TRUE(server_.Stop());
    first.state = RunState::Programmed;
    first.result = "done";
    RecordResult kept = store->UpdateRun(first);
    EXPECT_EQ(kept.failure, RecordFailure::Kept) << kept.English();
    first.state = RunState::Finished;
    first.outcome = BatchOutcome::Passed;
    kept = store->UpdateRun(first);
    EXPECT_EQ(kept.failure, RecordFailure::Kept) << kept.English();
    for (const std::string& words : {std::string("cannot be reached"), mine}) {
        EXPECT_NE(kept.English().find(words), std::string::npos) << kept.English();
    }
    // libpq says a lost connection twice (the statement, then the reset): once here.
    const std::string said = kept.English();
    const std::size_t closed = said.find("closed the connection");
    EXPECT_EQ(said.find("closed the connection", closed + 1), std::string::npos) << said;
    EXPECT_EQ(store->KeptCount(), 1) << "one keyboard, its programmed state and its end";
    RunRecord second = first;
    second.id = 0;
    EXPECT_EQ(store->BeginRun(second).failure, RecordFailure::Offline);
    EXPECT_EQ(second.id, 0);
    ASSERT_TRUE(server_.Start());
    // Another program of this station opening the record sends them first.
    int sent = 0;
    auto again = OpenRecord(store->Name(), {}, opened, nullptr, mine, &sent);
    ASSERT_NE(again, nullptr) << opened.English();
    EXPECT_EQ(sent, 1) << "the run's end, not its programmed state after it";
    ASSERT_TRUE(store->BeginRun(second).Ok());
    EXPECT_EQ(second.place, 2);
    EXPECT_EQ(store->KeptCount(), 0);
    ASSERT_TRUE(again->SendKept(sent).Ok());
    EXPECT_EQ(sent, 0);
    // Copying the station's history later never doubles the server's run.
    auto local = OpenRecordStore(mine, opened);
    ASSERT_NE(local, nullptr) << opened.English();
    CopyCounts copied;
    ASSERT_TRUE(CopyRuns(*local, *store, copied).Ok());
    EXPECT_EQ(copied.added, 0);
    OrderCounts counts;
    ASSERT_TRUE(store->CountOrder("PO 5", counts).Ok());
    EXPECT_EQ(counts, (OrderCounts{1, 0, 0, 1}));
}

// Two stations' files join the workshop's server through vorlanctl, once
// however often they are copied; a stopped server is said and adds nothing.
TEST_F(PostgresRecordTest, StationFilesJoinTheServerOnceThroughVorlanctl) {
    const std::string location = server_.Location(Database(""));
    test::TempFolder home;
    const auto run = [&](const std::string& words) {
        const std::string command = "HOME=" + home.Path().string() +
                                    " XDG_DATA_HOME=" + home.File("data") + " " + VORLAN_VORLANCTL +
                                    " " + words + " >" + home.File("out") + " 2>&1";
        const int status = std::system(command.c_str());
        return std::make_pair(status, test::ReadFileBytes(home.File("out")));
    };
    const std::string layout = std::string(VORLAN_TEST_DATA_DIR) + "/programming/layout57.txt";
    const std::string server = " --records '" + location + "'";
    for (const char* station : {"a.db", "b.db"}) {
        ASSERT_EQ(
            run("program --emulate 1 --order 'PO 9' --records " + home.File(station) + " " + layout)
                .first,
            0);
    }
    const struct {
        std::string words;
        std::string said;
    } copies[] = {
        {"log export --records " + home.File("a.db") + " --to '" + location + "'", "1 runs added"},
        {"log export --records " + home.File("b.db") + " --to '" + location + "'", "1 runs added"},
        {"log export --records " + home.File("a.db") + " --to '" + location + "'", "0 runs added"},
        {"log import --records " + home.File("c.db") + " --from '" + location + "'",
         "2 runs added"},
        {"log export --records " + home.File("c.db") + " --to '" + location + "'",
         "0 runs added to " + location + ", 2 already there."},
    };
    for (const auto& c : copies) {
        const auto [status, said] = run(c.words);
        EXPECT_EQ(status, 0) << c.words << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << c.words << said;
    }
    const std::string logged = run("log" + server).second;
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 2) << logged;
    EXPECT_NE(logged.find("done\tPO 9 1\n"), std::string::npos) << logged;
    ASSERT_TRUE(server_.Stop());
    const auto [status, said] =
        run("log export --records " + home.File("a.db") + " --to '" + location + "'");
    ASSERT_TRUE(server_.Start());
    EXPECT_NE(status, 0);
    EXPECT_NE(said.find("cannot be reached"), std::string::npos) << said;
    EXPECT_EQ(run("log" + server).second, logged);
}

// Three stations' vorlanctl at once on one order through the server, the
// server stopped between keyboards, and the customer's report.
TEST_F(PostgresRecordTest, ThreeVorlanctlStationsShareAnOrderAndAStoppedServerTouchesNoKeyboard) {
    const std::string location = server_.Location(Database(""));
    test::TempFolder home;
    const std::string program = "HOME=" + home.Path().string() +
                                " XDG_DATA_HOME=" + home.File("data") + " " + VORLAN_VORLANCTL +
                                " ";
    const std::string records = " --records '" + location + "' ";
    const std::string layout = std::string(VORLAN_TEST_DATA_DIR) + "/programming/layout57.txt";
    const std::string one = program + "program --emulate 1 --order 'PO 30'" + records + layout;
    std::string stations;
    for (int s = 0; s < 3; ++s) {
        stations += "(for i in 1 2 3 4; do " + one + " >/dev/null 2>&1 || echo " + "failed >>" +
                    home.File("failures") + "; done) & ";
    }
    ASSERT_EQ(std::system((stations + "wait").c_str()), 0);
    EXPECT_EQ(test::ReadFileBytes(home.File("failures")), "");

    ASSERT_TRUE(server_.Stop());
    const int stopped = std::system((one + " >/dev/null 2>" + home.File("err")).c_str());
    ASSERT_TRUE(server_.Start());
    EXPECT_NE(stopped, 0);
    const std::string said = test::ReadFileBytes(home.File("err"));
    EXPECT_NE(said.find("cannot be reached"), std::string::npos) << said;
    EXPECT_NE(said.find("The keyboard was not touched."), std::string::npos) << said;

    // The server stopped while a keyboard is being programmed: its result is
    // kept at the station and sent by the station's next run.
    const std::string pid = home.File("pid");
    ASSERT_EQ(
        std::system((one + " >/dev/null 2>" + home.File("kept") + " & echo $! >" + pid).c_str()),
        0);
    const std::string log = program + "log" + records + ">" + home.File("log") + " 2>&1";
    bool running = false;
    for (int tries = 0; tries < 400 && !running; ++tries) {
        std::system(log.c_str());
        running = test::ReadFileBytes(home.File("log")).find("\trunning") != std::string::npos;
    }
    ASSERT_TRUE(running) << test::ReadFileBytes(home.File("log"));
    ASSERT_TRUE(server_.Stop());
    std::system(("while kill -0 $(cat " + pid + ") 2>/dev/null; do sleep 0.1; done").c_str());
    const std::string kept = test::ReadFileBytes(home.File("kept"));
    EXPECT_NE(kept.find("is kept in " + home.File("data")), std::string::npos) << kept;
    ASSERT_TRUE(server_.Start());
    ASSERT_EQ(std::system((one + " >/dev/null 2>" + home.File("sent")).c_str()), 0);
    const std::string sent = test::ReadFileBytes(home.File("sent"));
    EXPECT_NE(sent.find("1 results kept in"), std::string::npos) << sent;

    const std::string report = home.File("report.csv");
    ASSERT_EQ(std::system((program + "report --order 'PO 30' -o " + report + records).c_str()), 0);
    const std::string csv = test::ReadFileBytes(report);
    std::vector<int> places;
    for (std::size_t line = csv.find("\nPO 30,"); line != std::string::npos;
         line = csv.find("\nPO 30,", line + 1)) {
        places.push_back(std::atoi(csv.c_str() + line + 7));
    }
    std::sort(places.begin(), places.end());
    // Four keyboards a station (an emulated write takes seconds) and the two
    // around the stop; the store's own test fills a batch of 30 from three
    // processes.
    std::vector<int> expected(14);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(places, expected) << csv;
}

} // namespace
} // namespace vorlan
