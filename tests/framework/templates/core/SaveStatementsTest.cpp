#include "framework/templates/core/SaveStatements.h"

#include <gtest/gtest.h>

#include "platform/base/MavuError.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

TSQLParam currencyTable() {
    const TSQLField no{QStringLiteral("vc_currency_no"), QStringLiteral("vc_currency_no"), true};
    const TSQLField name{QStringLiteral("vc_currency_name"), QStringLiteral("vc_currency_name"), true};
    const TSQLField precision{QStringLiteral("l_precision"), QStringLiteral("l_precision"), false};
    return {QStringLiteral("tcurrencyinfo"),
            {no},
            {name, precision},
            {no, name, precision},
            QStringLiteral("c_use_flag"),
            QStringLiteral("0")};
}

TFieldValues values(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    TFieldValues result;
    for (const auto& [field, value] : pairs) {
        result.set(QString::fromUtf8(field), QString::fromUtf8(value));
    }
    return result;
}

TSaveInputs inputs(int mode) {
    TSaveInputs in;
    in.Mode = mode;
    in.Controls = values({{"VC_CURRENCY_NO", "USD"}, {"vc_currency_name", "美元"}, {"l_precision", "2"}});
    in.Labels = values({{"vc_currency_no", "币种"}, {"vc_currency_name", "名称"}});
    in.KeyValues = {{QStringLiteral("TCURRENCYINFO"), QStringLiteral("vc_currency_no"), QStringLiteral("HKD")}};
    return in;
}

struct KeyCase : LabelledCase {
    QString value;
    bool quoted;
    QString condition;
};

class BuildKeyConditionTest : public testing::TestWithParam<KeyCase> {};

TEST_P(BuildKeyConditionTest, WritesEachKeyAsALiteralOrIsNull) {
    TSQLParam table = currencyTable();
    table.KeyFields[0].Quoted = GetParam().quoted;
    EXPECT_EQ(BuildKeyCondition(table, values({{"vc_currency_no", GetParam().value.toUtf8().constData()}})),
              GetParam().condition);
}

INSTANTIATE_TEST_SUITE_P(Keys, BuildKeyConditionTest,
                         testing::Values(KeyCase{{"Quoted"}, "US'D", true, " vc_currency_no = 'US''D' "},
                                         KeyCase{{"BareNumber"}, "12", false, " vc_currency_no = 12  "},
                                         KeyCase{{"BareText"}, "1 or 1=1", false, " vc_currency_no = '1 or 1=1'  "},
                                         KeyCase{{"BlankIsNull"}, "", true, " vc_currency_no is null  "}),
                         byLabel);

TEST(BuildSetList, TakesTheFieldsTheHookAcceptsThenTheKeys) {
    const auto hook = [](const QString& column, QString& value) {
        if (column == u"l_precision") {
            value = QString();
        }
        return column != u"vc_currency_name";
    };
    EXPECT_EQ(BuildSetList(currencyTable(), values({{"vc_currency_no", "USD"}, {"vc_currency_name", "x"}}), hook),
              QStringLiteral(" l_precision = null , vc_currency_no = 'USD'"));
}

TEST(BuildSaveSQL, AddsWithTheExtraValuesTheControlsLack) {
    TSaveInputs in = inputs(1);
    in.ExtraFieldValues = QStringLiteral("c_use_flag='1',L_PRECISION=9");
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    EXPECT_EQ(out.Sqls.AddSQL, QStringLiteral(" begin  insert into tcurrencyinfo (C_USE_FLAG,vc_currency_no,"
                                              "vc_currency_name,l_precision)   values ('1','USD','美元',2);     "
                                              "commit;  exception when others then    rollback;    raise;  end; "));
    EXPECT_EQ(out.Sqls.DupCountSQL, QStringLiteral(" select ( (select count(1) from tcurrencyinfo where  "
                                                   "vc_currency_no = 'USD' )  ) a from dual "));
    EXPECT_EQ(out.Detail, QStringLiteral("[tcurrencyinfo:(币种:USD,名称:美元,l_precision:2)]"));
}

TEST(BuildSaveSQL, ModifiesTheSavedKeyAndListsTheChanges) {
    TSaveInputs in = inputs(2);
    in.RowValues = values({{"vc_currency_no", "USD"}, {"vc_currency_name", "美金"}, {"l_precision", "2"}});
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    EXPECT_EQ(out.Sqls.ModifySQL, QStringLiteral(" begin  update tcurrencyinfo set  vc_currency_name = '美元', "
                                                 "l_precision = 2 , vc_currency_no = 'USD' where  vc_currency_no = "
                                                 "'HKD' ;     commit;  exception when others then    rollback;    "
                                                 "raise;  end; "));
    EXPECT_EQ(out.Detail,
              QStringLiteral("[tcurrencyinfo:(币种:USD,名称:美元,l_precision:2),操作记录:(名称:美金->美元)]"));
    in.RowValues = in.Controls;
    EXPECT_EQ(BuildSaveSQL({currencyTable()}, in).Detail, QStringLiteral("数据没有发生变化"));
}

