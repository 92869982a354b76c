#pragma once

#include <functional>

#include <QFile>

#include "basedata/derivatives/contracts/FuturesInfoEdit.h"
#include "framework/templates/BaseMgntTemplateFrame.h"
#include "platform/controls/PickerFrames.h"
#include "platform/controls/QmButtons.h"
#include "platform/controls/QmEdit.h"
#include "platform/controls/WzStockCode.h"
#include "platform/dataset/QMQuery.h"
#include "tests/basedata/derivatives/DerivativesFixture.h"

/// The derivatives fixture with the foreign futures and option rows of data/futures.sql.
class ForeignContractsFixture : public DerivativesFixture {
protected:
    void SetUp() override {
        DerivativesFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/futures.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    /// Fills the futures dialog for contract `code` of kind `kind` on market `market` as the operator leaves each
    /// picker.
    static void chooseFutures(TFuturesInfoEditForm& form, const char* market, const char* kind, const char* code) {
        form.edtSettlementGroup->SetAsString(QStringLiteral("CME"));
        form.edtProductGroup->SetAsString(QStringLiteral("IR"));
        form.edtProduct->SetAsString(QStringLiteral("GE"));
        form.fmMarket->SetValue(QLatin1String(market));
        form.fmMarketChange();
        form.fmMarketExit();
        form.fmKind->SetValue(QLatin1String(kind));
        form.fmKindExit();
        form.fmContract->setValueAsString(QLatin1String(code));
        form.fmContractExit();
    }
    /// Runs the frame's query with the dialog filled by `fill`; the contracts listed afterwards.
    template <class Query> QStringList query(TfmBaseMgntTemplateFrame& frame, const std::function<void(Query&)>& fill) {
        m_ui.pushDialog([&](QDialog& dialog) {
            auto& form = static_cast<Query&>(dialog);
            fill(form);
            form.btnOk->click();
        });
        frame.btnQueryClick();
        QStringList listed;
        for (frame.queryInfo->First(); !frame.queryInfo->Eof(); frame.queryInfo->Next()) {
            listed.append(frame.queryInfo->FieldByName(QStringLiteral("VC_INTER_CODE"))->AsString());
        }
        return listed;
    }
    /// The codes of "code|name" items.
    static QStringList codes(const QStringList& items) {
        QStringList found;
        for (const QString& item : items) {
            found.append(item.section(u'|', 0, 0));
        }
        return found;
    }
    /// The dates of the history copies of a contract in `table`, in order.
    QStringList historyDates(const char* table, const char* code) {
        return rows(QStringLiteral("select l_date from %1 where vc_inter_code = '%2' order by l_date")
                        .arg(QLatin1String(table), QLatin1String(code)));
    }
    /// The requests of the valuation push, in order.
    int pushes() const {
        int count = 0;
        for (const RecordedCall& call : m_calls) {
            count += call.service == u"svc_data_import" ? 1 : 0;
        }
        return count;
    }
};
