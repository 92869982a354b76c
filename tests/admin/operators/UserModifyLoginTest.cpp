/*
 * Checks the numbers the operator dialog generates and what it hands to the user library on
 * saving. Each test sets its parameters, then runs a script inside the dialog through withDialog
 * and afterwards reads the stored rows, the boxes and the recorded calls. A recorder local to the
 * test stands in for the library, and TearDown withdraws its pointer. An error of the library is
 * reported here but does not undo the saved operator.
 */
#include <stdexcept>

#include <QCheckBox>

#include <gtest/gtest.h>

#include "admin/operators/dialog/u_UserModify.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmComboBox.h"
#include "platform/host/UserLibrary.h"
#include "tests/admin/operators/UserModifyFixture.h"

namespace {

/// Records SetUserInfo as "mode|operator|name|telephone|minimum length"; raises when told to.
class UserInfoRecorder : public mavu::host::UserLibrary {
public:
    void SetUserStatus(const QString&, const QString&) override {}
    void SetUserPassWord(const QString&, const QString&) override {}
    // Called with mode 1 for an addition and 2 for a modification. The call is recorded before the
    // exception, so a failing one is listed too.
    void SetUserInfo(const mavu::host::UserInfo& info, int mode) override {
        // The three texts go in through one arg call, so a place marker inside the number or the
        // name is not replaced by the text that follows it.
        calls.append(
            QStringLiteral("%1|%2|%3|%4|%5").arg(mode).arg(info.OperatorNo, info.Name, info.TelNo).arg(info.MinLength));
        if (fail)
            throw std::runtime_error("目录不可用");
    }
    QStringList calls;
    bool fail = false;
};

class UserModifyLoginTest : public UserModifyFixture {
protected:
    // The loaded library is a local of the test body and already gone at this point, so the
    // pointer is cleared before the base class shuts the services down.
    void TearDown() override {
        mavu::host::UserLibrary::setLoaded(nullptr);
        UserModifyFixture::TearDown();
    }
    // Hides the base version and adds a telephone number, so that the recorded calls have a
    // recognisable value in that field.
    static void fillNew(TFrmUserModify& dialog, const QString& code, const QString& name) {
        UserModifyFixture::fillNew(dialog, code, name);
        dialog.qmedtphone->setText(QStringLiteral("5550"));
    }
};

TEST_F(UserModifyLoginTest, LoginNumbersFollowTheLargestSequenceOfTheOrganisation) {
    setParameter(61022, QStringLiteral("9"));
    setParameter(61021, QStringLiteral("1"));
    withDialog(0, true, QStringLiteral("2"), [this](TFrmUserModify& dialog) {
        dialog.fmdctnryorg_id->SetValue(QStringLiteral("2"));
        // The first four digits come from the organisation and the last four count up from 0001,
        // so organisation 2 without numbers starts at 00120001.
        EXPECT_EQ(dialog.GenerateOperatorNo(), QStringLiteral("00120001"));
        // Uses up the four digits: nothing follows 9999, so the next call returns an empty string
        // and shows the limit message.
        execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name, vc_operator_no, l_org_id) "
                               "values (90, '满号', '00129999', 2)"));
        EXPECT_EQ(dialog.GenerateOperatorNo(), QString());
        // The assertion ends only this script, not the test; it is needed because last() requires
        // a non-empty list.
        ASSERT_FALSE(m_ui.boxes().empty());
        EXPECT_EQ(m_ui.boxTexts().last(),
                  QStringLiteral(
                      "操作员达到上限，请维护未使用的操作员编号！\r\n操作员编号格式：前4位为营业部代码，后4位为数字；"
                      "操作员编号不允许重复!"));
        fillNew(dialog, QStringLiteral("91"), QStringLiteral("九一"));
        // The other required fields are filled, so the refusal can only come from the prefix 0013,
        // which is not the 0012 of the chosen organisation.
        dialog.edtOpNo->setText(QStringLiteral("00130001"));
        dialog.qmbtnokClick();
        EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("操作员编号前4位必须为营业部代码！"));
    });
    EXPECT_EQ(rows(QStringLiteral("select count(*) from toperator where l_operator_no = 91")),
              QStringList{QStringLiteral("0")});
}

TEST_F(UserModifyLoginTest, GeneratedOperatorNumbersSkipThoseInUse) {
    setParameter(61159, QStringLiteral("1"));
    // Occupies the number the sequence would give, so the addition has to move on to 10002.
    execute(QStringLiteral("insert into toperator (l_operator_no, vc_operator_name) values (10001, '占用')"));
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        // The number is generated in this mode and cannot be typed, which is why the script passes
        // an empty code.
        EXPECT_FALSE(dialog.qmedtoperid->isEnabled());
        fillNew(dialog, QString(), QStringLiteral("序列人"));
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(rows(QStringLiteral("select l_operator_no from toperator where vc_operator_name = '序列人'")),
              QStringList{QStringLiteral("10002")});
}

TEST_F(UserModifyLoginTest, TheUserLibraryGetsTheOperatorAfterAnAdditionAndAModification) {
    setParameter(60583, QStringLiteral("1"));
    UserInfoRecorder library;
    mavu::host::UserLibrary::setLoaded(&library);
    withDialog(0, true, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        fillNew(dialog, QStringLiteral("9"), QStringLiteral("九号"));
        dialog.qmbtnokClick();
    });
    // Changes only the telephone, yet the library receives the whole record: name 复核员 and minimum
    // length 6 come from the stored operator.
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        dialog.qmedtphone->setText(QStringLiteral("6660"));
        dialog.qmbtnokClick();
    });
    EXPECT_EQ(library.calls, (QStringList{QStringLiteral("1|9|九号|5550|6"), QStringLiteral("2|15|复核员|6660|6")}));
    library.fail = true;
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) {
        dialog.qmedtphone->setText(QStringLiteral("7770"));
        dialog.qmbtnokClick();
    });
    // The library's own error text is appended to the message. The success box still comes last
    // and the new telephone is stored, unlike a status change, which the library can stop.
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("同步资金清算系统错误目录不可用")));
    ASSERT_FALSE(m_ui.boxes().empty());
    EXPECT_EQ(m_ui.boxTexts().last(), QStringLiteral("人员修改成功!"));
    EXPECT_EQ(rows(QStringLiteral("select vc_tel_no from toperator where l_operator_no = 15")),
              QStringList{QStringLiteral("7770")});
}

TEST_F(UserModifyLoginTest, WithoutParameter60583TheUserLibraryIsNotCalled) {
    UserInfoRecorder library;
    // A library is loaded here, so an empty call list shows that the parameter decides and not the
    // presence of the library.
    mavu::host::UserLibrary::setLoaded(&library);
    withDialog(15, false, QStringLiteral("2"), [](TFrmUserModify& dialog) { dialog.qmbtnokClick(); });
    EXPECT_TRUE(library.calls.isEmpty());
}

} // namespace
