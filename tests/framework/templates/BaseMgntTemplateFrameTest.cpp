// The list frame on tcurrencyinfo: its set-up from rights and parameters, its two lists, the
// query dialog, the pending entries merged into the main list and positioning.
#include "framework/templates/BaseMgntTemplateFrame.h"

#include <memory>

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/controls/DBGridEh.h"
#include "platform/dataset/QMQuery.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyFrame.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The closing "where 1 = 1" lets further conditions be added as " and ..." text.
const QString kListSQL = QStringLiteral("select * from tcurrencyinfo a where 1 = 1");

// Sets up the list frame under different rights, parameters and pending entries, then checks its
// buttons, pages, select text and rows. Failures take two ways out: a method called directly
// throws, while a clicked button or a failing refresh reports in a message box that m_ui records.
class ListFrameTest : public TemplateFixture {
protected:
    /// A frame on `listSQL`, initialised for the currency menu as the host opens it.
    std::unique_ptr<TTestCurrencyFrame> frame(bool reviewOn = false, const QString& listSQL = kListSQL) {
        // The frame comes back with its list still closed, so a test can change conditions or
        // dialog functions first and then open it with RefreshQuery or the query button.
        auto result = std::make_unique<TTestCurrencyFrame>(listSQL);
        result->reviewOn = reviewOn;
        result->InitFrame(QStringLiteral("2010;x;21;"));
        return result;
    }
    /// The values of field `field` of every row of the frame's main list.
    static QStringList column(TfmBaseMgntTemplateFrame& frame, const char* field) {
        QStringList values;
        TQMQuery* query = frame.queryInfo;
        // Reads from the first row whatever the cursor's position, and leaves the cursor at the
        // end.
        for (query->First(); !query->Eof(); query->Next()) {
            values.append(query->FieldByName(QString::fromLatin1(field))->AsString());
        }
        return values;
    }
};

TEST_F(ListFrameTest, QueryListsTheRowsOfTheSelectInItsOrder) {
    auto list = frame();
    list->RefreshQuery();
    EXPECT_EQ(column(*list, "vc_currency_no"), (QStringList{"HKD", "USD"}));
    EXPECT_EQ(list->dbgridEhInfo->model().rowCount(), 2);
    // The grid model counts rows from 0, so row 1 is the second record; RecNo in the tests below
    // counts from 1.
    EXPECT_EQ(list->dbgridEhInfo->model().cellText(1, 0), QStringLiteral("USD"));
    EXPECT_TRUE(list->btnModify->isEnabled());
}

TEST_F(ListFrameTest, SettingsComeFromTheParametersAndTheMainTable) {
    auto list = frame();
    EXPECT_EQ(list->ConfigKey, QStringLiteral("fmCurrencyInfoSet"));
    EXPECT_EQ(list->CheckTableName, QStringLiteral("TCHECKcurrencyinfo"));
    EXPECT_EQ(list->CancelWord, QStringLiteral("注销"));
    EXPECT_EQ(list->FrameParams, QStringLiteral("2010;x;21;"));
    EXPECT_EQ(list->MaxCountMessage, QStringLiteral("已达到最大数量限制，不能再新增"));
    EXPECT_EQ(list->CheckCondition, QStringLiteral("c_check_flag|in|'1'"));
    EXPECT_FALSE(list->btnLogout->isHidden()) << "c_use_flag is the status field";
    // The star of the select has been replaced by the column names. They may come in capitals or
    // small letters, so both spellings pass.
    EXPECT_TRUE(list->ListSelect.startsWith(QStringLiteral(" select VC_CURRENCY_NO,")) ||
                list->ListSelect.startsWith(QStringLiteral(" select vc_currency_no,")))
        << list->ListSelect.toStdString();
}

TEST_F(ListFrameTest, AnEmptyMainTableMakesTheFrameUnusable) {
    TTestCurrencyFrame list(kListSQL);
    // Blanks alone count as no table name. The change has to come between the constructor and
    // InitFrame, which makes the check.
    list.SQLParser.TableName = QStringLiteral("  ");
    EXPECT_THROW(list.InitFrame(QStringLiteral("2010;x;21;")), MavuError);
}

