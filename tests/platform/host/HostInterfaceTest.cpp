#include "platform/host/HostInterface.h"

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include "platform/base/MavuError.h"
#include "platform/base/Settings.h"
#include "tests/platform/host/RaisedMessage.h"
#include "tests/support/LabelledCase.h"

using mavu::host::HostApplication;
using mavu::host::HostInterface;

namespace {

/// A host that offers nothing but the close message, and records it.
class BareHost : public HostApplication {
public:
    void closeHostForm(QWidget* form) override { closed.push_back(form); }
    std::vector<QWidget*> closed;
};

/// A host that offers every function.
class FullHost : public BareHost {
public:
    std::optional<QWidget*> mainWindow() override { return &main; }
    std::optional<QWidget*> openUserForm(const QString& menuNo, const QString& params, int flag) override {
        // The commas keep an empty argument visible: "1503", "" and 1 are recorded as "1503,,1".
        opened = menuNo + "," + params + "," + QString::number(flag);
        return &main;
    }
    std::optional<QString> activeFormMenuNo() override {
        // Counted so that a test can tell a host that was not asked from one whose answer was
        // ignored.
        ++menuNoAsked;
        return QStringLiteral("1503");
    }
    std::optional<bool> skinValues() override { return true; }
    std::optional<bool> appFrame() override { return true; }
    // A null pointer here is still an answer: the function exists and reports no form. That
    // differs from a host lacking the function, for which GetHostActiveForm raises.
    std::optional<QWidget*> activeForm() override { return active; }
    std::optional<int> zoomSize() override { return 125; }
    std::optional<QThread*> quoteThread() override { return QThread::currentThread(); }

