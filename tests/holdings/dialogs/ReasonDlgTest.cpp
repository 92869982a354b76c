/*
 * Drives the reason dialog against stored configuration rows and compares both its drop-down list
 * and the rows left afterwards. A test seeds the rows first and opens the dialog second, because
 * the saved reasons are read when it is shown. It then types into the combo and triggers the save,
 * remove or OK action. The stored form is one count row plus reasons numbered from 1, and the
 * tests check that count, numbering and list stay in step, also when a database write is refused.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "holdings/dialogs/ReasonDlg.h"
#include "platform/controls/QmComboBox.h"
#include "tests/holdings/dialogs/DialogsFixture.h"
#include "tests/support/NativeSql.h"

namespace {

const QString kSection = QStringLiteral("FinanceFrozen_Check");

class ReasonDlgTest : public DialogsFixture {
protected:
    /// The dialog of the section, shown with the saved reasons loaded.
    std::unique_ptr<TfrmReasonDlg> Shown(bool optional = false) {
        // The 64 reaches the combo's line edit as its maximum length, which the first test reads
        // back.
        auto dialog = std::make_unique<TfrmReasonDlg>(nullptr, 64);
        // The section, key names and flag are set before show(), since the load on showing needs
        // them to find its rows.
        dialog->ReasonSection = kSection;
        dialog->ReasonKeyPrefix = QStringLiteral("CheckReason");
        dialog->ReasonCountKey = QStringLiteral("CheckReasonCount");
        dialog->ReasonOptional = optional;
        dialog->show();
        return dialog;
    }
    // Numbers the keys from 1 while the list counts from 0: two reasons give CheckReasonCount = 2,
    // CheckReason_1 and CheckReason_2. Call it before Shown(), so that the dialog finds the rows
    // when it loads.
    void StoreReasons(const QStringList& reasons) {
        storeConfig(kSection, QStringLiteral("CheckReasonCount"), QString::number(reasons.size()));
        for (int i = 0; i < reasons.size(); ++i) {
            storeConfig(kSection, QStringLiteral("CheckReason_%1").arg(i + 1), reasons.at(i));
        }
    }
};

// The count, not the rows found, decides how many entries are listed: a count of 2 with only
// CheckReason_1 stored gives a second entry "N/A".
TEST_F(ReasonDlgTest, ShowsTheSavedReasonsAndNAForAMissingKey) {
    storeConfig(kSection, QStringLiteral("CheckReasonCount"), QStringLiteral("2"));
    storeConfig(kSection, QStringLiteral("CheckReason_1"), QStringLiteral("资料齐全"));
    const auto dialog = Shown();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("原因维护"));
    EXPECT_EQ(dialog->cboReason->Items(), (QStringList{"资料齐全", "N/A"}));
    EXPECT_EQ(dialog->cboReason->lineEdit()->maxLength(), 64);
}

// Two saves that must both do nothing: the first text equals a listed reason once its outer blanks
// are dropped, the second has nothing left after that.
TEST_F(ReasonDlgTest, SavingAReasonAlreadyListedStoresNothing) {
    StoreReasons({QStringLiteral("资料齐全")});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral(" 资料齐全 "));
    dialog->SpeedButton1Click();
    dialog->cboReason->setEditText(QStringLiteral("  "));
    dialog->SpeedButton1Click();
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|1", "CheckReason_1|资料齐全"}));
    EXPECT_EQ(dialog->cboReason->count(), 1);
}

// Outer blanks are dropped, but the comma and the single quotes inside must reach the row
// unchanged. The list had one reason, so the new one takes key 2 and the count goes from 1 to 2.
TEST_F(ReasonDlgTest, SavingANewReasonAppendsItAndCountsIt) {
    StoreReasons({QStringLiteral("资料齐全")});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral(" 金额有误,退回'重填' "));
    dialog->SpeedButton1Click();
    EXPECT_EQ(configRows(kSection),
              (QStringList{"CheckReasonCount|2", "CheckReason_1|资料齐全", "CheckReason_2|金额有误,退回'重填'"}));
    EXPECT_EQ(dialog->cboReason->Items(), (QStringList{"资料齐全", "金额有误,退回'重填'"}));
    // The reason just saved becomes the selected entry, index 1 in a list of two.
    EXPECT_EQ(dialog->cboReason->currentIndex(), 1);
}

TEST_F(ReasonDlgTest, ASaveWhoseCountCannotBeWrittenStoresNoReason) {
    StoreReasons({QStringLiteral("资料齐全")});
    // Only updates of the count row are refused, so inserting the reason row could succeed by
    // itself. The expected rows hold just if a failed count also leaves no CheckReason_2 behind.
    testsupport::refuse(database(), {.table = "topconfigure",
                                     .write = testsupport::Write::Update,
                                     .where = {{"vc_key_no2", std::string("CheckReasonCount")}}});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral("金额有误"));
    // Pressing the button, instead of calling the handler, takes the failure along the path a
    // user's click takes; it ends in a single message box.
    dialog->SpeedButton1->click();
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|1", "CheckReason_1|资料齐全"}));
    EXPECT_EQ(dialog->cboReason->Items(), (QStringList{"资料齐全"}));
    EXPECT_EQ(m_ui.boxTexts().size(), 1);
}

// The count row stays with the value 0 and is not deleted, while the reason row goes.
TEST_F(ReasonDlgTest, RemovingTheOnlyReasonLeavesCountZeroAndAnEmptyText) {
    StoreReasons({QStringLiteral("资料齐全")});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral("资料齐全"));
    dialog->SpeedButton2Click();
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|0"}));
    EXPECT_EQ(dialog->cboReason->currentText(), QString());
    EXPECT_EQ(dialog->cboReason->count(), 0);
}

// The entry is found by its text. Removing the second of three moves 丙 from key 3 to key 2, so the
// numbers stay without gaps, as a load that counts up from 1 needs. The text then falls back to
// the first remaining entry.
TEST_F(ReasonDlgTest, RemovingAReasonStoresTheOthersAgainInListOrder) {
    StoreReasons({QStringLiteral("甲"), QStringLiteral("乙's"), QStringLiteral("丙")});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral("乙's"));
    dialog->SpeedButton2Click();
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|2", "CheckReason_1|甲", "CheckReason_2|丙"}));
    EXPECT_EQ(dialog->cboReason->currentText(), QStringLiteral("甲"));
    dialog->cboReason->setEditText(QStringLiteral("甲"));
    dialog->SpeedButton2Click();
    EXPECT_EQ(dialog->cboReason->currentText(), QStringLiteral("丙"));
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|1", "CheckReason_1|丙"}));
}

TEST_F(ReasonDlgTest, ARemovalWhoseRewriteFailsKeepsTheStoredReasonsAndTheList) {
    StoreReasons({QStringLiteral("甲"), QStringLiteral("乙"), QStringLiteral("丙")});
    // Refused only after StoreReasons, which has to write CheckReason_2 itself. With 乙 removed,
    // the rewrite needs that key for 丙 and fails there. The three old rows can then be intact only
    // if everything the removal had already changed is undone.
    testsupport::refuse(database(), {.table = "topconfigure",
                                     .write = testsupport::Write::Insert,
                                     .where = {{"vc_key_no2", std::string("CheckReason_2")}}});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral("乙"));
    dialog->SpeedButton2->click();
    EXPECT_EQ(configRows(kSection),
              (QStringList{"CheckReasonCount|3", "CheckReason_1|甲", "CheckReason_2|乙", "CheckReason_3|丙"}));
    EXPECT_EQ(dialog->cboReason->Items(), (QStringList{"甲", "乙", "丙"}));
    EXPECT_EQ(m_ui.boxTexts().size(), 1);
}

// A text that matches no entry removes nothing, so neither the count nor the numbering is touched.
TEST_F(ReasonDlgTest, RemovingAnUnlistedReasonChangesNothing) {
    StoreReasons({QStringLiteral("甲")});
    const auto dialog = Shown();
    dialog->cboReason->setEditText(QStringLiteral("丁"));
    dialog->SpeedButton2Click();
    EXPECT_EQ(configRows(kSection), (QStringList{"CheckReasonCount|1", "CheckReason_1|甲"}));
}

// One press of OK: the dialog's optional flag, the typed reason as UTF-8, and whether the dialog
// should close as accepted.
struct OkCase {
    bool optional;
    const char* reason;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// OkCase; without it a failing case would be printed as raw bytes.
void PrintTo(const OkCase& c, std::ostream* os) {
    *os << (c.optional ? "optional" : "required") << " reason \"" << c.reason << '"';
}

class ReasonDlgOk : public ReasonDlgTest, public testing::WithParamInterface<OkCase> {};

// A refused press leaves result() at its initial value, which is not Accepted, and shows exactly
// one box. An accepted press must show none.
TEST_P(ReasonDlgOk, AnEmptyReasonNeedsTheOptionalFlag) {
    const OkCase& c = GetParam();
    const auto dialog = Shown(c.optional);
    dialog->cboReason->setEditText(QString::fromUtf8(c.reason));
    dialog->btnOkClick();
    EXPECT_EQ(dialog->result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(m_ui.boxTexts(), c.accepted ? QStringList() : QStringList{QStringLiteral("必须输入原因")});
}

// Two blanks count as empty when a reason is required. Real text passes under both flag values, so
// the flag matters only for an empty reason.
INSTANTIATE_TEST_SUITE_P(Cases, ReasonDlgOk,
                         testing::Values(OkCase{false, "", false}, OkCase{false, "  ", false}, OkCase{true, "", true},
                                         OkCase{false, "同意", true}, OkCase{true, "同意", true}));

TEST_F(ReasonDlgTest, EnterInTheReasonMovesTheFocusToOk) {
    const auto dialog = Shown();
    dialog->activateWindow();
    // A widget gets keyboard focus only in an active window, so the focus checks below mean
    // nothing until activation has happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    dialog->cboReason->setFocus();
    QTest::keyClick(dialog->cboReason->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog->btnOk->hasFocus());
    // Return in a QDialog can press the default button. Here the key may only move the focus, and
    // accepting takes a further press.
    EXPECT_NE(dialog->result(), QDialog::Accepted);
}

} // namespace
