// The templates' public routines: control values by class and by binding, snapshots, texts of
// numbers and fonts, print settings and lists.
#include "framework/templates/TemplatePublic.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>

#include "common/syspublic/SysPublic.h"
#include "framework/templates/ControlBinding.h"
#include "framework/templates/PickerLists.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "platform/middleware/QmPackage.h"
#include "tests/framework/templates/TemplateFixture.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

// Items in the form key|text, shared by the combo cases and the snapshot panel.
const QStringList kItems = {QStringLiteral("1|one"), QStringLiteral("2|two"), QStringLiteral("3|three")};

struct ValueCase : LabelledCase {
    // A factory and not a ready widget: the cases are built when GoogleTest registers them, which
    // may be before the QApplication that widgets need. The parent deletes what it returns.
    std::function<QWidget*(QWidget* parent)> make;
    const char* value;
};

class ControlValueTest : public testing::TestWithParam<ValueCase> {};

// Writes a value by the control's class and reads it back the same way, so both directions have to
// agree on the form of the text. Handling is asserted first, since a control left alone would make
// the comparison meaningless.
TEST_P(ControlValueTest, ReadsBackTheValueItWasGiven) {
    QWidget parent;
    QWidget* control = GetParam().make(&parent);
    ASSERT_TRUE(SetControlValue(control, QString::fromUtf8(GetParam().value)));
    EXPECT_EQ(GetControlValue(control), QString::fromUtf8(GetParam().value));
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ControlValueTest,
    testing::Values(
        ValueCase{{"Label"}, [](QWidget* p) { return NewBoundControl<QLabel>(p, "lbl", ""); }, "标题"},
        ValueCase{{"Edit"}, [](QWidget* p) { return NewBoundControl<QLineEdit>(p, "edt", ""); }, "abc"},
        ValueCase{{"Memo"}, [](QWidget* p) { return NewBoundControl<QPlainTextEdit>(p, "mem", ""); }, "a\nb"},
        ValueCase{{"CheckBox"}, [](QWidget* p) { return NewBoundControl<QCheckBox>(p, "chk", ""); }, "1"},
        ValueCase{{"ComboBox"},
                  [](QWidget* p) {
                      auto* combo = NewBoundControl<QComboBox>(p, "cbo", "");
                      // The items have to be in place before the value is set, as a combo that is
                      // not editable can show nothing but one of its items.
                      combo->addItems(kItems);
                      return combo;
                  },
                  "2|two"},
        ValueCase{{"TypedEdit"},
                  [](QWidget* p) {
                      auto* edit = NewBoundControl<TQmEdit>(p, "edt", "");
                      edit->SetKind(heNumeric);
                      // Grouping is switched on to show that the value still comes back as 1234.5,
                      // without a separator.
                      edit->SetThousandSep(true);
                      return edit;
                  },
                  "1234.5"},
        ValueCase{{"TypedComboKeepsTheItemText"},
                  [](QWidget* p) {
                      auto* combo = NewBoundControl<TQmComboBox>(p, "cbo", "");
                      // The value here is the whole item, 3|three, whereas the lookup by keyword
                      // further down gives the key alone.
                      combo->SetItems(kItems);
                      return combo;
                  },
                  "3|three"},
        ValueCase{{"CheckCombo"},
                  [](QWidget* p) {
                      auto* combo = NewBoundControl<Tqmcheckcombo>(p, "chk", "");
                      // The value is the keys of the ticked items joined by commas, so 1,3 ticks
                      // the first and the third.
                      combo->SetItems(kItems);
                      return combo;
                  },
                  "1,3"},
        ValueCase{{"TypedCheckBox"}, [](QWidget* p) { return NewBoundControl<TQmCheckBox>(p, "chk", ""); }, "1"},
        ValueCase{{"TimePicker"},
                  [](QWidget* p) {
                      auto* picker = NewBoundControl<TQmDateTimePicker>(p, "dtp", "");
                      // A time is written as a plain number without a leading zero: 93015 is
                      // 09:30:15.
                      picker->SetKind(dtkTime);
                      return picker;
                  },
                  "93015"},
        ValueCase{{"PickerCombo"},
                  [](QWidget* p) {
                      auto* combo = NewBoundControl<TSeatCombox>(p, "cbo", "");
                      // The source names S1 differently from the value of the case, so the test
                      // also shows that the given text is kept and not replaced by the source's.
                      combo->SetDataSource([] {
                          return QList<QPair<QString, QString>>{{QStringLiteral("S1"), QStringLiteral("北")}};
                      });
                      return combo;
                  },
                  "S1|席位"}),
    byLabel);

