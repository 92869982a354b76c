// The branch dialog: serial numbers at save time, the system branch code, the enciphered authentication code,
// the outer-net address; the branch delete check.
#include "basedata/brokers/SecuritiesBranchEdit.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QToolButton>

#include "basedata/brokers/BrokerSecru.h"
#include "basedata/brokers/BrokerSetFrame.h"
#include "basedata/brokers/SecuritiesBranchSetFrame.h"
#include "platform/base/Settings.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmComboBox.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/QMQuery.h"
#include "platform/middleware/Cipher.h"
#include "tests/basedata/brokers/BrokersFixture.h"

namespace {

struct AddressCase {
    const char* text;
    bool valid;
};

class DottedIPv4Test : public testing::TestWithParam<AddressCase> {};

TEST_P(DottedIPv4Test, TakesFourNumbersUpTo255) {
    EXPECT_EQ(IsDottedIPv4(QString::fromLatin1(GetParam().text)), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Addresses, DottedIPv4Test,
                         testing::Values(AddressCase{"10.0.0.255", true}, AddressCase{"10.0.0.256", false},
                                         AddressCase{"10.0.0", false}, AddressCase{"10.0..1", false},
                                         AddressCase{"0.0.0.0", true}, AddressCase{"1.2.3.4.5", false},
                                         AddressCase{"a.b.c.d", false}));

class SecuritiesBranchEditTest : public BrokersFixture {
protected:
    // Opens the broker window and selects the broker, so that the branch list below it belongs to
    // `brokerNo`. The caller owns the window and must keep it while it uses SecuritiesBranchFrame,
    // which the tests reach without going through the window.
    std::unique_ptr<TfrmBrokerSecru> open(const char* brokerNo) {
        auto window = std::unique_ptr<TfrmBrokerSecru>(
            static_cast<TfrmBrokerSecru*>(SetBroker(nullptr, QStringLiteral("1701;0;"))));
        window->show();
        window->BrokerFrame->LocateKey(QStringLiteral("VC_BROKER_NO|") + QString::fromLatin1(brokerNo));
        return window;
    }
    /// Fills a new branch of the futures broker; `code` its branch code, the system code left empty.
    static void fillFuturesBranch(TSecuritiesBranchEditForm& form, const QString& code) {
        form.edtBranchCode->SetAsString(code);
        form.edtBranchName->SetAsString(QStringLiteral("新营业部"));
        form.fmdctnryOrg->SetValue(QStringLiteral("0"));
        form.fmEntrustDirection1->SetValue(QStringLiteral("1"));
        form.fmdicEntrustType->SetValue(QStringLiteral("1"));
        form.fmdicEndType->SetValue(QStringLiteral("1"));
        form.cboRealDealType->setValueAsString(QStringLiteral("2"));
        form.fmdicFuturesInterface->SetValue(QStringLiteral("4"));
        // The change handler runs before the authentication codes are typed, so its effect on the
        // form for interface 4 is already in place when they go in.
        form.fmdicFuturesInterfaceChange();
        form.edtAuthCode->SetAsString(QStringLiteral("AUTH-123"));
        // The code is typed twice with the same text, so a save that fails in these tests does so
        // for the reason the test sets up.
        form.edtReAuthCode->SetAsString(QStringLiteral("AUTH-123"));
    }
};

TEST_F(SecuritiesBranchEditTest, AnAddTakesTheNextSerialFillsTheSystemCodeAndEnciphersTheCode) {
    auto window = open("F1");
    // The steps for the dialog are queued before the click, because btnAddClick opens the dialog
    // and the test goes on only after it has closed.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        EXPECT_EQ(form.fmdicbroker->GetValue(), QStringLiteral("F1"));
        // F1 is the futures broker, so the stock interface has no place in its dialog.
        EXPECT_TRUE(form.fmdctnryStockInterface->isHidden());
        fillFuturesBranch(form, QStringLiteral("123"));
        form.btnOk->click();
    });
    SecuritiesBranchFrame->btnAddClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    // The first column already joins three values with '|', and the second column follows as the
    // fourth section of the same text.
    const QStringList saved =
        rows(QStringLiteral("select l_serial_no || '|' || vc_sys_branch_code || '|' || vc_broker_no, vc_auth_code from "
                            "tsecuritiesbranch where vc_branch_code = '123'"));
    ASSERT_EQ(saved.size(), 1);
    // Serial 8 follows branch 7, the one the copy test starts from. The system code 123 was never
    // typed: the save took it from the branch code.
    EXPECT_EQ(saved.first().section(u'|', 0, 2), QStringLiteral("8|123|F1"));
    // Without an end index, section runs to the end of the text, so a '|' inside the enciphered
    // code would not cut it short.
    const QString stored = saved.first().section(u'|', 3);
    EXPECT_NE(stored, QStringLiteral("AUTH-123"));
    // The stored text is checked by deciphering it, so the test does not depend on how the cipher
    // text itself looks.
    EXPECT_EQ(qmDecryptEx(4, QString(), stored, 2), QStringLiteral("AUTH-123"));
    // The notice carries the table, the new serial and, after the colon, 1. The notices for
    // changed capital accounts further down end in 0.
    EXPECT_TRUE(notices().contains(QStringLiteral("TSecuritiesBranch|8:1")));
}

