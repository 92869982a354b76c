// The bond property frame in its frame host: the list and its display, the rights, the direct and the reviewed
// delete with the valuation push, and the split buttons' defaults.
#include "basedata/bonds/BondPropertySetFrame.h"

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>
#include <QTabWidget>
#include <QToolButton>

#include "basedata/bonds/BondPropertyEdit.h"
#include "basedata/bonds/BondSplitButton.h"
#include "framework/host/LoadFrameForm.h"
#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "platform/controls/QmButtons.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "platform/middleware/ClsBase.h"
#include "tests/basedata/bonds/BondsFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using mavu::host::MbResult::No;
using mavu::host::MbResult::Yes;

/// The bond information parser as the import button sees it, its answers set by the test.
class FakeBondImport : public TClsBase {
public:
    using TClsBase::TClsBase;
    // The answers and counters are static because the frame makes the parser itself from its class
    // name, so a test has no instance to set up. They outlive a test, and each run must set them
    // anew.
    static inline bool initialises = true;
    static inline bool configured = true;
    static inline bool fails = false;
    // Counts the instances made by the registered factory, which shows whether the frame reuses
    // its parser.
    static inline int created = 0;
    static inline int runs = 0;
    static inline QString connection;

    // The static local lets the registration run once per process, however many parameterised
    // cases call it. The comma expression only gives the call a value to initialise the flag with.
    static void Register() {
        static const bool once = (RegisterClass(QStringLiteral("TFakeBondImport"),
                                                [](QObject* owner) {
                                                    ++created;
                                                    return new FakeBondImport(owner);
                                                }),
                                  true);
        Q_UNUSED(once)
    }
    bool InitConnection(const QString& text) override {
        // The text is recorded only when UseADO is off. A frame that left it on would leave an
        // empty connection, and the comparison with the database name would fail.
        connection = UseADO ? QString() : text;
        return initialises;
    }
    bool ShowConfig(int) override { return configured; }
    void GetFilePath(QString&) override {}
    bool Execute() override {
        // The run is counted before the possible throw, so a failing import still shows that it
        // was started.
        ++runs;
        if (fails) {
            throw MavuError(QStringLiteral("文件读取失败"));
        }
        return true;
    }
    QWidget* GetConfigForm() override { return nullptr; }
    QWidget* GetProgressForm() override { return nullptr; }
};

