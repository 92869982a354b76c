// The demo's counter log-in as the host presents its own workstation client: from the broker window, the log-in
// of an asset unit's trading sub-account reaches the simulated counter, which answers it.
#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

#include "apps/mavuhost/MainWindow.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Session.h"
#include "platform/base/Settings.h"
#include "platform/host/UiDriver.h"
#include "platform/sql/Database.h"
#include "platform/sql/ResultSet.h"
#include "platform/tuxws/TuxWs.h"
#include "tests/apps/HostFixture.h"

namespace {

class DemoCounterTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        m_demoFile = makeDemoDatabase();
        qputenv("MAVU_DB", m_demoFile.toUtf8());
        // The host's folder, with the demo's dealdesk.ini beside it.
        mavu::Settings::setHostExecutablePath(QStringLiteral(MAVUHOST_PATH));
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Present, QStringLiteral("10.0.0.5"));
        mavu::host::UiDriver::setBackend(&m_ui);
    }
    void TearDown() override {
        mavu::host::UiDriver::setBackend(nullptr);
        mavu::tuxws::setLibrary(mavu::tuxws::Library::Missing);
        mavu::Settings::setHostExecutablePath(QString());
        qunsetenv("MAVU_DB");
        HostFixture::TearDown();
    }

    QString m_demoFile;
    mavu::host::ScriptedUiBackend m_ui;

    /// The broker window's page of that name, shown.
    static QWidget* showPage(QWidget& broker, const char* name) {
        QWidget* page = broker.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* pages = page ? qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget()) : nullptr)
            pages->setCurrentWidget(page);
        return page;
    }

    /// Logs the sub-account in from the log-in page of the broker window and gives the boxes shown.
    QStringList logIn(QWidget& broker, const QString& account) {
        QWidget* page = showPage(broker, "tbsAccountVerify");
        auto* tree = page->findChild<QTreeWidget*>(QStringLiteral("tv1"));
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QStringLiteral("[账号]") + account, Qt::MatchStartsWith | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1);
        if (found.size() != 1)
            return {};
        tree->setCurrentItem(found.first());
        const size_t shown = m_ui.boxes().size();
        page->findChild<QPushButton*>(QStringLiteral("btnVerify"))->click();
        QStringList texts;
        for (size_t i = shown; i < m_ui.boxes().size(); ++i)
            texts << m_ui.boxes()[i].text;
        return texts;
    }
    QStringList logIn(mavu::sql::Database& demo, mavuhost::ModuleLibrary& module, const QString& account) {
        mavuhost::MainWindow window(demo, module);
        return logIn(*window.activateMenu(QStringLiteral("1701")), account);
    }

    /// Enters the counter password of the capital account in its dialog of the capital-account page.
    /// With `remark`, the row of the account that shows that remark.
    void enterPassword(QWidget& broker, const QString& account, const QString& password,
                       const QString& remark = QString()) {
        QWidget* page = showPage(broker, "tsAccountMgnt");
        // The shown page's list loads on the refresh action, as the host's window shows it.
        broker.findChild<QAction*>(QStringLiteral("actRefresh"))->trigger();
        QTableView* grid = nullptr;
        QModelIndexList rows;
        for (QTableView* list : page->findChildren<QTableView*>()) {
            for (int column = 0; list->model() && column < list->model()->columnCount() && rows.isEmpty(); ++column)
                rows = list->model()->match(list->model()->index(0, column), Qt::DisplayRole, account, 1,
                                            Qt::MatchExactly);
            if (!rows.isEmpty()) {
                grid = list;
                break;
            }
        }
        ASSERT_FALSE(rows.isEmpty());
        if (!remark.isEmpty()) {
            QModelIndexList remarked;
            for (int column = 0; column < grid->model()->columnCount() && remarked.isEmpty(); ++column)
                remarked =
                    grid->model()->match(grid->model()->index(0, column), Qt::DisplayRole, remark, 1, Qt::MatchExactly);
            ASSERT_FALSE(remarked.isEmpty()) << remark.toStdString();
            rows = {remarked.first()};
        }
        grid->setCurrentIndex(rows.first());
        m_ui.pushDialog([password](QDialog& shown) {
            for (const char* box : {"edtQmEnsurePwd", "edtEdtCapAccPwd"})
                shown.findChild<QLineEdit*>(QString::fromLatin1(box))->setText(password);
            shown.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
        });
        for (QToolButton* modify : page->findChildren<QToolButton*>(QStringLiteral("btnModify"))) {
            if (modify->isVisibleTo(page) && modify->isEnabled())
                modify->click();
        }
    }
    void enterPassword(mavu::sql::Database& demo, mavuhost::ModuleLibrary& module, const QString& account,
                       const QString& password) {
        mavuhost::MainWindow window(demo, module);
        enterPassword(*window.activateMenu(QStringLiteral("1701")), account, password);
    }
};

