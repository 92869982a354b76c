/*
 * Exercises the shared message box, database, clock, format, log, settings and host routines
 * against the scripted surroundings that CommonFixture provides. The usual path is to script an
 * outside state (a queued answer, a server clock, a failing database function, an ini value), call
 * one routine, then read back its result together with the recorded boxes, host log or stored
 * setting. Table-driven suites take their rows from structs based on LabelledCase, and byLabel is
 * passed to name the cases. Several tests change state that is reached through static or free
 * functions, such as the formats, the retry pause and the registered host, so the order of setup,
 * call and restoration matters.
 */
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string>

#include <QRegularExpression>
#include <QWidget>

#include "common/comm/FormatSettings.h"
#include "common/syspublic/SysPublic.h"
#include "platform/host/HostInterface.h"
#include "platform/sql/SqlError.h"
#include "tests/common/CommonFixture.h"

#include "tests/support/LabelledCase.h"
#include "tests/support/NativeSql.h"

using mavu::host::HostLog;
namespace MbResult = mavu::host::MbResult;

namespace {

// ---- Message boxes -------------------------------------------------------------------------------

struct BoxCase : testsupport::LabelledCase {
    // Holds lambdas as well as plain functions, so routines that return nothing, a yes/no result
    // or a number all fit one table.
    std::function<int(const QString& text)> show; ///< the routine; its result as an integer
    int answer;                                   ///< MbResult the scripted backend gives
    QString caption;
    int flags;
    int expected;
};

// Joins the fixture, whose m_ui stands in for the user and records each box, with one BoxCase row
// per run.
class MessageBoxTest : public CommonFixture, public testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTest, ShowsCaptionAndFlagsAndGivesTheResult) {
    const BoxCase& c = GetParam();
    // The answer must be queued before the routine runs, because the box is shown and answered
    // inside that call.
    m_ui.pushAnswer(c.answer);
    EXPECT_EQ(c.show(QStringLiteral("文本")), c.expected);
    // Fatal on purpose of the lines below: they index the first box, which does not exist if none
    // was shown. The exact count also catches a routine that shows two.
    ASSERT_EQ(m_ui.boxes().size(), 1u);
    EXPECT_EQ(m_ui.boxes()[0].text, QStringLiteral("文本"));
    EXPECT_EQ(m_ui.boxes()[0].caption, c.caption);
    EXPECT_EQ(m_ui.boxes()[0].flags, c.flags);
}

// Adapts a routine without a result to BoxCase::show. The constant 0 is why those rows expect 0;
// what they really test is the caption and the flags.
int shown(void (*box)(const QString&), const QString& text) {
    box(text);
    return 0;
}

const QString kInfo = QStringLiteral("提示");
const QString kWarning = QStringLiteral("警告");

// The result mapping differs by routine. AskYesNo gives 1 for Yes and 0 for No, while
// AskYesNoCancel gives 1, 2 and 3 for Yes, No and Cancel. An answer outside those three, here Ok,
// also counts as 3. For AskYesNo, first arguments 0 and 1 give the same flags, 0x40034, and
// argument 2 gives 0x40134, a difference of 0x100 alone.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxTest,
    testing::Values(
        BoxCase{"Info", [](const QString& t) { return shown(ShowInfoBox, t); }, MbResult::Ok, kInfo, 0x40040, 0},
        BoxCase{"Warning", [](const QString& t) { return shown(ShowWarningBox, t); }, MbResult::Ok, kWarning, 0x40030,
                0},
        BoxCase{"Error", [](const QString& t) { return shown(ShowErrorBox, t); }, MbResult::Ok, QStringLiteral("错误"),
                0x40010, 0},
        BoxCase{"YesNoYes", [](const QString& t) { return int(AskYesNo(1, t)); }, MbResult::Yes, kWarning, 0x40034, 1},
        BoxCase{"YesNoNo", [](const QString& t) { return int(AskYesNo(1, t)); }, MbResult::No, kWarning, 0x40034, 0},
        BoxCase{"YesNoZeroDefaultsToYes", [](const QString& t) { return int(AskYesNo(0, t)); }, MbResult::Yes, kWarning,
                0x40034, 1},
        BoxCase{"YesNoNoDefault", [](const QString& t) { return int(AskYesNo(2, t)); }, MbResult::Yes, kWarning,
                0x40134, 1},
        BoxCase{"YesNoCancelYes", AskYesNoCancel, MbResult::Yes, kWarning, 0x40033, 1},
        BoxCase{"YesNoCancelNo", AskYesNoCancel, MbResult::No, kWarning, 0x40033, 2},
        BoxCase{"YesNoCancelCancel", AskYesNoCancel, MbResult::Cancel, kWarning, 0x40033, 3},
        BoxCase{"YesNoCancelClosed", AskYesNoCancel, MbResult::Ok, kWarning, 0x40033, 3}),
    testsupport::byLabel);