// Opens the frame over the fixture's bonds and reads back its effects: grid texts, database rows,
// middleware requests, notices and message boxes. Parameters and the login are set before open()
// in these tests, since the frame takes its rights and columns from them. Answers and dialog
// scripts are queued before the click that needs them.
class BondPropertySetFrameTest : public BondsFixture {
protected:
    // Walks the dataset behind the list and not the grid, in its sort order. The cursor is left at
    // the end, so a test that acts on one bond has to locate it again.
    static QStringList listed(TBondPropertySetFrameForm* frame) {
        QStringList codes;
        for (frame->queryInfo->First(); !frame->queryInfo->Eof(); frame->queryInfo->Next()) {
            codes.append(frame->queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
        }
        return codes;
    }
    /// Deletes bond A from the list, answering the question with `answer`.
    void deleteBondA(TBondPropertySetFrameForm* frame, int answer) {
        // The key is a chain of field|value pairs joined by ^. Date, inter code and market
        // together pick one row.
        frame->LocateKey(QStringLiteral("L_DATE|20261201^VC_INTER_CODE|019547SH^C_MARKET_NO|1"));
        // The answer has to wait in the queue before the click, because the question opens inside
        // it.
        m_ui.pushAnswer(answer);
        frame->btnDelete->click();
    }
    // Each row comes back as one text with its columns joined by |, as in "3|019547|.035".
    QStringList valuationRows() {
        return rows(QStringLiteral("select c_operate_flag, vc_report_code, en_year_rate from tifstock"));
    }
    // Keeps the part of each import request before <data1>, which holds the type index and the
    // record count. The data itself is cut off, so tests do not depend on its layout.
    QStringList importCalls() const {
        QStringList sent;
        for (const QString& request : requests("svc_data_import")) {
            sent.append(request.section(QStringLiteral("<data1>"), 0, 0));
        }
        return sent;
    }
};

TEST_F(BondPropertySetFrameTest, ListsTheBondsWithASecurityRowInTheirDisplayFormats) {
    TBondPropertySetFrameForm* frame = open();
    // The table also holds 019999SH, as the delete test shows, but the list leaves it out because
    // it has no security row.
    EXPECT_EQ(listed(frame), QStringList({"019547SH", "240205YH"}));
    TDBGridEh* grid = frame->dbgridEhInfo;
    // Rates are stored as fractions and shown in percent with six decimals: .035 becomes 3.500000.
    EXPECT_EQ(shown(grid, "EN_YEAR_RATE"), QStringList({"3.500000", "2.350000"}));
    // Market 1 shows eight decimals, the interbank market twelve.
    EXPECT_EQ(shown(grid, "EN_BOND_INTEREST"), QStringList({"1.18520548", "1.878082191781"}));
    EXPECT_EQ(shown(grid, "C_MARKET_NO"), QStringList({"上交所", "银行间"}));
    EXPECT_EQ(shown(grid, "C_STOCK_TYPE"), QStringList({"国债", "金融债"}));
    EXPECT_EQ(shown(grid, "VC_STOCK_NAME"), QStringList({"16国债19", "24国开05"}));
    EXPECT_EQ(shown(grid, "L_GUARANTOR_ID"), QStringList({"担保公司", ""}));
    EXPECT_EQ(shown(grid, "VC_ISSUER_NAME"), QStringList({"财政部", "国家开发银行"}));
    EXPECT_EQ(shown(grid, "C_MAIN_APPRAISE"), QStringList({"AAA", ""}));
    EXPECT_EQ(shown(grid, "L_END_DATE"), QStringList({"2036-08-18", "2034-03-05"}));
    EXPECT_EQ(shown(grid, "C_PAY_INTEREST_TYPE"), QStringList({"周期性付息", "周期性付息"}));
}

TEST_F(BondPropertySetFrameTest, TheReviewListShowsEachEntrysOwnTypeGuarantorAndEntry) {
    // Parameter 30116 turns the review on. It is set before open() so that the frame starts with
    // its review page in use.
    setParameter(30116, QStringLiteral("1"));
    // The two entries differ in market, guarantor and input flag, so a column that took its value
    // from the wrong entry would show. Neither has a check date.
    database().executeScript(
        "insert into tcheckbondproperty (l_input_no, l_date, vc_inter_code, c_market_no, l_guarantor_id, "
        "en_bond_interest) values (1, 20261201, '019547SH', '1', 3, 1.5);"
        "insert into tcheckbondproperty (l_input_no, l_date, vc_inter_code, c_market_no, en_bond_interest) "
        "values (2, 20261201, '240205YH', '3', 1.5);"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (1, 20261224, 93005, 1002, '3', '1');"
        "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, c_input_flag, c_check_flag) "
        "values (2, 20261224, 101500, 1002, '1', '1');");
    TBondPropertySetFrameForm* frame = open();
    frame->pgClient->setCurrentIndex(1);
    // The review list is asked to query again after the page change, so that it holds the entries
    // inserted above.
    frame->RefreshQuery();
    TDBGridEh* grid = frame->dbgridEhChkInfo;
    EXPECT_EQ(grid->Columns().value(0).FieldName, QStringLiteral("VC_INPUT_FLAG"));
    // Input flag 3 reads as a change and 1 as an addition. The review test further down sees flag
    // 2 for a delete.
    EXPECT_EQ(shown(grid, "VC_INPUT_FLAG"), QStringList({"修改", "增加"}));
    EXPECT_EQ(shown(grid, "VC_CHECK_FLAG"), QStringList({"未复核", "未复核"}));
    EXPECT_EQ(shown(grid, "C_STOCK_TYPE"), QStringList({"国债", "金融债"}));
    EXPECT_EQ(shown(grid, "L_GUARANTOR_ID"), QStringList({"担保公司", ""}));
    // Both entries store 1.5, so only the market decides the decimals: eight on market 1, twelve
    // on market 3.
    EXPECT_EQ(shown(grid, "EN_BOND_INTEREST"), QStringList({"1.50000000", "1.500000000000"}));
    EXPECT_EQ(shown(grid, "InputOperatorName"), QStringList({"复核员", "复核员"}));
    EXPECT_EQ(shown(grid, "vc_input_date"), QStringList({"2026-12-24", "2026-12-24"}));
    // Times are stored as plain numbers without a leading zero. 93005 must be padded to six digits
    // before it is split into 09:30:05.
    EXPECT_EQ(shown(grid, "vc_input_time"), QStringList({"09:30:05", "10:15:00"}));
    // An entry not yet checked has no check date, and it shows as zeros in the date format.
    EXPECT_EQ(shown(grid, "vc_check_date"), QStringList({"0000-00-00", "0000-00-00"}));
}

TEST_F(BondPropertySetFrameTest, TheValuationMethodsShowOnlyWithTheValuationPushAndOtherRatingsTakeTheirTitles) {
    // Gives the title of a visible column, an empty text for a hidden one and "none" for one the
    // grid does not have. A removed column therefore cannot pass as a hidden one.
    const auto shownColumn = [](TDBGridEh* grid, const char* field) {
        for (const TColumnEh& column : grid->Columns()) {
            if (column.FieldName == QLatin1String(field)) {
                return column.Visible ? column.Caption : QString();
            }
        }
        return QStringLiteral("none");
    };
    TBondPropertySetFrameForm* frame = open();
    for (TDBGridEh* grid : {frame->dbgridEhInfo, frame->dbgridEhChkInfo}) {
        // Before parameter 60208 is set both method columns exist but are hidden, in the list as
        // well as in the review list.
        EXPECT_EQ(shownColumn(grid, "C_PAYMENTOFINTEREST_TYPE"), QString());
        EXPECT_EQ(shownColumn(grid, "C_INTEREST_CALC_TYPE"), QString());
        EXPECT_EQ(shownColumn(grid, "C_OTHER_APPRAISE_ONE"), QStringLiteral("其它评级一"));
    }
    setParameter(60208, QStringLiteral("1"));
    setParameter(60539, QStringLiteral("中债评级"));
    // The frame is opened again because the new parameters are checked on a fresh frame, not on
    // the one already shown.
    frame = open();
    for (TDBGridEh* grid : {frame->dbgridEhInfo, frame->dbgridEhChkInfo}) {
        EXPECT_EQ(shownColumn(grid, "C_PAYMENTOFINTEREST_TYPE"), QStringLiteral("利息计算方法"));
        EXPECT_EQ(shownColumn(grid, "C_INTEREST_CALC_TYPE"), QStringLiteral("到期付息方式"));
        EXPECT_EQ(shownColumn(grid, "C_OTHER_APPRAISE_ONE"), QStringLiteral("中债评级"));
        // Only the first rating has a title of its own set, so the second keeps the default.
        EXPECT_EQ(shownColumn(grid, "C_OTHER_APPRAISE_TWO"), QStringLiteral("其它评级二"));
    }
}

TEST_F(BondPropertySetFrameTest, WithoutAddAndDeleteRightsTheirButtonsAndHandlersDoNothing) {
    // User 1003 lacks the rights to add, delete, calculate, set properties and import, but may
    // still open a bond.
    login(1003);
    TBondPropertySetFrameForm* frame = open();
    // Missing rights show in two ways: adding and deleting disappear, while the other three
    // buttons stay in place and are disabled.
    EXPECT_TRUE(frame->btnAdd->isHidden());
    EXPECT_TRUE(frame->btnDelete->isHidden());
    EXPECT_FALSE(frame->btnCalcInterest->isEnabled());
    EXPECT_FALSE(frame->btnProperty->isEnabled());
    EXPECT_FALSE(frame->btnImport->isEnabled());
    EXPECT_TRUE(frame->btnModify->isEnabled());
    // A shortcut or a programmatic click reaches the handlers: they hold back without the rights.
    frame->btnAddClick();
    frame->LocateKey(QStringLiteral("L_DATE|20261201^VC_INTER_CODE|019547SH^C_MARKET_NO|1"));
    frame->btnDeleteClick();
    // No dialog and no box may appear. An unexpected question would mean that a handler went on
    // without the right.
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // All three bonds are still stored, the unlisted 019999SH included.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")), QStringList({"3"}));
}

TEST_F(BondPropertySetFrameTest, ModifyOpensForEveryoneButOkRefusesWithoutTheEditRight) {
    login(1003);
    TBondPropertySetFrameForm* frame = open();
    // The script presses OK at once without changing a field, so the box that follows comes from
    // the check of the right and not from a faulty value.
    m_ui.pushDialog([](QDialog& dialog) { static_cast<TBondPropertyEditForm&>(dialog).btnOk->click(); });
    frame->LocateKey(QStringLiteral("L_DATE|20261201^VC_INTER_CODE|019547SH^C_MARKET_NO|1"));
    frame->btnModifyClick();
    // The dialog itself must have opened: the right is checked on OK and not on opening.
    ASSERT_EQ(m_ui.dialogs().size(), 1u);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"没有修改权限，不能修改！"}));
    // A refused change leaves no entry in the operation log either.
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsystemlog")), QStringList({"0"}));
}

