// The message centre's routing of messages to module filters, and the answers of a batch run's boxes.
#include <gtest/gtest.h>

#include "apps/mavuhost/BatchUiBackend.h"
#include "apps/mavuhost/MessageFilters.h"
#include "apps/mavuhost/ModuleLibrary.h"
#include "platform/base/Settings.h"
#include "platform/host/UiBackend.h"
#include "tests/apps/HostFixture.h"

namespace {

namespace MbFlag = mavu::host::MbFlag;
namespace MbResult = mavu::host::MbResult;

// Loads the test module and routes two message types, so that visible() can go from a message
// through the route table to an exported filter.
class MessageFiltersTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // A fatal failure here makes googletest skip the test body, so no test runs against a
        // module that did not load.
        ASSERT_TRUE(m_module.load(QStringLiteral(APPS_TEST_MODULE))) << m_module.error().toStdString();
        // Starts from an empty route table, since the unrouted cases rely on there being no other
        // rows.
        db().execute("delete from thostmsgfilter");
        db().execute("insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name) "
                     "values ('434', '1', 'TestMsgFilter')");
        // The module exports no function of this name, which gives a route that cannot be
        // resolved.
        db().execute("insert into thostmsgfilter (vc_msg_type, vc_msg_subtype, vc_function_name) "
                     "values ('435', '1', 'NoSuchFilter')");
    }

    bool visible(const char* type, const char* subType, const char* text) {
        TqmMsg msg;
        msg.MsgType = QString::fromLatin1(type);
        msg.MsgSubType = QString::fromLatin1(subType);
        msg.MsgText = QString::fromLatin1(text);
        return mavuhost::MessageVisible(db(), m_module, msg);
    }

    mavuhost::ModuleLibrary m_module;
};

TEST_F(MessageFiltersTest, TheRoutedFilterDecides) {
    EXPECT_TRUE(visible("434", "1", "yes"));
    EXPECT_FALSE(visible("434", "1", "no"));
}

TEST_F(MessageFiltersTest, AMessageWithoutARouteIsShown) {
    // The text is "no", which TestMsgFilter would reject, so being shown proves that the filter
    // was not asked.
    EXPECT_TRUE(visible("434", "2", "no"));
    EXPECT_TRUE(visible("301", "1", "no"));
}

TEST_F(MessageFiltersTest, ARouteToAMissingExportHidesTheMessage) {
    // The text is "yes", which TestMsgFilter would accept, so the message is hidden because of the
    // export and not its content.
    EXPECT_FALSE(visible("435", "1", "yes"));
}

TEST(BatchUiBackendTest, AnOkCancelQuestionTakesTheHostSettingCancelByDefault) {
    QTemporaryDir dir;
    mavu::Settings::setHostExecutablePath(dir.filePath(QStringLiteral("mavuhost.exe")));
    mavuhost::BatchUiBackend ui;
    const int question = MbFlag::TopMost | MbFlag::IconQuestion | MbFlag::OkCancel;
    EXPECT_EQ(ui.messageBox(QStringLiteral("继续?"), QStringLiteral("提示"), question), MbResult::Cancel);
    EXPECT_EQ(ui.messageBox(QStringLiteral("是否?"), QStringLiteral("警告"), MbFlag::YesNo), MbResult::Yes);
    // Written after the backend has already answered a box, so the next answer shows that the
    // setting is looked up again and not kept from construction.
    mavu::Settings::write(mavu::Settings::hostIniPath(), QStringLiteral("Batch"), QStringLiteral("UnattendedOkCancel"),
                          QStringLiteral("OK"));
    EXPECT_EQ(ui.messageBox(QStringLiteral("继续?"), QStringLiteral("提示"), question), MbResult::Ok);
    EXPECT_EQ(ui.boxes().size(), 3u);
    // The path is process-wide state and must not go on pointing into the temporary directory,
    // which is deleted when the test ends.
    mavu::Settings::setHostExecutablePath(QString());
}

} // namespace
