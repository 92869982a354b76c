// The import button of a window that launches a parser.
#include "import/ParserLaunch.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include "common/syspublic/QMADOQuery.h"
#include "import/BlockImportFrame.h"
#include "import/QmImportDataConfigfrm.h"
#include "import/QmImportPublic.h"
#include "platform/base/MavuError.h"
#include "tests/common/MessagingFixture.h"
#include "tests/support/TestFiles.h"

// Presses the import button of a window again and again and checks that the parser behind it is
// created once, runs once for each accepted dialog and leaves the button usable.
// LaunchImportParser gets a pointer that it fills, a factory and the launch settings; TIdleImport
// is the parser and notes what it sees during a run. The last test takes the other way in,
// RunImportParser, which finds the class by its registered name and keeps the parser under the
// owner widget. Dialog answers are queued before each launch.
extern "C" int RunImportParser(QWidget* owner, const char* params);

namespace {

/// Reads nothing; tells when it runs and what the import button showed meanwhile.
class TIdleImport : public TBlockImportFrame {
public:
    // The subtype "#" has to match the TINTERFACEPATH row written in SetUp, where the dialog finds
    // its path.
    TIdleImport(QObject* owner, QPushButton& button)
        : TBlockImportFrame(owner, QStringLiteral("#"), QStringLiteral("测试导入"), 2), m_button(button) {}

    int runs = 0;
    bool buttonEnabledDuringRun = true;

protected:
    void PrepareRun() override {
        ++runs;
        // Read in the middle of the run, because the button is enabled again by the time the
        // launch returns.
        buttonEnabledDuringRun = m_button.isEnabled();
    }
    std::unique_ptr<TImportRecord> ReadFileRecord(TDataFileParser&, int) override { return nullptr; }
    std::unique_ptr<TImportRecord> ReadTableRecord(TQMADOQuery&, int) override { return nullptr; }
    QString RecordKey(const TImportRecord&) const override { return {}; }
    QString ReadEndText() const override { return {}; }
    TRowCheck CheckRecord(TImportRecord&) override { return TRowCheck::Passed; }
    QString RecordSQL(TImportRecord&) override { return {}; }

private:
    QPushButton& m_button;
};

/// The button the parser run by class name reports through: the running test's.
QPushButton*& runnerButton() {
    // Null until a test sets it. The registered factory dereferences it when it creates a parser,
    // so it must be set before RunImportParser.
    static QPushButton* button = nullptr;
    return button;
}

// Registers the class during static initialisation; the comma operator turns the call into the
// value true, which a test can check.
const bool runnerRegistered =
    (TClsBase::RegisterClass(QStringLiteral("TRunnerIdleImport"),
                             [](QObject* owner) -> TClsBase* { return new TIdleImport(owner, *runnerButton()); }),
     true);

// Looks at direct children with dynamic_cast, because TIdleImport declares no Q_OBJECT and
// findChildren could not tell it from its base class.
QList<TIdleImport*> idleParsers(const QObject& owner) {
    QList<TIdleImport*> parsers;
    for (QObject* child : owner.children()) {
        if (auto* parser = dynamic_cast<TIdleImport*>(child)) {
            parsers.append(parser);
        }
    }
    return parsers;
}

class ParserLaunchTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        const QString file = m_dir.filePath(QStringLiteral("values.csv"));
        // The configured file really exists and holds a header line but no data.
        ASSERT_TRUE(testsupport::writeFile(file, "code,value\n"));
        execute(QStringLiteral("insert into tinterfacepath (c_interface_type, c_interface_subtype, vc_path) "
                               "values ('9', '#', '%1')")
                    .arg(file));
        m_launch.Button = &m_button;
        m_launch.ErrorPrefix = QStringLiteral("测试导入出错:");
    }
    void TearDown() override {
        // The parser was created without an owner, so the fixture deletes it, and does so before
        // the base fixture is taken down. In a test that created none the pointer is null and the
        // delete does nothing.
        delete m_parser;
        MessagingFixture::TearDown();
    }
    void press() {
        m_ran.append(LaunchImportParser(
            m_parser,
            [this] {
                // Counts the parsers created, which shows whether a later press reused the first
                // one.
                ++m_created;
                return new TIdleImport(nullptr, m_button);
            },
            m_launch));
    }
    // Valid only once a press has created the parser; before that it would dereference null.
    TIdleImport& parser() const { return *static_cast<TIdleImport*>(m_parser); }

    QPushButton m_button;
    TImportLaunch m_launch;
    TClsBase* m_parser = nullptr;
    int m_created = 0;
    QList<bool> m_ran;
};

