// The query dialog: condition texts from its controls and back, and the saved conditions.
#include "framework/templates/BaseMgntQryTemplate.h"

#include <functional>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>

#include "framework/templates/TemplatePublic.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/framework/templates/TestCurrencyEdit.h"
#include "tests/framework/templates/TestCurrencyQuery.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

using Operator = std::function<void(TTestCurrencyQueryForm& form)>;

// Runs a modal query dialog through scripted operator steps and checks the condition text it hands
// back and the rows its saved conditions leave in the database. Each test gives show() a callback,
// which is queued before the dialog opens and then works on the live form. built() and saveAs()
// wrap show() with a click on OK, and saved() reads the result from the tables. A condition is a
// list of field|operator|value items joined by '^', and an empty text means no condition. Form
// values have to be copied out inside the callback, since the form belongs to the call that shows
// it.
class QueryDialogTest : public TemplateFixture {
protected:
    /// Shows the dialog on `condition` as the frame does; `act` is what the operator does. The
    /// dialog's result; `condition` is the dialog's when it closed with OK.
    int show(int mode, QString& condition, const Operator& act) {
        TQueryDlgParams params;
        // The tests pass 0 for the main list and 3 for the review list, where the extra filter
        // panel is visible.
        params.Mode = static_cast<TQueryMode>(mode);
        params.EntityCaption = QStringLiteral("币种信息");
        // Saved conditions are filed under this key; LoadQueryConfigs has to be given the same one
        // to find them again.
        params.ConfigKey = QStringLiteral("fmCurrencyInfoSet");
        // Queued before the call below, because that call returns only when the dialog has ended.
        // The downcast holds because the template argument below is the same form type.
        m_ui.pushDialog([&act](QDialog& dialog) { act(static_cast<TTestCurrencyQueryForm&>(dialog)); });
        return ShowQueryDialog<TTestCurrencyQueryForm>(condition, params, TTestCurrencyEditForm::Tables());
    }
    /// The condition the operator's steps build in the main list.
    QString built(const Operator& act) {
        QString condition;
        // The result code is dropped: a dialog that did not accept shows up as a condition that
        // stayed empty.
        show(0, condition, [&act](TTestCurrencyQueryForm& form) {
            act(form);
            form.btnOk->click();
        });
        return condition;
    }
    // One row per line of a saved condition, columns joined with '|', so the tail of a row reads
    // like a condition item: "美元|2|1|0|vc_currency_no|=|'USD'". The join leaves out a condition
    // that has no lines.
    QStringList saved() {
        return rows(
            QStringLiteral("select a.vc_config_name, a.c_default, a.vc_config_key2, b.l_index, b.vc_field_name, "
                           "b.vc_config_logic, b.vc_config_value from ttemplatequeryconfig a, "
                           "ttemplatefieldinfo b where a.l_config_id = b.l_config_id and a.c_config_type = '2' "
                           "and a.l_operator_no = 1001 order by a.vc_config_name, b.l_index"));
    }
    /// Saves `name` with the condition of `act` through "同时保存为条件:".
    int saveAs(const char* name, const Operator& act) {
        QString condition;
        return show(0, condition, [&](TTestCurrencyQueryForm& form) {
            act(form);
            // Ticking the box is what makes OK save as well; without it, OK would only return the
            // condition.
            form.chkFavSave->setChecked(true);
            // Types the name as free text instead of picking an entry, so a new, an existing or an
            // empty name can all be tried.
            form.cboFavorite->setEditText(QString::fromUtf8(name));
            form.btnOk->click();
        });
    }
};

// One operator step and the condition text it must give. The label sits in the base class, hence
// the inner braces in the case list.
struct BuildCase : LabelledCase {
    Operator act;
    QString condition;
};

class BuildConditionTest : public QueryDialogTest, public testing::WithParamInterface<BuildCase> {};