TEST_F(BondPropertySetFrameTest, TheRightsFollowThePages) {
    setParameter(30116, QStringLiteral("1"));
    TBondPropertySetFrameForm* frame = open();
    frame->pgClient->setCurrentIndex(1);
    // On the review page these five are hidden for a user who has the rights, because they act on
    // the bond list of the first page.
    for (QWidget* button : std::initializer_list<QWidget*>{frame->btnAdd, frame->btnDelete, frame->btnCalcInterest,
                                                           frame->btnProperty, frame->btnImport}) {
        EXPECT_TRUE(button->isHidden()) << button->objectName().toStdString();
    }
    // Going back has to restore both visibility and enabling. A page change that only hid the
    // buttons would pass the first loop and fail here.
    frame->pgClient->setCurrentIndex(0);
    for (QWidget* button : std::initializer_list<QWidget*>{frame->btnAdd, frame->btnDelete, frame->btnCalcInterest,
                                                           frame->btnProperty, frame->btnImport}) {
        EXPECT_FALSE(button->isHidden()) << button->objectName().toStdString();
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    }
}

TEST_F(BondPropertySetFrameTest, ADirectDeletePushesTheValuationRowBuiltBeforeTheRemoval) {
    // Parameter 60208 turns on the valuation push, and the review stays off, so the delete takes
    // effect at once.
    setParameter(60208, QStringLiteral("1"));
    deleteBondA(open(), Yes);
    EXPECT_EQ(rows(QStringLiteral("select vc_inter_code from tbondproperty order by vc_inter_code")),
              QStringList({"019999SH", "240205YH"}));
    // The row holds the bond's terms, which are gone after the delete.
    EXPECT_EQ(valuationRows(), QStringList({"3|019547|.035"}));
    // The size is asserted first because the next lines index the first request, which must exist.
    ASSERT_EQ(importCalls().size(), 1);
    EXPECT_TRUE(importCalls()[0].contains(QStringLiteral("<i_type_index>1</i_type_index>")));
    EXPECT_TRUE(importCalls()[0].contains(QStringLiteral("<i_record_count>1</i_record_count>")));
    // One notice follows the delete. It carries 2 after the table name, where the imports of bond
    // data send 0.
    EXPECT_EQ(notices(), QStringList({"TBONDPROPERTY|2"}));
    // The delete and the push are logged separately, and the serial number proves their order.
    EXPECT_EQ(rows(QStringLiteral("select vc_opclass, vc_opcontent from tsystemlog order by l_serial_no")),
              QStringList({"基础数据维护|删除债券属性", "导出|新增估值证券接口"}));
}

