// The checks of bound controls at a save: which controls take part, the message, the focus and
// the page, and the caption a message names.
#include "framework/templates/ControlValidation.h"

#include <functional>

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "framework/templates/ControlBinding.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiDriver.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

/// A dialog panel with a form on a first page and one on a second, each with a bound required edit.
class ValidationTest : public testing::Test {
protected:
    // Both edits start with values that pass, so each test breaks just the rule it is about. The
    // first page stays current, which means the amount edit is off screen when validation starts
    // and still has to be checked.
    void SetUp() override {
        // The scripted backend collects message boxes in m_ui, where the tests read them back
        // through boxTexts().
        mavu::host::UiDriver::setBackend(&m_ui);
        m_pages = new QTabWidget(&m_panel);
        auto* first = new QWidget();
        auto* second = new QWidget();
        m_pages->addTab(first, QStringLiteral("一"));
        m_pages->addTab(second, QStringLiteral("二"));
        m_name = NewBoundControl<TQmEdit>(first, "edtName", "vc_name");
        m_amount = NewBoundControl<TQmEdit>(second, "edtAmount", "en_amount");
        m_amount->SetKind(heNumeric);
        // The limits are inclusive: 1 and 9999999999 pass, 0.5 and 10000000000 are refused. The
        // maximum does not fit a 32-bit integer, and the message has to print it in full, without
        // an exponent or decimals.
        m_amount->SetMin(1);
        m_amount->SetMax(9999999999.0);
        (new QFormLayout(first))->addRow(QStringLiteral("名  称："), m_name);
        (new QFormLayout(second))->addRow(QStringLiteral("数&量:"), m_amount);
        m_name->SetAsString(QStringLiteral("名"));
        m_amount->SetAsString(QStringLiteral("5"));
        m_panel.show();
    }
    // The backend is a plain pointer to a member of this fixture, so it must be cleared before
    // m_ui is destroyed or it would dangle into the next test.
    void TearDown() override { mavu::host::UiDriver::setBackend(nullptr); }

    mavu::host::ScriptedUiBackend m_ui;
    // The panel owns the tab widget, and through it the pages and edits, by Qt parentage. The raw
    // pointers below are valid as long as the panel lives and must not be deleted.
    QFrame m_panel;
    QTabWidget* m_pages;
    TQmEdit* m_name;
    TQmEdit* m_amount;
};

// One way to break a rule: act spoils the values of the valid form, box is the exact message
// expected, and onSecondPage tells which edit, and so which page, must be brought up.
struct RefusalCase : LabelledCase {
    std::function<void(TQmEdit* name, TQmEdit* amount)> act;
    const char* box;
    bool onSecondPage;
};

class RefusalTest : public ValidationTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, NamesTheFirstRefusedControlAndBringsItUp) {
    const RefusalCase& c = GetParam();
    // Needed for the cases that empty the name; in the others the name is filled, so this rule
    // does not interfere.
    m_name->setAllowEmpty(false);
    c.act(m_name, m_amount);
    EXPECT_FALSE(ValidateBoundControls(&m_panel));
    // Comparing the whole list also proves that a refusal shows exactly one box. The captions in
    // it are cleaned label texts: "名  称：" becomes 名称 and "数&量:" becomes 数量, without padding,
    // mnemonic mark or colon.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(c.box)}));
    QWidget* refused = c.onSecondPage ? static_cast<QWidget*>(m_amount) : m_name;
    EXPECT_EQ(m_pages->currentIndex(), c.onSecondPage ? 1 : 0);
    // focusWidget() on the panel gives the child that last received setFocus inside it, so the
    // check does not depend on the window manager activating the test window.
    EXPECT_EQ(m_panel.focusWidget(), refused);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusalTest,
    testing::Values(RefusalCase{{"EmptyRequiredText"},
                                [](TQmEdit* name, TQmEdit*) { name->SetAsString(QString()); },
                                "名称不能为空！",
                                false},
                    RefusalCase{{"NumberBelowItsMinimum"},
                                [](TQmEdit*, TQmEdit* amount) { amount->SetAsString("0.5"); },
                                "数量不能小于1！",
                                true},
                    RefusalCase{{"NumberAboveItsMaximum"},
                                [](TQmEdit*, TQmEdit* amount) { amount->SetAsString("10000000000"); },
                                "数量不能大于9999999999！",
                                true},
                    RefusalCase{{"TextLongerThanItsBytes"},
                                [](TQmEdit* name, TQmEdit*) {
                                    // The limit counts bytes, not characters. The three characters
                                    // set next would fit a limit of four characters, but each
                                    // takes at least two bytes in a Chinese encoding, so they
                                    // exceed four bytes.
                                    name->SetMaxLength(4);
                                    name->SetAsString(QStringLiteral("名称长"));
                                },
                                "名称长度不能超过4个字节！",
                                false},
                    RefusalCase{{"TheWindowsOwnText"},
                                [](TQmEdit*, TQmEdit* amount) {
                                    // A control's own check message replaces the built one
                                    // entirely: no caption is put in front of it, although the
                                    // rule broken is still the minimum of 1.
                                    amount->setCheckMessage(QStringLiteral("单位数量应在1到9999999999之间"));
                                    amount->SetAsString(QStringLiteral("0"));
                                },
                                "单位数量应在1到9999999999之间",
                                true},
                    RefusalCase{{"FirstOfTwoInTheirOrder"},
                                [](TQmEdit* name, TQmEdit* amount) {
                                    // Both edits are wrong here. Validation stops at the first in
                                    // order, so the name is reported alone and the first page
                                    // stays current.
                                    name->SetAsString(QString());
                                    amount->SetAsString(QStringLiteral("0"));
                                },
                                "名称不能为空！",
                                false}),
    byLabel);