using QmCommTest = CommonFixture;

// No answer is queued here, so the box falls back on its default button. This checks the effect of
// the first argument, where the table above checks only the flags that carry it.
TEST_F(QmCommTest, AskYesNoDefaultButtonFollowsTheArgument) {
    EXPECT_TRUE(AskYesNo(1, QStringLiteral("a")));  // unanswered: the default button, Yes
    EXPECT_FALSE(AskYesNo(2, QStringLiteral("b"))); // unanswered: the default button, No
}

// ---- Database, business date and server time ----------------------------------------------------

TEST_F(QmCommTest, MainDatabaseIsTheOneComponentNamedZ92Database) {
    EXPECT_EQ(GetMainDatabaseName(), QStringLiteral("Z92Database"));
    TQMDataBase* component = TQMDataBase::find(QStringLiteral("Z92Database"));
    ASSERT_NE(component, nullptr);
    EXPECT_TRUE(component->Connected());
    // Calling again must leave the registered component in place: the lookup afterwards has to
    // give the same pointer as before.
    GetMainDatabaseName();
    EXPECT_EQ(TQMDataBase::find(QStringLiteral("Z92Database")), component);
}

// The first expectations rest on the system record the fixture provides, in which the business
// date and the init date agree and the last init date is one day earlier.
TEST_F(QmCommTest, BusinessDatesAndOperatorComeFromTheCachedSystemRecord) {
    EXPECT_EQ(GetInitDate(), 20261224);
    EXPECT_EQ(GetBusinessDate(), 20261224);
    EXPECT_EQ(GetInitDateStr(), QStringLiteral("20261224"));
    EXPECT_EQ(GetCachedLastInitDate(), 20261223);
    EXPECT_EQ(GetLoginOperNo(), QStringLiteral("1001"));
    // The cached record answers until the table is refreshed.
    execute(QStringLiteral("update tsysteminfo set l_init_date = 20261225"));
    EXPECT_EQ(GetInitDate(), 20261224);
    // This call is what makes the update visible. The same getter gives 20261224 just before it,
    // although the table already holds 20261225, and the new date just after it.
    RefreshTabmem(QStringLiteral("tsysteminfo|0"));
    EXPECT_EQ(GetInitDate(), 20261225);
}

// The clock is set to a day other than the business date, so a routine that takes its date from
// the wrong source fails. With clock 2027-01-03 09:30:15 and business date 20261224,
// GetServerDateTime gives 2026-12-24 09:30:15, while GetServerSysDate keeps the clock's own day.
// The text form keeps its leading zero, 093015; the integer form cannot and gives 93015.
TEST_F(QmCommTest, ServerTimeIsTheBusinessDateWithTheDatabaseClock) {
    setServerClock(QDateTime(QDate(2027, 1, 3), QTime(9, 30, 15)));
    EXPECT_EQ(GetServerDateTime(), QDateTime(QDate(2026, 12, 24), QTime(9, 30, 15)));
    EXPECT_EQ(GetServerTimeStr(), QStringLiteral("093015"));
    EXPECT_EQ(GetServerTimeInt(), 93015);
    EXPECT_EQ(GetServerSysDate(), QDateTime(QDate(2027, 1, 3), QTime(9, 30, 15)));
    // A second reading shows that the time is fetched anew on each call and counts hours to 23.
    setServerClock(QDateTime(QDate(2027, 1, 3), QTime(23, 59, 59)));
    EXPECT_EQ(GetServerTimeStr(), QStringLiteral("235959"));
}