    QWidget main;
    QWidget* active = nullptr;
    QString opened;
    int menuNoAsked = 0;
};

class HostInterfaceTest : public ::testing::Test {
protected:
    void TearDown() override {
        HostInterface::setHost(nullptr);
        // A leftover override would win over the host path, and the test that derives the name
        // from the path would then see the wrong executable.
        HostInterface::setExecutableName({});
        mavu::Settings::setHostExecutablePath({});
    }
};

struct HostKindCase : testsupport::LabelledCase {
    const char* exe;
    bool newHost;
};

class HostKind : public HostInterfaceTest, public ::testing::WithParamInterface<HostKindCase> {};

TEST_P(HostKind, IsDecidedByTheExactExecutableName) {
    HostInterface::setExecutableName(QString::fromUtf8(GetParam().exe));
    EXPECT_EQ(HostInterface::IsNewHost(), GetParam().newHost);
}

// The whole name has to match, including its case. "Z8Ovived.exe" is a new host, while
// "z8ovived.exe" and "Y8Dealdesk.exe.bak" are not.
INSTANTIATE_TEST_SUITE_P(Names, HostKind,
                         ::testing::Values(HostKindCase{{"Y8Dealdesk"}, "Y8Dealdesk.exe", true},
                                           HostKindCase{{"Y8DealdeskVshost"}, "Y8Dealdesk.vshost.exe", true},
                                           HostKindCase{{"Z8Ovived"}, "Z8Ovived.exe", true},
                                           HostKindCase{{"Z8OvivedVshost"}, "Z8Ovived.vshost.exe", true},
                                           HostKindCase{{"LowerCaseZ8Ovived"}, "z8ovived.exe", false},
                                           HostKindCase{{"UpperCaseY8Dealdesk"}, "Y8DEALDESK.EXE", false},
                                           HostKindCase{{"Dealdesk"}, "dealdesk.exe", false},
                                           HostKindCase{{"WithSuffix"}, "Y8Dealdesk.exe.bak", false},
                                           HostKindCase{{"Mavuhost"}, "mavuhost", false}),
                         testsupport::byLabel);

TEST_F(HostInterfaceTest, ExecutableNameComesFromTheHostPathUnlessOverridden) {
    // With no override set, the name is the last part of this path, "Z8Ovived.exe". The later
    // override wins although the path stays set.
    mavu::Settings::setHostExecutablePath("/opt/desk/Z8Ovived.exe");
    EXPECT_EQ(HostInterface::GetHostExeName(), "Z8Ovived.exe");
    EXPECT_TRUE(HostInterface::IsNewHost());
    HostInterface::setExecutableName("dealdesk.exe");
    EXPECT_EQ(HostInterface::GetHostExeName(), "dealdesk.exe");
    EXPECT_FALSE(HostInterface::IsNewHost());
}

// One call that must raise, with the executable name and host it runs against. When withBareHost
// is false no host is registered at all, which separates a library that does not load from one
// that loads but lacks the function.
struct RaiseCase : testsupport::LabelledCase {
    const char* exe;
    bool withBareHost;
    std::function<void()> call;
    QString message; // "@DIR@" stands for the host executable's folder
};

class Raising : public HostInterfaceTest, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(Raising, GivesTheLoadersMessage) {
    BareHost host;
    if (GetParam().withBareHost)
        HostInterface::setHost(&host);
    HostInterface::setExecutableName(QString::fromUtf8(GetParam().exe));
    QString expected = GetParam().message;
    // The folder is filled in here because hostDirectory depends on the settings in force while
    // the test runs, not on those present when the case list is built.
    expected.replace("@DIR@", mavu::Settings::hostDirectory());
    EXPECT_EQ(messageOf(GetParam().call), expected);
}

// Expected for a new-host name when no host is registered.
const QString kLoadFailure = "装载DLL:@DIR@/ravif.dll时出错！Dll程序加载失败！";
// Builds the message for a function that is not offered. The name is the one looked up for the
// host kind, such as OpenUserForm for the classic host and Y8OpenUserForm for the new one.
QString entryMissing(const char* name) {
    return QString("在获取函数：%1时发生错误！未找到函数入口！").arg(name);
}

// The classic cases expect the missing-entry message with or without a host. The new-host cases
// expect the load failure when no host is registered, and the missing-entry message once a bare
// host is.
INSTANTIATE_TEST_SUITE_P(
    Functions, Raising,
    ::testing::Values(
        RaiseCase{{"ClassicMainWindow"},
                  "dealdesk.exe",
                  false,
                  [] { HostInterface::GetHostMainWindow(); },
                  entryMissing("GetMainWindowHandle")},
        RaiseCase{
            {"NewHostMainWindow"}, "Y8Dealdesk.exe", false, [] { HostInterface::GetHostMainWindow(); }, kLoadFailure},
        RaiseCase{{"NewHostMainWindowOfBareHost"},
                  "Y8Dealdesk.exe",
                  true,
                  [] { HostInterface::GetHostMainWindow(); },
                  entryMissing("GetY8MainWindowHandle")},
        RaiseCase{{"ClassicOpenUserForm"},
                  "dealdesk.exe",
                  true,
                  [] { HostInterface::OpenHostUserForm("1503", "", 1); },
                  entryMissing("OpenUserForm")},
        RaiseCase{{"NewHostOpenUserForm"},
                  "Z8Ovived.exe",
                  true,
                  [] { HostInterface::OpenHostUserForm("1503", "", 1); },
                  entryMissing("Y8OpenUserForm")},
        RaiseCase{{"ClassicActiveForm"},
                  "dealdesk.exe",
                  false,
                  [] { HostInterface::GetHostActiveForm(); },
                  entryMissing("GetActiveFormHandle")},
        RaiseCase{{"NewHostActiveForm"},
                  "Z8Ovived.exe",
                  true,
                  [] { HostInterface::GetHostActiveForm(); },
                  entryMissing("GetActiveFormHandleEx")},
        RaiseCase{{"NewHostZoom"}, "Y8Dealdesk.exe", false, [] { HostInterface::GetZoomSize(); }, kLoadFailure},
        RaiseCase{{"NewHostZoomOfBareHost"},
                  "Y8Dealdesk.exe",
                  true,
                  [] { HostInterface::GetZoomSize(); },
                  entryMissing("GetZoomSize")},
        RaiseCase{{"NewHostQuoteThread"},
                  "Y8Dealdesk.exe",
                  true,
                  [] { HostInterface::GetQSThreadID(); },
                  entryMissing("GetQSThreadID")},
        RaiseCase{{"MainThread"},
                  "dealdesk.exe",
                  true,
                  [] { HostInterface::GetNewHostMainThread(); },
                  entryMissing("GetY8MainThread")},
        RaiseCase{{"NewHostMenuNo"},
                  "Y8Dealdesk.exe",
                  true,
                  [] {
                      QString menuNo;
                      HostInterface::GetActiveFormMenuNo(menuNo);
                  },
                  entryMissing("GetActiveFormMenuNOEx")}),
    testsupport::byLabel);

TEST_F(HostInterfaceTest, NonRaisingFunctionsFallBackWithoutAHost) {
    HostInterface::setExecutableName("dealdesk.exe");
    EXPECT_EQ(HostInterface::GetZoomSize(), 100);
    EXPECT_EQ(HostInterface::GetQSThreadID(), nullptr);
    EXPECT_FALSE(HostInterface::GetHostSkinValues());
    EXPECT_FALSE(HostInterface::GetHostAppFrame());
    // GetActiveFormHandle answers null here, while GetHostActiveForm raises for the same name and
    // the same lack of a host.
    EXPECT_EQ(HostInterface::GetActiveFormHandle(), nullptr);
    EXPECT_EQ(HostInterface::GetNewHostMainHandle(), nullptr);
    EXPECT_EQ(HostInterface::GetNewHostLoadHandle(), nullptr);
    EXPECT_FALSE(HostInterface::IsHostFormActive());

    // Only the name changes, and there is still no host. GetZoomSize is not repeated in this half
    // because it raises for a new host that cannot be loaded.
    HostInterface::setExecutableName("Y8Dealdesk.exe");
    EXPECT_FALSE(HostInterface::GetHostSkinValues());
    EXPECT_FALSE(HostInterface::GetHostAppFrame());
    EXPECT_EQ(HostInterface::GetActiveFormHandle(), nullptr);
}

// The bare host offers no skin function, so the answer rests on the executable name alone. The
// comparison is case-sensitive: "revudevezo.exe" gives true and "Revudevezo.exe" gives false.
TEST_F(HostInterfaceTest, SkinsAreOnWithoutTheFunctionOnlyForRevudevezo) {
    BareHost host;
    HostInterface::setHost(&host);
    HostInterface::setExecutableName("revudevezo.exe");
    EXPECT_TRUE(HostInterface::GetHostSkinValues());
    HostInterface::setExecutableName("Revudevezo.exe");
    EXPECT_FALSE(HostInterface::GetHostSkinValues());
}

TEST_F(HostInterfaceTest, MenuNumberIsPresetAndDorvexIsNotAsked) {
    FullHost host;
    HostInterface::setHost(&host);
    // The old value shows whether the call really overwrites its argument.
    QString menuNo = "stale";
    HostInterface::setExecutableName("dorvex.exe");
    HostInterface::GetActiveFormMenuNo(menuNo);
    EXPECT_EQ(menuNo, "-1");
    // This host would have answered "1503", so "-1" together with a count of 0 proves that it was
    // skipped.
    EXPECT_EQ(host.menuNoAsked, 0);

    HostInterface::setExecutableName("dealdesk.exe");
    HostInterface::GetActiveFormMenuNo(menuNo);
    EXPECT_EQ(menuNo, "1503");

    HostInterface::setHost(nullptr);
    // The argument must be preset before the lookup that raises. A caller that catches the error
    // then reads "-1" and not the value of an earlier call.
    menuNo = "stale";
    EXPECT_THROW(HostInterface::GetActiveFormMenuNo(menuNo), MavuError);
    EXPECT_EQ(menuNo, "-1");
}

TEST_F(HostInterfaceTest, HostAnswersPassThroughWhereTheHostKindAsks) {
    FullHost host;
    HostInterface::setHost(&host);

    HostInterface::setExecutableName("Y8Dealdesk.exe");
    EXPECT_EQ(HostInterface::GetHostMainWindow(), &host.main);
    EXPECT_EQ(HostInterface::OpenHostUserForm("1503", "", 1), &host.main);
    EXPECT_EQ(host.opened, "1503,,1");
    EXPECT_EQ(HostInterface::GetZoomSize(), 125);
    EXPECT_EQ(HostInterface::GetQSThreadID(), QThread::currentThread());
    EXPECT_TRUE(HostInterface::GetHostSkinValues());
    EXPECT_FALSE(HostInterface::GetHostAppFrame()); // the new host is not asked

    // The same host object stays registered and only the name changes. The zoom drops from 125 to
    // 100 and the quote thread becomes null, while the app frame answer turns from false to true.
    HostInterface::setExecutableName("dealdesk.exe");
    EXPECT_EQ(HostInterface::GetZoomSize(), 100); // the classic host is not asked
    EXPECT_EQ(HostInterface::GetQSThreadID(), nullptr);
    EXPECT_TRUE(HostInterface::GetHostAppFrame());
}

TEST_F(HostInterfaceTest, AHostDestroyedWhileRegisteredLeavesNoHostAndAnotherStays) {
    {
        FullHost gone;
        HostInterface::setHost(&gone);
    }
    // The inner block has destroyed the registered host, so a pointer that was not cleared would
    // dangle here.
    EXPECT_EQ(HostInterface::host(), nullptr);
    FullHost kept;
    HostInterface::setHost(&kept);
    { BareHost other; }
    // Destroying a host that is not the registered one must leave the registration alone. A
    // destructor that reset it unconditionally would lose the host kept here.
    EXPECT_EQ(HostInterface::host(), &kept);
}

// A plain pointer comparison would report a match when the host has no active form and the
// application has no active window, since both pointers are then null.
TEST_F(HostInterfaceTest, NoActiveHostFormIsNeverActive) {
    FullHost host;
    HostInterface::setHost(&host);
    HostInterface::setExecutableName("Y8Dealdesk.exe");
    ASSERT_EQ(HostInterface::GetHostActiveForm(), nullptr);
    EXPECT_FALSE(HostInterface::IsHostFormActive());
}

// A docked form is one with a parent widget. Delivery and visibility are separate expectations
// because a form can stay open without the host being told, as in the NewHostFreeStanding case.
struct CloseCase : testsupport::LabelledCase {
    const char* exe;
    bool docked;
    bool deliveredToHost;
    bool visibleAfter;
};

class CloseHostForm : public HostInterfaceTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseHostForm, ReachesTheHostOrClosesTheForm) {
    FullHost host;
    HostInterface::setHost(&host);
    HostInterface::setExecutableName(QString::fromUtf8(GetParam().exe));
    QWidget tab;
    // A docked form has two owners, this pointer and its parent. The form has to be declared after
    // the tab: it is then destroyed first and leaves its parent's child list, so it is not deleted
    // twice.
    auto form = std::make_unique<QWidget>(GetParam().docked ? &tab : nullptr);
    // A child widget is visible only while its parent is shown. Without this line the docked cases
    // could not find their form visible at the end.
    tab.show();
    form->show();

