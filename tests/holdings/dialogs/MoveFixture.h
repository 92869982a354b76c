/*
 * Prepares the database, the registered services and a message client for the move tests, and
 * takes them down in reverse order. The seed script needs the schema from the base SetUp, and the
 * client needs the base's database, so the base is set up first and torn down last.
 */
#pragma once

#include <memory>

#include <QFile>
#include <QString>
#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/memtable/Tabmem.h"
#include "platform/middleware/MoveAssetServices.h"
#include "platform/middleware/MoveEnableCashServices.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/common/CommonFixture.h"

/// The schema, the base seed and data/move.sql on the module's database component, the availability, transfer
/// and message services present; operator 1001 logged in.
class MoveFixture : public CommonFixture {
protected:
    void SetUp() override {
        CommonFixture::SetUp();
        QFile script(QStringLiteral(MAVU_DIALOGS_DATA_DIR "/move.sql"));
        // A failure here leaves SetUp at once and skips the test body, but GoogleTest still runs
        // TearDown, which then meets an empty client pointer.
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        // Cleared after the script so that no table content cached earlier hides the new rows.
        mavu::memtable::clearAll();
        registerServerServices();
        registerMoveAssetServices();
        registerMoveEnableCashServices();
        m_client = std::make_unique<TMessageClient>(database());
    }
    void TearDown() override {
        m_client.reset();
        unregisterMoveEnableCashServices();
        unregisterMoveAssetServices();
        unregisterServerServices();
        CommonFixture::TearDown();
    }

    /// The host messages sent, "type|subtype|text|title".
    QStringList messages() {
        return rows(QStringLiteral("select vc_msg_type, vc_msg_subtype, vc_msg_text, vc_msg_title from tmavumessage "
                                   "order by l_msg_no"));
    }

    std::unique_ptr<TMessageClient> m_client;
};
