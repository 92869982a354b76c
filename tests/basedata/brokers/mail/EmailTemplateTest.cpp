// The send templates, their dialog with the parameter insertion and the address picker, and the rule list.
#include "basedata/brokers/mail/FEmailSendModeSet.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>

#include "basedata/brokers/mail/TEmailSendMode.h"
#include "basedata/brokers/mail/frmEmailDealRule.h"
#include "basedata/brokers/mail/frmEmailModeQuery.h"
#include "basedata/brokers/mail/frmGroupMailList.h"
#include "platform/controls/DBGridEh.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/host/UiBackend.h"
#include "tests/basedata/brokers/mail/MailFixture.h"

namespace {

using mavu::host::MbResult::Yes;

// Drives the template list of operator 1001 and the dialogs it opens. The seed has template 1,
// owned by 1001, and template 2, owned by 1002. A dialog's steps are queued first and run while
// the list's click handler is still waiting for that dialog.
class EmailTemplateTest : public MailFixture {
protected:
    void SetUp() override {
        MailFixture::SetUp();
        // The list is made after the base set-up, which loads the data and logs the operator in.
        list = std::make_unique<TFEmailSendModeSet>();
    }
    // Gives id/name/broker/operator/addressees in id order, so a freshly added template is the
    // last entry.
    QStringList templates() {
        return rows(QStringLiteral("select l_template_id || '/' || vc_template_name || '/' || vc_broker_no || '/' || "
                                   "l_operator || '/' || vc_addressee_operator from tmailsendtemplate order by "
                                   "l_template_id"));
    }
    /// Fills the add dialog with a name, broker F1 and a recipient, then runs `more` and OK.
    void addTemplate(const QString& name, const std::function<void(TTEmailSendMode&)>& more = {}) {
        m_ui.pushDialog([=](QDialog& dialog) {
            auto& form = static_cast<TTEmailSendMode&>(dialog);
            EXPECT_EQ(form.windowTitle(), QStringLiteral("新增邮件模板"));
            form.edt2->SetAsString(name);
            form.fmdctnryfmdicbroker->SetValue(QStringLiteral("F1"));
            form.edt3->SetAsString(QStringLiteral("x@y.com;"));
            // This runs after the standard values are filled in and before OK, so a test can read
            // what the dialog shows or overwrite a field.
            if (more) {
                more(form);
            }
            form.btn3->click();
        });
        list->btn1Click();
    }
    std::unique_ptr<TFEmailSendModeSet> list;
};

// The dialog shows id 3 after the seeded 1 and 2. The refused add does not use that id up: the
// next add is saved as 3, with the blanks around its name cut.
TEST_F(EmailTemplateTest, AnAddTakesTheNextIdAndADuplicateNameIsRefused) {
    QString shownId;
    addTemplate(QStringLiteral("T2"), [&shownId](TTEmailSendMode& form) { shownId = form.edt1->GetAsString(); });
    EXPECT_EQ(shownId, QStringLiteral("3"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"模板名称不唯一,请重新设置！"}));
    addTemplate(QStringLiteral(" T3 "));
    EXPECT_EQ(templates().last(), QStringLiteral("3/T3/F1/1001/x@y.com;"));
    EXPECT_EQ(listed(list->qry1, "l_template_id"), QStringList({"1", "2", "3"}));
}

TEST_F(EmailTemplateTest, AModifyKeepsItsOwnNameButNotAnothers) {
    locate(list->qry1, "l_template_id", QStringLiteral("1"));
    ASSERT_TRUE(list->btn_modif->isEnabled());
    // T2 belongs to template 2 and is refused. T1 is the template's own name and must not count as
    // a duplicate of itself. One box over both rounds shows the difference.
    for (const char* name : {"T2", "T1"}) {
        m_ui.pushDialog([name](QDialog& dialog) {
            auto& form = static_cast<TTEmailSendMode&>(dialog);
            EXPECT_EQ(form.windowTitle(), QStringLiteral("修改邮件模板"));
            EXPECT_EQ(form.edt3->GetAsString(), QStringLiteral("a1@x.com;"));
            form.edt2->SetAsString(QString::fromLatin1(name));
            form.edt5->SetAsString(QStringLiteral("new title"));
            form.btn3->click();
        });
        list->btn_modifClick();
        // The next round must open template 1 again, whichever row the list made current after the
        // dialog closed.
        locate(list->qry1, "l_template_id", QStringLiteral("1"));
    }
    // The case expression reduces the time stamp to set or none, so the check does not depend on
    // the clock.
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"模板名称不唯一,请重新设置！"}));
    EXPECT_EQ(rows(QStringLiteral("select vc_template_name || '/' || vc_mail_title || '/' || l_operator || '/' || "
                                  "case when d_datetime is null then 'none' else 'set' end from tmailsendtemplate "
                                  "where l_template_id = 1")),
              QStringList({"T1/new title/1001/set"}));
}