TEST_P(BuildConditionTest, WritesOneItemPerControlWithAValue) {
    EXPECT_EQ(built(GetParam().act), GetParam().condition);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, BuildConditionTest,
    testing::Values(
        BuildCase{{"NothingChosenIsNoCondition"}, [](TTestCurrencyQueryForm&) {}, ""},
        BuildCase{{"QuotedFieldOfTheTable"},
                  [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("US'D")); },
                  "vc_currency_no|=|'US''D'"},
        BuildCase{{"CaseBlindEditLowersFieldAndValue"},
                  [](TTestCurrencyQueryForm& form) { form.edtCurrencyName->SetAsString(QStringLiteral("Dollar")); },
                  "lower(vc_currency_name)|LIKE|'dollar'"},
        BuildCase{{"PickerWithTwoIdsIsOneInItem"},
                  [](TTestCurrencyQueryForm& form) { form.cboMainCurrency->SetID(QStringLiteral("HKD,USD")); },
                  "vc_main_currency|IN|'HKD','USD'"},
        BuildCase{{"BareCheckComboValuesStayNumbers"},
                  [](TTestCurrencyQueryForm& form) { form.chkcboPrecision->SetValue(QStringLiteral("2,4")); },
                  "l_precision|IN|2,4"},
        BuildCase{{"UntickedDatePickerGivesNoItem"},
                  [](TTestCurrencyQueryForm& form) {
                      // A date is set and then unticked, so the empty result shows that the tick
                      // decides, not the presence of a date.
                      form.dtpCheckDate->SetDateInt(20240102);
                      form.dtpCheckDate->SetChecked(false);
                  },
                  ""},
        BuildCase{{"TickedDatePickerGivesItsDate"},
                  [](TTestCurrencyQueryForm& form) {
                      // The date is the number yyyymmdd, so 2 January 2024 is 20240102, and it
                      // goes into the item without quotes.
                      form.dtpCheckDate->SetDateInt(20240102);
                      form.dtpCheckDate->SetChecked(true);
                  },
                  "l_check_date|>=|20240102"},
        BuildCase{
            {"ComboOfNoChoiceGivesNoItem"}, [](TTestCurrencyQueryForm& form) { form.cboUseFlag->SetItemIndex(0); }, ""},
        BuildCase{{"ItemsInControlOrder"},
                  [](TTestCurrencyQueryForm& form) {
                      // The controls are set in the reverse of the expected order: the item order
                      // comes from the form, not from the operator's steps. The ticked
                      // chkMainCurrency adds no item of its own.
                      form.cboUseFlag->SetItemIndex(1);
                      form.chkMainCurrency->setChecked(true);
                      form.edtCurrencyNo->SetAsString(QStringLiteral("USD"));
                  },
                  "vc_currency_no|=|'USD'^c_use_flag|=|'1'"}),
    byLabel);

TEST_F(QueryDialogTest, ConditionComesBackIntoTheControls) {
    // The items are deliberately not in the dialog's own order, so the rebuilt text can be told
    // apart from the one passed in.
    const QString condition = QStringLiteral("lower(vc_currency_name)|LIKE|'dollar'^vc_main_currency|IN|'HKD','USD'^"
                                             "l_precision|IN|2,4^c_use_flag|=|'0'^l_check_date|>=|20240102");
    // A copy, because show() writes the dialog's condition back into its argument.
    QString passed = condition;
    QStringList seen;
    show(0, passed, [&seen](TTestCurrencyQueryForm& form) {
        // edtCurrencyNo has no item in the condition and must come back blank; the other five must
        // show their values, with quotes and lower() stripped: 'HKD','USD' becomes HKD,USD.
        seen = {form.edtCurrencyName->text(),   form.cboMainCurrency->GetID(),      form.chkcboPrecision->GetValue(),
                form.cboUseFlag->currentText(), form.dtpCheckDate->valueAsString(), form.edtCurrencyNo->text()};
        form.btnOk->click();
    });
    EXPECT_EQ(seen, QStringList({"dollar", "HKD,USD", "2,4", "0|停用", "20240102", ""}));
    // The same five items return in the form's order: c_use_flag moves from fourth to second place
    // and vc_main_currency from second to fourth.
    EXPECT_EQ(passed, QStringLiteral("lower(vc_currency_name)|LIKE|'dollar'^c_use_flag|=|'0'^l_precision|IN|2,4^"
                                     "vc_main_currency|IN|'HKD','USD'^l_check_date|>=|20240102"));
}

TEST_F(QueryDialogTest, TheDialogsConditionSelectsTheRows) {
    QString condition;
    QStringList fields;
    show(0, condition, [&fields](TTestCurrencyQueryForm& form) {
        form.edtCurrencyName->SetAsString(QStringLiteral("港"));
        // The bound fields are taken while the form exists; ConditionToSQL needs them after it has
        // closed.
        fields = form.BoundFields();
        form.btnOk->click();
    });
    // The text made here is appended to "where 1 = 1 ", so it has to continue an existing where
    // clause rather than start one.
    const QString where = ConditionToSQL(condition, fields);
    EXPECT_EQ(rows(QStringLiteral("select vc_currency_no from tcurrencyinfo where 1 = 1 ") + where),
              QStringList({"HKD"}));
}

