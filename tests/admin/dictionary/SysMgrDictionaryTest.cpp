// The data dictionary window on category 60645: an item added, renamed and deleted through the window and its entry
// dialog, the key length of the category's header row, a duplicate key, a failing write and the display texts.
#include <memory>

#include <gtest/gtest.h>

#include <QPushButton>

#include "admin/dictionary/SysMgrDictionaryForm.h"
#include "admin/dictionary/SysMgrEditDictionary.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/GridRecords.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/UiDriver.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/NativeSql.h"

namespace {

class SysMgrDictionaryTest : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        execute(QStringLiteral("delete from tdictionary where l_dictionary_no = 60645"));
        database().executeScript(
            "insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit, l_code_length) "
            "values (60645, '!', '机构类型', '2', 4);"
            "insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) "
            "values (60645, '1', '基金公司', '2');"
            "insert into tdictionary (l_dictionary_no, c_lemma_item, vc_item_name, c_allow_edit) "
            "values (60645, '2', '证券公司', '1');");
        login(1);
        m_form = std::make_unique<TSysMgrDictionaryForm>();
        m_form->SetCategory(QStringLiteral("60645"));
        m_form->show();
        m_calls.clear();
    }
    /// Enters the key and name in the entry dialog the next button opens and presses OK; the key's limit.
    void enter(const QString& key, const QString& name) {
        m_ui.pushDialog([this, key, name](QDialog& dialog) {
            auto& entry = static_cast<TfmSysMgrEditDictionary&>(dialog);
            m_keyLimit = entry.edtLemmaItem->MaxLength();
            m_caption = entry.windowTitle();
            m_keyLocked = entry.edtLemmaItem->isReadOnly();
            if (!m_keyLocked) {
                entry.edtLemmaItem->setText(key);
            }
            entry.edtItemName->setText(name);
            entry.btnOK->click();
            if (entry.isVisible()) {
                entry.btnCancel->click();
            }
        });
    }
    QStringList items() {
        return rows(QStringLiteral("select c_lemma_item||':'||vc_item_name||':'||c_allow_edit||':'||"
                                   "coalesce(l_code_length,-1) from tdictionary where l_dictionary_no = 60645 and "
                                   "c_lemma_item <> '!' order by c_lemma_item"));
    }
    void selectKey(const QString& key) {
        for (m_form->qryDictionary->First(); !m_form->qryDictionary->Eof(); m_form->qryDictionary->Next()) {
            if (m_form->qryDictionary->FieldByName(QStringLiteral("C_LEMMA_ITEM"))->AsString() == key) {
                return;
            }
        }
    }

    void TearDown() override {
        m_form.reset();
        MessagingFixture::TearDown();
    }

    std::unique_ptr<TSysMgrDictionaryForm> m_form;
    int m_keyLimit = 0;
    QString m_caption;
    bool m_keyLocked = false;
};

TEST_F(SysMgrDictionaryTest, AnItemIsAddedRenamedAndDeletedWithTheRefreshAfterEach) {
    EXPECT_EQ(m_form->windowTitle(), QStringLiteral("机构类型"));
    enter(QStringLiteral("9"), QStringLiteral("信托公司"));
    m_form->btnAdd->click();
    EXPECT_EQ(m_keyLimit, 4);
    EXPECT_EQ(m_form->LastOperation, 1);
    EXPECT_EQ(m_form->LastKey, QStringLiteral("9"));
    EXPECT_EQ(items(), QStringList({QStringLiteral("1:基金公司:2:-1"), QStringLiteral("2:证券公司:1:-1"),
                                    QStringLiteral("9:信托公司:1:0")}));
    EXPECT_EQ(m_form->qryDictionary->RecordCount(), 3);

    // An item that may not be edited is renamed all the same: the flag is only shown.
    selectKey(QStringLiteral("1"));
    enter(QString(), QStringLiteral("公募基金公司"));
    m_form->btnModify->click();
    EXPECT_EQ(m_caption, QStringLiteral("修改"));
    EXPECT_TRUE(m_keyLocked);
    EXPECT_EQ(m_form->LastOperation, 3);

    selectKey(QStringLiteral("2"));
    m_form->btnDelete->click();
    EXPECT_EQ(m_form->LastOperation, 2);
    EXPECT_EQ(m_form->LastKey, QStringLiteral("2"));
    EXPECT_EQ(items(), QStringList({QStringLiteral("1:公募基金公司:2:-1"), QStringLiteral("9:信托公司:1:0")}));
    EXPECT_EQ(notices(), QStringList({QStringLiteral("tdictionary:0"), QStringLiteral("tdictionary:0"),
                                      QStringLiteral("tdictionary:0")}));
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
}

TEST_F(SysMgrDictionaryTest, ADuplicateKeyIsRefusedInTheDialogAndAFailedWriteClearsTheKey) {
    enter(QStringLiteral("2"), QStringLiteral("重复"));
    m_form->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("已存在该记录")}));
    testsupport::refuse(database(), {.table = "tdictionary", .write = testsupport::Write::Insert});
    enter(QStringLiteral("7"), QStringLiteral("私募"));
    m_form->btnAdd->click();
    EXPECT_EQ(m_form->LastOperation, 1);
    EXPECT_EQ(m_form->LastKey, QString());
    EXPECT_EQ(m_ui.boxTexts().size(), 2U);
    EXPECT_EQ(items().size(), 2);
    EXPECT_EQ(notices(), QStringList());
}

TEST_F(SysMgrDictionaryTest, TheListNamesTheCategoryAndTellsWhetherAnItemMayBeEdited) {
    const TDBGridEh& grid = *m_form->dbgDictionary;
    ASSERT_EQ(m_form->qryDictionary->RecordCount(), 2);
    EXPECT_EQ(grid.Records()->displayText(0, 0), QStringLiteral("机构类型"));
    EXPECT_EQ(grid.Records()->displayText(0, 3), QStringLiteral("否"));
    EXPECT_EQ(grid.Records()->displayText(1, 3), QStringLiteral("是"));
}

} // namespace
