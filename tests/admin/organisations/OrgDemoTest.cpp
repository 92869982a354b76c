// The demo installation with organisation isolation on a broker-dealer site: a branch added in the organisation
// window opened as the host opens it shows its administrator in the operator manager.
#include <memory>

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include "admin/operators/U_UserManage.h"
#include "admin/organisations/OrgDeptInfo.h"
#include "admin/organisations/OrganizationInfoEdit.h"
#include "admin/organisations/OrganizationInfoFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmEdit.h"
#include "platform/dataset/Field.h"
#include "platform/dataset/QMQuery.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"
#include "tests/support/SchemaDatabase.h"

// The declaration is written out here with C linkage, and C names carry no parameter types, so a
// signature that differs from the definition would still link. Keep the two in step by hand.
extern "C" QWidget* SetOrganizationInfo(QWidget* owner, const char* params);

namespace {

class OrgDemoTest : public MessagingFixture {
protected:
    // The base set-up comes first because the demo script needs its database. A seed file that
    // cannot be opened ends SetUp with a fatal failure, and the test body is then not run.
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile demo(testsupport::schemaFile(QStringLiteral("seed/demo.sql")));
        ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
        database().executeScript(demo.readAll().toStdString());
        setParameter(61021, QStringLiteral("1"));
        setParameter(61022, QStringLiteral("9"));
        login(1);
    }
};

TEST_F(OrgDemoTest, ABranchAddedInTheWindowShowsItsAdministratorInTheOperatorManager) {
    // Without an owner no parent widget deletes the window, so the unique_ptr does.
    std::unique_ptr<QWidget> window(SetOrganizationInfo(nullptr, "3003"));
    auto& organisations = *static_cast<TOrgDeptInfoFrm&>(*window).fmOrganization;
    // A child of a window that is not shown reports isVisible() as false. isVisibleTo() tells
    // whether the button would appear once the window does.
    ASSERT_TRUE(organisations.btnAdd->isVisible() || organisations.btnAdd->isVisibleTo(window.get()));
    // The handler is queued before the click, because the click runs the dialog and the handler
    // has to be waiting for it.
    m_ui.pushDialog([](QDialog& dialog) {
        auto& form = static_cast<TOrganizationInfoEditFrm&>(dialog);
        form.edtorg_code->SetAsString(QStringLiteral("0012"));
        form.edtshortname->setText(QStringLiteral("十二"));
        form.edtname->setText(QStringLiteral("第十二营业部"));
        form.fmdicMarket->SetValue(form.fmdicMarket->Items().value(0).section(u'|', 0, 0));
        form.qmbtnok->click();
    });
    organisations.btnAdd->click();
    EXPECT_TRUE(m_ui.boxTexts().contains(QStringLiteral("数据保存成功!"))) << m_ui.boxTexts().join(u',').toStdString();
    TFrmUserManager manager;
    manager.show();
    QStringList listed;
    for (manager.qmqry_user->First(); !manager.qmqry_user->Eof(); manager.qmqry_user->Next()) {
        listed.append(manager.qmqry_user->FieldByName(QStringLiteral("L_OPERATOR_NO"))->AsString());
    }
    // Code 0012 loses its leading zeros and gets the four-digit counter 0000, which gives operator
    // number 120000.
    EXPECT_TRUE(listed.contains(QStringLiteral("120000"))) << listed.join(u',').toStdString();
}

} // namespace
