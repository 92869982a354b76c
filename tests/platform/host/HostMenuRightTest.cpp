/*
 * Checks that HostCheckMenuRight passes on the registered host's answer and counts a missing
 * answer as no right.
 */
#include "platform/host/HostMenuRight.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/host/HostInterface.h"

using mavu::host::HostApplication;
using mavu::host::HostCheckMenuRight;
using mavu::host::HostInterface;

namespace {

class HostWithoutMenuRights : public HostApplication {
public:
    void closeHostForm(QWidget*) override {}
};

class HostWithMenuRights : public HostWithoutMenuRights {
public:
    QStringList menus;
    // Grants only the listed menus, so one host can give both answers.
    std::optional<bool> checkMenuRight(const QString& menuNo) override { return menus.contains(menuNo); }
};

} // namespace

TEST(HostMenuRight, IsTheHostsAnswer) {
    HostWithMenuRights host;
    host.menus = {QStringLiteral("6131")};
    HostInterface::setHost(&host);
    EXPECT_TRUE(HostCheckMenuRight(QStringLiteral("6131")));
    EXPECT_FALSE(HostCheckMenuRight(QStringLiteral("6132")));
    // The registration is process-wide and must not outlast this stack object.
    HostInterface::setHost(nullptr);
}

TEST(HostMenuRight, IsNoRightWithoutTheFunctionOrWithoutAHost) {
    // Registered but without checkMenuRight, this host has to count the same as no host.
    HostWithoutMenuRights host;
    HostInterface::setHost(&host);
    EXPECT_FALSE(HostCheckMenuRight(QStringLiteral("6131")));
    HostInterface::setHost(nullptr);
    EXPECT_FALSE(HostCheckMenuRight(QStringLiteral("6131")));
}