TEST_F(BondPropertySetFrameTest, DecliningTheDeleteWritesNothing) {
    setParameter(60208, QStringLiteral("1"));
    // The push is on as in the test before, so the empty results below come from the declined
    // question alone.
    deleteBondA(open(), No);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")), QStringList({"3"}));
    EXPECT_EQ(valuationRows(), QStringList());
    EXPECT_EQ(importCalls(), QStringList());
    EXPECT_EQ(notices(), QStringList());
}

// One decision of the reviewer and what it leaves behind. A null valuationRows means that no row
// is pushed and no import call is sent.
struct ReviewedDeleteCase : testsupport::LabelledCase {
    bool approve;
    const char* valuationRows;
    int bondRows;
};

// Three bonds are stored at first. Approval removes one and leaves two, refusal leaves all three.
const ReviewedDeleteCase kReviewedDeletes[] = {
    {{"ApprovalWritesOneDeleteRow"}, true, "3|019547|.035", 2},
    {{"RefusalWritesNone"}, false, nullptr, 3},
};

class ReviewedDeleteTest : public BondPropertySetFrameTest, public testing::WithParamInterface<ReviewedDeleteCase> {};

// The delete is made by one user and reviewed by another, each with a frame of their own. The
// valuation row may appear only once the review has approved the delete, since a refused one
// leaves the bond in force.
TEST_P(ReviewedDeleteTest, UnderReviewTheDeleteQueuesAndTheReviewDecidesTheValuationRow) {
    setParameter(30116, QStringLiteral("1"));
    setParameter(60208, QStringLiteral("1"));
    deleteBondA(open(), Yes);
    // The join proves that the bond entry and its review record share one input number. Flags 2|1
    // mean a delete that is not yet checked.
    EXPECT_EQ(rows(QStringLiteral("select b.c_input_flag, b.c_check_flag from tcheckbondproperty a, tcheck b "
                                  "where a.l_input_no = b.l_input_no")),
              QStringList({"2|1"}));
    // Nothing is pushed while the delete waits, although the push is turned on.
    EXPECT_EQ(valuationRows(), QStringList());

    // The reviewer is user 1002, and the frame is opened again so that it works with that user's
    // rights.
    login(1002);
    TBondPropertySetFrameForm* frame = open();
    frame->pgClient->setCurrentIndex(1);
    frame->RefreshQuery();
    const bool approve = GetParam().approve;
    // The dialog offers both decisions: btnCheck approves and btnOk refuses. The script is queued
    // before btnCheckClick(), which opens the dialog.
    m_ui.pushDialog([approve](QDialog& dialog) {
        auto& form = static_cast<TBondPropertyEditForm&>(dialog);
        (approve ? form.btnCheck : form.btnOk)->click();
    });
    frame->btnCheckClick();
    EXPECT_EQ(valuationRows(), GetParam().valuationRows ? QStringList({GetParam().valuationRows}) : QStringList());
    // The call is counted along with the row, because a row without its call would not be picked
    // up, and a call without a row would announce nothing.
    EXPECT_EQ(importCalls().size(), GetParam().valuationRows ? 1 : 0);
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tbondproperty")),
              QStringList({QString::number(GetParam().bondRows)}));
}