TEST_F(SecuritiesBranchEditTest, TheDialogIsAsTallAsItsRows) {
    auto window = open("F1");
    int lowest = 0;
    int panelHeight = 0;
    m_ui.pushDialog([&](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        // Only direct children are measured, because a widget's geometry is relative to its own
        // parent and a deeper child's bottom could not be compared with the panel's height.
        for (const QWidget* child : form.pnlCtl->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // isVisibleTo leaves out the rows hidden for this kind of broker, which would
            // otherwise count as used room.
            if (child->isVisibleTo(form.pnlCtl)) {
                // QRect::bottom() is the last row of pixels inside the rectangle, hence the 1: a
                // field at y 30 with height 24 has bottom() 53 and ends at 54.
                lowest = std::max(lowest, child->geometry().bottom() + 1);
            }
        }
        panelHeight = form.pnlCtl->height();
        // Nothing is saved here, so the measurement needs no valid input.
        dialog.reject();
    });
    SecuritiesBranchFrame->btnAddClick();
    // If the dialog had never opened, both numbers would be 0 and the comparison below would pass
    // without having measured a thing.
    ASSERT_GT(lowest, 0);
    // The rows end less than two rows above the panel's bottom: no empty room below them.
    EXPECT_LT(panelHeight - lowest, 2 * 30) << panelHeight << " " << lowest;
}

TEST_F(SecuritiesBranchEditTest, TheCodeIsEncipheredWithTheSitesCounterKey) {
    // The key is written before the window opens, so it is in place whenever the form or the save
    // reads it.
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Counter"), QStringLiteral("CipherKey"),
                          QStringLiteral("site-key"));
    auto window = open("F1");
    m_ui.pushDialog([](QDialog& dialog) {
        fillFuturesBranch(static_cast<TSecuritiesBranchEditForm&>(dialog), QStringLiteral("125"));
        static_cast<TSecuritiesBranchEditForm&>(dialog).btnOk->click();
    });
    SecuritiesBranchFrame->btnAddClick();
    const QStringList stored =
        rows(QStringLiteral("select vc_auth_code from tsecuritiesbranch where vc_branch_code = '125'"));
    ASSERT_EQ(stored.size(), 1);
    // Deciphering with the site's key gives the plain code back, which shows that the key from the
    // settings was used for the save.
    EXPECT_EQ(qmDecryptEx(4, QStringLiteral("site-key"), stored.first(), 2), QStringLiteral("AUTH-123"));
    // The flag starts as true, so the false expected below can only come from the call. It shows
    // that the stored code does not open without the site's key.
    bool ok = true;
    qmDecryptEx(4, QString(), stored.first(), 2, ok);
    EXPECT_FALSE(ok);
}