TEST_F(ValidationTest, ValuesWithinTheRulesPassAtTheirLimits) {
    m_name->setAllowEmpty(false);
    for (const char* amount : {"1", "9999999999"}) {
        m_amount->SetAsString(QString::fromLatin1(amount));
        EXPECT_TRUE(ValidateBoundControls(&m_panel)) << amount;
    }
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
}

// Three controls would be refused if they took part: a disabled amount of 0 below its minimum of
// 1, a hidden required edit left empty, and a required edit with an empty field name.
TEST_F(ValidationTest, DisabledHiddenAndUnboundControlsTakeNoPart) {
    m_amount->SetAsString(QStringLiteral("0"));
    m_amount->setEnabled(false);
    auto* hidden = NewBoundControl<TQmEdit>(m_pages->widget(0), "edtHidden", "vc_hidden");
    hidden->setAllowEmpty(false);
    hidden->hide();
    auto* unbound = NewBoundControl<TQmEdit>(m_pages->widget(0), "edtUnbound", "");
    unbound->setAllowEmpty(false);
    EXPECT_TRUE(ValidateBoundControls(&m_panel));
    // Enabling the amount again turns the result to false, which proves that the pass above came
    // from skipping it and not from accepting the 0.
    m_amount->setEnabled(true);
    EXPECT_FALSE(ValidateBoundControls(&m_panel));
}

TEST_F(ValidationTest, AnOwnerCheckRunsWhenOwedAndTellsTheOperatorItself) {
    int checks = 0;
    // The check refuses on its first run and accepts from the second on, so the counter shows both
    // how often it ran and which answer it gave.
    m_amount->setOnValidate([&checks] {
        ++checks;
        return checks > 1;
    });
    // A value set by code owes no check.
    EXPECT_TRUE(ValidateBoundControls(&m_panel));
    EXPECT_EQ(checks, 0);
    // The key is typed on the edit's own page. Going back to page 0 afterwards means that the
    // index 1 expected below can only come from validation bringing the page up.
    m_pages->setCurrentIndex(1);
    QTest::keyClicks(m_amount, QStringLiteral("6"));
    m_pages->setCurrentIndex(0);
    EXPECT_FALSE(ValidateBoundControls(&m_panel));
    // Validation adds no box of its own when an owner check refuses, because that check is
    // expected to have spoken to the operator already.
    EXPECT_TRUE(m_ui.boxTexts().isEmpty());
    EXPECT_EQ(m_pages->currentIndex(), 1);
    // The check ran and told the operator: it runs again once the value is typed or reset.
    EXPECT_TRUE(ValidateBoundControls(&m_panel));
    // Still one run: the refusal used up the owed check, so the second validation passed without
    // asking again. A reset makes the check owed once more, and its second run accepts.
    EXPECT_EQ(checks, 1);
    m_amount->reset();
    EXPECT_TRUE(ValidateBoundControls(&m_panel));
    EXPECT_EQ(checks, 2);
}