TEST_F(ListFrameTest, AMainTableWithoutStatusFieldHidesTheCancelButton) {
    TTestCurrencyFrame list(kListSQL);
    // The counterpart of the settings test, where c_use_flag is the status field and the cancel
    // button shows.
    list.SQLParser.StatusField.clear();
    list.InitFrame(QStringLiteral("2010;x;21;"));
    EXPECT_TRUE(list.btnLogout->isHidden());
}

struct RightsCase : LabelledCase {
    int operatorNo;
    bool canEdit;
    bool canCheck;
};

class ListFrameRightsTest : public ListFrameTest, public testing::WithParamInterface<RightsCase> {};

// The operator logs in before the frame is built, because set-up turns the rights into CanEdit and
// CanCheck. Review is on in every case, so a hidden review page can only come from the missing
// right.
TEST_P(ListFrameRightsTest, EditButtonsFollowTheExtraRights) {
    login(GetParam().operatorNo);
    auto list = frame(true);
    EXPECT_EQ(list->CanEdit, GetParam().canEdit);
    EXPECT_EQ(list->CanCheck, GetParam().canCheck);
    for (QToolButton* edit : {list->btnAdd, list->btnModify, list->btnDelete, list->btnBaseCopy}) {
        EXPECT_EQ(edit->isEnabled(), GetParam().canEdit) << edit->objectName().toStdString();
    }
    EXPECT_EQ(list->pgClient->isTabVisible(1), GetParam().canCheck);
}

INSTANTIATE_TEST_SUITE_P(Operators, ListFrameRightsTest,
                         testing::Values(RightsCase{{"EntryAndReview"}, 1001, true, true},
                                         RightsCase{{"ReviewOnly"}, 1004, false, true},
                                         RightsCase{{"EntryOnly"}, 1005, true, false}),
                         byLabel);

// With review off, the page stays hidden and the pending mode is unchecked from the start.
TEST_F(ListFrameTest, WithoutReviewNeitherTabsNorTheReviewPageShow) {
    auto list = frame(false);
    EXPECT_FALSE(list->pgClient->isTabVisible(1));
    EXPECT_TRUE(list->pgClient->tabBar()->isHidden());
    EXPECT_TRUE(list->pnlMode->isHidden());
    EXPECT_FALSE(list->btnMode->isChecked());
}

struct OrgCase : LabelledCase {
    int org;
    QString condition;
    QStringList currencies;
};

class ListFrameOrgTest : public ListFrameTest, public testing::WithParamInterface<OrgCase> {};

// #ORGCON stands for the operator's organisation, and l_precision serves as the organisation
// column here. USD gets 7: organisation 7 sees that row alone, while for organisation 0 the added
// "or 1=1" is true for every row. The c_use_flag condition in front has to stay in force.
TEST_P(ListFrameOrgTest, OrganisationConditionKeepsTheOtherConditions) {
    database().executeScript(QStringLiteral("update toperator set l_org_id = %1 where l_operator_no = 1001;")
                                 .arg(GetParam().org)
                                 .toStdString());
    database().executeScript("update tcurrencyinfo set l_precision = 7 where vc_currency_no = 'USD';");
    // Both updates come first, as the placeholder is replaced during set-up; ListSelect is checked
    // before the list is opened.
    auto list = frame(false, QStringLiteral("select * from tcurrencyinfo a where a.c_use_flag = '1' and "
                                            "a.l_precision = #ORGCON"));
    EXPECT_TRUE(list->ListSelect.contains(GetParam().condition)) << list->ListSelect.toStdString();
    list->RefreshQuery();
    EXPECT_EQ(column(*list, "vc_currency_no"), GetParam().currencies);
}

INSTANTIATE_TEST_SUITE_P(
    Organisations, ListFrameOrgTest,
    testing::Values(OrgCase{{"HeadOrganisationSeesEveryRow"}, 0, "(a.l_precision = 0 or 1=1 )", {"HKD", "USD"}},
                    OrgCase{{"OtherOrganisationSeesItsOwn"}, 7, "a.l_precision = 7", {"USD"}}),
    byLabel);