TEST_F(EmailTemplateTest, ALongBodyAsksAndYesSavesItWhole) {
    // 3899 letters and one character of two GBK bytes: 3900 characters, 3901 bytes.
    const QString body = QString(3899, u'a') + QStringLiteral("中");
    // The question comes although the text has just 3900 characters, so the length is measured in
    // bytes and the two-byte character tips it over.
    m_ui.pushAnswer(Yes);
    addTemplate(QStringLiteral("Long"), [&body](TTEmailSendMode& form) { form.mmomailcontext->setPlainText(body); });
    EXPECT_EQ(m_ui.boxTexts(),
              QStringList({"邮件内容长度超过3900个字符，邮件提醒时将面临被截掉的可能，还要继续本次的修改吗？"}));
    // Yes saves the text uncut, including the character that exceeds the limit.
    EXPECT_EQ(rows(QStringLiteral("select vc_mail_text from tmailsendtemplate where vc_template_name = 'Long'")),
              QStringList({body}));
}

// The text is 3901 single-byte characters, one over the limit. No answer is queued, and the
// unanswered question does not count as Yes, so the two seeded templates remain.
TEST_F(EmailTemplateTest, ALongBodyAnsweredNoIsNotSaved) {
    addTemplate(QStringLiteral("Long"),
                [](TTEmailSendMode& form) { form.mmomailcontext->setPlainText(QString(3901, u'a')); });
    EXPECT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_EQ(templates().size(), 2);
}

// The list's handlers are called past their disabled buttons and must stop before a dialog opens.
// An empty dialog record proves that for the modify, and the queued Yes rules out a missing answer
// as the reason for the delete.
TEST_F(EmailTemplateTest, AnotherOperatorsTemplateIsNeitherChangedNorDeleted) {
    locate(list->qry1, "l_template_id", QStringLiteral("2"));
    EXPECT_FALSE(list->btn_modif->isEnabled());
    EXPECT_FALSE(list->btn_delete->isEnabled());
    m_ui.pushAnswer(Yes);
    list->btn_modifClick();
    list->btn_deleteClick();
    EXPECT_TRUE(m_ui.dialogs().empty());
    EXPECT_EQ(templates().size(), 2);
    // Saving the other operator's template through the dialog itself changes nothing either.
    TTEmailSendMode dialog;
    // The id and the mode must be set before ShowModal, since they tell the dialog which template
    // to save.
    dialog.TemplateId = QStringLiteral("2");
    dialog.EditMode = TEditMode::Modify;
    m_ui.pushDialog([](QDialog& shown) {
        auto& form = static_cast<TTEmailSendMode&>(shown);
        form.edt2->SetAsString(QStringLiteral("taken"));
        form.btn3->click();
    });
    dialog.ShowModal();
    EXPECT_EQ(templates().at(1), QStringLiteral("2/T2/F1/1002/b2@y.com;"));
}

// The question names the template by its id, not by its name.
TEST_F(EmailTemplateTest, TheOwnTemplateIsDeletedAfterTheQuestion) {
    locate(list->qry1, "l_template_id", QStringLiteral("1"));
    m_ui.pushAnswer(Yes);
    list->btn_deleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({"确认是否删除邮件发送模板:1"}));
    EXPECT_EQ(templates().size(), 1);
}

// The condition on broker F1 hides template 1. The helper also saves T3 under F1, so after the
// reload the list shows 2 and 3. If the reload dropped the condition, template 1 would be back.
TEST_F(EmailTemplateTest, TheQueryKeepsItsConditionsForLaterReloads) {
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TfrmEmailModeQuery&>(dialog);
        form.fmdicbroker->SetValue(QStringLiteral("F1"));
        form.btn1->click();
    });
    list->btn4Click();
    EXPECT_EQ(listed(list->qry1, "l_template_id"), QStringList({"2"}));
    addTemplate(QStringLiteral("T3"));
    EXPECT_EQ(listed(list->qry1, "l_template_id"), QStringList({"2", "3"}));
}

// The body caret is put in the second line behind the c, and the second parameter line is made
// current. The double click then inserts the bracketed part without its leading number, which
// turns cd into c[STOCK_CODE]d.
TEST_F(EmailTemplateTest, TheParameterGoesToTheRememberedCaretOfTheBody) {
    TTEmailSendMode dialog;
    EXPECT_EQ(dialog.mmoparmeter->toPlainText(), QStringLiteral("1[ORDER_ID]\n2[STOCK_CODE]"));
    dialog.mmomailcontext->setPlainText(QStringLiteral("ab\ncd"));
    QTextCursor body(dialog.mmomailcontext->document()->findBlockByNumber(1));
    body.movePosition(QTextCursor::Right);
    dialog.mmomailcontext->setTextCursor(body);
    dialog.mmoparmeter->setTextCursor(QTextCursor(dialog.mmoparmeter->document()->findBlockByNumber(1)));
    // The press comes before the double click, as it does with a real mouse, so that the body
    // position is known when the insertion happens.
    dialog.mmoparmeterMouseDown();
    dialog.mmoparmeterDblClick();
    EXPECT_EQ(dialog.mmomailcontext->toPlainText(), QStringLiteral("ab\nc[STOCK_CODE]d"));
}

