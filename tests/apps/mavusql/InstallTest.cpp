// --init: a new database from the schema, for its owner alone, with an administrator.

#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>

#include "platform/base/PasswordHash.h"
#include "tests/apps/mavusql/ShellFixture.h"
#include "tests/support/LabelledCase.h"
#include "tests/support/TestFiles.h"

namespace {

class InstallTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Only the name is made here. The file must not exist yet, because --init refuses a path
        // that is already taken.
        m_new = m_dir.filePath(QStringLiteral("new.db"));
    }

    // Runs --init on m_new. A null password leaves MAVU_PASSWORD as environment() gives it, which
    // differs from setting it to an empty string.
    Run init(const char* password, QStringList more = {}, const std::function<void()>& inChild = {}) {
        QProcessEnvironment env = environment();
        if (password)
            env.insert(QStringLiteral("MAVU_PASSWORD"), QString::fromUtf8(password));
        return mavusql(QStringList{QStringLiteral("--db"), m_new, QStringLiteral("--init")} + more, {}, env, inChild);
    }

    /// The stored password hash of operator 1.
    QString administratorHash() {
        mavu::sql::Database db(m_new);
        return QString::fromStdString(
            db.query("select vc_password from toperator where l_operator_no = 1").value(0, 0).toText());
    }

    QString m_new;
};

struct PasswordCase : testsupport::LabelledCase {
    const char* password; ///< MAVU_PASSWORD; nullptr for none
    const char* refusal;  ///< part of the message; nullptr when it is taken
};

class PasswordTest : public InstallTest, public testing::WithParamInterface<PasswordCase> {};

// A refused password must leave no file behind, or the next attempt would fail because the
// database already exists.
TEST_P(PasswordTest, ANewAdministratorNeedsEightCharacters) {
    const PasswordCase& c = GetParam();
    const Run run = init(c.password);
    if (c.refusal) {
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_FALSE(QFileInfo::exists(m_new));
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The stored value is a hash, so it is checked with verifyPassword() and not compared as text.
    EXPECT_TRUE(mavu::verifyPassword(administratorHash(), QString::fromUtf8(c.password)));
}

// The limit counts characters and not bytes: the seven Chinese characters take 21 bytes in UTF-8
// and are still refused, while eight are taken.
INSTANTIATE_TEST_SUITE_P(
    Passwords, PasswordTest,
    testing::Values(PasswordCase{{"None"}, nullptr, "needs the administrator's password"},
                    PasswordCase{{"ThreeCharacters"}, "abc", "it needs at least 8 characters"},
                    PasswordCase{{"SevenCharacters"}, "abcdefg", "it needs at least 8 characters"},
                    PasswordCase{{"SevenChineseCharacters"}, "基金管理系统密", "it needs at least 8 characters"},
                    PasswordCase{{"EightCharacters"}, "abcdefgh", nullptr},
                    PasswordCase{{"EightChineseCharacters"}, "基金管理系统密码", nullptr}),
    testsupport::byLabel);

// "abc" is too short for a new administrator, yet the run succeeds and the stored password is the
// seed's "demo", so the length rule does not apply with this seed.
TEST_F(InstallTest, TheDemoSeedBringsItsOwnAdministrator) {
    const Run run = init("abc", {QStringLiteral("--seed"), QStringLiteral("demo")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(mavu::verifyPassword(administratorHash(), QStringLiteral("demo")));
}

// Both the password and the seed are wrong here; the message about the seed shows which one is
// checked first.
TEST_F(InstallTest, AnUnknownSeedIsRefusedBeforeThePasswordIsAsked) {
    const Run run = init(nullptr, {QStringLiteral("--seed"), QStringLiteral("nosuch")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("seed/nosuch.sql does not exist"), std::string::npos) << run.err;
    EXPECT_FALSE(QFileInfo::exists(m_new));
}

// The base seed is named explicitly; loading it twice would show as a second tsysteminfo row or as
// a failed run.
TEST_F(InstallTest, TheBaseSeedNamedIsLoadedOnce) {
    const Run run = init("abcdefgh", {QStringLiteral("--seed"), QStringLiteral("base")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    mavu::sql::Database db(m_new);
    EXPECT_EQ(db.query("select count(*) from tsysteminfo").value(0, 0).toInt(), 1);
}

TEST_F(InstallTest, AFileHasNoRoleToGrant) {
    const Run run = init("abcdefgh", {QStringLiteral("--grant"), QStringLiteral("mavu_app")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("--grant names a role of a PostgreSQL server"), std::string::npos) << run.err;
    EXPECT_FALSE(QFileInfo::exists(m_new));
}

TEST_F(InstallTest, AnExistingFileIsNotReplaced) {
    // An empty file is enough to occupy the path, and its size of 0 afterwards shows that nothing
    // was written into it.
    ASSERT_TRUE(testsupport::writeFile(m_new, {}));
    const Run run = init("abcdefgh");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
    EXPECT_EQ(QFileInfo(m_new).size(), 0);
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // Drops the file type bits and keeps the permission, set-id and sticky bits. If stat fails,
    // the zeroed struct gives 0, which does not match 0600 either.
    return info.st_mode & 07777;
}

struct UmaskCase : testsupport::LabelledCase {
    mode_t umask;
};

class PrivateFileTest : public InstallTest, public testing::WithParamInterface<UmaskCase> {};

TEST_P(PrivateFileTest, TheDatabaseAndItsSideFilesAreTheOwnersAlone) {
    const mode_t mask = GetParam().umask;
    // The mask goes in through the hook because calling umask() in the test body would change the
    // mode of files this process creates later.
    const Run run = init("abcdefgh", {}, [mask] { ::umask(mask); });
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(modeOf(m_new), mode_t(0600));
    // A connection makes the WAL and shared-memory files; they take the database's mode.
    mavu::sql::Database db(m_new);
    // Writes a row back unchanged, so that the side files exist. The connection must stay open
    // through the loop, since SQLite removes both files when the last connection closes cleanly.
    db.execute("update tsysteminfo set l_init_date = l_init_date");
    for (const char* side : {"-wal", "-shm"})
        EXPECT_EQ(modeOf(m_new + QLatin1String(side)), mode_t(0600)) << side;
}

// The masks err in both directions: 0000 takes nothing away, so a file created with 0666 would
// stay open to all, while 0277 cuts a requested 0600 down to 0400. Both must still end at 0600.
INSTANTIATE_TEST_SUITE_P(Umasks, PrivateFileTest,
                         testing::Values(UmaskCase{{"Open"}, 0000}, UmaskCase{{"Usual"}, 0022},
                                         UmaskCase{{"OwnerReadOnly"}, 0277}),
                         testsupport::byLabel);

} // namespace