TEST(BuildSaveSQL, QueuesTheEntryWithItsTcheckRow) {
    TSaveInputs in = inputs(1);
    in.ReviewOn = true;
    in.NewInputNo = QStringLiteral("41");
    in.InputDate = QStringLiteral("20240102");
    in.InputTime = QStringLiteral("93000");
    in.InputOperator = QStringLiteral("1001");
    const TMgntOptSqls sqls = BuildSaveSQL({currencyTable()}, in).Sqls;
    EXPECT_EQ(sqls.CheckModifySQL, QStringLiteral(" begin  insert into TCHECKcurrencyinfo (L_INPUT_NO,vc_currency_no,"
                                                  "vc_currency_name,l_precision) values(41,'USD','美元',2);  insert "
                                                  "into tcheck (l_input_no,l_input_date,     l_input_time,"
                                                  "l_input_operator,c_input_flag,c_check_flag)  values (41,20240102,"
                                                  "93000,1001,'3','1');    commit;  exception when others then    "
                                                  "rollback;    raise;  end; "));
    EXPECT_TRUE(sqls.CheckAddSQL.contains(QStringLiteral("values (41,20240102,93000,1001,'1','1');")));
    EXPECT_EQ(sqls.PendingDupCountSQL,
              QStringLiteral(" select ( (select count(1) from TCHECKcurrencyinfo,tcheck b where "
                             "TCHECKcurrencyinfo.l_input_no = b.l_input_no and b.c_check_flag = '1' and  "
                             "vc_currency_no = 'USD' )  ) a from dual "));
}

struct ReviewCase : LabelledCase {
    QString inputFlag;
    QString checkKeys;
    QString removeSQL;
    QString detail;
};

class ReviewSaveTest : public testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewSaveTest, BuildsTheReviewedEntrysStatements) {
    TSaveInputs in = inputs(5);
    in.InputFlag = GetParam().inputFlag;
    in.CheckKeys = GetParam().checkKeys;
    in.Key = QStringLiteral("delete tcurrencyrate where vc_currency_no = 'HKD'");
    in.ChangeText = [](int table, const QString& condition) {
        return QStringLiteral("t%1 %2").arg(table).arg(condition.trimmed());
    };
    const TSaveStatements out = BuildSaveSQL({currencyTable()}, in);
    EXPECT_EQ(out.Sqls.RemoveSQL, GetParam().removeSQL);
    EXPECT_EQ(out.Detail, GetParam().detail);
}

const QString kLog = QStringLiteral("tcurrencyinfo:(币种:USD,名称:美元,l_precision:2)");
const QString kTail = QStringLiteral("  delete tcurrencyrate where vc_currency_no = 'HKD';    commit;  exception when "
                                     "others then    rollback;    raise;  end; ");

INSTANTIATE_TEST_SUITE_P(
    Entries, ReviewSaveTest,
    testing::Values(
        ReviewCase{{"DeleteEntryDeletesTheRows"},
                   "2",
                   "",
                   " begin  delete tcurrencyinfo where  vc_currency_no = 'HKD' ; " + kTail,
                   kLog},
        ReviewCase{{"CancelEntryByTheOldKey"},
                   "4",
                   "VC_CURRENCY_NO:EUR",
                   " begin  update tcurrencyinfo    set c_use_flag='0'  where vc_currency_no = 'EUR'; " + kTail,
                   "[" + kLog + "]"},
        ReviewCase{{"ModifyEntryListsTheQueuedChanges"},
                   "3",
                   "",
                   " begin  update tcurrencyinfo    set c_use_flag='0'  where  vc_currency_no = 'HKD' ; " + kTail,
                   "[" + kLog + ",操作记录:(t0 vc_currency_no = 'HKD')]"}),
    byLabel);

TEST(BuildSaveSQL, RefusesAnOldKeyOutsideTheKeyColumns) {
    TSaveInputs in = inputs(5);
    in.CheckKeys = QStringLiteral("vc_currency_no:USD|1=1 or vc_currency_name:x");
    EXPECT_THROW(BuildSaveSQL({currencyTable()}, in), MavuError);
}

} // namespace
