// The counter capital account dialog: the password rules and cipher, the asset units' passwords in the row's
// transaction, the values the dialog fills, its panels, and the password check at the simulated counter.
#include "basedata/brokers/counter/SecHqAccountEdit.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPushButton>
#include <QToolButton>

#include "basedata/brokers/counter/SecHqAccountFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/host/HostLog.h"
#include "tests/basedata/brokers/counter/CounterFixture.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TestFiles.h"

namespace {

using Script = std::function<void(TEditSecHqAccountForm&)>;

class SecHqAccountEditTest : public CounterFixture {
protected:
    void SetUp() override {
        CounterFixture::SetUp();
        execute(QStringLiteral("update tmavucounteraccountinfo set vc_catital_passowrd = '%1' where "
                               "vc_capital_account = 'TRD5'")
                    .arg(enciphered("trd5pass")));
        m_frame = std::make_unique<TfmSecHqAccountFrameMgnt>();
        m_frame->InitFrame(QStringLiteral("1701;0;"));
        m_frame->RefreshQuery();
    }
    void TearDown() override {
        m_frame.reset();
        CounterFixture::TearDown();
    }
    /// The next dialog runs the script; the dialog is kept open for a look when `look` is set.
    void script(Script steps, TEditSecHqAccountForm** look = nullptr) {
        m_ui.pushDialog([steps, look](QDialog& dialog) {
            auto& form = dynamic_cast<TEditSecHqAccountForm&>(dialog);
            if (look) {
                *look = &form;
            }
            steps(form);
        });
    }
    void locate(const char* account, const char* type) {
        TQMQuery* list = m_frame->queryInfo;
        for (list->First(); !list->Eof(); list->Next()) {
            if (list->FieldByName(QStringLiteral("VC_CAPITAL_ACCOUNT"))->AsString() == QLatin1String(account) &&
                list->FieldByName(QStringLiteral("C_ACCOUNT_TYPE"))->AsString() == QLatin1String(type)) {
                return;
            }
        }
        FAIL() << account;
    }
    /// Fills the account rows of an add.
    static void enter(TEditSecHqAccountForm& form, const char* broker, const char* branch, int type,
                      const char* account, const QString& password) {
        form.edtEdtBrokerNo->SetValue(QString::fromLatin1(broker));
        form.edtEdtBrokerNoChange();
        form.edtEdtBranchNo->SetValue(QString::fromLatin1(branch));
        form.QmComboBox1->SetItemIndex(type);
        form.QmComboBox1Change();
        form.edt3->SetAsString(QString::fromLatin1(account));
        form.edt3Validate();
        form.edtQmEnsurePwd->SetAsString(password);
        form.edtEdtCapAccPwd->SetAsString(password);
    }
    QString stored(const char* account, const char* type) {
        return rows(QStringLiteral("select vc_catital_passowrd from tmavucounteraccountinfo where vc_capital_account "
                                   "= '%1' and c_account_type = '%2'")
                        .arg(QString::fromLatin1(account), QString::fromLatin1(type)))
            .value(0);
    }
    static QString plain(const QString& text) {
        bool ok = false;
        return qmDecryptEx(4, QString(), text, 2, ok);
    }

    std::unique_ptr<TfmSecHqAccountFrameMgnt> m_frame;
};

struct PasswordCase {
    int length;
    bool saved;
};

class SecHqAccountPasswordTest : public SecHqAccountEditTest, public testing::WithParamInterface<PasswordCase> {};

TEST_P(SecHqAccountPasswordTest, APasswordOfUpTo16CharactersIsStoredEnciphered) {
    const QString password = QString(GetParam().length, u'p');
    script([password](TEditSecHqAccountForm& form) {
        enter(form, "F1", "8", 1, "FUT8", password);
        form.btnOk->click();
    });
    m_frame->btnAdd->click();
    if (GetParam().saved) {
        EXPECT_TRUE(m_ui.boxTexts().isEmpty());
        EXPECT_EQ(plain(stored("FUT8", "2")), password);
        EXPECT_NE(stored("FUT8", "2"), password);
    } else {
        EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("密码不允许超过16位!")}));
        EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavucounteraccountinfo where vc_capital_account = "
                                      "'FUT8'")),
                  QStringList({"0"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, SecHqAccountPasswordTest,
                         testing::Values(PasswordCase{16, true}, PasswordCase{17, false}));

TEST_F(SecHqAccountEditTest, ANewTradingPasswordAtAFuturesBrokerReachesTheUnitsUsingTheAccountThere) {
    script([](TEditSecHqAccountForm& form) {
        enter(form, "F1", "8", 1, "FUT8", QStringLiteral("newpass8"));
        // The units using the account at the branch, on which the operator holds right 2.
        EXPECT_EQ(form.ldefaultasset->Items(), QStringList({QStringLiteral("12|精选港股")}));
        form.ldefaultasset->SetValue(QStringLiteral("12"));
        form.ldefaultassetChange();
        // At a futures broker the spot combi is none, the derivative combi one of the unit's.
        EXPECT_TRUE(form.lappendcombi->ReadOnly());
        EXPECT_EQ(form.lappendcombi->GetValue(), QStringLiteral("0"));
        EXPECT_EQ(form.yspcombi->Items(), QStringList({QStringLiteral("121|港股投资")}));
        form.yspcombi->SetValue(QStringLiteral("121"));
        form.btnOk->click();
    });
    m_frame->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select c_stockhq_flag || '|' || l_default_asset || '|' || l_append_combi || '|' || "
                                  "l_append_combi_ysp || '|' || l_append_operator || '|' || l_org_id from "
                                  "tmavucounteraccountinfo where vc_capital_account = 'FUT8'")),
              QStringList({"2|12|0|121|0|0"}));
    const QString enciphered = stored("FUT8", "2");
    EXPECT_EQ(rows(QStringLiteral("select l_asset_id || '|' || nvl(vc_capital_password_qh, '-') || '|' || "
                                  "nvl(vc_capital_password, '-') from tasset order by l_asset_id")),
              QStringList({"11|-|-", "12|" + enciphered + "|-", "21|-|-"}));
}