TEST_F(EmailTemplateTest, ThePickerReturnsTheChosenAddressesAndReopensThemOncePerRow) {
    TTEmailSendMode dialog;
    dialog.edt3->SetAsString(QStringLiteral("a1@x.com; z@z.com,a1@x.com"));
    QStringList reopened;
    m_ui.pushDialog([&reopened](QDialog& shown) {
        auto& picker = static_cast<TfrmGroupMailList&>(shown);
        // The addresses are read before the picker is touched, so they show what was parsed from
        // the edit field.
        reopened = picker.ChosenAddresses();
        // Group 2 (public, of 1002): its members A1 and B2.
        picker.dxtlgroup->setCurrentItem(picker.dxtlgroup->topLevelItem(1));
        ASSERT_EQ(picker.dxtladdess->topLevelItemCount(), 2);
        picker.btnAddAllMailClick();
        picker.btnqmbtbtnokClick();
    });
    dialog.btnAddMailListGroupClick();
    EXPECT_EQ(reopened, QStringList({"a1@x.com", "z@z.com"}));
    EXPECT_EQ(dialog.edt3->GetAsString(), QStringLiteral("a1@x.com;z@z.com;b2@y.com;"));
    // The pointer is back to null once the picker closes, so the next click starts with a new one.
    EXPECT_EQ(dialog.MailList, nullptr);
    m_ui.pushDialog([&reopened](QDialog& shown) {
        reopened = static_cast<TfrmGroupMailList&>(shown).ChosenAddresses();
        static_cast<TfrmGroupMailList&>(shown).btnqmbtbtnokClick();
    });
    dialog.btnAddMailListGroupClick();
    EXPECT_EQ(reopened, QStringList({"a1@x.com", "z@z.com", "b2@y.com"}));
}

// The rows b and c are removed together, and the row that followed them, d, becomes current. The
// first row is deselected by hand, so a selection made by the picker itself cannot add a to the
// removed rows.
TEST_F(EmailTemplateTest, ThePickerRemovesTheSelectedAddresses) {
    TfrmGroupMailList picker;
    picker.IniAllMailAddress(QStringLiteral("a;b;c;d"));
    picker.dxtlMailList->topLevelItem(0)->setSelected(false);
    picker.dxtlMailList->topLevelItem(1)->setSelected(true);
    picker.dxtlMailList->topLevelItem(2)->setSelected(true);
    picker.btnDeleteMailClick();
    EXPECT_EQ(picker.ChosenAddresses(), QStringList({"a", "d"}));
    EXPECT_EQ(picker.dxtlMailList->currentItem()->text(0), QStringLiteral("d"));
    picker.btnDeleteAllMailClick();
    EXPECT_TRUE(picker.ChosenAddresses().isEmpty());
}

// The second member is selected before the first, and the result keeps that order: b2 comes before
// a1 although the list shows them the other way round.
TEST_F(EmailTemplateTest, TheArrowAddsTheSelectedMembersInTheOrderTheyWereSelected) {
    TfrmGroupMailList picker;
    picker.IniAllMailAddress(QString());
    picker.dxtlgroup->setCurrentItem(picker.dxtlgroup->topLevelItem(1));
    ASSERT_EQ(picker.dxtladdess->topLevelItemCount(), 2);
    // A selection left by the group change would otherwise come first in the order.
    picker.dxtladdess->clearSelection();
    picker.dxtladdess->topLevelItem(1)->setSelected(true);
    picker.dxtladdess->topLevelItem(0)->setSelected(true);
    picker.btnAddMailClick();
    EXPECT_EQ(picker.ChosenAddresses(), QStringList({"b2@y.com", "a1@x.com"}));
}

// A rule with broker number -1 applies to all brokers and has no broker row of its own to take a
// name from, so the list has to supply the name. Column 5 shows a description of the rule's kind
// instead of the stored value.
TEST_F(EmailTemplateTest, TheRuleListNamesTheAllBrokersRulesAndFiltersByBroker) {
    TfrmEmailDealRule rules;
    EXPECT_EQ(listed(rules.qry1, "vc_broker_name"), QStringList({"盈透", "全部券商", "高盛"}));
    const TGridRecords* records = rules.dbgrdh1->Records();
    EXPECT_EQ(records->displayText(0, 5), QStringLiteral("根据提取正则表达式提取数据"));
    EXPECT_EQ(records->displayText(2, 5), QStringLiteral("根据提取正则表达式替换数据"));
    EXPECT_EQ(rules.fmdicbroker->Items().first(), QStringLiteral("-1|全部券商"));
    // Every entry is chosen at first: a query without a change keeps every rule.
    EXPECT_EQ(rules.fmdicbroker->SelectedItems(), rules.fmdicbroker->Items());
    rules.btn4Click();
    EXPECT_EQ(listed(rules.qry1, "vc_broker_name"), QStringList({"盈透", "全部券商", "高盛"}));
    // Choosing -1 selects the rules stored under that number. It does not mean every broker: the
    // rules of F1 and B1 disappear.
    rules.fmdicbroker->SetValue(QStringLiteral("-1"));
    rules.btn4Click();
    EXPECT_EQ(listed(rules.qry1, "vc_broker_no"), QStringList({"-1"}));
}

} // namespace
