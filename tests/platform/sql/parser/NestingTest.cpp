// Texts that nest deeper than the limit fail with one clear error before anything runs, whatever
// construct nests; a text at the limit is taken, with the stack to spare.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QThread>

#include "platform/sql/Database.h"
#include "platform/sql/parser/Nesting.h"
#include "tests/platform/sql/engine/EngineTestSupport.h"
#include "tests/support/LabelledCase.h"

using namespace mavu::sql;
using mavu::sql::test::scalar;

namespace {

std::string times(std::string_view piece, int n) {
    std::string out;
    out.reserve(piece.size() * size_t(n));
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

/// A text that nests one construct `levels` deep (a statement, or a block inserting one row).
struct NestingCase : testsupport::LabelledCase {
    std::string (*text)(int levels);
    int tooDeep; ///< how deep the text that must fail goes
    bool block;
};

const NestingCase kNestingCases[] = {
    {{"parentheses"},
     [](int n) { return "select " + times("(", n) + "1" + times(")", n) + " from dual"; },
     10'000,
     false},
    {{"nvl"},
     [](int n) { return "select " + times("nvl(", n) + "1" + times(", 2)", n) + " from dual"; },
     10'000,
     false},
    {{"case"},
     [](int n) { return "select " + times("case when 1 = 1 then ", n) + "1" + times(" end", n) + " from dual"; },
     10'000,
     false},
    {{"sub_selects"},
     [](int n) { return "select " + times("(select ", n) + "1" + times(" from dual)", n) + " from dual"; },
     10'000,
     false},
    {{"exists"},
     [](int n) {
         return "select 1 from dual where " + times("exists (select 1 from dual where ", n) + "1 = 1" + times(")", n);
     },
     10'000,
     false},
    {{"in_lists"},
     [](int n) { return "select 1 from dual where " + times("1 in (", n) + "1" + times(")", n); },
     10'000,
     false},
    {{"inline_views"},
     [](int n) { return "select * from " + times("(select * from ", n) + "dual" + times(")", n); },
     10'000,
     false},
    {{"not"}, [](int n) { return "select 1 from dual where " + times("not ", n) + "1 = 1"; }, 10'000, false},
    {{"unary_minus"}, [](int n) { return "select " + times("- ", n) + "1 from dual"; }, 10'000, false},
    // The first comparison is no nesting; each one applied to it is.
    {{"chained_comparisons"}, [](int n) { return "select 1 from dual where 1" + times(" = 1", n + 1); }, 10'000, false},
    {{"mixed"},
     [](int n) {
         std::string open, close;
         for (int i = 0; i < n; ++i) {
             open += i % 3 == 0 ? "nvl(" : i % 3 == 1 ? "(1 + " : "case when 1 = 1 then ";
             close.insert(0, i % 3 == 0 ? ", 2)" : i % 3 == 1 ? ")" : " end");
         }
         return "select " + open + "1" + close + " from dual";
     },
     10'000,
     false},
    {{"blocks"},
     [](int n) { return times("begin ", n) + "insert into t values (1); " + times("end; ", n); },
     30'000,
     true},
};

class NestingTest : public ::testing::TestWithParam<NestingCase> {
protected:
    void SetUp() override { db.execute("create table t (id number(10))"); }

    /// The case's text `levels` deep, as a block whose first step inserts a row.
    std::string block(int levels) const {
        const std::string text = GetParam().text(levels);
        return GetParam().block ? text : "begin insert into t values (1); " + text + "; end;";
    }

    static void expectTooDeep(const std::function<void()>& run) {
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const UnsupportedSql& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("nesting deeper than 500 levels")))
                << e.message().toStdString();
        }
    }

    Database db{QStringLiteral(":memory:")};
};

TEST_P(NestingTest, DeeperThanTheLimitFailsBeforeAnythingRuns) {
    expectTooDeep([&] { db.execute(block(GetParam().tooDeep)); });
    EXPECT_EQ(scalar(db, "select count(*) from t"), 0);
}

TEST_P(NestingTest, TheLimitIsTakenAndOneMoreIsNot) {
    if (GetParam().block) {
        db.execute(GetParam().text(kMaxNesting));
        EXPECT_EQ(scalar(db, "select count(*) from t"), 1);
    } else {
        // SQLite itself takes much less nesting: the translation is what is checked here.
        EXPECT_FALSE(db.translate(GetParam().text(kMaxNesting)).empty());
    }
    expectTooDeep([&] { db.translate(GetParam().text(kMaxNesting + 1)); });
}

// The module runs SQL on the GUI thread, whose stack is the process's main one (8 MB by default):
// a text at the limit leaves most of it free, also in the sanitizer build, whose frames are larger.
TEST_P(NestingTest, TheLimitFitsInHalfTheMainThreadStack) {
    const std::string text = GetParam().text(kMaxNesting);
    bool translated = false;
    QThread* thread = QThread::create([&] { translated = !db.translate(text).empty(); });
    thread->setStackSize(4u << 20);
    thread->start();
    thread->wait();
    delete thread;
    EXPECT_TRUE(translated);
}

INSTANTIATE_TEST_SUITE_P(Constructs, NestingTest, ::testing::ValuesIn(kNestingCases), testsupport::byLabel);

} // namespace
