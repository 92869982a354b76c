#pragma once

#include <gtest/gtest.h>

#include <QFile>

#include "tests/common/MessagingFixture.h"
#include "tests/support/NativeSql.h"

/// The rows of groups/data/groups.sql, new ids from 100, with operator 1001 logged in.
class GroupsFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile file(QStringLiteral(MAVU_GROUPS_DATA_DIR "/groups.sql"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        database().executeScript(file.readAll().toStdString());
        testsupport::setSequenceNext(database(), "seqgeneral", 100); // new ids start above the groups'
        login(1001);
    }
};