// make builds a layout under the panel and returns the control whose caption is wanted; the panel
// owns everything built. An empty caption means that no label belongs to the control.
struct CaptionCase : LabelledCase {
    std::function<QWidget*(QWidget* panel)> make;
    const char* caption;
};

class CaptionTest : public testing::TestWithParam<CaptionCase> {};

TEST_P(CaptionTest, IsTheLabelTheOperatorReads) {
    QWidget panel;
    EXPECT_EQ(ControlCaption(GetParam().make(&panel)), QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, CaptionTest,
    testing::Values(CaptionCase{{"FormRow"},
                                [](QWidget* panel) {
                                    auto* edit = new TQmEdit(panel);
                                    (new QFormLayout(panel))->addRow(QStringLiteral("币    种:"), edit);
                                    return edit;
                                },
                                "币种"},
                    CaptionCase{{"FormRowOfAControlWithItsUnit"},
                                [](QWidget* panel) {
                                    // The form's label belongs to the wrapping row widget, not to
                                    // the edit, so the search has to climb from the edit to its
                                    // parent. The space and line break inside the label are
                                    // dropped from the caption.
                                    auto* row = new QWidget(panel);
                                    auto* edit = new TQmEdit(row);
                                    (new QHBoxLayout(row))->addWidget(edit);
                                    (new QFormLayout(panel))->addRow(QStringLiteral("能直接兑换 \n的目标币种："), row);
                                    return edit;
                                },
                                "能直接兑换的目标币种"},
                    CaptionCase{{"FormRowLayoutOfAnEditAndItsUnitLabel"},
                                [](QWidget* panel) {
                                    auto* edit = new TQmEdit(panel);
                                    // Here the form field is a layout, not a widget, so the edit
                                    // must be found inside it. The ‰ label to its right is a unit
                                    // and must not be taken for the caption.
                                    auto* row = new QHBoxLayout;
                                    row->addWidget(edit);
                                    row->addWidget(new QLabel(QStringLiteral("‰"), panel));
                                    (new QFormLayout(panel))->addRow(QStringLiteral("成交面值比例:"), row);
                                    return edit;
                                },
                                "成交面值比例"},
                    CaptionCase{{"FormNestedInTheWindowsLayout"},
                                [](QWidget* panel) {
                                    auto* edit = new TQmEdit(panel);
                                    auto* form = new QFormLayout;
                                    // Two wrong answers are on offer: the label of another row in
                                    // the same form, and the 列表 label that stands beside the form
                                    // in the outer layout.
                                    form->addRow(QStringLiteral("兑付日期:"), new TQmEdit(panel));
                                    form->addRow(QStringLiteral("兑付比例:"), edit);
                                    auto* outer = new QHBoxLayout(panel);
                                    outer->addWidget(new QLabel(QStringLiteral("列表"), panel));
                                    outer->addLayout(form);
                                    return edit;
                                },
                                "兑付比例"},
                    CaptionCase{{"GridCellToTheLeft"},
                                [](QWidget* panel) {
                                    auto* grid = new QGridLayout(panel);
                                    auto* edit = new TQmEdit(panel);
                                    // A label in the row above must lose to the one in the cell
                                    // directly left, (1, 0) for an edit at (1, 1). Only the
                                    // ampersand and the colon go; the bracketed letter stays,
                                    // giving 价格(P).
                                    grid->addWidget(new QLabel(QStringLiteral("其他:"), panel), 0, 0);
                                    grid->addWidget(new QLabel(QStringLiteral("价格(&P):"), panel), 1, 0);
                                    grid->addWidget(edit, 1, 1);
                                    return edit;
                                },
                                "价格(P)"},
                    CaptionCase{{"Buddy"},
                                [](QWidget* panel) {
                                    // No layout is involved: the buddy link alone ties label to
                                    // edit. The first label has a different edit as its buddy, so
                                    // taking just any label would fail.
                                    auto* edit = new TQmEdit(panel);
                                    (new QLabel(QStringLiteral("别的:"), panel))->setBuddy(new TQmEdit(panel));
                                    (new QLabel(QStringLiteral("代码:"), panel))->setBuddy(edit);
                                    return edit;
                                },
                                "代码"},
                    CaptionCase{{"None"}, [](QWidget* panel) { return new TQmEdit(panel); }, ""}),
    byLabel);

} // namespace
