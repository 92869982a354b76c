// Runs the built mavuhost in its batch modes.

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include "tests/apps/HostFixture.h"

namespace {

class HostProcessTest : public HostFixture {
protected:
    struct Run {
        int exitCode = -1;
        QString out;
        QString err;
    };

    Run mavuhost(const QStringList& arguments, const QString& password = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("MAVU_PASSWORD"));
        if (!password.isEmpty())
            env.insert(QStringLiteral("MAVU_PASSWORD"), password);
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(MAVUHOST_PATH), QStringList{QStringLiteral("--db"), m_file} + arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
    }

    const QString password = QString::fromUtf8(kFixturePassword);
    const QString module = QStringLiteral(APPS_TEST_MODULE);
};

TEST_F(HostProcessTest, FlowOfAMissingStepFails) {
    const Run run = mavuhost({QStringLiteral("--flow"), QStringLiteral("NoSuchStep"), QString()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("在获取函数：NoSuchStep时发生错误！未找到函数入口！")))
        << run.err.toStdString();
}

struct FlowCase {
    const char* params;
    int exitCode;
    const char* out;
};

class HostFlowTest : public HostProcessTest, public testing::WithParamInterface<FlowCase> {};

TEST_P(HostFlowTest, PrintsProgressAndResult) {
    const Run run =
        mavuhost({QStringLiteral("--module"), module, QStringLiteral("--operator"), QStringLiteral("2"),
                  QStringLiteral("--flow"), QStringLiteral("TestFlowStep"), QString::fromUtf8(GetParam().params)},
                 password);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.err.toStdString();
    EXPECT_EQ(run.out, QString::fromUtf8(GetParam().out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostFlowTest,
    testing::Values(FlowCase{"p1|p2", 0, "[TestFlowStep] 参数 p1\n[TestFlowStep] 参数 p2\nTestFlowStep: 0 完成\n"},
                    FlowCase{"", 1, "TestFlowStep: -1 没有参数\n"}));

TEST_F(HostProcessTest, FlowNeedsALogin) {
    const QStringList flow{QStringLiteral("--module"),   module,
                           QStringLiteral("--operator"), QStringLiteral("2"),
                           QStringLiteral("--flow"),     QStringLiteral("TestFlowStep"),
                           QStringLiteral("p1")};
    const Run wrong = mavuhost(flow, QStringLiteral("wrong"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("操作员或密码错误")));
    EXPECT_FALSE(wrong.err.contains(QStringLiteral("wrong")));
    EXPECT_TRUE(wrong.out.isEmpty());
    EXPECT_EQ(mavuhost(flow).exitCode, 1);
}

TEST_F(HostProcessTest, TourSavesAPictureOfEveryWindow) {
    db().executeScript(
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('11', 'TestOpener', '1');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('12', 'NoSuchOpener', '2');"
        "insert into thostfunction (vc_menu_no, vc_function_name, c_function_kind) values ('23', 'TestFlowStep', "
        "'3');");
    const QString dir = m_dir.filePath(QStringLiteral("tour"));
    const Run run = mavuhost({QStringLiteral("--module"), module, QStringLiteral("--operator"), QStringLiteral("1"),
                              QStringLiteral("--tour"), dir},
                             password);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage main(dir + QStringLiteral("/MainWindow.png"), "PNG");
    ASSERT_FALSE(main.isNull());
    EXPECT_GE(main.width(), 800);
    EXPECT_GE(main.height(), 600);
    EXPECT_FALSE(QImage(dir + QStringLiteral("/TestOpener.png"), "PNG").isNull());
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), (QStringList{"MainWindow.png", "TestOpener.png"}));
}

} // namespace
