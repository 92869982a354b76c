#include "apps/mavuhost/HostOptions.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/support/LabelledCase.h"

namespace {

struct CommandLineCase : testsupport::LabelledCase {
    std::vector<const char*> arguments; ///< after the program's name
    bool needsNoDisplay;
};

class HostOptionsTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(HostOptionsTest, TellsWhetherTheRunShowsAWindow) {
    std::vector<char*> argv{const_cast<char*>("mavuhost")};
    for (const char* argument : GetParam().arguments)
        argv.push_back(const_cast<char*>(argument));
    mavuhost::HostOptions options;
    EXPECT_EQ(options.needsNoDisplay(int(argv.size()), argv.data()), GetParam().needsNoDisplay);
}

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

} // namespace