// Guards against enciphering twice. If a refused save left the cipher text in the field, the
// second OK would encipher that text again, and a single deciphering at the end would give cipher
// text instead of AUTH-123.
TEST_F(SecuritiesBranchEditTest, ARefusedSaveShowsThePlainCodeSoThatTheNextOkEnciphersItOnce) {
    auto window = open("F1");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        fillFuturesBranch(form, QStringLiteral("124"));
        // System code 207 belongs to an existing branch, so the first OK is refused and the dialog
        // stays open for the second.
        form.edtSysBranchCode->SetAsString(QStringLiteral("207"));
        form.btnOk->click();
        EXPECT_EQ(form.edtAuthCode->GetAsString(), QStringLiteral("AUTH-123"));
        // 124 is not taken, and with nothing else changed the second OK goes through.
        form.edtSysBranchCode->SetAsString(QStringLiteral("124"));
        form.btnOk->click();
    });
    SecuritiesBranchFrame->btnAddClick();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("系统营业部代码[207]已经存在，请重新录入！")));
    const QStringList stored =
        rows(QStringLiteral("select vc_auth_code from tsecuritiesbranch where vc_branch_code = '124'"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(qmDecryptEx(4, QString(), stored.first(), 2), QStringLiteral("AUTH-123"));
}

TEST_F(SecuritiesBranchEditTest, ALetterBranchCodeLeavesTheSystemCodeEmptyAndIsRefused) {
    auto window = open("F1");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        fillFuturesBranch(form, QStringLiteral("AB"));
        form.btnOk->click();
        // A numeric branch code such as 123 is carried over to the system code, but "AB" is not,
        // so the field stays empty after OK.
        EXPECT_EQ(form.edtSysBranchCode->GetAsString(), QString());
        // The refusal leaves the dialog open, so it has to be closed by hand before btnAddClick
        // can return.
        form.btnCancel->click();
    });
    SecuritiesBranchFrame->btnAddClick();
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsecuritiesbranch where vc_branch_code = 'AB'")),
              QStringList{"0"});
}

TEST_F(SecuritiesBranchEditTest, AMalformedOuterNetAddressIsRefused) {
    auto window = open("F1");
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        fillFuturesBranch(form, QStringLiteral("125"));
        // One address has a number above 255 and the other lacks a number. Both go through the
        // same open dialog, so the test also shows that a refusal lets the user try again.
        for (const char* address : {"10.0.0.256", "10.0.0"}) {
            form.edtOutIP->SetAsString(QString::fromLatin1(address));
            form.btnOk->click();
        }
        form.btnCancel->click();
    });
    SecuritiesBranchFrame->btnAddClick();
    // One message for each address and no other: the rest of the form is filled in, so nothing
    // else stops the save.
    EXPECT_EQ(m_ui.boxTexts(), QStringList(2, QStringLiteral("输入的IP地址格式有误，请重试！")));
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsecuritiesbranch where vc_branch_code = '125'")),
              QStringList{"0"});
}

// The system code is also stored with each capital account, so a change on the branch has to reach
// all its accounts. Otherwise they would keep pointing to 105.
TEST_F(SecuritiesBranchEditTest, AChangedSystemCodeMovesTheCapitalAccountsAndAnnouncesEach) {
    // Branch 5 gets a second account, so that the test can tell a change of all accounts from a
    // change of just the first one.
    database().execute("insert into tyybzjzhxx (l_branch_no, vc_capital_account, vc_sys_branch_code) values "
                       "(5, 'ACC5B', '105')");
    auto window = open("B1");
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|5"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        form.edtSysBranchCode->SetAsString(QStringLiteral("915"));
        form.fmEntrustDirection1->SetValue(QStringLiteral("1"));
        form.fmdctnryOrg->SetValue(QStringLiteral("0"));
        form.fmdicEntrustType->SetValue(QStringLiteral("1"));
        form.fmdicEndType->SetValue(QStringLiteral("1"));
        form.cboRealDealType->setValueAsString(QStringLiteral("1"));
        form.btnOk->click();
    });
    SecuritiesBranchFrame->btnModifyClick();
    // Both accounts of branch 5 move to 915, while the account of branch 7 keeps 207.
    EXPECT_EQ(rows(QStringLiteral("select l_branch_no || vc_capital_account || ':' || vc_sys_branch_code from "
                                  "tyybzjzhxx order by 1")),
              QStringList({"5ACC5:915", "5ACC5B:915", "7ACC7:207"}));
    QStringList accounts;
    for (const QString& notice : notices()) {
        // Notices about other tables, such as the branch itself, are left out; the test cares
        // about one notice for each moved account.
        if (notice.startsWith(u"tyybzjzhxx")) {
            accounts.append(notice);
        }
    }
    EXPECT_EQ(accounts, QStringList({"tyybzjzhxx|5|ACC5:0", "tyybzjzhxx|5|ACC5B:0"}));
}

