// The edit dialog with the review off: adds, modifications, copies, duplicates and the count limit.
#include "framework/templates/BaseMgntOptTemplate.h"

#include <gtest/gtest.h>

#include "tests/framework/templates/EditDialogFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// The starting rows as currencies() returns them: code, name, precision, exchange unit, use flag.
const QString kHkd = QStringLiteral("HKD|港币|2|1|1");
const QString kUsd = QStringLiteral("USD|美元|2|1|1");

// One press of OK and everything it may leave behind. act fills the form first; currencies and
// logs are the full table contents afterwards, so an unexpected extra row fails the case as well.
struct SaveCase : LabelledCase {
    int mode;
    const char* row;
    std::function<void(TTestCurrencyEditForm&)> act;
    QStringList currencies;
    QStringList logs;
    QStringList boxes;
    bool accepted;
};

class EditSaveTest : public EditDialogFixture, public testing::WithParamInterface<SaveCase> {};

TEST_P(EditSaveTest, WritesTheRowsAndTheLogOfTheMode) {
    const SaveCase& c = GetParam();
    onRow(c.row);
    const int result = show(c.mode, [&c](TTestCurrencyEditForm& form) {
        c.act(form);
        form.btnOk->click();
    });
    // Compares two truth values, so a case states just whether the dialog was accepted.
    EXPECT_EQ(result == QDialog::Accepted, c.accepted);
    EXPECT_EQ(currencies(), c.currencies);
    EXPECT_EQ(logRows(), c.logs);
    EXPECT_EQ(m_ui.boxTexts(), c.boxes);
}

// Mode 1 adds and mode 2 modifies. A key that exists already is refused in both, also when a
// modification moves USD onto the code of HKD. The log of a modification carries the new values
// and, after them, the changed field as old and new value.
INSTANTIATE_TEST_SUITE_P(
    Modes, EditSaveTest,
    testing::Values(
        SaveCase{{"AddWritesTheRowAndOneLogRow"},
                 1,
                 "HKD",
                 [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); },
                 {"EUR|欧元|3|100|1", kHkd, kUsd},
                 {"1001||增加币种信息|增加币种信息:[tcurrencyinfo:(币种代码:EUR,币种名称:欧元,vc_currency_unit:,"
                  "c_use_flag:1,l_precision:3,en_exchange_unit:100)]"},
                 {},
                 true},
        SaveCase{{"SecondAddOfAKeyIsADuplicate"},
                 1,
                 "HKD",
                 [](TTestCurrencyEditForm& form) { typeNew(form, "USD", "美元二"); },
                 {kHkd, kUsd},
                 {},
                 {"已存在该记录"},
                 false},
        SaveCase{{"ModifyLogsTheChange"},
                 2,
                 "USD",
                 [](TTestCurrencyEditForm& form) { typeName(form, "美金"); },
                 {kHkd, "USD|美金|2|1|1"},
                 {"1001||修改币种信息|修改币种信息:[tcurrencyinfo:(币种代码:USD,币种名称:美金,vc_currency_unit:元,"
                  "c_use_flag:1,l_precision:2,en_exchange_unit:1),操作记录:(币种名称:美元->美金)]"},
                 {},
                 true},
        SaveCase{{"ModifyToAnotherRowsKeyIsADuplicate"},
                 2,
                 "USD",
                 [](TTestCurrencyEditForm& form) { form.edtCurrencyNo->SetAsString(QStringLiteral("HKD")); },
                 {kHkd, kUsd},
                 {},
                 {"已存在该记录"},
                 false},
        SaveCase{{"CheckInputRefusalWritesNothing"},
                 1,
                 "HKD",
                 [](TTestCurrencyEditForm& form) {
                     // A complete, valid record, so nothing but the dialog's own refusal can stop
                     // the save.
                     typeNew(form, "EUR", "欧元");
                     form.refuseInput = true;
                 },
                 {kHkd, kUsd},
                 {},
                 {},
                 false}),
    byLabel);

// prepare sets up the rule before act types the offending value. A null box means no message is
// expected, and refused returns null where no control is to blame.
struct RefusedCase : LabelledCase {
    int mode;
    std::function<void(TTestCurrencyEditForm&)> prepare;
    std::function<void(TTestCurrencyEditForm&)> act;
    const char* box;
    std::function<QWidget*(TTestCurrencyEditForm&)> refused;
};

class EditValidationTest : public EditDialogFixture, public testing::WithParamInterface<RefusedCase> {};

