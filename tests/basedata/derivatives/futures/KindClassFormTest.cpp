// The kind-class dialog: classes of dictionary 60650 added, renamed and deleted by the key each node keeps,
// kinds assigned to a class and taken out of it.
#include "basedata/derivatives/futures/KindClassForm.h"

#include <functional>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"

namespace {

// Opens the kind-class dialog, lets a lambda act on its controls, and then compares the
// dictionary, the kinds' classes, the notices and the boxes with what is expected. show() builds a
// new form per call, so a second call does not inherit the selection or edits of the first. Rows a
// dialog should find are inserted before show(), and the tables are read after it returns.
class KindClassFormTest : public DerivativesFixture {
protected:
    /// Shows the dialog and runs `act` on it while it is open.
    void show(const std::function<void(TKindClassFrm&)>& act) {
        TKindClassFrm form;
        // Capturing act by reference holds because the handler runs inside ShowModal(), while
        // show() and its argument still exist.
        m_ui.pushDialog([&act](QDialog& dialog) { act(static_cast<TKindClassFrm&>(dialog)); });
        form.ShowModal();
    }
    void addClass(const char* key, const char* name) {
        execute(QStringLiteral("insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) "
                               "values (60650, '%1', '%2', '2')")
                    .arg(QString::fromUtf8(key), QString::fromUtf8(name)));
    }
    // The row whose item is '!' is left out, so an empty list means that no class is stored.
    QStringList classes() {
        return rows(QStringLiteral("select c_lemma_item, vc_item_name, c_allow_edit from tdictionary where "
                                   "l_dictionary_no = 60650 and c_lemma_item <> '!' order by c_lemma_item"));
    }
    QStringList kindClasses() {
        return rows(QStringLiteral("select l_kind_no, vc_kind_class from tfuturekind where l_kind_no <= 3 order by "
                                   "l_kind_no"));
    }
    static void fill(TKindClassFrm& form, const char* key, const char* name) {
        form.edtLemmaItem->SetAsString(QString::fromUtf8(key));
        form.edtItemName->SetAsString(QString::fromUtf8(name));
    }
};

TEST_F(KindClassFormTest, ANewClassIsAddedAnnouncedAndSelectedAndAnExistingKeyIsRefused) {
    show([](TKindClassFrm& form) {
        fill(form, "IDX", "股指(美国)");
        form.btnAddClass->click();
        EXPECT_EQ(TKindClassFrm::NodeKey(form.tvClass->currentItem()), QStringLiteral("IDX"));
        EXPECT_EQ(form.tvClass->currentItem()->text(0), QStringLiteral("股指(美国)(IDX)"));
        // The key alone decides: another name does not make IDX new, so the second click adds no
        // row and sends no notice, only the box.
        fill(form, "IDX", "其他");
        form.btnAddClass->click();
    });
    EXPECT_EQ(classes(), QStringList{QStringLiteral("IDX|股指(美国)|2")});
    EXPECT_EQ(notices(), QStringList{QStringLiteral("tdictionary:0")});
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该词条已经存在!")});
}

TEST_F(KindClassFormTest, IncompleteOrUnknownClassesAreRefused) {
    show([](TKindClassFrm& form) {
        fill(form, "IDX", "");
        form.btnAddClass->click();
        // The form is now complete, but IDX was never stored, so modify and delete each refuse
        // with their own message.
        fill(form, "IDX", "股指");
        form.btnModifyClass->click();
        form.btnDeleteClass->click();
    });
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({QStringLiteral("数据没有填写完整!"), QStringLiteral("该词条不存在,请先新增!"),
                           QStringLiteral("该词条不存在!")}));
    EXPECT_EQ(classes(), QStringList());
}

// The key comes from the node, not from its text: a name holding "(" is renamed and deleted by its key.
TEST_F(KindClassFormTest, AClassNameWithAParenthesisKeepsItsKey) {
    // A node's text is the name followed by the key in parentheses, here 股指(美)(IDX); cutting it at
    // the first parenthesis would give 美)(IDX instead of IDX.
    addClass("IDX", "股指(美)");
    addClass("MTL", "金属");
    show([](TKindClassFrm& form) {
        // The dialog opens with IDX selected and both edits filled from it, so the steps below
        // need no click on the tree.
        EXPECT_EQ(form.edtLemmaItem->GetAsString(), QStringLiteral("IDX"));
        EXPECT_EQ(form.edtItemName->GetAsString(), QStringLiteral("股指(美)"));
        form.edtItemName->SetAsString(QStringLiteral("股指(欧)"));
        form.btnModifyClass->click();
        EXPECT_EQ(form.edtItemName->GetAsString(), QStringLiteral("股指(欧)"));
        form.btnDeleteClass->click();
        EXPECT_EQ(TKindClassFrm::NodeKey(form.tvClass->currentItem()), QStringLiteral("MTL"));
    });
    EXPECT_EQ(classes(), QStringList{QStringLiteral("MTL|金属|2")});
}

TEST_F(KindClassFormTest, KindsAreAssignedTakenOutByTickAndReleasedWithTheirClass) {
    addClass("IDX", "股指");
    show([](TKindClassFrm& form) {
        form.fmKind->SetValue(QStringLiteral("1,2,3"));
        form.btnAddKind->click();
        ASSERT_EQ(form.grdKind->rowCount(), 3);
        // Nothing is ticked yet, so this click only raises the box; the next one takes out row 2,
        // which holds kind 3.
        form.btnDeleteKind->click();
        form.grdKind->item(2, 0)->setCheckState(Qt::Checked);
        form.btnDeleteKind->click();
        EXPECT_EQ(form.grdKind->rowCount(), 2);
    });
    EXPECT_EQ(kindClasses(), QStringList({"1|IDX", "2|IDX", "3|"}));
    show([](TKindClassFrm& form) { form.btnDeleteClass->click(); });
    EXPECT_EQ(kindClasses(), QStringList({"1|", "2|", "3|"}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("请选择您要删除的记录!")});
}

TEST_F(KindClassFormTest, AssigningNeedsAClassAndAKind) {
    show([](TKindClassFrm& form) { form.btnAddKind->click(); });
    addClass("IDX", "股指");
    // This class is inserted after a dialog has already been open, so tdictionary is refreshed
    // before the next one; the other tests insert their classes before the first show() and make
    // no such call.
    RefreshTabmem(QStringLiteral("tdictionary|0"));
    show([](TKindClassFrm& form) { form.btnAddKind->click(); });
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("品类不能为空！"), QStringLiteral("品种不能为空！")}));
    EXPECT_EQ(kindClasses(), QStringList({"1|", "2|", "3|"}));
}

} // namespace