// The return value tells a caller that the class was not handled; the slider must keep its 7.
TEST(SetControlValue, LeavesAClassItDoesNotHandleAlone) {
    QSlider slider;
    slider.setValue(7);
    EXPECT_FALSE(SetControlValue(&slider, QStringLiteral("3")));
    EXPECT_EQ(slider.value(), 7);
}

/// A panel holding an edit, a page control of two pages and a scroll box, as a dialog nests them.
class SnapshotTest : public testing::Test {
protected:
    // Controls made with a null parent are handed over in the body by addTab, setParent and
    // setWidget, so in the end the panel owns them all, directly or through its children. The
    // initialisers follow the order of the members.
    SnapshotTest()
        : m_name(NewBoundControl<TQmEdit>(&m_panel, "edtName", "vc_name")),
          m_pages(NewBoundControl<QTabWidget>(&m_panel, "pgc", "")),
          m_code(NewBoundControl<TQmEdit>(nullptr, "edtCode", "vc_code")),
          m_note(NewBoundControl<QLineEdit>(nullptr, "edtNote", "")),
          m_scroll(NewBoundControl<QScrollArea>(&m_panel, "scb", "")),
          m_flag(NewBoundControl<TQmComboBox>(nullptr, "cboFlag", "c_flag||0")) {
        // The edit is itself the page, while the second page is a frame with the edit inside, so
        // both ways of nesting are covered.
        m_pages->addTab(m_code, QStringLiteral("一"));
        auto* second = new QFrame;
        second->setObjectName(QStringLiteral("tabTwo"));
        m_pages->addTab(second, QStringLiteral("二"));
        m_note->setParent(second);
        m_flag->SetItems(kItems);
        // The scroll box's content has no object name, so a walk through the panel has to pass an
        // unnamed widget to reach the combo.
        auto* inner = new QWidget;
        m_flag->setParent(inner);
        m_scroll->setWidget(inner);
    }
    // Gives each control a value that differs from its empty state; index 1 selects 2|two.
    void fill() {
        m_name->SetAsString(QStringLiteral("名"));
        m_code->SetAsString(QStringLiteral("C1"));
        m_note->setText(QStringLiteral("备注"));
        m_flag->SetItemIndex(1);
    }
    // Reads the widgets directly and not through GetControlValue, so an error there cannot hide in
    // both the result and the expectation.
    QStringList values() const { return {m_name->text(), m_code->text(), m_note->text(), m_flag->currentText()}; }

    // Declared before the pointers because their initialisers use its address. Its destructor
    // deletes the controls, so the pointers own nothing.
    QFrame m_panel;
    TQmEdit* m_name;
    QTabWidget* m_pages;
    TQmEdit* m_code;
    QLineEdit* m_note;
    QScrollArea* m_scroll;
    TQmComboBox* m_flag;
};

// The values are altered in different ways after the snapshot, by another text, an empty one and
// no selection, and each has to be undone.
TEST_F(SnapshotTest, PutsBackTheValuesOfEveryPage) {
    fill();
    const QString snapshot = SaveControlValues(&m_panel, false);
    m_name->SetAsString(QStringLiteral("x"));
    m_code->SetAsString(QString());
    m_note->setText(QStringLiteral("y"));
    m_flag->SetItemIndex(-1);
    EXPECT_TRUE(RestoreControlValues(&m_panel, snapshot, false));
    EXPECT_EQ(values(), QStringList({"名", "C1", "备注", "2|two"}));
}

// Both labels have an empty object name, so a snapshot that went by name alone would give them the
// same text.
TEST_F(SnapshotTest, UnnamedCaptionsKeepTheirOwnTexts) {
    auto* first = new QLabel(QStringLiteral("代码:"), &m_panel);
    auto* second = new QLabel(QStringLiteral("名称:"), &m_panel);
    const QString snapshot = SaveControlValues(&m_panel, false);
    first->clear();
    second->clear();
    EXPECT_TRUE(RestoreControlValues(&m_panel, snapshot, false));
    EXPECT_EQ(QStringList({first->text(), second->text()}), QStringList({"代码:", "名称:"}));
}