TEST_F(SecHqAccountEditTest, ARefusedSaveLeavesTheUnitsPasswordsAndGivesTheTypedPasswordBack) {
    // The key exists already: the template refuses the add, and the units keep their passwords.
    execute(QStringLiteral("insert into tmavucounteraccountinfo (vc_broker_no, l_securities_branch, c_account_type, "
                           "vc_capital_account, c_stockhq_flag) values ('F1', 8, '2', 'FUT8', '2')"));
    TEditSecHqAccountForm* look = nullptr;
    QString shown;
    script(
        [&shown](TEditSecHqAccountForm& form) {
            form.edtEdtBrokerNo->SetValue(QStringLiteral("F1"));
            form.edtEdtBrokerNoChange();
            form.edtEdtBranchNo->SetValue(QStringLiteral("8"));
            form.QmComboBox1->SetItemIndex(1);
            form.QmComboBox1Change();
            form.edt3->SetAsString(QStringLiteral("FUT8"));
            form.edtQmEnsurePwd->SetAsString(QStringLiteral("newpass8"));
            form.edtEdtCapAccPwd->SetAsString(QStringLiteral("newpass8"));
            form.btnOk->click();
            shown = form.edtQmEnsurePwd->GetAsString();
        },
        &look);
    m_frame->btnAdd->click();
    EXPECT_EQ(shown, QStringLiteral("newpass8"));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tasset where vc_capital_password_qh is not null")),
              QStringList({"0"}));
}

TEST_F(SecHqAccountEditTest, AFailedPasswordUpdateOfTheUnitsSaysThePasswordWasNotChanged) {
    testsupport::RefuseWrites("tasset");
    script([](TEditSecHqAccountForm& form) {
        enter(form, "F1", "8", 1, "FUT8", QStringLiteral("newpass8"));
        form.btnOk->click();
    });
    m_frame->btnAdd->click();
    ASSERT_EQ(m_ui.boxTexts().size(), 1);
    EXPECT_TRUE(m_ui.boxTexts()[0].startsWith(u"密码修改失败!\r\n")) << m_ui.boxTexts()[0].toStdString();
    EXPECT_TRUE(m_ui.boxTexts()[0].contains(u"refused by the test")) << m_ui.boxTexts()[0].toStdString();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tmavucounteraccountinfo where vc_capital_account = 'FUT8'")),
              QStringList({"0"}));
}

TEST_F(SecHqAccountEditTest, AModifyKeepingThePlaceholderKeepsThePassword) {
    const QString before = stored("TRD5", "2");
    locate("TRD5", "2");
    QStringList shown;
    script([&shown](TEditSecHqAccountForm& form) {
        shown = {form.edtQmEnsurePwd->GetAsString(), form.edtEdtCapAccPwd->GetAsString(),
                 form.ldefaultasset->GetValue(), form.lappendcombi->GetValue(), form.sOperatorNo->GetValue()};
        form.edt2->SetAsString(QStringLiteral("备注"));
        form.btnOk->click();
    });
    m_frame->btnModifyClick(QStringLiteral("TToolButton"));
    EXPECT_EQ(shown, QStringList({"qingshuru!", "qingshuru!", "12", "121", "1001"}));
    EXPECT_EQ(stored("TRD5", "2"), before);
    EXPECT_EQ(rows(QStringLiteral("select vc_reamarks || '|' || l_default_asset || '|' || l_append_combi || '|' || "
                                  "l_append_operator from tmavucounteraccountinfo where vc_capital_account = "
                                  "'TRD5'")),
              QStringList({"备注|12|121|1001"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tasset where vc_capital_password is not null")),
              QStringList({"0"}));
}

TEST_F(SecHqAccountEditTest, AMarketDataAccountStoresNoSupplementaryOrderValues) {
    script([](TEditSecHqAccountForm& form) {
        enter(form, "B1", "5", 0, "HQ9", QStringLiteral("hq"));
        EXPECT_FALSE(form.plJY->isVisibleTo(&form));
        EXPECT_TRUE(form.plHQ->isVisibleTo(&form));
        EXPECT_FALSE(form.btnPwdCheck->isEnabled());
        form.btnOk->click();
        form.QmComboBox2->SetItemIndex(1);
        form.btnOk->click();
    });
    m_frame->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("现货行情标识不能为空!")}));
    EXPECT_EQ(rows(QStringLiteral("select c_stockhq_flag || '|' || l_default_asset || '|' || l_append_combi || '|' || "
                                  "l_append_combi_ysp || '|' || l_append_operator from tmavucounteraccountinfo "
                                  "where vc_capital_account = 'HQ9'")),
              QStringList({"1|0|0|0|0"}));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tasset where vc_capital_password is not null")),
              QStringList({"0"}));
}

