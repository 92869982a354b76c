#pragma once

#include <memory>

#include <QFile>
#include <QStringList>

#include "platform/dataset/QMQuery.h"
#include "platform/msgclient/MessageClient.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture (service calls recorded) with the rows of data/templates.sql: operators 1001 (logged
/// in) to 1005, the currency menu 2010 whose right '2' is the review right, currencies HKD and USD, and the message
/// client on the database.
class TemplateFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile rows(QStringLiteral(MAVU_TEMPLATE_DATA_DIR "/templates.sql"));
        ASSERT_TRUE(rows.open(QIODevice::ReadOnly));
        database().executeScript(rows.readAll().toStdString());
        m_messages = std::make_unique<TMessageClient>(database());
    }
    void TearDown() override {
        m_messages.reset();
        MessagingFixture::TearDown();
    }

    /// A pending review entry of input flag `inputFlag` for currency `no`, entered by 1002.
    void queue(int inputNo, const char* no, const char* inputFlag) {
        database().executeScript(
            QStringLiteral("insert into tcheckcurrencyinfo (l_input_no, vc_currency_no, vc_currency_name, "
                           "c_use_flag, l_precision) values (%1, '%2', '待复核', '1', 2);"
                           "insert into tcheck (l_input_no, l_input_date, l_input_time, l_input_operator, "
                           "c_input_flag, c_check_flag) values (%1, 20240102, 93000, 1002, '%3', '1');")
                .arg(inputNo)
                .arg(QString::fromLatin1(no), QString::fromLatin1(inputFlag))
                .toStdString());
    }

    /// An open query on the database's "Z92Database" component.
    std::unique_ptr<TQMQuery> open(const QString& sql) {
        auto query = std::make_unique<TQMQuery>();
        query->setDatabaseName(GetMainDatabaseName());
        query->SQL().Add(sql);
        query->Open();
        return query;
    }

    std::unique_ptr<TMessageClient> m_messages;
};