TEST_F(ListFrameTest, PendingEntriesAreMergedIntoTheMainListWithTheirLabels) {
    // EUR is not in the main table, so its entry adds a row. USD is, so its entry has to relabel
    // the existing row instead of listing USD twice; HKD has no entry and stays "正常".
    queue(901, "EUR", "1");
    queue(902, "USD", "3");
    auto list = frame(true);
    ASSERT_TRUE(list->btnMode->isChecked());
    list->RefreshQuery();
    QStringList rows;
    TQMQuery* query = list->queryInfo;
    for (query->First(); !query->Eof(); query->Next()) {
        rows.append(query->FieldByName(QStringLiteral("vc_currency_no"))->AsString() + u'|' +
                    query->FieldByName(QStringLiteral("vc_input_flag"))->AsString() + u'|' +
                    query->FieldByName(QStringLiteral("vc_check_flag"))->AsString());
    }
    // The order of the merged rows is not under test, so they are sorted before comparing.
    rows.sort();
    EXPECT_EQ(rows, (QStringList{"EUR|增加|未复核", "HKD|正常|正常", "USD|修改|未复核"}));
    // A list that fails to open reports in a box instead of throwing, so the boxes have to be
    // checked as well.
    EXPECT_TRUE(m_ui.boxTexts().isEmpty()) << m_ui.boxTexts().join(u'\n').toStdString();
}

TEST_F(ListFrameTest, SwitchingThePendingModeKeepsTheCursorOnTheRecord) {
    queue(901, "EUR", "1");
    auto list = frame(true);
    // Pending mode is on at the start with review, so this click turns it off and the one after
    // LocateKey turns it on again.
    list->btnMode->click();
    list->RefreshQuery();
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    list->btnMode->click();
    ASSERT_TRUE(list->btnMode->isChecked());
    EXPECT_EQ(list->queryInfo->FieldByName(QStringLiteral("vc_currency_no"))->AsString(), QStringLiteral("USD"));
    // HKD and USD plus the pending EUR make 3. The click has queried again by itself, with the
    // cursor kept on USD although a row was added.
    EXPECT_EQ(list->queryInfo->RecordCount(), 3);
}

TEST_F(ListFrameTest, QueryDialogConditionNarrowsTheList) {
    auto list = frame();
    // Stands in for the dialog: it hands its condition back through the reference, and returning 1
    // means that the user confirmed.
    list->QueryDialogFunc = [](QString& condition, const TQueryDlgParams& params, const TSQLParams&) {
        EXPECT_EQ(params.Mode, TQueryMode::MainList);
        EXPECT_EQ(params.ConfigKey, QStringLiteral("fmCurrencyInfoSet"));
        condition = QStringLiteral("vc_currency_no|=|'USD'");
        return 1;
    };
    // The list was never opened before this, so the rows checked below come from the click alone.
    list->btnQuery->click();
    EXPECT_TRUE(list->Queried);
    EXPECT_EQ(list->ListCondition, QStringLiteral("vc_currency_no|=|'USD'"));
    EXPECT_EQ(column(*list, "vc_currency_no"), QStringList{"USD"});
}

TEST_F(ListFrameTest, AnInListOfAThousandValuesKeepsTheOldCondition) {
    auto list = frame();
    list->QueryDialogFunc = [](QString& condition, const TQueryDlgParams&, const TSQLParams&) {
        QStringList values;
        // Makes 'C0' to 'C999', exactly 1000 values, which is already too many. The dialog
        // confirms, yet the condition is dropped and Queried stays false.
        for (int i = 0; i < 1000; ++i) {
            values.append(QStringLiteral("'C%1'").arg(i));
        }
        condition = QStringLiteral("vc_currency_no|in|") + values.join(u',');
        return 1;
    };
    list->btnQuery->click();
    EXPECT_FALSE(list->Queried);
    EXPECT_TRUE(list->ListCondition.isEmpty());
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("查询下拉框的选项超过1000个!请重新选择查询条件")});
}

TEST_F(ListFrameTest, QueryWithoutADialogFunctionRaises) {
    auto list = frame();
    list->QueryDialogFunc = nullptr;
    // Called directly so that the error reaches the test; a click would go through the button's
    // error handling.
    EXPECT_THROW(list->btnQueryClick(), MavuError);
}