INSTANTIATE_TEST_SUITE_P(Reviews, ReviewedDeleteTest, testing::ValuesIn(kReviewedDeletes), testsupport::byLabel);

TEST_F(BondPropertySetFrameTest, TheSplitButtonsKeepTheirDefaultPerMenuCodeInImportIni) {
    // The settings file lies beside the host program and outlives a frame, which is how the
    // default reaches the next one.
    const QString ini = mavu::Settings::besideHost(QStringLiteral("import.ini"));
    TBondPropertySetFrameForm* frame = open();
    // Without import.ini both start on their first item.
    EXPECT_FALSE(QFile::exists(ini));
    EXPECT_EQ(frame->btnProperty->text(), QStringLiteral("属性-利息税率"));
    EXPECT_EQ(frame->btnImport->text(), QStringLiteral("导入-沪国债利息"));
    // Choosing an item runs it and marks it; only storing it makes it the default.
    frame->btnImport->Item(2)->trigger();
    EXPECT_EQ(frame->btnImport->text(), QStringLiteral("导入-沪国债利息"));
    frame->btnImport->StoreItem()->trigger();
    // The stored value is the item's zero-based index, so Item(2) gives "2". The key holds the
    // menu code, which keeps the defaults of different menus apart.
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("DeFault/3301I")).toString(),
              QStringLiteral("2"));
    EXPECT_EQ(frame->btnImport->text(), QStringLiteral("导入-债券评级"));

    // A new frame reads the default from the file. The property button, for which nothing was
    // stored, stays on its first item.
    frame = open();
    EXPECT_EQ(frame->btnImport->text(), QStringLiteral("导入-债券评级"));
    EXPECT_EQ(frame->btnProperty->text(), QStringLiteral("属性-利息税率"));
    // Under menu code 3399 nothing is stored, so the import button falls back to index 0 despite
    // the default kept for the other code.
    frame = open("3399;0;");
    EXPECT_EQ(frame->btnImport->text(), QStringLiteral("导入-沪国债利息"));
    EXPECT_EQ(frame->btnImport->DefaultIndex(), 0);
}

