/*
 * Checks the entry-and-review columns that CheckEntryColumns builds and the single columns that
 * GridColumn makes. Both go through described(), so one list comparison covers count, order,
 * visibility, caption, field name and width. Alignment and Checkboxes are not part of that text
 * and are compared on the column itself.
 */
#include "framework/templates/CheckGridColumns.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::LabelledCase;

/// Each column as "caption field width", and a '-' before a hidden one.
QStringList described(const QList<TColumnEh>& columns) {
    QStringList texts;
    for (const TColumnEh& column : columns) {
        // The dash appears as soon as either Visible or Printed is false, so the text alone does
        // not tell which of the two is off.
        texts.append(QStringLiteral("%1%2 %3 %4")
                         .arg(column.Visible && column.Printed ? QString() : QStringLiteral("-"), column.Caption,
                              column.FieldName, QString::number(column.Width)));
    }
    return texts;
}

struct TailCase : LabelledCase {
    TCheckEntryFields fields;
    QStringList expected;
};

class ReviewTail : public testing::TestWithParam<TailCase> {};

TEST_P(ReviewTail, ShowsTheEntryAndTheReviewInTheirOrder) {
    EXPECT_EQ(described(CheckEntryColumns(GetParam().fields)), GetParam().expected);
}

// An initialiser names only the fields it changes. The empty one therefore fixes the defaults: 80
// for dates and operators, 70 for times. Width = 90 replaces both widths, and a null date or time
// drops just its own column, leaving four of the six in order.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ReviewTail,
    testing::Values(
        TailCase{{"operators_last"},
                 {},
                 {"录入日期 VC_INPUT_DATE 80", "录入时间 VC_INPUT_TIME 70", "录入员 VC_INPUT_OPERATOR_NAME 80",
                  "复核日期 VC_CHECK_DATE 80", "复核时间 VC_CHECK_TIME 70", "复核员 VC_CHECK_OPERATOR_NAME 80"}},
        TailCase{
            {"operators_first_one_width"},
            {.OperatorsFirst = true, .InputOperator = "VC_INPUT_NAME", .CheckOperator = "VC_CHECK_NAME", .Width = 90},
            {"录入操作员 VC_INPUT_NAME 90", "录入日期 VC_INPUT_DATE 90", "录入时间 VC_INPUT_TIME 90",
             "复核操作员 VC_CHECK_NAME 90", "复核日期 VC_CHECK_DATE 90", "复核时间 VC_CHECK_TIME 90"}},
        TailCase{{"null_fields_have_no_column"},
                 {.InputDate = "L_INPUT_DATE", .InputTime = nullptr, .CheckDate = nullptr, .CheckTime = "L_CHECK_TIME"},
                 {"录入日期 L_INPUT_DATE 80", "录入员 VC_INPUT_OPERATOR_NAME 80", "复核时间 L_CHECK_TIME 70",
                  "复核员 VC_CHECK_OPERATOR_NAME 80"}}),
    testsupport::byLabel);

TEST(GridColumn, SettersChangeOnlyTheirSetting) {
    const TColumnEh plain = GridColumn(u"换算单位", "EN_EXCHANGE_UNIT", 80);
    // The setters return a changed column and leave the const plain as it was, which is why its
    // Alignment is still 0 after aligned(2).
    EXPECT_EQ(described({plain, plain.aligned(2), plain.hidden(), plain.shown(false).shown(true)}),
              QStringList({"换算单位 EN_EXCHANGE_UNIT 80", "换算单位 EN_EXCHANGE_UNIT 80",
                           "-换算单位 EN_EXCHANGE_UNIT 80", "换算单位 EN_EXCHANGE_UNIT 80"}));
    EXPECT_EQ(plain.Alignment, 0);
    EXPECT_EQ(plain.aligned(2).Alignment, 2);
    const TColumnEh unseen = plain.visible(false);
    EXPECT_FALSE(unseen.Visible);
    EXPECT_TRUE(unseen.Printed) << "a column hidden on screen may still be printed";
    EXPECT_FALSE(plain.Checkboxes);
    EXPECT_TRUE(plain.checkboxes().Checkboxes);
    EXPECT_EQ(GridColumn("名称", "vc_name").Width, TColumnEh().Width) << "a UTF-8 caption, the record's own width";
    EXPECT_EQ(GridColumn("名称", "vc_name").Caption, QStringLiteral("名称"));
}

} // namespace