TEST_F(QueryDialogTest, TheCaptionIsTheTemplatesUnlessTheDialogGivesItsOwn) {
    // The empty string stands for a dialog that leaves its title alone and must get the template's
    // caption.
    for (const QString& own : {QString(), QStringLiteral("利率设置查询")}) {
        TTestCurrencyQueryForm form;
        if (!own.isEmpty()) {
            form.setWindowTitle(own);
        }
        QString caption;
        // Queued in every round, as each ShowModal runs one callback. The title is read while the
        // dialog is open, after the template has had its chance to set it.
        m_ui.pushDialog([&caption](QDialog& dialog) { caption = dialog.windowTitle(); });
        form.ShowModal();
        EXPECT_EQ(caption, own.isEmpty() ? QStringLiteral("查询") : own);
    }
}

TEST_F(QueryDialogTest, CtrlZClearsEveryControl) {
    QString condition = QStringLiteral("vc_currency_no|=|'USD'^c_use_flag|=|'1'");
    show(0, condition, [](TTestCurrencyQueryForm& form) {
        // These two boxes are not filled from the condition, so they are ticked by hand to show
        // that the key clears them too.
        form.chkMainCurrency->setChecked(true);
        form.chkFavSave->setChecked(true);
        // In the edit that has the focus, the key clears the condition rather than undoing a typing.
        QTest::keyClick(form.edtCurrencyNo, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(form.edtCurrencyNo->text().isEmpty());
        // Cleared means back on the entry whose part before the bar is empty, not on an empty
        // combo.
        EXPECT_EQ(form.cboUseFlag->currentText(), QStringLiteral("|全部"));
        EXPECT_FALSE(form.chkMainCurrency->isChecked());
        EXPECT_FALSE(form.chkFavSave->isChecked());
        form.btnOk->click();
    });
    // OK after clearing replaces the passed condition with an empty one; the old text does not
    // survive.
    EXPECT_TRUE(condition.isEmpty());
}

TEST_F(QueryDialogTest, ReviewListPutsTheConditionIntoTheFiltersToo) {
    execute(QStringLiteral("insert into tcheck (l_input_no, l_input_operator, c_input_flag, c_check_flag) values (1, "
                           "1002, '3', '1')"));
    // The shared l_input_no 1 ties this currency row to its review entry above.
    execute(QStringLiteral("insert into tcheckcurrencyinfo (l_input_no, vc_currency_no) values (1, 'USD')"));
    QString condition = QStringLiteral("c_check_flag|in|'1','3'^l_input_operator|in|1002^vc_currency_no|=|'USD'");
    QStringList seen;
    // Mode 3 is the review list: status and input operator go into the filter controls, the
    // currency number into its usual edit.
    show(3, condition, [&seen](TTestCurrencyQueryForm& form) {
        seen = {form.chkcboCheckStatus->GetValue(), form.chkcboInputOperator->Items().join(QLatin1Char(';')),
                form.chkcboInputOperator->GetValue(), form.edtCurrencyNo->text(),
                form.pnlCtlPlus->isVisible() ? "filters" : "no filters"};
        form.btnOk->click();
    });
    EXPECT_EQ(seen, QStringList({"1,3", "1002|复核员", "1002", "USD", "filters"}));
    // Nothing was changed, so the text returns as it came, filter items first and with the
    // lower-case "in" that the main list's items do not use.
    EXPECT_EQ(condition, QStringLiteral("c_check_flag|in|'1','3'^l_input_operator|in|1002^vc_currency_no|=|'USD'"));
}

TEST_F(QueryDialogTest, SavedConditionIsWrittenWithItsLines) {
    EXPECT_EQ(saveAs("美元",
                     [](TTestCurrencyQueryForm& form) {
                         form.edtCurrencyNo->SetAsString(QStringLiteral("USD"));
                         form.chkcboPrecision->SetValue(QStringLiteral("2"));
                     }),
              QDialog::Accepted);
    // After the name come c_default (2, not the default), vc_config_key2 and the line index, which
    // starts at 0 and follows the item order.
    EXPECT_EQ(saved(), QStringList({"美元|2|1|0|vc_currency_no|=|'USD'", "美元|2|1|1|l_precision|IN|2"}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"保存条件成功"}));
}