TEST_P(EditValidationTest, ARefusedControlStopsTheSaveBeforeAnyStatement) {
    const RefusedCase& c = GetParam();
    onRow("USD");
    // A snapshot of all the data, since a refused save may not touch any table, the log included.
    const QStringList before = wholeDatabase();
    QWidget* focused = nullptr;
    QWidget* refused = nullptr;
    const int result = show(
        c.mode,
        [&](TTestCurrencyEditForm& form) {
            c.act(form);
            form.btnOk->click();
            // Focus and control are taken while the form is still open; afterwards the two
            // pointers are just compared, not followed.
            focused = form.focusWidget();
            refused = c.refused(form);
        },
        c.prepare);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), c.box ? QStringList({QString::fromUtf8(c.box)}) : QStringList());
    // The case without a blamed control makes no claim about the focus.
    if (refused) {
        EXPECT_EQ(focused, refused);
    }
    EXPECT_EQ(wholeDatabase(), before);
}

// The length rule counts a Chinese character as two bytes: the eleven characters of the long name
// make 22 and exceed the limit of 20. Counted as UTF-8 they would be 33.
INSTANTIATE_TEST_SUITE_P(
    Rules, EditValidationTest,
    testing::Values(RefusedCase{{"EmptyRequiredName"},
                                2,
                                [](TTestCurrencyEditForm& form) { form.edtCurrencyName->setAllowEmpty(false); },
                                [](TTestCurrencyEditForm& form) { typeName(form, ""); },
                                "名称不能为空！",
                                [](TTestCurrencyEditForm& form) { return form.edtCurrencyName; }},
                    RefusedCase{{"UnitBelowItsMinimum"},
                                1,
                                [](TTestCurrencyEditForm& form) { form.edtExchangeUnit->SetMin(1); },
                                [](TTestCurrencyEditForm& form) {
                                    typeNew(form, "EUR", "欧元");
                                    // Entered after typeNew, so 0.5 is the last value the control
                                    // receives before OK.
                                    form.edtExchangeUnit->SetAsString(QStringLiteral("0.5"));
                                },
                                "兑换单位不能小于1！",
                                [](TTestCurrencyEditForm& form) { return form.edtExchangeUnit; }},
                    RefusedCase{{"NameLongerThanItsColumn"},
                                1,
                                {},
                                [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元区的共同货币欧元啊"); },
                                "名称长度不能超过20个字节！",
                                [](TTestCurrencyEditForm& form) { return form.edtCurrencyName; }},
                    // The required unit is left empty but disabled: the save goes on to the dialog's own check.
                    RefusedCase{{"DisabledControlsAreTheDialogsOwn"},
                                1,
                                [](TTestCurrencyEditForm& form) {
                                    // Required, empty and disabled at once. If the rule looked at
                                    // disabled controls too, a box would appear here and the case
                                    // would fail.
                                    form.edtCurrencyUnit->setAllowEmpty(false);
                                    form.edtCurrencyUnit->setEnabled(false);
                                    // Ends the save without a box once the general rules are
                                    // passed, which keeps this case from writing a record.
                                    form.refuseInput = true;
                                },
                                [](TTestCurrencyEditForm& form) { typeNew(form, "EUR", "欧元"); },
                                nullptr,
                                [](TTestCurrencyEditForm&) -> QWidget* { return nullptr; }}),
    byLabel);

TEST_F(EditDialogFixture, ANameThatFillsItsColumnIsSaved) {
    onRow("HKD");
    show(1, [](TTestCurrencyEditForm& form) {
        // Ten Chinese characters at two bytes each are exactly 20, the longest name the column
        // takes. One more character is refused.
        typeNew(form, "EUR", "欧元区的共同货币欧元");
        form.btnOk->click();
    });
    // The rows are ordered by code, which puts EUR before HKD and USD.
    EXPECT_EQ(currencies().first(), QStringLiteral("EUR|欧元区的共同货币欧元|3|100|1"));
}

TEST_F(EditDialogFixture, AFailedSaveOfAHiddenConvertedFieldSavesAsASingleOk) {
    // The log row's serial number is taken: the first save fails after the hidden unit was converted.
    execute(QStringLiteral("insert into tsystemlog (l_serial_no, l_date) values (1, 20240101)"));
    onRow("HKD");
    show(1, [this](TTestCurrencyEditForm& form) {
        form.edtExchangeUnit->hide();
        // The conversion runs in each save and works on the control itself: 100 becomes 1. Without
        // a restore after a failure, the next attempt would divide again.
        form.beforeSave = [&form] { form.edtExchangeUnit->SetAsFloat(form.edtExchangeUnit->GetAsFloat() / 100); };
        typeNew(form, "EUR", "欧元");
        form.btnOk->click();
        // The failed save has put 100 back, although the control is hidden and the operator could
        // not have corrected it.
        EXPECT_EQ(form.edtExchangeUnit->text(), QStringLiteral("100"));
        // Frees the serial number, so that the second press of OK can write its log row.
        execute(QStringLiteral("delete tsystemlog"));
        form.btnOk->click();
    });
    // The unit is 1, from a single division of 100. Had the first attempt left its 1 in the
    // control, 0.01 would have been saved.
    EXPECT_EQ(currencies().first(), QStringLiteral("EUR|欧元|3|1|1"));
}

struct SavedValueCase : LabelledCase {
    int mode;
    const char* row;
    /// The exchange unit shown, kept in its control through the save.
    const char* shown;
    QStringList currencies;
};

class SavedValueTest : public EditDialogFixture, public testing::WithParamInterface<SavedValueCase> {};

// The exchange unit is saved ten times what its control shows, in the insert and in the update alike.
TEST_P(SavedValueTest, TheSaveWritesTheDialogsValueAndTheControlKeepsTheShownOne) {
    const SavedValueCase& c = GetParam();
    onRow(c.row);
    show(c.mode, [&c](TTestCurrencyEditForm& form) {
        // Appends a zero to the exchange unit and passes other fields through: "100" is saved as
        // 1000 and "1" as 10. The field name is compared without regard to case, so the spelling
        // used by the save does not matter.
        form.saveValue = [](const QString& field, const QString& shown) {
            return field.compare(QLatin1String("EN_EXCHANGE_UNIT"), Qt::CaseInsensitive) == 0 ? shown + u'0' : shown;
        };
        // The modification changes nothing by hand, so the saved 10 can come from nowhere but the
        // callback.
        if (c.mode == 1) {
            typeNew(form, "EUR", "欧元");
        }
        form.btnOk->click();
        // The replaced value goes to the statement alone. If it were written into the control, a
        // second save would add another zero.
        EXPECT_EQ(form.edtExchangeUnit->text(), QLatin1String(c.shown));
    });
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(currencies(), c.currencies);
}

// The add starts from a shown unit of 100, the modification from the 1 loaded for USD.
INSTANTIATE_TEST_SUITE_P(Modes, SavedValueTest,
                         testing::Values(SavedValueCase{{"Add"}, 1, "HKD", "100", {"EUR|欧元|3|1000|1", kHkd, kUsd}},
                                         SavedValueCase{{"Modify"}, 2, "USD", "1", {kHkd, "USD|美元|2|10|1"}}),
                         byLabel);

TEST_F(EditDialogFixture, ModifyWithoutChangeRunsTheUpdateAndWritesNoLog) {
    onRow("USD");
    show(2, [this](TTestCurrencyEditForm& form) {
        // Another workstation renames the currency while the dialog is open: the update writes the
        // shown values back.
        execute(QStringLiteral("update tcurrencyinfo set vc_currency_name = '别处' where vc_currency_no = 'USD'"));
        form.btnOk->click();
    });
    // 美元 is back in place of 别处, which shows that the update ran although the operator changed
    // nothing. A rename made elsewhere in the meantime is lost this way.
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    // The log follows what the operator changed in the dialog, not what the update changed in the
    // table.
    EXPECT_TRUE(logRows().isEmpty());
    // The key is handed back as after any successful modification.
    EXPECT_EQ(key, QStringLiteral("VC_CURRENCY_NO|USD"));
}

TEST_F(EditDialogFixture, AFailingLogRowLeavesTheChangeUnwritten) {
    // The log row's serial number is taken: writing the log fails after the insert ran.
    execute(QStringLiteral("insert into tsystemlog (l_serial_no, l_date) values (1, 20240101)"));
    onRow("HKD");
    const int result = show(1, [](TTestCurrencyEditForm& form) {
        typeNew(form, "EUR", "欧元");
        form.btnOk->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    // The insert of EUR had already run, so its absence shows that record and log row are written
    // together or not at all.
    EXPECT_EQ(currencies(), QStringList({kHkd, kUsd}));
    // Guards the access to the first box in the next line.
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    // Just the beginning is compared; what follows the last colon is left open.
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(QStringLiteral("增加币种信息出错:增加币种信息时,记录系统日志出错:")))
        << m_ui.boxTexts()[0].toStdString();
}

TEST_F(EditDialogFixture, FailedSaveRestoresWhatTheOperatorEntered) {
    onRow("HKD");
    show(1, [](TTestCurrencyEditForm& form) {
        // USD exists already, so this save is bound to fail as a duplicate.
        typeNew(form, "USD", "美元二");
        // The dialog's own automatic value is taken back with the failed save.
        form.beforeSave = [&form] { form.edtCurrencyName->SetAsString(QStringLiteral("自动")); };
        form.btnOk->click();
    });
    // The name typed by the operator is back. Without the restore the automatic 自动 would be left
    // in the control.
    EXPECT_EQ(shown, QStringLiteral("美元二"));
}

TEST_F(EditDialogFixture, ModifyOfAVanishedRowIsRefusedAtShow) {
    onRow("USD");
    // Deleted after the list was opened, so the list still offers a row that the table no longer
    // has.
    execute(QStringLiteral("delete tcurrencyinfo where vc_currency_no = 'USD'"));
    // Starts as true, so the test also fails if the form is never shown.
    bool okEnabled = true;
    show(2, [&okEnabled](TTestCurrencyEditForm& form) { okEnabled = form.btnOk->isEnabled(); });
    EXPECT_FALSE(okEnabled);
    // The message comes up on showing the form, without a press of OK, and the disabled button
    // keeps the operator from saving.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"待修改的记录已经不存在！"}));
}

TEST_F(EditDialogFixture, ModifyLoadsTheRowAfreshAndGreysTheKey) {
    onRow("USD");
    // Changed behind the list's back: the list row still holds the old unit, so a shown 2.5 can
    // come from a fresh read alone.
    execute(QStringLiteral("update tcurrencyinfo set en_exchange_unit = 2.5 where vc_currency_no = 'USD'"));
    QStringList seen;
    show(2, [&seen](TTestCurrencyEditForm& form) {
        // Gathered while the form is open. The key is grey because this test does not set
        // KeysEditable.
        seen = {form.edtCurrencyNo->text(), form.edtExchangeUnit->text(), form.cboUseFlag->currentText(),
                form.edtCurrencyNo->isEnabled() ? "enabled" : "grey", form.windowTitle()};
    });
    EXPECT_EQ(seen, QStringList({"USD", "2.5", "1|启用", "grey", "修改"}));
}

struct CaptionCase : LabelledCase {
    int mode;
    const char* own; ///< the caption the dialog gives itself; empty: none
    const char* shown;
};

class EditCaptionTest : public EditDialogFixture, public testing::WithParamInterface<CaptionCase> {};

// A caption set by the dialog in its preparation wins over the one that belongs to the mode.
TEST_P(EditCaptionTest, TheModeNamesADialogThatDoesNotNameItself) {
    const CaptionCase& c = GetParam();
    onRow("USD");
    QString caption;
    show(
        c.mode, [&caption](TTestCurrencyEditForm& form) { caption = form.windowTitle(); },
        [&c](TTestCurrencyEditForm& form) {
            // Looks at the first character: an empty text leaves the caption alone, so the mode
            // can supply it.
            if (*c.own) {
                form.setWindowTitle(QString::fromUtf8(c.own));
            }
        });
    EXPECT_EQ(caption, QString::fromUtf8(c.shown));
}

// A copy is titled like an add, since it creates a new record as well.
INSTANTIATE_TEST_SUITE_P(Captions, EditCaptionTest,
                         testing::Values(CaptionCase{{"AddOfTheTemplate"}, 1, "", "新增"},
                                         CaptionCase{{"ModifyOfTheTemplate"}, 2, "", "修改"},
                                         CaptionCase{{"CopyOfTheTemplate"}, 7, "", "新增"},
                                         CaptionCase{{"AddOfANamedDialog"}, 1, "利率设置编辑", "利率设置编辑"},
                                         CaptionCase{{"ModifyOfANamedDialog"}, 2, "利率设置编辑", "利率设置编辑"}),
                         byLabel);

TEST_F(EditDialogFixture, CopyLeavesTheFieldsNotCopiedAsTheDialogMadeThem) {
    onRow("USD");
    // The fields to leave out, separated by a bar. Upper and lower case are mixed on purpose of
    // the test: both names have to be recognised.
    params.CopyText = QStringLiteral("VC_CURRENCY_NAME|vc_currency_no");
    params.KeysEditable = true;
    show(7, [](TTestCurrencyEditForm& form) {
        EXPECT_TRUE(form.edtCurrencyName->text().isEmpty());
        // Precision is not in the list and is therefore taken over from USD.
        EXPECT_EQ(form.edtPrecision->text(), QStringLiteral("2"));
        form.edtCurrencyNo->SetAsString(QStringLiteral("CNY"));
        typeName(form, "人民币");
        form.btnOk->click();
    });
    // Code and name are the typed ones; precision 2, unit 1 and use flag 1 stem from the copied
    // row.
    EXPECT_EQ(currencies(), QStringList({"CNY|人民币|2|1|1", kHkd, kUsd}));
}

TEST_F(EditDialogFixture, ContinuedAddStaysOpenForTheNextRecord) {
    onRow("HKD");
    params.ContinueAdd = true;
    const int result = show(1, [](TTestCurrencyEditForm& form) {
        typeNew(form, "EUR", "欧元");
        // The record is saved at this point, but the form stays open and prepares one more add,
        // which nextAdds counts.
        form.btnOk->click();
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.nextAdds, 1);
    });
    // The result is Rejected although a record was saved, because OK no longer closes the dialog.
    // In this mode a caller cannot tell from the result whether anything was written.
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"保存成功"}));
    EXPECT_EQ(currencies().size(), 3);
}