TEST_F(ListFrameTest, AnErrorOfAButtonIsShownAndStaysInTheFrame) {
    auto list = frame();
    list->EditDialogFunc = nullptr;
    // Goes through the button on purpose: exceptions must not escape into Qt's event handling, so
    // the error has to be caught on the way and shown.
    list->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("新增窗体调用函数未初始化")});
}

TEST_F(ListFrameTest, AListThatFailsToOpenReportsAndDisablesTheRowButtons) {
    auto list = frame();
    // The unknown column makes the database reject the query. RefreshQuery does not throw; it
    // shows the error and switches off the buttons that need a current row.
    list->ListExtraWhere = QStringLiteral(" and no_such_column = 1 ");
    list->RefreshQuery();
    ASSERT_EQ(m_ui.boxTexts().size(), 1u);
    EXPECT_TRUE(m_ui.boxTexts().first().startsWith(QStringLiteral("err:")));
    EXPECT_FALSE(list->btnModify->isEnabled());
    EXPECT_FALSE(list->btnDelete->isEnabled());
}

struct LocateCase : LabelledCase {
    QString key;
    bool fromEnd;
    int recNo;
};

class ListFrameLocateTest : public ListFrameTest, public testing::WithParamInterface<LocateCase> {};

// The cursor starts on the last row, so ending on row 1 proves a move. Searching from the end, an
// empty key matches the first row looked at, which is row 2; the unknown JPY falls back to row 1.
TEST_P(ListFrameLocateTest, LocateKeyFindsTheRowOrTheFirst) {
    auto list = frame();
    list->RefreshQuery();
    list->queryInfo->Last();
    list->LocateFromEnd = GetParam().fromEnd;
    list->LocateKey(GetParam().key);
    EXPECT_EQ(list->queryInfo->RecNo(), GetParam().recNo);
}

INSTANTIATE_TEST_SUITE_P(Keys, ListFrameLocateTest,
                         testing::Values(LocateCase{{"FromTheStart"}, "vc_currency_no|USD", false, 2},
                                         LocateCase{{"FromTheEnd"}, "vc_currency_no|HKD", true, 1},
                                         LocateCase{{"NoMatchGoesToTheFirst"}, "vc_currency_no|JPY", false, 1},
                                         LocateCase{{"EmptyKeyMatchesTheStartRow"}, "", true, 2}),
                         byLabel);

TEST_F(ListFrameTest, RowKeyTextNamesEachKeyOnce) {
    auto list = frame();
    list->RefreshQuery();
    // Registers the first parameter a second time. The key text still has to name vc_currency_no
    // once, not once per parameter.
    list->AddSQLParam(list->SQLParams.first());
    list->LocateKey(QStringLiteral("vc_currency_no|USD"));
    EXPECT_EQ(list->GetRowKeyText(list->queryInfo), QStringLiteral("vc_currency_no|USD"));
    // A closed query has no current row, so the key text is empty.
    list->queryInfo->Close();
    EXPECT_TRUE(list->GetRowKeyText(list->queryInfo).isEmpty());
}

struct ShortcutCase : LabelledCase {
    bool on;
    QString caption;
    QString result;
};

// SetShortcutCaptions is static and works on plain widgets, so this test needs neither the
// database nor the template fixture.
class ShortcutCaptionTest : public testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutCaptionTest, TabsAndAmpersandsTradePlaces) {
    QWidget bar;
    // The function is given only the parent and finds the button as its child; the parent also
    // deletes it.
    auto* tool = new QToolButton(&bar);
    tool->setText(GetParam().caption);
    TfmBaseMgntTemplateFrame::SetShortcutCaptions(GetParam().on, &bar);
    EXPECT_EQ(tool->text(), GetParam().result);
}

// In Qt an ampersand turns the next letter into a shortcut and a tab does not. The tab holds the
// place of the ampersand, so switching on again restores the caption exactly.
INSTANTIATE_TEST_SUITE_P(Captions, ShortcutCaptionTest,
                         testing::Values(ShortcutCase{{"Off"}, false, " 新增(&A) ", " 新增(\tA) "},
                                         ShortcutCase{{"On"}, true, " 新增(\tA) ", " 新增(&A) "}),
                         byLabel);

} // namespace
