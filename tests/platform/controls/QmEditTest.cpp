#include "platform/controls/QmEdit.h"

#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTest>

#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

struct TypingCase : LabelledCase {
    EditKind kind;
    int numericPrec;
    bool thousandSep;
    std::optional<double> min;
    const char* typed;
    const char* shown; ///< after the edit is left
    const char* value;
};

class TypedInput : public testing::TestWithParam<TypingCase> {};

// Typing goes through the edit's input rules key by key; a refused key leaves the text as it was.
TEST_P(TypedInput, KeepsOnlyWhatTheKindAdmits) {
    const TypingCase& c = GetParam();
    TQmEdit edit;
    edit.SetKind(c.kind);
    edit.SetNumericPrec(c.numericPrec);
    edit.SetThousandSep(c.thousandSep);
    if (c.min) {
        edit.SetMin(*c.min);
    }
    QTest::keyClicks(&edit, QString::fromUtf8(c.typed));
    emit edit.editingFinished();
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
    EXPECT_EQ(edit.GetAsString(), QString::fromUtf8(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TypedInput,
    testing::Values(
        TypingCase{{"numeric_refuses_letters"}, heNumeric, 2, false, {}, "1a2b.5c", "12.5", "12.5"},
        TypingCase{{"numeric_keeps_its_precision"}, heNumeric, 2, false, {}, "3.14159", "3.14", "3.14"},
        TypingCase{{"numeric_without_decimals_refuses_the_point"}, heNumeric, 0, false, {}, "7.5", "75", "75"},
        TypingCase{{"integer_refuses_the_point"}, heInteger, 4, false, {}, "12.34", "1234", "1234"},
        TypingCase{{"currency_takes_two_decimals"}, heCurrency, 6, false, {}, "9.999", "9.99", "9.99"},
        TypingCase{{"negative_admitted_without_a_minimum"}, heNumeric, 2, false, {}, "-4.5", "-4.5", "-4.5"},
        TypingCase{{"minimum_zero_refuses_the_sign"}, heNumeric, 2, false, 0.0, "-4.5", "4.5", "4.5"},
        TypingCase{{"thousands_grouped_once_left"}, heNumeric, 2, true, {}, "1234567.5", "1,234,567.5", "1234567.5"},
        TypingCase{{"comma_refused_without_thousands"}, heNumeric, 2, false, {}, "1,234", "1234", "1234"},
        TypingCase{{"string_takes_anything"}, heString, 2, false, {}, "ab,1.x", "ab,1.x", "ab,1.x"}),
    byLabel);

struct SetCase : LabelledCase {
    EditKind kind;
    bool thousandSep;
    const char* set;
    const char* shown;
};

class SetAsString : public testing::TestWithParam<SetCase> {};

TEST_P(SetAsString, PutsTheValueInTheKindsForm) {
    const SetCase& c = GetParam();
    TQmEdit edit;
    edit.SetKind(c.kind);
    edit.SetNumericPrec(3);
    edit.SetThousandSep(c.thousandSep);
    edit.SetAsString(QString::fromUtf8(c.set));
    EXPECT_EQ(edit.text(), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    Values, SetAsString,
    testing::Values(SetCase{{"decimals_within_precision_kept"}, heNumeric, false, "2.50", "2.50"},
                    SetCase{{"extra_decimals_rounded"}, heNumeric, false, "2.71828", "2.718"},
                    SetCase{{"rounding_drops_trailing_zeros"}, heNumeric, false, "1.99999", "2"},
                    SetCase{{"grouped_with_thousands"}, heNumeric, true, "-9876543.21", "-9,876,543.21"},
                    SetCase{{"text_of_no_number_shown_as_is"}, heInteger, false, "自动生成", "自动生成"},
                    SetCase{{"string_untouched"}, heString, true, "1234567", "1234567"}),
    byLabel);

TEST(QmEdit, ReadsNumbersWithoutSeparators) {
    TQmEdit edit;
    edit.SetKind(heNumeric);
    edit.SetThousandSep(true);
    edit.SetAsFloat(1234567.891);
    EXPECT_EQ(edit.text(), "1,234,567.89");
    EXPECT_DOUBLE_EQ(edit.GetAsFloat(), 1234567.89);
    edit.SetAsInteger(-42);
    EXPECT_EQ(edit.GetAsInteger(), -42);
}

/// Types `text` key by key; QTest's key clicks know Latin-1 keys only.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
    }
}

TEST(QmEdit, MaxLengthCountsGbkBytes) {
    TQmEdit edit;
    edit.SetMaxLength(5);
    typeText(&edit, QStringLiteral("证券代码"));
    EXPECT_EQ(edit.text(), "证券") << "two characters of two bytes each fit in five bytes, a third does not";
}

struct CheckCase : LabelledCase {
    EditKind kind;
    bool allowEmpty;
    const char* value;
    bool accepted;
};

class EditCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(EditCheck, AppliesTheEditsOwnRule) {
    const CheckCase& c = GetParam();
    TQmEdit edit;
    edit.SetKind(c.kind);
    edit.SetMin(-10);
    edit.SetMax(1000);
    edit.SetMinLength(3);
    edit.setAllowEmpty(c.allowEmpty);
    edit.SetAsString(QString::fromUtf8(c.value));
    EXPECT_EQ(edit.validate(), c.accepted);
}

INSTANTIATE_TEST_SUITE_P(Rules, EditCheck,
                         testing::Values(CheckCase{{"empty_refused_when_required"}, heNumeric, false, "", false},
                                         CheckCase{{"empty_allowed"}, heNumeric, true, "", true},
                                         CheckCase{{"maximum_itself_allowed"}, heNumeric, true, "1000", true},
                                         CheckCase{{"above_maximum"}, heNumeric, true, "1000.01", false},
                                         CheckCase{{"below_minimum"}, heInteger, true, "-11", false},
                                         CheckCase{{"no_number"}, heInteger, true, "自动生成", false},
                                         CheckCase{{"text_shorter_than_minimum"}, heString, true, "ab", false},
                                         CheckCase{{"text_of_minimum_length"}, heString, true, "abc", true}),
                         byLabel);

struct LimitCase : LabelledCase {
    double min;
    bool minAllow;
    double max;
    bool maxAllow;
    const char* value;
    const char* refusal;
};

class EditLimits : public testing::TestWithParam<LimitCase> {};

// Each limit at, below and above it, admitted and not: `<` told apart from `<=`.
TEST_P(EditLimits, RefuseWhatLiesOutsideAndSayHow) {
    const LimitCase& c = GetParam();
    TQmEdit edit;
    edit.SetKind(heNumeric);
    edit.SetNumericPrec(8);
    edit.SetMin(c.min);
    edit.SetMinAllow(c.minAllow);
    edit.SetMax(c.max);
    edit.SetMaxAllow(c.maxAllow);
    edit.SetAsString(QString::fromUtf8(c.value));
    EXPECT_EQ(edit.refusal(), QString::fromUtf8(c.refusal));
}

INSTANTIATE_TEST_SUITE_P(
    Limits, EditLimits,
    testing::Values(
        LimitCase{{"maximum_admitted"}, -10, true, 1000, true, "1000", ""},
        LimitCase{{"above_admitted_maximum"}, -10, true, 1000, true, "1000.000001", "不能大于1000！"},
        LimitCase{{"maximum_not_admitted"}, -10, true, 1000, false, "1000", "必须小于1000！"},
        LimitCase{{"below_maximum_not_admitted"}, -10, true, 1000, false, "999.999999", ""},
        LimitCase{{"minimum_admitted"}, -10, true, 1000, true, "-10", ""},
        LimitCase{{"below_admitted_minimum"}, -10, true, 1000, true, "-10.5", "不能小于-10！"},
        LimitCase{{"minimum_not_admitted"}, -10, false, 1000, true, "-10", "必须大于-10！"},
        LimitCase{{"above_minimum_not_admitted"}, -10, false, 1000, true, "-9.99999999", ""},
        LimitCase{{"limit_told_with_all_its_decimals"},
                  0,
                  true,
                  99999999.99999999,
                  true,
                  "100000000",
                  "不能大于99999999.99999999！"},
        LimitCase{{"limit_beyond_a_doubles_digits_told_as_written"},
                  0,
                  true,
                  99999999999999.99,
                  true,
                  "100000000000000",
                  "不能大于99999999999999.99！"},
        LimitCase{{"fractional_limit_told_as_written"}, 0.01, true, 1e15, true, "0", "不能小于0.01！"},
        LimitCase{{"negative_minimum_told_as_written"},
                  -99999999999999.99,
                  true,
                  0,
                  true,
                  "-100000000000000",
                  "不能小于-99999999999999.99！"},
        LimitCase{{"limit_past_the_digits_a_double_holds"},
                  0,
                  true,
                  1e18,
                  true,
                  "2000000000000000000",
                  "不能大于1000000000000000000！"},
        LimitCase{
            {"large_limit_without_exponent"}, 0, true, 1e15, false, "1000000000000000", "必须小于1000000000000000！"}),
    byLabel);

TEST(QmEdit, ReCheckPutsALoadedValueInFormAndChecksItAgain) {
    TQmEdit edit;
    edit.SetKind(heNumeric);
    edit.SetNumericPrec(2);
    int checks = 0;
    edit.setOnValidate([&] { return ++checks > 0; });
    edit.setText(QStringLiteral("12.3456"));
    edit.validate();
    edit.ReCheck();
    EXPECT_EQ(edit.text(), "12.35");

    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &leave);
    EXPECT_EQ(checks, 2) << "the loaded value is checked again when the edit is left";
}

} // namespace