// maxCount is compared with a current count fixed at 2 for all cases.
struct LimitCase : LabelledCase {
    int mode;
    int maxCount;
    bool accepted;
};

class CountLimitTest : public EditDialogFixture, public testing::WithParamInterface<LimitCase> {};

TEST_P(CountLimitTest, KeepsNewRecordsOutAtTheMaximum) {
    onRow("USD");
    params.MaxCount = GetParam().maxCount;
    params.MaxCountMessage = QStringLiteral("最多两个币种");
    params.KeysEditable = true;
    const int result = show(
        GetParam().mode,
        [](TTestCurrencyEditForm& form) {
            typeNew(form, "EUR", "欧元");
            form.btnOk->click();
        },
        [](TTestCurrencyEditForm& form) {
            // Makes the form report two existing records, independent of what the table holds.
            form.countLimited = true;
            form.currentCount = 2;
        });
    EXPECT_EQ(result == QDialog::Accepted, GetParam().accepted);
    EXPECT_EQ(m_ui.boxTexts(), GetParam().accepted ? QStringList() : QStringList({"最多两个币种"}));
}

// At a count of 2 a maximum of 2 refuses a new record and 3 lets it in, while -1 switches the
// limit off. A modification passes at the maximum because it adds no record.
INSTANTIATE_TEST_SUITE_P(Modes, CountLimitTest,
                         testing::Values(LimitCase{{"AddAtTheMaximumIsRefused"}, 1, 2, false},
                                         LimitCase{{"CopyAtTheMaximumIsRefused"}, 7, 2, false},
                                         LimitCase{{"AddBelowTheMaximum"}, 1, 3, true},
                                         LimitCase{{"NoMaximum"}, 1, -1, true},
                                         LimitCase{{"ModifyAtTheMaximumIsAllowed"}, 2, 2, true}),
                         byLabel);

TEST_F(EditDialogFixture, EditDialogFunctionReturnsTheSavedKeyOnOk) {
    onRow("HKD");
    params.Mode = TEditMode::Add;
    // Queued before the call, since the dialog function does not return until the dialog has
    // closed. The cast holds because the call below opens exactly this form type.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TTestCurrencyEditForm&>(dialog);
        typeNew(form, "EUR", "欧元");
        form.btnOk->click();
    });
    // A recognisable start value, so it is visible that OK replaced it with the saved key.
    QString saved = QStringLiteral("unchanged");
    EXPECT_EQ(ShowEditDialog<TTestCurrencyEditForm>(saved, params, TTestCurrencyEditForm::Tables(), false, false, false,
                                                    logs),
              1);
    EXPECT_EQ(saved, QStringLiteral("VC_CURRENCY_NO|EUR"));
    // The second dialog is cancelled: the function returns 0 and leaves the key from the first
    // call as it was.
    m_ui.pushDialog([](QDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(ShowEditDialog<TTestCurrencyEditForm>(saved, params, TTestCurrencyEditForm::Tables(), false, false, false,
                                                    logs),
              0);
    EXPECT_EQ(saved, QStringLiteral("VC_CURRENCY_NO|EUR"));
}

} // namespace