/// The process-wide formats of another locale, put back afterwards.
class FormatSettingsTest : public CommonFixture {
protected:
    // The base fixture comes up first, then the current formats are saved before they are
    // overwritten; saving later would keep the foreign ones.
    void SetUp() override {
        CommonFixture::SetUp();
        m_saved = FormatSettings();
        // The values are given in member order: date separator, short date, long date, long time.
        // Each differs from what GetServerDateTime sets, so an old value in the log cannot be
        // mistaken for a new one.
        FormatSettings() = {QLatin1Char('/'), QStringLiteral("M/d/yy"), QStringLiteral("dddd, MMMM d, yyyy"),
                            QStringLiteral("h:mm:ss AP")};
    }
    void TearDown() override {
        // Restored before the base fixture goes down, since the formats are shared by the whole
        // process and would otherwise carry over into later tests.
        FormatSettings() = m_saved;
        CommonFixture::TearDown();
    }
    // A copy, not a reference: FormatSettings() gives access to the live object, which the tests
    // change.
    TFormatSettings m_saved;
};

// The log must show the foreign values and the settings the module's own, which holds only if
// logging happens before the assignment.
TEST_F(FormatSettingsTest, ServerDateTimeLogsTheCurrentFormatsThenSetsTheModules) {
    GetServerDateTime();
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("DateSeparator=/")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("ShortDateFormat=M/d/yy")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("LongDateFormat=dddd, MMMM d, yyyy")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("LongTimeFormat=h:mm:ss AP")));
    const TFormatSettings& set = FormatSettings();
    EXPECT_EQ(set.DateSeparator, QLatin1Char('-'));
    EXPECT_EQ(set.ShortDateFormat, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(set.LongDateFormat, QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(set.LongTimeFormat, QStringLiteral("HH:mm:ss"));
}

// One format is disturbed between two calls. The second call has to log hh:mm and put HH:mm:ss
// back, so setting the formats just once per process would fail here.
TEST_F(FormatSettingsTest, EveryCallSetsTheFormatsAgain) {
    GetServerDateTime();
    FormatSettings().LongTimeFormat = QStringLiteral("hh:mm");
    GetServerDateTime();
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("LongTimeFormat=hh:mm")));
    EXPECT_EQ(FormatSettings().LongTimeFormat, QStringLiteral("HH:mm:ss"));
}

struct FirstValueCase : testsupport::LabelledCase {
    QString sql;
    QVariant expected;
};

// Runs one query per row; the expected QVariant fixes both the value and its type.
class ExecuteSQLNoLockTest : public CommonFixture, public testing::WithParamInterface<FirstValueCase> {};

TEST_P(ExecuteSQLNoLockTest, GivesTheFirstValueOrTheDefaultOfItsType) {
    const QVariant value = ExecuteSQLNoLock(GetParam().sql, 20, 0, 0);
    // Checked apart from the value because QVariant compares numbers of different types by value:
    // an int 0 and a qlonglong 0 would pass as equal.
    EXPECT_EQ(value.typeId(), GetParam().expected.typeId());
    EXPECT_EQ(value, GetParam().expected);
}

// A stored number comes back as qlonglong, but the default for a missing row or a null is a plain
// int 0. For text the default is an empty QString. No row and a null in the row give the same
// result, so callers cannot tell them apart from the value. QString equality also treats null and
// empty strings alike, so the text rows do not separate those two.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExecuteSQLNoLockTest,
    testing::Values(FirstValueCase{"Integer", "select l_init_date from tsysteminfo", QVariant(qlonglong(20261224))},
                    FirstValueCase{"Text", "select vc_version from tsysteminfo", QVariant(QStringLiteral("1.0.0"))},
                    FirstValueCase{"NoRowInteger", "select l_init_date from tsysteminfo where 1 = 0", QVariant(0)},
                    FirstValueCase{"NoRowText", "select vc_version from tsysteminfo where 1 = 0", QVariant(QString())},
                    FirstValueCase{"NullInteger", "select to_number(null) l_value from dual", QVariant(0)},
                    FirstValueCase{"NullText", "select to_char(null) vc_value from dual", QVariant(QString())}),
    testsupport::byLabel);