// With the flag true just the typed controls take part. The note is a plain QLineEdit and keeps
// its y, while the typed name goes back from x to 名.
TEST_F(SnapshotTest, TypedControlsOnlyLeaveTheOthersAlone) {
    fill();
    const QString snapshot = SaveControlValues(&m_panel, true);
    m_note->setText(QStringLiteral("y"));
    m_name->SetAsString(QStringLiteral("x"));
    RestoreControlValues(&m_panel, snapshot, true);
    EXPECT_EQ(values(), QStringList({"名", "C1", "y", "2|two"}));
}

// A snapshot is the text of a TqmPackage keyed by object name. This one holds edtName alone, so
// restoring it also clears the other three controls: restoring replaces the panel's state and does
// not merge into it.
TEST_F(SnapshotTest, AControlMissingFromTheSnapshotIsEmptied) {
    fill();
    TqmPackage partial;
    partial.Add(QStringLiteral("edtName"), QStringLiteral("名二"));
    EXPECT_TRUE(RestoreControlValues(&m_panel, partial.GetText(), false));
    EXPECT_EQ(values(), QStringList({"名二", "", "", ""}));
}

// The keyword is the field name from the control's binding, not its object name. Case does not
// matter, a combo showing 2|two yields its key 2, and an unknown keyword yields an empty text.
TEST_F(SnapshotTest, ValueByKeywordIsFoundAtAnyDepth) {
    fill();
    EXPECT_EQ(GetControlValueByKeyword(QStringLiteral("VC_CODE"), &m_panel), QStringLiteral("C1"));
    EXPECT_EQ(GetControlValueByKeyword(QStringLiteral("c_flag"), &m_panel), QStringLiteral("2"));
    EXPECT_TRUE(GetControlValueByKeyword(QStringLiteral("vc_other"), &m_panel).isEmpty());
}

struct NumberCase : LabelledCase {
    EditKind kind;
    bool thousands;
    const char* text;
    // Expected from GetNumberEditText; plain below is what GetEditText gives for the same edit.
    const char* number;
    const char* plain;
};

class EditTextTest : public testing::TestWithParam<NumberCase> {};

// The kind and the grouping are set before the text, so the edit already has them when the text
// arrives.
TEST_P(EditTextTest, GivesTheNumberWithoutSeparators) {
    TQmEdit edit;
    edit.SetKind(GetParam().kind);
    edit.SetThousandSep(GetParam().thousands);
    edit.setText(QString::fromLatin1(GetParam().text));
    EXPECT_EQ(GetNumberEditText(&edit), QString::fromLatin1(GetParam().number));
    EXPECT_EQ(GetEditText(&edit), QString::fromLatin1(GetParam().plain));
}

// Commas are dropped from a number, so 1,234.5 becomes 1234.5, but kept in a text even with
// grouping on. The number form also turns an empty text or 0.000 into 0 and trims the trailing
// blank of the text case; the plain form leaves all three as they are.
INSTANTIATE_TEST_SUITE_P(Kinds, EditTextTest,
                         testing::Values(NumberCase{{"Grouped"}, heNumeric, true, "1,234.5", "1234.5", "1234.5"},
                                         NumberCase{{"EmptyNumberIsZero"}, heCurrency, false, "", "0", ""},
                                         NumberCase{{"ZeroIsZero"}, heNumeric, false, "0.000", "0", "0.000"},
                                         NumberCase{{"TextKeepsItsCommas"}, heString, true, "a,b ", "a,b", "a,b "}),
                         byLabel);

// The flags are one digit each: bold sets the first and strikeout the last, giving 1001. The
// colour is a decimal number with red in the highest byte: 0x123456 is 1193046.
TEST(FontToText, ReadsBackNameSizeFlagsAndColour) {
    QFont font(QStringLiteral("宋体"), 12);
    font.setBold(true);
    font.setStrikeOut(true);
    const QString text = FontToText(font, QColor(0x12, 0x34, 0x56), u';');
    EXPECT_EQ(text, QStringLiteral("宋体;12;1001;1193046"));
    QFont read;
    QColor color;
    TextToFont(text, u';', read, color);
    // Writing the font out again compares what the text carries and leaves aside other attributes
    // in which two QFont objects may differ.
    EXPECT_EQ(FontToText(read, color, u';'), text);
}

class TemplateSqlTest : public TemplateFixture {};

