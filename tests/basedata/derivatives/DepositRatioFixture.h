#pragma once

#include <QFile>
#include <QStringList>

#include "basedata/derivatives/margins/FutureDepositRatioEdit.h"
#include "platform/controls/PickerFrames.h"
#include "platform/dataset/QMQuery.h"
#include "tests/common/MessagingFixture.h"
#include "tests/framework/templates/QStringPrinter.h"

/// The shared services' fixture on the base seed and data/deposit_ratio.sql, operator 1001 logged in.
class DepositRatioFixture : public MessagingFixture {
protected:
    void SetUp() override {
        MessagingFixture::SetUp();
        QFile data(QStringLiteral(MAVU_DERIVATIVES_TEST_DATA "/deposit_ratio.sql"));
        ASSERT_TRUE(data.open(QIODevice::ReadOnly));
        database().executeScript(data.readAll().toStdString());
        login(1001);
    }
    /// Chooses market 8 and `kind` in a margin dialog, then `broker`, `fund` and `asset` unless null.
    static void choose(TFutureDepositRatioEditForm& form, const char* kind, const char* broker = nullptr,
                       const char* fund = nullptr, const char* asset = nullptr) {
        form.fmrkt1->SetValue(QStringLiteral("8"));
        form.fmrkt1Change();
        form.fmdctnryDicKindNo->SetValue(QLatin1String(kind));
        form.fmdctnryDicKindNoChange();
        if (broker != nullptr) {
            form.fmdicMember->SetValue(QLatin1String(broker));
            form.fmdicMemberChange();
            form.fmDicFundID->SetValue(QLatin1String(fund));
            form.fmAsset1->SetValue(QLatin1String(asset));
        }
    }
    /// The rows of a list: contract, broker and asset unit (with the date when `dated`) of each, in order.
    static QStringList listed(TQMQuery* list, bool dated = false) {
        QStringList lines;
        if (!list->Active()) {
            return lines;
        }
        for (list->First(); !list->Eof(); list->Next()) {
            QStringList fields;
            if (dated) {
                fields.append(list->FieldByName(QStringLiteral("L_DATE"))->AsString());
            }
            for (const char* field : {"VC_INTER_CODE", "VC_BROKER_NO", "L_ASSET_ID"}) {
                fields.append(list->FieldByName(QString::fromLatin1(field))->AsString());
            }
            lines.append(fields.join(u'|'));
        }
        return lines;
    }
};