TEST_F(SecuritiesBranchEditTest, ACopyKeepsTheSourceButItsSerialCodesAndName) {
    // The source gets distinct values before the window opens, so that the list loads them and a
    // field lost in the copy shows up in the saved row.
    database().execute(QStringLiteral("update tsecuritiesbranch set vc_ipaddress = '10.9.9.9', l_port = 7001, "
                                      "vc_entrusts = '1,2', c_entrust_type = '1', c_end_type = '2', l_org_id = 0, "
                                      "c_realdeal_type = '3' where l_serial_no = 7")
                           .toStdString());
    auto window = open("F1");
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|7"));
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TSecuritiesBranchEditForm&>(dialog);
        // The two codes and the name start empty because they must be given anew for the copy; the
        // other fields come filled from branch 7.
        EXPECT_EQ(form.edtBranchCode->GetAsString(), QString());
        EXPECT_EQ(form.edtSysBranchCode->GetAsString(), QString());
        EXPECT_EQ(form.edtBranchName->GetAsString(), QString());
        form.edtBranchCode->SetAsString(QStringLiteral("208"));
        // The system code is not typed, yet 208 is saved for it: a copy takes it from the branch
        // code just as an add does.
        form.edtBranchName->SetAsString(QStringLiteral("盈透纽约"));
        form.btnOk->click();
    });
    SecuritiesBranchFrame->btnBaseCopyClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList());
    EXPECT_EQ(rows(QStringLiteral("select l_serial_no || '|' || vc_sys_branch_code || '|' || vc_broker_no || '|' || "
                                  "vc_ipaddress || '|' || l_port || '|' || c_end_type from tsecuritiesbranch where "
                                  "vc_branch_code = '208'")),
              QStringList{QStringLiteral("8|208|F1|10.9.9.9|7001|2")});
}

TEST_F(SecuritiesBranchEditTest, ABranchUsedByASeatIsNotDeleted) {
    // The seat refers to branch 5 by its serial number, and that reference alone is enough to
    // block the delete.
    database().execute(
        "insert into tseat (vc_seat_id, c_market_no, vc_company_no, l_securities_branch) values ('S1', '8', 'B1', 5)");
    auto window = open("B1");
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|5"));
    SecuritiesBranchFrame->btnDeleteClick();
    // The refusal is the one box shown, so the user is not first asked to confirm a delete that
    // cannot happen.
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该营业部已使用，不能删除！")});
    EXPECT_EQ(rows(QStringLiteral("select count(*) from tsecuritiesbranch where l_serial_no = 5")), QStringList{"1"});
}

TEST_F(SecuritiesBranchEditTest, ABranchOfAnAssetUnitIsRefusedInTheBrokerDealerWording) {
    // With the value 9 the message says 分仓通道 where the test above gets 营业部. It is set before the
    // window opens, so that all texts are made with it.
    setParameter(61022, "9");
    // The asset unit refers to the branch through l_securities_branch_qh, a different use from the
    // seat above but refused in the same way.
    database().execute("insert into tasset (l_asset_id, l_fund_id, l_securities_branch_qh) values (90, 1, 5)");
    auto window = open("B1");
    SecuritiesBranchFrame->LocateKey(QStringLiteral("L_SERIAL_NO|5"));
    SecuritiesBranchFrame->btnDeleteClick();
    EXPECT_EQ(m_ui.boxTexts(), QStringList{QStringLiteral("该分仓通道已使用，不能删除！")});
}

} // namespace