TEST_F(QmCommTest, FailingStatementRaisesAndLogsTheStatement) {
    const QString sql = QStringLiteral("select l_nothing from tnotable");
    try {
        ExecuteSQLNoLock(sql, 20, 0, 0);
        // FAIL returns from the test body, so a call that raises nothing cannot slip past the
        // checks in the catch block.
        FAIL() << "no error";
    } catch (const MavuError& error) {
        // The database's own text varies, so only its presence is required, between the fixed
        // prefix and the statement. The option lets the dot cross line breaks, which that text may
        // contain; the anchors tie down both ends.
        const QRegularExpression shape(
            QStringLiteral("^函数ExecuteSQL出错!.+\r\n出错SQL: select l_nothing from tnotable$"),
            QRegularExpression::DotMatchesEverythingOption);
        EXPECT_TRUE(shape.match(error.message()).hasMatch()) << error.message().toStdString();
        // The log line is the raised text followed by a line break.
        QString logged = error.message() + QStringLiteral("\r\n");
        // The log holds each line break as the two characters backslash and n. A message with one
        // break between error and statement therefore ends up with two such pairs, the second from
        // the break appended above.
        logged.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        EXPECT_TRUE(hostLogHas(0, logged));
    }
}

struct DatabaseErrorCase : testsupport::LabelledCase {
    const char* sql;
    const char* error; ///< the database's part of the message
};

// Compares the whole message, where the test above only matches its shape.
class DatabaseErrorTest : public CommonFixture, public testing::WithParamInterface<DatabaseErrorCase> {};

// The windows show the failure inside their own message: it reads as Oracle's would.
TEST_P(DatabaseErrorTest, ShowsOraclesErrorInTheMessage) {
    const QString sql = QString::fromUtf8(GetParam().sql);
    try {
        ExecuteSQL(sql);
        FAIL() << "no error";
    } catch (const MavuError& error) {
        // The expectation does not depend on the database's dialect: prefix, Oracle-style error,
        // line break and statement must agree to the character on each.
        EXPECT_EQ(error.message(), QStringLiteral("函数ExecuteSQL出错!") + QString::fromUtf8(GetParam().error) +
                                       QStringLiteral("\r\n出错SQL: ") + sql);
    }
}

// The first row relies on serial number 20401 being in the table already, or the insert would
// succeed. Object names in the expected errors are in upper case although the statements use lower
// case, and the missing table's name follows the error text.
INSTANTIATE_TEST_SUITE_P(
    Errors, DatabaseErrorTest,
    testing::Values(DatabaseErrorCase{{"UniqueKey"},
                                      "insert into tsysparameter (l_serial_no, vc_value) values (20401, 'x')",
                                      "ORA-00001: unique constraint (MAVU.PK_TSYSPARAMETER) violated"},
                    DatabaseErrorCase{{"NotNull"},
                                      "insert into toperator (l_operator_no, vc_operator_name) values (null, 'x')",
                                      "ORA-01400: cannot insert NULL into (\"MAVU\".\"TOPERATOR\".\"L_OPERATOR_NO\")"},
                    DatabaseErrorCase{{"NoTable"},
                                      "select l_nothing from tnotable",
                                      "ORA-00942: table or view does not exist: TNOTABLE"}),
    testsupport::byLabel);