    HostInterface::CloseHostForm(form.get());
    EXPECT_TRUE(host.closed.empty()) << "the close message is posted, not sent";
    // Delivers the waiting events at once, in place of a running event loop. The host can have
    // recorded the form only after this.
    QCoreApplication::sendPostedEvents();

    const std::vector<QWidget*> expected =
        GetParam().deliveredToHost ? std::vector<QWidget*>{form.get()} : std::vector<QWidget*>{};
    EXPECT_EQ(host.closed, expected);
    EXPECT_EQ(form->isVisible(), GetParam().visibleAfter);
}

// Docked forms go to the host for both kinds. These hosts merely record the message, so such a
// form stays visible. A free-standing form is closed directly for the classic host and left open
// for the new one.
INSTANTIATE_TEST_SUITE_P(Cases, CloseHostForm,
                         ::testing::Values(CloseCase{{"NewHostDocked"}, "Y8Dealdesk.exe", true, true, true},
                                           CloseCase{{"NewHostFreeStanding"}, "Y8Dealdesk.exe", false, false, true},
                                           CloseCase{{"ClassicDocked"}, "dealdesk.exe", true, true, true},
                                           CloseCase{{"ClassicFreeStanding"}, "dealdesk.exe", false, false, false}),
                         testsupport::byLabel);