/// The README's steps: without a stored password the counter refuses the log-in; once the account's password is
/// entered in the capital-account dialog, the sub-account logs in.
TEST_F(DemoCounterTest, TheTradingSubAccountLogsInOnceItsPasswordIsEntered) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    mavu::sql::Database demo(m_demoFile);
    EXPECT_EQ(logIn(demo, module, QStringLiteral("880001")),
              QStringList({QStringLiteral("[[公司]总公司,[券商]高盛国际,[账号]880001[未登录]]账号登录返回错误"
                                          "[ErrNo=-51]:资金账号或密码错误")}));
    enterPassword(demo, module, QStringLiteral("880001"), QStringLiteral("trade880001"));
    EXPECT_EQ(logIn(demo, module, QStringLiteral("880001")),
              QStringList({QStringLiteral("[[公司]总公司,[券商]高盛国际,[账号]880001[未登录]]账号登录成功！")}));
    EXPECT_EQ(demo.query("select c_login_status from tr7counteraccount where vc_fund_account = '880001'").text(0, 0),
              std::string("1"));
}

/// Within one broker window: the log-in page takes the password just entered on the capital-account page, and the
/// futures account's refusal asking for the second factor is followed by the code dialog, whose code logs it in.
TEST_F(DemoCounterTest, OneWindowLogsInWithThePasswordJustEnteredAndAsksTheFuturesAccountForItsCode) {
    mavuhost::ModuleLibrary module;
    ASSERT_TRUE(module.load(mavuhost::ModuleLibrary::locate({}))) << module.error().toStdString();
    mavu::Session::setOperator(1001, QStringLiteral("张伟"));
    mavu::sql::Database demo(m_demoFile);
    mavuhost::MainWindow window(demo, module);
    QWidget& broker = *window.activateMenu(QStringLiteral("1701"));
    EXPECT_EQ(logIn(broker, QStringLiteral("880001")).size(), 1);
    enterPassword(broker, QStringLiteral("880001"), QStringLiteral("trade880001"));
    EXPECT_EQ(logIn(broker, QStringLiteral("880001")),
              QStringList({QStringLiteral("[[公司]总公司,[券商]高盛国际,[账号]880001[未登录]]账号登录成功！")}));
    enterPassword(broker, QStringLiteral("990011"), QStringLiteral("future990011"), QStringLiteral("美股期货补委托"));
    QString prompt;
    m_ui.pushDialog([&prompt](QDialog& code) {
        prompt = code.windowTitle();
        code.findChild<QLineEdit*>(QStringLiteral("edtCode"))->setText(QStringLiteral("135790"));
        code.accept();
    });
    const QStringList boxes = logIn(broker, QStringLiteral("990011"));
    EXPECT_EQ(prompt, QStringLiteral("二次验证码输入"));
    ASSERT_EQ(boxes.size(), 2) << boxes.join(u'\n').toStdString();
    EXPECT_TRUE(boxes.at(0).contains(QStringLiteral("需要二次认证"))) << boxes.at(0).toStdString();
    EXPECT_TRUE(boxes.at(1).endsWith(QStringLiteral("账号登录成功！"))) << boxes.at(1).toStdString();
}

} // namespace