/// Records the waits between tries in place of sleeping.
class RetryTest : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        // With the wait replaced, twenty retries take no real time and their lengths can be
        // compared afterwards.
        SetSQLRetryPause([this](int milliseconds) { m_pauses.push_back(milliseconds); });
    }
    void TearDown() override {
        // The installed function holds a pointer to this test object, so it has to be removed
        // before the object is destroyed.
        SetSQLRetryPause({});
        CommonFixture::TearDown();
    }

    // A failure count that no test reaches, so the function never gets to return its value.
    static constexpr int kAlways = std::numeric_limits<int>::max();
    /// A database function `name()` whose first `failures` calls fail as the middleware's initialisation does, with
    /// `reason`; the later ones give `value`. On the server it counts its calls in a sequence, whose draws outlive
    /// the failed statements.
    void addFailingFunction(const std::string& name, int failures, const QString& reason, int value = 0) {
        const QString failure = QStringLiteral("初始化TUXEDO失败: ") + reason;
        if (database().dialect() == mavu::sql::Dialect::Sqlite) {
            // The lambda copies name, failures, failure and value because it runs long after this
            // method has returned; the counter lives in the fixture, where calls() can read it.
            database().registerFunction(
                name, 0,
                [this, name, failures, failure, value](mavu::sql::Database&, std::span<const mavu::sql::Value>) {
                    // Counts before comparing, so the failing calls are included. With failures 3,
                    // calls 1 to 3 throw and call 4 returns the value.
                    if (++m_calls[name] <= failures) {
                        throw mavu::sql::SqlError(failure);
                    }
                    return mavu::sql::Value::integer(value);
                });
            return;
        }
        // The draw sits in the condition itself, so a call that raises is counted too. With
        // failures 3, draws 1 to 3 raise and draw 4 returns the value, the same as on SQLite.
        testsupport::runNative(database(), "create sequence mavu." + name + "_calls; create function mavu." + name +
                                               "() returns numeric language plpgsql as $f$ begin if nextval('mavu." +
                                               name + "_calls') <= " + std::to_string(failures) +
                                               " then raise exception using message = '" + failure.toStdString() +
                                               "'; end if; return " + std::to_string(value) + "; end $f$");
    }
    /// How often the function of addFailingFunction was called.
    int calls(const std::string& name) {
        // A function that was never called has no entry yet; the map then creates one with 0,
        // which is the right answer.
        if (database().dialect() == mavu::sql::Dialect::Sqlite) {
            return m_calls[name];
        }
        // A new sequence already reports last_value 1, the same as after one draw. Only is_called
        // tells them apart, so the query gives 0 for an untouched sequence.
        mavu::sql::NativeStatement count = database().prepareNative(
            "select case when is_called then last_value else 0 end from mavu." + name + "_calls");
        // Without a row the result is -1, which no expected count equals, so the comparison in the
        // test fails.
        return count.step() ? int(count.integer(0)) : -1;
    }

    // Milliseconds of each wait in order, one entry per wait.
    std::vector<int> m_pauses;
    std::map<std::string, int> m_calls; ///< on SQLite, the calls of each failing function
};

// The second argument counts the retries, not the tries: 20 retries after the first try make 21
// calls. Waits fall between tries, so there are 20 of them and none follows the last failure.
TEST_F(RetryTest, InitialisationFailureIsTriedTwentyOneTimes) {
    addFailingFunction("sf_unreachable", kAlways, QStringLiteral("no server"));
    EXPECT_THROW(ExecuteSQLNoLock(QStringLiteral("select sf_unreachable() from dual"), 20, 0, 0), MavuError);
    EXPECT_EQ(calls("sf_unreachable"), 21);
    // Parentheses matter here: they build twenty elements of 50, while braces would build the two
    // elements 20 and 50.
    EXPECT_EQ(m_pauses, std::vector<int>(20, 50));
}

// Three failures cost three waits, and the fourth call succeeds. The retries stop there, although
// 17 of the 20 are left.
TEST_F(RetryTest, InitialisationFailureThatClearsGivesTheValue) {
    addFailingFunction("sf_flaky", 3, QStringLiteral("busy"), 7);
    EXPECT_EQ(ExecuteSQLNoLock(QStringLiteral("select sf_flaky() l_value from dual"), 20, 0, 0).toInt(), 7);
    EXPECT_EQ(calls("sf_flaky"), 4);
    EXPECT_EQ(m_pauses.size(), 3u);
}

// The lower bound: with 0 retries the statement still runs once, and its failure is raised
// straight away.
TEST_F(RetryTest, NoRetryLeftIsNotRepeated) {
    addFailingFunction("sf_broken", kAlways, QStringLiteral("no server"));
    EXPECT_THROW(ExecuteSQLNoLock(QStringLiteral("select sf_broken() from dual"), 0, 0, 0), MavuError);
    EXPECT_EQ(calls("sf_broken"), 1);
}

// Here the failure comes from connecting, not from a function inside the statement. The exact
// comparison shows that the caller sees the error wrapped once, with no further text added by the
// two retries allowed.
TEST_F(RetryTest, ConnectFailureReachesTheCallerWithItsText) {
    TQMDataBase::setConnectFailure(QStringLiteral("初始化TUXEDO失败: no server"));
    try {
        ExecuteSQLNoLock(QStringLiteral("select sysdate from dual"), 2, 0, 0);
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(
            error.message(),
            QStringLiteral("函数ExecuteSQL出错!初始化TUXEDO失败: no server\r\n出错SQL: select sysdate from dual"));
    }
}

// ---- Host log ------------------------------------------------------------------------------------

