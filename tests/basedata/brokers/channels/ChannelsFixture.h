/*
 * Adds the channel data on top of the brokers' data and logs in a second time, so that the session
 * takes up the rights the script brings. Tests then open the broker window themselves and own it.
 */
#pragma once

#include <memory>

#include <QFile>

#include "basedata/brokers/BrokerSecru.h"
#include "tests/basedata/brokers/BrokersFixture.h"

/// The brokers' fixture with data/channels.sql: operator 1001 may edit configurations and channels.
class ChannelsFixture : public BrokersFixture {
protected:
    void SetUp() override {
        BrokersFixture::SetUp();
        QFile data(QStringLiteral(MAVU_CHANNELS_TEST_DATA "/channels.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    std::unique_ptr<TfrmBrokerSecru> openBrokerWindow() {
        auto window = std::unique_ptr<TfrmBrokerSecru>(
            static_cast<TfrmBrokerSecru*>(SetBroker(nullptr, QStringLiteral("1701;0;"))));
        window->show();
        return window;
    }
};
