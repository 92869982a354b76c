#include "platform/controls/QmControl.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>
#include <QTest>
#include <QVBoxLayout>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmCheckCombo.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmDateTimePicker.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/QmSearchCombox.h"
#include "tests/support/LabelledCase.h"

namespace {

using testsupport::byLabel;
using testsupport::LabelledCase;

const QStringList kItems = {QStringLiteral("1|one"), QStringLiteral("2|two"), QStringLiteral("3|three")};

TPickerSource seats() {
    return [] {
        return QList<QPair<QString, QString>>{
            {QStringLiteral("S1"), QStringLiteral("north")},
            {QStringLiteral("S2"), QStringLiteral("south")},
            {QStringLiteral("S3"), QStringLiteral("east")},
        };
    };
}

std::unique_ptr<QWidget> numericEdit() {
    auto edit = std::make_unique<TQmEdit>();
    edit->SetKind(heNumeric);
    edit->SetNumericPrec(4);
    edit->SetThousandSep(true);
    return edit;
}
std::unique_ptr<QWidget> codeCombo() {
    auto combo = std::make_unique<TQmComboBox>();
    combo->SetItems(kItems);
    return combo;
}
std::unique_ptr<QWidget> checkCombo() {
    auto combo = std::make_unique<Tqmcheckcombo>();
    combo->SetItems(kItems);
    return combo;
}
std::unique_ptr<QWidget> timePicker() {
    auto picker = std::make_unique<TQmDateTimePicker>();
    picker->SetKind(dtkTime);
    return picker;
}
std::unique_ptr<QWidget> seatCombo(bool multi) {
    auto combo = std::make_unique<TSeatCombox>();
    combo->SetMultiSelect(multi);
    combo->SetDataSource(seats());
    return combo;
}
std::unique_ptr<QWidget> dictionaryFrame(bool multi) {
    auto frame = std::make_unique<TfmDictionary>();
    frame->SetMultiSelect(multi);
    frame->SetItems(kItems);
    return frame;
}

struct RoundTrip : LabelledCase {
    std::function<std::unique_ptr<QWidget>()> make;
    const char* set;
    const char* read;
};

class ValueRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(ValueRoundTrip, ReadsBackWhatWasSet) {
    const RoundTrip& c = GetParam();
    const std::unique_ptr<QWidget> widget = c.make();
    TQmControl* control = qmControl(widget.get());
    ASSERT_NE(control, nullptr);
    control->setValueAsString(QString::fromUtf8(c.set));
    EXPECT_EQ(control->valueAsString(), QString::fromUtf8(c.read));
}

INSTANTIATE_TEST_SUITE_P(
    Controls, ValueRoundTrip,
    testing::Values(RoundTrip{{"text_edit"}, [] { return std::make_unique<TQmEdit>(); }, "abc 证券", "abc 证券"},
                    RoundTrip{{"numeric_edit_without_separators"}, numericEdit, "1234567.125", "1234567.125"},
                    RoundTrip{{"numeric_edit_rounds_to_its_precision"}, numericEdit, "0.123456", "0.1235"},
                    RoundTrip{{"combo_code"}, codeCombo, "2", "2"},
                    RoundTrip{{"combo_unknown_code"}, codeCombo, "7", ""},
                    RoundTrip{{"check_combo_codes"}, checkCombo, "3,1", "1,3"},
                    RoundTrip{
                        {"date_picker"}, [] { return std::make_unique<TQmDateTimePicker>(); }, "19991231", "19991231"},
                    RoundTrip{{"time_picker"}, timePicker, "235900", "235900"},
                    RoundTrip{{"check_box_ticked"}, [] { return std::make_unique<TQmCheckBox>(); }, "1", "1"},
                    RoundTrip{{"check_box_anything_else"}, [] { return std::make_unique<TQmCheckBox>(); }, "true", "0"},
                    RoundTrip{{"button_caption"}, [] { return std::make_unique<TQmBitBtn>(); }, "确定(&O)", "确定(&O)"},
                    RoundTrip{{"seat_combo"}, [] { return seatCombo(false); }, "S2", "S2"},
                    RoundTrip{{"seat_combo_takes_the_first_of_a_list"}, [] { return seatCombo(false); }, "S3,S1", "S1"},
                    RoundTrip{{"seat_combo_multi"}, [] { return seatCombo(true); }, "S3,S1", "S1,S3"},
                    RoundTrip{{"dictionary_frame"}, [] { return dictionaryFrame(false); }, "3", "3"},
                    RoundTrip{{"dictionary_frame_multi"}, [] { return dictionaryFrame(true); }, "2,3", "2,3"}),
    byLabel);

/// A dialog's controls as the templates see them: through the common interface only.
class BoundDialog : public testing::Test {
protected:
    BoundDialog() {
        auto* layout = new QVBoxLayout(&dialog);
        auto bind = [&](QWidget* widget, const char* name, const char* keyword) {
            widget->setObjectName(QString::fromLatin1(name));
            qmControl(widget)->setHelpKeyword(QString::fromLatin1(keyword));
            layout->addWidget(widget);
        };
        auto* edit = new TQmEdit;
        bind(edit, "edtName", "vc_name|1");
        auto* combo = new TQmComboBox;
        combo->SetItems(kItems);
        bind(combo, "cboKind", "c_kind|1");
        auto* checks = new Tqmcheckcombo;
        checks->SetItems(kItems);
        bind(checks, "chkcboFlags", "vc_flags|1");
        bind(new TQmDateTimePicker, "dtpDate", "l_date|0");
        bind(new TQmCheckBox, "chkValid", "c_valid|1");
        auto* frame = new TfmDictionary;
        frame->SetItems(kItems);
        bind(frame, "fmLevel", "c_level|1");
        auto* seat = new TSeatCombox;
        seat->SetDataSource(seats());
        bind(seat, "seatcmbx", "vc_seat|1");
    }

