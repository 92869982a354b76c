#pragma once

#include <memory>

#include <QFile>

#include "holdings/cash/dialogs/CashExchange.h"
#include "holdings/common/FinPubFunc.h"
#include "tests/holdings/cash/CashMgFixture.h"
#include "tests/holdings/common/ServiceFakes.h"

/// CashMgFixture with the transfer rows of data/transfer.sql and a stand-in of svc_move_asset that records each
/// packet and answers with `check` (applied unless "1") and business number 555 of batch 556.
class TransferFixture : public CashMgFixture {
protected:
    void SetUp() override {
        CashMgFixture::SetUp();
        QFile script(QStringLiteral(MAVU_CASH_DATA_DIR "/transfer.sql"));
        ASSERT_TRUE(script.open(QIODevice::ReadOnly));
        database().executeScript(script.readAll().toStdString());
        mavu::memtable::clearAll();
        m_service = std::make_unique<RecordingService>(
            QStringLiteral("svc_move_asset"), [this](const TqmPackage&, TqmPackage& reply) {
                reply.Add(QStringLiteral("c_check"), check);
                reply.Add(QStringLiteral("l_busin_no"), QStringLiteral("555"));
                reply.Add(QStringLiteral("l_batch_no"), QStringLiteral("556"));
                return 0;
            });
    }
    void TearDown() override {
        ServiceRegistry::instance().unregisterService(QStringLiteral("svc_move_asset"));
        m_service.reset();
        CashMgFixture::TearDown();
    }

    /// A dialog of that kind on fund 1's unit 11 in CNY, with both account rights unless told.
    static std::unique_ptr<TfrCashExchange> openDialog(int kind, bool other = true, bool same = true,
                                                       const QString& asset = QStringLiteral("11")) {
        return std::make_unique<TfrCashExchange>(nullptr, kind, QStringLiteral("1"), asset, QStringLiteral("CNY"),
                                                 other, same, QStringLiteral("3801"));
    }
    /// The T+0 available of the unit in CNY as the dialog reads it.
    static double available(const char* asset) {
        TGetAssetInfo info;
        info.FundId = QStringLiteral("1");
        info.AssetId = QString::fromLatin1(asset);
        info.CurrencyNo = QStringLiteral("CNY");
        GetAssetCashInfo(info);
        return info.T0Enable;
    }

    QString check = QStringLiteral("0");
    std::unique_ptr<RecordingService> m_service;
};