TEST_F(SecHqAccountEditTest, AnExistingAccountIsRefusedWhenLeft) {
    script([](TEditSecHqAccountForm& form) {
        form.edtEdtBrokerNo->SetValue(QStringLiteral("B1"));
        form.edtEdtBrokerNoChange();
        form.edtEdtBranchNo->SetValue(QStringLiteral("5"));
        form.QmComboBox1->SetItemIndex(1);
        form.edt3->SetAsString(QStringLiteral("TRD5"));
        EXPECT_FALSE(form.edt3Validate());
        EXPECT_TRUE(form.edt3->GetAsString().isEmpty());
    });
    m_frame->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("该账号已存在！")}));
}

TEST_F(SecHqAccountEditTest, ThePasswordCheckButtonOpensTheDialogWithoutItsPanels) {
    setRights(1001, "6");
    m_frame->InitFrame(QStringLiteral("1701;0;"));
    m_frame->RefreshQuery();
    locate("TRD5", "2");
    bool panels = true;
    int height = 0;
    script([&](TEditSecHqAccountForm& form) {
        panels = form.plHQ->isVisibleTo(&form) || form.plJY->isVisibleTo(&form);
        height = form.DialogText.split(u'|').size();
    });
    m_frame->btnPwdChange->click();
    EXPECT_FALSE(panels);
    EXPECT_EQ(height, 8);
}

struct CheckCase {
    const char* typed;
    const char* box;
};

class SecHqAccountCheckTest : public SecHqAccountEditTest, public testing::WithParamInterface<CheckCase> {};

TEST_P(SecHqAccountCheckTest, ThePasswordCheckAsksTheCounterWithTheStoredOrTypedPassword) {
    counterAccount("105", "TRD5", "trd5pass");
    locate("TRD5", "2");
    const char* typed = GetParam().typed;
    script([typed](TEditSecHqAccountForm& form) {
        if (typed) {
            form.edtQmEnsurePwd->SetAsString(QString::fromLatin1(typed));
        }
        form.btnPwdCheck->click();
    });
    m_frame->btnModifyClick(QStringLiteral("TToolButton"));
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QString::fromUtf8(GetParam().box)}));
    ASSERT_EQ(m_requests.size(), 1u);
    EXPECT_EQ(m_requests[0].functionNo, 700005);
    EXPECT_EQ(m_requests[0].branch, QStringLiteral("105"));
    EXPECT_EQ(m_requests[0].fields.keys(),
              QStringList({"function_id", "fund_account", "op_station", "password", "sysdepartment"}));
    EXPECT_EQ(m_requests[0].fields.value(QStringLiteral("sysdepartment")), QStringLiteral("105"));
    EXPECT_EQ(m_requests[0].fields.value(QStringLiteral("function_id")), QStringLiteral("700005"));
    EXPECT_EQ(m_requests[0].fields.value(QStringLiteral("password")), QString::fromLatin1(typed ? typed : "trd5pass"));
    const QString log = QString::fromUtf8(testsupport::fileBytes(
        mavu::host::TqmWriteLogEx(QStringLiteral("CallR7Service"), 200).dayFile(QDate::currentDate())));
    EXPECT_TRUE(log.contains(QStringLiteral("700005")));
    EXPECT_FALSE(log.contains(QStringLiteral("trd5pass")));
}

INSTANTIATE_TEST_SUITE_P(Passwords, SecHqAccountCheckTest,
                         testing::Values(CheckCase{nullptr, "密码校验成功!"},
                                         CheckCase{"wrong", "错误信息：资金账号或密码错误"}));

TEST_F(SecHqAccountEditTest, ABranchCodeThatIsNoNumberStopsThePasswordCheck) {
    script([](TEditSecHqAccountForm& form) {
        enter(form, "B1", "6", 1, "TRD6", QStringLiteral("pw"));
        form.btnPwdCheck->click();
    });
    m_frame->btnAdd->click();
    EXPECT_EQ(m_ui.boxTexts(), QStringList({QStringLiteral("'L6' is not a valid integer value")}));
    EXPECT_TRUE(m_requests.empty());
}

} // namespace
