/*
 * Checks two decisions the host takes from its command line: whether a run can do without a
 * display, and what the given database name stands for. The first is asked with a raw argument
 * count and array, as main receives them, and with new options for each case. The second is a
 * static function of TQMDataBase that takes and returns plain strings.
 */
#include "apps/mavuhost/HostOptions.h"

#include <vector>

#include <gtest/gtest.h>

#include <QDir>

#include "platform/dataset/QMDataBase.h"
#include "tests/support/LabelledCase.h"

namespace {

struct CommandLineCase : testsupport::LabelledCase {
    std::vector<const char*> arguments; ///< after the program's name
    bool needsNoDisplay;
};

class HostOptionsTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(HostOptionsTest, TellsWhetherTheRunShowsAWindow) {
    // The program's name has to fill the first place, as it does in main, or the first real
    // argument would be taken for it.
    std::vector<char*> argv{const_cast<char*>("mavuhost")};
    for (const char* argument : GetParam().arguments)
        argv.push_back(const_cast<char*>(argument));
    mavuhost::HostOptions options;
    EXPECT_EQ(options.needsNoDisplay(int(argv.size()), argv.data()), GetParam().needsNoDisplay);
}

// Batch modes and help need no display, and neither do command lines that cannot be parsed, such
// as "--bogus" or "--db" without its value. In the last case "--help" is the value of "--db" and
// not an option, so the run shows a window.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, HostOptionsTest,
    testing::Values(CommandLineCase{{"Nothing"}, {}, false},
                    CommandLineCase{{"DatabaseAndOperator"}, {"--db", "x.db", "--operator", "2"}, false},
                    CommandLineCase{{"Help"}, {"--help"}, true}, CommandLineCase{{"ShortHelp"}, {"-h"}, true},
                    CommandLineCase{{"HelpAll"}, {"--help-all"}, true},
                    CommandLineCase{{"Flow"}, {"--flow", "Step", "p1|p2"}, true},
                    CommandLineCase{{"FlowWithEquals"}, {"--flow=Step", "p1"}, true},
                    CommandLineCase{{"Tour"}, {"--db", "x.db", "--tour", "/tmp/t"}, true},
                    CommandLineCase{{"UnknownOption"}, {"--bogus"}, true},
                    CommandLineCase{{"MissingValue"}, {"--db"}, true},
                    CommandLineCase{{"HelpAsADatabaseName"}, {"--db", "--help"}, false}),
    testsupport::byLabel);

/// The database of --db (and MAVU_DB): a file's path from the current directory, a server's connection string as
/// the host was given it.
TEST(HostDatabaseOption, AFileIsTakenFromTheCurrentDirectoryAndAConnectionStringStandsAsGiven) {
    EXPECT_EQ(TQMDataBase::givenFileName(QStringLiteral("var/demo.db")),
              QDir::current().absoluteFilePath(QStringLiteral("var/demo.db")));
    EXPECT_EQ(TQMDataBase::givenFileName(QStringLiteral("/srv/mavu.db")), QStringLiteral("/srv/mavu.db"));
    // Each of these holds a name=value pair and must come back unchanged, without the current
    // directory in front.
    for (const char* connection : {"service=mavu", "host=db1 dbname=mavu user=mavu_app", "dbname=mavu"})
        EXPECT_EQ(TQMDataBase::givenFileName(QString::fromLatin1(connection)), QString::fromLatin1(connection));
    // An empty name stays empty; made absolute, it would turn into the current directory.
    EXPECT_EQ(TQMDataBase::givenFileName(QString()), QString());
}

} // namespace