    /// Every bound control's value by the field of its keyword.
    QMap<QString, QString> values() const {
        QMap<QString, QString> byField;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (const TQmControl* control = qmControl(widget); control && !control->helpKeyword().isEmpty()) {
                byField.insert(qmGetCol(control->helpKeyword(), 0), control->valueAsString());
            }
        }
        return byField;
    }
    void load(const QMap<QString, QString>& row) {
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            if (TQmControl* control = qmControl(widget); control && !control->helpKeyword().isEmpty()) {
                control->setValueAsString(row.value(qmGetCol(control->helpKeyword(), 0)));
            }
        }
    }

    QWidget dialog;
};

TEST_F(BoundDialog, LoadsAndReadsEveryBoundControlAlike) {
    const QMap<QString, QString> row = {
        {"vc_name", "东方"}, {"c_kind", "3"},  {"vc_flags", "1,2"}, {"l_date", "20240105"},
        {"c_valid", "1"},    {"c_level", "2"}, {"vc_seat", "S3"},
    };
    load(row);
    EXPECT_EQ(values(), row) << "the controls inside the frame carry no binding: the frame is the bound control";
}

TEST_F(BoundDialog, FindsEachControlByItsTag) {
    int tag = 0;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (TQmControl* control = qmControl(widget); control && !control->helpKeyword().isEmpty()) {
            control->setTag(++tag);
        }
    }
    EXPECT_EQ(qmControl(dialog.findChild<QWidget*>("fmLevel"))->tag(), 6);
}

TEST(LeaveCheck, RunsOncePerChangeAndKeepsTheFocusWhenRefused) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* code = new TQmEdit;
    auto* other = new TQmEdit;
    layout->addWidget(code);
    layout->addWidget(other);
    int checks = 0;
    code->setOnValidate([&] {
        ++checks;
        return code->text() != QLatin1String("bad");
    });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("bad"));
    other->setFocus();
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(QApplication::focusWidget(), code) << "a refused value keeps the focus";
    EXPECT_FALSE(code->lastCheck());

    other->setFocus();
    EXPECT_EQ(checks, 1) << "an unchanged value is not checked again";
    code->reset();
    code->setFocus();
    other->setFocus();
    EXPECT_EQ(checks, 2) << "after reset the next leave checks again";

    code->setFocus();
    QTest::keyClick(code, Qt::Key_Backspace);
    other->setFocus();
    EXPECT_EQ(checks, 3);
    EXPECT_EQ(QApplication::focusWidget(), other);
    EXPECT_TRUE(code->lastCheck());
}

TEST(ChangeHandler, RunsForTheOperatorsChangesNotForLoadedValues) {
    TQmEdit edit;
    int changes = 0;
    edit.setOnChange([&] { ++changes; });
    edit.SetAsString(QStringLiteral("loaded"));
    EXPECT_EQ(changes, 0);
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    EXPECT_EQ(changes, 2);
    edit.change();
    EXPECT_EQ(changes, 3) << "the templates run the handler themselves after loading";
}

} // namespace
