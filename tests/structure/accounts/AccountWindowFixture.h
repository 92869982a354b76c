#pragma once

#include <memory>

#include <QStringList>

#include "common/messaging/ServerServices.h"
#include "platform/host/UiDriver.h"
#include "tests/holdings/common/HoldingsFixture.h"
#include "tests/structure/RecordingBus.h"

/// The fund structure's rows (data/structure.sql) with the scripted UI driver and a recording service bus.
class AccountWindowFixture : public HoldingsFixture {
protected:
    AccountWindowFixture() : HoldingsFixture(QStringLiteral(MAVU_STRUCTURE_DATA_DIR "/structure.sql")) {}

    void SetUp() override {
        HoldingsFixture::SetUp();
        mavu::host::UiDriver::setBackend(&m_ui);
        resetBus();
    }
    void TearDown() override {
        m_bus.reset();
        unregisterServerServices();
        mavu::host::UiDriver::setBackend(nullptr);
        HoldingsFixture::TearDown();
    }

    /// A fresh bus (the old one goes first, as it switches the interception off) that runs `forwarded` for real.
    void resetBus(QStringList forwarded = {}) {
        m_bus.reset();
        m_bus = std::make_unique<TRecordingBus>(std::move(forwarded));
    }

    static constexpr int kYes = 6;

    mavu::host::ScriptedUiBackend m_ui;
    std::unique_ptr<TRecordingBus> m_bus;
};