// The parser's three answers and what two presses of the button lead to. The runs count both
// presses together, and a null box means that no message is shown.
struct ImportCase : testsupport::LabelledCase {
    bool initialises;
    bool configured;
    bool fails;
    int runs;
    const char* box;
    bool announced;
};

// Execute() is reached only when the connection and the configuration both succeed, hence 0 or 2
// runs. A cancelled configuration is silent, while the other two failures each show a box.
const ImportCase kImports[] = {
    {{"ConnectionFails"}, false, true, false, 0, "数据导入初始化失败", false},
    {{"ConfigurationCancelled"}, true, false, false, 0, nullptr, false},
    {{"ImportRuns"}, true, true, false, 2, nullptr, true},
    {{"ImportRaises"}, true, true, true, 2, "债券基础信息导入出错:文件读取失败", false},
};

class BondImportTest : public BondPropertySetFrameTest, public testing::WithParamInterface<ImportCase> {};

// Imports twice through one frame, which covers both the outcome of a run and the reuse of the
// parser. An import that fails must leave the frame able to start the next one.
TEST_P(BondImportTest, TheImportButtonRunsItsParserMadeOnceOnTheModulesDatabase) {
    FakeBondImport::Register();
    FakeBondImport::initialises = GetParam().initialises;
    FakeBondImport::configured = GetParam().configured;
    FakeBondImport::fails = GetParam().fails;
    // The counters are static and still hold the numbers of the previous case.
    FakeBondImport::created = FakeBondImport::runs = 0;
    TBondPropertySetFrameForm* frame = open();
    for (int run = 0; run < 2; ++run) {
        frame->RunImport(QStringLiteral("TFakeBondImport"), QStringLiteral("债券基础信息导入出错:"), true);
    }
    // The button must be usable again after every outcome, a thrown error included.
    EXPECT_TRUE(frame->btnImport->isEnabled());
    // One parser serves both runs, even when its first initialisation failed or its first run
    // raised an error.
    EXPECT_EQ(FakeBondImport::created, 1);
    EXPECT_EQ(FakeBondImport::connection, QStringLiteral("Z92Database"));
    EXPECT_EQ(FakeBondImport::runs, GetParam().runs);
    const QString box = GetParam().box ? QString::fromUtf8(GetParam().box) : QString();
    // The box is expected twice, since each of the two runs reports its own failure.
    EXPECT_EQ(m_ui.boxTexts(), box.isEmpty() ? QStringList() : QStringList({box, box}));
    // Other users are told about changed securities only after a completed import, not after a
    // cancelled or failed one.
    EXPECT_EQ(notices().contains(QStringLiteral("tstockinfo|0")), GetParam().announced);
}

INSTANTIATE_TEST_SUITE_P(Imports, BondImportTest, testing::ValuesIn(kImports), testsupport::byLabel);

} // namespace