// Conditions are separated by ^ and each reads field|operator|value. The list names the fields
// that may be used: vc_password is not in it, so it is missing from the SQL and its item is logged
// instead.
TEST_F(TemplateSqlTest, ConditionToSQLWritesTheItemsItLeavesOutToTheHostLog) {
    EXPECT_EQ(ConditionToSQL(QStringLiteral("vc_currency_no|=|'USD'^vc_password|=|'x'"), {"vc_currency_no"}),
              QStringLiteral("  and vc_currency_no = 'USD'  "));
    EXPECT_TRUE(hostLogHas(0, QStringLiteral("[ConditionToSQL]忽略无效的查询条件:vc_password|=|'x'")));
}

TEST_F(TemplateSqlTest, PrintSettingsAreSavedAndReadBack) {
    // The row carries the same values fm, 1, 1 and 1001 that the save and the load below pass.
    execute(QStringLiteral(
        "insert into ttemplatequeryconfig (l_config_id, vc_config_name, vc_config_key1, "
        "vc_config_key2, c_config_type, l_operator_no) values (1, '单表维护布局', 'fm', '1', '1', 1001)"));
    // The apostrophe in the title would end its SQL literal early unless the save escapes it, and
    // the load must give back a single one.
    const TPrevewConfig config{"1", "1", "0", "1", "币种'表", "宋体;9;0000;0", "左", "中", "右", {}, {}, {}};
    ExecuteSQLCmd(SavePreviewConfigSQL(QStringLiteral("fm"), QStringLiteral("1"), QStringLiteral("1"),
                                       QStringLiteral("1001"), config));
    TPrevewConfig read;
    LoadPreviewConfig(QStringLiteral("fm"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1001"), read);
    EXPECT_EQ(QStringList({read.Orientation, read.Title, read.TitleFont, read.RightSubtitle}),
              QStringList({"1", "币种'表", "宋体;9;0000;0", "右"}));
}

// The last argument limits the joined fields to the first two, so l_precision is selected but does
// not appear in the rows.
TEST_F(TemplateSqlTest, FillStringsFromSQLJoinsTheFirstFields) {
    QStringList rows;
    EXPECT_EQ(FillStringsFromSQL(QStringLiteral("select vc_currency_no, vc_currency_name, l_precision from "
                                                "tcurrencyinfo order by 1"),
                                 rows, u'|', 2),
              2);
    EXPECT_EQ(rows, QStringList({"HKD|港币", "USD|美元"}));
    // The list still holds the two rows from above; the expectation of a single row shows that
    // they are replaced and not added to. Without a field count both selected fields are joined.
    FillStringsFromSQLDefault(QStringLiteral("select vc_currency_no, l_precision from tcurrencyinfo where "
                                             "vc_currency_no = 'USD'"),
                              rows, u'^');
    EXPECT_EQ(rows, QStringList({"USD^2"}));
}

// Each character of classes is one class, so 4r asks for class 4 or class r.
struct ForeignMarketCase : testsupport::LabelledCase {
    const char* classes;
    QStringList markets;
};

class ForeignMarketTest : public TemplateFixture, public testing::WithParamInterface<ForeignMarketCase> {};

/// Markets of class 4 only, of class r only, of both (kept as the business-class picker keeps them) and a
/// domestic market of both.
TEST_P(ForeignMarketTest, AMarketOfAnyOfTheClassesIsOffered) {
    for (const char* values :
         {"'a', 'HK', '1,4'", "'b', 'US', 'r'", "'8', 'US', '1,4,r'", "'7', 'CN', '4,r'", "'c', 'SG', null"}) {
        execute(QStringLiteral("insert into tmarketinfo (c_market_no, vc_country_no, vc_busin_classes) values (%1)")
                    .arg(QString::fromLatin1(values)));
    }
    QStringList markets;
    // The order counts as well: market 8 is inserted after a and b but expected first.
    for (const auto& [market, name] : ForeignMarketPairs(QString::fromLatin1(GetParam().classes))) {
        markets.append(market);
    }
    EXPECT_EQ(markets, GetParam().markets);
}

// For 4r, market a matches by 4, b by r and 8 by both. With no class asked for the class filter
// falls away, so c, whose classes are null, appears too. The domestic market 7 is absent in each
// case.
INSTANTIATE_TEST_SUITE_P(Classes, ForeignMarketTest,
                         testing::Values(ForeignMarketCase{{"EitherOfTwo"}, "4r", {"8", "a", "b"}},
                                         ForeignMarketCase{{"OneClass"}, "4", {"8", "a"}},
                                         ForeignMarketCase{{"NoClass"}, "", {"8", "a", "b", "c"}}),
                         testsupport::byLabel);

} // namespace