TEST_F(HostInterfaceTest, CloseOfAFormDestroyedBeforeDeliveryIsDropped) {
    FullHost host;
    HostInterface::setHost(&host);
    HostInterface::setExecutableName("Y8Dealdesk.exe");
    QWidget tab;
    auto* form = new QWidget(&tab);
    // The message is posted while the form lives and would be delivered after its deletion. The
    // delivery has to notice this, or the host would receive a dangling pointer.
    HostInterface::CloseHostForm(form);
    delete form;
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(host.closed.empty());
    // A null form is accepted: the test passes if this call simply returns.
    HostInterface::CloseHostForm(nullptr);
}

// A docked form is closed by way of the host's main window. With no host registered that lookup
// fails first, so the caller sees the error for GetMainWindowHandle and not one about closing.
TEST_F(HostInterfaceTest, ClassicDockedFormWithoutHostRaisesTheMainWindowLookup) {
    HostInterface::setExecutableName("dealdesk.exe");
    QWidget tab;
    QWidget form(&tab);
    EXPECT_EQ(messageOf([&] { HostInterface::CloseHostForm(&form); }), entryMissing("GetMainWindowHandle"));
}

// The expected numbers are written out as literals, so changing a HostEvent value fails here even
// if the code that uses the names still compiles.
TEST(HostMessageEvent, CarriesTheMessageNumberAndValues) {
    const mavu::host::HostMessageEvent size(mavu::host::HostEvent::SetSize, 800, 600);
    EXPECT_EQ(size.message(), 1530);
    EXPECT_EQ(size.value(), 800);
    EXPECT_EQ(size.value2(), 600);
    EXPECT_EQ(mavu::host::HostMessageEvent(mavu::host::HostEvent::ShowForm).message(), 1524);
    EXPECT_EQ(mavu::host::HostMessageEvent(mavu::host::HostEvent::SetZoom, 125).message(), 1529);
    EXPECT_EQ(mavu::host::HostMessageEvent(mavu::host::HostEvent::MessageArrived, 7).message(), 3125);
}

} // namespace