TEST_F(QueryDialogTest, SavingTheSameConditionUnderAnotherNameRenamesIt) {
    const Operator usd = [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("USD")); };
    saveAs("美元", usd);
    // The answer has to be waiting before the second save, because the question appears in the
    // middle of it.
    m_ui.pushAnswer(mavu::host::MbResult::Yes);
    saveAs("美金", usd);
    // A single row under the new name: the saved condition was renamed, not copied.
    EXPECT_EQ(saved(), QStringList({"美金|2|1|0|vc_currency_no|=|'USD'"}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"保存条件成功", "已存在对应的条件,确定修改为当前名称吗?", "保存条件成功"}));
}

TEST_F(QueryDialogTest, SavingIsRefusedWithoutANameOrAChange) {
    const Operator usd = [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("USD")); };
    EXPECT_EQ(saveAs("", usd), QDialog::Rejected);
    saveAs("美元", usd);
    // Same name and same condition as the save before, so there is nothing to change and the
    // dialog does not accept.
    EXPECT_EQ(saveAs("美元", usd), QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"保存条件失败: 名称不能为空", "保存条件成功", "保存条件失败: 未做修改"}));
}

TEST_F(QueryDialogTest, DefaultConditionIsSetAndReadFirst) {
    saveAs("港币", [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("HKD")); });
    saveAs("美元", [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("USD")); });
    QString condition;
    show(0, condition, [](TTestCurrencyQueryForm& form) {
        form.cboFavorite->setCurrentIndex(1);
        // QComboBox sends its activated signal only for a choice by the user, not for
        // setCurrentIndex, so the handler is called directly.
        form.cboFavoriteSelect();
        EXPECT_EQ(form.edtCurrencyNo->text(), QStringLiteral("USD"));
        form.spbDefaultClick();
        // The new default moves from index 1 to the top of the list, and the button now offers to
        // take the default back.
        EXPECT_EQ(form.cboFavorite->itemText(0), QStringLiteral("美元"));
        EXPECT_EQ(form.spbDefault->text(), QStringLiteral("取消默认"));
    });
    // c_default is 1 for the default and 2 for the others.
    EXPECT_EQ(rows(QStringLiteral("select vc_config_name, c_default from ttemplatequeryconfig order by 1")),
              QStringList({"港币|2", "美元|1"}));
    QString first;
    // Reads the saved conditions without a dialog; `first` must be the default, although 港币 was
    // saved earlier.
    LoadQueryConfigs(QStringLiteral("fmCurrencyInfoSet"), QStringLiteral("1"), nullptr, first);
    EXPECT_EQ(FavoriteField(first, QStringLiteral("Value")), QStringLiteral("vc_currency_no|=|'USD'"));
}

TEST_F(QueryDialogTest, FavouriteOfThePassedConditionIsShownSelected) {
    saveAs("港币", [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("HKD")); });
    QString condition = QStringLiteral("vc_currency_no|=|'HKD'");
    QString selected;
    // Only the condition text is passed in, never a name: the favourite is found by comparing
    // conditions.
    show(0, condition, [&selected](TTestCurrencyQueryForm& form) { selected = form.cboFavorite->currentText(); });
    EXPECT_EQ(selected, QStringLiteral("港币"));
}

TEST_F(QueryDialogTest, DeletingAFavouriteRemovesItsRows) {
    saveAs("港币", [](TTestCurrencyQueryForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("HKD")); });
    QString condition;
    show(0, condition, [](TTestCurrencyQueryForm& form) {
        form.cboFavorite->setCurrentIndex(0);
        form.spbDeleteClick();
        EXPECT_EQ(form.cboFavorite->count(), 0);
        EXPECT_TRUE(form.edtCurrencyNo->text().isEmpty());
    });
    // Both tables are read separately, because the join in saved() would hide a row left behind in
    // just one of them.
    EXPECT_TRUE(rows(QStringLiteral("select l_config_id from ttemplatequeryconfig")).isEmpty());
    EXPECT_TRUE(rows(QStringLiteral("select l_config_id from ttemplatefieldinfo")).isEmpty());
}

} // namespace