TEST_F(QmCommTest, LogRoutinesWriteTheirLevels) {
    WriteHostLog(5, QStringLiteral("trace line"));
    WriteLogLine(QStringLiteral("error line"));
    WriteNonEmptyLog(QStringLiteral("non-empty line"));
    // The size is taken just before the empty text is passed, so an unchanged size proves that no
    // line, not even a blank one, was added.
    const size_t before = hostLog().size();
    WriteNonEmptyLog(QString());
    EXPECT_EQ(hostLog().size(), before);
    EXPECT_TRUE(hostLogHas(5, QStringLiteral("trace line")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("error line")));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("non-empty line")));
}

struct MissingLibraryCase : testsupport::LabelledCase {
    HostLog::Library state;
    QString message;
};

// Puts the log library into one unusable state per row.
class HostLogLibraryTest : public CommonFixture, public testing::WithParamInterface<MissingLibraryCase> {};

TEST_P(HostLogLibraryTest, RaisesAndTriesAgainOnTheNextCall) {
    HostLog::setLibrary(GetParam().state);
    try {
        WriteHostLog(0, QStringLiteral("lost"));
        FAIL() << "no error";
    } catch (const MavuError& error) {
        EXPECT_EQ(error.message(), GetParam().message);
    }
    // Nothing is reset besides the library state, so the next write succeeds only if the earlier
    // failure was not remembered. The line that failed is dropped, not held back and written
    // later.
    HostLog::setLibrary(HostLog::Library::Present);
    WriteHostLog(0, QStringLiteral("kept"));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("kept")));
    EXPECT_FALSE(hostLogHas(0, QStringLiteral("lost")));
}

INSTANTIATE_TEST_SUITE_P(States, HostLogLibraryTest,
                         testing::Values(MissingLibraryCase{"Library", HostLog::Library::Missing,
                                                            QStringLiteral("toolvane.dll不存在")},
                                         MissingLibraryCase{"Entry", HostLog::Library::EntryMissing,
                                                            QStringLiteral("qmwritelog函数不存在")}),
                         testsupport::byLabel);

struct DebugLogCase : testsupport::LabelledCase {
    QString setting;
    QString category;
    bool written;
};

// Runs one pair of setting and category per row, with the setting placed in the host ini file.
class WriteDebugLogTest : public CommonFixture, public testing::WithParamInterface<DebugLogCase> {};

TEST_P(WriteDebugLogTest, WritesWhenTheCategoryIsInTheSetting) {
    const DebugLogCase& c = GetParam();
    // A null setting means the key is not written at all, which is how the NoSetting row gets a
    // missing entry instead of an empty one.
    if (!c.setting.isNull()) {
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("DebugOption"), QStringLiteral("WriteLog"),
                              c.setting);
    }
    WriteDebugLog(c.category, QStringLiteral("debug line"));
    EXPECT_EQ(hostLogHas(0, QStringLiteral("debug line")), c.written);
}

// The category is looked up as plain text, not as an entry of a comma list: 5 is found inside 25
// and the line is written, while 4 is not in 25 and the line is left out.
INSTANTIATE_TEST_SUITE_P(Settings, WriteDebugLogTest,
                         testing::Values(DebugLogCase{"ListedCategory", "2,4,5", "4", true},
                                         DebugLogCase{"Substring", "25", "4", false},
                                         DebugLogCase{"SubstringOfDigits", "25", "5", true},
                                         DebugLogCase{"NoSetting", QString(), "2", false}),
                         testsupport::byLabel);

// ---- Default password ----------------------------------------------------------------------------

QString storedDefaultPassword() {
    // Reads the setting as it is stored, past GetDefaultPassword, so the tests can compare the
    // kept form with the returned one.
    return mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("Operator"),
                                QStringLiteral("DefaultPassword"))
        .toString();
}

// The first call draws six digits and stores them; the second must give the same ones, so the
// stored form has to be reversible. Besides being different, the stored text must not contain the
// digits anywhere.
TEST_F(QmCommTest, DefaultPasswordIsDrawnOnceAndKeptEnciphered) {
    const QString password = GetDefaultPassword();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(password).hasMatch());
    EXPECT_EQ(GetDefaultPassword(), password);
    EXPECT_FALSE(storedDefaultPassword().isEmpty());
    EXPECT_FALSE(storedDefaultPassword().contains(password));
}

