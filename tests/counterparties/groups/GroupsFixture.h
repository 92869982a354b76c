#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include "tests/common/MessagingFixture.h"

/// The rows of groups/data/groups.sql, with operator 1001 logged in.
class GroupsFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile file(QStringLiteral(MAVU_GROUPS_DATA_DIR "/groups.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        login(1001);
    }
};