TEST_F(ParserLaunchTest, EveryPressReusesTheParserWithAFreshDialogAndFreshQueries) {
    // Queued first, because the press shows the dialog and returns when the import is over.
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    press();
    ASSERT_EQ(m_created, 1);
    EXPECT_EQ(parser().runs, 1);
    EXPECT_FALSE(parser().buttonEnabledDuringRun);
    EXPECT_TRUE(m_button.isEnabled());

    // A QPointer becomes null when its object is destroyed. Comparing addresses would prove less,
    // since a new dialog may be given the address of the old one.
    const QPointer<QWidget> firstDialog = parser().GetConfigForm();
    const QPointer<TQMADOQuery> firstQuery = &parser().Query(1);
    m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
    press();
    EXPECT_EQ(m_created, 1);
    EXPECT_EQ(parser().runs, 2);
    EXPECT_TRUE(firstDialog.isNull());
    EXPECT_TRUE(firstQuery.isNull());
    // One result for each press, in order.
    EXPECT_EQ(m_ran, QList<bool>({true, true}));
    // The parsers' dialogs make no backup copy.
    EXPECT_TRUE(parser().ConfigForm().chkBackUp->isHidden());
    EXPECT_FALSE(parser().ConfigForm().IsBackupChecked());
}

TEST_F(ParserLaunchTest, ACancelledDialogImportsNothing) {
    // The press still creates the parser, which the checks below use, but the launch gives false,
    // PrepareRun is not reached and no system log row is written.
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    press();
    EXPECT_EQ(parser().runs, 0);
    EXPECT_EQ(m_ran, QList<bool>({false}));
    EXPECT_TRUE(m_button.isEnabled());
    EXPECT_EQ(FetchSQL(parser().Query(), QStringLiteral("select count(*) from tsystemlog"), 0).toInt(), 0);
}

TEST_F(ParserLaunchTest, AnErrorShowsTheWindowsPrefixAndFreesTheButton) {
    // The factory itself throws: the launch catches the error, shows it behind the window's prefix
    // and gives false, and m_parser stays null.
    EXPECT_FALSE(LaunchImportParser(
        m_parser, []() -> TClsBase* { throw MavuError(QStringLiteral("坏了")); }, m_launch));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"测试导入出错:坏了"}));
    EXPECT_TRUE(m_button.isEnabled());
    EXPECT_EQ(m_parser, nullptr);
}

TEST_F(ParserLaunchTest, TheHostRunsARegisteredParserNamedByItsMenuAndKeepsIt) {
    ASSERT_TRUE(runnerRegistered);
    runnerButton() = &m_button;
    // Owns the parser created below and, as a local, destroys it at the end of the test, while
    // m_button still exists.
    QWidget owner;
    for (int run = 1; run <= 2; ++run) {
        m_ui.pushDialog([](QDialog& dialog) { dialog.accept(); });
        // The class name is the second field between the semicolons. On the second pass the same
        // object must be found again, so its count reaches 2 and the owner still has one parser.
        EXPECT_EQ(RunImportParser(&owner, "3390;TRunnerIdleImport;"), 1);
        const QList<TIdleImport*> parsers = idleParsers(owner);
        ASSERT_EQ(parsers.size(), 1);
        EXPECT_EQ(parsers.front()->runs, run);
    }
    // An unregistered name gives 0 and a box naming the class. Being the sole text in the list, it
    // also shows that the two runs before it raised no box.
    EXPECT_EQ(RunImportParser(&owner, "3390;TNoSuchImport;"), 0);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"没有注册导入类[TNoSuchImport]"}));
}

} // namespace