// The setting is accepted in two forms. The first call takes the plain digits and replaces them
// with the enciphered form; the last call has to read that form and arrive at the same password.
TEST_F(QmCommTest, DefaultPasswordSetInPlainIsUsedAndEnciphered) {
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Operator"), QStringLiteral("DefaultPassword"),
                          QStringLiteral("246810"));
    EXPECT_EQ(GetDefaultPassword(), QStringLiteral("246810"));
    EXPECT_NE(storedDefaultPassword(), QStringLiteral("246810"));
    EXPECT_EQ(GetDefaultPassword(), QStringLiteral("246810"));
}

// Five digits instead of six: the call raises, and the setting stays as it was written instead of
// being replaced by a newly drawn password.
TEST_F(QmCommTest, DefaultPasswordSettingThatIsNoSixDigitsRaises) {
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Operator"), QStringLiteral("DefaultPassword"),
                          QStringLiteral("12345"));
    EXPECT_THROW(GetDefaultPassword(), MavuError);
    EXPECT_EQ(storedDefaultPassword(), QStringLiteral("12345"));
}

// Follows the setting through three stages: absent, where the built-in value is used and stored in
// another form; of the wrong length; and valid.
TEST_F(QmCommTest, TheNewOperatorsPasswordIsItsEightDigitSettingElse40517293) {
    EXPECT_EQ(GetDefaultOperatorPassword(), QStringLiteral("40517293"));
    const QString stored = mavu::Settings::read(mavu::Settings::hostIniPath(), QStringLiteral("Operator"),
                                                QStringLiteral("NewOperatorPassword"))
                               .toString();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_NE(stored, QStringLiteral("40517293"));
    // Seven and nine digits bracket the one accepted length, eight. The setting is added to the
    // failure message to show which of the two went through.
    for (const char* setting : {"1234567", "123456789"}) {
        mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Operator"),
                              QStringLiteral("NewOperatorPassword"), QString::fromLatin1(setting));
        EXPECT_THROW(GetDefaultOperatorPassword(), MavuError) << setting;
    }
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Operator"),
                          QStringLiteral("NewOperatorPassword"), QStringLiteral("24681357"));
    // The valid value takes effect at once, so neither the built-in value nor the earlier errors
    // stick.
    EXPECT_EQ(GetDefaultOperatorPassword(), QStringLiteral("24681357"));
}

// The key is looked up on each call: the value written after the first call is what the second one
// returns, unchanged.
TEST_F(QmCommTest, TheCounterCipherKeyIsTheSitesSettingElseEmpty) {
    EXPECT_EQ(GetCounterCipherKey(), QString());
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Counter"), QStringLiteral("CipherKey"),
                          QStringLiteral("site-key"));
    EXPECT_EQ(GetCounterCipherKey(), QStringLiteral("site-key"));
}

// ---- Host forwarders -----------------------------------------------------------------------------

class RecordingHost : public mavu::host::HostApplication {
public:
    // Returns the address of a member, so the test can recognise the forwarded pointer; it is
    // valid only while this host exists.
    std::optional<QWidget*> mainWindow() override { return &window; }
    std::optional<QWidget*> openUserForm(const QString& menuNo, const QString& params, int flag) override {
        // Joins the arguments with bars so that one comparison covers their values and their
        // order.
        opened = menuNo + QLatin1Char('|') + params + QLatin1Char('|') + QString::number(flag);
        return &form;
    }
    void closeHostForm(QWidget* closing) override { closed = closing; }

    QWidget window;
    QWidget form;
    QString opened;
    QWidget* closed = nullptr;
};

TEST_F(QmCommTest, HostForwardersReachTheHost) {
    RecordingHost host;
    // The host is registered by address and lives on the stack, so it must be taken out again
    // before the test ends.
    mavu::host::HostInterface::setHost(&host);
    EXPECT_EQ(GetHostMainWindow(), &host.window);
    EXPECT_EQ(OpenHostUserForm(QStringLiteral("1503"), QString(), true), &host.form);
    // The empty parameters leave nothing between the two bars, and the true passed in arrives as
    // the integer 1.
    EXPECT_EQ(host.opened, QStringLiteral("1503||1"));
    // The checks above are EXPECTs, which carry on after a failure, so this line is reached even
    // when one of them fails.
    mavu::host::HostInterface::setHost(nullptr);
}

} // namespace
